/*
 * Joins a ranking into one line, leaving the newline to the caller.
 */
#include "clubs.h"

#include <string>

namespace clubs {

std::string RankingLine(const league::League& league) {
  std::string line;
  for (const std::string& name : league.Ranking()) {
    // While the line is empty, no space leads.
    line += line.empty() ? "" : " ";
    line += name;
  }
  return line;
}

}  // namespace clubs

// Includes the installed header first and alone: it must stand on its own.
#include "league/league.h"

#include <cstdio>
#include <string>

int main() {
  league::League cup("cup", {}, {{"Lions", 2}, {"Bears", 4}});
  cup.MatchResult("Lions", 3, "Bears", 1);
  std::string line;
  for (const std::string& name : cup.Ranking()) {
    line += line.empty() ? "" : " ";
    line += name;
  }
  line += '\n';
  return std::fputs(line.c_str(), stdout) < 0 ? 1 : 0;
}

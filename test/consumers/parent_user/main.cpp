// A program that uses the library through a parent project's library, as a
// project that finds only the parent's package writes one.
#include "clubs.h"

#include <cstdio>
#include <string>

int main() {
  league::League cup("cup", {}, {{"Lions", 2}, {"Bears", 4}});
  cup.MatchResult("Lions", 3, "Bears", 1);
  const std::string line = clubs::RankingLine(cup) + '\n';
  return std::fputs(line.c_str(), stdout) < 0 ? 1 : 0;
}

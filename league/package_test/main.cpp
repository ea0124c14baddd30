// Includes the installed header first and alone: it must stand on its own.
#include "league/league.h"

#include <cstdio>

int main() {
  league::League cup("cup", {}, {{"Lions", 2}, {"Bears", 4}});
  cup.MatchResult("Lions", 3, "Bears", 1);
  const char* separator = "";
  for (const std::string& name : cup.Ranking()) {
    std::printf("%s%s", separator, name.c_str());
    separator = " ";
  }
  std::printf("\n");
}

// A C++17 program against the library's header, as another project writes
// one. It includes the header first and alone: it must stand on its own.
#include "league/league.h"

#include <cstdio>
#include <string>

// Built as C++20 it would prove nothing about C++17 callers (MSVC reports
// 199711L here unless told otherwise, which passes too).
static_assert(__cplusplus < 202002L, "this program must be built as C++17");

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

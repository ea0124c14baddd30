// The league demo: builds one sample league, records one match and writes
// the league and its ranking as two lines on standard output. It reads no
// input; arguments are ignored.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "app/standard_output.h"
#include "app/text_form.h"
#include "league/league.h"

namespace {

constexpr std::string_view kProgram = "league-demo";

// Writes `line` and a line feed in a single write; reports a failure on
// standard error.
bool WriteLine(std::string line) {
  line += '\n';
  if (const int error = app::WriteAndFlush(stdout, line); error != 0) {
    app::ReportWriteError(kProgram, error);
    return false;
  }
  return true;
}

}  // namespace

int main() {
  league::WinTally wins;
  wins.emplace("first", 1);
  wins.emplace("second", 2);
  wins.emplace("third", 6);
  wins.emplace("fourth", 3);
  wins.emplace("fifth", 4);

  league::League league("newLeague", league::TeamRegister{}, std::move(wins));
  league.MatchResult("third", 2, "second", 1);

  app::UseBinaryStandardOutput();
  if (!WriteLine(app::ToText(league)) ||
      !WriteLine(app::ToText(league.Ranking()))) {
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

#include "league/league.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

namespace {

using league::League;
using league::Team;
using league::TeamRegister;
using league::WinTally;
using Counts = std::numeric_limits<std::int64_t>;
using namespace std::string_literals;

WinTally SampleTally() {
  return {
      {"first", 1}, {"second", 2}, {"third", 6}, {"fourth", 3}, {"fifth", 4}};
}

TEST(League, KeepsWhatItIsMadeFrom) {
  const TeamRegister teams{{"Lions", Team{"Lions", {"Ann", "Bo"}}}};
  const League league("newLeague", teams, SampleTally());
  EXPECT_EQ(league.Name(), "newLeague");
  EXPECT_EQ(league.Teams, teams);
  EXPECT_EQ(league.Wins, SampleTally());
}

// One match, as MatchResult takes it.
struct Match {
  std::string firstTeam;
  std::int64_t firstScore;
  std::string secondTeam;
  std::int64_t secondScore;
};

struct MatchCase {
  const char* label;
  TeamRegister teams;
  WinTally winsBefore;
  Match match;
  WinTally winsAfter;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.label; }

class MatchResultTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchResultTest, ChangesTheTallyAsExpectedAndNeverTheRegister) {
  const MatchCase& c = GetParam();
  League league("newLeague", c.teams, c.winsBefore);
  const Match& m = c.match;
  league.MatchResult(m.firstTeam, m.firstScore, m.secondTeam, m.secondScore);
  EXPECT_EQ(league.Wins, c.winsAfter);
  EXPECT_EQ(league.Teams, c.teams);
}

const Team kRegistered{"third", {"Ann"}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MatchResultTest, testing::Values(
    MatchCase{"first team wins: one entry raised by one",
              {}, SampleTally(), {"third", 2, "second", 1},
              {{"first", 1}, {"second", 2}, {"third", 7}, {"fourth", 3}, {"fifth", 4}}},
    MatchCase{"second team wins",
              {}, SampleTally(), {"third", 0, "second", 5},
              {{"first", 1}, {"second", 3}, {"third", 6}, {"fourth", 3}, {"fifth", 4}}},
    MatchCase{"a draw credits no one",
              {}, SampleTally(), {"third", 3, "second", 3}, SampleTally()},
    MatchCase{"a winner new to the tally starts at one",
              {}, {{"first", 1}}, {"sixth", 1, "first", 0},
              {{"first", 1}, {"sixth", 1}}},
    MatchCase{"first team registered: nothing changes",
              {{"third", kRegistered}}, SampleTally(), {"third", 2, "second", 1},
              SampleTally()},
    MatchCase{"second team registered: nothing changes",
              {{"second", kRegistered}}, SampleTally(), {"third", 2, "second", 1},
              SampleTally()},
    MatchCase{"registered winner new to the tally: no entry is made",
              {{"sixth", kRegistered}}, {}, {"sixth", 2, "seventh", 1}, {}},
    MatchCase{"registered loser: the winner gains nothing",
              {{"seventh", kRegistered}}, {}, {"sixth", 2, "seventh", 1}, {}},
    MatchCase{"a register key in another case does not count",
              {{"Third", kRegistered}}, {{"third", 6}}, {"third", 2, "second", 1},
              {{"third", 7}}},
    MatchCase{"names differing only in case are different teams",
              {}, {{"third", 6}}, {"THIRD", 2, "second", 1},
              {{"third", 6}, {"THIRD", 1}}},
    MatchCase{"names are bytes: NUL and bytes above 0x7F are ordinary",
              {}, {{"a\0b"s, 1}, {"a", 5}}, {"a\0b"s, 2, "\xE9t\xE9", 1},
              {{"a\0b"s, 2}, {"a", 5}}},
    MatchCase{"a count at its maximum stays there",
              {}, {{"third", Counts::max()}, {"second", 0}}, {"third", 2, "second", 1},
              {{"third", Counts::max()}, {"second", 0}}},
    MatchCase{"scores are not validated",
              {}, {}, {"third", -1, "second", -2}, {{"third", 1}}}));
// clang-format on

}  // namespace

/*
 * Checks construction, Team equality and MatchResult on hand-picked examples. The match cases form
 * a table: each gives a register, a tally, one match and the tally expected afterwards, and a
 * single test body plays them all. That body builds a fresh League for each case, so no case
 * depends on another or on the order they run in.
 */
#include "league/league.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using league::League;
using league::Team;
using league::TeamRegister;
using league::WinTally;
using Counts = std::numeric_limits<std::int64_t>;

// A name with a NUL inside: an ordinary byte of it.
const std::string kNameWithNul("a\0b", 3);

// Returns a new table on each call, so a case can use it both as the starting tally and as the
// expected one. Comparing such tables ignores iteration order.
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

TEST(Team, EqualExactlyWhenNameAndPlayersInOrderAreEqual) {
  const Team lions{"Lions", {"Ann", "Bo"}};
  struct EqualityCase {
    const char* what;
    Team other;
    bool equal;
  };
  // The array's size is deduced from the list, so a case can be added without changing a count.
  const auto cases = std::to_array<EqualityCase>({
      {"the same team", Team{"Lions", {"Ann", "Bo"}}, true},
      {"another name", Team{"Bears", {"Ann", "Bo"}}, false},
      {"a name in another case", Team{"lions", {"Ann", "Bo"}}, false},
      {"other players", Team{"Lions", {"Ann", "Cy"}}, false},
      {"the same players in another order", Team{"Lions", {"Bo", "Ann"}},
       false},
      {"fewer players", Team{"Lions", {"Ann"}}, false},
      {"no players", Team{"Lions", {}}, false},
  });
  for (const EqualityCase& c : cases) {
    EXPECT_EQ(lions == c.other, c.equal) << c.what;
    // Repeated with the operands swapped, so a comparison that looks at only one side's players
    // cannot pass.
    EXPECT_EQ(c.other == lions, c.equal) << c.what;
    EXPECT_EQ(lions != c.other, !c.equal) << c.what;
  }
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(Team{}, (Team{"", {}}));
}

// One match, as MatchResult takes it.
struct Match {
  // The fields follow MatchResult's parameter order, so {"third", 2, "second", 1} reads as third
  // beating second by 2 to 1.
  std::string firstTeam;
  std::int64_t firstScore;
  std::string secondTeam;
  std::int64_t secondScore;
};

struct MatchCase {
  // Becomes part of the test's full name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;  // the case's name in the test list
  TeamRegister teams;
  WinTally winsBefore;
  Match match;
  // The complete tally expected, not just the winner's entry: names the match should leave alone
  // must be listed too.
  WinTally winsAfter;

  // GoogleTest prints a case by its name. Only GoogleTest's templates call
  // this, which an editor that skips their bodies never sees.
  [[maybe_unused]] friend void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
  }
};

// Adds nothing of its own; the base class supplies GetParam, which gives the test body its case.
class MatchResult : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchResult, Tally) {
  const MatchCase& c = GetParam();
  // The league gets copies of the case's tables, so the match cannot alter the case and c.teams
  // still shows the register as it was.
  League league("newLeague", c.teams, c.winsBefore);
  const Match& m = c.match;
  league.MatchResult(m.firstTeam, m.firstScore, m.secondTeam, m.secondScore);
  // Compares whole tables, so an entry wrongly added for the loser, even with a count of 0, makes
  // the case fail.
  EXPECT_EQ(league.Wins, c.winsAfter);
  EXPECT_EQ(league.Teams, c.teams);
}

// Stands under several keys below, such as "second" and "sixth", although its own name is "third".
// That works because MatchResult looks at the register's keys and never at the Team stored there.
const Team kRegistered{"third", {"Ann"}};

// The prefix is empty, which keeps the names short: MatchResult.Tally/<case>.
// clang-format off
INSTANTIATE_TEST_SUITE_P(, MatchResult, testing::Values(
    MatchCase{"first_team_wins_entry_raised_by_one",
              {}, SampleTally(), {"third", 2, "second", 1},
              {{"first", 1}, {"second", 2}, {"third", 7}, {"fourth", 3}, {"fifth", 4}}},
    MatchCase{"second_team_wins",
              {}, SampleTally(), {"third", 0, "second", 5},
              {{"first", 1}, {"second", 3}, {"third", 6}, {"fourth", 3}, {"fifth", 4}}},
    MatchCase{"a_draw_credits_no_one",
              {}, SampleTally(), {"third", 3, "second", 3}, SampleTally()},
    MatchCase{"new_winner_starts_at_one",
              {}, {{"first", 1}}, {"sixth", 1, "first", 0},
              {{"first", 1}, {"sixth", 1}}},
    MatchCase{"first_team_registered_no_change",
              {{"third", kRegistered}}, SampleTally(), {"third", 2, "second", 1},
              SampleTally()},
    MatchCase{"second_team_registered_no_change",
              {{"second", kRegistered}}, SampleTally(), {"third", 2, "second", 1},
              SampleTally()},
    MatchCase{"registered_winner_gets_no_new_entry",
              {{"sixth", kRegistered}}, {}, {"sixth", 2, "seventh", 1}, {}},
    MatchCase{"registered_loser_no_change",
              {{"seventh", kRegistered}}, {}, {"sixth", 2, "seventh", 1}, {}},
    MatchCase{"key_in_another_case_not_registered",
              {{"Third", kRegistered}}, {{"third", 6}}, {"third", 2, "second", 1},
              {{"third", 7}}},
    MatchCase{"names_differing_in_case_differ",
              {}, {{"third", 6}}, {"THIRD", 2, "second", 1},
              {{"third", 6}, {"THIRD", 1}}},
    MatchCase{"NUL_and_bytes_above_0x7F_ordinary",
              {}, {{kNameWithNul, 1}, {"a", 5}}, {kNameWithNul, 2, "\xE9t\xE9", 1},
              {{kNameWithNul, 2}, {"a", 5}}},
    MatchCase{"a_count_at_its_maximum_stays_there",
              {}, {{"third", Counts::max()}, {"second", 0}}, {"third", 2, "second", 1},
              {{"third", Counts::max()}, {"second", 0}}},
    MatchCase{"scores_are_not_validated",
              {}, {}, {"third", -1, "second", -2}, {{"third", 1}}}),
    [](const testing::TestParamInfo<MatchCase>& tested) {
      // Names each test after its case instead of its position, so inserting a case does not
      // rename the ones after it.
      return std::string(tested.param.name);
    });
// clang-format on

}  // namespace

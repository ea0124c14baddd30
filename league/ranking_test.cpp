#include "league/league.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using league::League;
using league::Team;
using league::TeamRegister;
using league::WinTally;
using Names = std::vector<std::string>;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct RankingCase {
  const char* label;
  WinTally wins;
  Names expected;
};

void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.label; }

class RankingTest : public testing::TestWithParam<RankingCase> {};

TEST_P(RankingTest, ListsTallyNamesFewestWinsFirst) {
  const RankingCase& c = GetParam();
  const League league("newLeague", {}, c.wins);
  EXPECT_EQ(league.Ranking(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankingTest,
    testing::Values(
        RankingCase{"empty tally", {}, {}},
        RankingCase{"sample tally after the match",
                    {{"first", 1},
                     {"second", 2},
                     {"third", 7},
                     {"fourth", 3},
                     {"fifth", 4}},
                    {"first", "second", "fourth", "fifth", "third"}},
        RankingCase{"negative counts before zero, extremes at the ends",
                    {{"zero", 0}, {"minus", -1}, {"min", kMin}, {"max", kMax}},
                    {"min", "minus", "zero", "max"}}));

TEST(Ranking, EqualCountsStandTogether) {
  const League league("newLeague", {},
                      {{"a", 2}, {"b", 1}, {"c", 2}, {"d", 0}, {"e", 1}});
  const Names ranking = league.Ranking();
  ASSERT_EQ(ranking.size(), 5U);
  EXPECT_EQ(ranking[0], "d");
  EXPECT_EQ(Names(ranking.begin() + 1, ranking.begin() + 3),
            (ranking[1] == "b" ? Names{"b", "e"} : Names{"e", "b"}));
  EXPECT_EQ(Names(ranking.begin() + 3, ranking.end()),
            (ranking[3] == "a" ? Names{"a", "c"} : Names{"c", "a"}));
}

TEST(Ranking, ListsTallyNamesOnlyAndLeavesTheLeagueAsItWas) {
  const TeamRegister teams{{"registered only", Team{"registered only", {}}},
                           {"both", Team{"both", {"Ann"}}}};
  const WinTally wins{{"both", 3}, {"tally only", 1}};
  const League league("newLeague", teams, wins);

  EXPECT_EQ(league.Ranking(), (Names{"tally only", "both"}));
  EXPECT_EQ(league.Teams, teams);
  EXPECT_EQ(league.Wins, wins);
  EXPECT_EQ(league.Name(), "newLeague");
}

TEST(Ranking, ReturnsAListSizedExactlyForTheTally) {
  WinTally wins;
  for (std::int64_t i = 0; i < 1000; ++i) {
    wins.emplace("team" + std::to_string(i), 1000 - i);
  }
  const League league("newLeague", {}, wins);
  const Names ranking = league.Ranking();
  EXPECT_EQ(ranking.size(), wins.size());
  EXPECT_EQ(ranking.capacity(), wins.size());
  EXPECT_EQ(ranking.front(), "team999");
  EXPECT_EQ(ranking.back(), "team0");
}

}  // namespace

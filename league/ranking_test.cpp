#include "league/league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using league::League;
using league::Team;
using league::TeamRegister;
using league::WinTally;
using Names = std::vector<std::string>;
using Counts = std::numeric_limits<std::int64_t>;

// A name with a NUL inside; and seven bytes and a NUL, which zero padding
// would make look like "abcdefg".
const std::string kNulInside("a\0b", 3);
const std::string kPaddedLikeNul("abcdefg\0", 8);

struct RankingCase {
  const char* name;  // the case's name in the test list
  WinTally wins;
  Names expected;

  // GoogleTest prints a case by its name. Only GoogleTest's templates call
  // this, which an editor that skips their bodies never sees.
  [[maybe_unused]] friend void PrintTo(const RankingCase& c, std::ostream* os) {
    *os << c.name;
  }
};

// Where the ranking `got` first parts from `expected`, each name quoted with
// its count in `wins`, as a person reads it; "" when the two are the same.
// (GoogleTest shows only the first 32 names of a list.) A name that is not in
// the tally, which a broken ranking may return, is said to be so.
std::string FirstDifference(const Names& got, const Names& expected,
                            const WinTally& wins) {
  const auto [gotAt, expectedAt] = std::ranges::mismatch(got, expected);
  if (gotAt == got.end() && expectedAt == expected.end()) {
    return "";
  }
  const auto describe = [&wins](const Names& names, auto at) {
    if (at == names.end()) {
      return std::string("the end of the list");
    }
    // Appended piece by piece: MinGW GCC 12 at -O3 gave a false -Wrestrict
    // warning, from within the standard library's inlined code, for
    // "(" + std::to_string(count) + " wins)"; this form gives none.
    std::string text = "'" + *at + "' ";
    if (const auto entry = wins.find(*at); entry == wins.end()) {
      text += "(not in the tally)";
    } else {
      text += "(";
      text += std::to_string(entry->second);
      text += " wins)";
    }
    return text;
  };
  return "from position " + std::to_string(gotAt - got.begin()) +
         " on: expected " + describe(expected, expectedAt) + ", got " +
         describe(got, gotAt);
}

// Not "Ranking", which the plain tests below are named by: GoogleTest takes
// one fixture class to a test suite.
class RankingOrder : public testing::TestWithParam<RankingCase> {};

TEST_P(RankingOrder, FewestWinsFirst) {
  const RankingCase& c = GetParam();
  const League league("newLeague", {}, c.wins);
  EXPECT_EQ(league.Ranking(), c.expected);
}

// The prefix is empty, which keeps the names short:
// RankingOrder.FewestWinsFirst/<case>.
INSTANTIATE_TEST_SUITE_P(
    , RankingOrder,
    testing::Values(
        RankingCase{"empty_tally", {}, {}},
        RankingCase{"sample_tally_after_match",
                    {{"first", 1},
                     {"second", 2},
                     {"third", 7},
                     {"fourth", 3},
                     {"fifth", 4}},
                    {"first", "second", "fourth", "fifth", "third"}},
        RankingCase{"negative_and_extreme_counts",
                    {{"zero", 0},
                     {"minus", -1},
                     {"min", Counts::min()},
                     {"max", Counts::max()}},
                    {"min", "minus", "zero", "max"}},
        // Names are compared only when counts are equal, and then byte-wise:
        // upper case before lower, a prefix first, NUL before any other byte,
        // bytes above 0x7F after ASCII.
        RankingCase{"equal_counts_by_name_bytes",
                    {{"b", 1},
                     {"aa", 2},
                     {"B", 1},
                     {"", 1},
                     {"ab", 1},
                     {"a", 1},
                     {"\xC3\xA9", 1},
                     {"a\x7F", 1},
                     {"a\xFF", 1},
                     {kNulInside, 1},
                     {kPaddedLikeNul, 1},
                     {"abcdefg", 1},
                     {"team-name-ab", 1},
                     {"team-name-a", 1},
                     {"team-name-\xC3\xA9", 1},
                     {"z", 0}},
                    {"z", "", "B", "a", kNulInside, "ab", "abcdefg",
                     kPaddedLikeNul, "a\x7F", "a\xFF", "b", "team-name-a",
                     "team-name-ab", "team-name-\xC3\xA9", "\xC3\xA9", "aa"}}),
    [](const testing::TestParamInfo<RankingCase>& tested) {
      return std::string(tested.param.name);
    });

TEST(Ranking, DependsOnTheTallysContentsAloneNotOnInsertionOrder) {
  // Many names over few counts, inserted forwards and backwards into tables
  // of different bucket counts: the iteration orders differ, the ranking not.
  std::vector<std::pair<std::string, std::int64_t>> entries;
  entries.reserve(2000);
  for (std::int64_t i = 0; i < 2000; ++i) {
    entries.emplace_back("team" + std::to_string(i * 7919 % 2000), i % 5);
  }
  WinTally forwards(entries.begin(), entries.end());
  WinTally backwards(entries.rbegin(), entries.rend(), 7);
  ASSERT_EQ(forwards, backwards);
  ASSERT_FALSE(std::ranges::equal(forwards, backwards))
      << "both tables iterate in one order, so the test would prove nothing";

  std::ranges::sort(entries, std::less<>(), [](const auto& entry) {
    return std::tie(entry.second, entry.first);
  });
  Names expected;
  expected.reserve(entries.size());
  for (const auto& entry : entries) {
    expected.push_back(entry.first);
  }
  EXPECT_EQ(
      FirstDifference(League("f", {}, forwards).Ranking(), expected, forwards),
      "");
  EXPECT_EQ(
      FirstDifference(League("b", {}, backwards).Ranking(), expected, forwards),
      "");
}

// The ranking reads a name's first eight bytes as one number: a byte above
// 0x7F must rank after ASCII in each of those positions and past them, among
// names that share what stands before it.
TEST(Ranking, BytesAbove0x7FRankAfterAsciiAtEveryPosition) {
  for (std::size_t position = 0; position < 10; ++position) {
    const std::string before(position, 'm');
    Names expected = {before + '\x01', before + '\x7F',
                      before + '\x80', before + '\xC3',
                      before + '\xFF', std::string(position + 1, 'n')};
    WinTally wins;
    for (const std::string& name : expected) {
      wins.emplace(name, 1);
    }
    std::ranges::sort(expected);  // std::string compares bytes as unsigned
    EXPECT_EQ(League("cup", {}, wins).Ranking(), expected)
        << "a byte above 0x7F at position " << position;
  }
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

// Room is reserved once, for every name: libstdc++ and libc++ then give
// exactly that much, where a list grown name by name would hold 1024.
TEST(Ranking, ReservesRoomForTheTallyOnce) {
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

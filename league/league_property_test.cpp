// Randomised checks of the model's laws on many small leagues, with fixed
// seeds so that every run tries the same cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "league/league.h"

namespace {

using league::League;
using league::Team;
using league::TeamRegister;
using league::WinTally;
using namespace std::string_literals;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Few names, so the register, the tally and the matches keep meeting; some
// differ only in case or in one byte, one is empty, one holds a NUL.
// clang-format off
const std::vector<std::string> kNames = {
    "", "a", "A", "b", "ab", "aB", "ac", "abc", "team", "Team", "tean",
    "\xFF", "\xC3\xA9t\xC3\xA9", "a\0b"s};
// clang-format on

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : engine_(seed) {}

  // Both ends are included, and low must not exceed high. Each draw advances the engine, so adding
  // or reordering calls changes all later values for a seed.
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
  }
  bool OneIn(std::int64_t n) { return Between(1, n) == 1; }
  // The range must not be empty: last would be -1, below the lower bound. The result refers into
  // the range, so the range must outlive it.
  template <class Range>
  const auto& Pick(const Range& range) {
    const auto last = static_cast<std::int64_t>(std::size(range)) - 1;
    return range.at(static_cast<std::size_t>(Between(0, last)));
  }
  const std::string& Name() { return Pick(kNames); }
  // Counts crowd the extremes, where arithmetic goes wrong.
  std::int64_t Count() {
    static constexpr std::array<std::int64_t, 7> kEdges = {
        kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax};
    // About half the counts come from the seven edges. A uniform draw over the full range would
    // almost never hit the largest value, where MatchResult must stop counting.
    return OneIn(2) ? Pick(kEdges) : Between(kMin, kMax);
  }
  TeamRegister Register() {
    TeamRegister teams;
    for (const std::string& name : kNames) {
      // With 14 names, a register holds 3 or 4 teams on average and a tally about 7 names, so
      // matches meet registered, tallied and unknown names alike.
      if (OneIn(4)) {
        teams.emplace(name, Team{name, {"player of " + name}});
      }
    }
    return teams;
  }
  WinTally Tally() {
    WinTally wins;
    for (const std::string& name : kNames) {
      if (OneIn(2)) {
        wins.emplace(name, Count());
      }
    }
    return wins;
  }

 private:
  std::mt19937_64 engine_;
};

constexpr std::uint64_t kSeeds = 300;
constexpr int kMatchesPerLeague = 60;

// Looks up with find because the tally is const and a missing name has to read as 0 without being
// added.
std::int64_t CountOf(const WinTally& wins, const std::string& name) {
  const auto entry = wins.find(name);
  return entry == wins.end() ? 0 : entry->second;
}

// Rebuilds the expected tally from a snapshot taken before each match and compares whole tables,
// so a stray or lost entry fails as surely as a wrong count.
TEST(MatchResultLaws, ChangesOneTallyEntryByOneOrNothing) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Generator random(seed);
    const TeamRegister teams = random.Register();
    League league("league", teams, random.Tally());

    for (int i = 0; i < kMatchesPerLeague; ++i) {
      const std::string first = random.Name();
      // May equal the first name. A team playing itself still gains one win when the scores
      // differ.
      const std::string second = random.Name();
      // Four possible values on each side make 4 of the 16 score pairs draws, so a quarter of the
      // matches test that rule.
      const std::int64_t firstScore = random.Between(0, 3);
      const std::int64_t secondScore = random.Between(0, 3);
      const WinTally before = league.Wins;

      league.MatchResult(first, firstScore, second, secondScore);

      ASSERT_EQ(league.Teams, teams);
      const bool registered = teams.contains(first) || teams.contains(second);
      if (registered || firstScore == secondScore) {
        ASSERT_EQ(league.Wins, before) << first << " v " << second;
        continue;
      }
      const std::string& winner = firstScore > secondScore ? first : second;
      const std::int64_t was = CountOf(before, winner);
      WinTally expected = before;
      // The largest value is tested before adding, since kMax + 1 would overflow. A count of kMax
      // - 1 becomes kMax, kMax stays, and a new name goes from 0 to 1.
      expected[winner] = was == kMax ? kMax : was + 1;
      ASSERT_EQ(league.Wins, expected) << winner << " won";
    }
  }
}

TEST(RankingLaws, IsTheTallyByCountThenNameAndChangesNothing) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Generator random(seed);
    const League league("league", random.Register(), random.Tally());
    const TeamRegister teams = league.Teams;
    const WinTally wins = league.Wins;

    const std::vector<std::string> ranking = league.Ranking();

    std::vector<std::string> keys;
    for (const auto& [name, count] : wins) {
      keys.push_back(name);
    }
    // Sorting copies of both lists compares them regardless of order: a missing, repeated or
    // invented name fails here. It also ensures that the at() calls below find every name.
    std::vector<std::string> ranked = ranking;
    std::ranges::sort(keys);
    std::ranges::sort(ranked);
    ASSERT_EQ(ranked, keys);
    // Fewest wins first, equal counts by name: strictly ascending pairs.
    for (std::size_t i = 1; i < ranking.size(); ++i) {
      // Strictly less, since names are unique and no two pairs can be equal. With b at 1 and a at
      // 2, (1, b) comes before (2, a). Lists of none or one skip the loop.
      ASSERT_LT(std::pair(wins.at(ranking[i - 1]), ranking[i - 1]),
                std::pair(wins.at(ranking[i]), ranking[i]));
    }
    ASSERT_EQ(league.Teams, teams);
    ASSERT_EQ(league.Wins, wins);
    ASSERT_EQ(league.Name(), "league");
  }
}

}  // namespace

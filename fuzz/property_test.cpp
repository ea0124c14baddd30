// Randomised checks of the model against its rules, on many small leagues,
// with fixed seeds so that every run tries the same cases. The cases are
// written as programs for the model check, which the fuzzer runs too.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fuzz/model_check.h"
#include "league/league.h"

namespace {

using league::Team;
using league::TeamRegister;
using league::WinTally;
using Counts = std::numeric_limits<std::int64_t>;

// Few names, so the register, the tally and the matches keep meeting; some
// differ only in case or in one byte, one is empty, one holds a NUL.
// clang-format off
const std::vector<std::string> kNames = {
    "", "a", "A", "b", "ab", "aB", "ac", "abc", "team", "Team", "tean",
    "\xFF", "\xC3\xA9t\xC3\xA9", std::string("a\0b", 3)};
// clang-format on

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : engine_(seed) {}

  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
  }
  bool OneIn(std::int64_t n) { return Between(1, n) == 1; }
  template <class Range>
  const auto& Pick(const Range& range) {
    const auto last = static_cast<std::int64_t>(std::size(range)) - 1;
    return range.at(static_cast<std::size_t>(Between(0, last)));
  }
  const std::string& Name() { return Pick(kNames); }
  // Counts crowd the extremes, where arithmetic goes wrong.
  std::int64_t Count() {
    constexpr std::int64_t kLow = Counts::min();
    constexpr std::int64_t kHigh = Counts::max();
    static constexpr std::array<std::int64_t, 7> kEdges = {
        kLow, kLow + 1, -1, 0, 1, kHigh - 1, kHigh};
    return OneIn(2) ? Pick(kEdges) : Between(kLow, kHigh);
  }
  TeamRegister Register() {
    TeamRegister teams;
    for (const std::string& name : kNames) {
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

// Each seed makes a league and sixty matches, written as a program for the
// model check: Ranking on the league as made, then each match followed by
// Ranking. The check holds the league, its ranking and their text forms
// against the reference after every step.
TEST(ModelLaws, HoldOnSeededLeagues) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Generator random(seed);
    const TeamRegister teams = random.Register();
    const WinTally wins = random.Tally();
    fuzz::ProgramWriter program(teams, wins, "league");
    program.Ranking();
    for (int i = 0; i < kMatchesPerLeague; ++i) {
      const std::string first = random.Name();
      const std::string second = random.Name();
      const std::int64_t firstScore = random.Between(0, 3);
      const std::int64_t secondScore = random.Between(0, 3);
      program.MatchResult(first, firstScore, second, secondScore);
      program.Ranking();
    }
    const std::string broken = fuzz::CheckProgram(program.Bytes());
    if (!broken.empty()) {
      FAIL() << "seed " << seed << "\n" << broken;
    }
  }
}

}  // namespace

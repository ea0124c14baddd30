// Costs of the league model's operations. Ranking is measured next to a
// baseline that does the least the job needs: sort (count, name) pairs read
// once and copy the names into a list of exactly the right size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "league/league.h"

namespace {

std::string NameOf(std::int64_t i) { return "team" + std::to_string(i); }

// n names, counts drawn from [0, n) with a fixed seed.
league::WinTally MakeTally(std::int64_t n) {
  std::mt19937_64 engine(20261215);
  // n must be at least 1: for n = 0 the upper bound would be -1, below the lower one, which the
  // distribution does not allow.
  std::uniform_int_distribution<std::int64_t> count(0, n - 1);
  league::WinTally wins;
  wins.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    wins.emplace(NameOf(i), count(engine));
  }
  return wins;
}

// Both names are among the 1000 in the tally and the register is empty, so each pass finds team500
// and raises its count in place. The table never grows.
void BM_MatchResultExistingName(benchmark::State& state) {
  league::League league("bench", {}, MakeTally(1000));
  const std::string winner = NameOf(500);
  const std::string loser = NameOf(501);
  for (auto _ : state) {
    league.MatchResult(winner, 2, loser, 1);
  }
  benchmark::DoNotOptimize(league.Wins);
}
BENCHMARK(BM_MatchResultExistingName);

void BM_MatchResultNewName(benchmark::State& state) {
  // About a million names, made before timing starts so that building the strings is not measured.
  constexpr std::int64_t kNames = 1 << 20;
  std::vector<std::string> names;
  names.reserve(kNames);
  for (std::int64_t i = 0; i < kNames; ++i) {
    // Numbering starts at 1000 because the tally already holds team0 to team999; each name is
    // therefore new on its first use and takes the inserting path.
    names.push_back(NameOf(1000 + i));
  }
  const std::string loser = NameOf(0);
  league::League league("bench", {}, MakeTally(1000));
  std::size_t next = 0;
  for (auto _ : state) {
    if (next == names.size()) {  // every name used: start over, untimed
      state.PauseTiming();
      // Returns the tally to 1000 entries. Without this, the second round would find every name
      // present and measure the existing-name path instead.
      league = league::League("bench", {}, MakeTally(1000));
      next = 0;
      state.ResumeTiming();
    }
    league.MatchResult(names[next++], 2, loser, 1);
  }
  benchmark::DoNotOptimize(league.Wins);
}
BENCHMARK(BM_MatchResultNewName);

void BM_Ranking(benchmark::State& state) {
  const league::League league("bench", {}, MakeTally(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> ranking = league.Ranking();
    benchmark::DoNotOptimize(ranking.data());
  }
  // Counts names rather than calls, so the reported rate is names ranked per second and can be
  // compared across sizes.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RankingBaseline(benchmark::State& state) {
  const league::League league("bench", {}, MakeTally(state.range(0)));
  for (auto _ : state) {
    std::vector<std::pair<std::int64_t, std::string>> pairs;
    pairs.reserve(league.Wins.size());
    for (const auto& [name, count] : league.Wins) {
      pairs.emplace_back(count, name);
    }
    // Sorts by count alone, so names with equal counts come out in no particular order and the
    // list may differ from Ranking's, which also settles ties by name.
    std::ranges::sort(pairs, std::ranges::less{},
                      &std::pair<std::int64_t, std::string>::first);
    std::vector<std::string> ranking;
    ranking.reserve(pairs.size());
    for (const auto& pair : pairs) {
      ranking.push_back(pair.second);
    }
    benchmark::DoNotOptimize(ranking.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Shared by Ranking and its baseline, so that each size gives a pair of figures to set side by
// side.
void RankingSizes(benchmark::internal::Benchmark* bench) {
  for (const std::int64_t n : {10, 1'000, 100'000, 1'000'000}) {
    bench->Arg(n);
  }
  bench->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Ranking)->Apply(RankingSizes);
BENCHMARK(BM_RankingBaseline)->Apply(RankingSizes);

}  // namespace

BENCHMARK_MAIN();

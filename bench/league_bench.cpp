// Costs of the league model's operations. Ranking is measured next to
// baselines that do the least the job needs: read each count once, sort by
// count, then name, and copy the names into a list of exactly the right size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "league/league.h"

namespace {

std::string NameOf(std::int64_t i) { return "team" + std::to_string(i); }

// How many names a tally holds, and over how many counts they spread.
struct TallyShape {
  std::int64_t names;
  std::int64_t counts;
};

// Counts drawn from [0, shape.counts) with a fixed seed: with as many counts
// as names most counts are unique, with a few most names tie.
league::WinTally MakeTally(TallyShape shape) {
  std::mt19937_64 engine(20261215);
  std::uniform_int_distribution<std::int64_t> count(0, shape.counts - 1);
  league::WinTally wins;
  wins.reserve(static_cast<std::size_t>(shape.names));
  for (std::int64_t i = 0; i < shape.names; ++i) {
    wins.emplace(NameOf(i), count(engine));
  }
  return wins;
}

league::WinTally MakeTally(std::int64_t n) {
  return MakeTally({.names = n, .counts = n});
}

void BM_MatchResultExistingName(benchmark::State& state) {
  league::League league("bench", {}, MakeTally(1000));
  const std::string winner = NameOf(500);
  const std::string loser = NameOf(501);
  for ([[maybe_unused]] auto _ : state) {
    league.MatchResult(winner, 2, loser, 1);
  }
  benchmark::DoNotOptimize(league.Wins);
}
BENCHMARK(BM_MatchResultExistingName);

void BM_MatchResultNewName(benchmark::State& state) {
  constexpr std::int64_t kNames = 1 << 20;
  std::vector<std::string> names;
  names.reserve(kNames);
  for (std::int64_t i = 0; i < kNames; ++i) {
    names.push_back(NameOf(1000 + i));
  }
  const std::string loser = NameOf(0);
  league::League league("bench", {}, MakeTally(1000));
  auto next = names.cbegin();
  for ([[maybe_unused]] auto _ : state) {
    if (next == names.cend()) {  // every name used: start over, untimed
      state.PauseTiming();
      league = league::League("bench", {}, MakeTally(1000));
      next = names.cbegin();
      state.ResumeTiming();
    }
    league.MatchResult(*next++, 2, loser, 1);
  }
  benchmark::DoNotOptimize(league.Wins);
}
BENCHMARK(BM_MatchResultNewName);

void RankingOf(benchmark::State& state, const league::WinTally& wins) {
  const league::League league("bench", {}, wins);
  for ([[maybe_unused]] auto _ : state) {
    std::vector<std::string> ranking = league.Ranking();
    benchmark::DoNotOptimize(ranking.data());
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(wins.size()));
}

// Copies of every (count, name) pair, sorted by std::pair's own order.
void PairsBaselineOf(benchmark::State& state, const league::WinTally& wins) {
  for ([[maybe_unused]] auto _ : state) {
    std::vector<std::pair<std::int64_t, std::string>> pairs;
    pairs.reserve(wins.size());
    for (const auto& [name, count] : wins) {
      pairs.emplace_back(count, name);
    }
    std::ranges::sort(pairs);
    std::vector<std::string> ranking;
    ranking.reserve(pairs.size());
    for (const auto& pair : pairs) {
      ranking.push_back(pair.second);
    }
    benchmark::DoNotOptimize(ranking.data());
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(wins.size()));
}

// (count, pointer to name) read once and sorted by count, then name: every
// tie follows both pointers into the table's nodes.
void PointersBaselineOf(benchmark::State& state, const league::WinTally& wins) {
  using Entry = std::pair<std::int64_t, const std::string*>;
  for ([[maybe_unused]] auto _ : state) {
    std::vector<Entry> entries;
    entries.reserve(wins.size());
    for (const auto& [name, count] : wins) {
      entries.emplace_back(count, &name);
    }
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
      return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });
    std::vector<std::string> ranking;
    ranking.reserve(entries.size());
    for (const Entry& entry : entries) {
      ranking.push_back(*entry.second);
    }
    benchmark::DoNotOptimize(ranking.data());
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(wins.size()));
}

void BM_Ranking(benchmark::State& state) {
  RankingOf(state, MakeTally(state.range(0)));
}

void BM_RankingBaseline(benchmark::State& state) {
  PairsBaselineOf(state, MakeTally(state.range(0)));
}

void RankingSizes(benchmark::internal::Benchmark* bench) {
  for (const std::int64_t n : {10, 1'000, 100'000, 1'000'000}) {
    bench->Arg(n);
  }
  bench->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Ranking)->Apply(RankingSizes);
BENCHMARK(BM_RankingBaseline)->Apply(RankingSizes);

// A million names over the counts 0 to 9: nearly every comparison is a tie.
constexpr std::int64_t kRepeatedNames = 1'000'000;

void BM_RankingRepeatedCounts(benchmark::State& state) {
  RankingOf(state, MakeTally({.names = kRepeatedNames, .counts = 10}));
}
BENCHMARK(BM_RankingRepeatedCounts)->Unit(benchmark::kMillisecond);

void BM_RankingRepeatedCountsBaseline(benchmark::State& state) {
  PointersBaselineOf(state, MakeTally({.names = kRepeatedNames, .counts = 10}));
}
BENCHMARK(BM_RankingRepeatedCountsBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#include "league/league.h"

#include <algorithm>
#include <functional>

namespace league {

std::vector<std::string> League::Ranking() const {
  // Each count is read from the tally once, up front. Looking both names up
  // on every comparison would hash O(n log n) times, which at a million names
  // costs many times the sort itself.
  struct Entry {
    std::int64_t wins;
    const std::string* name;
  };
  std::vector<Entry> entries;
  entries.reserve(Wins.size());
  for (const auto& [winsK, wins] : Wins) {
    entries.push_back({wins, &winsK});
  }
  std::ranges::sort(entries, std::ranges::less{}, &Entry::wins);

  std::vector<std::string> teamRanking;
  teamRanking.reserve(entries.size());
  for (const Entry& entry : entries) {
    teamRanking.push_back(*entry.name);
  }
  return teamRanking;
}

}  // namespace league

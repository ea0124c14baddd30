/*
 * Copies a League into ordered maps and applies the same two operations there, by the simplest
 * route, for comparison with the library's answers. From takes the snapshot, RecordMatch changes
 * at most one count in it, and RankingOf only reads it. A snapshot has no link back to its League,
 * so both sides must be given the same matches to stay comparable.
 */
#include "fuzz/reference_league.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/league.h"

namespace league::reference {

ReferenceLeague From(const League& league) {
  return {league.Name(),
          {league.Teams.begin(), league.Teams.end()},
          {league.Wins.begin(), league.Wins.end()}};
}

std::string_view RecordMatch(ReferenceLeague& league, const std::string& first,
                             std::int64_t firstScore, const std::string& second,
                             std::int64_t secondScore) {
  if (league.teams.contains(first)) {
    return "first team registered: nothing changes";
  }
  if (league.teams.contains(second)) {
    return "second team registered: nothing changes";
  }
  // Tested after the register, so a draw involving a registered team reports the register's rule.
  if (firstScore == secondScore) {
    return "a draw credits no one";
  }
  const std::string& winner = firstScore > secondScore ? first : second;
  std::int64_t& count = league.wins[winner];  // a new name starts at 0
  if (count == std::numeric_limits<std::int64_t>::max()) {
    return "a count at the largest value stays there";
  }
  ++count;
  return "the higher score wins one, a new name starts at one";
}

std::vector<std::string> RankingOf(const ReferenceLeague& league) {
  std::vector<std::pair<std::int64_t, std::string>> entries;
  entries.reserve(league.wins.size());
  for (const auto& [name, count] : league.wins) {
    entries.emplace_back(count, name);
  }
  // Pairs compare by count, then name: (2, b), (1, c), (2, a) sorts to c, a, b.
  std::ranges::sort(entries);
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (auto& entry : entries) {
    names.push_back(std::move(entry.second));
  }
  return names;
}

}  // namespace league::reference

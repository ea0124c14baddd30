#include "league/league.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace league {

bool operator==(const Team& a, const Team& b) {
  return a.Name == b.Name && a.Players == b.Players;
}

bool operator!=(const Team& a, const Team& b) { return !(a == b); }

League::League(std::string leagueName, TeamRegister teams, WinTally wins)
    : Teams(std::move(teams)),
      Wins(std::move(wins)),
      name(std::move(leagueName)) {}

const std::string& League::Name() const noexcept { return name; }

void League::MatchResult(std::string_view firstTeam, std::int64_t firstScore,
                         std::string_view secondTeam,
                         std::int64_t secondScore) {
  // Only results between teams outside the register reach the tally.
  if (Teams.contains(firstTeam) || Teams.contains(secondTeam)) {
    return;
  }
  if (firstScore == secondScore) {
    return;  // a draw is nobody's win
  }
  const std::string_view winner =
      firstScore > secondScore ? firstTeam : secondTeam;

  if (const auto entry = Wins.find(winner); entry != Wins.end()) {
    // Saturate rather than overflow: signed overflow is undefined behaviour.
    if (entry->second < std::numeric_limits<std::int64_t>::max()) {
      ++entry->second;
    }
    return;
  }
  Wins.emplace(std::string(winner), 1);
}

}  // namespace league

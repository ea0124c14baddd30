#ifndef LEAGUE_LEAGUE_H
#define LEAGUE_LEAGUE_H

// The league model: a league's records and the two operations on them.
// Usable from C++17 on; the library itself is built as C++20.
//
// Thread safety: the const members of a League (Name, Ranking) may be called
// from several threads at once. Any non-const call (MatchResult, assignment),
// and any change to Teams or Wins, needs external synchronisation: nothing
// else may read or change the same League while it runs.
//
// Exceptions: a member throws nothing but std::bad_alloc, and only where its
// comment says so. Copying a League copies its tables, and may throw
// std::bad_alloc as copying any standard container may.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "league/league_export.h"

namespace league {

// Hashes a team name as plain bytes. Transparent, so that from C++20 on a
// table is searched with a std::string_view and no temporary std::string is
// built for the lookup.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept {
    return std::hash<std::string_view>{}(name);
  }
};

// A hash table keyed by team name. Keys match by exact byte equality (case
// counts, an embedded NUL is an ordinary byte); iteration order is unspecified.
template <class Value>
using NameTable =
    std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

// One team: its name and its players, in order.
struct Team {
  std::string Name;
  std::vector<std::string> Players;
};

// Field-by-field equality.
LEAGUE_EXPORT bool operator==(const Team& a, const Team& b);
LEAGUE_EXPORT bool operator!=(const Team& a, const Team& b);

// The register of teams, by team name.
using TeamRegister = NameTable<Team>;

// The tally of wins, by team name. A name that is not a key counts as 0 wins.
using WinTally = NameTable<std::int64_t>;

// A league: a name, a register of teams and a tally of wins. The register and
// the tally are independent: a name may be a key of either, of both or of
// neither, and nothing here keeps them in step.
// LEAGUE_EXPORT marks what a shared libleague exports: the functions defined
// in the library, one by one, so that nothing of the standard library is.
class League {
 public:
  // Makes a league that owns the given name and tables, moved in; either
  // table may be empty.
  LEAGUE_EXPORT League(std::string leagueName, TeamRegister teams,
                       WinTally wins);

  // The name given at construction. Nothing in the model depends on it.
  [[nodiscard]] LEAGUE_EXPORT const std::string& Name() const noexcept;

  // Records one match. If either team is a key of Teams, nothing changes.
  // Otherwise the team with the higher score gains one win in Wins (a name new
  // to the tally starts at 0); a draw credits no one, and a count already at
  // the largest std::int64_t stays there. Changes at most one entry of Wins,
  // never changes Teams, and allocates only to add a new tally entry: it may
  // throw std::bad_alloc then, and only then, and the league is then
  // unchanged.
  LEAGUE_EXPORT void MatchResult(std::string_view firstTeam,
                                 std::int64_t firstScore,
                                 std::string_view secondTeam,
                                 std::int64_t secondScore);

  // Returns a new list holding every key of Wins once, fewest wins first;
  // names with equal counts stand in ascending byte-wise order (bytes compared
  // as unsigned, a prefix first). The list depends on the tally's contents
  // alone, never on the table's iteration order. Room for it is reserved
  // once, for the number of names in the tally (the standard library may
  // give more), so it never grows while it is filled. Teams is not
  // consulted. Only reads the league; may throw std::bad_alloc, leaving it
  // as it was.
  [[nodiscard]] LEAGUE_EXPORT std::vector<std::string> Ranking() const;

  TeamRegister Teams;
  WinTally Wins;

 private:
  std::string name;
};

}  // namespace league

#endif  // LEAGUE_LEAGUE_H

#ifndef FUZZ_REFERENCE_LEAGUE_H
#define FUZZ_REFERENCE_LEAGUE_H

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

// The rules of the league model written as plainly as possible, in ordered
// maps: the model check (model_check.h) holds League against them.
// std::string's order compares bytes as unsigned, a prefix first.
namespace league::reference {

struct ReferenceLeague {
  std::string name;
  std::map<std::string, Team> teams;
  std::map<std::string, std::int64_t> wins;

  bool operator==(const ReferenceLeague&) const = default;
};

// The same league in the reference's form.
ReferenceLeague From(const League& league);

// MatchResult by the rules, one line each. Returns the rule that applied,
// for a report when the library disagrees.
std::string_view RecordMatch(ReferenceLeague& league, const std::string& first,
                             std::int64_t firstScore, const std::string& second,
                             std::int64_t secondScore);

// Ranking by the rules: every tally name once, by count, then name.
std::vector<std::string> RankingOf(const ReferenceLeague& league);

}  // namespace league::reference

#endif  // FUZZ_REFERENCE_LEAGUE_H

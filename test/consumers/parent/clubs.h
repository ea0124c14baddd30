#ifndef CLUBS_H
#define CLUBS_H

// A parent project's own library on the league library.

#include <string>

#include "league/league.h"

namespace clubs {

// The names of league.Ranking(), separated by single spaces.
std::string RankingLine(const league::League& league);

}  // namespace clubs

#endif  // CLUBS_H

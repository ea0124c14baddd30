// The module league: every name of league/league.h, and nothing else. The
// header stays the one place where the library is declared and its contract
// written; this unit only exports its names, so that a caller writes
// `import league;` in place of the #include.
module;

#include "league/league.h"

export module league;

// clang-tidy 22 takes an exported using-declaration for an unused one
// (misc-unused-using-decls): exporting is this unit's whole use of them.
// NOLINTBEGIN(misc-unused-using-decls)
export namespace league {
using league::League;
using league::NameHash;
using league::NameTable;
using league::Team;
using league::TeamRegister;
using league::WinTally;
using league::operator==;
using league::operator!=;
}  // namespace league
// NOLINTEND(misc-unused-using-decls)

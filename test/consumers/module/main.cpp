// A program that imports the module league, as another project writes one,
// and includes no header of the library's: every name the header gives is
// used here through the module. It writes "Lions Bears" when each works as
// the header's, else what differed.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

import league;

namespace {

// Writes what differed, and fails the program.
int Differs(const char* what) {
  std::fprintf(stderr, "through the module, %s\n", what);
  return 1;
}

}  // namespace

int main() {
  const league::Team owls{"Owls", {"Ann", "Bo"}};
  league::TeamRegister teams{{"Owls", owls}};
  league::WinTally wins{{"Lions", 2}, {"Bears", 4}};
  league::League cup("cup", teams, wins);
  cup.MatchResult("Lions", 3, "Bears", 1);
  // A registered team's match changes nothing.
  cup.MatchResult("Owls", 9, "Lions", 0);

  if (cup.Name() != "cup") {
    return Differs("the league's name is not \"cup\"");
  }
  // Named in full: C++20 rewrites a != b as !(a == b), which would hide a
  // missing operator!=.
  const league::Team& copy = cup.Teams.at("Owls");
  if (!league::operator==(copy, owls) || league::operator!=(copy, owls)) {
    return Differs("a team does not equal its copy");
  }
  if (owls == league::Team{"Owls", {}}) {
    return Differs("teams of different players are equal");
  }
  const league::NameTable<int> table{{"Lions", 1}};
  if (table.find(std::string_view("Lions")) == table.end()) {
    return Differs("a table is not searched by a string_view");
  }
  const std::size_t hash = league::NameHash{}("Lions");
  if (hash != std::hash<std::string_view>{}("Lions")) {
    return Differs("NameHash does not hash a name as its bytes");
  }

  std::string line;
  for (const std::string& name : cup.Ranking()) {
    line += line.empty() ? "" : " ";
    line += name;
  }
  line += '\n';
  return std::fputs(line.c_str(), stdout) < 0 ? 1 : 0;
}

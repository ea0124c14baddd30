/*
 * Decodes a byte string into a league and a series of calls, and runs them on a league::League and
 * a ReferenceLeague side by side. Input turns bytes into names and counts, CheckProgram drives
 * both models with them, and CheckLeague and CheckRanking compare the two. An empty string travels
 * back through these functions as "all rules held", and the first non-empty one ends the run.
 * ProgramWriter goes the other way, from values to bytes, and relies on the same constants and
 * field order as the reading side, so a change to one needs the matching change to the other.
 */
#include "fuzz/model_check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/text_form.h"
#include "fuzz/reference_league.h"
#include "league/league.h"

namespace fuzz {
namespace {

using league::reference::ReferenceLeague;
using Counts = std::numeric_limits<std::int64_t>;

constexpr std::uint8_t kReuse = 0x80;
// This limit and the three below are exclusive: the reader takes a byte modulo the limit and the
// writer refuses values that reach it, so a name has at most 15 bytes and a team at most 2
// players.
constexpr std::size_t kLongestName = 16;
constexpr std::size_t kMostTeams = 16;
constexpr std::size_t kMostPlayers = 3;
constexpr std::size_t kMostEntries = 16;
constexpr unsigned kCountBits = 64;
constexpr unsigned kBitsPerByte = 8;

// Reads the input front to back; past its end every byte is zero.
class Input {
 public:
  explicit Input(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  [[nodiscard]] bool Done() const { return rest_.empty(); }

  std::uint8_t Byte() {
    if (Done()) {
      return 0;
    }
    const std::uint8_t byte = rest_.front();
    rest_ = rest_.subspan(1);
    return byte;
  }

  // A tag with the top bit set picks from the names read before: with three names, 0x85 gives 5 %
  // 3 = 2, the third. While there are none, the same tag falls through and spells out a new name
  // of 0x85 % 16 = 5 bytes.
  std::string Name() {
    const std::uint8_t tag = Byte();
    if ((tag & kReuse) != 0 && !names_.empty()) {
      return names_.at((tag & (kReuse - 1U)) % names_.size());
    }
    std::string name(tag % kLongestName, '\0');
    for (char& byte : name) {
      byte = static_cast<char>(Byte());
    }
    // Reused names return earlier and are not stored again, so the numbering counts spelled-out
    // names, including empty ones and repeats of the same bytes.
    names_.push_back(name);
    return name;
  }

  std::int64_t Count() {
    constexpr std::int64_t kLow = Counts::min();
    constexpr std::int64_t kHigh = Counts::max();
    static constexpr std::array<std::int64_t, 11> kEdges = {
        kLow, kLow + 1, -2, -1, 0, 1, 2, 3, kHigh - 2, kHigh - 1, kHigh};
    const std::uint8_t tag = Byte();
    // Tag 5 leaves remainder 1 and picks 5 / 4 = 1, which is kLow + 1; tag 45 gives 11 % 11 = 0
    // and wraps round to kLow. Past the end of the input the tag is 0 and so are the eight bytes
    // after it, so the count is 0.
    if (tag % 4 != 0) {
      return kEdges.at((tag / 4U) % kEdges.size());
    }
    std::uint64_t bits = 0;
    for (unsigned shift = 0; shift < kCountBits; shift += kBitsPerByte) {
      bits |= std::uint64_t{Byte()} << shift;
    }
    return static_cast<std::int64_t>(bits);
  }

 private:
  std::span<const std::uint8_t> rest_;  // what is left to read
  // Indexed by the low seven bits of a tag, so only the first 128 names can be reused.
  std::vector<std::string> names_;
};

// The fixed prefix keeps the result non-empty whatever the arguments, which callers need because
// they read an empty string as success.
std::string Broke(std::string_view rule, std::string_view detail) {
  return "rule broken: " + std::string(rule) + "\n" + std::string(detail);
}

// Builds the list without app::AppendText, so comparing the two sets one implementation against
// another.
std::string ListText(const std::vector<std::string>& names) {
  std::string text = "[";
  const char* separator = "";
  for (const std::string& name : names) {
    text += separator;
    text += name;
    separator = " ";
  }
  return text + "]";
}

// The text form of the league, written out from the rules: "{name map[...]
// map[...]}", entries in key order, a team as "{name [players]}".
std::string TextOf(const ReferenceLeague& reference) {
  std::string text = "{" + reference.name + " map[";
  const char* separator = "";
  for (const auto& [key, team] : reference.teams) {
    text +=
        separator + key + ":{" + team.Name + " " + ListText(team.Players) + "}";
    separator = " ";
  }
  text += "] map[";
  separator = "";
  for (const auto& [key, count] : reference.wins) {
    text += separator + key + ":" + std::to_string(count);
    separator = " ";
  }
  return text + "]}";
}

// Printable ASCII as it is, every other byte (and the backslash and the
// double quote) as \xHH.
std::string Show(std::string_view bytes) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string shown;
  for (const char c : bytes) {
    // Plain char may be signed, and a negative value would spoil both the range test and the
    // shift. As unsigned, 0xC3 splits into 12 and 3 and shows as \xC3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte <= '~' && byte != '\\' && byte != '"') {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex.at(byte >> 4U);
      shown += kHex.at(byte & 0xFU);
    }
  }
  return shown;
}

// A list of names as a failure shows it: each quoted as Show writes it, so
// that an empty name reads as "".
std::string ShowNames(const std::vector<std::string>& names) {
  std::string shown = "[";
  const char* separator = "";
  for (const std::string& name : names) {
    shown += separator;
    shown += '"';
    shown += Show(name);
    shown += '"';
    separator = ", ";
  }
  return shown + "]";
}

// The league's tables and name against the reference's, then its text form.
std::string CheckLeague(const league::League& league,
                        const ReferenceLeague& reference,
                        std::string_view rule) {
  const ReferenceLeague actual = league::reference::From(league);
  // The tally comes first so that a wrong count is reported under the caller's rule; a difference
  // that remains after it is put down to the register or the name.
  if (actual.wins != reference.wins) {
    return Broke(rule, "tally: expected " + Show(TextOf(reference)) + ", got " +
                           Show(app::ToText(league)));
  }
  if (actual != reference) {
    return Broke("the register and the name never change",
                 "got " + Show(app::ToText(league)));
  }
  // The values already agree here, so a mismatch now points at how the text is formed.
  const std::string text = app::ToText(league);
  const std::string expected = TextOf(reference);
  if (text != expected) {
    return Broke("text form: entries in ascending byte order of their keys",
                 "expected " + Show(expected) + "\n     got " + Show(text));
  }
  return "";
}

std::string CheckRanking(const league::League& league,
                         const ReferenceLeague& reference) {
  const std::vector<std::string> ranking = league.Ranking();
  const std::vector<std::string> expected =
      league::reference::RankingOf(reference);
  if (ranking != expected) {
    return Broke(
        "Ranking: every tally name once, by count, then name bytes",
        "expected " + ShowNames(expected) + "\n     got " + ShowNames(ranking));
  }
  if (app::ToText(ranking) != ListText(expected)) {
    return Broke("text form: a list is its elements in brackets, by spaces",
                 "got " + Show(app::ToText(ranking)));
  }
  // Runs after the Ranking call above, so it also shows whether that call altered the league.
  return CheckLeague(league, reference, "Ranking only reads the league");
}

}  // namespace

std::string CheckProgram(std::span<const std::uint8_t> input) {
  Input in(input);
  ReferenceLeague reference;

  league::TeamRegister teams;
  for (std::size_t n = in.Byte() % kMostTeams; n > 0; --n) {
    std::string key = in.Name();
    league::Team team{in.Name(), {}};
    for (std::size_t p = in.Byte() % kMostPlayers; p > 0; --p) {
      team.Players.push_back(in.Name());
    }
    // The reference must copy before the next line moves key and team away. With a repeated key,
    // try_emplace keeps the first entry on both sides, so they stay equal.
    reference.teams.try_emplace(key, team);
    teams.try_emplace(std::move(key), std::move(team));
  }
  league::WinTally wins;
  for (std::size_t n = in.Byte() % kMostEntries; n > 0; --n) {
    // Name and count are read in separate statements because the order in which function arguments
    // are evaluated is unspecified, and the bytes must be consumed in layout order.
    std::string name = in.Name();
    const std::int64_t count = in.Count();
    reference.wins.try_emplace(name, count);
    wins.try_emplace(std::move(name), count);
  }
  reference.name = in.Name();
  league::League league(reference.name, std::move(teams), std::move(wins));
  // The checks and one call of the program are lambdas: the analyzer
  // follows calls into functions, not into member functions (.clang-tidy),
  // so it checks each body on its own, and reaches the end of each and of
  // this function, which its budget would not cover with them inlined.
  const auto check = [&league, &reference](std::string_view rule) {
    return CheckLeague(league, reference, rule);
  };
  const auto call = [&in, &league, &reference, &check] {
    if (in.Byte() % 2 == 0) {
      const std::string first = in.Name();
      const std::int64_t firstScore = in.Count();
      const std::string second = in.Name();
      const std::int64_t secondScore = in.Count();
      league.MatchResult(first, firstScore, second, secondScore);
      // RecordMatch applies the same match to the reference and supplies the rule text under which
      // a difference is reported.
      return check(league::reference::RecordMatch(reference, first, firstScore,
                                                  second, secondScore));
    }
    return CheckRanking(league, reference);
  };
  std::string broken = check("a league holds what it is made from");
  // Each call consumes at least its step byte, so the loop ends. A step cut short by the end of
  // the input still runs, with zeros for what is left.
  while (broken.empty() && !in.Done()) {
    broken = call();
  }
  return broken;
}

ProgramWriter::ProgramWriter(const league::TeamRegister& teams,
                             const league::WinTally& wins,
                             std::string_view leagueName) {
  Small(teams.size(), kMostTeams);
  for (const auto& [key, team] : teams) {
    Name(key);
    Name(team.Name);
    Small(team.Players.size(), kMostPlayers);
    for (const std::string& player : team.Players) {
      Name(player);
    }
  }
  Small(wins.size(), kMostEntries);
  for (const auto& [name, count] : wins) {
    Name(name);
    Count(count);
  }
  Name(leagueName);
}

void ProgramWriter::MatchResult(std::string_view firstTeam,
                                std::int64_t firstScore,
                                std::string_view secondTeam,
                                std::int64_t secondScore) {
  bytes_.push_back(0);
  Name(firstTeam);
  Count(firstScore);
  Name(secondTeam);
  Count(secondScore);
}

void ProgramWriter::Ranking() { bytes_.push_back(1); }

// The span views bytes_ directly, so a later MatchResult or Ranking call, or the writer's
// destruction, can leave it dangling.
std::span<const std::uint8_t> ProgramWriter::Bytes() const { return bytes_; }

void ProgramWriter::Small(std::size_t value, std::size_t limit) {
  // Values below the limit survive the reader's modulo unchanged. Three players would otherwise be
  // read back as 3 % 3 = 0, and every byte after them would be misread.
  if (value >= limit) {
    throw std::invalid_argument("the input layout holds fewer than " +
                                std::to_string(limit));
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

void ProgramWriter::Name(std::string_view name) {
  // A length below 16 also leaves the top bit clear, so the reader does not take it for a reuse
  // tag.
  Small(name.size(), kLongestName);
  bytes_.insert(bytes_.end(), name.begin(), name.end());
}

void ProgramWriter::Count(std::int64_t count) {
  bytes_.push_back(0);  // 0 % 4 == 0: eight bytes follow
  const auto bits = static_cast<std::uint64_t>(count);
  for (unsigned shift = 0; shift < kCountBits; shift += kBitsPerByte) {
    // The cast keeps the lowest eight bits, so the low byte goes first, as Input::Count expects:
    // 258 becomes 2, 1 and six zeros.
    bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
}

}  // namespace fuzz

// A coverage-guided fuzzer (libFuzzer) for the league model and its text
// form. Each input is read as a small program: a register and a tally to
// start from, then a sequence of MatchResult and Ranking calls. After every
// step the league is checked against the reference league, the rules written
// as plainly as possible, and its text form against one written out here; a
// mismatch aborts with the rule that broke.
//
// Input layout (every read past the end yields zero bytes):
//   register:  1 byte n (n % 4 teams), then per team: key name, team name,
//              1 byte p (p % 3 players), p player names
//   tally:     1 byte n (n % 8 entries), then per entry: name, count
//   league:    its name
//   steps:     until the input ends, 1 byte: even = MatchResult(name, count,
//              name, count), odd = Ranking()
// A name is 1 byte t: t >= 0x80 reuses name number t & 0x7F of those read so
// far (modulo their number), so that names meet; else t % 16 raw bytes
// follow. A count is 1 byte c: c % 4 == 0 takes the next 8 bytes as a
// little-endian std::int64_t; else c / 4 picks one of the edge values below.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/text_form.h"
#include "league/league.h"
#include "league/reference_league.h"

namespace {

using league::reference::ReferenceLeague;
using Counts = std::numeric_limits<std::int64_t>;

// Reads the input front to back; past its end every byte is zero.
class Input {
 public:
  explicit Input(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  [[nodiscard]] bool Done() const { return next_ >= bytes_.size(); }

  std::uint8_t Byte() { return Done() ? 0 : bytes_[next_++]; }

  std::string Name() {
    const std::uint8_t tag = Byte();
    constexpr std::uint8_t kReuse = 0x80;
    if ((tag & kReuse) != 0 && !names_.empty()) {
      return names_[(tag & (kReuse - 1U)) % names_.size()];
    }
    constexpr std::uint8_t kLongestName = 16;
    std::string name(tag % kLongestName, '\0');
    for (char& byte : name) {
      byte = static_cast<char>(Byte());
    }
    names_.push_back(name);
    return name;
  }

  std::int64_t Count() {
    constexpr std::int64_t kLow = Counts::min();
    constexpr std::int64_t kHigh = Counts::max();
    static constexpr std::array<std::int64_t, 11> kEdges = {
        kLow, kLow + 1, -2, -1, 0, 1, 2, 3, kHigh - 2, kHigh - 1, kHigh};
    const std::uint8_t tag = Byte();
    if (tag % 4 != 0) {
      return kEdges.at((tag / 4U) % kEdges.size());
    }
    std::uint64_t bits = 0;
    for (unsigned shift = 0; shift < 64; shift += 8) {
      bits |= std::uint64_t{Byte()} << shift;
    }
    return static_cast<std::int64_t>(bits);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  std::vector<std::string> names_;
};

// Stops the run: libFuzzer keeps the input that got here.
[[noreturn]] void Broke(std::string_view rule, std::string_view detail) {
  const std::string message =
      "rule broken: " + std::string(rule) + "\n" + std::string(detail) + "\n";
  static_cast<void>(std::fwrite(message.data(), 1, message.size(), stderr));
  std::abort();
}

std::string ListText(const std::vector<std::string>& names) {
  std::string text = "[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : " ") + names[i];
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

// Printable ASCII as it is, every other byte (and the backslash) as \xHH.
std::string Show(std::string_view bytes) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte <= '~' && byte != '\\') {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4U];
      shown += kHex[byte & 0xFU];
    }
  }
  return shown;
}

// The league's tables and name against the reference's.
void CheckLeague(const league::League& league, const ReferenceLeague& reference,
                 std::string_view rule) {
  const ReferenceLeague actual = league::reference::From(league);
  if (actual.wins != reference.wins) {
    Broke(rule, "tally: expected " + Show(TextOf(reference)) + ", got " +
                    Show(app::ToText(league)));
  }
  if (actual != reference) {
    Broke("the register and the name never change",
          "got " + Show(app::ToText(league)));
  }
  const std::string text = app::ToText(league);
  const std::string expected = TextOf(reference);
  if (text != expected) {
    Broke("text form: entries in ascending byte order of their keys",
          "expected " + Show(expected) + "\n     got " + Show(text));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  Input input(std::span(data, size));
  ReferenceLeague reference;

  league::TeamRegister teams;
  for (int n = input.Byte() % 4; n > 0; --n) {
    std::string key = input.Name();
    league::Team team{input.Name(), {}};
    for (int p = input.Byte() % 3; p > 0; --p) {
      team.Players.push_back(input.Name());
    }
    reference.teams.try_emplace(key, team);
    teams.try_emplace(std::move(key), std::move(team));
  }
  league::WinTally wins;
  for (int n = input.Byte() % 8; n > 0; --n) {
    std::string name = input.Name();
    const std::int64_t count = input.Count();
    reference.wins.try_emplace(name, count);
    wins.try_emplace(std::move(name), count);
  }
  reference.name = input.Name();
  league::League league(reference.name, std::move(teams), std::move(wins));
  CheckLeague(league, reference, "a league holds what it is made from");

  while (!input.Done()) {
    if (input.Byte() % 2 == 0) {
      const std::string first = input.Name();
      const std::int64_t firstScore = input.Count();
      const std::string second = input.Name();
      const std::int64_t secondScore = input.Count();
      league.MatchResult(first, firstScore, second, secondScore);
      const std::string_view rule = league::reference::RecordMatch(
          reference, first, firstScore, second, secondScore);
      CheckLeague(league, reference, rule);
    } else {
      const std::vector<std::string> ranking = league.Ranking();
      const std::vector<std::string> expected =
          league::reference::RankingOf(reference);
      if (ranking != expected) {
        Broke("Ranking: every tally name once, by count, then name bytes",
              "expected " + Show(ListText(expected)) + "\n     got " +
                  Show(ListText(ranking)));
      }
      if (app::ToText(ranking) != ListText(expected)) {
        Broke("text form: a list is its elements in brackets, by spaces",
              "got " + Show(app::ToText(ranking)));
      }
      CheckLeague(league, reference, "Ranking only reads the league");
    }
  }
  return 0;
}

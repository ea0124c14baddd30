#ifndef FUZZ_MODEL_CHECK_H
#define FUZZ_MODEL_CHECK_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

// One check of the league model, driven by bytes: the fuzzer, the replay of
// its seeds and the seeded property test all run it. An input is read as a
// small program: a register and a tally to start from, a league name, then a
// sequence of MatchResult and Ranking calls. After every step the league is
// held against the reference league, and its text form against one written
// out from the rules.
//
// Input layout (every read past the end yields zero bytes):
//   register:  1 byte n (n % 16 teams), then per team: key name, team name,
//              1 byte p (p % 3 players), p player names
//   tally:     1 byte n (n % 16 entries), then per entry: name, count
//   league:    its name
//   steps:     until the input ends, 1 byte: even = MatchResult(name, count,
//              name, count), odd = Ranking()
// A name is 1 byte t: t >= 0x80 reuses name number t & 0x7F of those read so
// far (modulo their number), so that names meet; else t % 16 raw bytes
// follow. A count is 1 byte c: c % 4 == 0 takes the next 8 bytes as a
// little-endian std::int64_t; else c / 4 picks one of a few edge values.
namespace fuzz {

// Runs the program that `input` encodes. Returns "" when every rule held,
// else the first rule broken and what was expected and found.
[[nodiscard]] std::string CheckProgram(std::span<const std::uint8_t> input);

// Writes a program in the layout above, for callers that pick the cases
// themselves. Names are written out in full, counts as their 8 bytes.
// Throws std::invalid_argument for what the layout cannot hold: a name of
// 16 bytes or more, a team with more than 2 players, more than 15 teams or
// tally entries.
class ProgramWriter {
 public:
  ProgramWriter(const league::TeamRegister& teams, const league::WinTally& wins,
                std::string_view leagueName);

  void MatchResult(std::string_view firstTeam, std::int64_t firstScore,
                   std::string_view secondTeam, std::int64_t secondScore);
  void Ranking();

  [[nodiscard]] std::span<const std::uint8_t> Bytes() const;

 private:
  void Small(std::size_t value, std::size_t limit);
  void Name(std::string_view name);
  void Count(std::int64_t count);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace fuzz

#endif  // FUZZ_MODEL_CHECK_H

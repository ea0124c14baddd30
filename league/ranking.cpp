#include "league/league.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace league {
namespace {

// The first eight bytes of `name`, big-endian, zero-padded. Comparing two
// such keys as unsigned integers compares the names' first eight bytes
// byte-wise (a shorter name pads with zeros, so it never comes after a name
// it is a prefix of). A smaller key therefore means a smaller name; only
// equal keys leave the order to the remaining bytes.
std::uint64_t LeadingBytes(std::string_view name) noexcept {
  constexpr std::size_t kBytes = sizeof(std::uint64_t);
  constexpr unsigned kBitsPerByte = 8;
  std::array<unsigned char, kBytes> bytes{};
  std::copy_n(name.begin(), std::min(name.size(), kBytes), bytes.begin());
  std::uint64_t key = 0;
  for (const unsigned char byte : bytes) {
    key = (key << kBitsPerByte) | byte;
  }
  return key;
}

// One name to rank. Its count is read from the tally once, up front: looking
// both names up on every comparison would hash O(n log n) times, which at a
// million names costs many times the sort itself. The leading bytes settle
// most ties between equal counts without following the pointer.
struct Entry {
  std::int64_t wins;
  std::uint64_t leading;
  const std::string* name;
};

// Fewer wins first; equal counts by name, bytes compared as unsigned and a
// prefix first (std::string's own order).
bool RanksBefore(const Entry& a, const Entry& b) noexcept {
  if (a.wins != b.wins) {
    return a.wins < b.wins;
  }
  if (a.leading != b.leading) {
    return a.leading < b.leading;
  }
  return *a.name < *b.name;
}

}  // namespace

std::vector<std::string> League::Ranking() const {
  std::vector<Entry> entries;
  entries.reserve(Wins.size());
  for (const auto& [winsK, wins] : Wins) {
    entries.push_back({wins, LeadingBytes(winsK), &winsK});
  }
  std::ranges::sort(entries, RanksBefore);

  std::vector<std::string> teamRanking;
  teamRanking.reserve(entries.size());
  for (const Entry& entry : entries) {
    teamRanking.push_back(*entry.name);
  }
  return teamRanking;
}

}  // namespace league

#include "app/text_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

namespace app {
namespace {

// Writes a table's entries in key order. std::string's ordering compares
// characters as unsigned char, which is exactly byte-wise order.
template <class Value>
void AppendTable(std::string& out, const league::NameTable<Value>& table) {
  using Entry = league::NameTable<Value>::value_type;
  std::vector<const Entry*> entries;
  entries.reserve(table.size());
  for (const Entry& entry : table) {
    entries.push_back(&entry);
  }
  std::ranges::sort(
      entries, std::ranges::less{},
      [](const Entry* entry) -> const std::string& { return entry->first; });

  out += "map[";
  for (const Entry* entry : entries) {
    if (entry != entries.front()) {
      out += ' ';
    }
    AppendText(out, entry->first);
    out += ':';
    AppendText(out, entry->second);
  }
  out += ']';
}

}  // namespace

void AppendText(std::string& out, std::string_view text) { out += text; }

void AppendText(std::string& out, std::int64_t number) {
  // Room for every digit of the widest value and its sign.
  std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits{};
  const auto [end, error] =
      std::to_chars(digits.data(), std::to_address(digits.end()), number);
  // to_chars cannot fail here: the buffer fits the smallest std::int64_t.
  static_cast<void>(error);
  out.append(digits.data(), end);
}

void AppendText(std::string& out, const std::vector<std::string>& list) {
  out += '[';
  for (const std::string& item : list) {
    if (&item != &list.front()) {
      out += ' ';
    }
    AppendText(out, item);
  }
  out += ']';
}

void AppendText(std::string& out, const league::Team& team) {
  out += '{';
  AppendText(out, team.Name);
  out += ' ';
  AppendText(out, team.Players);
  out += '}';
}

void AppendText(std::string& out, const league::TeamRegister& teams) {
  AppendTable(out, teams);
}

void AppendText(std::string& out, const league::WinTally& wins) {
  AppendTable(out, wins);
}

void AppendText(std::string& out, const league::League& league) {
  out += '{';
  AppendText(out, league.Name());
  out += ' ';
  AppendText(out, league.Teams);
  out += ' ';
  AppendText(out, league.Wins);
  out += '}';
}

}  // namespace app

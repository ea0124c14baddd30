#ifndef APP_TEXT_FORM_H
#define APP_TEXT_FORM_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

// The text form in which the demo writes values: texts as their bytes,
// integers in decimal, lists in brackets, tables as "map[key:value ...]" with
// keys in ascending byte order, records as their fields in braces. Each
// function appends to `out` and changes nothing else.
namespace app {

// The bytes as they are: no quotes, no escaping.
void AppendText(std::string& out, std::string_view text);

// Decimal digits, "-" first when negative; independent of any locale.
void AppendText(std::string& out, std::int64_t number);

// "[", the elements separated by single spaces, "]".
void AppendText(std::string& out, const std::vector<std::string>& list);

// "{", the name, a space, the list of players, "}".
void AppendText(std::string& out, const league::Team& team);

// "map[", the entries "key:value" separated by single spaces, "]"; keys in
// ascending byte-wise order (bytes compared as unsigned), whatever the
// table's own order.
void AppendText(std::string& out, const league::TeamRegister& teams);
void AppendText(std::string& out, const league::WinTally& wins);

// "{", the name, the register and the tally separated by single spaces, "}".
void AppendText(std::string& out, const league::League& league);

// The text form of `value` as a new string.
template <class Value>
[[nodiscard]] std::string ToText(const Value& value) {
  std::string out;
  AppendText(out, value);
  return out;
}

}  // namespace app

#endif  // APP_TEXT_FORM_H

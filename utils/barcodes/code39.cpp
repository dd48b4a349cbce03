/*
 * Encodes text as a string of dark '1' and light '0' modules, with a star pattern at both ends.
 * Each character is looked up through code39Value, which is also what Code 93 uses, and its twelve
 * ready-made modules are copied. The order of kChars is therefore shared: it has to match
 * kElements here and the width table there.
 */
#include "utils/barcodes/code39.h"

#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

constexpr std::u32string_view kChars = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Nine elements (bar first), '1' wide; the last entry is '*'.
constexpr const char* kElements[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101", "100100100",
    "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000", "000001101", "100001100",
    "001001100", "000011100", "100000011", "001000011", "101000010", "000010011", "100010010", "001010010", "000000111",
    "100000110", "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000", "011010000",
    "010000101", "110000100", "011000100", "010101000", "010100010", "010001010", "000101010", "010010100"};
constexpr int kStar = 43;

// A wide element is two modules and a narrow one is one, so three wide and six narrow make 12.
// "000110100", the digit 0, becomes 101001101101.
constexpr auto kModules = modules::moduleTable<12>(kElements, [](char e) { return e == '1' ? 2 : 1; });

// Value by ASCII character, -1 for none; lower case folded to upper.
struct ValueTable {
  signed char value[128];
};
constexpr ValueTable makeValues() {
  ValueTable t{};
  for (auto& v : t.value) v = -1;
  for (std::size_t i = 0; i < kChars.size(); ++i) {
    t.value[kChars[i]] = static_cast<signed char>(i);
    // Lower case shares the value of its capital, so "a" and "A" give the same bars.
    if (kChars[i] >= U'A' && kChars[i] <= U'Z') t.value[kChars[i] + (U'a' - U'A')] = static_cast<signed char>(i);
  }
  return t;
}
constexpr ValueTable kValues = makeValues();

}  // namespace

// The range check comes first because the table covers only ASCII.
int code39Value(char32_t c) { return c < 128 ? kValues.value[c] : -1; }

std::string Code39::getDigit(std::u32string_view code) {
  // Every character is twelve modules, and one light module parts two characters.
  std::string text(13 * (code.size() + 2) - 1, '0');
  modules::ModuleCursor out{text.data()};
  out.copy<12>(kModules.modules[kStar]);
  for (char32_t c : code) {
    // The star marks the ends of the symbol, so it is refused inside the text.
    const int v = c == U'*' ? -1 : code39Value(c);
    if (v < 0) return {};
    out.light();
    out.copy<12>(kModules.modules[v]);
  }
  out.light();
  out.copy<12>(kModules.modules[kStar]);
  return text;
}

}  // namespace barcodes

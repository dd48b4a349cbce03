/*
 * Encodes text as a string of '1' for dark and '0' for light modules. getDigit makes two passes:
 * the first checks every character and adds up the length, the second copies the patterns between
 * start and stop. The second can index the value table unchecked only because the first has run.
 */
#include "utils/barcodes/codabar.h"

#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

constexpr std::u32string_view kChars = U"0123456789-$:/.+";
constexpr std::string_view kPatterns[16] = {"101010011",  "101011001",  "101001011",  "110010101", "101101001", "110101001",
                                       "100101011",  "100101101",  "100110101",  "110100101", "101001101", "101100101",
                                       "1101011011", "1101101011", "1101101101", "1011011011"};
constexpr auto kSpaced = modules::spacedPatterns<11>(kPatterns);
constexpr std::string_view kStartStopA = "1011001001";

struct ValueTable {
  signed char value[128];
};
constexpr ValueTable makeValues() {
  ValueTable t{};
  for (auto& v : t.value) v = -1;
  for (std::size_t i = 0; i < kChars.size(); ++i) t.value[kChars[i]] = static_cast<signed char>(i);
  return t;
}
constexpr ValueTable kValues = makeValues();

}  // namespace

std::string Codabar::getDigit(std::u32string_view code) {
  std::size_t size = 2 * kStartStopA.size() + 1;
  for (char32_t c : code) {
    const int pos = c < 128 ? kValues.value[c] : -1;
    // A to D are not in the table, so text that brings its own start or stop character is
    // rejected.
    if (pos < 0) return {};
    size += kSpaced.length[pos];
  }
  // The string has 11 spare characters while it is filled; resize cuts them off.
  std::string text(size + 11, '0');
  modules::ModuleCursor out{text.data()};
  out.put(kStartStopA);
  out.light();
  for (char32_t c : code) {
    const int pos = kValues.value[c];
    out.copy<11>(kSpaced.modules[pos], kSpaced.length[pos]);
  }
  out.put(kStartStopA);
  text.resize(size);
  return text;
}

}  // namespace barcodes

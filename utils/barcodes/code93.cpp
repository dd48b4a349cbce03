/*
 * Encodes text as a string of dark '1' and light '0' modules, nine per character. getDigit maps
 * characters to values with the Code 39 lookup, appends the two check values if asked, and copies
 * one pattern per value between the start and stop patterns. No separators are needed, since every
 * pattern starts with a bar and ends with a space.
 */
#include "utils/barcodes/code93.h"

#include <iterator>
#include <vector>

#include "utils/barcodes/code39.h"
#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

// Bar and space widths of the values 0 to 47 (43 to 46 the shift characters, 47 start/stop).
constexpr const char* kWidths[48] = {"131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
                                     "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",
                                     "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
                                     "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
                                     "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
                                     "112131", "113121", "211131", "121221", "312111", "311121", "122211", "111141"};
constexpr int kStartStop = 47;
constexpr auto kModules = modules::moduleTable<9>(kWidths, [](char w) { return w - '0'; });

// Weighted 1, 2 ... maxWeight from the rightmost value, then again from 1.
int checkValue(const int* values, std::size_t count, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (std::size_t i = count; i-- > 0;) {
    sum += values[i] * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  // The result is at most 46, so a check value may be a shift character, which text cannot
  // contain, but never start/stop.
  return sum % 47;
}

}  // namespace

std::string Code93::getDigit(std::u32string_view code, bool crc) {
  int local[64];
  std::vector<int> spill;
  int* values = local;
  // Reserves two places for the check values, even when crc is off.
  if (code.size() + 2 > std::size(local)) {
    spill.resize(code.size() + 2);
    values = spill.data();
  }
  std::size_t n = 0;
  for (char32_t c : code) {
    const int v = c == U'*' ? -1 : code39Value(c);
    if (v < 0) return {};
    values[n++] = v;
  }
  if (crc) {
    // C is stored before K is computed, because K covers it. For "AB" the values are 10 and 11: C
    // is 11*1 + 10*2 = 31, and K is (31*1 + 11*2 + 10*3) % 47 = 36.
    values[n] = checkValue(values, n, 20);
    ++n;
    values[n] = checkValue(values, n, 15);
    ++n;
  }
  // Every character is nine modules; one bar ends the symbol.
  std::string text(9 * (n + 2) + 1, '0');
  modules::ModuleCursor out{text.data()};
  out.copy<9>(kModules.modules[kStartStop]);
  for (std::size_t i = 0; i < n; ++i) out.copy<9>(kModules.modules[values[i]]);
  out.copy<9>(kModules.modules[kStartStop]);
  // The stop pattern ends in a space, and this bar closes it.
  out.put("1");
  return text;
}

}  // namespace barcodes

/*
 * Encodes digits and dashes as a string of dark '1' and light '0' modules. getDigit turns the text
 * into values, appends one or two check values, and only then sizes and fills the string, since
 * the check values add to its length.
 */
#include "utils/barcodes/code11.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

// "0" to "9", then "-" (value 10).
constexpr std::string_view kPatterns[11] = {"101011",  "1101011", "1001011", "1100101", "1011011", "1101101",
                                       "1001101", "1010011", "1101001", "110101",  "101101"};
constexpr auto kSpaced = modules::spacedPatterns<8>(kPatterns);
constexpr std::string_view kStartStop = "1011001";

// Weights run from 1 to maxWeight starting at the rightmost value, then begin again. For 123-45
// with maxWeight 10 the sum is 5*1 + 4*2 + 10*3 + 3*4 + 2*5 + 1*6 = 71, and 71 % 11 gives 5.
int checkValue(const int* values, std::size_t count, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (std::size_t i = count; i-- > 0;) {
    sum += values[i] * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum % 11;
}

}  // namespace

std::string Code11::getDigit(std::u32string_view code) {
  int local[64];
  std::vector<int> spill;
  int* values = local;
  // The two extra places are for C and K.
  if (code.size() + 2 > std::size(local)) {
    spill.resize(code.size() + 2);
    values = spill.data();
  }
  std::size_t n = 0;
  for (char32_t c : code) {
    if (c >= U'0' && c <= U'9')
      values[n++] = static_cast<int>(c - U'0');
    else if (c == U'-')
      values[n++] = 10;
    else
      return {};
  }
  // Decided before C is appended, so C does not count towards the ten.
  const bool withK = n >= 10;
  values[n] = checkValue(values, n, 10);
  ++n;
  if (withK) {
    // K covers C too, so C must already be stored.
    values[n] = checkValue(values, n, 9);
    ++n;
  }
  std::size_t size = 2 * kStartStop.size() + 1;
  for (std::size_t i = 0; i < n; ++i) size += kSpaced.length[values[i]];
  std::string text(size + 8, '0');
  modules::ModuleCursor out{text.data()};
  out.put(kStartStop);
  out.light();
  for (std::size_t i = 0; i < n; ++i) out.copy<8>(kSpaced.modules[values[i]], kSpaced.length[values[i]]);
  out.put(kStartStop);
  text.resize(size);
  return text;
}

}  // namespace barcodes

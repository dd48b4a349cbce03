/*
 * Encodes printable ASCII in two stages. walk chooses the code sets and emits symbol values, from
 * the start symbol through the check value to the stop; getDigit collects them and copies 11
 * modules for each, while symbolValues returns the same sequence as numbers. Both share walk, so
 * the picture and the numbers cannot drift apart.
 */
#include "utils/barcodes/code128.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace barcodes {
namespace {

// Bar and space widths of the symbol values 0 to 106 (106 without the final bar).
constexpr std::array<const char*, 107> kWidths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "233111"};

// The 11 modules of each value, built once.
struct Patterns {
  // Widths alternate bar and space, bar first: "212222" becomes 11011001100. Each entry has to add
  // up to exactly 11, because getDigit copies 11 characters per value whatever the widths say.
  std::array<std::array<char, 11>, 107> p{};
  constexpr Patterns() {
    for (std::size_t v = 0; v < kWidths.size(); ++v) {
      std::size_t k = 0;
      char m = '1';
      for (const char* w = kWidths[v]; *w; ++w) {
        for (int i = 0; i < *w - '0'; ++i) p[v][k++] = m;
        m = m == '1' ? '0' : '1';
      }
    }
  }
};
constexpr Patterns kPatterns;

constexpr int kCodeC = 99, kCodeB = 100, kStartB = 104, kStartC = 105, kStop = 106;

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Calls emit(value) for every symbol from start to stop; false when the text is rejected.
template <typename Emit>
bool walk(std::u32string_view s, Emit&& emit) {
  // The whole text is checked before the first emit, so a rejected text produces no values at all.
  for (char32_t c : s)
    if (c < 32 || c > 126) return false;
  const std::size_t n = s.size();
  // Starts in set C when the first three characters are digits, or both of a two-character text.
  // "123" gives 105, 12, 100, 19: a pair, then a switch to B for the odd digit. The sum is 105 +
  // 1*12 + 2*100 + 3*19 = 374, so the check value is 374 % 103 = 65.
  bool setC = n >= 2;
  for (std::size_t i = 0; i < n && i < 3; ++i) setC = setC && isDigit(s[i]);
  const int start = setC ? kStartC : kStartB;
  emit(start);
  long sum = start;
  long weight = 1;
  auto data = [&](int v) {
    emit(v);
    sum += weight++ * v;
  };
  std::size_t i = 0;
  while (i < n) {
    bool switched = false;
    if (!setC) {
      std::size_t run = 0;
      while (i + run < n && isDigit(s[i + run])) ++run;
      // Switching must save symbols. Four digits at the end cost 1 + 2 instead of 4, and six in
      // the middle cost 1 + 3 + 1 instead of 6, but four in the middle would gain nothing.
      if (run >= 6 || (i + run == n && run >= 4)) {
        data(kCodeC);
        setC = true;
        switched = true;
      }
    }
    // Set C needs a full pair of digits; a lone digit or another character goes back to B.
    if (setC && !switched && (!isDigit(s[i]) || i + 1 >= n || !isDigit(s[i + 1]))) {
      data(kCodeB);
      setC = false;
    }
    if (setC) {
      data(static_cast<int>((s[i] - U'0') * 10 + (s[i + 1] - U'0')));
      i += 2;
    } else {
      data(static_cast<int>(s[i]) - 32);
      i += 1;
    }
  }
  emit(static_cast<int>(sum % 103));
  emit(kStop);
  return true;
}

}  // namespace

std::string Code128::getDigit(std::u32string_view code) {
  // Symbol values first (at most one switch per character), then the exact-size string.
  std::array<std::uint8_t, 128> small;
  std::vector<std::uint8_t> large;
  // Start, check and stop, plus at most a switch and a value per character. Up to 62 characters
  // fit the stack buffer.
  const std::size_t bound = 2 * code.size() + 3;
  std::uint8_t* values = small.data();
  if (bound > small.size()) {
    large.resize(bound);
    values = large.data();
  }
  std::size_t count = 0;
  if (!walk(code, [&](int v) { values[count++] = static_cast<std::uint8_t>(v); })) return {};
  // The stop pattern holds only 11 of its 13 modules; the last two are the '1' characters the loop
  // does not overwrite.
  std::string out(11 * count + 2, '1');  // the final bar stays
  char* p = out.data();
  for (std::size_t i = 0; i < count; ++i, p += 11) std::memcpy(p, kPatterns.p[values[i]].data(), 11);
  return out;
}

std::vector<int> Code128::symbolValues(std::u32string_view code) {
  std::vector<int> values;
  if (!walk(code, [&](int v) { values.push_back(v); })) return {};
  return values;
}

}  // namespace barcodes

#include "utils/barcodes/two_of_five.h"

#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

// Narrow (N) and wide (W) elements per digit.
constexpr const char* kElements[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                       "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// Every digit and every interleaved pair is 14 modules, so each is copied whole from a table.
constexpr int kWidth = 14;
struct Patterns {
  char standard[10][kWidth];  // five bars, a wide one three modules, each followed by a narrow space
  char pairs[100][kWidth];    // the first digit's bars interleaved with the second's spaces
};
constexpr Patterns makePatterns() {
  Patterns t{};
  for (int d = 0; d < 10; ++d) {
    int at = 0;
    for (int e = 0; e < 5; ++e) {
      for (int k = kElements[d][e] == 'W' ? 3 : 1; k > 0; --k) t.standard[d][at++] = '1';
      t.standard[d][at++] = '0';
    }
  }
  for (int bars = 0; bars < 10; ++bars)
    for (int spaces = 0; spaces < 10; ++spaces) {
      char* out = t.pairs[10 * bars + spaces];
      int at = 0;
      for (int e = 0; e < 5; ++e) {
        for (int k = kElements[bars][e] == 'W' ? 2 : 1; k > 0; --k) out[at++] = '1';
        for (int k = kElements[spaces][e] == 'W' ? 2 : 1; k > 0; --k) out[at++] = '0';
      }
    }
  return t;
}
constexpr Patterns kPatterns = makePatterns();

}  // namespace

std::u32string BarcodeI25::compute(std::u32string_view code, bool crc, std::string_view type) {
  for (char32_t c : code)
    if (!modules::isDigit(c)) return {};
  std::u32string out(code);
  const bool even = out.size() % 2 == 0;
  if (!crc) {
    if (!even) out.insert(out.begin(), U'0');
  } else {
    if (type == "int25" && even) out.insert(out.begin(), U'0');
    out.push_back(U'0' + modules::weight31CheckDigit(out));
  }
  return out;
}

std::string BarcodeI25::getDigit(std::u32string_view code, bool crc, std::string_view type) {
  const bool interleaved = type == "int25";
  if (!interleaved && type != "std25") return {};
  if (code.empty() && !crc) return {};
  for (char32_t c : code)
    if (!modules::isDigit(c)) return {};
  // The digits as compute() gives them, without building its text: maybe a leading zero, then
  // the code, then maybe the check digit.
  const bool even = code.size() % 2 == 0;
  const bool leadingZero = crc ? interleaved && even : !even;
  const std::size_t count = code.size() + (leadingZero ? 1 : 0) + (crc ? 1 : 0);
  int check = 0;
  if (crc) {
    int sum = 0;
    int weight = 3;
    for (std::size_t i = code.size(); i-- > 0;) {
      sum += weight * static_cast<int>(code[i] - U'0');
      weight = weight == 3 ? 1 : 3;
    }
    check = (10 - sum % 10) % 10;
  }
  auto digit = [&](std::size_t i) {
    if (leadingZero) {
      if (i == 0) return 0;
      --i;
    }
    return i < code.size() ? static_cast<int>(code[i] - U'0') : check;
  };
  if (interleaved) {
    std::string text(8 + kWidth * count / 2, '0');
    modules::ModuleCursor out{text.data()};
    out.put("1010");
    for (std::size_t i = 0; i + 1 < count; i += 2) out.copy<kWidth>(kPatterns.pairs[10 * digit(i) + digit(i + 1)]);
    out.put("1101");
    return text;
  }
  std::string text(16 + kWidth * count, '0');
  modules::ModuleCursor out{text.data()};
  out.put("11011010");
  for (std::size_t i = 0; i < count; ++i) out.copy<kWidth>(kPatterns.standard[digit(i)]);
  out.put("11010110");
  return text;
}

}  // namespace barcodes

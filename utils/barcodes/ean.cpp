/*
 * Builds EAN symbols from 7-module digit patterns, with the sets derived at compile time from set
 * A. compute() gives the readable text and getDigit() the modules; each works out the check digit
 * separately, so the two weightings must agree. Both cut the input to its first 7 or 12
 * characters, so a check digit already typed is replaced by the calculated one.
 */
#include "utils/barcodes/ean.h"

#include "utils/barcodes/module_string.h"

#include <cstring>

namespace barcodes {
namespace {

constexpr const char* kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
// Which of the six left digits of EAN-13 take set B, by leading digit (bit 5 = second digit).
constexpr const char* kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                     "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// The three sets' modules per digit: B is C read backwards, C is A inverted.
struct DigitSets {
  char a[10][7], b[10][7], c[10][7];
};
// For digit 0, A is 0001101, C its inverse 1110010, and B that read backwards, 0100111.
constexpr DigitSets makeSets() {
  DigitSets s{};
  for (int d = 0; d < 10; ++d)
    for (int i = 0; i < 7; ++i) {
      s.a[d][i] = kSetA[d][i];
      s.c[d][i] = kSetA[d][i] == '1' ? '0' : '1';
      s.b[d][6 - i] = s.c[d][i];
    }
  return s;
}
constexpr DigitSets kSets = makeSets();

}  // namespace

std::u32string EAN::compute(std::u32string_view code, std::string_view type) {
  const std::size_t len = type == "ean13" ? 12 : 7;
  std::u32string out(code.substr(0, len));
  out.push_back(U'0' + modules::weight31CheckDigit(out));
  return out;
}

std::string EAN::getDigit(std::u32string_view code, std::string_view type) {
  const bool ean8 = type == "ean8";
  const std::size_t len = ean8 ? 7 : 12;
  if (code.size() < len) return {};
  int digits[13];
  int sum = 0;
  for (std::size_t i = 0; i < len; ++i) {
    if (!modules::isDigit(code[i])) return {};
    digits[i] = static_cast<int>(code[i] - U'0');
    // For 123456789012 the sum is 92, so the check digit is 8.
    sum += digits[i] * ((len - i) % 2 ? 3 : 1);  // 3, 1, 3 ... from the rightmost
  }
  // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
  digits[len] = (10 - sum % 10) % 10;
  // Guards of 3, 5 and 3 modules plus 8 or 12 digits of 7 make 67 or 95; put() checks no bounds,
  // so these sizes must match what is written.
  std::string out(ean8 ? 67 : 95, '0');
  char* at = out.data();
  auto put = [&at](const char* modules, std::size_t n) {
    std::memcpy(at, modules, n);
    at += n;
  };
  put("101", 3);
  const std::size_t half = ean8 ? 4 : 6;
  const std::size_t first = ean8 ? 0 : 1;
  // The leading EAN-13 digit gets no modules of its own; it shows only in the choice of sets, so a
  // leading 1 selects AABABB.
  const char* parity = ean8 ? "AAAA" : kParity[digits[0]];
  for (std::size_t i = 0; i < half; ++i)
    put(parity[i] == 'A' ? kSets.a[digits[first + i]] : kSets.b[digits[first + i]], 7);
  put("01010", 5);
  for (std::size_t i = first + half; i < first + 2 * half; ++i) put(kSets.c[digits[i]], 7);
  put("101", 3);
  return out;
}

}  // namespace barcodes

/*
 * Appends up to two check digits steps to a number and writes each digit as twelve modules between
 * a start and a stop pattern. The second check is calculated over the text including the first, so
 * their order matters. compute() builds that text, while getDigit() repeats the same steps in a
 * small buffer; a change to the check rules in one must be made in the other.
 */
#include "utils/barcodes/msi.h"

#include "utils/barcodes/module_string.h"

#include <algorithm>
#include <iterator>

namespace barcodes {
namespace {

int digitAt(char32_t c) { return modules::isDigit(c) ? static_cast<int>(c - U'0') : 0; }

// Luhn: the odd places from the right doubled digit by digit, plus the even places.
int mod10(std::u32string_view s) {
  // For 1234567 the places from the right add 5, 6, 1, 4, 6, 2 and 2, giving 26 and check digit 4.
  int sum = 0;
  bool odd = true;
  for (auto it = s.rbegin(); it != s.rend(); ++it, odd = !odd) {
    const int d = digitAt(*it);
    sum += odd ? (2 * d) / 10 + (2 * d) % 10 : d;
  }
  return (10 - sum % 10) % 10;
}

int mod11(std::u32string_view s) {
  int sum = 0;
  int weight = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    sum += digitAt(*it) * weight;
    // Weights run 2 to 7 and start again; 1234567 sums to 106, which leaves 7 and gives 4.
    weight = weight == 7 ? 2 : weight + 1;
  }
  return (11 - sum % 11) % 11;
}

// Each digit's four bits, high first: 1 as "110", 0 as "100".
struct DigitModules {
  char modules[10][12];
};
constexpr DigitModules makeDigits() {
  DigitModules t{};
  for (int d = 0; d < 10; ++d)
    for (int bit = 3; bit >= 0; --bit) {
      // The highest bit goes first, three modules per bit: 5 is 0101, so 100 110 100 110.
      char* at = t.modules[d] + 3 * (3 - bit);
      at[0] = '1';
      at[1] = (d >> bit) & 1 ? '1' : '0';
      at[2] = '0';
    }
  return t;
}
constexpr DigitModules kDigits = makeDigits();

void appendCheck(std::u32string& s, MSI::Check check) {
  if (check == MSI::Check::None) return;
  const int v = check == MSI::Check::Mod10 ? mod10(s) : mod11(s);
  // Mod 11 can give 10, which is written as the two digits 1 and 0.
  if (v >= 10) s.push_back(U'0' + v / 10);
  s.push_back(U'0' + v % 10);
}

}  // namespace

std::u32string MSI::compute(std::u32string_view code, Checks crc) {
  std::u32string out(code);
  appendCheck(out, crc.crc1);
  appendCheck(out, crc.crc2);
  return out;
}

std::string MSI::getDigit(std::u32string_view code, Checks crc) {
  // Rejecting non-digits here keeps the later pattern lookups within 0 to 9. Empty text passes,
  // and with one mod-10 check becomes a lone 0 of 19 modules.
  for (char32_t c : code)
    if (!modules::isDigit(c)) return {};
  // The check digits, read with the text before them, without copying it.
  char32_t checks[4];
  std::size_t nChecks = 0;
  for (const Check check : {crc.crc1, crc.crc2}) {
    if (check == Check::None) continue;
    // Both buffers are declared outside the branch because digits views one of them until the
    // check is calculated; only input over 64 characters needs the string.
    char32_t all[64];
    std::u32string spill;
    std::u32string_view digits;
    if (code.size() + nChecks <= std::size(all)) {
      std::copy(code.begin(), code.end(), all);
      std::copy(checks, checks + nChecks, all + code.size());
      digits = std::u32string_view(all, code.size() + nChecks);
    } else {
      spill.assign(code);
      spill.append(checks, nChecks);
      digits = spill;
    }
    const int v = check == Check::Mod10 ? mod10(digits) : mod11(digits);
    if (v >= 10) checks[nChecks++] = U'0' + v / 10;
    checks[nChecks++] = U'0' + v % 10;
  }
  // Three start and four stop modules make the 7.
  std::string text(7 + 12 * (code.size() + nChecks), '0');
  modules::ModuleCursor out{text.data()};
  out.put("110");
  for (char32_t c : code) out.copy<12>(kDigits.modules[c - U'0']);
  for (std::size_t i = 0; i < nChecks; ++i) out.copy<12>(kDigits.modules[checks[i] - U'0']);
  out.put("1001");
  return text;
}

}  // namespace barcodes

#include "utils/barcodes/msi.h"

#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

int digitAt(char32_t c) { return modules::isDigit(c) ? static_cast<int>(c - U'0') : 0; }

// Luhn: the odd places from the right doubled digit by digit, plus the even places.
int mod10(std::u32string_view s) {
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
    weight = weight == 7 ? 2 : weight + 1;
  }
  return (11 - sum % 11) % 11;
}

void appendCheck(std::u32string& s, MSI::Check check) {
  if (check == MSI::Check::None) return;
  const int v = check == MSI::Check::Mod10 ? mod10(s) : mod11(s);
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
  const std::u32string digits = compute(code, crc);
  std::string out;
  out.reserve(7 + 12 * digits.size());
  out.append("110");
  for (char32_t c : digits) {
    if (!modules::isDigit(c)) return {};
    const int d = static_cast<int>(c - U'0');
    for (int bit = 3; bit >= 0; --bit) out.append((d >> bit) & 1 ? "110" : "100");
  }
  out.append("1001");
  return out;
}

}  // namespace barcodes

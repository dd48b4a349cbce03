#include "utils/barcodes/ean.h"

#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

constexpr const char* kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
// Which of the six left digits of EAN-13 take set B, by leading digit (bit 5 = second digit).
constexpr const char* kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                     "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

void appendSetA(std::string& out, int d) { out.append(kSetA[d], 7); }
void appendSetB(std::string& out, int d) {  // set C read backwards
  for (int i = 6; i >= 0; --i) out.push_back(kSetA[d][i] == '1' ? '0' : '1');
}
void appendSetC(std::string& out, int d) {  // set A inverted
  for (int i = 0; i < 7; ++i) out.push_back(kSetA[d][i] == '1' ? '0' : '1');
}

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
  for (std::size_t i = 0; i < len; ++i)
    if (!modules::isDigit(code[i])) return {};
  const std::u32string full = compute(code, ean8 ? "ean8" : "ean13");
  auto digit = [&](std::size_t i) { return static_cast<int>(full[i] - U'0'); };
  std::string out;
  out.reserve(95);
  out.append("101");
  if (ean8) {
    for (std::size_t i = 0; i < 4; ++i) appendSetA(out, digit(i));
    out.append("01010");
    for (std::size_t i = 4; i < 8; ++i) appendSetC(out, digit(i));
  } else {
    const char* parity = kParity[digit(0)];
    for (std::size_t i = 1; i < 7; ++i) {
      if (parity[i - 1] == 'A')
        appendSetA(out, digit(i));
      else
        appendSetB(out, digit(i));
    }
    out.append("01010");
    for (std::size_t i = 7; i < 13; ++i) appendSetC(out, digit(i));
  }
  out.append("101");
  return out;
}

}  // namespace barcodes

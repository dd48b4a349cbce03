#include "utils/barcodes/two_of_five.h"

#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

// Narrow (N) and wide (W) elements per digit.
constexpr const char* kElements[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                       "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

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
  const std::u32string digits = compute(code, crc, type);
  if (digits.empty()) return {};
  std::string out;
  if (interleaved) {
    out.reserve(8 + 7 * digits.size());
    out.append("1010");
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
      const char* bars = kElements[digits[i] - U'0'];
      const char* spaces = kElements[digits[i + 1] - U'0'];
      for (int e = 0; e < 5; ++e) {
        out.append(bars[e] == 'W' ? "11" : "1");
        out.append(spaces[e] == 'W' ? "00" : "0");
      }
    }
    out.append("1101");
  } else {
    out.reserve(16 + 14 * digits.size());
    out.append("11011010");
    for (char32_t d : digits) {
      const char* elements = kElements[d - U'0'];
      for (int e = 0; e < 5; ++e) {
        out.append(elements[e] == 'W' ? "111" : "1");
        out.push_back('0');
      }
    }
    out.append("11010110");
  }
  return out;
}

}  // namespace barcodes

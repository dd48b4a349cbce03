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
  std::string out;
  if (interleaved) {
    out.reserve(8 + 7 * count);
    out.append("1010");
    for (std::size_t i = 0; i + 1 < count; i += 2) {
      const char* bars = kElements[digit(i)];
      const char* spaces = kElements[digit(i + 1)];
      for (int e = 0; e < 5; ++e) {
        out.append(bars[e] == 'W' ? 2 : 1, '1');
        out.append(spaces[e] == 'W' ? 2 : 1, '0');
      }
    }
    out.append("1101");
  } else {
    out.reserve(16 + 14 * count);
    out.append("11011010");
    for (std::size_t i = 0; i < count; ++i) {
      const char* elements = kElements[digit(i)];
      for (int e = 0; e < 5; ++e) {
        out.append(elements[e] == 'W' ? 3 : 1, '1');
        out.push_back('0');
      }
    }
    out.append("11010110");
  }
  return out;
}

}  // namespace barcodes

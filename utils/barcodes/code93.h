#pragma once
// Code 93 over the 43 data characters of Code 39, with the C and K check characters on request.
#include <string>
#include <string_view>

namespace barcodes {

struct Code93 {
  static std::string getDigit(std::u32string_view code, bool crc);
};

}  // namespace barcodes

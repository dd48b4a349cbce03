#pragma once
// Interleaved ("int25") and standard ("std25") 2 of 5.
#include <string>
#include <string_view>

namespace barcodes {

struct BarcodeI25 {
  // The digits completed for the form (padding "0", check digit when crc); empty when the text
  // holds a non-digit.
  static std::u32string compute(std::u32string_view code, bool crc, std::string_view type);
  // Module string of compute()'s result; empty when that is empty or the type is neither form.
  static std::string getDigit(std::u32string_view code, bool crc, std::string_view type);
};

}  // namespace barcodes

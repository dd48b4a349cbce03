#pragma once
// EAN-8 and EAN-13.
#include <string>
#include <string_view>

namespace barcodes {

struct EAN {
  // The first 12 ("ean13") or 7 (any other type) characters followed by the check digit;
  // non-digits count as 0 and are kept.
  static std::u32string compute(std::u32string_view code, std::string_view type);
  // Module string ("ean8": 67 modules, any other type: EAN-13, 95), or empty when the text is
  // shorter than 7 / 12 characters or one of them is not a digit.
  static std::string getDigit(std::u32string_view code, std::string_view type);
};

}  // namespace barcodes

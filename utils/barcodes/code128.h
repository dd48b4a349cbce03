#pragma once
// Code 128 with code sets B and C only; the symbol of a ticket id.
#include <string>
#include <string_view>
#include <vector>

namespace barcodes {

struct Code128 {
  // Module string of the text, or empty when a character lies outside space to '~'.
  static std::string getDigit(std::u32string_view code);
  // The symbol values from start to stop (check value included); empty when rejected.
  static std::vector<int> symbolValues(std::u32string_view code);
};

}  // namespace barcodes

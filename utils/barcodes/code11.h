#pragma once
// Code 11: check character C always, K from ten characters on.
#include <string>
#include <string_view>

namespace barcodes {

struct Code11 {
  static std::string getDigit(std::u32string_view code);
};

}  // namespace barcodes

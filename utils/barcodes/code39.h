#pragma once
// Code 39, no check character; lower-case letters are encoded as upper case.
#include <string>
#include <string_view>

namespace barcodes {

struct Code39 {
  static std::string getDigit(std::u32string_view code);
};

// Symbol value 0 to 42 of a Code 39 / Code 93 data character (letters folded to upper case),
// or -1 when it has none.
int code39Value(char32_t c);

}  // namespace barcodes

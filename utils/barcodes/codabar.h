#pragma once
// Codabar with start and stop character A, no check character.
#include <string>
#include <string_view>

namespace barcodes {

struct Codabar {
  static std::string getDigit(std::u32string_view code);
};

}  // namespace barcodes

#pragma once
// Data Matrix ECC 200 in ASCII encodation.
#include <string_view>

#include "utils/barcodes/module_matrix.h"

namespace barcodes {

struct Datamatrix {
  // The module matrix of the smallest square (or rectangular) symbol holding the text, inside a
  // light border of one module. A text that fits no size (empty, too long, or with a character
  // above 255) gives a 2 x 2 matrix without a dark module.
  static ModuleMatrix getDigit(std::u32string_view text, bool rectangular);
};

}  // namespace barcodes

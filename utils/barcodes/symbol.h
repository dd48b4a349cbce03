#pragma once
// One symbol of a named symbology, as a barcode draws it: check characters on where the encoder
// offers them, Data Matrix square, and the human-readable text worked out beside the modules.
#include <string>
#include <string_view>

#include "utils/barcodes/module_matrix.h"

namespace barcodes {

struct Symbol {
  bool twoDimensional = false;
  std::string modules;  // linear symbols: '1' dark, '0' light
  ModuleMatrix matrix;  // Data Matrix, border included
  std::u32string hri;

  // A linear symbol with no module; a matrix is never empty, though it may hold no dark module.
  bool empty() const { return !twoDimensional && modules.empty(); }
};

// `type` is one of the BarcodeType names; any other name gives an empty symbol and hri.
Symbol encodeSymbol(std::string_view type, std::u32string_view text);

}  // namespace barcodes

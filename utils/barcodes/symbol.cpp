/*
 * Picks the encoder by type name and fills in one Symbol for the caller to draw. Modules and
 * readable text come from separate calls, so both must get the same check setting or the printed
 * text would differ from the bars.
 */
#include "utils/barcodes/symbol.h"

#include "utils/barcodes/barcode_type.h"
#include "utils/barcodes/codabar.h"
#include "utils/barcodes/code11.h"
#include "utils/barcodes/code128.h"
#include "utils/barcodes/code39.h"
#include "utils/barcodes/code93.h"
#include "utils/barcodes/datamatrix.h"
#include "utils/barcodes/ean.h"
#include "utils/barcodes/msi.h"
#include "utils/barcodes/two_of_five.h"

namespace barcodes {

Symbol encodeSymbol(std::string_view type, std::u32string_view text) {
  namespace T = BarcodeType;
  Symbol s;
  if (type == T::STD25 || type == T::INT25) {
    s.modules = BarcodeI25::getDigit(text, true, type);
    s.hri = BarcodeI25::compute(text, true, type);
  } else if (type == T::EAN8 || type == T::EAN13) {
    s.modules = EAN::getDigit(text, type);
    s.hri = EAN::compute(text, type);
  } else if (type == T::MSI) {
    s.modules = MSI::getDigit(text, true);
    s.hri = MSI::compute(text, true);
  } else if (type == T::DATAMATRIX) {
    // Marks the symbol as non-empty whatever the encoder returns, since empty() looks only at
    // linear modules.
    s.twoDimensional = true;
    s.matrix = Datamatrix::getDigit(text, false);
    s.hri = text;
  } else {
    if (type == T::CODE11)
      s.modules = Code11::getDigit(text);
    else if (type == T::CODE39)
      s.modules = Code39::getDigit(text);
    else if (type == T::CODE93)
      s.modules = Code93::getDigit(text, true);
    else if (type == T::CODE128)
      s.modules = Code128::getDigit(text);
    else if (type == T::CODABAR)
      s.modules = Codabar::getDigit(text);
    else
      return s;
    // These types show the text as given, without added check characters, even when the encoder
    // returned no modules; an unknown type has already returned with hri empty.
    s.hri = text;
  }
  return s;
}

}  // namespace barcodes

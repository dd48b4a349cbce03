/*
 * Gives each accepted symbology one lower-case constexpr name, so callers compare against a shared
 * constant instead of repeating the literal; the views point at string literals, so they stay
 * valid for the whole run and need no allocation.
 */
#pragma once
// The symbology names a barcode accepts; compared exactly (case matters).
#include <string_view>

namespace barcodes::BarcodeType {

inline constexpr std::string_view STD25 = "std25";
inline constexpr std::string_view INT25 = "int25";
inline constexpr std::string_view EAN8 = "ean8";
inline constexpr std::string_view EAN13 = "ean13";
inline constexpr std::string_view CODE11 = "code11";
inline constexpr std::string_view CODE39 = "code39";
inline constexpr std::string_view CODE93 = "code93";
inline constexpr std::string_view CODE128 = "code128";
inline constexpr std::string_view CODABAR = "codabar";
inline constexpr std::string_view MSI = "msi";
inline constexpr std::string_view DATAMATRIX = "datamatrix";

}  // namespace barcodes::BarcodeType

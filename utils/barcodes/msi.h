#pragma once
// MSI with optional mod-10 and mod-11 check digits.
#include <string>
#include <string_view>

namespace barcodes {

struct MSI {
  enum class Check { None, Mod10, Mod11 };
  struct Checks {
    Check crc1 = Check::None;
    Check crc2 = Check::None;
  };
  // `crc` true: one mod-10 digit; false: none.
  static Checks fromBool(bool crc) { return {crc ? Check::Mod10 : Check::None, Check::None}; }

  // The text followed by its check digits; never rejects (a non-digit counts as 0).
  static std::u32string compute(std::u32string_view code, Checks crc);
  static std::u32string compute(std::u32string_view code, bool crc) { return compute(code, fromBool(crc)); }
  // Module string of compute(), or empty when it holds a non-digit.
  static std::string getDigit(std::u32string_view code, Checks crc);
  static std::string getDigit(std::u32string_view code, bool crc) { return getDigit(code, fromBool(crc)); }
};

}  // namespace barcodes

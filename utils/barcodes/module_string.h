#pragma once
// Helpers shared by the linear encoders, whose result is a text of '1' (dark) and '0' (light).
#include <string>
#include <string_view>

namespace barcodes::modules {

// Appends the modules of an element width list ("2112" = bar 2, space 1, bar 1, space 2),
// starting with a bar.
inline void appendWidths(std::string& out, std::string_view widths) {
  char m = '1';
  for (char w : widths) {
    out.append(static_cast<std::size_t>(w - '0'), m);
    m = m == '1' ? '0' : '1';
  }
}

inline bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Modulo-10 check digit, digits weighted 3, 1, 3, ... from the rightmost; non-digits count 0.
inline int weight31CheckDigit(std::u32string_view digits) {
  int sum = 0;
  int weight = 3;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (isDigit(*it)) sum += weight * static_cast<int>(*it - U'0');
    weight = weight == 3 ? 1 : 3;
  }
  return (10 - sum % 10) % 10;
}

}  // namespace barcodes::modules

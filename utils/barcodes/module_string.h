#pragma once
// Helpers shared by the linear encoders, whose result is a text of '1' (dark) and '0' (light).
#include <cstddef>
#include <cstdint>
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

// The modules of every character of a symbology, built at compile time from its element lists so
// an encoder copies whole characters. `width` gives an element's modules; the first is a bar.
template <std::size_t N, std::size_t Max>
struct ModuleTable {
  char modules[N][Max] = {};
  std::uint8_t length[N] = {};
  std::string_view operator[](std::size_t i) const { return {modules[i], length[i]}; }
};

template <std::size_t Max, std::size_t N, class Width>
constexpr ModuleTable<N, Max> moduleTable(const char* const (&elements)[N], Width width) {
  ModuleTable<N, Max> t;
  for (std::size_t i = 0; i < N; ++i) {
    char m = '1';
    std::size_t at = 0;
    for (const char* e = elements[i]; *e; ++e) {
      for (int k = width(*e); k > 0; --k) t.modules[i][at++] = m;
      m = m == '1' ? '0' : '1';
    }
    t.length[i] = static_cast<std::uint8_t>(at);
  }
  return t;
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

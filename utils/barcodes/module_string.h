#pragma once
// Helpers shared by the linear encoders, whose result is a text of '1' (dark) and '0' (light).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace barcodes::modules {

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

// Writes a symbol's modules straight into a text sized beforehand, one fixed-size copy per
// character: append() per character costs more than the encoding itself. A cursor apart from its
// text stays in a register, where one inside an object holding the text is reloaded after every
// store. A copy at a table's full width may pass the symbol's end by that width: such texts are
// made with that slack and cut to length after.
struct ModuleCursor {
  char* at;
  template <std::size_t Width>
  void copy(const char* modules, std::size_t length = Width) {
    std::memcpy(at, modules, Width);
    at += length;
  }
  void put(std::string_view modules) {
    std::memcpy(at, modules.data(), modules.size());
    at += modules.size();
  }
  void light() { *at++ = '0'; }
};

// A table of variable-width patterns, each followed by one light module, padded to `Max` so each
// copies at a fixed width.
template <std::size_t N, std::size_t Max>
struct SpacedPatterns {
  char modules[N][Max] = {};
  std::uint8_t length[N] = {};
};

template <std::size_t Max, std::size_t N>
constexpr SpacedPatterns<N, Max> spacedPatterns(const std::string_view (&patterns)[N]) {
  SpacedPatterns<N, Max> t;
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t at = 0;
    for (char m : patterns[i]) t.modules[i][at++] = m;
    t.modules[i][at++] = '0';
    for (std::size_t k = at; k < Max; ++k) t.modules[i][k] = '0';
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

#pragma once
// A two-dimensional symbol: rows of light (0) and dark (1) modules, top row first.
#include <cstdint>
#include <vector>

namespace barcodes {

struct ModuleMatrix {
  int rows = 0;
  int cols = 0;
  std::vector<std::uint8_t> cells;  // row by row

  ModuleMatrix() = default;
  ModuleMatrix(int r, int c) : rows(r), cols(c), cells(static_cast<std::size_t>(r) * c, 0) {}

  std::uint8_t at(int r, int c) const { return cells[static_cast<std::size_t>(r) * cols + c]; }
  std::uint8_t& at(int r, int c) { return cells[static_cast<std::size_t>(r) * cols + c]; }
  bool hasDarkModule() const {
    for (auto v : cells)
      if (v) return true;
    return false;
  }
  bool operator==(const ModuleMatrix&) const = default;
};

}  // namespace barcodes

/*
 * Draws text as a two-dimensional matrix of dark and light modules. getDigit encodes the text to
 * codewords, picks the smallest size that holds them, pads to its capacity and appends error
 * correction. Placement then spreads the codeword bits over a matrix without finder edges, and
 * addFinderPattern copies that into the regions of the final symbol. The order is fixed: padding
 * is covered by the error correction, and placement takes the codewords in sequence.
 */
#include "utils/barcodes/datamatrix.h"

#include <algorithm>
#include <array>

#include "utils/barcodes/datamatrix_codewords.h"

namespace barcodes {
namespace {

using datamatrix::Codewords;

// The mapping matrix being filled: per module its bit, or kFree while unassigned.
class Placement {
 public:
  // Keeps a reference to the codewords, so they must outlive this object.
  Placement(int rows, int cols, const Codewords& codewords)
      : R(rows), C(cols), cw(codewords), bits(static_cast<std::size_t>(rows) * cols, kFree) {}

  void run() {
    // Here the matrix has four modules more than the codewords fill. A 10 x 10 matrix has 100
    // modules for 12 codewords, or 96 bits, so the lower right corner gets a fixed pattern.
    if ((R * C) % 8 == 4) {
      set(R - 2, C - 2, 1);
      set(R - 1, C - 1, 1);
      set(R - 1, C - 2, 0);
      set(R - 2, C - 1, 0);
    }
    // The walk zigzags along diagonals, up to the right and then down to the left, placing one
    // codeword per free anchor. In an 8 x 8 matrix the anchors are (4,0), (2,2), (0,4), then
    // (1,7), (3,5), (5,3), (7,1), and last (6,6): eight codewords for 64 modules.
    int row = 4, col = 0;
    do {
      // The corner shapes are tested before the sweep because each takes the next codeword, and
      // the sweep must go on with the one after it.
      if (row == R && col == 0)
        corner1();
      else if (row == R - 2 && col == 0 && C % 4 != 0)
        corner2();
      else if (row == R - 2 && col == 0 && C % 8 == 4)
        corner3();
      else if (row == R + 4 && col == 2 && C % 8 == 0)
        corner4();
      do {
        if (row < R && col >= 0 && !isAssigned(row, col)) standard(row, col);
        row -= 2;
        col += 2;
      } while (row >= 0 && col < C);
      row += 1;
      col += 3;
      do {
        if (row >= 0 && col < C && !isAssigned(row, col)) standard(row, col);
        row += 2;
        col -= 2;
      } while (row < R && col >= 0);
      row += 3;
      col += 1;
    } while (row < R || col < C);
  }

  // A module that was never assigned reads as light.
  std::uint8_t bit(int r, int c) const { return bits[static_cast<std::size_t>(r) * C + c] == 1; }

 private:
  static constexpr std::uint8_t kFree = 0xFF;  // not yet assigned
  bool isAssigned(int r, int c) const { return bits[static_cast<std::size_t>(r) * C + c] != kFree; }
  void set(int r, int c, std::uint8_t v) { bits[static_cast<std::size_t>(r) * C + c] = v; }

  // Bit `b` (1 = most significant) of the current codeword at (r, c), wrapping at the edges.
  void module(int r, int c, int b) {
    if (r < 0) {
      r += R;
      c += 4 - ((R + 4) % 8);
    }
    // Leaving on the left comes back on the right, shifted in rows by an amount that depends on
    // the width. With C = 10, (2,-2) becomes (0,8); with C = 8 the shift is zero. The row wrap
    // above runs first, since it can change c.
    if (c < 0) {
      c += C;
      r += 4 - ((C + 4) % 8);
    }
    if (isAssigned(r, c)) return;
    const std::uint8_t v = next < cw.size() ? cw[next] : 0;
    set(r, c, (v >> (8 - b)) & 1);
  }

  template <std::size_t N>
  void group(const int (&pos)[N][2]) {
    for (std::size_t i = 0; i < N; ++i) module(pos[i][0], pos[i][1], static_cast<int>(i) + 1);
    // Moves on only after all eight bits, so every shape uses exactly one codeword.
    ++next;
  }

  // The usual L-like shape, with its last bit at the anchor (r, c); parts beyond the top or left
  // edge are wrapped by module.
  void standard(int r, int c) {
    const int p[8][2] = {{r - 2, c - 2}, {r - 2, c - 1}, {r - 1, c - 2}, {r - 1, c - 1},
                         {r - 1, c},     {r, c - 2},     {r, c - 1},     {r, c}};
    group(p);
  }
  void corner1() {
    const int p[8][2] = {{R - 1, 0}, {R - 1, 1}, {R - 1, 2}, {0, C - 2},
                         {0, C - 1}, {1, C - 1}, {2, C - 1}, {3, C - 1}};
    group(p);
  }
  void corner2() {
    const int p[8][2] = {{R - 3, 0}, {R - 2, 0}, {R - 1, 0}, {0, C - 4},
                         {0, C - 3}, {0, C - 2}, {0, C - 1}, {1, C - 1}};
    group(p);
  }
  void corner3() {
    const int p[8][2] = {{R - 3, 0}, {R - 2, 0}, {R - 1, 0}, {0, C - 2},
                         {0, C - 1}, {1, C - 1}, {2, C - 1}, {3, C - 1}};
    group(p);
  }
  void corner4() {
    const int p[8][2] = {{R - 1, 0}, {R - 1, C - 1}, {0, C - 3}, {0, C - 2},
                         {0, C - 1}, {1, C - 3},     {1, C - 2}, {1, C - 1}};
    group(p);
  }

  const int R, C;
  const Codewords& cw;
  std::size_t next = 0;
  std::vector<std::uint8_t> bits;
};

// The symbol around the mapping matrix: finder edges of every region, inside a light border.
ModuleMatrix addFinderPattern(const Placement& mapping, const datamatrix::SymbolSize& s) {
  const int regionH = s.regionRowsCW + 2;
  const int regionW = s.regionColsCW + 2;
  // Per column: its place in the region and its mapping column (worked out once, not per module).
  std::array<int, 144> colB{}, colMap{};
  for (int j = 0; j < s.cols; ++j) {
    colB[j] = j % regionW;
    // Skips two edge columns for each region passed, plus the left edge of this one. With regions
    // 16 wide, column 17 maps to 17 - 1 - 2 = 14, the first data column of the second region.
    // Values at edge columns are not used.
    colMap[j] = j - 1 - 2 * (j / regionW);
  }
  ModuleMatrix out(s.rows + 2, s.cols + 2);
  for (int i = 0; i < s.rows; ++i) {
    const int a = i % regionH;
    std::uint8_t* row = &out.at(i + 1, 1);
    // The top edge of a region alternates, starting dark; the bottom edge is solid.
    if (a == 0) {
      for (int j = 0; j < s.cols; ++j) row[j] = j % 2 == 0;
      continue;
    }
    if (a == regionH - 1) {
      std::fill(row, row + s.cols, 1);
      continue;
    }
    const int mapRow = i - 1 - 2 * (i / regionH);
    for (int j = 0; j < s.cols; ++j) {
      const int b = colB[j];
      // The right edge alternates by row and the left edge is solid.
      if (b == regionW - 1)
        row[j] = i % 2 == 1;
      else if (b == 0)
        row[j] = 1;
      else
        row[j] = mapping.bit(mapRow, colMap[j]);
    }
  }
  return out;
}

}  // namespace

ModuleMatrix Datamatrix::getDigit(std::u32string_view text, bool rectangular) {
  // Every character takes at least half a codeword: a longer text cannot fit the largest size.
  if (text.size() > 2 * static_cast<std::size_t>(datamatrix::symbolSize(23).dataCW)) return ModuleMatrix(2, 2);
  for (char32_t c : text)
    if (c > 255) return ModuleMatrix(2, 2);
  Codewords data = datamatrix::encodeDataCodeWordsASCII(text);
  // An empty text has no codewords, so it gets index -1 and ends in the blank matrix.
  const int index = datamatrix::selectIndex(static_cast<int>(data.size()), rectangular);
  if (index < 0) return ModuleMatrix(2, 2);
  // Must stay a reference into the size table, because generatorFor finds its entry by address.
  const datamatrix::SymbolSize& s = datamatrix::symbolSize(index);
  const int used = static_cast<int>(data.size());
  datamatrix::addPadCW(data, used, s.dataCW);
  const auto& coeff = datamatrix::generatorFor(s);
  const Codewords all = datamatrix::addReedSolomonCW(s.solomonCW, coeff, s.dataCW, data, s.blocks);
  Placement mapping(s.mappingRows(), s.mappingCols(), all);
  mapping.run();
  return addFinderPattern(mapping, s);
}

}  // namespace barcodes

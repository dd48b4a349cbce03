#pragma once
// Data Matrix ECC 200 codeword steps: ASCII encodation, size choice, padding and the
// Reed-Solomon correction codewords over interleaved blocks.
#include <cstdint>
#include <string_view>
#include <vector>

namespace barcodes::datamatrix {

struct SymbolSize {
  int rows, cols;                  // symbol
  int regionRowsCW, regionColsCW;  // one data region
  int regionRows, regionCols;      // data regions down and across
  int dataCW, solomonCW, blocks;
  int mappingRows() const { return rows - 2 * regionRows; }
  int mappingCols() const { return cols - 2 * regionCols; }
};

inline constexpr int kSizeCount = 30;  // 0..23 square, 24..29 rectangular
inline constexpr int kFirstRectangular = 24;
const SymbolSize& symbolSize(int index);

using Codewords = std::vector<std::uint8_t>;

// Data codewords of the text; empty when a character lies above 255 (no ASCII encodation).
Codewords encodeDataCodeWordsASCII(std::u32string_view text);
// Table entry for a count of data codewords, or -1 when none holds it.
int selectIndex(int dataCodeWordsCount, bool rectangular);
// Fills positions from..to-1 with pad codewords.
void addPadCW(Codewords& tab, int from, int to);
// Generator polynomial coefficients g0..gn for n correction codewords, lowest degree first.
std::vector<std::uint8_t> calculSolFactorTable(int solomonCWCount);
// The generator of one table entry (returned by symbolSize), built once.
const std::vector<std::uint8_t>& generatorFor(const SymbolSize& size);
// The data codewords followed by the interleaved correction codewords.
Codewords addReedSolomonCW(int nSolomonCW, const std::vector<std::uint8_t>& coeffTab, int nDataCW,
                           const Codewords& dataTab, int blocks);

// GF(256) over 0x12D.
std::uint8_t champGaloisSum(std::uint8_t a, std::uint8_t b);
std::uint8_t champGaloisMult(std::uint8_t a, std::uint8_t b);
std::uint8_t champGaloisDoub(std::uint8_t a, int n);

}  // namespace barcodes::datamatrix

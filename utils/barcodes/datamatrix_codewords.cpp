/*
 * Supplies the numeric side of a Data Matrix symbol: size choice, text encoding, padding and
 * Reed-Solomon error correction. The caller encodes, selects a size by codeword count, pads to
 * that size's data capacity, and then passes the padded data with the matching generator to
 * addReedSolomonCW. Multiplications go through logarithm tables built at compile time, and
 * addition is XOR.
 */
#include "utils/barcodes/datamatrix_codewords.h"

#include <array>

namespace barcodes::datamatrix {
namespace {

// Square sizes come first, then the rectangular ones, each group in rising data capacity.
// selectIndex relies on this order to find the smallest fit.
constexpr std::array<SymbolSize, kSizeCount> kSizes = {{
    {10, 10, 8, 8, 1, 1, 3, 5, 1},          {12, 12, 10, 10, 1, 1, 5, 7, 1},
    {14, 14, 12, 12, 1, 1, 8, 10, 1},       {16, 16, 14, 14, 1, 1, 12, 12, 1},
    {18, 18, 16, 16, 1, 1, 18, 14, 1},      {20, 20, 18, 18, 1, 1, 22, 18, 1},
    {22, 22, 20, 20, 1, 1, 30, 20, 1},      {24, 24, 22, 22, 1, 1, 36, 24, 1},
    {26, 26, 24, 24, 1, 1, 44, 28, 1},      {32, 32, 14, 14, 2, 2, 62, 36, 1},
    {36, 36, 16, 16, 2, 2, 86, 42, 1},      {40, 40, 18, 18, 2, 2, 114, 48, 1},
    {44, 44, 20, 20, 2, 2, 144, 56, 1},     {48, 48, 22, 22, 2, 2, 174, 68, 1},
    {52, 52, 24, 24, 2, 2, 204, 84, 2},     {64, 64, 14, 14, 4, 4, 280, 112, 2},
    {72, 72, 16, 16, 4, 4, 368, 144, 4},    {80, 80, 18, 18, 4, 4, 456, 192, 4},
    {88, 88, 20, 20, 4, 4, 576, 224, 4},    {96, 96, 22, 22, 4, 4, 696, 272, 4},
    {104, 104, 24, 24, 4, 4, 816, 336, 6},  {120, 120, 18, 18, 6, 6, 1050, 408, 6},
    {132, 132, 20, 20, 6, 6, 1304, 496, 8}, {144, 144, 22, 22, 6, 6, 1558, 620, 10},
    {8, 18, 6, 16, 1, 1, 5, 7, 1},          {8, 32, 6, 14, 1, 2, 10, 11, 1},
    {12, 26, 10, 24, 1, 1, 16, 14, 1},      {12, 36, 10, 16, 1, 2, 22, 18, 1},
    {16, 36, 14, 16, 1, 2, 32, 24, 1},      {16, 48, 14, 22, 1, 2, 49, 28, 1},
}};

struct Tables {
  // Powers of 2, twice over so a sum of two logarithms needs no modulo.
  std::array<std::uint8_t, 512> aLog{};
  std::array<std::uint8_t, 256> log{};
  constexpr Tables() {
    int v = 1;
    for (int i = 0; i < 256; ++i) {
      aLog[i] = static_cast<std::uint8_t>(v);
      v <<= 1;
      // Reduces the product back to eight bits: 128 doubled is 256, and 256 ^ 0x12D is 45.
      if (v > 255) v ^= 0x12D;
    }
    // The powers repeat every 255 steps. Two logarithms add up to at most 510, which still lies
    // inside the table.
    for (int i = 256; i < 512; ++i) aLog[i] = aLog[i - 255];
    for (int i = 0; i < 255; ++i) log[aLog[i]] = static_cast<std::uint8_t>(i);
    log[1] = 255;  // same as 0 modulo 255
  }
};
constexpr Tables kGF;

}  // namespace

const SymbolSize& symbolSize(int index) { return kSizes[index]; }

std::uint8_t champGaloisSum(std::uint8_t a, std::uint8_t b) { return a ^ b; }

std::uint8_t champGaloisMult(std::uint8_t a, std::uint8_t b) {
  // Zero has no logarithm, so it must be handled before the lookup. Otherwise 4 times 128 adds 2
  // and 7, and aLog[9] is 90.
  if (a == 0 || b == 0) return 0;
  return kGF.aLog[kGF.log[a] + kGF.log[b]];
}

// Multiplies a by 2 to the power n, for n not negative. The modulo is needed here because n is not
// limited to the range of a logarithm.
std::uint8_t champGaloisDoub(std::uint8_t a, int n) {
  if (a == 0) return 0;
  if (n == 0) return a;
  return kGF.aLog[(kGF.log[a] + n) % 255];
}

Codewords encodeDataCodeWordsASCII(std::u32string_view text) {
  Codewords out;
  out.reserve(text.size() + 1);
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = text[i];
    if (c > 255) return {};
    if (c > 127) {
      // Characters above 127 take two codewords: 233 becomes 235, 106.
      out.push_back(235);
      out.push_back(static_cast<std::uint8_t>(c - 127));
    } else if (c >= U'0' && c <= U'9' && i + 1 < n && text[i + 1] >= U'0' && text[i + 1] <= U'9') {
      // A digit pair shares one codeword, taken greedily from the left: "123" becomes 142 for 12,
      // then 52 for the single 3.
      out.push_back(static_cast<std::uint8_t>(130 + (c - U'0') * 10 + (text[i + 1] - U'0')));
      ++i;
    } else {
      out.push_back(static_cast<std::uint8_t>(c + 1));
    }
  }
  return out;
}

int selectIndex(int dataCodeWordsCount, bool rectangular) {
  if (dataCodeWordsCount <= 0) return -1;
  const int first = rectangular ? kFirstRectangular : 0;
  const int last = rectangular ? kSizeCount : kFirstRectangular;
  for (int i = first; i < last; ++i)
    if (kSizes[i].dataCW >= dataCodeWordsCount) return i;
  return -1;
}

// The first pad is a plain 129 and later ones depend on their position, counted from 1. For "A" in
// a size with three data codewords, position 3 gives 149*3 % 253 + 1 = 195, then 129 + 195 - 254 =
// 70, so the data is 66, 129, 70.
void addPadCW(Codewords& tab, int from, int to) {
  if (from >= to) return;
  if (static_cast<int>(tab.size()) < to) tab.resize(static_cast<std::size_t>(to));
  tab[from] = 129;
  for (int i = from + 1; i < to; ++i) {
    const int r = ((149 * (i + 1)) % 253) + 1;
    int v = 129 + r;
    if (v > 254) v -= 254;
    tab[i] = static_cast<std::uint8_t>(v);
  }
}

// Returns coefficients with the lowest power first and a leading 1 at the end.
std::vector<std::uint8_t> calculSolFactorTable(int solomonCWCount) {
  std::vector<std::uint8_t> g(static_cast<std::size_t>(solomonCWCount) + 1, 0);
  g[0] = 1;
  // Multiply by (x + 2^i): new g[j] = g[j-1] + g[j] * 2^i.
  for (int i = 1; i <= solomonCWCount; ++i) {
    // Runs downwards so that g[j - 1] still belongs to the previous polynomial. For two factors, x
    // + 2 becomes x^2 + 6x + 8, stored as 8, 6, 1.
    for (int j = i; j >= 1; --j) g[j] = champGaloisSum(g[j - 1], champGaloisDoub(g[j], i));
    g[0] = champGaloisDoub(g[0], i);
  }
  return g;
}

const std::vector<std::uint8_t>& generatorFor(const SymbolSize& size) {
  // The sizes use 16 distinct block lengths; each generator is built once.
  static const std::array<std::vector<std::uint8_t>, kSizeCount> cache = [] {
    std::array<std::vector<std::uint8_t>, kSizeCount> c;
    for (int i = 0; i < kSizeCount; ++i) c[i] = calculSolFactorTable(kSizes[i].solomonCW / kSizes[i].blocks);
    return c;
  }();
  // The index comes from the address, so size must be an element of kSizes; a copy would give a
  // meaningless index.
  return cache[static_cast<std::size_t>(&size - kSizes.data())];
}

// Divides each block by the generator and appends the remainders. dataTab must hold at least
// nDataCW codewords, and coeffTab must be the generator for nSolomonCW / blocks.
Codewords addReedSolomonCW(int nSolomonCW, const std::vector<std::uint8_t>& coeffTab, int nDataCW,
                           const Codewords& dataTab, int blocks) {
  Codewords out(dataTab.begin(), dataTab.begin() + nDataCW);
  out.resize(static_cast<std::size_t>(nDataCW + nSolomonCW), 0);
  const int e = nSolomonCW / blocks;
  std::array<std::uint8_t, 256> r{};
  std::array<int, 256> logG{};  // logarithms of the coefficients; -1 for a zero one
  for (int j = 0; j < e; ++j) logG[j] = coeffTab[j] ? kGF.log[coeffTab[j]] : -1;
  auto times = [&](int logT, int j) -> std::uint8_t { return logG[j] < 0 ? 0 : kGF.aLog[logT + logG[j]]; };
  for (int k = 0; k < blocks; ++k) {
    std::fill(r.begin(), r.begin() + e, 0);
    // Blocks are interleaved and may differ in length: 1558 codewords in 10 blocks give eight
    // blocks of 156 and two of 155.
    for (int p = k; p < nDataCW; p += blocks) {
      const std::uint8_t t = dataTab[p] ^ r[e - 1];
      // Nothing to subtract, so the remainder only shifts; zero also has no logarithm to look up.
      if (t == 0) {
        for (int j = e - 1; j >= 1; --j) r[j] = r[j - 1];
        r[0] = 0;
        continue;
      }
      const int logT = kGF.log[t];
      // Goes from the top down, so r[j - 1] is read before it is replaced.
      for (int j = e - 1; j >= 1; --j) r[j] = r[j - 1] ^ times(logT, j);
      r[0] = times(logT, 0);
    }
    // Highest power first, interleaved like the data. With 204 data codewords and 2 blocks, block
    // 0 fills 204, 206 and so on, block 1 fills 205, 207 and so on.
    for (int i = 0; i < e; ++i) out[nDataCW + k + i * blocks] = r[e - 1 - i];
  }
  return out;
}

}  // namespace barcodes::datamatrix

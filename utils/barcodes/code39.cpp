#include "utils/barcodes/code39.h"

namespace barcodes {
namespace {

constexpr std::u32string_view kChars = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Nine elements (bar first), '1' wide; the last entry is '*'.
constexpr const char* kElements[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101", "100100100",
    "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000", "000001101", "100001100",
    "001001100", "000011100", "100000011", "001000011", "101000010", "000010011", "100010010", "001010010", "000000111",
    "100000110", "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000", "011010000",
    "010000101", "110000100", "011000100", "010101000", "010100010", "010001010", "000101010", "010010100"};
constexpr int kStar = 43;

void appendCharacter(std::string& out, int value) {
  char m = '1';
  for (const char* e = kElements[value]; *e; ++e) {
    out.append(*e == '1' ? 2 : 1, m);
    m = m == '1' ? '0' : '1';
  }
}

}  // namespace

int code39Value(char32_t c) {
  if (c >= U'a' && c <= U'z') c -= U'a' - U'A';
  const auto pos = kChars.find(c);
  return pos == std::u32string_view::npos ? -1 : static_cast<int>(pos);
}

std::string Code39::getDigit(std::u32string_view code) {
  std::string out;
  out.reserve(13 * (code.size() + 2));
  appendCharacter(out, kStar);
  for (char32_t c : code) {
    const int v = c == U'*' ? -1 : code39Value(c);
    if (v < 0) return {};
    out.push_back('0');
    appendCharacter(out, v);
  }
  out.push_back('0');
  appendCharacter(out, kStar);
  return out;
}

}  // namespace barcodes

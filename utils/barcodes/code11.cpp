#include "utils/barcodes/code11.h"

#include <vector>

namespace barcodes {
namespace {

// "0" to "9", then "-" (value 10).
constexpr const char* kPatterns[11] = {"101011",  "1101011", "1001011", "1100101", "1011011", "1101101",
                                       "1001101", "1010011", "1101001", "110101",  "101101"};
constexpr const char* kStartStop = "1011001";

int checkValue(const std::vector<int>& values, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    sum += *it * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum % 11;
}

}  // namespace

std::string Code11::getDigit(std::u32string_view code) {
  std::vector<int> values;
  values.reserve(code.size() + 2);
  for (char32_t c : code) {
    if (c >= U'0' && c <= U'9')
      values.push_back(static_cast<int>(c - U'0'));
    else if (c == U'-')
      values.push_back(10);
    else
      return {};
  }
  const bool withK = values.size() >= 10;
  values.push_back(checkValue(values, 10));
  if (withK) values.push_back(checkValue(values, 9));
  std::string out;
  out.reserve(8 * (values.size() + 2));
  out.append(kStartStop);
  out.push_back('0');
  for (int v : values) {
    out.append(kPatterns[v]);
    out.push_back('0');
  }
  out.append(kStartStop);
  return out;
}

}  // namespace barcodes

#include "utils/barcodes/code93.h"

#include <vector>

#include "utils/barcodes/code39.h"
#include "utils/barcodes/module_string.h"

namespace barcodes {
namespace {

// Bar and space widths of the values 0 to 47 (43 to 46 the shift characters, 47 start/stop).
constexpr const char* kWidths[48] = {"131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
                                     "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",
                                     "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
                                     "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
                                     "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
                                     "112131", "113121", "211131", "121221", "312111", "311121", "122211", "111141"};
constexpr int kStartStop = 47;

int checkValue(const std::vector<int>& values, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    sum += *it * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum % 47;
}

}  // namespace

std::string Code93::getDigit(std::u32string_view code, bool crc) {
  std::vector<int> values;
  values.reserve(code.size() + 2);
  for (char32_t c : code) {
    const int v = c == U'*' ? -1 : code39Value(c);
    if (v < 0) return {};
    values.push_back(v);
  }
  if (crc) {
    values.push_back(checkValue(values, 20));
    values.push_back(checkValue(values, 15));
  }
  std::string out;
  out.reserve(9 * (values.size() + 2) + 1);
  modules::appendWidths(out, kWidths[kStartStop]);
  for (int v : values) modules::appendWidths(out, kWidths[v]);
  modules::appendWidths(out, kWidths[kStartStop]);
  out.push_back('1');
  return out;
}

}  // namespace barcodes

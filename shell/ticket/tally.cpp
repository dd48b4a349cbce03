/*
 * Looks up a tally label by its index, with a bounds check.
 */
#include "shell/ticket/tally.h"

namespace shell {

QString toRoman(int num, const QStringList& idPositions) {
  if (num < 0 || num >= idPositions.size()) return {};
  return idPositions.at(num);
}

}  // namespace shell

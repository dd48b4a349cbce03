/*
 * Turns a cell's index into its control name, its label and the tooltip's win factor; the ranges
 * are tested in rising order, so cell 13 becomes Bsingle_3 with label 3.
 */
#include "games/number_wheels/double_chance/double_chance_cells.h"

namespace games::dc {

QString cellName(int cell) {
  if (cell < kBahar) return QStringLiteral("Asingle_%1").arg(cell - kAndar);
  if (cell < kNumbers) return QStringLiteral("Bsingle_%1").arg(cell - kBahar);
  return QStringLiteral("point_%1").arg(cell - kNumbers);
}

QString cellLabel(int cell) {
  if (cell < kBahar) return QString::number(cell - kAndar);
  if (cell < kNumbers) return QString::number(cell - kBahar);
  // Padded to two digits: cell 27 reads 07.
  return QStringLiteral("%1").arg(cell - kNumbers, 2, 10, QLatin1Char('0'));
}

double cellWinFactor(int cell) { return isNumber(cell) ? 100 : 10; }

}  // namespace games::dc

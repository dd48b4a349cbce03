#pragma once
// The 120 stake cells of the board as one row of bet positions: the ten Andar digits (units
// digit), the ten Bahar digits (tens digit), then the hundred numbers 00-99; and the ten rows
// (tens digit j: 10j .. 10j + 9) and ten columns (units digit j: j, 10 + j .. 90 + j).
#include <QString>

#include <array>

namespace games::dc {

inline constexpr int kAndar = 0;
inline constexpr int kBahar = 10;
inline constexpr int kNumbers = 20;
inline constexpr int kCells = 120;

inline int andarCell(int digit) { return kAndar + digit; }
inline int baharCell(int digit) { return kBahar + digit; }
inline int numberCell(int number) { return kNumbers + number; }
inline bool isNumber(int cell) { return cell >= kNumbers; }

enum class LineKind { Row, Column };

struct Line {
  LineKind kind = LineKind::Row;
  int digit = 0;
  // The numbers it covers, in the order a press stakes them.
  std::array<int, 10> numbers() const {
    std::array<int, 10> n{};
    for (int k = 0; k < 10; ++k) n[k] = kind == LineKind::Row ? 10 * digit + k : digit + 10 * k;
    return n;
  }
  QString name() const {
    return (kind == LineKind::Row ? QStringLiteral("double_row_") : QStringLiteral("double_column_")) +
           QString::number(digit);
  }
};

// The control name of a cell ("Asingle_3", "Bsingle_7", "point_42") and its label.
QString cellName(int cell);
QString cellLabel(int cell);
// The win factor the tooltip shows: 10 on a digit, 100 on a number.
double cellWinFactor(int cell);

}  // namespace games::dc

#pragma once
// Fixed-width ticket text. Widths count UTF-16 units.
#include <QString>

namespace shell {

// Exactly `width` units: blanks appended, a longer label cut to its first `width` units.
QString padRight(const QString& str, int width);
// At least `width` units: blanks in front. A longer amount is kept whole and the row grows;
// cutting it would print a different amount.
QString padLeft(const QString& str, int width);
// One ticket row: label in 5, points in 6, eight blanks, label in 5, points in 6, line feed.
QString formatRow(const QString& leftRoman, const QString& leftValue, const QString& rightRoman = {},
                  const QString& rightValue = {});

}  // namespace shell

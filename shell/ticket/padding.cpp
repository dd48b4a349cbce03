/*
 * Pads or cuts texts to fixed widths and joins four of them into a ticket row, normally 30 units
 * and a line feed.
 */
#include "shell/ticket/padding.h"

namespace shell {

QString padRight(const QString& str, int width) {
  // A negative width must not reach left(), which would then return the whole text.
  if (width <= 0) return {};
  if (str.size() >= width) return str.left(width);
  return str + QString(width - str.size(), QLatin1Char(' '));
}

QString padLeft(const QString& str, int width) {
  if (str.size() >= width) return str;
  return QString(width - str.size(), QLatin1Char(' ')) + str;
}

QString formatRow(const QString& leftRoman, const QString& leftValue, const QString& rightRoman,
                  const QString& rightValue) {
  return padRight(leftRoman, 5) + padLeft(leftValue, 6) + QString(8, QLatin1Char(' ')) + padRight(rightRoman, 5) +
         padLeft(rightValue, 6) + QLatin1Char('\n');
}

}  // namespace shell

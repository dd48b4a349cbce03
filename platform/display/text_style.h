#pragma once
#include <QColor>
#include <QFont>
#include <QRectF>

namespace platform {

// How a control draws its text: inside `box` (control coordinates) with the given font.
struct TextStyle {
  QRectF box;
  QFont font;
  QColor color = Qt::white;
  Qt::Alignment align = Qt::AlignCenter;
  bool wrap = false;
  QColor shadow = Qt::transparent;  // a soft drop shadow helps legibility on bright art
};

}  // namespace platform

#pragma once
// Panels and frames: rounded, bevelled boxes with a metallic border and an optional glow, and the
// message pop-up built on them.

#include <QColor>
#include <QRectF>
#include <QString>

#include "art/palette.h"

class QPainter;

namespace art {

struct PanelStyle {
  QColor fillTop = shade(colour::night, 0.12);
  QColor fillBottom = colour::ink;
  QColor border = colour::gold;
  QColor glow = colour::cyan;
  qreal radius = 18;
  qreal borderWidth = 5;
  bool glowing = false;
  QString title;  // drawn on a ribbon across the top edge when not empty
};

void drawPanel(QPainter& p, const QRectF& box, const PanelStyle& style = {});

enum class MessageKind { Info, Success, Warning, Win };

struct MessagePanelStyle {
  QString title;
  QString text;  // may hold line breaks
  MessageKind kind = MessageKind::Info;
};

void drawMessagePanel(QPainter& p, const QRectF& box, const MessagePanelStyle& style);

}  // namespace art

#pragma once
// Push buttons (normal, pressed and disabled looks) and two-state toggles (off and on looks).

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "art/palette.h"

class QPainter;

namespace art {

enum class ButtonState { Normal, Pressed, Disabled };
// A glyph drawn left of the label: a barcode (scan a ticket), an arrow back (to the lobby).
enum class ButtonIcon { None, Barcode, Back };

struct ButtonStyle {
  QString label;
  ButtonState state = ButtonState::Normal;
  QColor colour = colour::green;
  qreal radius = -1;  // < 0: a pill (half the height)
  ButtonIcon icon = ButtonIcon::None;
};

void drawButton(QPainter& p, const QRectF& box, const ButtonStyle& style);
// The font a button of `box` draws its label in: the label shrinks to fit its face.
QFont buttonLabelFont(const QRectF& box, const ButtonStyle& style);

// A round close ("X") button, as in the corner of game screens.
void drawCloseButton(QPainter& p, const QRectF& box, ButtonState state = ButtonState::Normal);

struct ToggleStyle {
  QString label;  // e.g. "PRINT", drawn left of the switch
  bool on = false;
};

void drawToggle(QPainter& p, const QRectF& box, const ToggleStyle& style);

}  // namespace art

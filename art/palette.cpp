/*
 * Builds the fonts and derived colours that the drawing code asks for. A font request goes through
 * font, which settles the size, to fontPx, which sets family, weight and rendering. The colour
 * functions return new colours and leave their argument unchanged.
 */
#include "art/palette.h"

#include <algorithm>

namespace art {

namespace {
int roleSize(FontRole role) {
  switch (role) {
    case FontRole::Display:
      return size::display;
    case FontRole::Title:
      return size::title;
    case FontRole::Heading:
      return size::heading;
    case FontRole::Body:
      return size::body;
    case FontRole::Small:
      return size::small;
    case FontRole::Condensed:
      return size::body;
    case FontRole::Symbol:
      return size::title;
  }
  return size::body;
}
}  // namespace

QFont fontPx(FontRole role, qreal pixelSize) {
  QFont f;
  if (role == FontRole::Condensed) {
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    f.setStretch(QFont::Condensed);
  } else {
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
  }
  // Rounds to the nearest whole pixel and never below 1, as Qt rejects a pixel size of zero: 17.5
  // gives 18 and 0.2 gives 1.
  f.setPixelSize(std::max(1, int(pixelSize + 0.5)));
  f.setWeight(role == FontRole::Small || role == FontRole::Symbol ? QFont::DemiBold : QFont::Bold);
  // Text is measured at one large size and scaled, which relies on unhinted advances.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont font(FontRole role, int pixelSize) { return fontPx(role, pixelSize > 0 ? pixelSize : roleSize(role)); }

QColor shade(const QColor& c, qreal amount) {
  amount = std::clamp(amount, -1.0, 1.0);
  const QColor target = amount > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
  const qreal t = std::abs(amount);
  // Each channel moves the fraction t towards white or black and alpha is kept: -0.5 turns 232,
  // 40, 60 into 116, 20, 30.
  return QColor::fromRgbF(float(c.redF() + (target.redF() - c.redF()) * t),
                          float(c.greenF() + (target.greenF() - c.greenF()) * t),
                          float(c.blueF() + (target.blueF() - c.blueF()) * t), c.alphaF());
}

QColor withAlpha(const QColor& c, qreal alpha) {
  QColor r = c;
  r.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
  return r;
}

QColor greyed(const QColor& c) {
  const int g = qGray(c.rgb());
  // Squeezes the grey into 90 to 175, so black and white both end up muted and v + 8 can't pass
  // 255.
  const int v = 90 + g / 3;
  return QColor(v, v, v + 8, c.alpha());
}

}  // namespace art

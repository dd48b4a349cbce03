#pragma once
// The terminal's colours and type scale. Every screen takes its colours and fonts from here so the
// games look like one product.

#include <QColor>
#include <QFont>

namespace art {

namespace colour {
// Backgrounds, darkest first.
inline const QColor ink{0x0b, 0x10, 0x26};
inline const QColor night{0x14, 0x1a, 0x46};
inline const QColor royal{0x23, 0x36, 0xa8};
inline const QColor sky{0x3f, 0xa9, 0xff};
inline const QColor cyan{0x27, 0xe1, 0xff};
// Accents.
inline const QColor gold{0xff, 0xc5, 0x31};
inline const QColor goldLight{0xff, 0xf0, 0xa0};
inline const QColor goldDark{0xb0, 0x7a, 0x12};
inline const QColor red{0xe8, 0x28, 0x3c};
inline const QColor redDark{0x8c, 0x0f, 0x1e};
inline const QColor green{0x21, 0xc4, 0x5a};
inline const QColor greenDark{0x0d, 0x6e, 0x2e};
inline const QColor orange{0xff, 0x8a, 0x1e};
inline const QColor purple{0x8c, 0x3c, 0xff};
inline const QColor magenta{0xff, 0x3c, 0xa0};
inline const QColor teal{0x10, 0xa8, 0x9c};
// Neutrals.
inline const QColor cream{0xff, 0xf8, 0xe6};
inline const QColor white{0xff, 0xff, 0xff};
inline const QColor silver{0xc9, 0xd2, 0xe3};
inline const QColor steel{0x5b, 0x64, 0x78};
inline const QColor black{0x1c, 0x1c, 0x22};
// Roles.
inline const QColor textLight = white;
inline const QColor textDark = ink;
inline const QColor textOutline{0x08, 0x0a, 0x18};
inline const QColor suitRed{0xd6, 0x12, 0x2b};
inline const QColor suitBlack{0x14, 0x14, 0x1c};
inline const QColor lit{0xff, 0xf2, 0x4a};
inline const QColor urgent{0xff, 0x3b, 0x3b};
}  // namespace colour

// Type scale in design pixels (the stage is 1366 x 768).
namespace size {
inline constexpr int display = 64;  // countdown digits, wins
inline constexpr int title = 36;    // screen and pop-up titles
inline constexpr int heading = 26;  // panel headings, big buttons
inline constexpr int body = 20;     // labels, messages
inline constexpr int small = 16;    // captions, history: the least a player reads from a step away
}  // namespace size

enum class FontRole { Display, Title, Heading, Body, Small, Condensed, Symbol };

// A font of the role at its scale size, or at `pixelSize` when given.
QFont font(FontRole role, int pixelSize = 0);
// A bold font of the given family role sized in pixels; fractional sizes for fitted text.
QFont fontPx(FontRole role, qreal pixelSize);

// A colour `amount` lighter (> 0) or darker (< 0), amount in -1..1.
QColor shade(const QColor& c, qreal amount);
// Same colour with its alpha replaced (0..1).
QColor withAlpha(const QColor& c, qreal alpha);
// A grey of the same lightness, for disabled looks.
QColor greyed(const QColor& c);

}  // namespace art

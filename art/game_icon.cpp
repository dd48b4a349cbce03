/*
 * Paints the lobby tiles: a patterned background, a small scene for the game, an optional title
 * band and a gold border. The drawing function works out the tile and picture rectangles, clips to
 * the rounded shape and hands the picture area to one large switch, which composes the scene from
 * the wheel, card, horse, symbol and paddle primitives. Scene positions are mostly fractions of
 * that area, so a scene follows the tile's size. Helpers may leave their pen and brush set,
 * because the outer save and restore shields the caller's painter.
 */
#include "art/game_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "art/background.h"
#include "art/card.h"
#include "art/horse.h"
#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/ping_pong.h"
#include "art/symbol_icon.h"
#include "art/wheel.h"
#include "art/zodiac.h"

namespace art {

namespace {

QStringList digits() {
  QStringList l;
  for (int i = 0; i < 10; ++i) l << QString::number(i);
  return l;
}

// Square of side `f` times the picture's short side, centred at (cx, cy) in fractions of it.
QRectF part(const QRectF& pic, qreal cx, qreal cy, qreal fw, qreal fh) {
  // Width and height scale separately, so the result is square only if the fractions and the
  // picture's shape make it so. For a picture of 200 x 100 at the origin, centre (0.5, 0.5) with
  // 0.3 and 0.42 gives a box of 60 x 42 at (70, 29).
  return QRectF(pic.left() + pic.width() * cx - pic.width() * fw / 2,
                pic.top() + pic.height() * cy - pic.height() * fh / 2, pic.width() * fw, pic.height() * fh);
}

// Draws a card centred on c, with h as its height and 0.72 h as its width, close to the 5 : 7 card
// shape. Angles are in degrees, clockwise when positive. Its own save and restore let it be used
// inside the rotated frames of the fans.
void cardAt(QPainter& p, const QPointF& c, qreal h, qreal angle, const CardStyle& st) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  drawCard(p, QRectF(-h * 0.36, -h / 2, h * 0.72, h), st);
  p.restore();
}

CardStyle card(const char* rank, Suit s, bool up = true) {
  CardStyle st;
  st.rank = QString::fromLatin1(rank);
  st.suit = s;
  st.faceUp = up;
  return st;
}

// A round label for the corner of a scene. The text is fitted to 72% of the circle's box to keep
// it off the rim. Pen and brush stay changed afterwards, so later drawing must set its own.
void badge(QPainter& p, const QRectF& r, const QString& text, const QColor& col) {
  QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.8);
  g.setColorAt(0, shade(col, 0.4));
  g.setColorAt(1, shade(col, -0.4));
  p.setPen(QPen(colour::white, std::max(1.5, r.width() * 0.07)));
  p.setBrush(g);
  p.drawEllipse(r);
  drawOutlinedText(p, r.adjusted(r.width() * 0.12, 0, -r.width() * 0.12, 0), text,
                   fittedFont(font(FontRole::Heading, int(r.height() * 0.5)), text, r.size() * 0.72), colour::white,
                   colour::textOutline, std::max(1.0, r.height() / 24));
}

void wheelPicture(QPainter& p, const QRectF& r, const QList<QColor>& cols, const QString& hub) {
  WheelStyle st;
  st.labels = digits();
  st.colours = cols;
  st.hubText = hub;
  // Studs are left out on wheels 90 units wide or less.
  st.studs = r.width() > 90;
  drawWheel(p, r, st);
  const qreal s = r.width();
  // Drawn after the wheel so it lies on top. It starts 6% of the width above the rectangle and
  // reaches 14% into it, so callers need some free space above.
  drawPointer(p, QRectF(r.center().x() - s * 0.07, r.top() - s * 0.06, s * 0.14, s * 0.2), {});
}

// Draws the scene for one game, back to front, so the order of calls in each case decides what
// covers what. Everything is placed relative to pic; the clip set by the caller trims whatever
// sticks out.
void picture(QPainter& p, const QRectF& pic, GameIcon game) {
  const PictureMarks marks;
  const qreal h = pic.height();
  switch (game) {
    case GameIcon::FunTarget:
      // Lowering the top by 8% of the height leaves room for the pointer, which rises above the
      // wheel.
      wheelPicture(p, squareIn(pic.adjusted(0, h * 0.08, 0, 0)),
                   {colour::red, colour::royal, colour::green, colour::orange, colour::purple}, QString());
      break;
    case GameIcon::DoubleChance: {
      wheelPicture(p, part(pic, 0.32, 0.56, 0.6, 0.78), {colour::red, colour::black}, QString());
      // Comes second so that it lies over the first wheel where the two overlap.
      wheelPicture(p, part(pic, 0.7, 0.48, 0.52, 0.68), {colour::royal, colour::gold}, QString());
      break;
    }
    case GameIcon::JeetoJoker: {
      const QPointF base(pic.center().x(), pic.bottom() - h * 0.02);
      const char* ranks[] = {"J", "Q", "K"};
      const Suit suits[] = {Suit::Clubs, Suit::Hearts, Suit::Spades};
      for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(base);
        // Fans the cards about a point near the bottom edge: the origin moves there, turns by -24,
        // 0 or 24 degrees, and the card is then placed 0.46 h up along the turned axis. The save
        // and restore in each round keep the turns from adding up.
        p.rotate(-24 + i * 24);
        cardAt(p, QPointF(0, -h * 0.46), h * 0.8, 0, card(ranks[i], suits[i]));
        p.restore();
      }
      break;
    }
    case GameIcon::SixteenCard: {
      const QPointF base(pic.center().x(), pic.bottom());
      const char* ranks[] = {"J", "Q", "K", "A"};
      const Suit suits[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
      for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(base);
        // The same fan with four cards, at -30, -10, 10 and 30 degrees, so none stands upright in
        // the middle.
        p.rotate(-30 + i * 20);
        cardAt(p, QPointF(0, -h * 0.46), h * 0.74, 0, card(ranks[i], suits[i]));
        p.restore();
      }
      badge(p, part(pic, 0.84, 0.2, 0.3, 0.36), QStringLiteral("16"), colour::purple);
      break;
    }
    case GameIcon::FiftyTwoCard: {
      // A deck, with a fan of five on top.
      for (int i = 0; i < 4; ++i)
        cardAt(p, QPointF(pic.left() + pic.width() * 0.22 + i * 1.5, pic.center().y() + h * 0.06 - i * 1.5), h * 0.72,
               0, card("A", Suit::Spades, false));
      const QPointF base(pic.center().x() + pic.width() * 0.1, pic.bottom());
      const char* ranks[] = {"2", "7", "10", "A", "K"};
      const Suit suits[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
      for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(base);
        // Five cards from -28 to 28 degrees in steps of 14. The pivot sits right of the centre,
        // which leaves part of the deck on the left in view.
        p.rotate(-28 + i * 14);
        cardAt(p, QPointF(0, -h * 0.45), h * 0.7, 0, card(ranks[i], suits[i]));
        p.restore();
      }
      badge(p, part(pic, 0.86, 0.2, 0.3, 0.36), QStringLiteral("52"), colour::red);
      break;
    }
    case GameIcon::KheloRashi: {
      WheelStyle st;
      for (int i = 0; i < 12; ++i) st.labels << zodiacGlyph(i);
      st.colours = {colour::purple, colour::teal, colour::orange};
      st.orientation = LabelOrientation::Upright;
      st.studs = false;
      const QRectF w = squareIn(pic.adjusted(0, h * 0.04, 0, 0));
      drawWheel(p, w, st);
      break;
    }
    case GameIcon::TitliSorat: {
      const BoardSymbol around[] = {BoardSymbol::Umbrella, BoardSymbol::Kite, BoardSymbol::Rose, BoardSymbol::Sun};
      // Positions pair by index with the symbols above. The butterfly is drawn after the loop, so
      // it covers the corner symbols where they meet.
      const QPointF at[] = {{0.14, 0.26}, {0.86, 0.26}, {0.14, 0.78}, {0.86, 0.78}};
      for (int i = 0; i < 4; ++i) drawSymbolIcon(p, part(pic, at[i].x(), at[i].y(), 0.3, 0.42), {around[i]});
      drawSymbolIcon(p, part(pic, 0.5, 0.5, 0.68, 0.98), {BoardSymbol::Butterfly});
      break;
    }
    case GameIcon::HorseRace: {
      HorseStyle back;
      back.frame = 2;
      back.coat = QColor(0x3a, 0x2a, 0x22);
      back.silk = colour::royal;
      back.number = 7;
      // The rear horse goes first, higher and slightly smaller, and the front one then overlaps
      // it. Different frames keep the two from running in step.
      drawHorse(p, part(pic, 0.42, 0.42, 0.8, 0.7), back);
      HorseStyle front;
      front.frame = 0;
      front.silk = colour::gold;
      front.number = 3;
      drawHorse(p, part(pic, 0.56, 0.62, 0.88, 0.76), front);
      break;
    }
    case GameIcon::PingPong: {
      drawPaddle(p, part(pic, 0.27, 0.55, 0.54, 0.9), {colour::red, 25});
      drawPaddle(p, part(pic, 0.73, 0.55, 0.54, 0.9), {QColor(0x22, 0x22, 0x2a), -25});
      drawBall(p, part(pic, 0.5, 0.22, 0.16, 0.24), {QColor(0xff, 0x9a, 0x2a), false});
      break;
    }
    case GameIcon::AndarBahar:
    case GameIcon::AndarBaharClassic: {
      // House card in the middle, the two sides dealt left and right.
      const qreal ch = h * 0.62;
      const QPointF c = pic.center();
      // Outer cards are drawn before the inner ones on the left, and the larger house card comes
      // last so that it lies on top. On the right the inner card goes down first, so the outer one
      // covers part of it.
      cardAt(p, c + QPointF(-pic.width() * 0.3, h * 0.08), ch, -10, card("7", Suit::Clubs));
      cardAt(p, c + QPointF(-pic.width() * 0.24, h * 0.1), ch, -4, card("4", Suit::Hearts));
      cardAt(p, c + QPointF(pic.width() * 0.24, h * 0.1), ch, 4, card("J", Suit::Spades));
      cardAt(p, c + QPointF(pic.width() * 0.3, h * 0.08), ch, 10, card("7", Suit::Diamonds));
      CardStyle house = card("7", Suit::Hearts);
      house.highlighted = true;
      cardAt(p, c - QPointF(0, h * 0.05), ch * 1.12, 0, house);
      const QFont f = font(FontRole::Condensed, int(h * 0.13));
      for (int side : {-1, 1}) {
        // side mirrors the label about the centre: -1 puts its middle 27% of the width to the
        // left, 1 the same distance to the right. Both are drawn after the cards and stay readable
        // over them.
        const QRectF lb(c.x() + side * pic.width() * 0.27 - pic.width() * 0.17, pic.top(), pic.width() * 0.34,
                        h * 0.16);
        const QString t = side < 0 ? QStringLiteral("ANDAR") : QStringLiteral("BAHAR");
        p.setPen(QPen(colour::gold, 1.5));
        p.setBrush(side < 0 ? colour::redDark : colour::royal);
        p.drawRoundedRect(lb, lb.height() / 2, lb.height() / 2);
        drawOutlinedText(p, lb, t, fittedFont(f, t, lb.size() * 0.82), colour::white, QColor(0, 0, 0, 0), 0);
      }
      // The only difference between the two scenes; the rest of the case is shared.
      if (game == GameIcon::AndarBaharClassic)
        badge(p, part(pic, 0.88, 0.78, 0.26, 0.32), QStringLiteral("LIVE"), colour::red);
      break;
    }
  }
}

// Background settings that differ between games: the two gradient colours and the pattern. The
// pattern's colour and strength are the same for every tile and are set where the background is
// drawn.
struct IconLook {
  QColor centre, edge;
  BackgroundPattern pattern;
};

// The switch has no default, so compilers that check enum switches can point out a game without a
// look. The return after it serves values outside the listed ones.
IconLook lookFor(GameIcon g) {
  switch (g) {
    case GameIcon::FunTarget:
      return {colour::royal, colour::ink, BackgroundPattern::Rays};
    case GameIcon::DoubleChance:
      return {colour::teal, colour::ink, BackgroundPattern::Rays};
    case GameIcon::JeetoJoker:
      return {colour::purple, colour::ink, BackgroundPattern::Diamonds};
    case GameIcon::SixteenCard:
      return {colour::magenta, colour::ink, BackgroundPattern::Diamonds};
    case GameIcon::FiftyTwoCard:
      return {colour::redDark, colour::ink, BackgroundPattern::Diamonds};
    case GameIcon::KheloRashi:
      return {QColor(0x3a, 0x1a, 0x8a), colour::ink, BackgroundPattern::Dots};
    case GameIcon::TitliSorat:
      return {QColor(0x1e, 0x9a, 0xd8), colour::ink, BackgroundPattern::Dots};
    case GameIcon::HorseRace:
      return {colour::greenDark, colour::ink, BackgroundPattern::Waves};
    case GameIcon::PingPong:
      return {QColor(0x10, 0x6a, 0xb8), colour::ink, BackgroundPattern::Rays};
    case GameIcon::AndarBahar:
      return {colour::greenDark, colour::ink, BackgroundPattern::Diamonds};
    case GameIcon::AndarBaharClassic:
      return {QColor(0x0a, 0x5a, 0x3a), colour::ink, BackgroundPattern::Dots};
  }
  return {colour::royal, colour::ink, BackgroundPattern::Rays};
}

}  // namespace

// The titles are indexed by the enum's value, so their order must follow GameIcon and
// kGameIconCount must not exceed the eleven entries. Values out of range are clamped to the first
// or last title instead of reading past the array.
QString gameTitle(GameIcon game) {
  static const char* const titles[] = {"FUN TARGET", "DOUBLE CHANCE", "JEETO JOKER",        "16 CARD",
                                       "52 CARD",    "KHELO RASHI",   "TITLI SORAT",        "HORSE RACE",
                                       "PING PONG",  "ANDAR BAHAR",   "ANDAR BAHAR CLASSIC"};
  return QString::fromLatin1(titles[std::clamp(int(game), 0, kGameIconCount - 1)]);
}

// Tries one line at full size first, then two lines, and shrinks the text only where a line is
// still too wide. The font starts at 40% of the band's height, but not below 8.
void drawTileTitle(QPainter& p, const QRectF& band, const QString& title, const QColor& c) {
  const QRectF tb = band.adjusted(band.width() * 0.05, 0, -band.width() * 0.05, 0);
  const QFont f = font(FontRole::Heading, std::max(8, int(band.height() * 0.4)));
  const qreal outline = std::max(1.0, band.height() / 22);
  if (textAdvance(f, title) <= tb.width()) {
    drawOutlinedText(p, tb, title, f, c, colour::textOutline, outline);
    return;
  }
  // Two lines, broken at the space nearest the middle; a line still too wide shrinks alone.
  qsizetype cut = -1;
  // "ANDAR BAHAR CLASSIC" has 19 characters, so the middle is 9. The spaces at 5 and 11 lie 4 and
  // 2 away, and 11 wins, giving "ANDAR BAHAR" over "CLASSIC". On a tie the earlier space stays.
  for (qsizetype i = 0; i < title.size(); ++i)
    if (title[i] == QLatin1Char(' ') && (cut < 0 || std::abs(i - title.size() / 2) < std::abs(cut - title.size() / 2)))
      cut = i;
  // A single word can't be broken, so it is shrunk to fit instead.
  if (cut < 0) {
    drawOutlinedText(p, tb, title, fittedFont(f, title, tb.size()), c, colour::textOutline, outline);
    return;
  }
  const QString lines[] = {title.left(cut), title.mid(cut + 1)};
  // The nudge moves the upper line down and the lower one up by 4% of the band's height, drawing
  // the two together.
  const qreal half = tb.height() / 2, nudge = tb.height() * 0.04;
  for (int k = 0; k < 2; ++k) {
    const QRectF line(tb.left(), tb.top() + k * half + (k == 0 ? nudge : -nudge), tb.width(), half);
    // The fit allows 1.5 times the line's height: in a band 40 high each half is 20, yet the text
    // may measure 30. This keeps the font's own line spacing from shrinking it needlessly.
    drawOutlinedText(p, line, lines[k], fittedFont(f, lines[k], QSizeF(line.width(), line.height() * 1.5)), c,
                     colour::textOutline, outline);
  }
}

void drawGameIcon(QPainter& p, const QRectF& box, const GameIconStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The margin of 4 leaves room for the border's outer half and for the 2 units a pressed tile
  // moves down.
  QRectF tile = box.adjusted(4, 4, -4, -4);
  if (style.pressed) tile.translate(0, 2);
  const qreal m = std::min(tile.width(), tile.height());
  const qreal r = m * 0.1;
  const QPainterPath shape = roundedRect(tile, r);
  const IconLook look = lookFor(style.game);

  // The shadow lies partly outside the tile, so it has to be painted before the clip is set. A
  // pressed tile has none, which makes it look pushed in.
  if (!style.pressed) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(roundedRect(tile.translated(0, m * 0.03), r));
  }
  // A second save, so that the clip alone can be dropped again before the border is drawn.
  p.save();
  p.setClipPath(shape);
  drawBackground(p, tile, {look.centre, look.edge, look.pattern, colour::gold, 0.1, true});
  const qreal titleH = style.showTitle ? tile.height() * 0.2 : 0;
  // For a box of 240 x 200 the tile is 232 x 192 and m is 192. With a title band of 38.4 the
  // picture gets about 201 x 127; without a title it grows down into the band's space.
  const QRectF pic = tile.adjusted(m * 0.08, m * 0.1, -m * 0.08, -titleH - m * 0.04);
  picture(p, pic, style.game);
  if (style.showTitle) {
    const QRectF band(tile.left(), tile.bottom() - titleH, tile.width(), titleH);
    QLinearGradient bg(band.topLeft(), band.bottomLeft());
    bg.setColorAt(0, QColor(0, 0, 0, 150));
    bg.setColorAt(1, QColor(0, 0, 0, 220));
    p.fillRect(band, bg);
    p.setPen(QPen(colour::gold, std::max(1.0, m * 0.012)));
    p.drawLine(band.topLeft(), band.topRight());
    drawTileTitle(p, band, gameTitle(style.game), colour::gold);
  }
  // Still inside the clip, so the darkening follows the rounded corners. It covers picture and
  // title but not the border, which comes later.
  if (style.pressed) p.fillRect(tile, QColor(0, 0, 0, 70));
  // Ends the clip. With it in place, the outer half of the border's stroke would be cut off.
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.pressed ? colour::goldLight : colour::gold, std::max(2.0, m * 0.025)));
  p.drawPath(shape);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  // The inset of 0.02 m is a fifth of the corner radius 0.1 m, so a radius of 0.8 r keeps this
  // fine line parallel to the border round the corners.
  p.drawPath(roundedRect(tile.adjusted(m * 0.02, m * 0.02, -m * 0.02, -m * 0.02), r * 0.8));
  p.restore();
}

}  // namespace art

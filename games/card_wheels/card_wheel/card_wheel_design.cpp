/*
 * Builds a card wheel game's whole screen from its table, one function for each area, as named
 * nodes under the root. The game code later finds these nodes by the same names, so a name or look
 * number changed here must change there too. The wheel's motion decides colours, the number of
 * wheels and what stands in the centre, while the cell count decides the board's grid. The areas
 * are added from back to front, and the status line must exist before the wheel, which places its
 * lights beneath it.
 */
#include "games/card_wheels/card_wheel/card_wheel_design.h"

#include "art/art.h"
#include "games/kernel/ticket_line.h"
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace games {
namespace {

using platform::Look;
using platform::LookAction;
using platform::Node;
using shell::ui::addDrawing;
using namespace art;

// In screen coordinates. The wheels are drawn around their own origin and placed here, so setting
// a rotation turns them about their middle.
constexpr QPointF kWheelCentre{292, 430};
constexpr qreal kWheelRadius = 200;

struct Palette {
  QColor centre, edge, accent;
};

// Blue for the two-wheel game, green for the one that slows down and snaps, and purple for the
// remaining motion.
Palette paletteOf(const CardWheelTable& t) {
  if (t.motion == WheelMotion::TwoWheelsSteady) return {QColor(0x12, 0x4a, 0x9a), colour::ink, colour::cyan};
  if (t.motion == WheelMotion::SlowDownSnap) return {QColor(0x0f, 0x7a, 0x46), QColor(0x04, 0x1c, 0x12), colour::lit};
  return {QColor(0x7a, 0x14, 0x6e), QColor(0x16, 0x06, 0x22), colour::magenta};
}

Node* text(Node& parent, const QString& name, const QRectF& box, int px, const QColor& c,
           Qt::Alignment align = Qt::AlignCenter) {
  auto* n = shell::ui::addText(parent, name, box, px, c, align);
  return n;
}

// Sets rank, suit and highlight; the other CardStyle fields keep their defaults.
CardStyle faceOf(const CardCell& cell, bool highlighted = false) {
  CardStyle s;
  s.rank = cell.rank;
  s.suit = cell.suit;
  s.highlighted = highlighted;
  return s;
}

// The card of a look number: card numbers 1 to 52 (13 x suit + rank).
CardCell cardOfNumber(int n) {
  static const QStringList ranks{QStringLiteral("A"), QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"), QStringLiteral("8"),
                                 QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"),
                                 QStringLiteral("K")};
  static const Suit suits[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};
  // Numbers outside the deck are clamped: 0 gives the ace of hearts and 60 the king of clubs. For
  // 27, k is 26, so 26 % 13 = 0 picks the ace and 26 / 13 = 2 picks diamonds.
  const int k = std::clamp(n, 1, 52) - 1;
  return {{}, ranks[k % 13], suits[k / 13]};
}

// Looks of a clip that shows one card of the game: by slot in Jeeto Joker, else by card number.
void cardLooks(Node& n, const CardWheelTable& t, const QRectF& r) {
  // With SuitRankCode there is one look for each cell of the game, so look 1 is slot 0. Otherwise
  // all 52 cards get a look, whatever the slot order of the board.
  const int looks = t.resultCode == ResultCode::SuitRankCode ? int(t.cells.size()) : 52;
  for (int look = 1; look <= looks; ++look) {
    const CardCell card = t.resultCode == ResultCode::SuitRankCode ? t.cells[look - 1] : cardOfNumber(look);
    // A card is the same wherever it lies: the strip of past draws shows one card in every cell
    // until the draws come in, drawn once.
    n.addLook(Look{{}, r, [r, card](QPainter& p) { drawCard(p, r, faceOf(card)); }, false,
                   QStringLiteral("card_wheel/card/%1/%2").arg(card.rank).arg(int(card.suit))});
  }
  n.gotoLook(1);
}

// The look number is the multiplier itself: look 5 reads 5X. Look 1 draws nothing, so an ordinary
// draw shows no badge, and 10 is the highest multiplier with a picture.
void multiplierLooks(Node& n, const QRectF& r) {
  n.addLook(Look{{}, r, [](QPainter&) {}});
  for (int k = 2; k <= 10; ++k)
    n.addLook(Look{{}, r, [r, k](QPainter& p) {
                     p.setRenderHint(QPainter::Antialiasing);
                     QRadialGradient g(r.center(), r.width() / 2);
                     g.setColorAt(0, colour::goldLight);
                     g.setColorAt(1, colour::orange);
                     p.setPen(QPen(colour::redDark, 2));
                     p.setBrush(g);
                     p.drawEllipse(r.adjusted(1, 1, -1, -1));
                     drawOutlinedText(p, r, QStringLiteral("%1X").arg(k),
                                      font(FontRole::Heading, int(r.height() * 0.45)), colour::white, colour::redDark,
                                      2);
                   }});
  n.gotoLook(1);
}

void background(Node& root, const CardWheelTable& t) {
  const Palette pal = paletteOf(t);
  // The palette is captured by value because the drawing code runs after this function has
  // returned; the other drawings on this screen follow the same rule.
  addDrawing(root, QStringLiteral("bg"), QRectF(0, 0, 1366, 768), [pal](QPainter& p, const QRectF& r) {
    drawBackground(p, r, {pal.centre, pal.edge, BackgroundPattern::Diamonds, colour::gold, 0.06, true});
  })->setOpaque(true);
}

void topBar(Node& root, const CardWheelTable& t) {
  const auto& n = t.names;
  // The plate holds the balance alone: these games write no greeting, and their player text
  // stands beside it for whatever the server may send.
  shell::kit::addTopBar(root, {t.title, {}, n.balance, shade(paletteOf(t).edge, 0.15), 36});
  shell::kit::addFitText(root, n.player, QRectF(428, 9, 110, 46), font(FontRole::Body, 18), colour::goldLight);
  shell::ui::addToggle(root, n.printToggle, QRectF(950, 10, 142, 44), QStringLiteral("PRINT"));
  shell::ui::addToggle(root, n.autoClaimToggle, QRectF(1098, 10, 200, 44), QStringLiteral("AUTO CLAIM"));
  // The close control is a round cross at the far corner; a second one, where the game has it,
  // is a labelled way back to the lobby, well apart from it.
  shell::ui::addCloseButton(root, n.close.value(0), QPointF(1306, 8), 48);
  if (n.close.size() > 1)
    shell::ui::addButton(root, n.close.value(1), QRectF(840, 10, 100, 44), QStringLiteral("LOBBY"), colour::royal);
}

// The bottom band of 52 Card: the drawn card in its frame, the status and ticket lines beside it.
constexpr QRectF kResultBand{14, 660, 548, 102};
// The card's centre, not its corner. Its 68 by 92 picture spans 32 to 100 across and 665 to 757
// down, which keeps it inside the band's 660 to 762.
constexpr QPointF kResultCard{66, 711};

// Adds the countdown and totals, then the status and ticket lines. The two-wheel game has a band
// at the bottom for these lines, while the others place them near the wheel's foot because their
// history strip fills the bottom.
void infoPanels(Node& root, const CardWheelTable& t) {
  const auto& n = t.names;
  shell::kit::addCountdown(root, {QRectF(14, 74, 190, 116), n.timer, QStringLiteral("TIME LEFT"), 44});
  shell::kit::TotalsList totals{QRectF(212, 74, 350, 116), {}, 116};
  totals.rows = {{QStringLiteral("DRAW NO."), n.drawNumber, {}, QStringLiteral("0")},
                 {QStringLiteral("NEXT DRAW"), n.drawTime, {}, QStringLiteral("--:--")},
                 {QStringLiteral("PLAY"), n.total, {}, QStringLiteral("0")},
                 {QStringLiteral("WIN"), n.win, colour::lit, QStringLiteral("0")}};
  shell::kit::addTotals(root, totals);
  if (t.motion == WheelMotion::TwoWheelsSteady) {
    shell::kit::addHistoryPanel(root, kResultBand, {});
    // Starts 52 right of the card's centre, at 118, and is 432 wide, so it ends at 550, 12 inside
    // the band's right edge. The height of 86 is then split into two lines of 43, status above and
    // ticket below.
    const QRectF lines(kResultCard.x() + 52, kResultBand.top() + 8, kResultBand.right() - kResultCard.x() - 64,
                       kResultBand.height() - 16);
    shell::kit::addFitText(root, n.info, QRectF(lines.topLeft(), QSizeF(lines.width(), lines.height() / 2)),
                           font(FontRole::Body), colour::goldLight);
    placeTicketLine(root, QRectF(lines.left(), lines.center().y(), lines.width(), lines.height() / 2),
                    Qt::AlignCenter);
    return;
  }
  shell::kit::addFitText(root, n.info, QRectF(20, 630, 540, 30), font(FontRole::Body), colour::goldLight);
  // At the wheel's foot, above the status line's right end: the history strip is right below.
  placeTicketLine(root, QRectF(450, 588, 142, 46), Qt::AlignCenter);
}

// Puts each rank on the segment its rest angle belongs to, so the drawn wheel agrees with
// turnWheelsTo, which uses the same angles. This relies on the first 13 cells being one suit's
// ranks, since only their rank and angle are read.
QStringList rankWheelLabels(const CardWheelTable& t) {
  QStringList labels(13);
  for (int r = 0; r < 13; ++r) labels[wheelSegmentAt(t.restAngle[r], 13)] = t.cells[r].rank;
  return labels;
}

void wheel(Node& root, const CardWheelTable& t) {
  // Centred on the node's origin, which is the point the wheel turns about.
  const QRectF face(-kWheelRadius, -kWheelRadius, 2 * kWheelRadius, 2 * kWheelRadius);
  const Palette pal = paletteOf(t);
  // The light ring: look 1 at rest, the others chase round the rim.
  auto* light = root.add(QStringLiteral("blink_light"));
  light->setPos(kWheelCentre);
  light->setMouseEnabled(false);
  constexpr int kLights = 24;
  // One control per lamp, each drawn once lit and once dark: a look of the ring only switches
  // the lamps that change, so a chase frame repaints a few lamps rather than the whole rim.
  std::vector<Node*> lamps;
  for (int i = 0; i < kLights; ++i) {
    // Lamp 0 stands at the top and the rest follow clockwise, 15 degrees apart and 16 outside the
    // rim. Lamp 6, at 90 degrees, has sine 1 and cosine 0, so it lies at (216, 0), straight to the
    // right.
    const qreal a = qDegreesToRadians(i * 360.0 / kLights);
    const QPointF at(std::sin(a) * (kWheelRadius + 16), -std::cos(a) * (kWheelRadius + 16));
    auto* lamp = light->add(QStringLiteral("blink_light_%1").arg(i));
    lamp->setMouseEnabled(false);
    // The order fixes the look numbers: look 1 is lit and look 2 dark, as the ring's look actions
    // below expect.
    for (bool on : {true, false})
      lamp->addLook(Look{{}, QRectF(at - QPointF(9, 9), QSizeF(18, 18)), [at, on, pal](QPainter& p) {
                           p.setRenderHint(QPainter::Antialiasing);
                           QRadialGradient g(at, 9);
                           g.setColorAt(0, on ? colour::white : shade(pal.accent, -0.5));
                           g.setColorAt(0.5, on ? colour::lit : shade(pal.accent, -0.6));
                           g.setColorAt(1, Qt::transparent);
                           p.setPen(Qt::NoPen);
                           p.setBrush(g);
                           p.drawEllipse(at, 9, 9);
                         }});
    lamps.push_back(lamp);
  }
  // The ring's own looks are empty; their actions only switch the lamps. Look 1 lights every
  // second lamp. The others light two and darken two: look 2 lights lamps 2 and 3, look 3 lights 1
  // and 2, so the pairs move back by one lamp a step. The lamp count must stay a multiple of 4, as
  // 24 is, or the pattern breaks where the ring closes.
  for (int look = 1; look <= 20; ++look) {
    light->addLook(Look{});
    light->setLookAction(look, LookAction{false, false, [lamps, look](Node&) {
                                            for (int i = 0; i < int(lamps.size()); ++i) {
                                              const bool on = look == 1 ? i % 2 == 0 : (i + look) % 4 < 2;
                                              lamps[i]->gotoLook(on ? 1 : 2);
                                            }
                                          }});
  }
  light->gotoLook(1);
  // The status line at the wheel's foot reads over the lowest lamp.
  if (Node* info = root.child(t.names.info)) light->stackBefore(info);

  const auto& names = t.names;
  // The two-wheel game has an outer wheel of ranks and an inner wheel of suits, turned separately.
  // The names' first entry is the rank wheel and the second the suit wheel, the order turnWheelsTo
  // relies on.
  if (t.motion == WheelMotion::TwoWheelsSteady) {
    auto* rank = root.add(names.wheels.value(0));
    rank->setPos(kWheelCentre);
    rank->setMouseEnabled(false);
    const QStringList labels = rankWheelLabels(t);
    rank->addLook(Look{{}, face, [face, labels](QPainter& p) {
                         WheelStyle st;
                         st.labels = labels;
                         st.colours = {colour::red, colour::royal};
                         st.orientation = LabelOrientation::Tangential;
                         // Keeps the ranks well outside the suit wheel, which covers the inner
                         // 0.56 of the radius. That wheel also draws the hub, so this one leaves
                         // it out.
                         st.labelRadius = 0.8;
                         st.hub = false;
                         drawWheel(p, face, st);
                       }});
    rank->gotoLook(1);
    rank->setMotionCached(true);
    // Added after the rank wheel so that it lies over its middle.
    auto* suit = root.add(names.wheels.value(1));
    suit->setPos(kWheelCentre);
    suit->setMouseEnabled(false);
    const QRectF inner(-kWheelRadius * 0.56, -kWheelRadius * 0.56, kWheelRadius * 1.12, kWheelRadius * 1.12);
    QStringList glyphs(13);
    QList<QColor> glyphColours;
    static const Suit order[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};
    for (int pos = 0; pos < 13; ++pos) {
      // Suits are dealt backwards round the 13 positions: position 0 gives index 0, hearts;
      // position 12 gives 1, spades; position 11 gives 2, diamonds. Since 13 is not a multiple of
      // 4, hearts appears four times and the others three, and positions 0 and 1 are both hearts.
      // The suitRest angles must match this arrangement.
      const Suit s = order[((13 - pos) % 13) % 4];
      glyphs[pos] = suitGlyph(s);
      glyphColours << (s == Suit::Hearts || s == Suit::Diamonds ? colour::suitRed : colour::black);
    }
    suit->addLook(Look{{}, inner, [inner, glyphs, glyphColours](QPainter& p) {
                         WheelStyle st;
                         st.labels = glyphs;
                         st.labelColours = glyphColours;
                         st.colours = {colour::cream, shade(colour::gold, 0.4)};
                         st.orientation = LabelOrientation::Tangential;
                         st.labelRadius = 0.74;
                         st.studs = false;
                         st.hub = true;
                         drawWheel(p, inner, st);
                       }});
    suit->gotoLook(1);
    suit->setMotionCached(true);
  } else {
    // The single-wheel games show whole cards on the segments, one for each cell.
    auto* w = root.add(names.wheels.value(0));
    w->setPos(kWheelCentre);
    w->setMouseEnabled(false);
    const int segments = int(t.cells.size());
    QList<CardCell> faces(segments);
    // Slots are not in wheel order, so each card goes to the segment its rest angle points at. The
    // same artTurn is used here and as the drawing's rotation; if the two differed, the wheel
    // would stop on a card other than the result.
    for (int s = 0; s < segments; ++s) faces[wheelSegmentAt(t.restAngle[s], segments, t.artTurn)] = t.cells[s];
    w->addLook(Look{{}, face, [face, faces, pal, turn = t.artTurn](QPainter& p) {
                      WheelStyle st;
                      // One blank label for each segment, as the card art drawn below takes the
                      // place of text.
                      st.labels = QStringList(faces.size());
                      st.rotation = turn;
                      st.colours = {shade(pal.centre, 0.1), colour::royal};
                      st.hub = true;
                      st.segmentArt = [faces](QPainter& q, int i, const QRectF& box) {
                        drawCard(q, box, faceOf(faces[i]));
                      };
                      drawWheel(p, face, st);
                    }});
    w->gotoLook(1);
    w->setMotionCached(true);
  }
  // Added after the wheels so that it lies over them. It runs from 194 to 268 down the screen, and
  // with the rim's top at 230 its tip reaches 38 into the wheel.
  addDrawing(root, QStringLiteral("wheel_pointer"),
             QRectF(kWheelCentre.x() - 26, kWheelCentre.y() - kWheelRadius - 36, 52, 74),
             [](QPainter& p, const QRectF& r) {
               drawPointer(p, r, {PointerDirection::Down, colour::gold, colour::red});
             });
}

// Builds what the result is shown on. The SlowDownNoSnap game gets a round hub with a text and a
// crown; the others get a card with a multiplier badge, inside the wheel for SlowDownSnap and in
// the bottom band for the two-wheel game.
void centre(Node& root, const CardWheelTable& t) {
  const auto& n = t.names;
  if (t.motion == WheelMotion::SlowDownNoSnap) {
    // The hub: look 1 the plain hub, look k the draw's multiplier k; the drawn card's name below.
    auto* hub = root.add(n.centre);
    hub->setPos(kWheelCentre);
    hub->setMouseEnabled(false);
    const QRectF r(-72, -72, 144, 144);
    // As with the badge, the look number is the multiplier, but look 1 carries the word JOKER here
    // instead of staying empty, because the hub is visible between draws.
    for (int k = 1; k <= 10; ++k)
      hub->addLook(Look{{}, r, [r, k](QPainter& p) {
                          p.setRenderHint(QPainter::Antialiasing);
                          QRadialGradient g(r.center() - QPointF(0, 20), r.width() * 0.7);
                          g.setColorAt(0, shade(colour::purple, 0.3));
                          g.setColorAt(1, shade(colour::purple, -0.6));
                          p.setPen(QPen(colour::gold, 6));
                          p.setBrush(g);
                          p.drawEllipse(r.adjusted(4, 4, -4, -4));
                          drawOutlinedText(p, QRectF(r.left(), r.top() + 34, r.width(), 46),
                                           k == 1 ? QStringLiteral("JOKER") : QStringLiteral("%1X").arg(k),
                                           font(FontRole::Heading, k == 1 ? 26 : 38), colour::gold, colour::textOutline,
                                           2);
                        }});
    hub->gotoLook(1);
    // A child of the hub, which is how the game reaches it: the centre's name followed by
    // ".winTxt".
    text(*hub, QStringLiteral("winTxt"), QRectF(-60, 12, 120, 44), 34, colour::white);
    // The spin figure: a crown that sparkles while the wheel turns and rests on look 10.
    auto* figure = root.add(n.figure);
    // At this scale the crown spans roughly 58 to 37 above the wheel's centre, so it ends where
    // the hub's heading begins, 38 above it.
    figure->setPos(kWheelCentre.x(), kWheelCentre.y() - 46);
    figure->setScaleXY(0.55, 0.55);
    figure->setMouseEnabled(false);
    for (int look = 1; look <= 10; ++look)
      figure->addLook(Look{{}, QRectF(-40, -30, 80, 52), [look](QPainter& p) {
                             p.setRenderHint(QPainter::Antialiasing);
                             QPainterPath crown;
                             crown.moveTo(-32, 16);
                             crown.lineTo(-36, -14);
                             crown.lineTo(-16, 2);
                             crown.lineTo(0, -22);
                             crown.lineTo(16, 2);
                             crown.lineTo(36, -14);
                             crown.lineTo(32, 16);
                             crown.closeSubpath();
                             // The glow grows from an opacity of 0.37 on look 1 to 0.93 on look 9.
                             // Look 10 has none, which makes it the resting look that setUp
                             // chooses.
                             if (look < 10) drawGlow(p, crown, withAlpha(colour::lit, 0.3 + 0.07 * look), 10);
                             QLinearGradient g(0, -22, 0, 16);
                             g.setColorAt(0, colour::goldLight);
                             g.setColorAt(1, colour::goldDark);
                             p.setPen(QPen(shade(colour::goldDark, -0.4), 2));
                             p.setBrush(g);
                             p.drawPath(crown);
                           }});
    figure->gotoLook(10);
    return;
  }
  auto* card = root.add(n.centre);
  const bool inHub = t.motion == WheelMotion::SlowDownSnap;
  // The node's origin is the card's centre in both places, so only the position and the size of
  // the rectangle differ.
  card->setPos(inHub ? kWheelCentre : kResultCard);
  card->setMouseEnabled(false);
  const QRectF r = inHub ? QRectF(-58, -80, 116, 160) : QRectF(-34, -46, 68, 92);
  cardLooks(*card, t, r);
  auto* badge = card->add(QStringLiteral("bonus"));
  // Positions are relative to the card's centre, and the badge hangs over the top right corner. In
  // the hub it sits at (40, -62) with a half width of 26, so it reaches 66, 8 beyond the card's
  // edge at 58.
  badge->setPos(r.right() - (inHub ? 18 : 4), r.top() + (inHub ? 18 : 14));
  badge->setMouseEnabled(false);
  multiplierLooks(*badge, inHub ? QRectF(-26, -26, 52, 52) : QRectF(-20, -20, 40, 40));
}

void bonusClips(Node& root, const CardWheelTable& t) {
  // Four places, left and right of the wheel's centre, above and below. The table may name at most
  // four bonus clips, since each takes its place by index.
  const QList<QPointF> at{{kWheelCentre.x() - 190, 250},
                          {kWheelCentre.x() + 190, 250},
                          {kWheelCentre.x() - 190, 600},
                          {kWheelCentre.x() + 190, 600}};
  for (int i = 0; i < t.names.bonusClips.size(); ++i) {
    auto* b = root.add(t.names.bonusClips[i]);
    b->setPos(at[i]);
    b->setMouseEnabled(false);
    for (int look = 1; look <= 16; ++look) {
      // Swings between 0.7 and 1: look 2 gives 1, look 6 gives 0.7 and look 8 is back at 0.85.
      // Sixteen looks therefore make two full pulses.
      const qreal pulse = 0.85 + 0.15 * std::sin(look * M_PI / 4);
      // The bursts are alike and the pulse repeats every eight looks: one picture per step for all.
      const QString shared = QStringLiteral("card_wheel_bonus_%1").arg(look % 8);
      b->addLook(Look{{}, QRectF(-60, -60, 120, 120), [pulse](QPainter& p) {
                        p.setRenderHint(QPainter::Antialiasing);
                        QPainterPath star;
                        // Sixteen corners, 22.5 degrees apart and starting at the top, alternate
                        // between an outer radius of 52 and an inner one of 30, which makes a star
                        // of eight points.
                        for (int k = 0; k < 16; ++k) {
                          const qreal a = qDegreesToRadians(k * 22.5);
                          const qreal rad = (k % 2 ? 30 : 52) * pulse;
                          const QPointF pt(std::sin(a) * rad, -std::cos(a) * rad);
                          k ? star.lineTo(pt) : star.moveTo(pt);
                        }
                        star.closeSubpath();
                        drawGlow(p, star, withAlpha(colour::lit, 0.6), 12);
                        p.setPen(QPen(colour::redDark, 2));
                        p.setBrush(colour::gold);
                        p.drawPath(star);
                        drawOutlinedText(p, QRectF(-50, -16, 100, 32), QStringLiteral("BONUS"),
                                         font(FontRole::Heading, 20), colour::white, colour::redDark, 2);
                      }, false, shared});
    }
    b->setLookAction(16, LookAction{false, false, {}});
    b->gotoLook(1);
    // Stays hidden from the start; setUp also stops and hides these clips on each entry.
    b->setVisible(false);
  }
}

// The board's geometry: cells in a grid with line buttons above the columns and left of the rows.
struct Grid {
  QPointF origin;  // top-left of the first cell
  QSizeF cell;
  qreal gap = 8;
  QHash<int, QPoint> at;  // slot -> (column, row)
  QList<QPair<QString, QRectF>> lines;
};

// Chooses the grid from the number of cells alone: 12, 16, or otherwise rows of 13, for which at
// most 52 cells fit. Slots count suit by suit. Slot 7 is column 2, row 1 on the board of 12, but
// column 1, row 3 on the board of 16.
Grid gridOf(const CardWheelTable& t) {
  Grid g;
  const int n = int(t.cells.size());
  // Tall enough for the labels at 16 px.
  constexpr qreal lineHeight = 44;
  if (n == 12) {  // suits in columns, ranks in rows
    g.origin = {680, 134};
    g.cell = {118, 136};
    for (int s = 0; s < 12; ++s) g.at[s] = QPoint(s / 3, s % 3);
  } else if (n == 16) {  // suits in columns, ranks in rows
    g.origin = {680, 134};
    g.cell = {118, 99};
    for (int s = 0; s < 16; ++s) g.at[s] = QPoint(s / 4, s % 4);
  } else {  // suits in rows (hearts, clubs, diamonds, spades), ranks in columns
    g.origin = {650, 130};
    g.cell = {49, 60};
    g.gap = 4;
    // Turns the suit's index in slot order into its row. Slot 20 is the second suit's eighth card:
    // 20 % 13 = 7 gives the column and rowOf[1] = 3 the bottom row.
    const int rowOf[] = {0, 3, 2, 1};
    for (int s = 0; s < n; ++s) g.at[s] = QPoint(s % 13, rowOf[s / 13]);
  }
  for (const CardLine& line : t.lines) {
    // A line whose members share a column heads that column; otherwise it leads their row.
    const QPoint first = g.at.value(line.members.first());
    bool oneColumn = true;
    // On the board of 16, members 0 to 3 all lie in column 0, so their button heads that column.
    // Members 0, 4, 8 and 12 lie in four columns, so theirs stands left of row 0.
    for (int m : line.members) oneColumn = oneColumn && g.at.value(m).x() == first.x();
    const qreal stepX = g.cell.width() + g.gap, stepY = g.cell.height() + g.gap;
    QRectF box;
    if (oneColumn)
      box = QRectF(g.origin.x() + first.x() * stepX, g.origin.y() - lineHeight - 6, g.cell.width(), lineHeight);
    else
      box = QRectF(g.origin.x() - 70, g.origin.y() + first.y() * stepY + g.cell.height() / 2 - 24, 64, 48);
    g.lines << qMakePair(line.name, box);
  }
  return g;
}

// The board's frame: the cells with the line buttons above and left of them.
QRectF boardPanelOf(const CardWheelTable& t, const Grid& g) {
  const int cols = t.cells.size() == 52 ? 13 : 4;
  const int rows = t.cells.size() == 12 ? 3 : 4;
  // Both values bring the panel's top to 74, level with the countdown and totals: 134 - 60 for the
  // small boards and 130 - 56 for the full deck.
  const qreal top = t.cells.size() == 52 ? 56 : 60;
  // The 84 on the left takes in the row buttons, which begin 70 before the cells. For 52 cells the
  // panel is 781 wide and 320 high, so it ends at 394, above the history strip's 406.
  return QRectF(g.origin.x() - 84, g.origin.y() - top, cols * (g.cell.width() + g.gap) - g.gap + 96,
                rows * (g.cell.height() + g.gap) - g.gap + top + 12);
}

QString lineLabel(const CardWheelTable& t, const QString& name) {
  static const QHash<QString, QString> words{{QStringLiteral("jacks"), QStringLiteral("J")},
                                             {QStringLiteral("queens"), QStringLiteral("Q")},
                                             {QStringLiteral("kings"), QStringLiteral("K")},
                                             {QStringLiteral("ace"), QStringLiteral("A")}};
  // Only the part after the last underscore counts. A suit is known by its full word, with or
  // without something after it, or by its exact short form, so a name ending in "_spd" gives the
  // spade sign.
  const QString last = name.section(QLatin1Char('_'), -1);
  if (last.startsWith(QLatin1String("hearts")) || last == QLatin1String("hrt")) return suitGlyph(Suit::Hearts);
  if (last.startsWith(QLatin1String("spades")) || last == QLatin1String("spd")) return suitGlyph(Suit::Spades);
  if (last.startsWith(QLatin1String("diamonds")) || last == QLatin1String("dce")) return suitGlyph(Suit::Diamonds);
  if (last.startsWith(QLatin1String("clubs")) || last == QLatin1String("clb")) return suitGlyph(Suit::Clubs);
  (void)t;
  // An ending not in the table becomes the label as it stands.
  return words.value(last, last);
}

// Lays the panel, then the cells, the line buttons and last the closed look, which has to lie over
// all of them. A cell's node sits at its top left corner, so everything inside it is measured from
// there.
void board(Node& root, const CardWheelTable& t) {
  const Grid g = gridOf(t);
  shell::kit::addBoardPanel(root, boardPanelOf(t, g));
  const QFont valueFont = font(FontRole::Heading, t.cells.size() == 52 ? 16 : 22);
  for (int s = 0; s < t.cells.size(); ++s) {
    const QPoint at = g.at.value(s);
    const QRectF box(g.origin.x() + at.x() * (g.cell.width() + g.gap),
                     g.origin.y() + at.y() * (g.cell.height() + g.gap), g.cell.width(), g.cell.height());
    auto* cell = root.add(t.cells[s].name);
    cell->setPos(box.topLeft());
    const QRectF r(QPointF(0, 0), box.size());
    const CardCell card = t.cells[s];
    const qreal h = t.cells.size() == 52 ? 22 : 32;
    const qreal half = std::min(r.width() * 0.45, 40.0);
    // The plate that carries the stake, 4 above the cell's foot. A cell 49 wide gets a plate of
    // about 44 by 22. A cell 118 wide would allow 53 for the half width, but the cap of 40 holds
    // the plate to 80 by 32.
    const QRectF chip(r.center().x() - half, r.bottom() - h - 4, 2 * half, h);
    // The card keeps its shape in the cell; a staked card glows round its own edge.
    const qreal faceW = std::min(r.width(), r.height() * 5 / 7);
    // The face has a card's 5 to 7 proportion and is centred in the cell: a cell of 118 by 136
    // gives a face about 97 wide, while one of 49 by 60 gives about 43.
    const QRectF face(r.center().x() - faceW / 2, r.top(), faceW, r.height());
    // The plain look comes first and the staked one second, the numbers showCell uses. The
    // picture's area is 6 larger on each side to leave room for the glow.
    for (bool staked : {false, true})
      cell->addLook(Look{{}, r.adjusted(-6, -6, 6, 6), [r, face, card, staked, chip](QPainter& p) {
                           p.setRenderHint(QPainter::Antialiasing);
                           if (staked) drawGlow(p, roundedRect(face.adjusted(1, 1, -1, -1), 6), colour::lit, 8);
                           drawCard(p, r, faceOf(card, staked));
                           // The plate belongs to the staked look only; a plain cell ends with its
                           // card.
                           if (!staked) return;
                           QLinearGradient gr(chip.topLeft(), chip.bottomLeft());
                           gr.setColorAt(0, colour::goldLight);
                           gr.setColorAt(1, colour::gold);
                           p.setPen(QPen(colour::goldDark, 1.5));
                           p.setBrush(gr);
                           p.drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);
                         }});
    cell->gotoLook(1);
    // showCell looks this child up by name and writes the stake into it. It lies exactly over the
    // plate and ignores the mouse, so a press on the number still reaches the cell.
    auto* value = cell->add(QStringLiteral("value_txt"));
    value->setPos(chip.topLeft());
    value->setTextStyle(
        {QRectF(QPointF(0, 0), chip.size()), valueFont, colour::ink, Qt::AlignCenter, false, Qt::transparent});
    value->setMouseEnabled(false);
  }
  for (const auto& [name, box] : g.lines) {
    const QString label = lineLabel(t, name);
    // The label decides the colour: the two red suits get red buttons, and black suits and ranks
    // blue ones.
    const bool red = label == suitGlyph(Suit::Hearts) || label == suitGlyph(Suit::Diamonds);
    shell::ui::addButton(root, name, box, label, red ? colour::red : colour::royal, 12);
  }
  shell::kit::addClosedLook(root, boardPanelOf(t, g));
}

void chips(Node& root, const CardWheelTable& t) {
  const int n = int(t.coins.size());
  // The coins share a width of 680 evenly, each centred in its step. Eight coins give a step of 85
  // and put the first at 617.5. Up to nine fit side by side; with ten, the step of 68 is less than
  // a coin's 70.
  const qreal size = 70, step = 680.0 / n;
  for (int k = 0; k < n; ++k)
    shell::kit::addCoin(root, t.coinNames[k], t.coins[k], QPointF(610 + k * step + (step - size) / 2, 572), size);
}

void controls(Node& root, const CardWheelTable& t) {
  // The four main buttons stand in one row with the claim row below. The free stretch from 1070 to
  // 1180, between REPEAT and BUY, is where the LUCKY button goes.
  const auto& n = t.names;
  shell::ui::addButton(root, n.doubleUp, QRectF(600, 654, 150, 50), QStringLiteral("DOUBLE"), colour::royal);
  shell::ui::addButton(root, n.clear, QRectF(760, 654, 150, 50), QStringLiteral("CLEAR"), colour::red);
  shell::ui::addButton(root, n.repeat, QRectF(920, 654, 150, 50), QStringLiteral("REPEAT"), colour::orange);
  shell::ui::addButton(root, n.buy, QRectF(1180, 654, 170, 50), QStringLiteral("BUY"), colour::green);
  shell::kit::addClaimRow(root, {QRectF(600, 710, 750, 50), n.claimField, n.claim});
  // A LuckyOne game has this single random button and no column beside the board.
  if (t.random == RandomPick::LuckyOne) {
    shell::ui::addButton(root, t.randomButtons.value(0), QRectF(1080, 654, 90, 50), QStringLiteral("LUCKY"),
                         colour::magenta);
    return;
  }
  // The random picks stand in a column beside the board.
  addDrawing(root, QStringLiteral("random_caption"), QRectF(1210, 84, 140, 30), [](QPainter& p, const QRectF& r) {
    drawOutlinedText(p, r, QStringLiteral("RANDOM"), font(FontRole::Heading, 20), colour::gold, colour::textOutline, 2);
  });
  // Buttons 92 high at steps of 108 leave 16 between them. Each is labelled with the number of
  // cells it picks, from the same list wireBetting reads.
  for (int i = 0; i < t.randomButtons.size(); ++i)
    shell::ui::addButton(root, t.randomButtons[i], QRectF(1222, 124 + i * 108, 116, 92),
                         QString::number(t.randomCounts.value(i)), colour::teal, 20);
}

// Where the strip of past draws stands: under the board in 52 Card, under the wheel otherwise.
constexpr QRectF kBoardHistory{566, 406, 786, 160};
// Lies below the status line, which ends at 660 in the games that use this strip.
constexpr QRectF kWheelHistory{14, 664, 548, 98};

void history(Node& root, const CardWheelTable& t) {
  const auto& n = t.names;
  if (t.history == HistoryKind::SlotsTimed) {
    // Twenty past draws in two rows of ten under the board, each card over its draw time.
    shell::kit::addHistoryPanel(root, kBoardHistory, {});
    // Rounded up, so an odd count puts the extra cell in the first row: 19 cells make 10 and 9.
    // For 20 cells the step is 76.6.
    const int perRow = (t.historyCells + 1) / 2;
    const qreal step = (kBoardHistory.width() - 20) / perRow;
    const QSizeF card(40, 54);
    for (int i = 0; i < t.historyCells; ++i) {
      auto* cell = root.add(n.historyCell + QString::number(i));
      // Rows are 76 apart, enough for a card of 54 with its time of 20 below.
      cell->setPos(kBoardHistory.left() + 10 + (i % perRow) * step + (step - card.width()) / 2,
                   kBoardHistory.top() + 6 + (i / perRow) * 76);
      cell->setMouseEnabled(false);
      cardLooks(*cell, t, QRectF(QPointF(0, 0), card));
      auto* time = cell->add(QStringLiteral("tme"));
      // The time is wider than its card, so it starts left of it to stay centred. With a step of
      // 76.6 the text is 68.6 wide and begins 14.3 before the card's edge.
      time->setPos(-(step - 8 - card.width()) / 2, card.height());
      time->setTextStyle({QRectF(0, 0, step - 8, 20), font(FontRole::Condensed, 16), colour::silver, Qt::AlignCenter,
                          true, withAlpha(colour::textOutline, 0.7)});
      time->setMouseEnabled(false);
    }
    return;
  }
  shell::kit::addHistoryPanel(root, kWheelHistory, {});
  // The draws that carry a time stand first; the older ones without a time after a rule.
  const int timed = t.historyTimes > 0 ? std::min(t.historyTimes, t.historyCells) : 0;
  // The gap for the rule is needed only when both kinds of cell are present; with all cells timed,
  // or none, the strip is divided evenly.
  const qreal rule = timed > 0 && timed < t.historyCells ? 18 : 0;
  // For 10 cells of which 5 are timed, the step is (548 - 20 - 18) / 10 = 51 and a card is 39
  // wide.
  const qreal step = (kWheelHistory.width() - 20 - rule) / t.historyCells;
  // Cards are 60 high where a time must fit beneath them and 80 where no cell has one. The cap of
  // 48 keeps a short strip from stretching its cards.
  const QSizeF card(std::min(step - 12, 48.0), timed > 0 ? 60 : 80);
  const qreal top = kWheelHistory.top() + (timed > 0 ? 6 : 9);
  // Cells from the first untimed one onward move right by the width of the gap. In the example of
  // 10 cells, cell 4 starts at 234 and cell 5 at 303.
  auto xOf = [&](int i) {
    return kWheelHistory.left() + 10 + i * step + (i >= timed && rule > 0 ? rule : 0) + (step - card.width()) / 2;
  };
  if (rule > 0) {
    // Halfway between the right edge of the last timed card and the left edge of the first untimed
    // one: with those numbers, (234 + 39 + 303) / 2 = 288.
    const qreal x = (xOf(timed - 1) + card.width() + xOf(timed)) / 2;
    addDrawing(root, QStringLiteral("history_rule"), QRectF(x - 2, kWheelHistory.top() + 12, 4, 74),
               [](QPainter& p, const QRectF& r) {
                 p.fillRect(QRectF(r.center().x() - 1, r.top(), 2, r.height()), withAlpha(colour::gold, 0.5));
               });
  }
  for (int i = 0; i < t.historyCells; ++i) {
    const qreal x = xOf(i);
    auto* cell = root.add(n.historyCell + QString::number(i));
    cell->setPos(x, top);
    cell->setMouseEnabled(false);
    cardLooks(*cell, t, QRectF(QPointF(0, 0), card));
    // The bonus text belongs to the root, not to the cell, and is added after it so that it reads
    // over the card's top right corner.
    text(root, n.historyBonus + QString::number(i), QRectF(x - 6, top - 2, card.width() + 12, 20), 16, colour::lit,
         Qt::AlignRight | Qt::AlignTop);
    // Only the first `timed` cells have a time node, so code that writes times must stay below
    // that count.
    if (i < timed)
      text(root, n.historyTime + QString::number(i), QRectF(x - 8, top + card.height() + 1, card.width() + 16, 20), 16,
           colour::silver);
  }
}

void winPopup(Node& root, const CardWheelTable& t) {
  // The pop-up stays into the betting that opens with it, so it lies over the strip of past
  // draws, the one piece the player neither bets on nor reads the result from: the wheel, the
  // result card, the board, the chips and the buttons stay in view and in reach, undimmed.
  // Its title's ribbon stands above the panel's body, so the box reaches up by the ribbon's half.
  const QRectF at = t.history == HistoryKind::SlotsTimed ? kBoardHistory.adjusted(0, -14, 0, 2)
                                                         : kWheelHistory.adjusted(0, -10, 0, 2);
  QPainterPath spared;
  spared.addRect(shell::kit::zone::stage);
  shell::kit::addWinPopup(root, {t.names.popup, QStringLiteral("win_txt"), at.center(), at.size(),
                                 QStringLiteral("YOU WIN"), at.height() > 120 ? 72 : 56, spared});
}

void messages(Node& root, const CardWheelTable& t) {
  auto* msg = shell::clips::addContentsMessageBox(root, t.names.message, kCardMessageBox);
  // The box lies over the board, so it must let presses through to the cells beneath.
  msg->setMouseEnabled(false);
  // The text is restyled only if both nested children are found, with the same margin of 14 at the
  // sides and 12 above and below.
  if (auto* txt = msg->child(u"contents") ? msg->child(u"contents")->child(u"txt_msg") : nullptr)
    txt->setTextStyle({QRectF(14, 12, kCardMessageBox.width() - 28, kCardMessageBox.height() - 24),
                       font(FontRole::Heading, 28), colour::white, Qt::AlignCenter, true, colour::textOutline});
  shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768));
}

}  // namespace

// The returned function holds a pointer to the table, not a copy, so the table must outlive every
// building of the screen. The order of the calls is also the stacking order: infoPanels has to
// come before wheel, which looks for the status line, and messages comes last to lie on top.
platform::Design cardWheelDesign(const CardWheelTable& table) {
  const CardWheelTable* t = &table;
  return [t](Node& root) {
    background(root, *t);
    topBar(root, *t);
    infoPanels(root, *t);
    history(root, *t);
    wheel(root, *t);
    centre(root, *t);
    board(root, *t);
    chips(root, *t);
    controls(root, *t);
    winPopup(root, *t);
    // Over the win pop-up: the lower two flank it rather than peek out from under it.
    bonusClips(root, *t);
    messages(root, *t);
  };
}

}  // namespace games

/*
 * Builds the Double Chance screen as a tree of named nodes, painted in code. The game finds the
 * controls by name and changes them mainly by switching looks, which are numbered from 1 in the
 * order they are added, so names and look order here must agree with the game code. Small helpers
 * make the repeated parts, such as stake cells, wheels and line buttons, and one function for each
 * area of the screen places them. doubleChanceDesign runs these in turn, from the background up to
 * the overlays.
 */
#include "games/number_wheels/double_chance/double_chance_design.h"

#include "art/art.h"
#include "games/kernel/ticket_line.h"
#include "games/number_wheels/double_chance/double_chance_cells.h"
#include "games/number_wheels/double_chance/double_chance_replies.h"
#include "games/number_wheels/double_chance/twin_wheels.h"
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QPainter>
#include <QtMath>

namespace games {
namespace {

using platform::Look;
using platform::LookAction;
using platform::Node;
using shell::ui::addDrawing;
using namespace art;

// The centres are 220 apart, so two wheels of this radius leave 20 between their rims.
constexpr qreal kWheelRadius = 100;
constexpr QPointF kTensCentre{122, 250};
constexpr QPointF kUnitsCentre{342, 250};
// The board: Bahar digits beside the rows, row buttons, then the grid; column buttons above,
// Andar digits under the columns.
constexpr qreal kGridX = 580, kGridY = 122;
// The pitch is a little more than the cell, leaving gaps of 1.4 across and 2 down. The tenth
// column ends at 580 + 9 x 56.4 + 55 = 1142.6, inside the board panel's edge at 1150.
constexpr qreal kCellW = 55, kCellH = 38, kPitchX = 56.4, kPitchY = 40;
constexpr qreal kBaharX = 466, kRowX = 528;
// The Andar row starts at 122 + 400 + 6 = 528. Its cells are 46 high, so they end at 574, exactly
// where the board panel does.
constexpr qreal kColumnY = 82, kAndarY = kGridY + 10 * kPitchY + 6;

const QColor kAndarColour = colour::red;
const QColor kBaharColour = colour::green;
const QColor kNumberColour = colour::royal;

// Adds one look with a drawing of its own. Call order matters, since the first look added is look
// 1.
void look(Node& n, const QRectF& bounds, std::function<void(QPainter&)> paint, const QString& label = {}) {
  n.addLook(Look{label, bounds, std::move(paint)});
}

// Art repeated over the screen (a hundred tiles of two colours, twenty line buttons of two kinds)
// is drawn once under its key and kept across visits, not once a control.
void sharedLook(Node& n, const QRectF& bounds, std::function<void(QPainter&)> paint, const QString& key) {
  // The key has to tell apart all that the drawing depends on, because controls with the same key
  // share one picture.
  n.addLook(Look{{}, bounds, std::move(paint), false, QStringLiteral("double_chance/") + key});
}

Node* label(Node& parent, const QString& name, const QRectF& box, const QFont& f, const QColor& colour,
            Qt::Alignment align = Qt::AlignCenter) {
  return shell::kit::addOutlinedText(parent, name, box, f, colour, align, 0.85);
}

// Paints a cell's face for one look: dark for 1, bright for 2, and gold for 3 whatever the base
// colour. The glow of look 3 reaches 6 outside the face, so the look's bounds need that margin.
void tile(QPainter& p, const QRectF& r, const QColor& base, int lookNo) {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF b = r.adjusted(1, 1, -1, -1);
  QLinearGradient g(b.topLeft(), b.bottomLeft());
  if (lookNo == 1) {
    g.setColorAt(0, shade(base, -0.25));
    g.setColorAt(1, shade(base, -0.62));
  } else if (lookNo == 2) {
    g.setColorAt(0, shade(base, 0.45));
    g.setColorAt(1, shade(base, 0.05));
  } else {
    g.setColorAt(0, colour::goldLight);
    g.setColorAt(1, colour::gold);
  }
  p.setPen(QPen(lookNo == 1 ? withAlpha(shade(base, 0.35), 0.9) : colour::goldLight, lookNo == 1 ? 1.5 : 2.5));
  p.setBrush(g);
  p.drawRoundedRect(b, 7, 7);
  drawGloss(p, roundedRect(b, 7), b, lookNo == 1 ? 0.18 : 0.35);
  if (lookNo == 3) drawGlow(p, roundedRect(b, 7), withAlpha(colour::lit, 0.9), 6);
}

// A stake cell: look 1 the label alone, 2 lit with its stake, 3 the drawn result. The texts
// take no pointer input, so the cell hears it.
Node* stakeCell(Node& parent, const QString& clip, int cell, const QRectF& box, const QColor& colour) {
  auto* n = parent.add(dc::cellName(cell));
  n->setPos(box.topLeft());
  n->setData(0, clip);
  const QRectF r(QPointF(0, 0), box.size());
  // The key names the colour and the look but not the size, so cells of one colour must all be of
  // one size. That holds now: numbers are 55 by 38, Bahar cells 58 by 38 and Andar cells 55 by 46,
  // in colours of their own.
  for (int l = 1; l <= 3; ++l)
    sharedLook(*n, r.adjusted(-6, -6, 6, 6), [r, colour, l](QPainter& p) { tile(p, r, colour, l); },
               QStringLiteral("tile/%1/%2").arg(colour.name(QColor::HexArgb)).arg(l));
  n->gotoLook(1);
  // Numbers have two digits and get the smaller type; the digit cells have room for a larger one.
  const bool number = dc::isNumber(cell);
  auto* no = label(*n, QStringLiteral("no_txt"), QRectF(0, 0, r.width(), r.height() - (number ? 6 : 4)),
                   font(FontRole::Heading, number ? 19 : 24), colour::white);
  no->setText(dc::cellLabel(cell));
  // The stake sits on the cell's top right corner, 11 above its edge and 6 past its side, clear of
  // the label in the middle.
  label(*n, QStringLiteral("value_txt"), QRectF(r.width() - 30, -11, 36, 19), font(FontRole::Small),
        colour::lit);
  return n;
}

void background(Node& root) {
  auto* bg = addDrawing(root, QStringLiteral("bg"), QRectF(0, 0, 1366, 768), [](QPainter& p, const QRectF& r) {
    drawBackground(p, r, {QColor(0x0e, 0x3a, 0x6e), colour::ink, BackgroundPattern::Rays, colour::cyan, 0.06, true});
  });
  // True as long as the drawing fills the full 1366 by 768 screen; nothing behind it needs
  // painting then.
  bg->setOpaque(true);
}

void topBar(Node& root) {
  shell::kit::addTopBar(root,
                        {QStringLiteral("DOUBLE CHANCE"), QStringLiteral("player_txt"), QStringLiteral("double_balance_txt")});
  shell::ui::addToggle(root, QStringLiteral("double_print_enable_btn"), QRectF(880, 10, 170, 44),
                       QStringLiteral("PRINT"));
  shell::ui::addToggle(root, QStringLiteral("double_autoclaim_enable_btn"), QRectF(1060, 10, 220, 44),
                       QStringLiteral("AUTO CLAIM"));
  shell::ui::addCloseButton(root, QStringLiteral("double_closeGame"), QPointF(1306, 8), 48);
}

Node* wheel(Node& root, const QString& name, QPointF centre, const QColor& a, const QColor& b) {
  // The face is laid around the node's origin, so turning the node spins the wheel about its hub.
  const QRectF face(-kWheelRadius, -kWheelRadius, 2 * kWheelRadius, 2 * kWheelRadius);
  auto* w = root.add(name);
  w->setPos(centre);
  w->setMouseEnabled(false);
  WheelStyle st;
  // The digits come in the order wheelFaceDigits gives, so that order is not written a second time
  // here.
  for (int d : wheelFaceDigits()) st.labels << QString::number(d);
  st.colours = {a, b};
  st.hub = true;
  st.labelRadius = 0.72;
  look(*w, face, [face, st](QPainter& p) { drawWheel(p, face, st); });
  w->gotoLook(1);
  w->setMotionCached(true);
  return w;
}

// The left wheel, double_wheel1, is the tens digit and Bahar; the right one, double_wheel2, is the
// units digit and Andar. Their colours follow the green and red of the matching cells on the
// board.
void wheels(Node& root) {
  addDrawing(root, QStringLiteral("wheel_panel"), QRectF(10, 74, 444, 360), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r, PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 18, 4, true, {}});
    const QFont f = font(FontRole::Small, 18);
    // Positions inside a panel count from its own corner. The first caption's middle is at 22 + 90
    // = 112, which with the panel's 10 gives 122, the centre of the tens wheel.
    drawOutlinedText(p, QRectF(22, 328, 180, 26), QStringLiteral("BAHAR · TENS"), f, shade(kBaharColour, 0.45),
                     colour::textOutline, 0);
    drawOutlinedText(p, QRectF(242, 328, 180, 26), QStringLiteral("ANDAR · UNITS"), f, shade(kAndarColour, 0.45),
                     colour::textOutline, 0);
  });
  wheel(root, QStringLiteral("double_wheel1"), kTensCentre, colour::greenDark, colour::teal);
  wheel(root, QStringLiteral("double_wheel2"), kUnitsCentre, colour::redDark, colour::purple);
  // The pointers are named after the centre they stand over, pointer_122 and pointer_342. Each
  // starts 24 above the rim and is 50 high, so its tip reaches 26 into the wheel.
  for (QPointF c : {kTensCentre, kUnitsCentre})
    addDrawing(root, QStringLiteral("pointer_%1").arg(c.x()), QRectF(c.x() - 18, c.y() - kWheelRadius - 24, 36, 50),
               [](QPainter& p, const QRectF& r) {
                 drawPointer(p, r, {PointerDirection::Down, colour::gold, colour::red});
               });

  // The pointer's read-out once the wheels stop: each wheel's digit on a badge under it.
  auto* arrow = root.add(QStringLiteral("wheel_arrow"));
  arrow->setMouseEnabled(false);
  // This node stays at the screen's origin, so the badges are placed in screen coordinates; the
  // tens badge starts at 96, 354.
  look(*arrow, QRectF(0, 0, 454, 400), [](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    for (QPointF c : {kTensCentre, kUnitsCentre}) {
      const QRectF badge(c.x() - 26, c.y() + kWheelRadius + 4, 52, 40);
      drawGlow(p, roundedRect(badge, 10), withAlpha(colour::lit, 0.8), 8);
      p.setPen(QPen(colour::goldDark, 2));
      p.setBrush(colour::goldLight);
      p.drawRoundedRect(badge, 10, 10);
    }
  });
  arrow->gotoLook(1);
  // The text boxes repeat the badge rectangles painted above and have to move together with them.
  label(*arrow, QStringLiteral("wheel_1_txt"), QRectF(kTensCentre.x() - 26, kTensCentre.y() + kWheelRadius + 4, 52, 40),
        font(FontRole::Title, 30), colour::ink);
  label(*arrow, QStringLiteral("wheel_2_txt"),
        QRectF(kUnitsCentre.x() - 26, kUnitsCentre.y() + kWheelRadius + 4, 52, 40), font(FontRole::Title, 30),
        colour::ink);
  // Hidden until there is a draw to read out.
  arrow->setVisible(false);
}

// The drawn number between the wheels: look 1 at rest, looks 2.. a burst that settles.
void centre(Node& root) {
  // The burst's looks come on top of the one at rest, so the node has 25.
  constexpr int kBurst = 24;
  auto* c = root.add(QStringLiteral("doubleCenter"));
  // Halfway between the two wheel centres, 122 and 342.
  c->setPos(232, 118);
  c->setMouseEnabled(false);
  const QRectF plate(-44, -34, 88, 68);
  for (int l = 1; l <= kBurst + 1; ++l) {
    // The glow rises and falls along a half sine: 0 at rest, 1.0 at look 13 and 0.1 at look 25, so
    // the burst ends on a faint glow.
    const qreal glow = l == 1 ? 0 : std::sin((l - 1) * M_PI / kBurst) * 0.9 + 0.1;
    // The widest glow is 24 + 4 = 28, which the margin of 30 holds without cutting it off.
    look(*c, plate.adjusted(-30, -30, 30, 30), [plate, glow, l](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      if (l > 1) drawGlow(p, roundedRect(plate, 14), withAlpha(colour::lit, glow), 24 * glow + 4);
      QLinearGradient g(plate.topLeft(), plate.bottomLeft());
      g.setColorAt(0, l == 1 ? shade(colour::night, 0.2) : shade(colour::royal, 0.25));
      g.setColorAt(1, colour::ink);
      p.setPen(QPen(colour::gold, 3));
      p.setBrush(g);
      p.drawRoundedRect(plate, 14, 14);
      // At rest the plate carries the game's emblem, two linked rings for the two wheels, so it
      // reads as a badge between draws rather than a number still to come.
      if (l == 1) {
        p.setBrush(Qt::NoBrush);
        for (qreal x : {-13.0, 13.0}) {
          // The wide dark ring goes down first and the narrower coloured one over it, which leaves
          // a dark rim of 1.5 on either side.
          p.setPen(QPen(colour::goldDark, 7));
          p.drawEllipse(QPointF(x, 0), 19, 19);
          p.setPen(QPen(x < 0 ? shade(kBaharColour, 0.35) : shade(kAndarColour, 0.25), 4));
          p.drawEllipse(QPointF(x, 0), 19, 19);
        }
      }
    });
  }
  // Ties the action to the last look, where the burst comes to its end.
  c->setLookAction(kBurst + 1, LookAction{true, false, {}});
  c->gotoLook(1);
  auto* box = c->add(QStringLiteral("box"));
  box->setMouseEnabled(false);
  label(*box, QStringLiteral("txt"), plate, font(FontRole::Display, 50), colour::lit);
  auto* bonus = c->add(QStringLiteral("bonus"));
  bonus->setPos(0, 54);
  bonus->setMouseEnabled(false);
  // Look m reads mX, so the game can show a multiplier by going to the look of that number. 1X is
  // grey and the higher ones are coloured.
  for (int m = 1; m <= dc::kMultiplierLooks; ++m)
    look(*bonus, QRectF(-40, -16, 80, 32), [m](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      const QRectF r(-38, -14, 76, 28);
      p.setPen(QPen(colour::goldLight, 2));
      p.setBrush(m > 1 ? colour::magenta : colour::steel);
      p.drawRoundedRect(r, 14, 14);
      drawOutlinedText(p, r, QStringLiteral("%1X").arg(m), font(FontRole::Heading, 20), colour::white,
                       colour::textOutline, 2);
    });
  bonus->gotoLook(1);
  bonus->setVisible(false);

  // The multiplier's coins, spinning in the panel's top corners. They stay on through later
  // draws, so they keep off the number, its multiplier and the pointers.
  const QPointF spots[] = {{60, 104}, {100, 104}, {384, 104}, {424, 104}};
  for (int k = 0; k < 4; ++k) {
    auto* coin = root.add(QStringLiteral("double_wincoin%1").arg(k + 1));
    coin->setPos(spots[k]);
    coin->setMouseEnabled(false);
    constexpr int kTurns = 24;
    // The looks make one full turn, and k shifts each coin by a quarter of it, so the four never
    // show the same side at once. fmod brings the sum back below 1: l = 18 with k = 1 gives 0. The
    // 24.0 must stay equal to kTurns.
    for (int l = 0; l < kTurns; ++l)
      look(*coin, QRectF(-20, -20, 40, 40),
           [l, k](QPainter& p) { drawCoin(p, QRectF(-18, -18, 36, 36), {std::fmod(l / 24.0 + k * 0.25, 1.0)}); });
    // The last look starts the coin again from look 1, so once playing it keeps turning.
    coin->setLookAction(kTurns, LookAction{false, false, [](Node& n) { n.play(1); }});
    coin->gotoLook(1);
    coin->setVisible(false);
  }
}

// The past draws as a table, with the newest style of row at the top: one row node with its texts
// and multiplier badge for each of the eight lines.
void history(Node& root) {
  addDrawing(root, QStringLiteral("history_panel"), QRectF(10, 444, 444, 314), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 14, 3, false,
                         QStringLiteral("LAST 8 DRAWS")});
    const QFont f = font(FontRole::Small, 18);
    const qreal y = 52;  // just under the title ribbon
    drawOutlinedText(p, QRectF(20, y, 80, 22), QStringLiteral("BAHAR"), f, shade(kBaharColour, 0.45),
                     colour::textOutline, 0);
    drawOutlinedText(p, QRectF(110, y, 80, 22), QStringLiteral("ANDAR"), f, shade(kAndarColour, 0.45),
                     colour::textOutline, 0);
    drawOutlinedText(p, QRectF(210, y, 110, 22), QStringLiteral("NUMBER"), f, colour::gold, colour::textOutline, 0);
    drawOutlinedText(p, QRectF(330, y, 100, 22), QStringLiteral("BONUS"), f, colour::gold, colour::textOutline, 0);
  });
  // Eight rows, as in kHistoryRows and the panel's title. With a step of 29 the last runs from 721
  // to 747, inside the panel, which ends at 758.
  for (int i = 0; i < 8; ++i) {
    const qreal y = 518 + i * 29;
    // Row 0 is tinted more strongly, and the others alternate between two colours. That makes
    // three different pictures, shared as first, odd and even.
    addDrawing(root, QStringLiteral("hst_row_%1").arg(i), QRectF(22, y, 420, 26), [i](QPainter& p, const QRectF& r) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(withAlpha(i % 2 ? colour::royal : colour::sky, i == 0 ? 0.45 : 0.18));
      p.drawRoundedRect(r, 8, 8);
    })->shareLooks(QStringLiteral("double_chance/hst_row/%1").arg(i == 0 ? u"first" : i % 2 ? u"odd" : u"even"));
    const QFont f = font(FontRole::Heading, 20);
    label(root, QStringLiteral("Bsingle_hst_%1").arg(i), QRectF(30, y, 70, 28), f, shade(kBaharColour, 0.6));
    label(root, QStringLiteral("Asingle_hst_%1").arg(i), QRectF(120, y, 70, 28), f, shade(kAndarColour, 0.55));
    label(root, QStringLiteral("double_hst_%1").arg(i), QRectF(220, y, 90, 28), f, colour::white);
    auto* bonus = root.add(QStringLiteral("dhst_bns_%1").arg(i));
    bonus->setPos(380, y + 14);
    bonus->setMouseEnabled(false);
    // As on the centre plate, look m reads mX; the badge stays hidden until the game shows it.
    for (int m = 1; m <= dc::kMultiplierLooks; ++m)
      look(*bonus, QRectF(-32, -13, 64, 26), [m](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(-28, -11, 56, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(m > 1 ? colour::magenta : withAlpha(colour::steel, 0.6));
        p.drawRoundedRect(r, 11, 11);
        drawOutlinedText(p, r, QStringLiteral("%1X").arg(m), font(FontRole::Small), colour::white,
                         colour::textOutline, 0);
      });
    bonus->gotoLook(1);
    bonus->setVisible(false);
  }
}

void lineButton(Node& parent, const dc::Line& line, const QRectF& box) {
  auto* n = parent.add(line.name());
  n->setPos(box.topLeft());
  const QRectF r(QPointF(0, 0), box.size());
  const bool row = line.kind == dc::LineKind::Row;
  // The unlit face is added first and becomes look 1, the lit one look 2, the numbers the board
  // code switches between.
  for (bool lit : {false, true})
    sharedLook(*n, r.adjusted(-4, -4, 4, 4), [r, row, lit](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      const QRectF b = r.adjusted(2, 2, -2, -2);
      if (lit) drawGlow(p, roundedRect(b, 8), withAlpha(colour::lit, 0.8), 5);
      QLinearGradient g(b.topLeft(), b.bottomLeft());
      g.setColorAt(0, lit ? colour::goldLight : shade(colour::gold, -0.2));
      g.setColorAt(1, lit ? colour::gold : colour::goldDark);
      p.setPen(QPen(colour::ink, 1.5));
      p.setBrush(g);
      p.drawRoundedRect(b, 8, 8);
      // An arrow along the line it stakes.
      QPainterPath tri;
      const QPointF c = b.center();
      // Row buttons stand left of the grid and point right; column buttons stand above it and
      // point down.
      if (row) {
        tri.moveTo(c + QPointF(-6, -8));
        tri.lineTo(c + QPointF(8, 0));
        tri.lineTo(c + QPointF(-6, 8));
      } else {
        tri.moveTo(c + QPointF(-8, -6));
        tri.lineTo(c + QPointF(8, -6));
        tri.lineTo(c + QPointF(0, 8));
      }
      tri.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(colour::ink);
      p.drawPath(tri);
    }, QStringLiteral("line/%1/%2").arg(row ? u"row" : u"column").arg(lit));
  n->gotoLook(1);
}

void board(Node& root) {
  addDrawing(root, QStringLiteral("board_panel"), QRectF(462, 74, 688, 500), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r, PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 18, 4, true, {}});
    drawOutlinedText(p, QRectF(4, 2, 110, 40), QStringLiteral("BAHAR ▼"), font(FontRole::Heading, 18),
                     shade(kBaharColour, 0.5), colour::textOutline, 0);
    // Worked out from kAndarY, so the caption moves with the Andar cells: 528 - 74 gives the
    // height inside a panel that starts at 74.
    drawOutlinedText(p, QRectF(4, kAndarY - 74, 110, 42), QStringLiteral("ANDAR ▶"), font(FontRole::Heading, 18),
                     shade(kAndarColour, 0.45), colour::textOutline, 0);
  });
  // Holds the hundred numbers and the line buttons, while the digit cells hang on the root. It
  // lies at the origin, so both groups use screen coordinates.
  auto* window = root.add(QStringLiteral("double_window"));
  window->setPos(0, 0);
  for (int n = 0; n < 100; ++n) {
    // The units digit picks the column and the tens digit the row: 42 lands at x = 580 + 2 x 56.4
    // = 692.8 and y = 122 + 4 x 40 = 282.
    const QRectF box(kGridX + (n % 10) * kPitchX, kGridY + (n / 10) * kPitchY, kCellW, kCellH);
    // Rows alternate between two shades: the forties are lighter, the fifties plain.
    stakeCell(*window, QStringLiteral("dbl_double_point1_142"), dc::numberCell(n), box,
              n / 10 % 2 ? kNumberColour : shade(kNumberColour, 0.2));
  }
  for (int j = 0; j < 10; ++j) {
    // Bahar cells end at 466 + 58 = 524, the row buttons span 528 to 574 and the grid starts at
    // 580, so the three stand side by side without touching.
    lineButton(*window, {dc::LineKind::Row, j}, QRectF(kRowX, kGridY + j * kPitchY, 46, kCellH));
    lineButton(*window, {dc::LineKind::Column, j}, QRectF(kGridX + j * kPitchX, kColumnY, kCellW, 36));
  }
  for (int j = 0; j < 10; ++j) {
    // Bahar digit j stands level with row j, whose numbers have that tens digit; Andar digit j
    // stands under column j, whose numbers end in it.
    stakeCell(root, QStringLiteral("dbl_double_red_point1_144"), dc::baharCell(j),
              QRectF(kBaharX, kGridY + j * kPitchY, 58, kCellH), kBaharColour);
    stakeCell(root, QStringLiteral("dbl_double_red_point1_144"), dc::andarCell(j),
              QRectF(kGridX + j * kPitchX, kAndarY, kCellW, 46), kAndarColour);
  }
  // The same rectangle as board_panel, so that the closed look covers the board exactly; resize
  // the two together.
  shell::kit::addClosedLook(root, QRectF(462, 74, 688, 500));
}

void coinsAndButtons(Node& root) {
  // The values are part of the control names, and the betting code looks up a coin for every value
  // in the game's table, so the two lists must agree. Coin 1 is the one chosen at the start.
  const int values[] = {1, 2, 5, 10, 20, 50, 100, 500, 1000};
  for (int k = 0; k < 9; ++k)
    shell::kit::addCoin(root, QStringLiteral("double_fun_coin_%1").arg(values[k]), values[k],
                        QPointF(474 + k * 75, 584), 64);
  struct B {
    const char* name;
    const char* text;
    QColor colour;
    QRectF box;
  };
  const B buttons[] = {
      // Widths follow the labels, so each is drawn at the buttons' full size.
      {"double_double_btn", "DOUBLE x2", colour::royal, {470, 656, 146, 50}},
      {"double_tripple_btn", "TRIPLE x3", colour::purple, {622, 656, 136, 50}},
      {"double_previous_btn", "REPEAT", colour::orange, {764, 656, 130, 50}},
      {"double_clear_btn", "CLEAR", colour::red, {900, 656, 126, 50}},
      {"double_buy_btn", "BUY", colour::green, {1032, 656, 118, 50}},
  };
  // The names and captions go through QLatin1String, so they have to stay within Latin-1
  // characters.
  for (const B& b : buttons) shell::ui::addButton(root, QLatin1String(b.name), b.box, QLatin1String(b.text), b.colour);
  shell::kit::addClaimRow(root, {QRectF(470, 712, 680, 46), QStringLiteral("double_claim_txt"),
                                 QStringLiteral("double_claim_btn")});
}

// The right-hand column from top to bottom: the countdown with its bar, the total staked, the
// lucky picks, and the information text with the ticket line.
void sidePanel(Node& root) {
  addDrawing(root, QStringLiteral("time_panel"), QRectF(1160, 74, 196, 176), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 18, 4, false,
                         QStringLiteral("NEXT DRAW")});
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(colour::black, 0.8));
    // The groove for the countdown bar, 2 larger on every side: on the screen it starts at 1168,
    // 178 and the bar at 1170, 180.
    p.drawRoundedRect(QRectF(8, 104, kDoubleBarDrawn + 4, 14), 7, 7);
  });
  auto* blink = root.add(QStringLiteral("time_blink"));
  blink->setPos(1160, 74);
  blink->setMouseEnabled(false);
  constexpr int kBlink = 20;
  for (int i = 1; i <= kBlink; ++i) {
    // A half sine again: nothing at look 1, almost full at looks 10 and 11, and faded out by look
    // 20, so one play gives one soft pulse.
    const qreal a = i == 1 ? 0 : std::abs(std::sin((i - 1) * M_PI / (kBlink - 1)));
    const QRectF r(0, 0, 196, 176);
    look(*blink, r.adjusted(-14, -14, 14, 14), [a, r](QPainter& p) {
      if (a > 0) drawGlow(p, roundedRect(r, 18), withAlpha(colour::urgent, a), 14);
    });
  }
  blink->setLookAction(kBlink, LookAction{true, false, {}});
  blink->gotoLook(1);
  label(root, QStringLiteral("double_time_txt"), QRectF(1166, 106, 184, 66), font(FontRole::Display, 56),
        QColor(0x00, 0xff, 0x00));
  auto* bar = root.add(QStringLiteral("timerLine"));
  bar->setPos(1170, 180);
  bar->setMouseEnabled(false);
  // Green is added first and is look 1, red is look 2.
  for (QColor c : {QColor(0x00, 0xff, 0x00), QColor(0xff, 0x00, 0x00)})
    look(*bar, QRectF(0, 0, kDoubleBarDrawn, 10), [c](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      QLinearGradient g(0, 0, 0, 10);
      g.setColorAt(0, shade(c, 0.5));
      g.setColorAt(1, shade(c, -0.2));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRoundedRect(QRectF(0, 0, kDoubleBarDrawn, 10), 5, 5);
    });
  bar->gotoLook(1);
  label(root, QStringLiteral("double_nextDraw_time1"), QRectF(1166, 196, 184, 24), font(FontRole::Body, 18),
        colour::gold);
  label(root, QStringLiteral("double_unique_id_txt"), QRectF(1166, 220, 184, 24), font(FontRole::Small),
        colour::silver);

  shell::kit::addTotals(root, {QRectF(1160, 258, 196, 84), QStringLiteral("double_total_bet_txt"), {}, QStringLiteral("0")});

  addDrawing(root, QStringLiteral("random_panel"), QRectF(1160, 350, 196, 224), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 16, 3, false,
                         QStringLiteral("LUCKY PICK")});
  });
  const int picks[] = {5, 10, 15, 20, 25, 50, 75};
  for (int k = 0; k < 7; ++k) {
    // Six buttons fill two columns and the seventh takes a whole row. Pick 20, at k = 3, lands at
    // 1260, 429; the last one is 88 + 82 = 170 wide to span both columns.
    const QRectF box = k < 6 ? QRectF(1172 + (k % 2) * 88, 382 + (k / 2) * 47, 82, 44) : QRectF(1172, 523, 170, 44);
    shell::ui::addButton(root, QStringLiteral("doublRand_%1").arg(picks[k]), box, QString::number(picks[k]),
                         k % 2 ? colour::magenta : colour::sky);
  }

  addDrawing(root, QStringLiteral("info_panel"), QRectF(1160, 584, 196, 174), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r, PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 16, 3, false, {}});
  });
  auto* info = label(root, QStringLiteral("double_info_txt"), QRectF(1170, 594, 176, 104), font(FontRole::Body, 19),
                     colour::goldLight);
  platform::TextStyle st{QRectF(0, 0, 176, 104),
                         font(FontRole::Body, 19),
                         colour::goldLight,
                         Qt::AlignCenter,
                         true,
                         withAlpha(colour::textOutline, 0.85)};
  info->setTextStyle(st);
  placeTicketLine(root, QRectF(1166, 700, 184, 52), Qt::AlignCenter);
}

void tooltip(Node& root) {
  auto* tip = root.add(QStringLiteral("double_tooltip"));
  // A pointer moving down or right runs under the tip. If the tip took pointer input, the cell
  // below would lose the pointer and hide the tip.
  tip->setMouseEnabled(false);
  // Below and right of the pointer, as pointer tips sit: over the top rows it would run into the
  // top bar.
  const QRectF r(16, 20, 132, 88);
  // Everything is drawn at an offset from the node's origin, so showTooltip can set the node
  // straight to the pointer's position.
  look(*tip, r.adjusted(-4, -4, 4, 4), [r](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::gold, 2));
    p.setBrush(withAlpha(colour::ink, 0.92));
    p.drawRoundedRect(r, 10, 10);
    const QFont f = font(FontRole::Small);
    drawOutlinedText(p, QRectF(r.left() + 8, r.top() + 38, 50, 20), QStringLiteral("BET"), f, colour::silver,
                     colour::textOutline, 0, Qt::AlignLeft | Qt::AlignVCenter);
    drawOutlinedText(p, QRectF(r.left() + 8, r.top() + 60, 50, 20), QStringLiteral("WIN"), f, colour::lit,
                     colour::textOutline, 0, Qt::AlignLeft | Qt::AlignVCenter);
  });
  tip->gotoLook(1);
  shell::ui::markCover(*tip, r);
  // The captions are painted once, while these three texts are nodes that showTooltip fills for
  // the cell at hand.
  label(*tip, QStringLiteral("tool_no"), QRectF(r.left(), r.top() + 4, r.width(), 30), font(FontRole::Heading, 24),
        colour::gold);
  label(*tip, QStringLiteral("tool_play"), QRectF(r.left() + 50, r.top() + 38, 74, 20), font(FontRole::Body, 18),
        colour::white, Qt::AlignRight | Qt::AlignVCenter);
  label(*tip, QStringLiteral("tool_win"), QRectF(r.left() + 50, r.top() + 60, 74, 20), font(FontRole::Body, 18),
        colour::lit, Qt::AlignRight | Qt::AlignVCenter);
  tip->setVisible(false);
}

void overlays(Node& root) {
  auto* msg = shell::clips::addContentsMessageBox(root, QStringLiteral("double_msg"), kDoubleMessageBox);
  // The box lies over other controls, so it lets presses through to them.
  msg->setMouseEnabled(false);
  // The text keeps 14 from the sides and 10 from the top and bottom of the box, hence 28 and 20
  // off its size.
  if (auto* txt = msg->child(u"contents")->child(u"txt_msg"))
    txt->setTextStyle({QRectF(14, 10, kDoubleMessageBox.width() - 28, kDoubleMessageBox.height() - 20),
                       font(FontRole::Heading, 28), colour::white, Qt::AlignCenter, true, colour::textOutline});

  // The pop-up stays into the betting that opens with it, so it lies over the past draws, which
  // the player neither bets on nor reads the draw from: the wheels with the drawn number, the
  // board with its winning cells, the chips and the buttons stay in view and in reach, undimmed.
  QPainterPath spared;
  spared.addRect(shell::kit::zone::stage);
  shell::kit::addWinPopup(root, {QStringLiteral("doublewin_popup"), QStringLiteral("win_txt"), QPointF(232, 602),
                                 {444, 312}, QStringLiteral("YOU WIN"), 80, spared});
  // Spans the whole screen, so the coins can fall across every area of it.
  shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768));
}

}  // namespace

// The order of the calls is the stacking order: the background has to come first, the centre plate
// after the wheel panel it lies on, and the tooltip and overlays last so that they cover the
// board.
platform::Design doubleChanceDesign() {
  return [](Node& root) {
    background(root);
    topBar(root);
    wheels(root);
    centre(root);
    history(root);
    board(root);
    coinsAndButtons(root);
    sidePanel(root);
    tooltip(root);
    overlays(root);
  };
}

}  // namespace games

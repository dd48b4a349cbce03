/*
 * Builds the game's screen as a tree of named nodes on a stage of 1366 by 768, from the backdrop
 * up to the pop-ups. The game code finds the nodes again by name, so a name changed here must
 * change there as well. States are numbered looks, counted from 1: the game switches a cell, a
 * coin or a toggle by going to a look, and the moving pieces run through theirs, with a callback
 * on the last look where they must loop. Nodes that belong to a result start hidden and wait for
 * the game to show them.
 */
#include "games/sign_wheels/khelo_rashi/khelo_rashi_design.h"

#include "art/art.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi_signs.h"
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

// The lights, the wheel, the pointer, the result show and the area the win pop-up spares all
// follow this point. The bonus coins and the info strip have fixed coordinates and must be moved
// by hand.
constexpr QPointF kWheelCentre{345, 372};
constexpr qreal kWheelRadius = 218;
const QColor kDeep{0x2a, 0x10, 0x6e};

// A painted, inert piece of the screen at `box`.

Node* text(Node& parent, const QString& name, const QRectF& box, int px, const QColor& colour,
           Qt::Alignment align = Qt::AlignCenter) {
  return shell::ui::addText(parent, name, box, px, colour, align);
}

PanelStyle panel(const QString& title = {}, bool glowing = false) {
  return PanelStyle{shade(kDeep, 0.1), colour::ink, colour::gold, colour::magenta, 18, 4, glowing, title};
}

void backdrop(Node& root) {
  addDrawing(root, QStringLiteral("bg"), QRectF(0, 0, 1366, 768), [](QPainter& p, const QRectF& r) {
    drawBackground(p, r, {QColor(0x4a, 0x1c, 0x9a), colour::ink, BackgroundPattern::Rays, colour::gold, 0.07, true});
    // A scatter of stars over the sky.
    p.setPen(Qt::NoPen);
    // The stars come from a fixed formula, not from random numbers, so each repaint gives the same
    // sky. The remainders keep them on the stage, with centres no higher than y = 70: star 10
    // lands at x = 1513 - 1366 = 147 and y = 70 + 279 = 349.
    for (int i = 0; i < 90; ++i) {
      const qreal x = std::fmod(i * 151.3, r.width());
      const qreal y = 70 + std::fmod(i * 97.7, r.height() - 70);
      // Radius and opacity rise together in steps of three: 1, 2, 3 pixels with 0.25, 0.40, 0.55.
      const qreal s = 1 + (i % 3);
      p.setBrush(withAlpha(i % 4 ? colour::white : colour::goldLight, 0.25 + 0.15 * (i % 3)));
      p.drawEllipse(QPointF(x, y), s, s);
    }
  })->setOpaque(true);
}

void topBar(Node& root) {
  shell::kit::addTopBar(root, {QStringLiteral("KHELO RASHI"), QStringLiteral("kr_player_txt"),
                               QStringLiteral("kr_balance_txt"), shade(kDeep, 0.15)});
  // closeOfBetting reads this toggle's look: at look 1 it buys a ticket that is due, otherwise it
  // clears the board.
  shell::ui::addToggle(root, QStringLiteral("kr_print_enable_btn"), QRectF(900, 10, 170, 44), QStringLiteral("PRINT"));
  shell::ui::addToggle(root, QStringLiteral("kr_autoclaim_enable_btn"), QRectF(1076, 10, 210, 44),
                       QStringLiteral("AUTO CLAIM"));
  shell::ui::addCloseButton(root, QStringLiteral("kr_close"), QPointF(1306, 8), 48);
}

void wheel(Node& root) {
  // The face is centred on the node's origin, so setting the node's rotation turns the wheel about
  // its hub.
  const QRectF face(-kWheelRadius, -kWheelRadius, 2 * kWheelRadius, 2 * kWheelRadius);
  // The spin lights: a chase of bulbs round the rim while the wheel turns.
  auto* lights = root.add(QStringLiteral("kr_Bonus_Anim"));
  lights->setPos(kWheelCentre);
  lights->setMouseEnabled(false);
  constexpr int kBulbs = 24;
  // Look 1 is empty: lights at rest draw nothing.
  lights->addLook(Look{});
  for (int look = 2; look <= 13; ++look) {
    const QRectF r = face.adjusted(-40, -40, 40, 40);
    lights->addLook(Look{{}, r, [look](QPainter& p) {
                           p.setRenderHint(QPainter::Antialiasing);
                           for (int b = 0; b < kBulbs; ++b) {
                             // Angles run clockwise from the top, 15 degrees a bulb: bulb 0 sits
                             // above the wheel, and bulb 6, at 90 degrees, to its right.
                             const qreal a = qDegreesToRadians(b * 360.0 / kBulbs);
                             const QPointF at(std::sin(a) * (kWheelRadius + 22), -std::cos(a) * (kWheelRadius + 22));
                             // Every third bulb is lit, and each look moves the pattern back by
                             // one: look 2 lights bulbs 1, 4, 7, look 3 lights 0, 3, 6, so the
                             // chase runs anticlockwise. The bulb count must stay a multiple of
                             // three, or the pattern breaks at the top.
                             const bool on = (b + look) % 3 == 0;
                             QRadialGradient g(at, on ? 12 : 7);
                             g.setColorAt(0, on ? colour::white : colour::goldLight);
                             g.setColorAt(0.5, on ? colour::lit : withAlpha(colour::gold, 0.6));
                             g.setColorAt(1, withAlpha(on ? colour::orange : colour::goldDark, 0));
                             p.setPen(Qt::NoPen);
                             p.setBrush(g);
                             p.drawEllipse(at, on ? 12 : 7, on ? 12 : 7);
                           }
                         }});
  }
  // The loop returns to look 2 because look 1 is blank and would flicker. Twelve drawn looks make
  // four whole rounds of the three-step pattern, so 13 leads into 2 without a jump.
  lights->setLookAction(13, LookAction{false, false, [](Node& n) { n.play(2); }});
  lights->gotoLook(1);
  lights->setVisible(false);

  auto* w = root.add(QStringLiteral("kr_Wheel"));
  w->setPos(kWheelCentre);
  w->setMouseEnabled(false);
  w->addLook(Look{{}, face, [face](QPainter& p) {
                    WheelStyle st;
                    for (int i = 0; i < kSigns; ++i) st.labels << zodiacGlyph(i);
                    st.colours = {colour::red, colour::green, colour::sky, colour::purple};
                    st.orientation = LabelOrientation::Tangential;
                    st.labelRadius = 0.78;
                    st.hub = true;
                    drawWheel(p, face, st);
                    // The sign names inside the glyph ring.
                    for (int i = 0; i < kSigns; ++i) {
                      p.save();
                      // Twelve signs at 30 degrees each fill the circle, sign 3 standing at 90.
                      // The save and restore around it matter: without them the turns would add
                      // up, and sign 2 would land at 90 instead of 60.
                      p.rotate(i * 30.0);
                      // The box starts 130.8 pixels from the hub, 0.6 of the radius, while the
                      // glyphs sit at 0.78, about 170.
                      drawOutlinedText(p, QRectF(-60, -kWheelRadius * 0.6, 120, 22),
                                       QString::fromLatin1(sign(i).shortName), font(FontRole::Condensed, 18),
                                       colour::white, colour::textOutline, 2);
                      p.restore();
                    }
                  }});
  w->gotoLook(1);
  w->setMotionCached(true);

  // A child of the root, not of the wheel, so it stands still while the wheel turns. It reaches
  // from y = 110 to 190 and so overlaps the rim, whose top is at 154, by 36 pixels.
  addDrawing(root, QStringLiteral("kr_pointer"),
             QRectF(kWheelCentre.x() - 28, kWheelCentre.y() - kWheelRadius - 44, 56, 80),
             [](QPainter& p, const QRectF& r) {
               drawPointer(p, r, {PointerDirection::Down, colour::gold, colour::red});
             });

  // The result show over the hub: the drawn sign's tile in a glow, swelling in as it plays.
  auto* show = root.add(QStringLiteral("kr_win_anim"));
  show->setPos(kWheelCentre);
  show->setMouseEnabled(false);
  constexpr int kShowLooks = 12;
  for (int look = 1; look <= kShowLooks; ++look) {
    // Runs from 0 at look 1 to 1 at look 12 and scales only the opacity, so the halo fades in at a
    // fixed size. At look 6 it is 5/11, which gives the centre an opacity of about 0.34.
    const qreal t = (look - 1) / qreal(kShowLooks - 1);
    const QRectF halo(-110, -110, 220, 220);
    show->addLook(Look{{}, halo.adjusted(-20, -20, 20, 20), [t, halo](QPainter& p) {
                         QRadialGradient g(QPointF(0, 0), halo.width() / 2);
                         g.setColorAt(0, withAlpha(colour::lit, 0.75 * t));
                         g.setColorAt(0.7, withAlpha(colour::orange, 0.35 * t));
                         g.setColorAt(1, withAlpha(colour::orange, 0));
                         p.setPen(Qt::NoPen);
                         p.setBrush(g);
                         p.drawEllipse(halo);
                       },
                       false, QStringLiteral("khelo_rashi/win_halo/%1").arg(look)});
  }
  // No replay callback here, unlike the glow below: the halo comes in once.
  show->setLookAction(kShowLooks, LookAction{true, false, {}});
  auto* glow = show->add(QStringLiteral("glow"));
  glow->setMouseEnabled(false);
  // A blank first look, so the glow stays dark until it is played.
  glow->addLook(Look{});
  for (int look = 2; look <= 24; ++look) {
    // The pulse swings between 0.35 and 1: look 6 gives the full 1, look 12 falls back to 0.35.
    // Changing the divisor changes the period, and the look % 12 in the picture's key has to
    // follow, or looks of different strength would share one picture.
    const qreal a = 0.35 + 0.65 * std::abs(std::sin(look * M_PI / 12));
    // Pictures kept for the process, not drawn again each visit; the pulse repeats every twelve looks.
    glow->addLook(Look{{}, QRectF(-110, -110, 220, 220), [a](QPainter& p) {
                         QPainterPath ring;
                         ring.addRoundedRect(QRectF(-76, -76, 152, 152), 26, 26);
                         drawGlow(p, ring, withAlpha(colour::lit, a), 22);
                       },
                       false, QStringLiteral("khelo_rashi/win_glow/%1").arg(look % 12)});
  }
  // Starts again at look 2 to pass over the blank first look.
  glow->setLookAction(24, LookAction{false, false, [](Node& n) { n.play(2); }});
  auto* icon = show->add(QStringLiteral("icon"));
  icon->setMouseEnabled(false);
  // Sign s is held by look s + 1: sign 0 by look 1, sign 11 by look 12. Whoever shows a drawn sign
  // has to add one.
  for (int s = 0; s < kSigns; ++s)
    icon->addLook(
        Look{{}, QRectF(-80, -80, 160, 160), [s](QPainter& p) {
               drawZodiacTile(p, QRectF(-76, -76, 152, 152), {s, TileLook::Lit, QString::fromLatin1(sign(s).name)});
             }});
  icon->gotoLook(1);
  show->gotoLook(1);
  show->setVisible(false);

  // Bonus coins either side of the wheel, spinning in when the draw pays a bonus: clear of the
  // draw plate above, the win pop-up and status line below.
  const QPointF coinAt[4] = {{60, 260}, {630, 260}, {60, 430}, {630, 430}};
  for (int i = 0; i < 4; ++i) {
    // These names count from 1, unlike the cells and lines, and setUp and leaving walk them as 1
    // to 4.
    auto* coin = root.add(QStringLiteral("kr_wincoin%1").arg(i + 1));
    coin->setPos(coinAt[i]);
    coin->setMouseEnabled(false);
    constexpr int kTurns = 16;
    // The four coins turn alike: one picture a turn for all of them.
    for (int look = 1; look <= kTurns; ++look)
      coin->addLook(Look{{}, QRectF(-40, -40, 80, 80), [look](QPainter& p) {
                           // The turn is given as a fraction: look 8 is 0.5, and look 16 completes
                           // it at 1.
                           drawCoin(p, QRectF(-34, -34, 68, 68), {look / qreal(kTurns)});
                           drawOutlinedText(p, QRectF(-40, 18, 80, 26), QStringLiteral("BONUS"),
                                            font(FontRole::Condensed, 16), colour::lit, colour::textOutline, 2);
                         },
                         false, QStringLiteral("khelo_rashi/bonus_coin/%1").arg(look)});
    // This loop goes back to look 1, since that look is already a picture of the turn and not a
    // blank one.
    coin->setLookAction(kTurns, LookAction{false, false, [](Node& n) { n.play(1); }});
    coin->gotoLook(1);
    coin->setVisible(false);
  }
}

void infoStrip(Node& root) {
  // Added before its two texts so that they are drawn on top of it.
  addDrawing(root, QStringLiteral("draw_plate"), QRectF(14, 74, 250, 64),
             [](QPainter& p, const QRectF& r) { drawPanel(p, r, panel()); });
  // Both lines keep inside the plate, which spans x 14 to 264 and y 74 to 138. setUp writes the
  // game's number here, and initialConditions the draw time below it.
  text(root, QStringLiteral("kr_unique_id_txt"), QRectF(22, 78, 234, 28), size::body, colour::white);
  text(root, QStringLiteral("kr_DrawTime"), QRectF(22, 104, 234, 28), size::body, colour::gold);
  text(root, QStringLiteral("kr_info_txt"), QRectF(14, 608, 662, 30), size::body, colour::goldLight);
  // At the wheel's foot, above the status line's right end: the history strip is right below.
  placeTicketLine(root, QRectF(540, 556, 150, 46), Qt::AlignCenter);
}

void countdown(Node& root) {
  shell::kit::addCountdown(root, {QRectF(1150, 76, 200, 110), QStringLiteral("kr_Timer_txt"), QStringLiteral("SECONDS"),
                                  size::display, colour::green});
}

void totals(Node& root) {
  shell::kit::addTotals(root, {QRectF(694, 76, 446, 110), QStringLiteral("kr_total_bet_txt"),
                               QStringLiteral("kr_total_win_txt"), QStringLiteral("0")});
}

// Holds the cells, the row buttons to their right and the column buttons beneath; the lowest of
// these ends at y = 557, within the panel's 566.
constexpr QRectF kBoard{694, 196, 656, 370};

void board(Node& root) {
  shell::kit::addBoardPanel(root, kBoard, QStringLiteral("PICK YOUR SIGN"), colour::magenta);
  for (int i = 0; i < kSigns; ++i) {
    // Four signs a row, 112 pixels apart across and 90 down: sign 6 is in column 2, row 1, at
    // (936, 336). This order has to agree with kheloRashiLine, where row 1 is 4 to 7 and column 2
    // is 2, 6, 10, or the line buttons would stake other cells than those they stand beside.
    const QRectF box(712 + (i % 4) * 112, 246 + (i / 4) * 90, 106, 84);
    auto* cell = root.add(QStringLiteral("kr_betpos%1").arg(i));
    cell->setPos(box.topLeft());
    const QRectF r(0, 0, box.width(), box.height());
    // Look 1 betting closed (dimmed), look 2 open, look 3 the drawn sign.
    for (int look = 1; look <= 3; ++look)
      cell->addLook(Look{{}, r.adjusted(-8, -8, 8, 8), [i, look, r](QPainter& p) {
                           ZodiacStyle st{i, look == 3 ? TileLook::Lit : TileLook::Empty, {}};
                           // The style's own caption is left empty, as the name is a separate
                           // child text set further down.
                           st.captionRoom = true;
                           drawZodiacTile(p, r, st);
                           if (look == 1) shell::kit::paintClosed(p, roundedRect(r.adjusted(3, 3, -3, -3), 14));
                         }});
    // Cells start closed until add_kr_betting opens them. The texts that follow are children of
    // the cell and not part of a look, so the board code can set kr_betpos0.value_txt whichever
    // look is showing.
    cell->gotoLook(1);
    // The sign's name under its glyph and its Hindi label in the corner, read as text.
    shell::kit::addFitText(*cell, QStringLiteral("sign_txt"), QRectF(4, 60, 98, 22), font(FontRole::Condensed, 18),
                           colour::white)
        ->setText(QString::fromLatin1(sign(i).name));
    shell::kit::addFitText(*cell, QStringLiteral("hindi_txt"), QRectF(6, 3, 38, 24), font(FontRole::Body, 18),
                           colour::goldLight, Qt::AlignLeft | Qt::AlignVCenter)
        ->setText(sign(i).hindi.trimmed());
    // The stake on a gold badge at the tile's corner.
    text(*cell, QStringLiteral("value_txt"), QRectF(44, 0, 60, 28), size::heading, colour::lit,
         Qt::AlignRight | Qt::AlignVCenter);
  }
  // Names count from 0 and captions from 1. The offset of 259 centres each button on its row: 259
  // + 29 and 246 + 42 both give 288. The step of 90 must stay that of the cells.
  for (int row = 0; row < 3; ++row)
    shell::ui::addButton(root, QStringLiteral("kr_rowBet%1").arg(row), QRectF(1166, 259 + row * 90, 170, 58),
                         QStringLiteral("ROW %1 ◂").arg(row + 1), colour::orange);
  // The same left edge, step and width as the cells, so each button stands right under its column.
  for (int col = 0; col < 4; ++col)
    shell::ui::addButton(root, QStringLiteral("kr_columnBet%1").arg(col), QRectF(712 + col * 112, 513, 106, 44),
                         QStringLiteral("COL %1 ▴").arg(col + 1), colour::teal);
}

void coinsAndButtons(Node& root) {
  // Must hold the same values as the coins in kheloRashiTable: wireBetting and kr_CoinSelectfN
  // look up a kr_coin_ node for each value there. The loop's count of six goes with it.
  const int values[] = {5, 10, 50, 100, 500, 1000};
  for (int k = 0; k < 6; ++k)
    shell::kit::addCoin(root, QStringLiteral("kr_coin_%1").arg(values[k]), values[k], QPointF(726 + k * 108, 576), 66,
                        10);
  shell::ui::addButton(root, QStringLiteral("kr_doubleup_btn"), QRectF(712, 650, 150, 48), QStringLiteral("DOUBLE"),
                       colour::royal);
  shell::ui::addButton(root, QStringLiteral("kr_clear_btn"), QRectF(874, 650, 150, 48), QStringLiteral("CLEAR"),
                       colour::red);
  shell::ui::addButton(root, QStringLiteral("kr_repeat_btn"), QRectF(1036, 650, 150, 48), QStringLiteral("REPEAT"),
                       colour::orange);
  shell::ui::addButton(root, QStringLiteral("kr_bet_btn"), QRectF(1196, 650, 154, 48), QStringLiteral("BUY"),
                       colour::green);
  // The claim field's name is also given in the game's definition as claimField, so the two must
  // change together.
  shell::kit::addClaimRow(root, {QRectF(712, 708, 638, 50), QStringLiteral("kr_Claim_txt"), QStringLiteral("kr_claim_btn")});
}

// Shared by the history panel and the win pop-up, which therefore move together.
constexpr QRectF kHistory{14, 642, 662, 118};

void historyPane(Node& root) {
  shell::kit::addHistoryPanel(root, kHistory, QStringLiteral("LAST DRAWS"));
  // The pane lies within the panel, 22 pixels below its top edge, which leaves space for the
  // title.
  addHistoryPane(root, QStringLiteral("kr_hist_pannel"), QRectF(30, 664, 630, 92));
}

void popups(Node& root) {
  // Over the strip of past draws: the wheel with the drawn sign, the board with its lit cell, the
  // countdown, the totals and the controls of the betting that goes on stay in full light.
  QPainterPath spared;
  // A radius of 254 takes in the spin lights too: their centres lie 240 from the hub and a lit
  // bulb adds 12.
  spared.addEllipse(kWheelCentre, kWheelRadius + 36, kWheelRadius + 36);
  spared.addRoundedRect(QRectF(688, 70, 668, 692), 18, 18);
  // The centre goes up by 4 and the height grows by 8, so the bottom edge stays at y = 760 and
  // only the top rises, from 642 to 634.
  shell::kit::addWinPopup(root, {QStringLiteral("krwin_popup"), QStringLiteral("win_txt"),
                                 kHistory.center() - QPointF(0, 4), QSizeF(kHistory.width(), kHistory.height() + 8),
                                 QStringLiteral("YOU WIN"), size::display, spared});

  auto* msg = shell::clips::addContentsMessageBox(root, QStringLiteral("kr_msg"), QRectF(742, 290, 560, 170));
  // The box lies across the sign cells; if it took the mouse, it would catch presses meant for
  // them while a message is up.
  msg->setMouseEnabled(false);
  auto* contents = msg->child(u"contents");
  // The text area is given in the box's own coordinates and leaves a margin of 14 pixels at the
  // sides and 12 above and below.
  if (auto* txt = contents->child(u"txt_msg"))
    txt->setTextStyle({QRectF(14, 12, 532, 146), font(FontRole::Heading, 32), colour::white, Qt::AlignCenter, true,
                       colour::textOutline});

  // Covers the whole stage and is added last, so the coins fall in front of everything else.
  // winShower plays it under the name winCoins.
  shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768));
}

}  // namespace

// The returned function captures nothing and builds everything from the root it is given. The
// order of calls is the stacking order: the backdrop is opaque and fills the stage, so put later
// it would cover what came before, and the pop-ups must follow the history strip they lie over.
platform::Design kheloRashiDesign() {
  return [](Node& root) {
    backdrop(root);
    topBar(root);
    wheel(root);
    infoStrip(root);
    countdown(root);
    totals(root);
    board(root);
    coinsAndButtons(root);
    historyPane(root);
    popups(root);
  };
}

}  // namespace games

/*
 * Builds the picture of the screen on a 1366 by 768 area and gives each node its resting state.
 * Each helper adds one region under the root, placing nodes in screen coordinates and painting
 * them from their own origin. Nodes are known by name: the draw cycle finds them with
 * control(name) and then changes their text, look, rotation or visibility, so renaming one here
 * cuts that link. Looks are numbered from 1 in the order they are added, and the draw code relies
 * on those numbers. Regions are added back to front.
 */
#include "games/number_wheels/fun_target/fun_target_design.h"

#include "art/art.h"
#include "games/kernel/ticket_line.h"
#include "platform/display/widget_node.h"
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QtMath>

namespace games {
namespace {

using platform::Look;
using platform::LookAction;
using platform::Node;
using shell::ui::addDrawing;
using namespace art;

// The wheel, its glow and the bonus ring are all placed here and painted around (0, 0), so that
// turning a node turns it about the hub. The message panel's box and the area spared by the win
// display are laid out to suit this point and must move with it.
constexpr QPointF kWheelCentre{400, 415};
constexpr qreal kWheelRadius = 250;
// Five colours serve ten numbers, so number n takes entry n % 5: both 2 and 7 are green. Board
// tiles and history tiles work this out for themselves, while the wheel gets the whole list; a
// change in length has to suit all three.
const QList<QColor> kNumberColours{colour::red, colour::royal, colour::green, colour::orange, colour::purple};

Node* textNode(Node& parent, const QString& name, const QRectF& box, const QFont& f, const QColor& colour,
               Qt::Alignment align = Qt::AlignCenter) {
  return shell::kit::addOutlinedText(parent, name, box, f, colour, align);
}

// The painter runs long after the builder has returned, so bounds and paint are captured by value.
// Capturing them by reference would leave the look pointing at dead locals.
void paintedLook(Node& n, const QRectF& bounds, std::function<void(QPainter&, const QRectF&)> paint,
                 const QString& label = {}) {
  n.addLook(Look{label, bounds, [bounds, paint](QPainter& p) { paint(p, bounds); }});
}

// Gives the button a single look, the normal one. Its greyed state is not here: controls() paints
// that on the tray underneath, where it shows once the button is hidden.
Node* button(Node& parent, const QString& name, const QRectF& box, const QString& label, const QColor& colour) {
  auto* n = parent.add(name);
  n->setPos(box.topLeft());
  const QRectF r(QPointF(0, 0), box.size());
  paintedLook(*n, r, [label, colour](QPainter& p, const QRectF& b) {
    drawButton(p, b, {label, ButtonState::Normal, colour});
  });
  n->gotoLook(1);
  return n;
}

void background(Node& root) {
  addDrawing(root, QStringLiteral("bg"), QRectF(0, 0, 1366, 768), [](QPainter& p, const QRectF& r) {
    drawBackground(p, r, {QColor(0x3a, 0x1c, 0x8a), colour::ink, BackgroundPattern::Rays, colour::gold, 0.07, true});
  })->setOpaque(true);
}

void topBar(Node& root) {
  shell::kit::addTopBar(root, {QStringLiteral("FUN TARGET"), QStringLiteral("player_txt"), QStringLiteral("balance_txt")});
  // The corner cross closes the game; the labelled button at the foot says where it goes.
  auto* close = root.add(QStringLiteral("fortune_closeGame"));
  close->setPos(1306, 8);
  paintedLook(*close, QRectF(0, 0, 48, 48), [](QPainter& p, const QRectF& b) { drawCloseButton(p, b); });
  close->gotoLook(1);
  auto* lobby = root.add(QStringLiteral("close_fortune_small"));
  lobby->setPos(146, 700);
  paintedLook(*lobby, QRectF(0, 0, 150, 50), [](QPainter& p, const QRectF& b) {
    drawButton(p, b, {QStringLiteral("LOBBY"), ButtonState::Normal, colour::royal, -1, ButtonIcon::Back});
  });
  lobby->gotoLook(1);
  textNode(root, QStringLiteral("fortune_info_txt"), QRectF(306, 708, 378, 30), font(FontRole::Small), colour::silver,
           Qt::AlignCenter);
  // The line takes y 676 to 706, straight above the info text that starts at 708, with the same
  // left edge and width so that the two read as one block.
  placeTicketLine(root, QRectF(306, 676, 378, 30), Qt::AlignCenter);
}

void wheel(Node& root) {
  // The face is centred on the node's origin, not on its corner, because rotation turns about that
  // origin.
  const QRectF face(-kWheelRadius, -kWheelRadius, 2 * kWheelRadius, 2 * kWheelRadius);
  constexpr int kGlowFrames = 60;
  std::vector<qreal> strengths{0};  // at rest
  // Look 1 has strength 0, which is where winDisplayEnded() parks the glow. The other 59 follow a
  // sine that repeats every 15 frames: about 0.996 at i = 7, down to 0.35 at i = 15, so the light
  // throbs without going out.
  for (int i = 1; i < kGlowFrames; ++i) strengths.push_back(0.35 + 0.65 * std::abs(std::sin(i * M_PI / 15)));
  shell::ui::addPulse(root, QStringLiteral("fortune_wheel_glow"),
                      Look{{}, face.adjusted(-30, -30, 30, 30), [face](QPainter& p) {
                             QPainterPath ring;
                             ring.addEllipse(face.adjusted(-6, -6, 6, 6));
                             drawGlow(p, ring, colour::lit, 26);
                           }},
                      strengths, 1)
      ->setPos(kWheelCentre);

  auto* w = root.add(QStringLiteral("fortune_wheel"));
  w->setPos(kWheelCentre);
  w->setMouseEnabled(false);
  // The labels run 0 to 9 in order because the stop angles in fortune_wheelAngle count on it:
  // number 3 stops at -110, close to three segments of 36 degrees turned back. Reordering the
  // labels means rewriting that table.
  w->addLook(Look{{}, face, [face](QPainter& p) {
                    WheelStyle st;
                    for (int i = 0; i < 10; ++i) st.labels << QString::number(i);
                    st.colours = kNumberColours;
                    // The middle is left to inner_circle, a separate node that stays upright while
                    // the wheel turns.
                    st.hub = false;
                    drawWheel(p, face, st);
                  }});
  w->gotoLook(1);
  w->setMotionCached(true);

  // The bonus ring in the hub: look 1 at rest, 2..12 chase the lights while the wheel turns,
  // 3 shows the double bonus and 13 the plain draw.
  auto* ring = root.add(QStringLiteral("inner_circle"));
  ring->setPos(kWheelCentre);
  ring->setMouseEnabled(false);
  const QRectF hub(-88, -88, 176, 176);
  // The chase lights segment (look - 2) % 8: look 2 lights 0, look 9 lights 7, and look 10 starts
  // again at 0, so look 12 ends on 2. Looks 1 and 13 set no lit segment.
  for (int look = 1; look <= 13; ++look) {
    MultiplierRingStyle st;
    st.labels = {QStringLiteral("1X"), QStringLiteral("2X"), QStringLiteral("1X"), QStringLiteral("2X"),
                 QStringLiteral("1X"), QStringLiteral("2X"), QStringLiteral("1X"), QStringLiteral("2X")};
    st.innerRatio = 0.55;
    if (look == 1 || look == 13)
      st.centreText = QStringLiteral("1X");
    else if (look == 3) {
      // Segment 1 is what the chase formula would give for look 3 too, and its label is 2X. The
      // look therefore fits into the running lights and also serves as the double bonus when the
      // ring stops on it.
      st.lit = 1;
      st.centreText = QStringLiteral("2X");
    } else
      st.lit = (look - 2) % 8;
    ring->addLook(Look{{}, hub, [st, hub](QPainter& p) { drawMultiplierRing(p, hub, st); }});
  }
  ring->gotoLook(1);

  // A node of its own, so it stays still while the wheel turns. It spans y 125 to 205 and the
  // wheel's top edge is at 165, so half of it overlaps the rim.
  addDrawing(root, QStringLiteral("fortune_pointer"),
             QRectF(kWheelCentre.x() - 28, kWheelCentre.y() - kWheelRadius - 40, 56, 80),
             [](QPainter& p, const QRectF& r) {
               drawPointer(p, r, {PointerDirection::Down, colour::gold, colour::red});
             });
}

void countdown(Node& root) {
  addDrawing(root, QStringLiteral("time_panel"), QRectF(1110, 76, 240, 120), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 18, 4, false,
                         QStringLiteral("TIME LEFT")});
    drawOutlinedText(p, QRectF(r.left() + 16, r.bottom() - 38, 110, 30), QStringLiteral("NEXT DRAW"),
                     font(FontRole::Small), colour::silver, colour::textOutline, 0,
                     Qt::AlignLeft | Qt::AlignVCenter);
  });
  // Added after the panel and before the two texts, so the warning light lies over the panel but
  // under the digits.
  auto* blink = root.add(QStringLiteral("timer_blink"));
  blink->setPos(1110, 76);
  blink->setMouseEnabled(false);
  for (int i = 1; i <= 20; ++i) {
    // The cosine would be at full strength again on look 20, so that look is forced to 0 and
    // paints nothing. tickText() parks the node there whenever ten seconds or more remain; looks 1
    // to 19 flash, dimmest at 5 and 15 and brightest at 10.
    const qreal a = i == 20 ? 0 : 0.25 + 0.75 * std::abs(std::cos(i * M_PI / 10));
    const QRectF r(0, 0, 240, 120);
    blink->addLook(Look{{}, r.adjusted(-14, -14, 14, 14), [a, r](QPainter& p) {
                          if (a <= 0) return;
                          drawGlow(p, roundedRect(r, 18), withAlpha(colour::urgent, a), 14);
                        }});
  }
  blink->gotoLook(20);
  textNode(root, QStringLiteral("fortune_time_txt"), QRectF(1120, 104, 220, 56), font(FontRole::Display, 48),
           colour::white);
  textNode(root, QStringLiteral("nextDraw_time"), QRectF(1236, 158, 102, 30), font(FontRole::Body, 18), colour::gold,
           Qt::AlignRight | Qt::AlignVCenter);
}

// Lays out ten rows, each a tile, a number, a time and a bonus text sharing one index in their
// names. fortune_historyfN() walks the same ten indexes, so the row count has to change in both
// places.
void history(Node& root) {
  addDrawing(root, QStringLiteral("history_panel"), QRectF(14, 84, 118, 664), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 14, 3, false,
                         QStringLiteral("LAST 10")});
  });
  // Rows start below the panel's ribbon and keep clear of its foot.
  for (int i = 0; i < 10; ++i) {
    // The last row starts at 144 + 9 * 59 = 675, so its tile ends at 723, inside the panel's foot
    // at 748.
    const qreal y = 144 + i * 59;
    // Look 1: an empty row; look n + 2: number n in its colour on the wheel.
    auto* tile = root.add(QStringLiteral("hst_tile_%1").arg(i));
    tile->setPos(24, y + 4);
    tile->setMouseEnabled(false);
    for (int look = 1; look <= 11; ++look) {
      // Look 1 needs its own case: look - 2 would be -1 there and index outside the list. Look 5
      // stands for number 3 and takes entry 3, orange.
      const QColor base = look == 1 ? colour::night : kNumberColours[(look - 2) % kNumberColours.size()];
      paintedLook(*tile, QRectF(0, 0, 44, 44), [base, look](QPainter& p, const QRectF& r) {
        // The light centre sits up and to the left of the middle, which makes the flat circle look
        // like a ball.
        QRadialGradient g(r.center() - QPointF(6, 8), r.width() * 0.6);
        g.setColorAt(0, shade(base, look == 1 ? 0.15 : 0.35));
        g.setColorAt(1, shade(base, -0.45));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(look == 1 ? withAlpha(colour::gold, 0.5) : colour::gold, 2));
        p.setBrush(g);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
      });
    }
    tile->gotoLook(1);
    textNode(root, QStringLiteral("hst_%1").arg(i), QRectF(24, y + 4, 44, 44), font(FontRole::Heading), colour::white);
    textNode(root, QStringLiteral("hst_time_%1").arg(i), QRectF(70, y + 4, 58, 22), font(FontRole::Small),
             colour::silver);
    textNode(root, QStringLiteral("hst_bns_%1").arg(i), QRectF(70, y + 26, 58, 22), font(FontRole::Small),
             colour::lit);
  }
}

void board(Node& root) {
  addDrawing(root, QStringLiteral("board_panel"), QRectF(690, 204, 660, 304), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 20, 4, true,
                         QStringLiteral("PICK YOUR NUMBER")});
  }, shell::ui::kPanelGlowReach);
  for (int i = 0; i < 10; ++i) {
    // Five columns and two rows with a pitch of 124. Number 7 is in column 2 of row 1, so its box
    // starts at x 966, y 376.
    const QRectF box(718 + (i % 5) * 124, 252 + (i / 5) * 124, 110, 110);
    auto* pos = root.add(QStringLiteral("fortune_bet%1").arg(i));
    pos->setPos(box.topLeft());
    const QRectF r(0, 0, box.width(), box.height());
    const QColor colour = kNumberColours[i % 5];
    // The order fixes the numbers: look 1 is the empty tile and look 2 the staked one.
    for (TileLook look : {TileLook::Empty, TileLook::Staked})
      paintedLook(*pos, r.adjusted(0, 0, 0, 6), [i, look, colour](QPainter& p, const QRectF& b) {
        // The look is 6 taller than the tile because the stake tag reaches down to y 114, past the
        // tile's 110. The tile takes those 6 off again to keep its own size.
        drawNumberTile(p, b.adjusted(0, 0, 0, -6), {QString::number(i), look, {}, colour});
        if (look != TileLook::Staked) return;
        // The stake on a tag across the tile's foot, large enough to read from a step away.
        const QRectF tag(14, 82, 82, 32);
        QLinearGradient g(tag.topLeft(), tag.bottomLeft());
        g.setColorAt(0, shade(colour::red, 0.25));
        g.setColorAt(1, colour::redDark);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour::goldLight, 2));
        p.setBrush(g);
        p.drawRoundedRect(tag, 16, 16);
      });
    pos->gotoLook(1);
    // A child of the tile, so it moves with it. Its box repeats the tag's rectangle above; the two
    // must stay equal or the stake slips off its tag.
    textNode(*pos, QStringLiteral("bet_txt"), QRectF(14, 82, 82, 32), font(FontRole::Condensed, 26), colour::white);
  }
  // Uses the same rectangle as board_panel, so both have to be moved or resized together.
  shell::kit::addClosedLook(root, QRectF(690, 204, 660, 304), 20);
}

// Each name is built from the chip's value, such as fortune_coin_50, so changing a value here also
// changes the name under which the chip is found. The loop bound must match the array.
void chips(Node& root) {
  const int values[] = {1, 5, 10, 50, 100, 500, 1000, 5000};
  for (int k = 0; k < 8; ++k)
    shell::kit::addCoin(root, QStringLiteral("fortune_coin_%1").arg(values[k]), values[k], QPointF(704 + k * 82, 522),
                        76);
}

void controls(Node& root) {
  // The buttons come and go with the stakes. Under each one the tray shows it at rest, greyed,
  // so the row stands whole and in the same places whichever of them the board calls for.
  struct Slot {
    const char* name;
    const char* label;
    QColor colour;
    QRectF box;
  };
  // Static because the tray's painter uses the table without capturing it, and runs after
  // controls() has returned.
  static const Slot kSlots[] = {
      {"fortune_double_btn", "DOUBLE", colour::royal, QRectF(704, 612, 150, 52)},
      {"fortune_clear_btn", "CLEAR", colour::red, QRectF(866, 612, 150, 52)},
      {"fortune_previous_btn", "REPEAT", colour::orange, QRectF(1028, 612, 150, 52)},
      {"fortune_bet_btn", "BUY", colour::green, QRectF(1190, 612, 150, 52)},
  };
  static constexpr QRectF kTray(692, 604, 660, 68);
  addDrawing(root, QStringLiteral("buttons_tray"), kTray, [](QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withAlpha(colour::gold, 0.35), 2));
    p.setBrush(withAlpha(colour::ink, 0.45));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 22, 22);
    // The boxes are in screen coordinates but the tray paints from its own corner, hence the
    // shift: DOUBLE at (704, 612) is drawn at (12, 8).
    for (const Slot& s : kSlots)
      drawButton(p, s.box.translated(-kTray.topLeft()),
                 {QLatin1String(s.label), ButtonState::Disabled, s.colour});
  });
  // The live buttons come after the tray and cover their grey twins exactly, since both take their
  // box and label from the same slot.
  for (const Slot& s : kSlots) button(root, QLatin1String(s.name), s.box, QLatin1String(s.label), s.colour);

  shell::kit::addTotals(root, {shell::kit::zone::totals, QStringLiteral("fortune_total_bet"),
                               QStringLiteral("fortune_totalwin")});
  shell::kit::addClaimRow(root, {QRectF(700, 686, 650, 52), QStringLiteral("fortune_claim_txt"),
                                 QStringLiteral("fortune_claim_btn")});

  // Off is added first, so look 1 is off and look 2 is on, and every toggle starts off. The ticket
  // code reads these switches by name: one goes to printAccepted(), the other to
  // sendBoardTicket().
  auto toggle = [&root](const QString& name, const QRectF& box, const QString& label) {
    auto* t = root.add(name);
    t->setPos(box.topLeft());
    const QRectF r(0, 0, box.width(), box.height());
    for (bool on : {false, true})
      paintedLook(*t, r, [label, on](QPainter& p, const QRectF& b) { drawToggle(p, b, {label, on}); });
    t->gotoLook(1);
  };
  toggle(QStringLiteral("fortune_print_enable_btn"), QRectF(850, 10, 170, 44), QStringLiteral("PRINT"));
  toggle(QStringLiteral("fortune_claim_enable_btn"), QRectF(1030, 10, 220, 44), QStringLiteral("AUTO CLAIM"));
}

void messagePanel(Node& root) {
  // A dark panel over the wheel, solid so no segment's colour shows through behind a notice:
  // every notice's colour stands out against it ("no more bets" white on its red band).
  PanelStyle glass;
  glass.fillTop = shade(colour::night, 0.08);
  glass.fillBottom = colour::ink;
  glass.border = colour::goldLight;
  glass.glow = colour::gold;
  glass.glowing = true;
  glass.borderWidth = 3;
  // The panel is built at scale 1 from the shared box, and the text boxes below are derived from
  // that box's size, so a change to kFortuneMessageBox carries through to both texts.
  auto* msg = shell::clips::addContentsMessageBox(root, QStringLiteral("fortune_msg"), kFortuneMessageBox, glass);
  msg->setMouseEnabled(false);
  // The panel is compact at scale 1, so its written texts are set large for it: a notice at the
  // small scale still reads from a step away.
  auto* contents = msg->child(u"contents");
  const QSizeF size = kFortuneMessageBox.size();
  // The text boxes are measured from the panel's corner: here 296 by 90 inside 320 by 110. A text
  // child that is not found is skipped and nothing is restyled.
  if (auto* txt = contents->child(u"txt_msg"))
    txt->setTextStyle({QRectF(12, 10, size.width() - 24, size.height() - 20), font(FontRole::Heading, 24),
                       colour::white, Qt::AlignCenter, true, colour::textOutline});
  if (auto* id = contents->child(u"txt_id"))
    id->setTextStyle({QRectF(10, 46, size.width() - 20, size.height() - 54), font(FontRole::Heading, 20),
                      colour::goldLight, Qt::AlignCenter, true, colour::textOutline});
}

constexpr QPointF kAt{1022, 632};  // the win pop-up's centre

void winDisplay(Node& root) {
  // Over the chips and buttons, which do nothing during the win display: the wheel's result,
  // the board and the totals stay in view, everything else is dimmed behind the pop-up.
  QPainterPath spared;
  // The wheel with its pointer on top, and the board with the totals.
  spared.addEllipse(kWheelCentre - QPointF(0, 12), kWheelRadius + 24, kWheelRadius + 30);
  // This stretch, x 686 to 1354 and y 72 to 512, also takes in the countdown panel. It must not
  // overlap the wheel's ellipse, which ends at x 674: under QPainterPath's default odd-even fill a
  // shared area would count as outside the path.
  spared.addRoundedRect(QRectF(686, 72, 668, 440), 22, 22);
  // Centred on kAt with 600 by 200, the pop-up covers x 722 to 1322 and y 532 to 732, just below
  // the spared area's edge at 512.
  shell::kit::addWinPopup(root, {QStringLiteral("fortune_win_popup"), QStringLiteral("win_txt"), kAt, {600, 200},
                                 QStringLiteral("YOU WIN"), 80, spared});

  // Added last and over the whole screen, so the coins fall in front of the pop-up as well.
  shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768));
}

}  // namespace

// Returns a builder that captures nothing, so the tree is made only when it is called with a root.
// The order of the calls is the stacking order: the message panel has to follow the wheel it lies
// on, and the win display has to follow everything it dims.
platform::Design funTargetDesign() {
  return [](Node& root) {
    background(root);
    topBar(root);
    history(root);
    wheel(root);
    countdown(root);
    board(root);
    chips(root);
    controls(root);
    messagePanel(root);
    winDisplay(root);
  };
}

}  // namespace games

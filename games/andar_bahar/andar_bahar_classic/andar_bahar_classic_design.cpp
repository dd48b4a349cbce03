/*
 * Returns a function that builds the table's scene under a root node; no node is created until
 * that function runs. The helpers add named nodes, and their painters are stored as closures that
 * run later, so they keep rectangles, colours and texts by value. The game code then finds nodes
 * by dotted name, such as `Bet_Round1.Top`, and switches them between looks numbered from 1.
 * Names, the order in which looks are added and their counts are therefore a contract with that
 * code. Positions are on a 1366 by 768 stage, with children measured from their parent's origin.
 */
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_design.h"

#include "art/art.h"
#include "games/andar_bahar/table_design.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace games {
namespace {

using platform::Look;
using platform::LookAction;
using platform::Node;
using namespace art;
namespace ui = shell::ui;

const QColor kFelt{0x0b, 0x5e, 0x45};
const QColor kAndarColour = colour::royal;
const QColor kBaharColour = colour::red;
// The position in this list plus one is the look number, so the order has to agree with the
// thresholds in classicChipLook: 50 stands fourth, and stakes from 50 up to 100 give look 4.
constexpr int kChipValues[] = {1, 5, 10, 50, 100, 500};  // the chip drawn for each look
// The table's messages stand between the two sides' headings, clear of both.
constexpr QSizeF kBanner{480, 64};

// Adds a drawing that takes no mouse input, so purely visual parts don't answer presses. The node
// is returned for callers that still have to change it, as the history glow is hidden at first.
Node* decoration(Node& parent, const QString& name, const QRectF& box, std::function<void(QPainter&, QRectF)> paint) {
  auto* n = ui::addDrawing(parent, name, box, [paint](QPainter& p, const QRectF& r) { paint(p, r); });
  n->setMouseEnabled(false);
  return n;
}

void addGlow(Node& parent, const QString& name, const QRectF& box, qreal radius, const QColor& c, int frames) {
  addTableGlow(parent, name, box, radius, c, frames, true);
}

void background(Node& root) {
  decoration(root, QStringLiteral("bg"), QRectF(0, 0, 1366, 768), [](QPainter& p, QRectF r) {
    drawBackground(p, r, {kFelt, colour::ink, BackgroundPattern::Diamonds, colour::gold, 0.05, true});
  })->setOpaque(true);
  ui::addCaption(root, QStringLiteral("table_caption"), QRectF(560, 172, 248, 24), QStringLiteral("CLASSIC LIVE TABLE"),
                 16, colour::goldLight, Qt::AlignCenter);
}

void topBar(Node& root) {
  shell::kit::TopBar bar{QStringLiteral("ANDAR BAHAR"), QStringLiteral("Txt_Player"), QStringLiteral("Txt_Balance1")};
  bar.balanceMirror = QStringLiteral("Txt_Balance2");
  shell::kit::addTopBar(root, bar);
  ui::addCloseButton(root, QStringLiteral("abc_Clos_btn"), QPointF(1306, 8), 48);
}

void infoPanels(Node& root) {
  ui::addPanel(root, QStringLiteral("history_panel"), QRectF(14, 70, 336, 134), QStringLiteral("RESULTS"));
  // The current game's house card closes the strip, lit.
  auto* glow = decoration(root, QStringLiteral("History_Glow"), QRectF(262, 84, 76, 92), [](QPainter& p, QRectF r) {
    // The frame is drawn 8 units inside the node's box, which leaves a margin for the glow to
    // spread into. On the stage it covers x 270 to 330 and y 92 to 168.
    const QRectF box = r.adjusted(8, 8, -8, -8);
    drawGlow(p, roundedRect(box, 8), withAlpha(colour::lit, 0.9), 12);
    p.setPen(QPen(colour::lit, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 8, 8);
  });
  // Hidden until there is a house card to frame: Show_House_Card shows it when the card lands, and
  // Show_House_Card_AB_Cards shows it at once.
  glow->setVisible(false);

  shell::kit::addTotals(root, {QRectF(822, 70, 296, 134), QStringLiteral("Txt_Total_Bet"), QStringLiteral("Txt_Total_Win")});
  shell::kit::Countdown time;
  time.box = QRectF(1126, 70, 226, 134);
  time.time = QStringLiteral("Txt_Timer");
  time.digits = 72;
  shell::kit::addCountdown(root, time);
}

// The shoe at the top of the table, where every card leaves from, and the house card's place.
void shoeAndHouse(Node& root) {
  decoration(root, QStringLiteral("shoe"), QRectF(600, 66, 168, 104), [](QPainter& p, QRectF r) {
    const QRectF shoe = r.adjusted(24, 16, -24, -12);
    QLinearGradient g(shoe.topLeft(), shoe.bottomLeft());
    g.setColorAt(0, shade(colour::ink, 0.2));
    g.setColorAt(1, colour::ink);
    p.setPen(QPen(colour::goldDark, 3));
    p.setBrush(g);
    p.drawRoundedRect(shoe, 14, 14);
    // Four card backs, each 3 to the right of and 2 above the one before, painted in that order so
    // that the last lies on top and the pile looks thick.
    for (int k = 0; k < 4; ++k) {
      CardStyle back;
      back.faceUp = false;
      back.backColour = colour::red;
      drawCard(p, QRectF(shoe.center().x() - 26 + k * 3, shoe.top() + 8 - k * 2, 52, 60), back);
    }
  });
  decoration(root, QStringLiteral("house_place"), QRectF(604, 312, 160, 250), [](QPainter& p, QRectF r) {
    // Measured inside the node's own box. On the stage the outline covers x 628 to 740 and y 382
    // to 532, centred across on x 684 like the house card's position in the layout.
    const QRectF place(r.center().x() - 56, 70, 112, 150);
    p.setPen(QPen(colour::gold, 3, Qt::DashLine));
    p.setBrush(withAlpha(colour::ink, 0.4));
    p.drawRoundedRect(place, 12, 12);
    drawOutlinedText(p, QRectF(0, 0, r.width(), 56), QStringLiteral("HOUSE CARD"), font(FontRole::Heading, 20),
                     colour::goldLight, colour::textOutline, 2);
  });
}

// A side's main box: its face drawn around the origin, where the chip stands; the card lands
// on its upper part. Its pay stands in the outer corner, clear of the messages between the sides.
void mainBox(Node& root, const QString& name, QPointF origin, const QRectF& face, const QColor& c, QPointF cardAt,
             Qt::Alignment paysSide) {
  auto* box = root.add(name);
  box->setPos(origin);
  // The look's bounds reach 4 beyond the face on each side, because the plate's border is painted
  // along its edge. The painter runs after this function has returned, so it copies its arguments,
  // `name` among them, instead of keeping references.
  box->addLook(Look{{}, face.adjusted(-4, -4, 4, 4), [face, c, name, cardAt, paysSide](QPainter& p) {
                      paintGildedPlate(p, face, c, 0.3, -0.45, 26, 5);
                      p.setPen(QPen(withAlpha(colour::goldLight, 0.5), 2));
                      p.setBrush(Qt::NoBrush);
                      p.drawRoundedRect(face.adjusted(10, 10, -10, -10), 18, 18);
                      // A 100 by 136 outline centred on `cardAt`. With the origin at y 500 and
                      // `cardAt` at -119.65, the centre is y 380.35, which is where the dealt card
                      // comes to rest.
                      const QRectF cardPlace(cardAt.x() - 50, cardAt.y() - 68, 100, 136);
                      p.setPen(QPen(withAlpha(colour::goldLight, 0.8), 2.5, Qt::DashLine));
                      p.setBrush(withAlpha(colour::ink, 0.35));
                      p.drawRoundedRect(cardPlace, 10, 10);
                      drawOutlinedText(p, QRectF(face.left(), face.top() + 26, face.width(), 60), name.toUpper(),
                                       font(FontRole::Title, 46), colour::white, colour::textOutline, 3);
                      drawOutlinedText(p, QRectF(face.left() + 20, face.top() + 14, face.width() - 40, 24),
                                       QStringLiteral("PAYS 1 : 1"), font(FontRole::Small, 16), colour::goldLight,
                                       colour::textOutline, 0, paysSide | Qt::AlignVCenter);
                    }});
  box->gotoLook(1);
  // Both glows are children of the box, so they are reached as `Andar.small_glow` or
  // `Bahar.big_glow`. Reset_ABC puts both back on look 1, and gameEnd plays the big one from look
  // 2 on the winning side.
  addGlow(*box, QStringLiteral("small_glow"), face, 26, colour::cyan, 24);
  addGlow(*box, QStringLiteral("big_glow"), face.adjusted(-6, -6, 6, 6), 30, colour::lit, 30);
  auto* bet = ui::addText(*box, QStringLiteral("Bet"), QRectF(-70, 34, 140, 34), 26, colour::lit);
  bet->setMouseEnabled(false);
}

void mainBoxes(Node& root) {
  // Origins: where the chip stands; the cards land at (333.55, 380.35) and (1039.6, 380.35).
  mainBox(root, QStringLiteral("Andar"), QPointF(333.55, 500), QRectF(-300, -290, 570, 360), kAndarColour,
          QPointF(0, -119.65), Qt::AlignLeft);
  mainBox(root, QStringLiteral("Bahar"), QPointF(1039.6, 500), QRectF(-270, -290, 570, 360), kBaharColour,
          QPointF(0, -119.65), Qt::AlignRight);
}

// A round panel: its header `Top` with the text `Head`, the `glow` and the two boxes.
void closedLook(Node& root) {
  // These are the rectangles of the two main boxes in stage coordinates, written out again. If an
  // origin or a face changes in mainBoxes, the same change is needed here or the shape no longer
  // covers the boxes.
  QPainterPath boxes;
  boxes.addRoundedRect(QRectF(333.55 - 300, 500 - 290, 570, 360), 18, 18);
  boxes.addRoundedRect(QRectF(1039.6 - 270, 500 - 290, 570, 360), 18, 18);
  shell::kit::addClosedLook(root, boxes);
}

// Builds `Bet_Round1` or `Bet_Round2`. Its header and the two parts of each side box have an unlit
// look 1 and a lit look 2, and the panel's own position is the origin for everything inside it.
void roundPanel(Node& root, int round, QPointF at) {
  auto* panel = root.add(QStringLiteral("Bet_Round%1").arg(round));
  panel->setPos(at);
  panel->setMouseEnabled(false);
  const QRectF frame(0, 0, 236, 150);
  panel->addLook(Look{
      {}, frame.adjusted(-4, -4, 4, 4), [frame](QPainter& p) {
        drawPanel(p, frame,
                  PanelStyle{shade(colour::night, 0.1), colour::ink, colour::gold, colour::cyan, 16, 3, false, {}});
      }});
  panel->gotoLook(1);
  addGlow(*panel, QStringLiteral("glow"), frame, 16, colour::cyan, 24);
  auto* top = panel->add(QStringLiteral("Top"));
  top->setMouseEnabled(false);
  const QRectF header(8, 8, 220, 34);
  // The order false, true fixes the numbering: look 1 is steel and look 2 is green.
  // Show_CurrentRound_Green and Reset_ABC rely on it.
  for (bool lit : {false, true})
    top->addLook(Look{{}, header.adjusted(-2, -2, 2, 2), [header, lit](QPainter& p) {
                        QLinearGradient g(header.topLeft(), header.bottomLeft());
                        g.setColorAt(0, lit ? shade(colour::green, 0.35) : shade(colour::steel, -0.1));
                        g.setColorAt(1, lit ? colour::greenDark : shade(colour::steel, -0.5));
                        p.setPen(QPen(lit ? colour::goldLight : colour::silver, 2));
                        p.setBrush(g);
                        p.drawRoundedRect(header, 10, 10);
                      }});
  top->gotoLook(1);
  ui::addText(*top, QStringLiteral("Head"), header, 17, colour::white)->setMouseEnabled(false);
  for (int side = 0; side < 2; ++side) {
    auto* box = panel->add(side == 0 ? QStringLiteral("Andar") : QStringLiteral("Bahar"));
    // The side boxes start at x 12 and 122. At 102 wide they leave 8 between them and end at 224,
    // which keeps the same margin of 12 on the right of the 236 wide panel.
    box->setPos(12 + side * 110, 50);
    const QRectF r(0, 0, 102, 90);
    const QColor c = side == 0 ? kAndarColour : kBaharColour;
    box->addLook(Look{{}, r, [r](QPainter& p) {
                        p.setPen(Qt::NoPen);
                        // The box itself paints almost nothing; what the player sees comes from
                        // its children `base`, `ab_base` and `Bet`. Those have their mouse input
                        // switched off, while the box's own is left as it was created.
                        p.setBrush(withAlpha(colour::ink, 0.01));
                        p.drawRect(r);
                      }});
    box->gotoLook(1);
    // `base` the box's face, `ab_base` the side's label: both lit while the box holds a stake.
    auto* base = box->add(QStringLiteral("base"));
    base->setMouseEnabled(false);
    // As with the header, unlit is added first, so look 2 is the lit one. The bounds are widened
    // by 6 because the lit look paints a glow outside the face.
    for (bool lit : {false, true})
      base->addLook(Look{{}, r.adjusted(-6, -6, 6, 6), [r, c, lit](QPainter& p) {
                           if (lit) drawGlow(p, roundedRect(r, 12), withAlpha(colour::lit, 0.7), 8);
                           QLinearGradient g(r.topLeft(), r.bottomLeft());
                           g.setColorAt(0, shade(c, lit ? 0.35 : 0.05));
                           g.setColorAt(1, shade(c, lit ? -0.25 : -0.55));
                           p.setPen(QPen(lit ? colour::lit : colour::goldDark, 2.5));
                           p.setBrush(g);
                           p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 12, 12);
                         }});
    base->gotoLook(1);
    auto* label = box->add(QStringLiteral("ab_base"));
    label->setMouseEnabled(false);
    const QString name = side == 0 ? QStringLiteral("ANDAR") : QStringLiteral("BAHAR");
    for (bool lit : {false, true})
      label->addLook(Look{{}, QRectF(0, 4, 102, 30), [name, lit](QPainter& p) {
                            drawOutlinedText(p, QRectF(0, 4, 102, 30), name, font(FontRole::Heading, 18),
                                             lit ? colour::white : colour::silver, colour::textOutline, 2);
                          }});
    label->gotoLook(1);
    ui::addText(*box, QStringLiteral("Bet"), QRectF(0, 38, 102, 44), 26, colour::lit)->setMouseEnabled(false);
  }
}

void bottomBar(Node& root) {
  // The band runs from y 592 to the bottom edge at 768 and is added before the panels and buttons
  // that stand on it.
  decoration(root, QStringLiteral("bottom_band"), QRectF(0, 592, 1366, 176), [](QPainter& p, QRectF r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, withAlpha(colour::ink, 0.55));
    g.setColorAt(1, withAlpha(colour::ink, 0.9));
    p.fillRect(r, g);
    p.setPen(QPen(colour::goldDark, 2));
    p.drawLine(r.topLeft(), r.topRight());
  });
  ui::addPanel(root, QStringLiteral("coins_panel"), QRectF(14, 604, 420, 150), QStringLiteral("CHIPS"));
  // At 236 wide the panels cover x 446 to 682 and 690 to 926, which leaves 14 before the buttons
  // that start at 940.
  roundPanel(root, 1, QPointF(446, 604));
  roundPanel(root, 2, QPointF(690, 604));
  ui::addButton(root, QStringLiteral("Btn_Clear"), QRectF(940, 616, 150, 60), QStringLiteral("CLEAR"), colour::red);
  ui::addButton(root, QStringLiteral("Btn_Double"), QRectF(940, 688, 150, 60), QStringLiteral("DOUBLE"), colour::green);
  // The corner cross is the one close control that looks like one; this is the way back by name.
  ui::addButton(root, QStringLiteral("abc_Clos_btn1"), QRectF(1142, 652, 210, 64), QStringLiteral("LOBBY"),
                colour::royal);
}

// A message that is played from look 2. Look 1 is empty and the remaining `looks - 1` carry the
// ribbon, so a count of 40 means one resting look and 39 ribbon looks, with the end action on look
// 40. `hides` decides whether that action also takes the message off the table.
void messageClip(Node& root, const QString& name, const QString& text, const QColor& c, int looks, bool hides,
                 QPointF at = {684, 236}) {
  auto* m = root.add(name);
  m->setPos(at);
  m->setMouseEnabled(false);
  m->addLook(Look{});  // at rest
  addRibbonLooks(*m, looks - 1, text, c, kBanner);
  m->setLookAction(looks, LookAction{true, hides, {}});
  m->gotoLook(1);
  m->setVisible(false);
  // Above the table, yet below the insufficient-balance pop-up at 75 and the full-table pop-ups at
  // 80.
  m->setZValue(40);
}

void messages(Node& root) {
  messageClip(root, QStringLiteral("abc_houseCard"), QStringLiteral("HOUSE CARD"), colour::purple, 40, true);
  messageClip(root, QStringLiteral("abc_lastchance"), QStringLiteral("LAST CHANCE!"), colour::orange, 40, true);
  messageClip(root, QStringLiteral("abc_nomore"), QStringLiteral("NO MORE BETS"), colour::red, 50, true);
  messageClip(root, QStringLiteral("abc_nxtgame"), QStringLiteral("NEXT GAME SOON"), colour::teal, 70, true);
  // The one message passed `hides` as false: it has to stay up until the next phase, and
  // takePhaseState stops, hides and rewinds it when a "Start_game" comes.
  messageClip(root, QStringLiteral("abc_gamein_Progress"), QStringLiteral("GAME IN PROGRESS - PLEASE WAIT"),
              colour::steel, 12, false);
  // The round message: round 1 from look 2, round 2 from look 52, each back at rest after.
  auto* round = root.add(QStringLiteral("Round_Msg"));
  // This node is not hidden between uses. Its resting look is empty, so going back to look 1 is
  // enough to clear it, and the game code only has to play it from 2 or 52.
  round->setPos(684, 236);
  round->setMouseEnabled(false);
  round->addLook(Look{});
  addRibbonLooks(*round, 50, QStringLiteral("ROUND 1 - FIVE CARDS"), colour::royal, kBanner);
  addRibbonLooks(*round, 50, QStringLiteral("ROUND 2 - UNTIL THE MATCH"), colour::magenta, kBanner);
  // Look 1 plus 50 ribbon looks puts the end of round 1's sequence at 51, and round 2's runs from
  // 52 to 101. Without the action on 51, playing round 1 would run on into round 2's text.
  for (int end : {kRoundTwoMessageLook - 1, kRoundTwoMessageLook + 49})
    round->setLookAction(end, LookAction{true, false, [](Node& n) { n.gotoLook(1); }});
  round->gotoLook(1);
  round->setZValue(40);
}

// A pop-up over the whole table: a press anywhere on it is its answer.
Node* popup(Node& root, const QString& name, const QString& title, const QString& text, MessageKind kind) {
  auto* n = root.add(name);
  // The highest layer set here, so these pop-ups cover the messages and the insufficient-balance
  // pop-up too.
  n->setZValue(80);
  const QRectF stage(0, 0, 1366, 768);
  const QRectF box(433, 234, 500, 260);
  // The look spans the whole stage although the message panel is only 500 by 260; that makes the
  // dimmed surround part of the pop-up as well.
  n->addLook(Look{{}, stage, [stage, box, title, text, kind](QPainter& p) {
                    p.fillRect(stage, withAlpha(colour::ink, 0.55));
                    drawMessagePanel(p, box, {title, text, kind});
                  }});
  n->gotoLook(1);
  n->setVisible(false);
  return n;
}

void popups(Node& root) {
  popup(root, QStringLiteral("ab_game_unavailable"), QStringLiteral("GAME UNAVAILABLE"),
        QStringLiteral("The table cannot be played now.\nTouch to sign in again."), MessageKind::Warning);
  popup(root, QStringLiteral("ab_network_error"), QStringLiteral("NETWORK ERROR"),
        QStringLiteral("The connection to the table was lost.\nTouch to sign in again."), MessageKind::Warning);
  // Insufficient balance: springs in to look 10, where its button waits; out over 11 to 15.
  auto* n = root.add(QStringLiteral("insufficient_balance"));
  n->setZValue(75);
  n->setPos(684, 330);
  n->setMouseEnabled(false);
  const QRectF box(-220, -100, 440, 200);
  n->addLook(Look{});
  for (int look = 2; look <= kInsufficientLooks; ++look) {
    // `k` is both the opacity and the driver of the size. Look 2 gives 1/8, look 9 reaches 1 and
    // look 10 is held at 1 by the min; then 11 gives 0.8 and 15 gives 0. The scale follows from
    // 0.8 to full size and back.
    const qreal k =
        look <= kInsufficientShownLook ? std::min(1.0, (look - 1) / 8.0) : 1.0 - (look - kInsufficientShownLook) / 5.0;
    n->addLook(Look{{}, box.adjusted(-20, -20, 20, 20), [box, k](QPainter& p) {
                      // Save and restore keep the opacity and scale from reaching whatever is
                      // painted next. The box is centred on the origin, so scaling makes it grow
                      // and shrink in place.
                      p.save();
                      // With the present counts `k` stays between 0 and 1. The clamp matters if
                      // they change: a sixteenth look would give -0.2.
                      p.setOpacity(std::clamp(k, 0.0, 1.0));
                      p.scale(0.8 + 0.2 * k, 0.8 + 0.2 * k);
                      drawMessagePanel(
                          p, box,
                          {QStringLiteral("INSUFFICIENT BALANCE"),
                           QStringLiteral("Your balance does not cover this stake."), MessageKind::Warning});
                      p.restore();
                    }});
  }
  n->gotoLook(1);
  n->setVisible(false);
  ui::addButton(*n, QStringLiteral("insuf"), QRectF(-60, 44, 120, 42), QStringLiteral("OK"), colour::green);
}

}  // namespace

// Picks the highest chip value that does not exceed the stake: 75 is under 100, so it gives look
// 4, the chip of 50. Anything under 5, zero included, gives the chip of 1, and 500 or more gives
// the last look.
int classicChipLook(double stake) {
  if (stake < 5) return 1;
  if (stake < 10) return 2;
  if (stake < 50) return 3;
  if (stake < 100) return 4;
  if (stake < 500) return 5;
  return 6;
}

// `look` is passed on unchecked, so it should come from classicChipLook or otherwise lie within 1
// to 6. The chip is centred on the box's origin and leaves presses to the box.
Node* addCoinItem(Node& box, int look) {
  auto* chip = box.add(QStringLiteral("Coin_Item"));
  chip->setMouseEnabled(false);
  const QRectF r(-28, -28, 56, 56);
  for (int value : kChipValues)
    chip->addLook(Look{{}, r.adjusted(-4, -4, 4, 4), [r, value](QPainter& p) { drawChip(p, r, {value, false}); }});
  chip->gotoLook(look);
  return chip;
}

platform::Design andarBaharClassicDesign() {
  // Captures nothing, so it doesn't depend on anything that lives outside the call and can be kept
  // and run later.
  return [](Node& root) {
    background(root);
    topBar(root);
    infoPanels(root);
    shoeAndHouse(root);
    mainBoxes(root);
    closedLook(root);
    bottomBar(root);
    TableLayout layout;
    layout.houseCard = QPointF(684, 450);
    // The same points appear as the dashed card places in mainBoxes and as the ends of the deal
    // flights, kAndarTo and kBaharTo. They have to move together, or a card would land in one
    // place and then stand in another.
    layout.andarCard = QPointF(333.55, 380.35);
    layout.baharCard = QPointF(1039.6, 380.35);
    layout.history = QPointF(30, 96);
    layout.historyStep = 62;
    layout.coins = QPointF(66, 690);
    layout.coinStep = 79;
    layout.music = QPointF(1246, 32);
    layout.info = QPointF(1198, 32);
    // Over the chips and the round panels: the house card, the dealt cards and the sides stay in view.
    layout.banner = QPointF(684, 666);
    layout.bannerScale = 0.8;
    // Displayhistory_fn turns side code 0 into marker look 2, so the second marker look has to be
    // the Andar one.
    layout.markerTwoIsAndar = true;  // the server's side code 0 is Andar
    placeTableObjects(root, layout);
    messages(root);
    popups(root);
  };
}

}  // namespace games

/*
 * Builds the whole screen of a twelve-position board as a tree of named nodes, on a stage of 1366
 * by 768. addBoardScreen lays the parts down from back to front: background, top bar, history,
 * tiles, groups and coins, right column, messages. Control names come from the game's table, and
 * TwelveBoard later finds the controls by those same names, so the two must agree. Colours,
 * symbols and captions come from the theme, which the painters copy because they run long after
 * the build. Nothing here holds game state; a control's state is the number of the look it shows,
 * counted from 1.
 */
#include "games/twelve_boards/twelve_board_design.h"

#include "art/art.h"
#include "games/kernel/ticket_line.h"
#include "platform/display/widget_node.h"
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QPainter>
#include <QPainterPath>

namespace games {

using platform::Look;
using platform::Node;
using namespace art;

namespace {

// Twelve positions over six columns make two rows. boardTile takes both column and row from this
// number, so changing it moves the tiles and whatever a draw show moves over them.
constexpr int kColumns = 6;
// Only the left edge and the width are read, hence the zero height; the blocks of the column carry
// their own y values.
constexpr QRectF kRight{950, 78, 400, 0};
// The right column's last row, under the claim panel and the status pill: the way back to the
// lobby beside the ticket line.
constexpr QRectF kFootRow{950, 686, 400, 54};

// The table's list of close buttons decides the layout: its first name goes to the corner cross, a
// second one to the LOBBY button in the foot row. messages() makes the same test on the list's
// size to keep the ticket line off that button, so the two tests must stay alike.
void topBar(Node& root, const TwelveBoardTable& t, const BoardTheme& theme) {
  shell::kit::addTopBar(root, {theme.title, t.names.player, t.names.balance, shade(theme.edge, 0.15)});

  // The two toggles end at x 1276 and the cross starts at 1306, so a longer label has little room
  // to grow to the right.
  addBoardToggle(root, t.names.printToggle, QRectF(900, 10, 170, 44), QStringLiteral("PRINT"));
  addBoardToggle(root, t.names.claimToggle, QRectF(1076, 10, 200, 44), QStringLiteral("AUTO CLAIM"));
  // The close button stands apart at the corner, a plain round cross; a second close control,
  // where the game has one, is the labelled way back at the foot of the right column.
  auto close = root.add(t.names.closeButtons.value(0));
  close->setPos(1306, 8);
  close->addLook(Look{{}, QRectF(0, 0, 48, 48), [](QPainter& p) { drawCloseButton(p, QRectF(0, 0, 48, 48)); }});
  close->gotoLook(1);
  if (t.names.closeButtons.size() > 1)
    shell::ui::addButton(root, t.names.closeButtons.at(1), QRectF(kRight.left(), kFootRow.top(), 160, kFootRow.height()),
                         QStringLiteral("LOBBY"), colour::royal);
}

// The cells share the panel's height less 70 for its heading and margin. With 10 cells the step is
// 606 / 10 = 60.6, a cell is 54.6 high after its gap of 6, and the last one ends at y 736, inside
// the panel's foot at 754.
void history(Node& root, const TwelveBoardTable& t, const BoardTheme& theme) {
  addPainted(root, QStringLiteral("history_panel"), QRectF(12, 78, 138, 676), [theme](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(theme.edge, 0.1), colour::ink, theme.accent, colour::cyan, 14, 3, false,
                         QStringLiteral("RESULTS")});
  });
  auto* strip = root.add(t.names.historyPanel);
  strip->setMouseEnabled(false);
  const qreal step = (676.0 - 70) / t.historyCells;
  for (int i = 0; i < t.historyCells; ++i) {
    auto* cell = strip->add(t.names.historyCell.arg(i));
    cell->setPos(22, 136 + i * step);
    cell->setMouseEnabled(false);
    const QRectF r(0, 0, 118, step - 6);
    // Look N shows position N's symbol; an empty cell is hidden.
    for (int s = 0; s < kBoardPositions; ++s)
      cell->addLook(Look{{}, r, [r, s, theme](QPainter& p) {
                           p.setPen(QPen(withAlpha(theme.accent, 0.6), 1.5));
                           p.setBrush(withAlpha(theme.tile, 0.55));
                           p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
                           // The symbol is square and at most 52 wide, so it ends at x 58 and
                           // clears the time and bonus texts, which start at 60. In a cell 54.6
                           // high it is 46.6 wide.
                           const qreal side = std::min(r.height() - 8, 52.0);
                           theme.symbol(p, QRectF(6, (r.height() - side) / 2, side, side), s);
                         }});
    cell->gotoLook(1);
    const qreal h = step - 6;
    addText(*cell, QStringLiteral("txt_time"), QRectF(60, 0, 56, h), size::small, colour::white);
    addText(*cell, QStringLiteral("txt_bonus"), QRectF(60, h / 2, 56, h / 2), size::small, colour::lit);
    // The twelve looks are ready but a cell stays hidden from the start, since look 1 would
    // otherwise show position 0 as a result that was never drawn.
    cell->setVisible(false);
  }
}

// Builds a node per position with the theme's number of looks. The painters call theme.symbol and
// theme.caption without testing them, and an empty std::function throws when called, so a theme
// must set both. The looks a game's table names for staked and doubled positions must lie within
// theme.positionLooks, or showPosition would ask for one that was not added.
void positions(Node& root, const TwelveBoardTable& t, const BoardTheme& theme) {
  addPainted(root, QStringLiteral("board_panel"), kBoardArea, [theme](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(theme.edge, 0.12), colour::ink, theme.accent, colour::cyan, 20, 4, true,
                         QStringLiteral("PICK YOUR SYMBOL")});
  }, shell::ui::kPanelGlowReach);
  for (int i = 0; i < kBoardPositions; ++i) {
    const QRectF tile = boardTile(i);
    auto* pos = root.add(t.names.position.arg(i));
    // The origin at the tile's centre: a scaled position grows about its middle.
    pos->setPos(tile.center());
    const QRectF r(-tile.width() / 2, -tile.height() / 2, tile.width(), tile.height());
    for (int look = 1; look <= theme.positionLooks; ++look) {
      // The lit ring for a stake belongs to look 2 of a two-look theme, unless that look is the
      // doubled one. With positionLooks 2 and doubledLook 0, look 2 gets the lit glow; with
      // doubledLook 2 it gets the magenta one; with positionLooks 3 and doubledLook 3, look 2 has
      // no ring and look 3 is magenta.
      const bool staked = look == 2 && theme.doubledLook != 2 && theme.positionLooks == 2;
      const bool doubled = look == theme.doubledLook;
      // The look's box is 10 wider on each side than the tile, to hold the glow, which is drawn
      // with a size of 10.
      pos->addLook(Look{{}, r.adjusted(-10, -10, 10, 10), [r, i, theme, staked, doubled](QPainter& p) {
                          QLinearGradient g(r.topLeft(), r.bottomLeft());
                          g.setColorAt(0, shade(theme.tile, 0.35));
                          g.setColorAt(1, shade(theme.tile, -0.35));
                          const QPainterPath shape = roundedRect(r.adjusted(3, 3, -3, -3), 16);
                          if (staked || doubled)
                            drawGlow(p, shape, withAlpha(doubled ? colour::magenta : colour::lit, 0.9), 10);
                          p.setPen(QPen(staked || doubled ? colour::lit : theme.accent, staked || doubled ? 4 : 2.5));
                          p.setBrush(g);
                          p.drawPath(shape);
                          drawGloss(p, shape, r, 0.25);
                          // On a tile of 112 by 172 the symbol is 78 wide and starts 26 down,
                          // under the number. The caption follows at 104 and ends at 122, which
                          // leaves the stake text its place from 138 to 168.
                          const qreal side = r.width() - 34;
                          theme.symbol(p, QRectF(-side / 2, r.top() + 26, side, side), i);
                          if (theme.numbered)
                            drawOutlinedText(p, QRectF(r.left() + 8, r.top() + 4, 40, 26), QString::number(i + 1),
                                             font(FontRole::Heading, 22), colour::white, colour::textOutline, 3,
                                             Qt::AlignLeft | Qt::AlignVCenter);
                          drawOutlinedText(p, QRectF(r.left(), r.top() + 26 + side, r.width(), 18), theme.caption(i),
                                           font(FontRole::Small), colour::goldLight, colour::textOutline, 2);
                        }});
    }
    pos->gotoLook(1);
    // A child of the position, so it scales along with the tile. showPosition looks it up under
    // the position by this same name and writes the stake there, or an empty text at zero.
    auto* stake = addText(*pos, t.names.positionText, QRectF(r.left() + 4, r.bottom() - 34, r.width() - 8, 30),
                          size::heading, colour::lit);
    stake->setMouseEnabled(false);
  }
  // The radius of 20 is that of the board panel's corners.
  shell::kit::addClosedLook(root, kBoardArea, 20);
}

// Group buttons share the board's width less 20 at each side and 14 between them: four groups give
// (730 - 42) / 4 = 172 each. Labels are matched to groups by index, and a missing one leaves its
// button blank. The colours start again after the fourth group.
void groupsAndCoins(Node& root, const TwelveBoardTable& t, const BoardTheme& theme) {
  const int n = t.groups.size();
  const qreal w = (kBoardArea.width() - 40 - (n - 1) * 14) / n;
  const QList<QColor> colours{colour::royal, colour::orange, colour::teal, colour::purple};
  for (int k = 0; k < n; ++k)
    addBoardButton(root, t.groups.at(k).button, QRectF(kBoardArea.left() + 20 + k * (w + 14), 510, w, 52),
                   theme.groupLabels.value(k), colours.at(k % colours.size()));
  const int coins = t.game.coins.size();
  // The coins are spread with equal gaps, the outer ones included: seven coins leave 770 - 560 =
  // 210, so 210 / 8 = 26.25 each. Nine coins still fit with gaps of 5; at ten the gap turns
  // negative and they overlap.
  const qreal cw = 80, gap = (kBoardArea.width() - coins * cw) / (coins + 1);
  for (int k = 0; k < coins; ++k) {
    const int v = t.game.coins.at(k);
    // The node's name carries the coin's value, not its index, because selectCoin builds the name
    // from the value.
    shell::kit::addCoin(root, t.names.coin.arg(v), v, QPointF(kBoardArea.left() + gap + k * (cw + gap), 580), cw, 10,
                        7);
  }
}

void rightColumn(Node& root, const TwelveBoardTable& t, const BoardTheme& theme) {
  const qreal x = kRight.left(), w = kRight.width();
  // A game whose next-draw text names itself (a prefix of its own) needs no painted label beside it.
  const bool labelNextDraw = t.nextDrawPrefix.isEmpty();
  addPainted(root, QStringLiteral("time_panel"), QRectF(x, 78, w, 150),
             [theme, labelNextDraw](QPainter& p, const QRectF& r) {
               drawPanel(p, r,
                         PanelStyle{shade(theme.edge, 0.12), colour::ink, theme.accent, colour::cyan, 18, 4, false,
                                    QStringLiteral("TIME LEFT")});
               if (labelNextDraw)
                 drawOutlinedText(p, QRectF(r.left() + 16, r.bottom() - 58, 120, 28), QStringLiteral("NEXT DRAW"),
                                  font(FontRole::Small), theme.accent, colour::textOutline, 0,
                                  Qt::AlignLeft | Qt::AlignVCenter);
             });
  addText(root, t.names.time, QRectF(x + 10, 106, w - 20, 62), size::display, colour::white);
  // With the painted label, which takes the first 134 or so of the row, the text starts to its
  // right; without it the text, prefix included, starts at the panel's margin of 16.
  addText(root, t.names.nextDraw, QRectF(x + (labelNextDraw ? 134 : 16), 170, 250, 28), size::body, colour::white,
          Qt::AlignLeft | Qt::AlignVCenter);
  addText(root, t.names.drawNumber, QRectF(x + 16, 198, w - 32, 24), size::small, colour::silver,
          Qt::AlignLeft | Qt::AlignVCenter);

  shell::kit::addTotals(root, {QRectF(x, 240, w, 104), t.names.total, t.names.win, QStringLiteral("0"), theme.accent});

  // Without buttonLooks the board buttons have a single look and never rest. refreshButtons and
  // clearBoard test the same flag before they ask for look 2.
  const int looks = t.buttonLooks ? 2 : 1;
  const qreal bw = (w - 12) / 2;
  addBoardButton(root, t.names.doubleButton, QRectF(x, 358, bw, 54), QStringLiteral("DOUBLE"), colour::royal, looks);
  addBoardButton(root, t.names.clearButton, QRectF(x + bw + 12, 358, bw, 54), QStringLiteral("CLEAR"), colour::red,
                 looks);
  addBoardButton(root, t.names.repeatButton, QRectF(x, 422, bw, 54), QStringLiteral("REPEAT"), colour::orange, looks);
  addBoardButton(root, t.names.buyButton, QRectF(x + bw + 12, 422, bw, 54), QStringLiteral("BUY TICKET"), colour::green,
                 looks);

  addPainted(root, QStringLiteral("claim_panel"), QRectF(x, 490, w, 136), [theme](QPainter& p, const QRectF& r) {
    drawPanel(p, r,
              PanelStyle{shade(theme.edge, 0.12), colour::ink, theme.accent, colour::cyan, 18, 3, false,
                         QStringLiteral("CLAIM A TICKET")});
  });
  shell::kit::ClaimRow claim;
  claim.box = QRectF(x + 14, 522, w - 28, 94);
  claim.field = t.names.claimField;
  claim.button = t.names.claimButton;
  claim.stacked = true;
  shell::kit::addClaimRow(root, claim);

  if (!t.names.infoLine.isEmpty()) addText(root, t.names.infoLine, QRectF(x, 630, w, 28), size::small, colour::silver);
  if (!t.names.infoButton.isEmpty()) {
    auto* info = root.add(t.names.infoButton);
    info->setPos(x, 636);
    const QRectF r(0, 0, w, 38);
    // The order of this list numbers the looks: 1 is open, 2 is closed. The pill only reports the
    // state, so its mouse is off.
    for (bool open : {true, false})
      info->addLook(Look{{}, r, [r, open](QPainter& p) {
                           const QRectF pill = r.adjusted(1, 1, -1, -1);
                           p.setPen(QPen(open ? colour::green : colour::red, 2));
                           p.setBrush(withAlpha(open ? colour::greenDark : colour::redDark, 0.85));
                           p.drawRoundedRect(pill, 19, 19);
                           drawOutlinedText(p, pill,
                                            open ? QStringLiteral("BETTING OPEN") : QStringLiteral("BETTING CLOSED"),
                                            font(FontRole::Body), colour::white, colour::textOutline, 2);
                         }});
    info->gotoLook(1);
    info->setMouseEnabled(false);
  }
}

// Where there is a LOBBY button, 160 wide, the ticket line starts 170 into the foot row, which
// leaves a gap of 10. The pop-up reaches 4 beyond the strip on all sides and is added after it, so
// that it covers the strip's edge too.
void messages(Node& root, const TwelveBoardTable& t) {
  // Beside the message strip, under the right column.
  // Under the status line; beside the way back to the lobby where the game has one, else above
  // the corner the bonus art may take.
  if (t.names.closeButtons.size() > 1)
    placeTicketLine(root, kFootRow.adjusted(170, 0, 0, 0), Qt::AlignCenter);
  else
    placeTicketLine(root, QRectF(kRight.left(), 660, kRight.width(), 36), Qt::AlignCenter);
  auto* strip = shell::clips::addTextMessageBox(root, t.names.strip, QRectF(160, 676, 770, 76));
  strip->setMouseEnabled(false);
  // The pop-up lies over the strip and a little beyond it: where a game writes one text in both
  // at once (a claim's result), the player reads it once, and the board stays clear.
  auto* popup = shell::clips::addContentsMessageBox(root, t.names.popup, QRectF(156, 672, 778, 84));
  popup->setMouseEnabled(false);
}

}  // namespace

platform::Node* addBoardButton(platform::Node& root, const QString& name, const QRectF& box, const QString& label,
                               const QColor& colour, int looks) {
  auto* n = root.add(name);
  n->setPos(box.topLeft());
  const QRectF r(QPointF(0, 0), box.size());
  for (int look = 1; look <= looks; ++look) {
    // Look 1 is the active look; look 2 rests (the game shows it while the button has nothing
    // to act on).
    const bool resting = looks > 1 && look == 2;
    // The box is 2 larger on each side than the button, while the painter still draws to the
    // button's own rectangle.
    n->addLook(Look{{}, r.adjusted(-2, -2, 2, 2), [r, label, colour, resting](QPainter& p) {
                      drawButton(p, r, {label, ButtonState::Normal, resting ? shade(colour, -0.35) : colour});
                    }});
  }
  n->gotoLook(1);
  return n;
}

platform::Node* addBoardToggle(platform::Node& root, const QString& name, const QRectF& box, const QString& label) {
  auto* n = root.add(name);
  n->setPos(box.topLeft());
  const QRectF r(QPointF(0, 0), box.size());
  // Off is added first, so look 1 is off and the toggle starts there. markClose relies on this: it
  // sends the board by itself while the print toggle is on look 1.
  for (bool on : {false, true}) n->addLook(Look{{}, r, [r, label, on](QPainter& p) { drawToggle(p, r, {label, on}); }});
  n->gotoLook(1);
  return n;
}

// Centres the grid across the board area: 6 * 112 + 5 * 12 = 732 of 770 leaves 19 at each side, so
// column 0 starts at x 179. Position 7 is column 1 of row 1, at x 179 + 124 = 303 and y 134 + 184
// = 318. The index is not checked; it must lie in 0..11.
QRectF boardTile(int i) {
  constexpr qreal w = 112, h = 172, gapX = 12, gapY = 12;
  const qreal left = kBoardArea.left() + (kBoardArea.width() - kColumns * w - (kColumns - 1) * gapX) / 2;
  return QRectF(left + (i % kColumns) * (w + gapX), kBoardArea.top() + 56 + (i / kColumns) * (h + gapY), w, h);
}

platform::Node* addPainted(platform::Node& parent, const QString& name, const QRectF& box,
                           std::function<void(QPainter&, const QRectF&)> paint, qreal reach) {
  return shell::ui::addDrawing(parent, name, box, std::move(paint), reach);
}

// The text box is local to the node, which sits at the box's corner. The mouse is off so that a
// text laid over a tile does not take the press meant for the tile.
platform::Node* addText(platform::Node& parent, const QString& name, const QRectF& box, int px, const QColor& colour,
                        Qt::Alignment align) {
  auto* n = parent.add(name);
  n->setPos(box.topLeft());
  n->setTextStyle({QRectF(QPointF(0, 0), box.size()), font(FontRole::Heading, px), colour, align, false,
                   withAlpha(art::colour::textOutline, 0.85)});
  n->setMouseEnabled(false);
  return n;
}

void addBoardScreen(platform::Node& root, const TwelveBoardTable& t, const BoardTheme& theme) {
  addPainted(root, QStringLiteral("bg"), QRectF(0, 0, 1366, 768), [theme](QPainter& p, const QRectF& r) {
    drawBackground(p, r, {theme.centre, theme.edge, BackgroundPattern::Rays, theme.accent, 0.07, true});
  })->setOpaque(true);
  topBar(root, t, theme);
  history(root, t, theme);
  positions(root, t, theme);
  groupsAndCoins(root, t, theme);
  rightColumn(root, t, theme);
  messages(root, t);
}

}  // namespace games

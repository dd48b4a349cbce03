#include "games/twelve_boards/titli_sorat/titli_sorat_design.h"

#include "art/art.h"
#include "games/twelve_boards/titli_sorat/titli_sorat.h"
#include "games/twelve_boards/twelve_board_design.h"
#include "shell/clips/coin_shower.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QPainter>
#include <QtMath>

namespace games {

using platform::Look;
using platform::Node;
using namespace art;

namespace {

constexpr int kBonusLooks = 10;  // multipliers 1 to 10
constexpr int kPulseLooks = 24;

void symbol(QPainter& p, const QRectF& box, int i) {
  drawSymbolIcon(p, box, {static_cast<BoardSymbol>(std::clamp(i, 0, kBoardSymbolCount - 1))});
}

BoardTheme theme() {
  BoardTheme t;
  t.title = QStringLiteral("TITLI SORAT");
  t.centre = QColor(0xb0, 0x2a, 0x8c);
  t.edge = QColor(0x2a, 0x08, 0x3a);
  t.accent = colour::gold;
  t.tile = QColor(0x6a, 0x1c, 0x9a);
  t.symbol = symbol;
  t.caption = [](int i) { return boardSymbolName(static_cast<BoardSymbol>(i)); };
  t.groupLabels = {QStringLiteral("EVEN"), QStringLiteral("ODD"), QStringLiteral("1 - 6"), QStringLiteral("7 - 12")};
  return t;
}

// The slot window over the board's middle: a reel frame with the turning symbol and the
// multiplier under it. Its ribbon sits under the board's own title ribbon, its foot inside the
// board.
void slotWindow(Node& root) {
  auto* w = root.add(QStringLiteral("LJ_lot_anim_window"));
  const QRectF frame(0, 0, 300, 330);
  w->setPos(kBoardArea.center().x() - frame.width() / 2, kBoardArea.bottom() - frame.height() - 22);
  shell::ui::markCover(*w, frame);  // the window hides the cells it stands over
  w->addLook(Look{{}, frame.adjusted(-20, -20, 20, 20), [frame](QPainter& p) {
                    drawGlow(p, roundedRect(frame, 26), withAlpha(colour::lit, 0.8), 18);
                    drawPanel(p, frame,
                              PanelStyle{QColor(0x3a, 0x0c, 0x52), colour::ink, colour::gold, colour::cyan, 26, 6, true,
                                         QStringLiteral("DRAW")});
                    const QRectF reel(30, 40, 240, 210);
                    QLinearGradient g(reel.topLeft(), reel.bottomLeft());
                    g.setColorAt(0, QColor(0xd8, 0xd0, 0xe8));
                    g.setColorAt(0.5, colour::white);
                    g.setColorAt(1, QColor(0xd8, 0xd0, 0xe8));
                    p.setPen(QPen(colour::goldDark, 3));
                    p.setBrush(g);
                    p.drawRoundedRect(reel, 14, 14);
                  }});
  w->gotoLook(1);
  w->setMouseEnabled(false);
  auto* item = w->add(QStringLiteral("Item"));
  item->setPos(150, 145);
  const QRectF icon(-95, -95, 190, 190);
  for (int s = 0; s < kBoardPositions; ++s)
    item->addLook(Look{{}, icon, [icon, s](QPainter& p) { symbol(p, icon, s); }});
  item->gotoLook(1);
  auto* bonus = w->add(QStringLiteral("Bonus"));
  bonus->setPos(150, 290);
  const QRectF badge(-80, -26, 160, 52);
  for (int m = 1; m <= kBonusLooks; ++m)
    bonus->addLook(Look{{}, badge, [badge, m](QPainter& p) {
                          p.setPen(QPen(colour::gold, 3));
                          p.setBrush(m > 1 ? colour::red : colour::royal);
                          p.drawRoundedRect(badge, 26, 26);
                          drawOutlinedText(p, badge, QStringLiteral("%1X").arg(m), font(FontRole::Title, 34),
                                           colour::white, colour::textOutline, 3);
                        }});
  bonus->gotoLook(1);
  w->setVisible(false);
}

// The light on the winning position: still at look 1, pulsing while it plays.
void winHighlight(Node& root) {
  auto* light = root.add(QStringLiteral("LJ_win_highlight"));
  light->setMouseEnabled(false);
  const QRectF tile = boardTile(0);
  const QRectF r(-tile.width() / 2, -tile.height() / 2, tile.width(), tile.height());
  // The light is drawn once; each look of the pulse shows it at its strength.
  std::vector<qreal> strengths{0};
  for (int k = 1; k < kPulseLooks; ++k) strengths.push_back(0.45 + 0.55 * std::abs(std::sin(k * M_PI / 12)));
  shell::ui::addPulse(*light, QStringLiteral("slotAnimation"),
                      Look{{}, r.adjusted(-30, -30, 30, 30), [r](QPainter& p) {
                             const QPainterPath shape = roundedRect(r.adjusted(-4, -4, 4, 4), 18);
                             drawGlow(p, shape, colour::lit, 24);
                             p.setPen(QPen(colour::lit, 6));
                             p.setBrush(Qt::NoBrush);
                             p.drawPath(shape);
                           }},
                      strengths);
  addText(*light, QStringLiteral("txt_bonus"), QRectF(r.left(), r.top() - 30, r.width(), 28), size::body, colour::lit);
  light->setVisible(false);
}

void winPopup(Node& root) {
  // Below the board, over the coins that rest while the win shows: the lit position stays in view.
  QPainterPath spared;
  spared.addRoundedRect(kBoardArea, 20, 20);
  shell::kit::WinPopup w{QStringLiteral("LJ_youWin_popup"), QStringLiteral("win_txt"),
                         QPointF(kBoardArea.center().x(), 596), {500, 200}, QStringLiteral("YOU WIN"),
                         size::display + 16, spared};
  w.pulseLooks = kPulseLooks;
  shell::kit::addWinPopup(root, w);
}

// Four bursts in a row under the ticket line, shown when the draw carries a multiplier. They
// stay for the rest of the visit, so they sit where they cover no symbol and no text: in the
// right column's foot, on a tray of four unlit stars that says where they come.
void bonusBursts(Node& root) {
  const QPointF at[] = {{1000, 734}, {1100, 734}, {1200, 734}, {1300, 734}};
  addPainted(root, QStringLiteral("bonus_tray"), QRectF(950, 704, 400, 60), [at](QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withAlpha(colour::gold, 0.4), 2));
    p.setBrush(withAlpha(colour::ink, 0.45));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -5), 20, 20);
    for (const QPointF& c : at) {
      QPainterPath star;
      for (int i = 0; i < 10; ++i) {
        const qreal rad = i % 2 ? 9 : 21;
        const qreal ang = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = c - QPointF(950, 704) + QPointF(0, -4) + QPointF(rad * std::cos(ang), rad * std::sin(ang));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
      }
      star.closeSubpath();
      p.setPen(QPen(withAlpha(colour::gold, 0.45), 2));
      p.setBrush(withAlpha(colour::goldDark, 0.35));
      p.drawPath(star);
    }
  });
  for (int b = 0; b < 4; ++b) {
    auto* n = root.add(QStringLiteral("LJ_bonus_animation%1").arg(b + 1));
    n->setPos(at[b]);
    n->setScale(0.42);
    n->setMouseEnabled(false);
    n->addLook(Look{});
    for (int k = 1; k < kPulseLooks; ++k) {
      const qreal grow = 0.7 + 0.3 * std::abs(std::sin(k * M_PI / 12));
      // The four bursts are alike: each step is one picture for all of them.
      const QString shared = QStringLiteral("titli_sorat_bonus_burst_%1").arg(k);
      n->addLook(Look{{}, QRectF(-90, -80, 180, 160), [grow, k](QPainter& p) {
                        p.save();
                        p.rotate(k * 7.5);
                        QPainterPath star;
                        for (int i = 0; i < 16; ++i) {
                          const qreal rad = (i % 2 ? 30 : 70) * grow;
                          const qreal ang = i * M_PI / 8;
                          const QPointF pt(rad * std::cos(ang), rad * std::sin(ang));
                          i == 0 ? star.moveTo(pt) : star.lineTo(pt);
                        }
                        star.closeSubpath();
                        drawGlow(p, star, withAlpha(colour::gold, 0.7), 12);
                        p.setPen(QPen(colour::orange, 3));
                        p.setBrush(colour::lit);
                        p.drawPath(star);
                        p.restore();
                        drawOutlinedText(p, QRectF(-86, -20, 172, 40), QStringLiteral("BONUS"),
                                         font(FontRole::Heading, 39), colour::red, colour::white, 3);
                      }, false, shared});
    }
    n->gotoLook(1);
    n->setVisible(false);
  }
}

}  // namespace

platform::Design titliSoratDesign() {
  return [](Node& root) {
    addBoardScreen(root, titliSoratTable(), theme());
    winHighlight(root);
    slotWindow(root);
    bonusBursts(root);
    winPopup(root);
    shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768));
  };
}

}  // namespace games

#include "games/twelve_boards/ping_pong/ping_pong_design.h"

#include "art/art.h"
#include "games/twelve_boards/ping_pong/ping_pong.h"
#include "games/twelve_boards/twelve_board_design.h"
#include "shell/clips/coin_shower.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QPainterPath>

#include <QPainter>
#include <QtMath>

namespace games {

using platform::fillsLook;
using platform::Look;
using platform::Node;
using namespace art;

namespace {

const char* const kAnimals[kBoardPositions] = {"LION",    "BIRD",  "CAT", "KOEL", "CROW",   "GOAT",
                                               "ROOSTER", "HORSE", "DOG", "COW",  "MONKEY", "ELEPHANT"};
const QColor kBallColours[4] = {QColor(0xff, 0x8a, 0x1e), QColor(0xff, 0xff, 0xff), QColor(0xff, 0xd2, 0x3c),
                                QColor(0x6c, 0xe0, 0xff)};
constexpr int kCheerLooks = 30;

// A ball with the position's number on it.
void symbol(QPainter& p, const QRectF& box, int i) {
  const QRectF b = squareIn(box);
  drawBall(p, b, {kBallColours[i % 4], true});
  drawOutlinedText(p, b.adjusted(0, 0, 0, -b.height() * 0.06), QString::number(i + 1),
                   fontPx(FontRole::Display, b.height() * 0.46), colour::ink, colour::white, b.height() * 0.03);
}

BoardTheme theme() {
  BoardTheme t;
  t.title = QStringLiteral("PING PONG");
  t.centre = QColor(0x1c, 0x8a, 0x4a);
  t.edge = QColor(0x06, 0x2a, 0x1c);
  t.accent = QColor(0xff, 0xc5, 0x31);
  t.tile = QColor(0x14, 0x5c, 0x9c);
  t.symbol = symbol;
  t.caption = [](int i) { return QString::fromLatin1(kAnimals[i]); };
  t.positionLooks = 5;
  t.doubledLook = 5;
  t.groupLabels = {QStringLiteral("ODD"), QStringLiteral("EVEN")};
  t.numbered = false;  // the ball carries it
  return t;
}

// The light of the run, moved onto the position of each step and left on the drawn one: a
// glow round the tile and a wash over it, the tile's own art unchanged under it.
void runLight(Node& root) {
  auto* light = root.add(kPingPongRunLight);
  light->setMouseEnabled(false);
  const QRectF tile = boardTile(0);
  const QRectF r(-tile.width() / 2 - 8, -tile.height() / 2 - 8, tile.width() + 16, tile.height() + 16);
  light->addLook(Look{{}, r.adjusted(-28, -28, 28, 28), [r](QPainter& p) {
                        const QPainterPath shape = roundedRect(r, 20);
                        drawGlow(p, shape, withAlpha(colour::lit, 0.95), 26);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.setPen(QPen(colour::lit, 6));
                        p.setBrush(withAlpha(colour::white, 0.16));
                        p.drawPath(shape);
                      }});
  light->gotoLook(1);
  light->setVisible(false);
}

// The dimming of the draw's show: all but the board, so the lit position and the symbol over
// it keep their full colour.
void fade(Node& root) {
  auto* f = root.add(QStringLiteral("pingpong_fade_bg"));
  const QRectF r(0, 0, 1366, 768);
  f->addLook(fillsLook(r, [r](QPainter& p) {
    QPainterPath dim;
    dim.addRect(r);
    dim.addRoundedRect(kBoardArea, 20, 20);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(dim, withAlpha(colour::ink, 0.55));
  }));
  f->gotoLook(1);
  f->setMouseEnabled(false);
  f->setVisible(false);
}

// Two paddles trading a ball over the board while the last seconds run.
void cheer(Node& root) {
  auto* n = root.add(QStringLiteral("pingpong_cheergirl"));
  n->setPos(kBoardArea.center().x(), 300);
  n->setMouseEnabled(false);
  const QRectF area(-330, -150, 660, 300);
  // The panel and the paddles stand still behind the ball and are drawn once; each look is the
  // ball alone in its own place, so a step repaints where the ball was and is.
  auto* table = n->add(QStringLiteral("pingpong_cheergirl_table"));
  table->setFlag(QGraphicsItem::ItemStacksBehindParent);
  table->setMouseEnabled(false);
  table->addLook(Look{{}, area, [area](QPainter& p) {
                        drawPanel(p, area.adjusted(20, 40, -20, -10),
                                  PanelStyle{withAlpha(QColor(0x0e, 0x4a, 0x2a), 0.95), withAlpha(colour::ink, 0.95),
                                             colour::gold, colour::cyan, 22, 4, true, QStringLiteral("GET READY")});
                        p.setPen(QPen(colour::white, 4));
                        p.drawLine(QPointF(0, 0), QPointF(0, 120));
                        drawPaddle(p, QRectF(-320, -40, 110, 150), {colour::red, 30});
                        drawPaddle(p, QRectF(210, -40, 110, 150), {colour::royal, -30});
                      }});
  table->gotoLook(1);
  for (int k = 0; k < kCheerLooks; ++k) {
    const qreal t = k / qreal(kCheerLooks);
    const qreal x = -230 + 460 * (t < 0.5 ? 2 * t : 2 - 2 * t);
    const qreal y = -90 + 150 * std::abs(std::sin(t * 2 * M_PI));
    const QRectF ball(x - 22, y - 22, 44, 44);
    n->addLook(Look{{}, ball.adjusted(-2, -2, 2, 2), [ball](QPainter& p) { drawBall(p, ball, {colour::white, true}); }});
  }
  n->gotoLook(1);
  n->setVisible(false);
}

void resultSymbol(Node& root) {
  auto* clip = root.add(QStringLiteral("pingpong_result_clip"));
  clip->setMouseEnabled(false);
  const QRectF box(-130, -130, 260, 290);
  for (int s = 0; s < kBoardPositions; ++s)
    clip->addLook(Look{
        {}, box.adjusted(-30, -30, 30, 30), [s, box](QPainter& p) {
          drawGlow(p, roundedRect(box, 30), withAlpha(colour::lit, 0.9), 26);
          drawPanel(p, box,
                    PanelStyle{QColor(0x14, 0x5c, 0x9c), colour::ink, colour::gold, colour::cyan, 30, 6, true, {}});
          symbol(p, QRectF(-100, -110, 200, 200), s);
          drawOutlinedText(p, QRectF(-120, 96, 240, 50), QString::fromLatin1(kAnimals[s]), font(FontRole::Title, 38),
                           colour::lit, colour::textOutline, 3);
        }});
  clip->gotoLook(1);
  shell::ui::markCover(*clip, box);  // the drawn symbol's card hides the cells it flies over
  clip->setX(-1000);
  clip->setVisible(false);
}

void winPopup(Node& root) {
  // Under the board, over the coins that rest while the win shows: the board with its lit
  // position stays in full light, and the right column's texts stay clear.
  QPainterPath spared;
  spared.addRoundedRect(kBoardArea, 20, 20);
  shell::kit::addWinPopup(root, {QStringLiteral("pingpong_win_popup"), QStringLiteral("win_txt"),
                                 QPointF(kBoardArea.center().x(), 650), {600, 150}, QStringLiteral("WINNER"), size::title + 8,
                                 spared});
}

}  // namespace

platform::Design pingPongDesign() {
  return [](Node& root) {
    addBoardScreen(root, pingPongTable(), theme());
    fade(root);
    runLight(root);
    cheer(root);
    resultSymbol(root);
    winPopup(root);
    shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768));
  };
}

}  // namespace games

#include "games/twelve_boards/horse_race/horse_race_design.h"

#include "art/art.h"
#include "games/kernel/ticket_line.h"
#include "games/twelve_boards/horse_race/horse_race.h"
#include "games/twelve_boards/twelve_board_design.h"
#include "platform/display/widget_node.h"
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace games {

using platform::Look;
using platform::Node;
using namespace art;

namespace {

constexpr double kTrackTop = 165;
constexpr double kLane = 46;
// Under the track, the foot band: the claim row stands there, off the lanes the horses run in.
constexpr double kFootTop = kTrackTop + kHorses * kLane;
constexpr int kTrackLooks = 8;   // the scrolling rails' frames
constexpr int kStartLooks = 10;  // the start countdown, 1 to 10
// The right-hand column: the photo-finish panel between the draw number and the claim row.
constexpr QRectF kPhotoPanel{950, 175, 400, 430};
constexpr QRectF kPhotoFrame{48, 50, 304, 304};  // in the panel, the picture's holder inside it
const QColor kTurf{0x2f, 0x8f, 0x3a};
const QColor kTurfDark{0x24, 0x74, 0x2e};
const QColor kCoats[4] = {QColor(0x8a, 0x4a, 0x1e), QColor(0x4a, 0x2a, 0x14), QColor(0xb0, 0x6a, 0x2a),
                          QColor(0x2a, 0x20, 0x1c)};
const QColor kSilks[kHorses] = {colour::red,    colour::royal,   colour::green, colour::orange,
                                colour::purple, colour::magenta, colour::teal,  colour::gold,
                                colour::cyan,   colour::white,   colour::black, colour::sky};

void horsePicture(QPainter& p, const QRectF& box, int horse, int frame = 0) {
  drawHorse(p, box, HorseStyle{frame, kCoats[horse % 4], kSilks[horse], horse + 1});
}

// Sky, stands and the twelve lanes of turf.
void track(Node& root) {
  addPainted(root, QStringLiteral("hrs_track"), QRectF(0, 0, 1366, 768), [](QPainter& p, const QRectF& r) {
    QLinearGradient sky(0, 0, 0, kTrackTop);
    sky.setColorAt(0, QColor(0x1c, 0x4a, 0xa8));
    sky.setColorAt(1, QColor(0x7c, 0xc4, 0xff));
    p.fillRect(QRectF(0, 0, r.width(), kTrackTop), sky);
    // The stands: rows of spectators as coloured dots under a roof.
    p.fillRect(QRectF(0, 96, r.width(), kTrackTop - 96), QColor(0x3a, 0x3f, 0x5a));
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < 140; ++k) {
        const QColor c = kSilks[(k * 7 + row * 3) % kHorses];
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(c, 0.8));
        p.drawEllipse(QPointF(6 + k * 9.8 + (row % 2) * 4, 104 + row * 14), 3.2, 3.2);
      }
    p.fillRect(QRectF(0, 88, r.width(), 10), QColor(0xe8, 0xe8, 0xf0));
    for (int i = 0; i < kHorses; ++i)
      p.fillRect(QRectF(0, kTrackTop + i * kLane, r.width(), kLane), i % 2 ? kTurf : kTurfDark);
    p.setPen(QPen(withAlpha(colour::white, 0.35), 2));
    for (int i = 0; i <= kHorses; ++i)
      p.drawLine(QPointF(0, kTrackTop + i * kLane), QPointF(r.width(), kTrackTop + i * kLane));
    p.fillRect(QRectF(0, kTrackTop - 8, r.width(), 8), colour::white);
    QLinearGradient foot(0, kFootTop, 0, r.height());
    foot.setColorAt(0, QColor(0x3a, 0x1a, 0x0e));
    foot.setColorAt(1, shade(QColor(0x3a, 0x1a, 0x0e), -0.5));
    p.fillRect(QRectF(0, kFootTop, r.width(), r.height() - kFootTop), foot);
    p.fillRect(QRectF(0, kFootTop, r.width(), 3), colour::gold);
  })->setOpaque(true);
}

// Rail posts that stream past while the horses run. Each post and each light band over the
// lanes is an item of its own that the looks move along, so a frame repaints where bands were and
// are rather than the whole track under them; the looks themselves draw nothing.
void movingRails(Node& root) {
  auto* n = root.add(QStringLiteral("movingBaground"));
  n->setMouseEnabled(false);
  constexpr double step = 120;
  constexpr int marks = 13;  // enough for the track's width at any shift
  const QRectF post(0, kTrackTop - 20, 6, 20);
  const QRectF band(40, kTrackTop, 30, kHorses * kLane);
  std::vector<Node*> items;
  for (int i = 0; i < marks; ++i) {
    auto* a = n->add(QStringLiteral("rail_post%1").arg(i + 1));
    a->addLook(Look{{}, post, [post](QPainter& p) { p.fillRect(post, colour::white); }, false, QStringLiteral("rail_post")});
    auto* b = n->add(QStringLiteral("rail_band%1").arg(i + 1));
    b->addLook(Look{{}, band, [band](QPainter& p) { p.fillRect(band, withAlpha(colour::white, 0.12)); }, false,
                    QStringLiteral("rail_band")});
    for (Node* m : {a, b}) {
      m->setMouseEnabled(false);
      m->gotoLook(1);
      items.push_back(m);
    }
  }
  for (int k = 0; k < kTrackLooks; ++k) {
    n->addLook(Look{});
    const double shift = step - k * step / kTrackLooks;
    n->setLookAction(k + 1, {.call = [items, shift](Node&) {
                               for (size_t i = 0; i < items.size(); ++i) {
                                 const double x = -step + shift + double(i / 2) * step;
                                 items[i]->setX(x);
                                 items[i]->setVisible(x < 1366);
                               }
                             }});
  }
  n->gotoLook(1);
  n->setVisible(false);
}

// The stalls: posts at either end, padded rails between the lanes and, in front of each horse's
// nose, its door in the jockey's colours with the number.
void startGate(Node& root) {
  auto* g = addPainted(root, QStringLiteral("gate"), QRectF(0, kTrackTop - 30, 150, kHorses * kLane + 34),
                       [](QPainter& p, const QRectF& r) {
                         p.setRenderHint(QPainter::Antialiasing);
                         const qreal top = 30;
                         auto steel = [&p](const QRectF& bar, bool upright) {
                           QLinearGradient m(bar.topLeft(), upright ? bar.topRight() : bar.bottomLeft());
                           m.setColorAt(0, QColor(0x7e, 0x88, 0x9c));
                           m.setColorAt(0.5, QColor(0xf2, 0xf4, 0xf8));
                           m.setColorAt(1, QColor(0x6a, 0x72, 0x86));
                           p.setPen(QPen(colour::ink, 1.5));
                           p.setBrush(m);
                           p.drawRoundedRect(bar, 3, 3);
                         };
                         // Posts at the back and the front of the stalls.
                         steel(QRectF(2, top - 4, 10, r.height() - top), true);
                         steel(QRectF(132, top - 4, 12, r.height() - top), true);
                         for (int i = 0; i < kHorses; ++i) {
                           const qreal y = top + i * kLane;
                           // The door: two leaves in the silks, the number on a white plate.
                           const QRectF door(106, y + 5, 24, kLane - 10);
                           p.setPen(QPen(colour::ink, 1.5));
                           p.setBrush(shade(kSilks[i], -0.15));
                           p.drawRoundedRect(door, 4, 4);
                           p.setPen(QPen(withAlpha(colour::white, 0.7), 1.5));
                           p.drawLine(QPointF(door.center().x(), door.top() + 2),
                                      QPointF(door.center().x(), door.bottom() - 2));
                           const QRectF plate(door.left() - 2, door.center().y() - 12, door.width() + 4, 24);
                           p.setPen(QPen(colour::ink, 1.5));
                           p.setBrush(colour::cream);
                           p.drawRoundedRect(plate, 6, 6);
                           drawOutlinedText(p, plate, QString::number(i + 1), font(FontRole::Heading, 17),
                                            colour::ink, colour::white, 0);
                         }
                         // Padded rails between the stalls keep each horse in its lane.
                         for (int i = 0; i <= kHorses; ++i) {
                           const QRectF rail(4, top + i * kLane - 3, 140, 6);
                           p.setPen(QPen(colour::ink, 1));
                           p.setBrush(i == 0 || i == kHorses ? QColor(0xd8, 0xdc, 0xe6) : colour::red);
                           p.drawRoundedRect(rail, 3, 3);
                         }
                       });
  g->setPos(0, kTrackTop - 30);
}

// The photo-finish panel: its frame, empty until a race puts its picture in, and the winner's row.
void photoPanel(QPainter& p, const QRectF& box, bool waiting) {
  drawGlow(p, roundedRect(box, 24), withAlpha(colour::gold, waiting ? 0.35 : 0.8), 18);
  drawPanel(p, box,
            PanelStyle{QColor(0x1a, 0x3a, 0x7a), colour::ink, colour::gold, colour::cyan, 24, 5, true,
                       QStringLiteral("PHOTO FINISH")});
  const QRectF frame = kPhotoFrame.translated(box.topLeft());
  p.setPen(QPen(colour::gold, 3));
  p.setBrush(colour::ink);
  p.drawRect(frame);
  if (waiting) {
    // The finish post's chequers, dim, where the picture will come.
    const qreal cell = 19;
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 16; ++col)
        if ((row + col) % 2)
          p.fillRect(QRectF(frame.left() + col * cell, frame.top() + row * cell, cell, cell),
                     withAlpha(colour::white, 0.06));
    p.save();
    p.setOpacity(0.3);
    drawHorse(p, QRectF(frame.center().x() - 90, frame.center().y() - 63, 180, 126),
              HorseStyle{0, kCoats[0], colour::gold, 0});
    p.restore();
  }
  drawOutlinedText(p, QRectF(box.left() + 16, box.top() + 360, 100, 22), QStringLiteral("WINNER"),
                   font(FontRole::Small, 17), colour::goldLight, colour::textOutline, 0);
}

void finishScene(Node& root) {
  auto* scene = root.add(QStringLiteral("horse_baground"));
  scene->setMouseEnabled(false);
  scene->setPos(3000, 0);
  // The finish line lies where the winner stops: x 675 with the scene at 300.
  const double line = kFinishX - 300;
  scene->addLook(Look{{}, QRectF(line - 10, kTrackTop, 20, kHorses * kLane), [line](QPainter& p) {
                        for (int row = 0; row < kHorses * 5; ++row)
                          for (int col = 0; col < 2; ++col)
                            p.fillRect(QRectF(line - 6 + col * 6, kTrackTop + row * 10, 6, 10),
                                       (row + col) % 2 ? colour::white : colour::black);
                      }});
  scene->gotoLook(1);

  // With the scene in view the panel stands in the right-hand column, over the waiting one.
  auto* panel = scene->add(QStringLiteral("winner_icon"));
  panel->setPos(kPhotoPanel.topLeft() - QPointF(300, 0));
  const QRectF box(QPointF(0, 0), kPhotoPanel.size());
  panel->addLook(Look{{}, box.adjusted(-20, -20, 20, 20), [box](QPainter& p) { photoPanel(p, box, false); }});
  panel->gotoLook(1);
  auto* shot = panel->add(QStringLiteral("snap_shot"));
  shot->setPos(kPhotoFrame.topLeft() + QPointF(2, 2));
  shot->setMouseEnabled(false);
  auto* winner = panel->add(QStringLiteral("Horse_winner"));
  winner->setPos(112, 360);
  for (int h = 0; h < kHorses; ++h)
    winner->addLook(Look{{}, QRectF(0, 0, 100, 70), [h](QPainter& p) { horsePicture(p, QRectF(0, 0, 100, 70), h); }});
  winner->gotoLook(1);
  addText(*panel, QStringLiteral("winner_txt"), QRectF(16, 380, 96, 46), size::title + 8, colour::lit);
  shell::kit::addFitText(*panel, QStringLiteral("youwon_txt"), QRectF(216, 360, 172, 66),
                         font(FontRole::Heading, size::heading), colour::white);
  panel->setVisible(false);
}

// Where the result panel stands once a race has run: the panel waiting for its picture, so the
// right-hand column is never bare track. The race hides it while the horses run.
void photoBoard(Node& root) {
  addPainted(root, QStringLiteral("photo_board"), kPhotoPanel.adjusted(-20, -20, 20, 20),
             [](QPainter& p, const QRectF& r) { photoPanel(p, r.adjusted(20, 20, -20, -20), true); });
}

void horses(Node& root) {
  for (int i = 0; i < kHorses; ++i) {
    auto* h = root.add(QStringLiteral("horse_%1").arg(i));
    h->setMouseEnabled(false);
    h->setPos(kStartX, horseLaneY(i));
    // The nose at the clip's origin: the x of a horse is how far it has come. The horse fits
    // its lane, in its stall at the gate as on the run.
    const QRectF body(-63, -22, 63, 44);
    for (int f = 0; f < kHorseFrames; ++f)
      h->addLook(Look{{}, body, [i, f, body](QPainter& p) { horsePicture(p, body, i, f); }});
    h->gotoLook(1);
    auto* marker = h->add(QStringLiteral("pos"));
    marker->setMouseEnabled(false);
    marker->addLook(Look{{}, QRectF(), {}});
    // The leader's badge runs ahead of its nose, where nothing is in front of it.
    marker->addLook(Look{{}, QRectF(4, -15, 30, 30), [](QPainter& p) {
                           const QRectF r(5, -14, 28, 28);
                           p.setPen(QPen(colour::ink, 2));
                           p.setBrush(colour::lit);
                           p.drawEllipse(r);
                           drawOutlinedText(p, r, QStringLiteral("1"), font(FontRole::Heading, 18), colour::ink,
                                            colour::white, 0);
                         }});
    marker->gotoLook(1);
  }
}

void leaderBoard(Node& root) {
  auto* board = root.add(QStringLiteral("whoFirst"));
  board->setMouseEnabled(false);
  const QRectF strip(8, 68, 930, 92);
  board->addLook(Look{{}, strip, [strip](QPainter& p) {
                        p.setPen(QPen(colour::gold, 2));
                        p.setBrush(withAlpha(colour::ink, 0.82));
                        p.drawRoundedRect(strip, 12, 12);
                      }});
  board->gotoLook(1);
  for (int k = 0; k < kHorses; ++k) {
    // The board reads as the track runs: box 0, the last horse, on the left, box 11, the leader,
    // on the right; at the gate it shows horses 1 to 12 in order.
    const int place = kHorses - k;
    auto* box = board->add(QStringLiteral("firstCheck_%1").arg(k));
    box->setPos(16 + k * 76.5, 72);
    const QRectF r(0, 0, 72, 84);
    for (int h = 0; h < kHorses; ++h)
      box->addLook(Look{{}, r, [r, h, place](QPainter& p) {
                          p.setPen(QPen(place == 1 ? colour::lit : withAlpha(colour::gold, 0.6), place == 1 ? 3 : 1.5));
                          p.setBrush(withAlpha(shade(kSilks[h], -0.45), 0.9));
                          p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
                          horsePicture(p, QRectF(4, 18, 64, 45), h);
                          drawOutlinedText(p, QRectF(0, 0, r.width(), 20),
                                           place == 1 ? QStringLiteral("1ST") : QString::number(place),
                                           font(FontRole::Small, 16), colour::goldLight, colour::textOutline, 2);
                          drawOutlinedText(p, QRectF(0, 62, r.width(), 22), QString::number(h + 1),
                                           font(FontRole::Heading, 20), colour::white, colour::textOutline, 2);
                        }});
    box->gotoLook(k + 1);
  }
}

void startCountdown(Node& root) {
  auto* n = root.add(QStringLiteral("race_start"));
  n->setMouseEnabled(false);
  n->setPos(683, 465);
  const QRectF r(-120, -120, 240, 240);
  for (int s = 1; s <= kStartLooks; ++s)
    n->addLook(Look{{}, r.adjusted(-20, -20, 20, 20), [r, s](QPainter& p) {
                      drawGlow(
                          p,
                          [&] {
                            QPainterPath c;
                            c.addEllipse(r);
                            return c;
                          }(),
                          withAlpha(colour::lit, 0.8), 20);
                      p.setPen(QPen(colour::gold, 8));
                      p.setBrush(withAlpha(colour::ink, 0.85));
                      p.drawEllipse(r);
                      drawOutlinedText(p, r.adjusted(0, -20, 0, 0), QString::number(s), font(FontRole::Display, 120),
                                       s <= 3 ? colour::urgent : colour::white, colour::textOutline, 5);
                      drawOutlinedText(p, QRectF(r.left(), 50, r.width(), 40), QStringLiteral("GET READY"),
                                       font(FontRole::Small, 18), colour::goldLight, colour::textOutline, 0);
                    }});
  n->gotoLook(kStartLooks);
  n->setVisible(false);
}

void winnerPointer(Node& root) {
  auto* n = root.add(QStringLiteral("pointer_winner"));
  n->setMouseEnabled(false);
  n->setPos(kFinishX - 30, kTrackTop - 2);
  n->addLook(Look{{}, QRectF(), {}});
  n->addLook(Look{{}, QRectF(0, 0, 60, 46), [](QPainter& p) { drawPointer(p, QRectF(0, 0, 60, 46)); }});
  n->gotoLook(2);
  n->setVisible(false);
  addText(root, QStringLiteral("pointer_winner_txt"), QRectF(kFinishX + 36, kTrackTop - 6, 80, 50), size::title,
          colour::lit, Qt::AlignLeft | Qt::AlignVCenter);
}

// The board window: history, the twelve horses to stake on, the groups, random picks, coins,
// the countdown, the totals and the board's buttons.
void bettingWindow(Node& root, const TwelveBoardTable& t) {
  auto* w = root.add(QStringLiteral("hrs_bettingWindow"));
  const QRectF area(0, 64, 944, 704);
  w->addLook(
      Look{{}, area, [area](QPainter& p) {
             drawBackground(p, area,
                            {QColor(0x1f, 0x6a, 0x34), QColor(0x0a, 0x2a, 0x16), BackgroundPattern::Diamonds,
                             colour::gold, 0.06, true});
             p.fillRect(QRectF(area.right() - 4, area.top(), 4, area.height()), colour::gold);
             drawPanel(p, QRectF(8, 72, 196, 148),
                       PanelStyle{QColor(0x2a, 0x1a, 0x52), colour::ink, colour::gold, colour::cyan, 14, 3, false,
                                  QStringLiteral("LAST WINNER")});
             // A light disc behind the last winner's red or black number.
             p.setPen(QPen(colour::gold, 2));
             p.setBrush(colour::cream);
             p.drawEllipse(QRectF(128, 100, 58, 58));
             drawPanel(p, QRectF(8, 228, 196, 532),
                       PanelStyle{shade(QColor(0x0a, 0x2a, 0x16), 0.1), colour::ink, colour::gold, colour::cyan, 14, 3,
                                  false, QStringLiteral("RESULTS")});
             // Under the countdown, the next draw's time.
             drawPanel(p, QRectF(212, 652, 206, 52),
                       PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 14, 3, false, {}});
             drawOutlinedText(p, QRectF(212, 654, 206, 20), QStringLiteral("NEXT DRAW"), font(FontRole::Small),
                              colour::gold, colour::textOutline, 0);
           }});
  w->gotoLook(1);
  // Opaque: the track, the gate and the horses behind it are out of sight while it stands.
  shell::ui::markCover(*w, area);

  // Last winner.
  auto* last = w->add(QStringLiteral("lastWinHorse"));
  last->setPos(16, 104);
  last->setMouseEnabled(false);
  for (int h = 0; h < kHorses; ++h)
    last->addLook(Look{{}, QRectF(0, 0, 96, 67), [h](QPainter& p) { horsePicture(p, QRectF(0, 0, 96, 67), h); }});
  last->gotoLook(1);
  last->setVisible(false);
  addText(*w, QStringLiteral("lastHorseNo"), QRectF(117, 99, 80, 60), size::title + 4, colour::red);
  addText(*w, QStringLiteral("lastHorseName"), QRectF(14, 170, 130, 24), size::body, colour::goldLight,
          Qt::AlignLeft | Qt::AlignVCenter);
  addText(*w, QStringLiteral("lastHorseTime"), QRectF(14, 192, 184, 22), size::small, colour::white,
          Qt::AlignLeft | Qt::AlignVCenter);
  addText(*w, QStringLiteral("lastHorseBonus"), QRectF(144, 170, 56, 24), size::small, colour::lit);

  // The ten history boxes.
  for (int i = 0; i < t.historyCells; ++i) {
    auto* box = w->add(t.names.historyCell.arg(i));
    box->setPos(16, 284 + i * 47);
    box->setMouseEnabled(false);
    const QRectF r(0, 0, 180, 44);
    for (int h = 0; h < kHorses; ++h)
      box->addLook(Look{{}, r, [r, h](QPainter& p) {
                          p.setPen(QPen(withAlpha(colour::gold, 0.6), 1.5));
                          p.setBrush(withAlpha(shade(kSilks[h], -0.5), 0.75));
                          p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 9, 9);
                          horsePicture(p, QRectF(4, 2, 58, 41), h);
                        }});
    box->gotoLook(1);
    addText(*box, QStringLiteral("winNo"), QRectF(64, 0, 44, 45), size::heading, colour::white);
    addText(*box, QStringLiteral("time"), QRectF(108, 0, 70, 45), size::small, colour::silver);
    addText(*box, QStringLiteral("bns"), QRectF(64, 30, 44, 15), size::small, colour::lit);
    box->setVisible(false);
  }

  // The twelve horses to stake on.
  for (int i = 0; i < kBoardPositions; ++i) {
    auto* pos = w->add(t.names.position.arg(i));
    const QRectF tile(0, 0, 112, 150);
    pos->setPos(216 + (i % 6) * 119, 76 + (i / 6) * 156);
    for (bool staked : {false, true})
      pos->addLook(Look{{}, tile.adjusted(-8, -8, 8, 8), [tile, i, staked](QPainter& p) {
                          const QPainterPath shape = roundedRect(tile.adjusted(3, 3, -3, -3), 14);
                          if (staked) drawGlow(p, shape, withAlpha(colour::lit, 0.9), 9);
                          QLinearGradient g(tile.topLeft(), tile.bottomLeft());
                          g.setColorAt(0, shade(kSilks[i], 0.1));
                          g.setColorAt(1, shade(kSilks[i], -0.55));
                          p.setPen(QPen(staked ? colour::lit : colour::gold, staked ? 4 : 2.5));
                          p.setBrush(g);
                          p.drawPath(shape);
                          drawGloss(p, shape, tile, 0.22);
                          horsePicture(p, QRectF(8, 24, 96, 67), i);
                          drawOutlinedText(p, QRectF(8, 4, 40, 26), QString::number(i + 1), font(FontRole::Heading, 24),
                                           colour::white, colour::textOutline, 3, Qt::AlignLeft | Qt::AlignVCenter);
                          drawOutlinedText(p, QRectF(0, 92, tile.width(), 18), kHorseNames.value(i),
                                           font(FontRole::Small, 16), colour::goldLight, colour::textOutline, 2);
                        }});
    pos->gotoLook(1);
    auto* chips = addText(*pos, t.names.positionText, QRectF(4, 112, 104, 34), size::heading, colour::lit);
    chips->setMouseEnabled(false);
  }

  // Groups and random picks.
  const QList<QPair<QString, QString>> picks{{QStringLiteral("firstSix"), QStringLiteral("1 - 6")},
                                             {QStringLiteral("secondSix"), QStringLiteral("7 - 12")},
                                             {QStringLiteral("horseOdd"), QStringLiteral("ODD")},
                                             {QStringLiteral("horseEven"), QStringLiteral("EVEN")},
                                             {QStringLiteral("horseRandom2"), QStringLiteral("ANY 2")},
                                             {QStringLiteral("horseRandom4"), QStringLiteral("ANY 4")},
                                             {QStringLiteral("horseRandom8"), QStringLiteral("ANY 8")},
                                             {QStringLiteral("horseRandom10"), QStringLiteral("ANY 10")}};
  const QList<QColor> colours{colour::royal, colour::royal, colour::purple, colour::purple,
                              colour::teal,  colour::teal,  colour::teal,   colour::teal};
  for (int k = 0; k < picks.size(); ++k)
    addBoardButton(*w, picks.at(k).first, QRectF(216 + k * 89.5, 392, 84, 46), picks.at(k).second, colours.at(k), 1);
  shell::kit::addClosedLook(*w, QRectF(208, 68, 724, 378), 16);

  // Coins.
  const int coins = t.game.coins.size();
  for (int k = 0; k < coins; ++k) {
    const int v = t.game.coins.at(k);
    shell::kit::addCoin(*w, t.names.coin.arg(v), v, QPointF(236 + k * 100, 452), 76, 10, 7);
  }

  shell::kit::addCountdown(*w, {QRectF(212, 540, 206, 104), t.names.time, QStringLiteral("TIME LEFT"), 56});
  shell::kit::addFitText(*w, t.names.nextDraw, QRectF(218, 674, 194, 28), font(FontRole::Body), colour::white);
  shell::kit::addTotals(*w, {QRectF(428, 540, 504, 84), t.names.total, t.names.win, QStringLiteral("0")});
  const qreal bw = (504 - 3 * 8) / 4.0;
  addBoardButton(*w, t.names.doubleButton, QRectF(428, 634, bw, 56), QStringLiteral("DOUBLE"), colour::royal, 1);
  addBoardButton(*w, t.names.clearButton, QRectF(428 + (bw + 8), 634, bw, 56), QStringLiteral("CLEAR"), colour::red, 1);
  addBoardButton(*w, t.names.repeatButton, QRectF(428 + 2 * (bw + 8), 634, bw, 56), QStringLiteral("REPEAT"),
                 colour::orange, 1);
  addBoardButton(*w, t.names.buyButton, QRectF(428 + 3 * (bw + 8), 634, bw, 56), QStringLiteral("BUY"), colour::green,
                 1);
  addText(*w, t.names.strip, QRectF(212, 708, 720, 48), size::body, colour::goldLight);
}

void topBar(Node& root, const TwelveBoardTable& t) {
  shell::kit::addTopBar(root, {QStringLiteral("HORSE RACE"), t.names.player, t.names.balance, QColor(0x3a, 0x1a, 0x0e)});
  addBoardToggle(root, t.names.printToggle, shell::kit::zone::printToggle, QStringLiteral("PRINT"));
  addBoardToggle(root, t.names.claimToggle, shell::kit::zone::claimToggle, QStringLiteral("AUTO CLAIM"));
  shell::ui::addCloseButton(root, t.names.closeButtons.value(0), shell::kit::zone::closeCross.topLeft(), 48);
}

// The right-hand column, in view through the race: over the stands the draw number, the way
// back and the ticket line, on the track the photo finish, in the foot band the claim row.
void rightColumn(Node& root, const TwelveBoardTable& t) {
  addPainted(root, QStringLiteral("draw_panel"), QRectF(952, 70, 196, 88), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r, PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 16, 3, false, {}});
    drawOutlinedText(p, QRectF(14, 8, r.width() - 28, 24), QStringLiteral("DRAW"), font(FontRole::Small, 17),
                     colour::gold, colour::textOutline, 0, Qt::AlignLeft | Qt::AlignVCenter);
  });
  // The draw number runs to eight digits or more.
  shell::kit::addFitText(root, t.names.drawNumber, QRectF(964, 100, 172, 48), font(FontRole::Heading, 32),
                         colour::white, Qt::AlignLeft | Qt::AlignVCenter);
  // The ticket line under the way back, on a panel of its own over the crowd.
  addPainted(root, QStringLiteral("ticket_panel"), QRectF(1152, 70, 204, 88), [](QPainter& p, const QRectF& r) {
    drawPanel(p, r, PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 16, 3, false, {}});
  });
  shell::ui::addButton(root, t.names.closeButtons.value(1), QRectF(1162, 78, 184, 42), QStringLiteral("LOBBY"),
                       colour::royal);
  placeTicketLine(root, QRectF(1156, 122, 196, 32), Qt::AlignCenter, 16);
  // The claim row in the foot band, where it stands over no lane through the race.
  shell::kit::ClaimRow claim;
  claim.box = QRectF(950, kFootTop + 5, 406, 768 - kFootTop - 9);
  claim.field = t.names.claimField;
  claim.button = t.names.claimButton;
  claim.buttonWidth = 118;
  shell::kit::addClaimRow(root, claim);
}

}  // namespace

double horseLaneY(int horse) { return kTrackTop + kLane / 2 + horse * kLane; }


platform::Design horseRaceDesign() {
  return [](Node& root) {
    const TwelveBoardTable& t = horseRaceTable();
    track(root);
    movingRails(root);
    photoBoard(root);
    finishScene(root);
    startGate(root);
    horses(root);
    leaderBoard(root);
    winnerPointer(root);
    startCountdown(root);
    bettingWindow(root, t);
    topBar(root, t);
    rightColumn(root, t);
    shell::clips::addContentsMessageBox(root, t.names.popup, QRectF(230, 250, 490, 150))->setMouseEnabled(false);
    shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768));
  };
}

}  // namespace games

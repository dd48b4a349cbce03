#include "games/andar_bahar/andar_bahar/andar_bahar_design.h"

#include "art/art.h"
#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"
#include "games/andar_bahar/table_design.h"
#include "games/kernel/ticket_line.h"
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
namespace ui = shell::ui;

const QColor kFelt{0x0c, 0x6b, 0x4c};
const QColor kAndarColour = colour::royal;
const QColor kBaharColour = colour::red;

// A glow that plays from look 2 and fades out, back at rest on its last look. Positions of one
// size share its drawing (the thirteen ranks glow at once when betting opens).
void addGlow(Node& parent, const QString& name, const QRectF& box, qreal radius, const QColor& colour, int frames) {
  std::vector<qreal> strengths(frames, 0.0);
  for (int i = 2; i < frames; ++i)
    strengths[i - 1] = std::sin((i - 1) * M_PI / (frames - 1)) * (0.55 + 0.45 * std::abs(std::cos(i * M_PI / 8)));
  const QString key = QStringLiteral("andar_bahar/glow/%1,%2,%3x%4/%5/%6")
                          .arg(box.x())
                          .arg(box.y())
                          .arg(box.width())
                          .arg(box.height())
                          .arg(radius)
                          .arg(colour.name(QColor::HexArgb));
  ui::addPulse(parent, name, Look{{}, box.adjusted(-24, -24, 24, 24), [box, radius, colour](QPainter& p) {
                                    drawGlow(p, roundedRect(box, radius), colour, 16);
                                    p.setPen(QPen(colour::lit, 3));
                                    p.setBrush(Qt::NoBrush);
                                    p.drawPath(roundedRect(box, radius));
                                  }, false, key},
               strengths, frames);
}

void background(Node& root) {
  addDrawing(root, QStringLiteral("bg"), QRectF(0, 0, 1366, 768), [](QPainter& p, QRectF r) {
    drawBackground(p, r, {kFelt, colour::ink, BackgroundPattern::Rays, colour::gold, 0.06, true});
  })->setOpaque(true);
}

void topBar(Node& root) {
  shell::kit::TopBar bar{QStringLiteral("ANDAR BAHAR"), QStringLiteral("ab_player_txt"), QStringLiteral("ab_Balance_txt")};
  bar.titleSize = 36;  // clear of the toggles
  bar.balanceMirror = QStringLiteral("ab_balance_txt");
  shell::kit::addTopBar(root, bar);
  // Wide enough for whole labels a player can read; the music button keeps the corner beside
  // the close cross, the info button stands by the status line it goes with.
  ui::addToggle(root, QStringLiteral("ab_print_enable_btn"), QRectF(852, 10, 150, 44), QStringLiteral("PRINT"));
  ui::addToggle(root, QStringLiteral("ab_autoclaim_enable_btn"), QRectF(1010, 10, 226, 44),
                QStringLiteral("AUTO CLAIM"));
  ui::addCloseButton(root, QStringLiteral("ab_back_lobby"), QPointF(1306, 8), 48);
}

void infoPanels(Node& root) {
  ui::addPanel(root, QStringLiteral("history_panel"), QRectF(14, 72, 330, 128), QStringLiteral("LAST 5"));
  ui::addPanel(root, QStringLiteral("draw_panel"), QRectF(352, 72, 192, 128));
  ui::addCaption(root, QStringLiteral("draw_caption"), QRectF(366, 86, 170, 22), QStringLiteral("NEXT DRAW"), 16,
                 colour::gold, Qt::AlignCenter);
  ui::addText(root, QStringLiteral("ab_DrawTime"), QRectF(366, 108, 170, 40), 32, colour::white);
  ui::addText(root, QStringLiteral("ab_unique_id_txt"), QRectF(358, 152, 182, 34), 16, colour::goldLight);

  shell::kit::addTotals(root, {QRectF(824, 72, 292, 128), QStringLiteral("ab_total_bet_txt"),
                               QStringLiteral("ab_total_win_txt")});

  shell::kit::Countdown time;
  time.box = QRectF(1124, 72, 228, 128);
  time.time = QStringLiteral("ab_time_txt");
  time.digits = 72;
  shell::kit::addCountdown(root, time);
}

// The lane in the middle: the shoe at the top, the Andar lane, the house card, the Bahar lane.
void dealingLane(Node& root) {
  addDrawing(root, QStringLiteral("lane"), QRectF(556, 72, 256, 570), [](QPainter& p, QRectF r) {
    const QRectF felt = r.adjusted(2, 2, -2, -2);
    paintGildedPlate(p, felt, kFelt, 0.15, -0.35, 22, 4);
    // The shoe the cards leave from.
    const QRectF shoe(84, 12, 88, 62);
    p.setPen(QPen(colour::goldDark, 2));
    p.setBrush(shade(colour::ink, 0.1));
    p.drawRoundedRect(shoe, 10, 10);
    for (int k = 0; k < 3; ++k) {
      CardStyle back;
      back.faceUp = false;
      back.backColour = colour::red;
      drawCard(p, QRectF(104 + k * 3, 16 - k * 2, 40, 56), back);
    }
    auto lane = [&p](const QRectF& box, const QColor& c, const QString& label) {
      p.setPen(QPen(withAlpha(colour::goldLight, 0.9), 3));
      p.setBrush(withAlpha(c, 0.55));
      p.drawRoundedRect(box, 16, 16);
      const QFont f = font(FontRole::Title, 26);
      drawOutlinedText(p, QRectF(box.left() + 6, box.top() + 4, 50, box.height() - 8), label.left(1), f, colour::white,
                       colour::textOutline, 2);
      drawOutlinedText(p, QRectF(box.right() - 56, box.top() + 4, 50, box.height() - 8), label.left(1), f,
                       colour::white, colour::textOutline, 2);
    };
    lane(QRectF(10, 160, 236, 136), kAndarColour, QStringLiteral("ANDAR"));
    lane(QRectF(10, 440, 236, 124), kBaharColour, QStringLiteral("BAHAR"));
    drawOutlinedText(p, QRectF(10, 138, 236, 22), QStringLiteral("ANDAR"), font(FontRole::Heading, 20), colour::white,
                     colour::textOutline, 2);
    drawOutlinedText(p, QRectF(10, 564, 236, 4), QString(), font(FontRole::Small), colour::white, colour::textOutline,
                     0);
    // The house card's place.
    const QRectF house(68, 310, 120, 126);
    p.setPen(QPen(colour::gold, 3, Qt::DashLine));
    p.setBrush(withAlpha(colour::ink, 0.35));
    p.drawRoundedRect(house, 12, 12);
    // Named as on the Classic table, a letter at a time down both sides of its place.
    auto column = [&p](qreal x, const QString& word) {
      const qreal step = 26, top = 373 - word.size() * step / 2;
      for (int k = 0; k < word.size(); ++k)
        drawOutlinedText(p, QRectF(x, top + k * step, 58, step), word.mid(k, 1), font(FontRole::Heading, 20),
                         colour::goldLight, colour::textOutline, 1.5);
    };
    column(10, QStringLiteral("HOUSE"));
    column(188, QStringLiteral("CARD"));
  });
  addGlow(root, QStringLiteral("andar_glow"), QRectF(566, 232, 236, 136), 16, kAndarColour, 60);
  addGlow(root, QStringLiteral("bahar_glow"), QRectF(566, 512, 236, 124), 16, kBaharColour, 60);
}

// A bet position: its face centred on the origin, the `glow` over it, the stake text below
// the chips.
Node* position(Node& root, const QString& name, const QRectF& box, std::function<void(QPainter&, QRectF)> face) {
  auto* n = root.add(name);
  n->setPos(box.center());
  const QRectF r(-box.width() / 2, -box.height() / 2, box.width(), box.height());
  n->addLook(Look{{}, r, [r, face](QPainter& p) { face(p, r); }});
  n->gotoLook(1);
  addGlow(*n, QStringLiteral("glow"), r, 12, colour::lit, 30);
  auto* txt =
      ui::addText(*n, QStringLiteral("bet_txt"), QRectF(r.left(), r.bottom() - 30, r.width(), 28), 20, colour::lit);
  txt->setMouseEnabled(false);
  return n;
}

void tile(QPainter& p, const QRectF& r, const QColor& c) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, shade(c, 0.3));
  g.setColorAt(1, shade(c, -0.35));
  p.setPen(QPen(colour::gold, 2.5));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 12, 12);
}

// The chips stack on the tile's centre and the stake shows along its foot, so the label keeps
// to the band above the chips.
constexpr qreal kChipHalf = 17;

void labelled(QPainter& p, const QRectF& r, const QColor& c, const QString& label, const QString& pays, int size = 24) {
  tile(p, r, c);
  const QRectF band(r.left() + 4, r.top() + 3, r.width() - 8, r.height() / 2 - kChipHalf - 3);
  drawOutlinedText(p, band, label, fittedFont(font(FontRole::Heading, size), label, band.size()), colour::white,
                   colour::textOutline, 2);
  drawOutlinedText(p, QRectF(r.left(), r.bottom() - 26, r.width() - 10, 20), pays, font(FontRole::Small, 16),
                   colour::goldLight, colour::textOutline, 0, Qt::AlignRight | Qt::AlignBottom);
}

void rankBoard(Node& root) {
  ui::addPanel(root, QStringLiteral("rank_panel"), QRectF(14, 208, 530, 354));
  const auto& rows = ab_positions();
  for (int i = 0; i < 13; ++i) {
    const int row = i < 7 ? 0 : 1;
    const int col = i < 7 ? i : i - 7;
    const qreal x0 = row == 0 ? 30 : 66;
    const QRectF box(x0 + col * 72, 246 + row * 104, 66, 96);
    const int rank = i + 1;
    position(root, rows[i].control, box, [rank](QPainter& p, QRectF r) {
      CardStyle st;
      st.rank = rank == 1    ? QStringLiteral("A")
                : rank == 11 ? QStringLiteral("J")
                : rank == 12 ? QStringLiteral("Q")
                : rank == 13 ? QStringLiteral("K")
                             : QString::number(rank);
      st.suit = rank % 2 ? Suit::Spades : Suit::Hearts;
      drawCard(p, r.adjusted(2, 2, -2, -2), st);
    });
  }
  const QString pays[] = {QStringLiteral("x2"), QStringLiteral("x12"), QStringLiteral("x2")};
  const QString labels[] = {QStringLiteral("SMALL A-6"), QStringLiteral("PERFECT 7"), QStringLiteral("BIG 8-K")};
  const QColor colours[] = {colour::teal, colour::purple, colour::orange};
  for (int k = 0; k < 3; ++k) {
    const QRectF box(30 + k * 168, 460, 160, 88);
    const QString label = labels[k], pay = pays[k];
    const QColor col = colours[k];
    position(root, rows[13 + k].control, box,
             [label, pay, col](QPainter& p, QRectF r) { labelled(p, r, col, label, pay, 20); });
  }
}

void sideBoard(Node& root) {
  addDrawing(root, QStringLiteral("side_panel"), QRectF(824, 208, 528, 354), [](QPainter& p, QRectF r) {
    PanelStyle panel;
    panel.glowing = true;  // as the rank board's
    drawPanel(p, r, panel);
    drawOutlinedText(p, QRectF(0, 10, r.width(), 24), QStringLiteral("EACH SUIT PAYS x3.75"),
                     font(FontRole::Small, 17), colour::goldLight, colour::textOutline, 0);
  }, shell::ui::kPanelGlowReach);
  const auto& rows = ab_positions();
  const Suit suits[] = {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs};
  for (int k = 0; k < 4; ++k) {
    const QRectF box(840 + k * 126, 244, 118, 92);
    const Suit s = suits[k];
    const QString name = rows[16 + k].ticketName.toUpper();
    position(root, rows[16 + k].control, box, [s, name](QPainter& p, QRectF r) {
      tile(p, r, colour::cream);
      // The name along the top, the chips over the suit, the stake along the foot; the four
      // suits' one pay is written over the row.
      drawOutlinedText(p, r.adjusted(0, 20, 0, -26), suitGlyph(s), font(FontRole::Symbol, 40), suitColour(s),
                       colour::white, 0);
      drawOutlinedText(p, QRectF(r.left() + 4, r.top() + 4, r.width() - 8, 20), name, font(FontRole::Small, 16),
                       colour::ink, colour::white, 0);
    });
  }
  position(root, rows[20].control, QRectF(840, 346, 244, 74), [](QPainter& p, QRectF r) {
    labelled(p, r, colour::suitRed, QStringLiteral("RED"), QStringLiteral("x1.95"));
  });
  position(root, rows[21].control, QRectF(1092, 346, 244, 74), [](QPainter& p, QRectF r) {
    labelled(p, r, colour::suitBlack, QStringLiteral("BLACK"), QStringLiteral("x1.95"));
  });
  position(root, rows[kAbAndar].control, QRectF(840, 430, 244, 118), [](QPainter& p, QRectF r) {
    labelled(p, r, kAndarColour, QStringLiteral("ANDAR"), QStringLiteral("x1.95"), 34);
  });
  position(root, rows[kAbBahar].control, QRectF(1092, 430, 244, 118), [](QPainter& p, QRectF r) {
    labelled(p, r, kBaharColour, QStringLiteral("BAHAR"), QStringLiteral("x1.95"), 34);
  });
}

void closedLook(Node& root) {
  QPainterPath boards;
  boards.addRoundedRect(QRectF(14, 208, 530, 354), 18, 18);
  boards.addRoundedRect(QRectF(824, 208, 528, 354), 18, 18);
  shell::kit::addClosedLook(root, boards);
}

void controls(Node& root) {
  auto boardButton = [&root](const QString& name, const QRectF& box, const QString& label, const QColor& c) {
    auto* b = root.add(name);
    b->setPos(box.topLeft());
    const QRectF r(0, 0, box.width(), box.height());
    // Look 1 at rest; from look 2 a short press that springs back and stops on the last look.
    for (int look = 1; look <= 6; ++look) {
      const bool pressed = look >= 2 && look <= 5;
      b->addLook(Look{{}, r, [r, label, c, pressed](QPainter& p) {
                        drawButton(p, pressed ? r.adjusted(3, 3, -3, -3) : r,
                                   {label, pressed ? ButtonState::Pressed : ButtonState::Normal, c});
                      }});
    }
    b->setLookAction(6, LookAction{true, false, [](Node& n) { n.gotoLook(1); }});
    b->gotoLook(1);
  };
  boardButton(QStringLiteral("ab_clear_btn"), QRectF(14, 654, 126, 54), QStringLiteral("CLEAR"), colour::red);
  boardButton(QStringLiteral("ab_double_btn"), QRectF(148, 654, 126, 54), QStringLiteral("DOUBLE"), colour::royal);
  boardButton(QStringLiteral("ab_repeat_btn"), QRectF(282, 654, 126, 54), QStringLiteral("REPEAT"), colour::orange);
  boardButton(QStringLiteral("ab_bet_btn"), QRectF(416, 654, 128, 54), QStringLiteral("BUY"), colour::green);

  addDrawing(root, QStringLiteral("status_strip"), QRectF(824, 572, 528, 66), [](QPainter& p, QRectF r) {
    p.setPen(QPen(withAlpha(colour::gold, 0.85), 2));
    p.setBrush(withAlpha(colour::ink, 0.78));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 14, 14);
  });
  // The info button lights at the strip's left end while betting is open.
  auto* status = ui::addText(root, QStringLiteral("ab_info_txt"), QRectF(880, 576, 462, 58), 24, colour::goldLight);
  status->setTextStyle({QRectF(0, 0, 462, 58), font(FontRole::Heading, 24), colour::goldLight, Qt::AlignCenter, true,
                        colour::textOutline});
  placeTicketLine(root, QRectF(556, 650, 262, 56), Qt::AlignCenter);
  auto* field = ui::addInput(root, QStringLiteral("ab_Claim_txt"), QRectF(824, 656, 356, 50));
  field->edit()->setPlaceholderText(QStringLiteral("Ticket id to claim"));
  ui::addButton(root, QStringLiteral("ab_claim_btn"), QRectF(1190, 654, 162, 54), QStringLiteral("CLAIM"),
                colour::purple);

  addDrawing(root, QStringLiteral("footer"), QRectF(0, 722, 1366, 46), [](QPainter& p, QRectF r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, withAlpha(colour::ink, 0.2));
    g.setColorAt(1, withAlpha(colour::ink, 0.85));
    p.fillRect(r, g);
    drawOutlinedText(p, r, QStringLiteral("FOR AMUSEMENT ONLY  \u2022  ANDAR PAYS 1.95  \u2022  BAHAR PAYS 1.95"),
                     font(FontRole::Small, 16), withAlpha(colour::goldLight, 0.8), colour::textOutline, 0);
  });
}

// A message ribbon that eases in, holds and hides itself at `hideAt`; `stops` or goes on
// playing unseen to its last look. It sits in the lane between the shoe and the Andar lane, no
// wider than the gaps either side, so the draw and totals panels stay readable under it.
void ribbon(Node& root, const QString& name, const QString& text, const QColor& c, int hideAt, bool stops, int looks,
            qreal y = 180) {
  auto* m = root.add(name);
  m->setPos(684, y);
  m->setMouseEnabled(false);
  const QRectF box(-136, -30, 272, 60);
  const QFont f = fittedFont(font(FontRole::Title, 30), text, box.adjusted(16, 6, -16, -6).size());
  for (int look = 1; look <= looks; ++look) {
    // A ribbon of one look stands still at full size; the others ease in over six.
    const qreal k = looks == 1 ? 1.0 : std::min(1.0, look / 6.0);
    m->addLook(Look{{}, box.adjusted(-24, -24, 24, 24), [box, text, c, k, f](QPainter& p) {
                      p.save();
                      p.scale(0.7 + 0.3 * k, 0.7 + 0.3 * k);
                      p.setOpacity(0.4 + 0.6 * k);
                      drawGlow(p, roundedRect(box, 30), withAlpha(c, 0.8), 14);
                      paintGildedPlate(p, box, c, 0.35, -0.3, 30, 4);
                      drawOutlinedText(p, box, text, f, colour::white, colour::textOutline, 3);
                      p.restore();
                    }});
  }
  if (stops)
    m->setLookAction(hideAt, LookAction{true, true, {}});
  else
    m->setLookAction(hideAt, LookAction{false, false, [](Node& n) { n.setVisible(false); }});
  m->gotoLook(1);
  shell::ui::markCover(*m, box);  // the ribbon hides what lies under it while it stands
  m->setVisible(false);
  m->setZValue(40);
}

void messages(Node& root) {
  // The status line says "Place your bets" meanwhile: the ribbon tells the same moment in other words.
  ribbon(root, QStringLiteral("ab_placechips"), QStringLiteral("BETTING OPEN"), colour::green, 42, false, 60);
  ribbon(root, QStringLiteral("ab_lastchance"), QStringLiteral("LAST CHANCE!"), colour::orange, 24, true, 24);
  ribbon(root, QStringLiteral("ab_nomore"), QStringLiteral("NO MORE BETS"), colour::red, 54, true, 54);
  ribbon(root, QStringLiteral("ab_hsecard"), QStringLiteral("HOUSE CARD"), colour::purple, 30, false, 40);
  ribbon(root, QStringLiteral("ab_ab_notification"), QStringLiteral("ANDAR  \u2194  BAHAR"), colour::royal, 34, true,
         34);
  // Shown as the house card lands, while "HOUSE CARD" still plays above: it takes the Bahar
  // lane, empty until the deal begins.
  ribbon(root, QStringLiteral("ab_letsplay_ab"), QStringLiteral("LET'S PLAY!"), colour::teal, 999, true, 1, 574);
  for (const char* name : {"ab_initial_hide", "ab_nxtgame"}) {
    auto* n = root.add(QLatin1String(name));
    n->addLook(Look{});
    n->gotoLook(1);
    n->setVisible(false);
    n->setMouseEnabled(false);
  }
}

}  // namespace

platform::Design andarBaharDesign() {
  return [](Node& root) {
    background(root);
    topBar(root);
    infoPanels(root);
    dealingLane(root);
    rankBoard(root);
    sideBoard(root);
    closedLook(root);
    controls(root);
    TableLayout layout;
    layout.history = QPointF(30, 102);
    layout.historyStep = 62;
    layout.coins = QPointF(66, 606);  // spread over the rank board's width, each clear of the next
    layout.coinStep = 108;
    layout.music = QPointF(1266, 32);
    layout.info = QPointF(854, 605);
    // Over the past draws and the next draw's time: the banner runs on into the next game's
    // betting, so it lies over nothing the player presses, and the cards and every position the
    // house card may win stay in view.
    layout.banner = QPointF(279.5, 131);
    layout.bannerSize = QSizeF(530, 134);
    placeTableObjects(root, layout);
    messages(root);
  };
}

}  // namespace games

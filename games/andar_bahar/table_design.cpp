/*
 * Builds and paints the shared table objects: cards, history markers, coins, round buttons, win
 * banner, glows, ribbons and stack chips. placeTableObjects adds the fixed ones to the root from a
 * TableLayout, while the other exported functions make or fill single clips on request. A clip is
 * a named node with numbered looks, whose painters are lambdas holding copies of their geometry
 * and colours. CardTable later finds nodes by name and switches them by look number, so the names
 * and the order in which looks are added form the contract between the two.
 */
#include "games/andar_bahar/table_design.h"

#include "art/art.h"
#include "games/andar_bahar/cards.h"
#include "shell/clips/coin_shower.h"
#include "shell/design/controls.h"

#include <QPainterPath>
#include <QtMath>

namespace games {
namespace {

using platform::Look;
using platform::LookAction;
using platform::Node;
using namespace art;

// The Dice suit is drawn with the diamonds art; the final return only covers a value outside the
// enum.
art::Suit artSuit(CardSuit s) {
  switch (s) {
    case CardSuit::Hearts:
      return art::Suit::Hearts;
    case CardSuit::Dice:
      return art::Suit::Diamonds;
    case CardSuit::Spades:
      return art::Suit::Spades;
    case CardSuit::Clubs:
      return art::Suit::Clubs;
  }
  return art::Suit::Spades;
}

QRectF centred(QSizeF s) { return QRectF(-s.width() / 2, -s.height() / 2, s.width(), s.height()); }

void addSideMarker(Node& root, int place, QPointF at, bool twoIsAndar) {
  auto* m = root.add(QStringLiteral("hist_side%1").arg(place));
  m->setPos(at);
  m->setMouseEnabled(false);
  const QRectF r(-22, -13, 44, 26);
  // The order decides the look numbers: with twoIsAndar true, look 1 paints B and look 2 paints A;
  // with false they swap.
  for (bool bahar : {twoIsAndar, !twoIsAndar})
    m->addLook(Look{{}, r.adjusted(-2, -2, 2, 2), [r, bahar](QPainter& p) {
                      const QColor c = bahar ? colour::red : colour::royal;
                      p.setPen(QPen(colour::goldLight, 2));
                      QLinearGradient g(r.topLeft(), r.bottomLeft());
                      g.setColorAt(0, shade(c, 0.25));
                      g.setColorAt(1, shade(c, -0.2));
                      p.setBrush(g);
                      p.drawRoundedRect(r, 13, 13);
                      drawOutlinedText(p, r, bahar ? QStringLiteral("B") : QStringLiteral("A"),
                                       font(FontRole::Heading, 20), colour::white, colour::textOutline, 2);
                    }});
  m->gotoLook(1);
}

void addCoin(Node& root, int value, QPointF centre) {
  auto* c = root.add(QStringLiteral("ab_coin_%1").arg(value));
  c->setPos(centre);
  const QRectF r(-32, -32, 64, 64);
  // Looks: 1 not chosen, 2 chosen, 3 and 4 as 1, 5 the coin chosen at entry.
  for (int look = 1; look <= 5; ++look) {
    const bool chosen = look == 2 || look == 5;
    // The bounds reach 14 beyond the 64-wide chip to make room for the chosen state, a chip grown
    // to 76 with a glow round it.
    c->addLook(Look{{}, r.adjusted(-14, -14, 14, 14), [r, value, chosen](QPainter& p) {
                      if (chosen) {
                        QPainterPath halo;
                        halo.addEllipse(r.adjusted(-4, -4, 4, 4));
                        drawGlow(p, halo, withAlpha(colour::lit, 0.9), 12);
                      }
                      drawChip(p, chosen ? r.adjusted(-6, -6, 6, 6) : r, {value, chosen});
                    }});
  }
  c->gotoLook(1);
}

// Music (look 1 muted, 2 on) and info (look 1 betting closed, 2 open).
void addRoundButton(Node& root, const QString& name, QPointF centre, const QString& off, const QString& on) {
  auto* b = root.add(name);
  b->setPos(centre);
  const QRectF r(-20, -20, 40, 40);
  // Unlit is added first, so it becomes look 1 and lit look 2, the numbers CardTable::showBetting
  // and toggleMusic select.
  for (bool lit : {false, true})
    b->addLook(Look{{}, r.adjusted(-8, -8, 8, 8), [r, lit, off, on](QPainter& p) {
                      if (lit) {
                        QPainterPath halo;
                        halo.addEllipse(r);
                        drawGlow(p, halo, withAlpha(colour::cyan, 0.7), 8);
                      }
                      QRadialGradient g(r.center() - QPointF(0, 6), r.width() * 0.7);
                      g.setColorAt(0, lit ? shade(colour::royal, 0.45) : colour::steel);
                      g.setColorAt(1, lit ? colour::night : shade(colour::steel, -0.4));
                      p.setPen(QPen(lit ? colour::gold : colour::silver, 2.5));
                      p.setBrush(g);
                      p.drawEllipse(r);
                      drawOutlinedText(p, r, lit ? on : off, font(FontRole::Symbol, 22),
                                       lit ? colour::goldLight : colour::silver, colour::textOutline, 1.5);
                    }});
  b->gotoLook(1);
}

// The art node holds glow and panel, and the amount sits beside it, so the spring scales the art
// without touching the digits. CardTable writes the amount through the path
// ab_youwin.ab_youwin_txt.txt, so these names must stay.
void addWinBanner(Node& root, QPointF centre, QSizeF size) {
  auto* banner = root.add(QStringLiteral("ab_youwin"));
  banner->setPos(centre);
  banner->setMouseEnabled(false);
  const QRectF box(QPointF(-size.width() / 2, -size.height() / 2), size);
  // The panel and its glow are drawn once; each look only springs them in and sets how strongly
  // the glow shows, so a frame of the banner is a blit rather than its wide strokes drawn again.
  auto* art = banner->add(QStringLiteral("ab_youwin_art"));
  art->setMouseEnabled(false);
  auto* glow = art->add(QStringLiteral("ab_youwin_glow"));
  glow->setMouseEnabled(false);
  glow->addLook(Look{{}, box.adjusted(-60, -60, 60, 60), [box](QPainter& p) {
                       QPainterPath shape;
                       shape.addRoundedRect(box, 30, 30);
                       drawGlow(p, shape, colour::lit, 30);
                     }});
  auto* panel = art->add(QStringLiteral("ab_youwin_panel"));
  panel->setMouseEnabled(false);
  panel->addLook(Look{{}, box.adjusted(-60, -60, 60, 60), [box](QPainter& p) {
                        drawMessagePanel(p, box, {QStringLiteral("YOU WIN"), {}, MessageKind::Win});
                      }});
  // The factor 1.08 makes the art overshoot: its scale is about 0.67 at look 1, 1.01 at look 8 and
  // 1.03 at look 9, then exactly 1 from look 10.
  for (int look = 1; look <= kWinBannerLooks; ++look) {
    // Springs in over the first frames, then glows gently.
    const qreal grow = look < 10 ? 0.6 + 0.4 * std::sin(look / 10.0 * M_PI / 2) * 1.08 : 1.0;
    // The glow breathes over 18 looks: full at look 9, down to 0.55 at look 18, never fully out.
    const qreal pulse = 0.55 + 0.45 * std::abs(std::sin(look * M_PI / 18));
    banner->addLook(Look{});
    banner->setLookAction(look,
                          LookAction{look == kWinBannerLooks, look == kWinBannerLooks, [art, glow, grow, pulse](Node&) {
                                       art->setScaleXY(grow, grow);
                                       glow->setOpacity(pulse);
                                     }});
  }
  banner->gotoLook(1);
  shell::ui::markCover(*banner, box);  // what lies under the banner is not read while it is up
  // The amount: its digits filled with the gold of `gn`.
  auto* amount = banner->add(QStringLiteral("ab_youwin_txt"));
  amount->setMouseEnabled(false);
  amount->addLook(Look{});
  amount->gotoLook(1);
  auto* gn = amount->add(QStringLiteral("gn"));
  gn->setMouseEnabled(false);
  gn->addLook(Look{});
  gn->gotoLook(1);
  auto* txt = amount->add(QStringLiteral("txt"));
  txt->setMouseEnabled(false);
  const qreal h = size.height();
  // The text box starts a third of the way down and ends at about 0.875 of the height. The font is
  // 0.35 of the height, capped at 84: a height of 200 gives 70, while 300 is held at 84.
  txt->setTextStyle({QRectF(box.left() + 20, box.top() + h / 3, box.width() - 40, h * 0.5417),
                     font(FontRole::Display, std::min(84, int(h * 0.35))), colour::lit, Qt::AlignCenter, false,
                     colour::textOutline});
  banner->setVisible(false);
}

}  // namespace

// top and foot are the shade amounts at the gradient's two ends. Half the rim's width falls
// outside box, so the caller's bounds must allow for it, and the painter is left with its pen and
// brush changed.
void paintGildedPlate(QPainter& p, const QRectF& box, const QColor& base, qreal top, qreal foot, qreal radius,
                      qreal rim) {
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, shade(base, top));
  g.setColorAt(1, shade(base, foot));
  p.setPen(QPen(colour::gold, rim));
  p.setBrush(g);
  p.drawRoundedRect(box, radius, radius);
}

Node* addCardClip(Node& parent, const QString& name, QPointF at, double scale) {
  auto* card = parent.add(name);
  card->setPos(at);
  card->setMouseEnabled(false);
  const QRectF r = centred(kTableCardSize);
  // Looks are added in card order so that a card number is its look number: 14 becomes the ace of
  // the Dice suit. The question-mark look added next is therefore number 53, kBeyondDeckLook.
  for (int n = 1; n <= kDeckSize; ++n) {
    CardStyle st;
    st.rank = rankName(cardRank(n));
    st.suit = artSuit(cardSuit(n));
    card->addLook(Look{{}, r.adjusted(-2, -2, 2, 2), [r, st](QPainter& p) { drawCard(p, r, st); }});
  }
  // Beyond the deck: the back with a gold question mark.
  card->addLook(Look{{}, r.adjusted(-2, -2, 2, 2), [r](QPainter& p) {
                       CardStyle st;
                       st.faceUp = false;
                       st.backColour = colour::purple;
                       drawCard(p, r, st);
                       drawOutlinedText(p, r, QStringLiteral("?"), font(FontRole::Display, 48), colour::gold,
                                        colour::textOutline, 3);
                     }});
  card->gotoLook(1);
  // The gloss is a child with a single look, so it stays on the card whichever look the card
  // shows.
  auto* cover = card->add(QStringLiteral("cover"));
  cover->setMouseEnabled(false);
  cover->addLook(Look{{}, r, [r](QPainter& p) {
                        QPainterPath shape;
                        shape.addRoundedRect(r.adjusted(3, 3, -3, -3), 6, 6);
                        drawGloss(p, shape, r, 0.18);
                      }});
  cover->gotoLook(1);
  card->setScaleXY(scale, scale);
  return card;
}

// Adds a clip of `frames` looks that rests on an empty first look, so nothing shows until it is
// moved on. With `stays` it fades in and ends still glowing; otherwise it swells, fades and ends
// empty.
Node* addTableGlow(Node& parent, const QString& name, const QRectF& box, qreal radius, const QColor& c, int frames,
                   bool stays) {
  auto* g = parent.add(name);
  g->setMouseEnabled(false);
  g->addLook(Look{});
  for (int i = 2; i <= frames; ++i) {
    // With `stays`, look 5 is at 0.5 and look 9 onward at 1. Otherwise it is half a sine wave: for
    // 21 frames, look 11 is the peak.
    const qreal swell = stays ? std::min(1.0, (i - 1) / 8.0) : std::sin((i - 1) * M_PI / (frames - 1));
    // The flicker repeats every 8 looks between 0.6 and 1: look 8 gives 1, look 12 gives 0.6. The
    // last staying look uses a fixed 0.85 instead.
    const qreal a = swell * (stays && i == frames ? 0.85 : 0.6 + 0.4 * std::abs(std::cos(i * M_PI / 8)));
    if (!stays && i == frames) {
      g->addLook(Look{});
      break;
    }
    g->addLook(Look{{}, box.adjusted(-24, -24, 24, 24), [box, radius, c, a](QPainter& p) {
                      drawGlow(p, roundedRect(box, radius), withAlpha(c, a), 16);
                      p.setPen(QPen(withAlpha(colour::lit, a), 3.5));
                      p.setBrush(Qt::NoBrush);
                      p.drawPath(roundedRect(box, radius));
                    }});
  }
  g->setLookAction(frames, LookAction{true, false, {}});
  g->gotoLook(1);
  return g;
}

// Appends looks to a clip the caller has made and does not select one. The ribbon grows in over
// six looks: the first paints at 0.75 scale and 0.5 opacity, the third at 0.85 and 0.7, and the
// sixth onward at full size.
void addRibbonLooks(Node& clip, int count, const QString& text, const QColor& c, QSizeF size) {
  const QRectF box(-size.width() / 2, -size.height() / 2, size.width(), size.height());
  const qreal radius = size.height() / 2;
  for (int look = 1; look <= count; ++look) {
    const qreal k = std::min(1.0, look / 6.0);
    clip.addLook(Look{{}, box.adjusted(-30, -30, 30, 30), [box, radius, text, c, k](QPainter& p) {
                        // Scale and opacity are painter state, so they are restored for whatever
                        // is painted next.
                        p.save();
                        p.scale(0.7 + 0.3 * k, 0.7 + 0.3 * k);
                        p.setOpacity(0.4 + 0.6 * k);
                        drawGlow(p, roundedRect(box, radius), withAlpha(c, 0.8), 18);
                        QLinearGradient g(box.topLeft(), box.bottomLeft());
                        g.setColorAt(0, shade(c, 0.35));
                        g.setColorAt(1, shade(c, -0.3));
                        p.setPen(QPen(colour::gold, 4));
                        p.setBrush(g);
                        p.drawRoundedRect(box, radius, radius);
                        drawOutlinedText(p, box.adjusted(12, 0, -12, 0), text,
                                         fittedFont(font(FontRole::Title, 36), text, box.size() - QSizeF(40, 16)),
                                         colour::white, colour::textOutline, 3);
                        p.restore();
                      }});
  }
}

// No position is set, so the caller places the chip. Two chips of one value ask for the same name,
// so keep the returned pointer to tell them apart.
Node* addStackChip(Node& parent, int value) {
  auto* chip = parent.add(QStringLiteral("abCoin%1").arg(value));
  chip->setMouseEnabled(false);
  const QRectF r(-17, -17, 34, 34);
  chip->addLook(Look{{}, r.adjusted(-2, -2, 2, 2), [r, value](QPainter& p) { drawChip(p, r, {value, false}); }});
  chip->gotoLook(1);
  return chip;
}

void placeTableObjects(Node& root, const TableLayout& l) {
  for (const auto& [name, at] :
       {std::pair{QStringLiteral("house_card"), l.houseCard}, std::pair{QStringLiteral("andar_card"), l.andarCard},
        std::pair{QStringLiteral("bahar_card"), l.baharCard}})
    addCardClip(root, name, at)->setVisible(false);

  // Each place is a column: a half-size card with its side marker 50 below, both 22 right of the
  // column's start.
  for (int i = 0; i < 5; ++i) {
    const QPointF at = l.history + QPointF(i * l.historyStep, 0);
    addCardClip(root, QStringLiteral("hist_crd%1").arg(i), at + QPointF(22, 34), 0.5);
    addSideMarker(root, i, at + QPointF(22, 84), l.markerTwoIsAndar);
  }
  // Reads five entries of kTableCoins, so the list must not get shorter than that.
  for (int i = 0; i < 5; ++i) addCoin(root, kTableCoins[i], l.coins + QPointF(i * l.coinStep, 0));
  addRoundButton(root, QStringLiteral("Btn_Music"), l.music, QStringLiteral("\u266A"), QStringLiteral("\u266B"));
  addRoundButton(root, QStringLiteral("Btn_Info"), l.info, QStringLiteral("i"), QStringLiteral("i"));

  // Starts empty: CardTable::launchCard adds the flying cards here. The z-values put it at 50,
  // below the banner at 60 and the coin shower at 61.
  auto* layer = root.add(QStringLiteral("Base_Mc"));
  layer->setMouseEnabled(false);
  layer->setZValue(50);
  addWinBanner(root, l.banner, l.bannerSize);
  auto* banner = root.find(QStringLiteral("ab_youwin"));
  banner->setZValue(60);
  // The layout's scale goes on the banner itself, while the spring scales its art child, so
  // neither overwrites the other.
  banner->setScaleXY(l.bannerScale, l.bannerScale);
  shell::clips::addCoinShower(root, QRectF(0, 0, 1366, 768))->setZValue(61);
}

}  // namespace games

/*
 * Assembles the larger pieces of a game screen from the basic controls: top bar, totals,
 * countdown, claim row, win popup, and marks for closed betting and for a ticket being sent. The
 * builders run once per screen and add nodes under names that are either fixed here or given by
 * the screen. The show and mark functions work later, on controls the caller has looked up.
 * Amounts and names use FitText, which chooses its font again at every new text, while plain
 * captions keep a fixed font.
 */
#include "shell/design/game_kit.h"

#include "art/art.h"
#include "shell/clips/scan_button.h"
#include "shell/design/controls.h"

#include <QtMath>

namespace shell::kit {

using platform::Node;
using namespace art;

// Creates the field without text; the caller sets it afterwards.
Node* addOutlinedText(Node& parent, const QString& name, const QRectF& box, const QFont& f, const QColor& c,
                      Qt::Alignment align, qreal outlineAlpha) {
  auto* n = parent.add(name);
  n->setPos(box.topLeft());
  n->setTextStyle(
      {QRectF(QPointF(0, 0), box.size()), f, c, align, false, withAlpha(colour::textOutline, outlineAlpha)});
  n->setMouseEnabled(false);
  return n;
}

// Look 1 is the plain chip and look 2 the selected one. Both have the same rectangle, widened by
// margin, so grow should not exceed margin or the selected chip would reach past its look.
Node* addCoin(Node& parent, const QString& name, int value, QPointF at, qreal size, qreal margin, qreal grow) {
  auto* chip = parent.add(name);
  chip->setPos(at);
  const QRectF r(0, 0, size, size);
  // The same chip in every game that stakes this value: drawn once, kept across screens.
  for (bool selected : {false, true})
    chip->addLook(
        platform::Look{{}, r.adjusted(-margin, -margin, margin, margin), [value, selected, r, grow](QPainter& p) {
                         // With a size of 60 and a grow of 4 the selected chip is drawn 68 wide
                         // around the same centre. The key below holds value, state, size and
                         // grow, so chips differing in one of these do not share a picture.
                         drawChip(p, selected ? r.adjusted(-grow, -grow, grow, grow) : r, {value, selected});
                       }, false, QStringLiteral("kit/coin/%1/%2/%3/%4").arg(value).arg(selected).arg(size).arg(grow)});
  chip->gotoLook(1);
  return chip;
}

namespace {

Node* text(Node& parent, const QString& name, const QRectF& box, const QFont& f, const QColor& c,
           Qt::Alignment align = Qt::AlignCenter) {
  return addOutlinedText(parent, name, box, f, c, align);
}

QFont captionFont() { return font(FontRole::Small, kMinTextPixels + 1); }

// Shared by the totals, countdown and history panels. It has no glow, so their drawings need no
// reach.
PanelStyle plainPanel(const QString& title = {}) {
  return PanelStyle{shade(colour::night, 0.12), colour::ink, colour::gold, colour::cyan, 18, 4, false, title};
}

}  // namespace

FitText* addFitText(Node& parent, const QString& name, const QRectF& box, const QFont& largest, const QColor& c,
                    Qt::Alignment align, const QString& placeholder) {
  auto* n = parent.add<FitText>(name, placeholder);
  n->setPos(box.topLeft());
  n->setFitStyle({QRectF(QPointF(0, 0), box.size()), largest, c, align, false, withAlpha(colour::textOutline, 0.8)});
  n->setMouseEnabled(false);
  return n;
}

void FitText::setFitStyle(const platform::TextStyle& style) {
  // Kept apart from the style, whose font setText overwrites with the fitted one. Without it a
  // text once shrunk could not grow back.
  largest_ = style.font;
  setTextStyle(style);
  // Setting the same text again fits it, or the placeholder, to the new style.
  setText(text());
}

// Fits from largest_ at every call, so a shorter text gets a larger font again. Before a style is
// set there is no box to fit to, and the text is merely stored.
void FitText::setText(const QString& value) {
  if (const platform::TextStyle* style = textStyle()) {
    const QString shown = value.isEmpty() ? placeholder_ : value;
    QFont f = fittedFont(largest_, shown, style->box.size());
    // A QFont is sized either in pixels or in points and reports -1 for the other, so each form
    // has its own test. At this floor the text stops shrinking, and a very long one may then be
    // wider than its box.
    if (f.pixelSize() > 0 && f.pixelSize() < kMinTextPixels) f.setPixelSize(kMinTextPixels);
    if (f.pointSizeF() > 0 && f.pointSizeF() * 96 / 72 < kMinTextPixels) f.setPixelSize(kMinTextPixels);
    // The style is replaced only when the fitted font differs, so an amount that changes within
    // the same size keeps its style.
    if (f != style->font) {
      platform::TextStyle fitted = *style;
      fitted.font = f;
      setTextStyle(fitted);
    }
  }
  // The value itself is stored, not the placeholder, so text() stays empty and paint can tell that
  // a placeholder is due.
  Node::setText(value);
}

// Draws the placeholder faintly, at 45 percent of the text's colour, when there is no text. The
// font already fits, since setText measured the placeholder for an empty value.
void FitText::paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  Node::paint(p, option, widget);
  const platform::TextStyle* style = textStyle();
  if (!text().isEmpty() || !style || placeholder_.isEmpty()) return;
  p->setFont(style->font);
  p->setPen(withAlpha(style->color, 0.45));
  p->drawText(style->box, int(style->align), placeholder_);
}

void addTopBar(Node& root, const TopBar& bar) {
  ui::addTitleBar(root, bar.title, zone::title, {bar.top, bar.titleSize});
  const QRectF plate = zone::playerPlate;
  const bool named = !bar.player.isEmpty();
  // With a greeting: the name left of the rule, "BALANCE" and its amount right of it.
  const qreal divider = named ? 160 : 0;
  // The plate leaves out its own caption, because the balance caption is added below as a text
  // node.
  ui::addPlayerPlate(root, plate, divider, named, false);
  if (named)
    addFitText(root, bar.player, QRectF(plate.left() + 8, plate.top(), divider - 12, plate.height()),
               font(FontRole::Body), colour::goldLight);
  // The amount starts 6 after this caption and ends 8 before the plate's right edge, so it takes
  // whatever width the greeting leaves. Without a player the divider is 0 and everything moves
  // left by 160.
  const QRectF caption(plate.left() + divider + 12, plate.top(), 92, plate.height());
  text(root, QStringLiteral("balance_caption"), caption, captionFont(), colour::gold, Qt::AlignLeft | Qt::AlignVCenter);
  addFitText(root, bar.balance,
             QRectF(caption.right() + 6, plate.top(), plate.right() - caption.right() - 14, plate.height()),
             font(FontRole::Heading), colour::white, Qt::AlignLeft | Qt::AlignVCenter);
  root.child(u"balance_caption")->setText(QStringLiteral("BALANCE"));
  // The mirror is a second node that stays hidden and takes no input, so it adds nothing to the
  // picture.
  if (!bar.balanceMirror.isEmpty()) {
    auto* mirror = root.add(bar.balanceMirror);
    mirror->setMouseEnabled(false);
    mirror->setVisible(false);
  }
}

void addTotals(Node& root, const Totals& t) {
  const QColor accent = t.accent.isValid() ? t.accent : colour::gold;
  // An empty win name means a single column over the full width, with no dividing line.
  const bool both = !t.win.isEmpty();
  ui::addDrawing(root, QStringLiteral("totals_panel"), t.box, [both](QPainter& p, const QRectF& r) {
    drawPanel(p, r, plainPanel());
    if (!both) return;
    p.setPen(QPen(withAlpha(colour::gold, 0.5), 2));
    p.drawLine(QPointF(r.center().x(), r.top() + 16), QPointF(r.center().x(), r.bottom() - 16));
  });
  const qreal half = both ? t.box.width() / 2 : t.box.width();
  const qreal h = t.box.height();
  // For a box 100 high the caption runs from 10 to 34 and the amount from 36 to 88, always ending
  // 12 above the bottom. The amount's largest font is 36 there, and 28 for a height of 80.
  auto column = [&](qreal x, const QString& caption, const QString& name, const QColor& c) {
    auto* cap = text(root, name + QStringLiteral("_caption"), QRectF(x + 12, t.box.top() + h * 0.1, half - 24, 24),
                     captionFont(), accent);
    cap->setText(caption);
    addFitText(root, name, QRectF(x + 12, t.box.top() + h * 0.1 + 26, half - 24, h * 0.9 - 38),
               font(FontRole::Title, int(std::min(36.0, h * 0.36))), c, Qt::AlignCenter, t.placeholder);
  };
  column(t.box.left(), QStringLiteral("TOTAL BET"), t.bet, colour::white);
  if (both) column(t.box.left() + half, QStringLiteral("WIN"), t.win, colour::lit);
}

void addTotals(Node& root, const TotalsList& t) {
  ui::addDrawing(root, QStringLiteral("totals_panel"), t.box,
                 [](QPainter& p, const QRectF& r) { drawPanel(p, r, plainPanel()); });
  const QColor accent = t.accent.isValid() ? t.accent : colour::gold;
  // At least 1, so an empty list does not divide by zero; it then gets the panel and no rows.
  const int n = std::max<int>(1, int(t.rows.size()));
  // A box 120 high with four rows gives (120 - 20) / 4 = 25 for each, and a value font of 20 as
  // the largest.
  const qreal pad = 10, h = (t.box.height() - 2 * pad) / n;
  for (int i = 0; i < int(t.rows.size()); ++i) {
    const TotalsRow& row = t.rows[i];
    const qreal y = t.box.top() + pad + i * h;
    auto* cap = text(root, row.control + QStringLiteral("_caption"), QRectF(t.box.left() + 16, y, t.captionWidth, h),
                     captionFont(), accent, Qt::AlignLeft | Qt::AlignVCenter);
    cap->setText(row.caption);
    const qreal x = t.box.left() + 16 + t.captionWidth + 6;
    addFitText(root, row.control, QRectF(x, y, t.box.right() - 12 - x, h),
               font(FontRole::Body, int(std::clamp(h * 0.8, qreal(kMinTextPixels), 28.0))),
               row.colour.isValid() ? row.colour : colour::white, Qt::AlignLeft | Qt::AlignVCenter, row.placeholder);
  }
}

Node* addCountdown(Node& root, const Countdown& c) {
  // Copied because the panel may be painted after the caller's Countdown is gone.
  const QString caption = c.caption;
  ui::addDrawing(root, QStringLiteral("time_panel"), c.box, [caption](QPainter& p, const QRectF& r) {
    drawPanel(p, r, plainPanel(caption));
  });
  const QRectF box = c.box;
  // The digits start 26 below the top, clear of the panel's title, and end 8 above the bottom. The
  // node is returned empty for the screen to fill.
  return text(root, c.time, QRectF(box.left() + 8, box.top() + 26, box.width() - 16, box.height() - 34),
              font(FontRole::Display, c.digits), c.colour.isValid() ? c.colour : colour::white);
}

platform::TextInput* addClaimRow(Node& root, const ClaimRow& row) {
  // The buttons keep their labels whole (SCAN beside its barcode); the field takes what is left.
  if (row.stacked) {
    // The field takes the upper half, with scan and claim side by side below. A 300 by 106 box
    // gives rows of 48 and buttons 145 wide.
    const qreal gap = 10, h = (row.box.height() - gap) / 2, half = (row.box.width() - gap) / 2;
    const QRectF top(row.box.topLeft(), QSizeF(row.box.width(), h));
    auto* field = ui::addInput(root, row.field, top, false, 22);
    field->edit()->setPlaceholderText(row.placeholder);
    clips::addScanButton(root, QRectF(row.box.left(), top.bottom() + gap, half, h));
    ui::addButton(root, row.button, QRectF(row.box.right() - half, top.bottom() + gap, half, h),
                  QStringLiteral("CLAIM"), colour::purple);
    return field;
  }
  const qreal h = row.box.height(), gap = 10;
  const qreal scanW = row.buttonWidth > 0 ? row.buttonWidth : std::max(136.0, row.box.width() * 0.2);
  const qreal claimW = row.buttonWidth > 0 ? row.buttonWidth : std::max(150.0, row.box.width() * 0.24);
  // With a box 600 wide and no set button width, scan gets 136 and claim 150, which leaves 600 -
  // 136 - 150 - 20 = 294. The box must be wider than both buttons and gaps together, or nothing is
  // left for the field.
  const qreal fieldW = row.box.width() - scanW - claimW - 2 * gap;
  auto* field = ui::addInput(root, row.field, QRectF(row.box.left(), row.box.top() + 2, fieldW, h - 4), false, 22);
  field->edit()->setPlaceholderText(row.placeholder);
  clips::addScanButton(root, QRectF(row.box.left() + fieldW + gap, row.box.top(), scanW, h));
  ui::addButton(root, row.button, QRectF(row.box.right() - claimW, row.box.top(), claimW, h), QStringLiteral("CLAIM"),
                colour::purple);
  return field;
}

Node* addWinPopup(Node& root, const WinPopup& w) {
  auto* popup = root.add(w.name);
  popup->setPos(w.centre);
  popup->setMouseEnabled(false);
  // The popup's origin is its centre, so its box runs from minus half to plus half the size.
  const QRectF box(QPointF(-w.size.width() / 2, -w.size.height() / 2), w.size);
  // The dim is drawn once, behind the panel, so a pulsing panel redraws only itself.
  auto* dim = popup->add(w.name + QStringLiteral("_dim"));
  // Children are normally drawn over their parent; this flag puts the dim under the panel, which
  // is the popup's own look.
  dim->setFlag(QGraphicsItem::ItemStacksBehindParent);
  dim->setMouseEnabled(false);
  // Stage and spared area arrive in the root's coordinates and are shifted into the popup's: with
  // a centre at (683, 384), stage point (0, 0) becomes (-683, -384).
  const QRectF stage = zone::stage.translated(-w.centre);
  const QPainterPath spared = w.spared.translated(-w.centre);
  dim->addLook(platform::fillsLook(stage, [stage, spared](QPainter& p) {
    QPainterPath shade;
    shade.addRect(stage);
    p.setRenderHint(QPainter::Antialiasing);
    // Subtracting the spared shape leaves a hole in the dim, so that part of the screen keeps its
    // brightness.
    p.fillPath(shade.subtracted(spared), QColor(6, 0, 20, 150));
  }));
  dim->gotoLook(1);
  const QString title = w.title;
  const QRectF bounds = box.adjusted(-40, -40, 40, 40);
  const auto panel = [box, title](QPainter& p) { drawMessagePanel(p, box, {title, {}, MessageKind::Win}); };
  if (w.pulseLooks <= 0) {
    popup->addLook({{}, bounds, panel});
  } else {
    // The glow is drawn once and pulses by its opacity, and every look is the one picture of the
    // panel, so a pulse step blends two pictures instead of drawing a new one.
    auto* glow = popup->add(w.name + QStringLiteral("_glow"));
    // Also behind the parent, and added after the dim, so it is drawn between dim and panel.
    glow->setFlag(QGraphicsItem::ItemStacksBehindParent);
    glow->setMouseEnabled(false);
    glow->addLook({{}, bounds, [box](QPainter& p) { drawGlow(p, roundedRect(box, 24), colour::gold, 30); }});
    glow->gotoLook(1);
    const QString shared = QStringLiteral("win_popup:") + title;
    for (int k = 0; k < w.pulseLooks; ++k) {
      // Swings between 0.5 and 1: look 1 has 0.5, look 7 has 1 and look 13 would be back at 0.5. A
      // multiple of 12 looks therefore loops without a jump.
      const qreal strength = 0.5 + 0.5 * std::abs(std::sin(k * M_PI / 12));
      popup->addLook({{}, bounds, panel, false, shared});
      // Actions are numbered from 1, one ahead of k.
      popup->setLookAction(k + 1, {.call = [glow, strength](Node&) { glow->setOpacity(strength); }});
    }
  }
  popup->gotoLook(1);
  // Marks the panel's box, not the dimmed stage: what lies under the dim can still be seen.
  ui::markCover(*popup, box);
  text(*popup, w.amount, box.adjusted(20, box.height() * 0.24, -20, -box.height() * 0.08),
       font(FontRole::Display, w.amountSize), colour::lit);
  // The dim, glow and amount are children, so showing or hiding the popup takes them along.
  popup->setVisible(false);
  return popup;
}

Node* addHistoryPanel(Node& root, const QRectF& box, const QString& title) {
  return ui::addDrawing(root, QStringLiteral("history_panel"), box,
                        [title](QPainter& p, const QRectF& r) { drawPanel(p, r, plainPanel(title)); });
}

// An invalid glow colour falls back to cyan.
Node* addBoardPanel(Node& root, const QRectF& box, const QString& title, const QColor& glow) {
  PanelStyle style{withAlpha(colour::night, 0.9), withAlpha(colour::ink, 0.95), colour::gold,
                   glow.isValid() ? glow : colour::cyan, 18, 4, true, title};
  return ui::addDrawing(
      root, QStringLiteral("board_panel"), box, [style](QPainter& p, const QRectF& r) { drawPanel(p, r, style); },
      ui::kPanelGlowReach);
}

void paintClosed(QPainter& p, const QPainterPath& shape) {
  // Saving and restoring keeps the render hint from leaking into what the caller paints next.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(shape, withAlpha(colour::ink, 0.45));
  p.restore();
}

// The single place that forms the veil's name, so building it and finding it use the same one.
QString closedLookName(const QString& bettingKey) { return bettingKey + QStringLiteral("_closed"); }

// The board's path is in the root's coordinates, as the veil is not moved. Its look is 1 wider on
// every side to hold the smoothed edge. The veil is not hidden here; showClosedLook sets that.
Node* addClosedLook(Node& root, const QPainterPath& board, const QString& bettingKey) {
  auto* veil = root.add(closedLookName(bettingKey));
  veil->setMouseEnabled(false);
  veil->addLook(
      platform::fillsLook(board.boundingRect().adjusted(-1, -1, 1, 1), [board](QPainter& p) { paintClosed(p, board); }));
  veil->gotoLook(1);
  return veil;
}

Node* addClosedLook(Node& root, const QRectF& board, qreal radius) {
  QPainterPath shape;
  shape.addRoundedRect(board, radius, radius);
  return addClosedLook(root, shape);
}

void showClosedLook(const platform::Control& look, bool closed) { look.setVisible(closed); }

namespace {
constexpr int kSendingLooks = 12;
}

Node* addTicketSending(Node& root, const QRectF& box) {
  auto* mark = root.add(kTicketSending);
  mark->setMouseEnabled(false);
  // Larger than a thin line's height, so it reads from a step away.
  const qreal d = std::clamp(box.height() + 16, 44.0, 56.0);
  mark->setPos(box.center());
  // The ring lies around the node's origin, set in by 3, half the pen's width of 6, so the stroke
  // ends at the diameter d.
  const QRectF ring(-d / 2 + 3, -d / 2 + 3, d - 6, d - 6);
  for (int k = 0; k < kSendingLooks; ++k)
    mark->addLook({{}, ring.adjusted(-4, -4, 4, 4), [ring, k](QPainter& p) {
                     p.setRenderHint(QPainter::Antialiasing);
                     p.setBrush(withAlpha(colour::ink, 0.7));
                     p.setPen(QPen(withAlpha(colour::gold, 0.35), 6));
                     p.drawEllipse(ring);
                     p.setPen(QPen(colour::goldLight, 6, Qt::SolidLine, Qt::RoundCap));
                     // Qt counts arc angles in sixteenths of a degree, anticlockwise. The negative
                     // start thus turns the 110 degree arc clockwise by 360 / 12 = 30 degrees per
                     // look, and the last look leads back into the first.
                     p.drawArc(ring, -k * 16 * 360 / kSendingLooks, 16 * 110);
                   }});
  mark->gotoLook(1);
  mark->setVisible(false);
  return mark;
}

// Hiding also stops the mark, so it does not go on stepping through its looks unseen.
void showTicketSending(const platform::Control& mark, bool sending) {
  mark.setVisible(sending);
  if (sending)
    mark.play(1);
  else
    mark.stop();
}

QColor claimResultColour(ClaimResult result) {
  // Green for a paid claim, red for every other result.
  return result == ClaimResult::Paid ? QColor(0x4c, 0xe8, 0x7c) : QColor(0xff, 0x6b, 0x5e);
}

// Accepts either the text itself or a box around it. A node without text of its own is searched
// for contents.txt_msg first and then for msg, and the one found is tinted.
void markClaimResult(const platform::Control& shownIn, ClaimResult result) {
  platform::Control text = shownIn;
  if (Node* n = shownIn.node(); n && !n->hasText()) {
    text = shownIn.child(QStringLiteral("contents.txt_msg"));
    if (!text) text = shownIn.child(QStringLiteral("msg"));
  }
  text.tintText(claimResultColour(result));
}

void markClaimResult(std::initializer_list<platform::Control> shownIn, ClaimResult result) {
  for (const platform::Control& c : shownIn) markClaimResult(c, result);
}

}  // namespace shell::kit

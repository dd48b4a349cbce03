/*
 * Adds ready-made controls to a parent node. The builders share one pattern: a named child is
 * placed at the top-left of its box, and its look is drawn in local coordinates from (0, 0), so
 * the art moves with the node. Painting happens later than building, which is why the paint
 * functions capture their values by copy. Panels, title bars and player plates get their art
 * through addDrawing, and captions are made by addText.
 */
#include "shell/design/controls.h"

#include "art/button.h"
#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/panel.h"

namespace shell::ui {

using platform::Node;

Node* addButton(Node& parent, const QString& name, const QRectF& box, const QString& label, const QColor& colour,
                qreal radius) {
  auto* b = parent.add(name);
  b->setPos(box.topLeft());
  const QRectF r(0, 0, box.width(), box.height());
  b->addLook({{}, r, [r, label, colour, radius](QPainter& p) {
                art::drawButton(p, r, {label, art::ButtonState::Normal, colour, radius});
              }});
  b->gotoLook(1);
  // buttonLabelPixels reads these four back by position, so the order here and there must agree. A
  // button without a label stores nothing and so counts as having no label size.
  if (!label.isEmpty()) b->setData(kLabelPixelsKey, QVariantList{r, label, colour, radius});
  return b;
}

int buttonLabelPixels(const QGraphicsItem& item) {
  const QVariantList button = item.data(kLabelPixelsKey).toList();
  // An item without this data yields an empty list, so any item may be asked.
  if (button.size() != 4) return 0;
  const QFont f = art::buttonLabelFont(
      button[0].toRectF(), {button[1].toString(), art::ButtonState::Normal, button[2].value<QColor>(), button[3].toReal()});
  // A QFont set in points reports a pixel size of -1; its points are then converted at 96 dots per
  // inch, so 18 points give 24 pixels.
  return f.pixelSize() > 0 ? f.pixelSize() : qRound(f.pointSizeF() * 96 / 72);
}

Node* addCloseButton(Node& parent, const QString& name, QPointF at, double size) {
  auto* b = parent.add(name);
  b->setPos(at);
  const QRectF r(0, 0, size, size);
  b->addLook({{}, r, [r](QPainter& p) { art::drawCloseButton(p, r); }});
  b->gotoLook(1);
  return b;
}

Node* addToggle(Node& parent, const QString& name, const QRectF& box, const QString& label) {
  auto* t = parent.add(name);
  t->setPos(box.topLeft());
  const QRectF r(0, 0, box.width(), box.height());
  t->addLook({QStringLiteral("off"), r, [r, label](QPainter& p) { art::drawToggle(p, r, {label, false}); }});
  t->addLook({QStringLiteral("on"), r, [r, label](QPainter& p) { art::drawToggle(p, r, {label, true}); }});
  // The order of the two looks above fixes their numbers; a new toggle starts switched off.
  t->gotoLook(1);
  return t;
}

Node* addText(Node& parent, const QString& name, const QRectF& box, int pixelSize, const QColor& colour,
              Qt::Alignment align, bool bold) {
  auto* t = parent.add(name);
  t->setPos(box.topLeft());
  QFont f = art::font(art::FontRole::Body, pixelSize);
  f.setBold(bold);
  platform::TextStyle st{QRectF(0, 0, box.width(), box.height()), f, colour, align};
  st.shadow = art::withAlpha(art::colour::textOutline, 0.7);
  t->setTextStyle(st);
  // Text often lies over a control, and must not take the presses meant for it.
  t->setMouseEnabled(false);
  return t;
}

void addCaption(Node& parent, const QString& name, const QRectF& box, const QString& text, int pixelSize,
                const QColor& colour, Qt::Alignment align) {
  addText(parent, name, box, pixelSize, colour, align, true)->setText(text);
}

platform::TextInput* addInput(Node& parent, const QString& name, const QRectF& box, bool masked, int pixelSize) {
  platform::TextInputStyle st;
  st.font = art::font(art::FontRole::Body, pixelSize);
  st.color = art::colour::ink;
  st.background = art::colour::cream;
  st.border = art::colour::goldDark;
  st.radius = 8;
  auto* in = parent.add<platform::TextInput>(name, box.size(), st, masked);
  in->setPos(box.topLeft());
  return in;
}

Node* addPanel(Node& parent, const QString& name, const QRectF& box, const QString& title) {
  auto* panel = parent.add(name);
  panel->setPos(box.topLeft());
  const QRectF r(0, 0, box.width(), box.height());
  // The panel takes the pointer over its box only; its frame, glow and all, is a drawing beneath
  // what the panel holds.
  panel->addLook({{}, r, {}});
  panel->gotoLook(1);
  art::PanelStyle st;
  st.title = title;
  st.glowing = true;
  // Being a separate child that takes no input, the frame can spill its glow without widening the
  // area that takes the pointer. A 600 by 560 panel has a 640 by 600 drawing, yet answers on 600
  // by 560.
  addDrawing(
      *panel, name + QStringLiteral("_frame"), r, [st](QPainter& p, const QRectF& b) { art::drawPanel(p, b, st); },
      kPanelGlowReach);
  return panel;
}

// Works with two nodes: the outer one steps through empty looks, and each look's action sets the
// opacity of the inner layer that holds the art. Strengths {0, 0.5, 1} give look 1 hidden, look 2
// at half and look 3 in full.
Node* addPulse(Node& parent, const QString& name, platform::Look art, const std::vector<qreal>& strengths,
               int stopLook) {
  auto* node = parent.add(name);
  node->setMouseEnabled(false);
  auto* layer = node->add(name + QStringLiteral("_art"));
  layer->setMouseEnabled(false);
  layer->addLook(std::move(art));
  // Hidden until a look's action has set its strength, so the art does not appear at full opacity
  // first.
  layer->setVisible(false);
  for (size_t i = 0; i < strengths.size(); ++i) {
    // Looks count from 1, which is why a stopLook of 0 matches none of them.
    const int look = int(i) + 1;
    const qreal a = strengths[i];
    node->addLook(platform::Look{});
    node->setLookAction(look, {.stop = look == stopLook, .call = [layer, a](Node&) {
                                 layer->setOpacity(a);
                                 layer->setVisible(a > 0);
                               }});
  }
  node->gotoLook(1);
  return node;
}

Node* addDrawing(Node& parent, const QString& name, const QRectF& box,
                 std::function<void(QPainter&, const QRectF&)> paint, qreal reach) {
  auto* n = parent.add(name);
  n->setPos(box.topLeft());
  // The paint function is given the bare box, while the look's rectangle grows by the reach: a 100
  // by 50 box with a reach of 20 has a look of 140 by 90 starting at (-20, -20).
  const QRectF r(QPointF(0, 0), box.size());
  n->addLook({{}, r.adjusted(-reach, -reach, reach, reach), [r, paint](QPainter& p) { paint(p, r); }});
  n->gotoLook(1);
  n->setMouseEnabled(false);
  return n;
}

Node* addTitleBar(Node& parent, const QString& title, const QRectF& titleBox, const TitleBarStyle& style) {
  const QColor top = style.top.isValid() ? style.top : art::shade(art::colour::night, 0.1);
  const int size = style.titleSize;
  // The bar sits at the parent's origin, so titleBox means the same in the parent's coordinates as
  // in the bar's.
  return addDrawing(parent, QStringLiteral("top_bar"), QRectF(0, 0, 1366, 64),
                    [title, titleBox, top, size](QPainter& p, const QRectF& r) {
                      QLinearGradient g(r.topLeft(), r.bottomLeft());
                      g.setColorAt(0, top);
                      g.setColorAt(1, art::colour::ink);
                      p.fillRect(r, g);
                      p.fillRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3), art::colour::gold);
                      art::drawOutlinedText(p, titleBox, title, art::font(art::FontRole::Title, size),
                                            art::colour::gold, art::colour::textOutline, 3);
                    });
}

Node* addPlayerPlate(Node& parent, const QRectF& box, qreal dividerX, bool ruled, bool caption) {
  return addDrawing(parent, QStringLiteral("player_plate"), box, [dividerX, ruled, caption](QPainter& p, const QRectF& r) {
    // A 2-wide pen reaches 1 to either side of its line, so the inset of 1 keeps the border within
    // the box.
    const QRectF b = r.adjusted(1, 1, -1, -1);
    p.setPen(QPen(art::withAlpha(art::colour::gold, 0.85), 2));
    p.setBrush(art::withAlpha(art::colour::ink, 0.7));
    p.drawRoundedRect(b, 12, 12);
    if (ruled) {
      p.setPen(QPen(art::withAlpha(art::colour::gold, 0.5), 2));
      // dividerX counts from the plate's own left edge, not from the parent's.
      p.drawLine(QPointF(dividerX, b.top() + 9), QPointF(dividerX, b.bottom() - 9));
    }
    if (!caption) return;
    art::drawOutlinedText(p, QRectF(dividerX + 8, 0, 84, r.height()), QStringLiteral("BALANCE"),
                          art::font(art::FontRole::Small), art::colour::gold, art::colour::textOutline, 0,
                          Qt::AlignLeft | Qt::AlignVCenter);
  });
}

// Unlike addDrawing, this leaves the pointer enabled, which is what lets the wash catch presses.
// It also marks the stage as covered.
void addShade(Node& parent, const QString& name) {
  auto* s = parent.add(name);
  const QRectF r(0, 0, 1366, 768);
  s->addLook({{}, r, [r](QPainter& p) { p.fillRect(r, art::withAlpha(art::colour::ink, 0.72)); }});
  s->gotoLook(1);
  markCover(*s, r);
}

}  // namespace shell::ui

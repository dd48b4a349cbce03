/*
 * Builds the notice boxes and drives them by looks. A box is a frame node that draws the same
 * panel on each look after the first, so its time on screen is just the length of that run. The
 * box with content looks adds a child that picks what to draw by label, independently of the
 * frame's run, and two texts that are switched on and off with it. Showing a notice sets the
 * content first and then plays the frame, whose second look makes it visible.
 */
#include "shell/clips/message_box.h"

#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/panel.h"
#include "shell/design/controls.h"

#include <QLinearGradient>

namespace shell::clips {

namespace {

// The frame of the box and its self-hiding run.
platform::Node* addBoxFrame(platform::Node& parent, const QString& name, const QRectF& box,
                            const art::PanelStyle& frame = art::PanelStyle{.glowing = true}) {
  auto* n = parent.add(name);
  n->setPos(box.topLeft());
  // The node itself sits at the box's corner, so everything inside is drawn from 0, 0.
  const QRectF local(QPointF(0, 0), box.size());
  n->addLook({QStringLiteral("hidden"), local, {}});
  for (int look = 2; look <= kMessageBoxLooks; ++look)
    n->addLook({{}, local, [local, frame](QPainter& p) { art::drawPanel(p, local, frame); }});
  // When the run passes its last look and comes back here, this stop ends it; without it the box
  // would keep reappearing.
  n->setLookAction(1, {.stop = true, .hide = true});
  ui::markCover(*n, local);
  // Look 1 and hideMessage both make the node invisible, so each run has to show it again.
  n->setLookAction(2, {.call = [](platform::Node& self) { self.setVisible(true); }});
  n->gotoLook(1);
  return n;
}

platform::Node* addText(platform::Node& parent, const QString& name, const QRectF& box, int px, const QColor& colour) {
  auto* t = parent.add(name);
  t->setMouseEnabled(false);
  t->setTextStyle(
      {box, art::font(art::FontRole::Heading, px), colour, Qt::AlignCenter, true, art::colour::textOutline});
  return t;
}

// A fixed notice; its label becomes the name of the content look, which is what callers pass to
// showMessage.
struct FixedNotice {
  const char* label;
  const char* text;
  QColor colour;
  bool band = false;  // white on a band of the colour, for the notice that must stop the eye
};

}  // namespace

platform::Node* addContentsMessageBox(platform::Node& parent, const QString& name, const QRectF& box,
                                      const art::PanelStyle& panel) {
  auto* frame = addBoxFrame(parent, name, box, panel);
  // Margins of 18 at the sides and 14 above and below: a box of 300 by 100 leaves 264 by 72.
  const QRectF inner(QPointF(18, 14), box.size() - QSizeF(36, 28));
  auto* contents = frame->add(QStringLiteral("contents"));
  contents->setMouseEnabled(false);
  // The order counts: this must be look 1 and bet_accepted look 2, because the text switching
  // below goes by number. Further notices belong after them.
  contents->addLook({QStringLiteral("dynamic"), inner, {}});
  contents->addLook({QStringLiteral("bet_accepted"), inner, [inner](QPainter& p) {
                       QRectF head = inner;
                       head.setHeight(inner.height() * 0.42);
                       art::drawOutlinedText(p, head, QStringLiteral("TICKET"), art::font(art::FontRole::Body),
                                             art::colour::gold, art::colour::textOutline, 3);
                     }});
  const FixedNotice notices[] = {
      {"place_chip", "Place your chips on the board", art::colour::white},
      {"top_up", "Not enough balance", art::colour::orange},
      {"last_chance", "Last chance!", art::colour::gold},
      {"no_more", "No more bets", art::colour::urgent, true},
  };
  for (const auto& n : notices) {
    // The drawing function runs after this array is gone, so it takes copies and not a reference
    // to the entry.
    const QString text = QString::fromUtf8(n.text);
    const QColor colour = n.colour;
    const bool band = n.band;
    contents->addLook({QString::fromUtf8(n.label), inner, [inner, text, colour, band](QPainter& p) {
                         if (!band) {
                           const QFont title = art::font(art::FontRole::Title);
                           const QFont f = art::fittedFont(title, text, inner.size());
                           // Finds the last space at or before the middle. "Place your chips on
                           // the board" has 29 characters, so the search goes back from 15 to the
                           // space at 10 and gives "Place your" and "chips on the board". With no
                           // space the result is -1 and the text stays on one line.
                           const qsizetype cut = text.lastIndexOf(QLatin1Char(' '), text.size() / 2 + 1);
                           // A long notice takes two lines rather than shrinking far on one.
                           if (f.pixelSize() >= title.pixelSize() * 0.75 || cut <= 0) {
                             art::drawOutlinedText(p, inner, text, f, colour, art::colour::textOutline, 4);
                             return;
                           }
                           const QStringList lines{text.left(cut), text.mid(cut + 1)};
                           const QSizeF line(inner.width(), inner.height() / 2);
                           QFont two = art::fittedFont(title, lines[0], line);
                           const QFont second = art::fittedFont(title, lines[1], line);
                           // Both lines take the smaller of the two fitted fonts, so they match in
                           // size and neither overflows.
                           if (second.pixelSize() < two.pixelSize()) two = second;
                           for (int i = 0; i < 2; ++i)
                             art::drawOutlinedText(p, QRectF(inner.topLeft() + QPointF(0, i * line.height()), line),
                                                   lines[i], two, colour, art::colour::textOutline, 4);
                           return;
                         }
                         // The band reaches 6 past the inner area on each side, still within the
                         // margin of 18, and the text is fitted to 88 per cent of it to stay clear
                         // of the edge.
                         const QRectF r = inner.adjusted(-6, 2, 6, -2);
                         QLinearGradient g(r.topLeft(), r.bottomLeft());
                         g.setColorAt(0, art::shade(colour, 0.15));
                         g.setColorAt(1, art::shade(colour, -0.35));
                         p.setRenderHint(QPainter::Antialiasing);
                         p.setPen(QPen(art::shade(colour, 0.55), 2));
                         p.setBrush(g);
                         p.drawPath(art::roundedRect(r, r.height() * 0.2));
                         const QFont f = art::fittedFont(art::font(art::FontRole::Title), text, r.size() * 0.88);
                         art::drawOutlinedText(p, r, text, f, art::colour::white, art::shade(colour, -0.7), 3);
                       }});
  }
  auto* txt_msg = addText(*contents, QStringLiteral("txt_msg"), inner, art::size::heading, art::colour::white);
  QRectF idBox = inner;
  // The id starts at 38 per cent of the height, just inside the 42 per cent given to the heading,
  // so it sits directly beneath it.
  idBox.setTop(inner.top() + inner.height() * 0.38);
  auto* txt_id = addText(*contents, QStringLiteral("txt_id"), idBox, art::size::body, art::colour::goldLight);
  txt_id->setVisible(false);
  // Each text shows only on its own look.
  for (int look = 1; look <= contents->lookCount(); ++look)
    contents->setLookAction(look, {.call = [txt_msg, txt_id, look](platform::Node&) {
                              txt_msg->setVisible(look == 1);
                              txt_id->setVisible(look == 2);
                            }});
  return frame;
}

platform::Node* addTextMessageBox(platform::Node& parent, const QString& name, const QRectF& box) {
  auto* frame = addBoxFrame(parent, name, box);
  addText(*frame, QStringLiteral("msg"), QRectF(QPointF(18, 14), box.size() - QSizeF(36, 28)), art::size::heading,
          art::colour::white);
  return frame;
}

// The text is used by the two looks that have one and ignored for the rest, so "top_up" needs
// none. Content is set before the frame plays, so the box never opens on the previous notice.
void showMessage(const platform::Control& box, const QString& look, const QString& text) {
  const auto contents = box.child(QStringLiteral("contents"));
  contents.gotoLook(look);
  if (look == QLatin1String("dynamic"))
    contents.child(QStringLiteral("txt_msg")).setText(text);
  else if (look == QLatin1String("bet_accepted"))
    contents.child(QStringLiteral("txt_id")).setText(text);
  box.play(2);
}

void showTextMessage(const platform::Control& box, const QString& text) {
  box.child(QStringLiteral("msg")).setText(text);
  box.play(2);
}

// Only visibility changes, not the look. A run still going does not bring the box back, because
// the look that shows it has already passed; the next message plays from there again.
void hideMessage(const platform::Control& box) { box.setVisible(false); }

}  // namespace shell::clips

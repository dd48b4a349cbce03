#include "tools/screen_tour/checks/text_check.h"

#include "art/paint_kit.h"
#include "platform/display/widget_node.h"
#include "shell/design/controls.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPicture>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace tourcheck {
namespace {

using platform::Node;

struct Shown {
  QString name;
  QString text;
  QPolygonF ink;  // on the stage
};

// The texts the node's shown look paints inside its art, on the stage. The look is painted into a
// recording only, past the pictures the display keeps of it.
std::vector<art::PaintedText> paintedTexts(const Node& node) {
  std::vector<art::PaintedText> texts;
  const platform::Look* look = node.shownLook();
  if (!look || !look->paint) return texts;
  QPicture record;
  QPainter p(&record);
  p.setWorldTransform(node.sceneTransform());
  art::recordPaintedTexts(&texts);
  look->paint(p);
  art::recordPaintedTexts(nullptr);
  return texts;
}

// A painted text's name in the findings: its control and its words, joined so an exception can
// name it.
QString paintedName(const Node& node, const QString& text) {
  return node.name() + QLatin1Char(':') +
         QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral("_"));
}

qreal shownScale(const QGraphicsItem& item) {
  const QTransform t = item.sceneTransform();
  return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

qreal pixelSize(const QFont& f) {
  if (f.pixelSize() > 0) return f.pixelSize();
  return f.pointSizeF() * 96.0 / 72.0;
}

bool seen(const QGraphicsItem& item) { return item.isVisible() && item.effectiveOpacity() > 0.05; }

// The part of the stage a panel the player cannot see through covers; empty for the others.
QRectF covered(const QGraphicsItem& item) {
  const QVariant cover = item.data(shell::ui::kCoverKey);
  if (!cover.isValid() || !seen(item)) return {};
  return item.mapRectToScene(cover.toRectF());
}

// The items as they are painted: each before its children, children in their stacking order.
void paintOrder(QGraphicsItem* item, std::vector<QGraphicsItem*>& out) {
  QList<QGraphicsItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](QGraphicsItem* a, QGraphicsItem* b) { return a->zValue() < b->zValue(); });
  auto behind = [](QGraphicsItem* c) {
    return c->zValue() < 0 || (c->flags() & QGraphicsItem::ItemStacksBehindParent);
  };
  for (QGraphicsItem* c : children)
    if (behind(c)) paintOrder(c, out);
  out.push_back(item);
  for (QGraphicsItem* c : children)
    if (!behind(c)) paintOrder(c, out);
}

}  // namespace

QString faultName(TextFault fault) {
  switch (fault) {
    case TextFault::Small:
      return QStringLiteral("small");
    case TextFault::Clipped:
      return QStringLiteral("clipped");
    case TextFault::Overlap:
      return QStringLiteral("overlap");
  }
  return {};
}

std::vector<TextFinding> checkTexts(const platform::Stage& stage, double minPixels) {
  std::vector<TextFinding> found;
  if (!stage.screenRoot()) return found;
  const QRectF stageRect(QPointF(0, 0), QSizeF(platform::kDesignSize));
  std::vector<Shown> shown;
  std::vector<QRectF> covers;
  auto hidden = [&covers](const QRectF& r) {
    return std::any_of(covers.begin(), covers.end(), [&r](const QRectF& c) { return c.contains(r); });
  };
  // Top first, so a shade ends the reading of everything beneath it.
  std::vector<QGraphicsItem*> painted;
  paintOrder(stage.screenRoot(), painted);
  for (auto it = painted.rbegin(); it != painted.rend(); ++it) {
    QGraphicsItem* item = *it;
    auto* node = dynamic_cast<Node*>(item->toGraphicsObject());
    // What a panel paints in its own art is read before the panel covers what lies beneath.
    if (node && seen(*node))
      for (const art::PaintedText& pt : paintedTexts(*node)) {
        const QRectF inkBox = pt.ink.boundingRect();
        // A mark with no letter or digit (a suit, a star, a sign) is a symbol, not a text to read;
        // one wholly off the stage (art waiting outside it) is not shown.
        const bool words = std::any_of(pt.text.begin(), pt.text.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (!words || !stageRect.intersects(inkBox) || hidden(inkBox)) continue;
        const QString name = paintedName(*node, pt.text);
        if (pt.pixels + 0.01 < minPixels)
          found.push_back({TextFault::Small, name, {}, QStringLiteral("%1 px painted").arg(pt.pixels, 0, 'f', 1)});
        // A painted text wider than the box it was laid in runs over what stands beside it.
        if (inkBox.width() > pt.box.width() + 1 || !stageRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkBox))
          found.push_back({TextFault::Clipped,
                           name,
                           {},
                           QStringLiteral("painted \"%1\" %2 wide in %3 at %4,%5")
                               .arg(pt.text)
                               .arg(inkBox.width(), 0, 'f', 0)
                               .arg(pt.box.width(), 0, 'f', 0)
                               .arg(inkBox.x(), 0, 'f', 0)
                               .arg(inkBox.y(), 0, 'f', 0)});
        shown.push_back({name, pt.text, pt.ink});
      }
    if (const QRectF c = covered(*item); !c.isEmpty()) {
      // A wash over the whole stage ends the reading of everything beneath it.
      if (c.contains(stageRect.adjusted(2, 2, -2, -2))) break;
      covers.push_back(c);
    }
    if (!node || !seen(*node)) continue;
    if (auto* input = dynamic_cast<platform::TextInput*>(node)) {
      if (hidden(input->sceneBoundingRect())) continue;
      const qreal px = pixelSize(input->edit()->font()) * shownScale(*input);
      if (px + 0.01 < minPixels)
        found.push_back({TextFault::Small, node->name(), {}, QStringLiteral("%1 px").arg(px, 0, 'f', 1)});
      continue;
    }
    const platform::TextStyle* style = node->textStyle();
    if (!style || node->text().isEmpty() || style->color.alpha() == 0) continue;
    const QFontMetricsF fm(style->font);
    const int flags = int(style->align) | (style->wrap ? Qt::TextWordWrap : 0);
    const QRectF laid = fm.boundingRect(style->box, flags, node->text());
    if (hidden(node->mapRectToScene(laid.intersected(style->box)))) continue;
    const qreal px = pixelSize(style->font) * shownScale(*node);
    if (px + 0.01 < minPixels)
      found.push_back(
          {TextFault::Small, node->name(), {}, QStringLiteral("%1 px \"%2\"").arg(px, 0, 'f', 1).arg(node->text())});
    // Half a pixel of rounding is not a clipped glyph.
    const QRectF box = style->box.adjusted(-0.5, -0.5, 0.5, 0.5);
    const QRectF onStage = node->mapRectToScene(style->box);
    if (laid.width() > box.width() || fm.ascent() > box.height())
      found.push_back({TextFault::Clipped,
                       node->name(),
                       {},
                       QStringLiteral("\"%1\" needs %2x%3 in %4x%5")
                           .arg(node->text())
                           .arg(laid.width(), 0, 'f', 0)
                           .arg(laid.height(), 0, 'f', 0)
                           .arg(style->box.width(), 0, 'f', 0)
                           .arg(style->box.height(), 0, 'f', 0)});
    else if (!stageRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(node->mapRectToScene(laid)))
      found.push_back({TextFault::Clipped,
                       node->name(),
                       {},
                       QStringLiteral("\"%1\" leaves the stage at %2,%3")
                           .arg(node->text())
                           .arg(onStage.x(), 0, 'f', 0)
                           .arg(onStage.y(), 0, 'f', 0)});
    // The ink of a line: from the top of its capitals to half its descent.
    QRectF ink = laid.intersected(style->box);
    ink.setTop(ink.top() + fm.ascent() - fm.capHeight());
    ink.setBottom(ink.bottom() - fm.descent() * 0.5);
    if (ink.isEmpty()) continue;
    shown.push_back({node->name(), node->text(), node->mapToScene(ink)});
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const QRectF a = shown[i].ink.boundingRect(), b = shown[j].ink.boundingRect();
      if (!a.intersects(b)) continue;
      // The same text drawn over itself (a resting look under its button) reads as one.
      const QPointF shift = a.center() - b.center();
      if (shown[i].text == shown[j].text && std::abs(shift.x()) < 2 && std::abs(shift.y()) < 2) continue;
      const QRectF both = shown[i].ink.intersected(shown[j].ink).boundingRect();
      if (both.width() > 2 && both.height() > 2)
        found.push_back({TextFault::Overlap, shown[j].name, shown[i].name,
                         QStringLiteral("\"%1\" under \"%2\"").arg(shown[j].text, shown[i].text)});
    }
  return found;
}

bool readExceptions(const QString& path, std::vector<TextException>* out, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = QStringLiteral("cannot read %1").arg(path);
    return false;
  }
  QTextStream in(&f);
  int line = 0;
  while (!in.atEnd()) {
    ++line;
    const QString raw = in.readLine();
    const QString text = raw.section(QLatin1Char('#'), 0, 0).trimmed();
    if (text.isEmpty() && !raw.contains(QLatin1Char('#'))) continue;
    if (text.isEmpty()) continue;  // a comment line
    const QString reason = raw.section(QLatin1Char('#'), 1).trimmed();
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")));
    TextException e;
    bool known = parts.size() >= 3 && parts.size() <= 4;
    if (known) {
      e.picture = parts[0];
      e.name = parts[2];
      e.other = parts.value(3);
      known = false;
      for (TextFault fault : {TextFault::Small, TextFault::Clipped, TextFault::Overlap})
        if (faultName(fault) == parts[1]) {
          e.fault = fault;
          known = true;
        }
    }
    if (!known || reason.isEmpty()) {
      *error = QStringLiteral("%1:%2: want \"picture fault name [other]  # reason\"").arg(path).arg(line);
      return false;
    }
    out->push_back(e);
  }
  return true;
}

bool excepted(const std::vector<TextException>& list, const QString& picture, const TextFinding& f) {
  for (const TextException& e : list) {
    if (e.fault != f.fault || e.name != f.name) continue;
    if (!e.other.isEmpty() && e.other != f.other) continue;
    const auto pattern = QRegularExpression::fromWildcard(e.picture, Qt::CaseSensitive);
    if (pattern.match(picture).hasMatch()) return true;
  }
  return false;
}

}  // namespace tourcheck

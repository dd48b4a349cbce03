#include "tools/screen_tour/checks/text_check.h"

#include "platform/display/widget_node.h"
#include "shell/design/controls.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace tourcheck {
namespace {

using platform::Node;

struct Shown {
  Node* node;
  QRectF ink;  // on the stage
};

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
  auto behind = [](QGraphicsItem* c) { return c->zValue() < 0 || (c->flags() & QGraphicsItem::ItemStacksBehindParent); };
  for (QGraphicsItem* c : children)
    if (behind(c)) paintOrder(c, out);
  out.push_back(item);
  for (QGraphicsItem* c : children)
    if (!behind(c)) paintOrder(c, out);
}

}  // namespace

QString faultName(TextFault fault) {
  switch (fault) {
    case TextFault::Small: return QStringLiteral("small");
    case TextFault::Clipped: return QStringLiteral("clipped");
    case TextFault::Overlap: return QStringLiteral("overlap");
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
    if (const QRectF c = covered(*item); !c.isEmpty()) {
      // A wash over the whole stage ends the reading of everything beneath it.
      if (c.contains(stageRect.adjusted(2, 2, -2, -2))) break;
      covers.push_back(c);
    }
    auto* node = dynamic_cast<Node*>(item->toGraphicsObject());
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
      found.push_back({TextFault::Small, node->name(), {}, QStringLiteral("%1 px \"%2\"").arg(px, 0, 'f', 1).arg(node->text())});
    // Half a pixel of rounding is not a clipped glyph.
    const QRectF box = style->box.adjusted(-0.5, -0.5, 0.5, 0.5);
    const QRectF onStage = node->mapRectToScene(style->box);
    if (laid.width() > box.width() || fm.ascent() > box.height())
      found.push_back({TextFault::Clipped, node->name(), {},
                       QStringLiteral("\"%1\" needs %2x%3 in %4x%5")
                           .arg(node->text())
                           .arg(laid.width(), 0, 'f', 0)
                           .arg(laid.height(), 0, 'f', 0)
                           .arg(style->box.width(), 0, 'f', 0)
                           .arg(style->box.height(), 0, 'f', 0)});
    else if (!stageRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(node->mapRectToScene(laid)))
      found.push_back({TextFault::Clipped, node->name(), {},
                       QStringLiteral("\"%1\" leaves the stage at %2,%3")
                           .arg(node->text())
                           .arg(onStage.x(), 0, 'f', 0)
                           .arg(onStage.y(), 0, 'f', 0)});
    // The ink of a line: from the top of its capitals to half its descent.
    QRectF ink = laid.intersected(style->box);
    ink.setTop(ink.top() + fm.ascent() - fm.capHeight());
    ink.setBottom(ink.bottom() - fm.descent() * 0.5);
    if (ink.isEmpty()) continue;
    shown.push_back({node, node->mapRectToScene(ink)});
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const QRectF both = shown[i].ink.intersected(shown[j].ink);
      if (both.width() > 2 && both.height() > 2)
        found.push_back({TextFault::Overlap, shown[j].node->name(), shown[i].node->name(),
                         QStringLiteral("\"%1\" under \"%2\"").arg(shown[j].node->text(), shown[i].node->text())});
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

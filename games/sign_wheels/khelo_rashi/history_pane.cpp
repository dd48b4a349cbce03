/*
 * Keeps a sideways-scrolling strip of past draws, made of Qt widgets inside a display node.
 * addHistoryPane() builds the scroll area around an empty list, and fillHistoryPane() replaces the
 * list's icons and fits its width. The other functions reach the area again through the child
 * named "scrlpane", so that name has to match on both sides. Where the pane or its list is not
 * found, filling does nothing and reading gives an empty result.
 */
#include "games/sign_wheels/khelo_rashi/history_pane.h"

#include "art/art.h"
#include "platform/display/widget_node.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace games {

namespace {

// The upper 56 by 56 is the tile; the rest holds the time, whose box starts 2 higher to sit close
// under it.
constexpr QSizeF kIcon{56, 78};

// One past draw: the sign's tile with its time under it.
class SignIcon final : public QWidget {
 public:
  SignIcon(int sign, QString time, QWidget* parent) : QWidget(parent), sign_(sign), time_(std::move(time)) {
    setObjectName(QStringLiteral("kr_history_icons"));
    setFixedSize(kIcon.toSize());
    setAttribute(Qt::WA_TranslucentBackground);
  }
  // Signs count from 0 and looks from 1, which leaves 0 free for historyIconLook() to mean "not an
  // icon".
  int look() const { return sign_ + 1; }
  const QString& time() const { return time_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    art::drawZodiacTile(p, QRectF(0, 0, kIcon.width(), kIcon.width()), {sign_, art::TileLook::Empty, {}});
    art::drawOutlinedText(p, QRectF(0, kIcon.width() - 2, kIcon.width(), kIcon.height() - kIcon.width() + 2), time_,
                          art::font(art::FontRole::Small, 16), art::colour::goldLight, art::colour::textOutline, 2);
  }

 private:
  int sign_;
  QString time_;
};

QWidget* listOf(QScrollArea* pane) { return pane ? pane->widget() : nullptr; }

}  // namespace

platform::Node* addHistoryPane(platform::Node& parent, const QString& name, const QRectF& box) {
  auto* panel = parent.add(name);
  panel->setPos(box.topLeft());
  auto* area = new QScrollArea;
  area->setObjectName(QStringLiteral("scrlpane"));
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The list keeps the size fillHistoryPane() gives it. Were it fitted to the viewport, there
  // would be no set width to scroll over.
  area->setWidgetResizable(false);
  // An empty background skin: only the icons show.
  area->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                     "QScrollBar:horizontal { height: 10px; background: rgba(0,0,0,90); border-radius: 5px; }"
                     "QScrollBar::handle:horizontal { background: #ffc531; border-radius: 5px; min-width: 40px; }"
                     "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"));
  area->viewport()->setAutoFillBackground(false);
  auto* list = new QWidget;
  list->setObjectName(QStringLiteral("history_list"));
  list->setAttribute(Qt::WA_TranslucentBackground);
  list->resize(0, static_cast<int>(kIcon.height()));
  area->setWidget(list);
  panel->add<platform::WidgetNode>(QStringLiteral("scrlpane"), area, box.size());
  return panel;
}

// A missing child or one of another type ends as null through the casts, so callers must check the
// result.
QScrollArea* historyScrollPane(const platform::Control& pane) {
  auto* node = dynamic_cast<platform::WidgetNode*>(pane.child(QStringLiteral("scrlpane")).node());
  return node ? qobject_cast<QScrollArea*>(node->widget()) : nullptr;
}

QList<QWidget*> historyIcons(const platform::Control& pane) {
  QList<QWidget*> out;
  if (QWidget* list = listOf(historyScrollPane(pane)))
    for (auto* icon : list->findChildren<SignIcon*>(Qt::FindDirectChildrenOnly)) out << icon;
  return out;
}

int historyIconLook(const QWidget* icon) {
  auto* s = dynamic_cast<const SignIcon*>(icon);
  return s ? s->look() : 0;
}

QString historyIconTime(const QWidget* icon) {
  auto* s = dynamic_cast<const SignIcon*>(icon);
  return s ? s->time() : QString();
}

QString historyIconBonus(const QWidget*) { return {}; }

void clearHistoryPane(const platform::Control& pane) { fillHistoryPane(pane, {}); }

void fillHistoryPane(const platform::Control& pane, const QList<HistoryIcon>& icons) {
  QScrollArea* area = historyScrollPane(pane);
  QWidget* list = listOf(area);
  if (!list) return;
  // Deleted at once, not later, so the old icons are gone before the new ones join the same list
  // and historyIcons() cannot return both.
  for (auto* old : list->findChildren<SignIcon*>(Qt::FindDirectChildrenOnly)) delete old;
  const int n = static_cast<int>(icons.size());
  for (int k = 0; k < n; ++k) {
    auto* icon = new SignIcon(icons[k].sign, icons[k].time, list);
    // The first entry goes to the right end: with three icons, entry 0 sits at two pitches and
    // entry 2 at 0.
    icon->move((n - 1 - k) * kHistoryIconPitch, 0);
    icon->show();
  }
  // With no icons the sum is 56 less one pitch, and the max keeps the width from going negative.
  list->resize(std::max(0, (n - 1) * kHistoryIconPitch + static_cast<int>(kIcon.width())),
               static_cast<int>(kIcon.height()));
  // takeWidget() gives up ownership and setWidget() takes it back, so the list survives while the
  // area measures it anew.
  area->setWidget(area->takeWidget());
  list->updateGeometry();
  // The range is set before the value, because a scroll bar clamps its value to the current range.
  // Moving to the maximum brings the first entry into view.
  area->horizontalScrollBar()->setRange(0, std::max(0, list->width() - area->viewport()->width()));
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
}

}  // namespace games

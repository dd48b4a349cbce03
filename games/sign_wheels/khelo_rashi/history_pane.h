#pragma once
// The strip of past draws: a Qt scroll area placed on the stage, scrolling sideways, holding
// one sign icon per draw with its time. The first draw of the list stands rightmost, icons 60
// pixels apart, and the pane opens scrolled to its right end.
#include "platform/display/control.h"
#include "platform/display/node.h"

#include <QList>
#include <QRectF>
#include <QString>

class QScrollArea;
class QWidget;

namespace games {

inline constexpr int kHistoryIconPitch = 60;

struct HistoryIcon {
  int sign = 0;
  QString time;  // "02.05", empty when the draw's time could not be read
};

// The panel `name` with its list `history_list` inside the scroll pane `scrlpane`.
platform::Node* addHistoryPane(platform::Node& parent, const QString& name, const QRectF& box);

// Replaces the icons, then scrolls to the right end. A pane that is gone is left alone.
void fillHistoryPane(const platform::Control& pane, const QList<HistoryIcon>& icons);
void clearHistoryPane(const platform::Control& pane);

// What the pane holds, for whoever checks it: the scroll area and its list's icons.
QScrollArea* historyScrollPane(const platform::Control& pane);
QList<QWidget*> historyIcons(const platform::Control& pane);
int historyIconLook(const QWidget* icon);       // sign + 1
QString historyIconTime(const QWidget* icon);   // his_time
QString historyIconBonus(const QWidget* icon);  // his_bonus (always empty)

}  // namespace games

#pragma once
// Titli Sorat as the shell knows it: its state group (the fields the launcher
// writes from the start reply and the start-up puts back), its screen and its definition.
#include "shell/launchers/countdown.h"
#include "shell/launchers/game_definition.h"
#include "shell/launchers/reply_keys.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace shell {
class Host;
}

namespace games {

namespace screens {
inline const QString lj = QStringLiteral("LJ");
}

// Titli Sorat ("LJ_"); its draw number goes into the record's game_count.
struct LjFields {
  double LJ_time_left = 0;
  double LJ_time_remaining = 0;
  double LJ_win_position = 0;
  shell::Numbers LJ_history;
  QStringList LJ_history_time;
  shell::Numbers LJ_history_bonus;
  shell::Numbers LJ_maxValues;
  double LJ_coinValue = 1;
  double LJ_bonus = 1;
};

struct LjGroup : LjFields {
  shell::Countdown LJTimer{QStringLiteral("LJ_timer_fn"), QStringLiteral("LJ_timercomplete_fn"), &LJ_time_left,
                           &LJ_time_remaining};
};

shell::GameDefinition titliSoratDefinition();

}  // namespace games

#pragma once
// Khelo Rashi as the shell knows it: its state group (the fields the launcher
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
inline const QString kr = QStringLiteral("kr");
}

// Khelo Rashi ("kr_").
struct KrFields {
  double kr_time_left = 0;
  double kr_time_remaining = 0;
  double kr_win_position = 0;
  shell::Numbers kr_history;
  QStringList kr_history_time;
  shell::Numbers kr_history_bonus;
  shell::Numbers kr_maxValues;
  double kr_game_count = 0;
  double kr_previous_total = 0;
  double kr_bonus = 0;
};

struct KrGroup : KrFields {
  shell::Countdown kr_timer{QStringLiteral("kr_timer_fn"), QStringLiteral("kr_timercomplete_fn"), &kr_time_left,
                            &kr_time_remaining};
};

shell::GameDefinition kheloRashiDefinition();

}  // namespace games

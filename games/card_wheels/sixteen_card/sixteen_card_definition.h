#pragma once
// 16 Card as the shell knows it: its state group (the fields the launcher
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
inline const QString ace = QStringLiteral("ace");
}

// 16 Card ("ace_", "jeetoace_").
struct AceFields {
  double ace_time_left = 0;
  double ace_time_remaining = 0;
  double ace_win_position = 0;
  shell::Numbers ace_history;
  QStringList ace_history_time;
  shell::Numbers ace_history_bonus;
  shell::Numbers ace_maxValues;
  double ace_game_count = 0;
  double ace_pos_1 = 0;
  double ace_previous_total = 0;
  double ace_center_position = 0;
};

struct AceGroup : AceFields {
  shell::Countdown jeetoace_timer{QStringLiteral("jeetoace_timer_fn"), QStringLiteral("jeetoace_timercomplete_fn"),
                                  &ace_time_left, &ace_time_remaining};
};

shell::GameDefinition sixteenCardDefinition();

}  // namespace games

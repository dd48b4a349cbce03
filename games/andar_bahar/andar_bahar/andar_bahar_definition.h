#pragma once
// Andar Bahar as the shell knows it: its state group (the fields the launcher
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
inline const QString ab = QStringLiteral("ab");
}

// Andar Bahar ("ab_"); its cycle length and draw number go into the record.
struct AbFields {
  double ab_time_left = 0;
  double ab_time_remaining = 0;
  QJsonArray ab_history_val;      // house cards as the server sends them
  QJsonArray ab_sidehistory_val;  // winning sides as the server sends them
  QStringList ab_history_time;
  shell::Numbers ab_history_bonus;
};

struct AbGroup : AbFields {
  shell::Countdown ab_timer{QStringLiteral("ab_timer_fn"), QStringLiteral("ab_complete_timer_fn"), &ab_time_left,
                            &ab_time_remaining};
};

shell::GameDefinition andarBaharDefinition();

}  // namespace games

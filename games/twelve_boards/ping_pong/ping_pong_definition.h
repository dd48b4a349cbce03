#pragma once
// Ping Pong as the shell knows it: its state group (the fields the launcher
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
inline const QString pingpong = QStringLiteral("pingpong");
}

// Ping Pong ("pingpong_"); its draw number goes into the record's game_count.
struct PingpongFields {
  double pingpong_time_left = 0;
  double pingpong_time_remaining = 0;
  double pingpong_win_position = 0;
  shell::Numbers pingpong_history;
  shell::Numbers pingpong_history_bonus;
  QStringList pingpong_history_time;
  shell::Numbers pingpong_maxValues;
};

struct PingpongGroup : PingpongFields {
  shell::Countdown pingpongTimer{QStringLiteral("pingpong_gameTimer_fn"),
                                 QStringLiteral("pingpong_gameTimerComplete_fn"), &pingpong_time_left,
                                 &pingpong_time_remaining};
};

shell::GameDefinition pingPongDefinition();

}  // namespace games

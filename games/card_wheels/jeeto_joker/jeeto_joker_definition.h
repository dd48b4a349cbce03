#pragma once
// Jeeto Joker as the shell knows it: its state group (the fields the launcher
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
inline const QString joker = QStringLiteral("joker");
}

// Jeeto Joker ("joker_", "jeetoJoker_").
struct JokerFields {
  double joker_time_left = 0;
  double jokerTime_remaining = 0;
  double joker_win_position = 0;
  shell::Numbers joker_history;
  QStringList joker_history_time;
  shell::Numbers joker_history_bonus;
  shell::Numbers joker_maxValues;
  double joker_game_count = 0;
  double joker_previous_total = 0;
  double joker_center_position = 0;
};

struct JokerGroup : JokerFields {
  shell::Countdown jeetoJoker_timer{QStringLiteral("jeetoJoker_timer_fn"),
                                    QStringLiteral("jeetoJoker_timercomplete_fn"), &joker_time_left,
                                    &jokerTime_remaining};
};

shell::GameDefinition jeetoJokerDefinition();

}  // namespace games

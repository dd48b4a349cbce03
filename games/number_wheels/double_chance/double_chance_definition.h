#pragma once
// Double Chance as the shell knows it: its state group (the fields the launcher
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
inline const QString doubles = QStringLiteral("double");
}

// Double Chance ("double_", "doubles_").
struct DoubleFields {
  double double_time_left = 0;
  double double_time_remaining = 0;
  double double_win_position = 0;
  double double_pos_1 = -1;
  double double_pos_2 = -1;
  double double_pos_3 = -1;
  shell::Numbers double_history_andar;
  shell::Numbers double_history_bahar;
  shell::Numbers double_history_doubles;
  QStringList double_history_time;
  shell::Numbers double_history_bonus;
  shell::Numbers doubles_andarMaxValues;
  shell::Numbers doubles_baharMaxValues;
  shell::Numbers doubles_maxValues;
  double double_game_count = 0;
  double double_gamePlay = 0;
  double double_total_bet = 0;
  double double_previous_total = 0;
  double double_bonus = 0;
  double double_fun_coin_value = 1;
  bool double_game_rotation_wait = false;
};

struct DoubleGroup : DoubleFields {
  shell::Countdown double_chance_timer{QStringLiteral("double_chance_timer_fn"),
                                       QStringLiteral("double_chance_timercomplete_fn"), &double_time_left,
                                       &double_time_remaining};
};

shell::GameDefinition doubleChanceDefinition();

}  // namespace games

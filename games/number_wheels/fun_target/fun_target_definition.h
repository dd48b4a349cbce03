#pragma once
// Fun Target as the shell knows it: its state group (the fields the launcher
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
inline const QString fortune = QStringLiteral("fortune");
}

// Fun Target ("fortune_").
struct FortuneFields {
  double fortune_time_left = 0;
  double fortune_time_remaining = 0;
  double fortune_win_position = 0;
  double fortune_joker = 1;
  shell::Numbers fortune_history;
  QStringList fortune_history_time;
  shell::Numbers fortune_history_bonus;
  shell::Numbers fortune_maxValues;
  double fortune_gamePlay = 0;
  // Board and draw state the game's own code keeps here.
  double fortune_coinValue = 1;
  double fortune_totalBet = 0;
  double fortune_previous_total = 0;
  double fortune_won_amount = 0;
  bool fortune_game_rotation_wait = false;
  bool fortune_betSend = false;
  bool fortune_draw_completed = false;
  double fortune_win_access_counter = 5;
};

struct FortuneGroup : FortuneFields {
  shell::Countdown fortuneTimer{QStringLiteral("fortune_gameTimer_fn"), QStringLiteral("fortune_gameTimerComplete_fn"),
                                &fortune_time_left, &fortune_time_remaining};
  // Kept across start-ups.
  double fortune_timer_whl_rotation_val = 20;
  double fortuneMaxBet = 100000;
  shell::Numbers fortune_wheelAngle{0, -37, -73, -110, -147, 178, 142, 107, 71, 36};
};

shell::GameDefinition funTargetDefinition();

}  // namespace games

#pragma once
// 52 Card as the shell knows it: its state group (the fields the launcher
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
inline const QString card52 = QStringLiteral("card52");
}

// 52 Card ("card52_").
struct Card52Fields {
  double card52_time_left = 0;
  double card52_time_remaining = 0;
  double card52_win_position = 0;
  shell::Numbers card52_history;
  QStringList card52_history_time;
  shell::Numbers card52_history_bonus;
  shell::Numbers card52_maxValues;
  double card52_game_count = 0;
  double card52_pos_1 = 0;
  double card52_previous_total = 0;
  double card52_center_position = 0;
};

struct Card52Group : Card52Fields {
  shell::Countdown card52_timer{QStringLiteral("card52_timer_fn"), QStringLiteral("card52_timercomplete_fn"),
                                &card52_time_left, &card52_time_remaining};
};

shell::GameDefinition fiftyTwoCardDefinition();

}  // namespace games

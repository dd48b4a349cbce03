#pragma once
// Lucky Three as the shell knows it: its state group, its screen and its definition.
#include "shell/launchers/countdown.h"
#include "shell/launchers/game_definition.h"
#include "shell/launchers/reply_keys.h"

namespace shell {
class Host;
}

namespace games {

namespace screens {
inline const QString lucky = QStringLiteral("lucky");
}

struct LuckyFields {
  double lucky_time_left = 0;
  double lucky_time_remaining = 0;
  shell::Numbers lucky_maxValues;
};

struct LuckyGroup : LuckyFields {
  shell::Countdown luckyTimer{QStringLiteral("lucky_timer_fn"), QStringLiteral("lucky_timercomplete_fn"),
                              &lucky_time_left, &lucky_time_remaining};
};

shell::GameDefinition luckyThreeDefinition();

}  // namespace games

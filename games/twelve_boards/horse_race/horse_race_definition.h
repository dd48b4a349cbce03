#pragma once
// Horse Race as the shell knows it: its state group (the fields the launcher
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
inline const QString hrs = QStringLiteral("hrs");
}

// Horse Race ("hrs_").
struct HrsFields {
  double hrs_timeLeft = 0;
  double hrs_remTime = 0;
  double hrs_win_position = 0;
  shell::Numbers hrs_history;
  shell::Numbers hrs_historyBonus;
  QStringList hrs_history_time;
  shell::Numbers hrs_maxValues;
  double hrs_game_count = 0;
};

struct HrsGroup : HrsFields {
  shell::Countdown hrs_gameTimer{QStringLiteral("hrs_gameTimer_fn"), QStringLiteral("hrs_complete_GameTimer_fn"),
                                 &hrs_timeLeft, &hrs_remTime};
};

shell::GameDefinition horseRaceDefinition();

}  // namespace games

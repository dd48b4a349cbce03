#pragma once
// The state groups of the ten timed games: the fields their launchers write from the start
// reply and the start-up puts back. Each game's own code reads its group and hooks its
// countdown handlers:
//   auto& g = shell::gameGroups(host).fortune;
//   g.fortuneTimer.onTick = [..](int ticks) { g.fortune_time_remaining = g.fortune_time_left - ticks; ... };
//   g.fortuneTimer.onComplete = [..] { ...; g.fortuneTimer.replace(host.scheduler(), 180); };
// The groups live as long as the host's stage and keep their values across screens.
#include "shell/launchers/countdown.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

class Host;

using Numbers = QList<double>;

// Fun Target ("fortune_").
struct FortuneGroup {
  double fortune_time_left = 0;
  double fortune_time_remaining = 0;
  Countdown fortuneTimer{QStringLiteral("fortune_gameTimer_fn"), QStringLiteral("fortune_gameTimerComplete_fn"),
                         &fortune_time_left, &fortune_time_remaining};
  double fortune_win_position = 0;
  double fortune_joker = 1;
  Numbers fortune_history;
  QStringList fortune_history_time;
  Numbers fortune_history_bonus;
  Numbers fortune_maxValues;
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
  double fortune_timer_whl_rotation_val = 20;
  double fortuneMaxBet = 100000;
  Numbers fortune_wheelAngle{0, -37, -73, -110, -147, 178, 142, 107, 71, 36};

  void reset(platform::Scheduler& scheduler);
};

// Double Chance ("double_", "doubles_").
struct DoubleGroup {
  double double_time_left = 0;
  double double_time_remaining = 0;
  Countdown double_chance_timer{QStringLiteral("double_chance_timer_fn"),
                                QStringLiteral("double_chance_timercomplete_fn"), &double_time_left,
                                &double_time_remaining};
  double double_win_position = 0;
  double double_pos_1 = -1;
  double double_pos_2 = -1;
  double double_pos_3 = -1;
  Numbers double_history_andar;
  Numbers double_history_bahar;
  Numbers double_history_doubles;
  QStringList double_history_time;
  Numbers double_history_bonus;
  Numbers doubles_andarMaxValues;
  Numbers doubles_baharMaxValues;
  Numbers doubles_maxValues;
  double double_game_count = 0;
  double double_gamePlay = 0;
  double double_total_bet = 0;
  double double_previous_total = 0;
  double double_bonus = 0;
  double double_fun_coin_value = 1;
  bool double_game_rotation_wait = false;

  void reset(platform::Scheduler& scheduler);
};

// Jeeto Joker ("joker_", "jeetoJoker_").
struct JokerGroup {
  double joker_time_left = 0;
  double jokerTime_remaining = 0;
  Countdown jeetoJoker_timer{QStringLiteral("jeetoJoker_timer_fn"), QStringLiteral("jeetoJoker_timercomplete_fn"),
                             &joker_time_left, &jokerTime_remaining};
  double joker_win_position = 0;
  Numbers joker_history;
  QStringList joker_history_time;
  Numbers joker_history_bonus;
  Numbers joker_maxValues;
  double joker_game_count = 0;
  double joker_previous_total = 0;
  double joker_center_position = 0;

  void reset(platform::Scheduler& scheduler);
};

// 16 Card ("ace_", "jeetoace_").
struct AceGroup {
  double ace_time_left = 0;
  double ace_time_remaining = 0;
  Countdown jeetoace_timer{QStringLiteral("jeetoace_timer_fn"), QStringLiteral("jeetoace_timercomplete_fn"),
                           &ace_time_left, &ace_time_remaining};
  double ace_win_position = 0;
  Numbers ace_history;
  QStringList ace_history_time;
  Numbers ace_history_bonus;
  Numbers ace_maxValues;
  double ace_game_count = 0;
  double ace_pos_1 = 0;
  double ace_previous_total = 0;
  double ace_center_position = 0;

  void reset(platform::Scheduler& scheduler);
};

// 52 Card ("card52_").
struct Card52Group {
  double card52_time_left = 0;
  double card52_time_remaining = 0;
  Countdown card52_timer{QStringLiteral("card52_timer_fn"), QStringLiteral("card52_timercomplete_fn"),
                         &card52_time_left, &card52_time_remaining};
  double card52_win_position = 0;
  Numbers card52_history;
  QStringList card52_history_time;
  Numbers card52_history_bonus;
  Numbers card52_maxValues;
  double card52_game_count = 0;
  double card52_pos_1 = 0;
  double card52_previous_total = 0;
  double card52_center_position = 0;

  void reset(platform::Scheduler& scheduler);
};

// Khelo Rashi ("kr_").
struct KrGroup {
  double kr_time_left = 0;
  double kr_time_remaining = 0;
  Countdown kr_timer{QStringLiteral("kr_timer_fn"), QStringLiteral("kr_timercomplete_fn"), &kr_time_left,
                     &kr_time_remaining};
  double kr_win_position = 0;
  Numbers kr_history;
  QStringList kr_history_time;
  Numbers kr_history_bonus;
  Numbers kr_maxValues;
  double kr_game_count = 0;
  double kr_previous_total = 0;
  double kr_bonus = 0;

  void reset(platform::Scheduler& scheduler);
};

// Titli Sorat ("LJ_"); its draw number goes into the record's game_count.
struct LjGroup {
  double LJ_time_left = 0;
  double LJ_time_remaining = 0;
  Countdown LJTimer{QStringLiteral("LJ_timer_fn"), QStringLiteral("LJ_timercomplete_fn"), &LJ_time_left,
                    &LJ_time_remaining};
  double LJ_win_position = 0;
  Numbers LJ_history;
  QStringList LJ_history_time;
  Numbers LJ_history_bonus;
  Numbers LJ_maxValues;
  double LJ_coinValue = 1;
  double LJ_bonus = 1;

  void reset(platform::Scheduler& scheduler);
};

// Horse Race ("hrs_").
struct HrsGroup {
  double hrs_timeLeft = 0;
  double hrs_remTime = 0;
  Countdown hrs_gameTimer{QStringLiteral("hrs_gameTimer_fn"), QStringLiteral("hrs_complete_GameTimer_fn"),
                          &hrs_timeLeft, &hrs_remTime};
  double hrs_win_position = 0;
  Numbers hrs_history;
  Numbers hrs_historyBonus;
  QStringList hrs_history_time;
  Numbers hrs_maxValues;
  double hrs_game_count = 0;

  void reset(platform::Scheduler& scheduler);
};

// Ping Pong ("pingpong_"); its draw number goes into the record's game_count.
struct PingpongGroup {
  double pingpong_time_left = 0;
  double pingpong_time_remaining = 0;
  Countdown pingpongTimer{QStringLiteral("pingpong_gameTimer_fn"), QStringLiteral("pingpong_gameTimerComplete_fn"),
                          &pingpong_time_left, &pingpong_time_remaining};
  double pingpong_win_position = 0;
  Numbers pingpong_history;
  Numbers pingpong_history_bonus;
  QStringList pingpong_history_time;
  Numbers pingpong_maxValues;

  void reset(platform::Scheduler& scheduler);
};

// Andar Bahar ("ab_"); its cycle length and draw number go into the record.
struct AbGroup {
  double ab_time_left = 0;
  double ab_time_remaining = 0;
  Countdown ab_timer{QStringLiteral("ab_timer_fn"), QStringLiteral("ab_complete_timer_fn"), &ab_time_left,
                     &ab_time_remaining};
  QJsonArray ab_history_val;      // house cards as the server sends them
  QJsonArray ab_sidehistory_val;  // winning sides as the server sends them
  QStringList ab_history_time;
  Numbers ab_history_bonus;

  void reset(platform::Scheduler& scheduler);
};

// Andar Bahar Classic's readiness flags, which every lobby visit clears.
struct AbcGroup {
  bool server_value_recieved = false;
  bool socket_value_recieved = false;
};

struct GameGroups {
  FortuneGroup fortune;
  DoubleGroup doubles;
  JokerGroup joker;
  AceGroup ace;
  Card52Group card52;
  KrGroup kr;
  LjGroup lj;
  HrsGroup hrs;
  PingpongGroup pingpong;
  AbGroup ab;
  AbcGroup abc;
};

// The groups of `host`, made on first use and kept with its stage.
GameGroups& gameGroups(Host& host);

}  // namespace shell

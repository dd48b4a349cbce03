/*
 * Puts the state of each timed game back to its start values, and finds a host's one set of
 * groups. Every reset works in place: the countdown gets a placeholder timer, then numbers are
 * rewritten and lists emptied. The group objects stay where they are, so the field addresses given
 * to each countdown, and the references kept by key bindings, still point at live fields. No reset
 * touches another group's fields, so they may run in any order.
 */
#include "shell/launchers/game_groups.h"

#include "shell/host/host.h"

namespace shell {

GameGroups& gameGroups(Host& host) { return host.part<GameGroups>(); }

// fortune_joker and fortune_coinValue go back to 1 and fortune_win_access_counter to 5, the same
// values as their member initialisers. fortune_timer_whl_rotation_val, fortuneMaxBet and
// fortune_wheelAngle are not written here and keep what they hold.
void FortuneGroup::reset(platform::Scheduler& scheduler) {
  fortuneTimer.placeholder(scheduler);
  fortune_time_left = fortune_time_remaining = 0;
  fortune_win_position = 0;
  fortune_joker = 1;
  fortune_history.clear();
  fortune_history_time.clear();
  fortune_history_bonus.clear();
  fortune_maxValues.clear();
  fortune_gamePlay = 0;
  fortune_coinValue = 1;
  fortune_totalBet = fortune_previous_total = fortune_won_amount = 0;
  fortune_game_rotation_wait = fortune_betSend = fortune_draw_completed = false;
  fortune_win_access_counter = 5;
}

// The three double_pos fields go back to -1 while double_win_position goes back to 0, so code that
// tests for the start state cannot treat them alike.
void DoubleGroup::reset(platform::Scheduler& scheduler) {
  double_chance_timer.placeholder(scheduler);
  double_time_left = double_time_remaining = 0;
  double_win_position = 0;
  double_pos_1 = double_pos_2 = double_pos_3 = -1;
  double_history_andar.clear();
  double_history_bahar.clear();
  double_history_doubles.clear();
  double_history_time.clear();
  double_history_bonus.clear();
  doubles_andarMaxValues.clear();
  doubles_baharMaxValues.clear();
  doubles_maxValues.clear();
  double_game_count = double_gamePlay = double_total_bet = double_previous_total = double_bonus = 0;
  double_fun_coin_value = 1;
  double_game_rotation_wait = false;
}

void JokerGroup::reset(platform::Scheduler& scheduler) {
  jeetoJoker_timer.placeholder(scheduler);
  joker_time_left = jokerTime_remaining = 0;
  joker_win_position = joker_game_count = joker_previous_total = joker_center_position = 0;
  joker_history.clear();
  joker_history_time.clear();
  joker_history_bonus.clear();
  joker_maxValues.clear();
}

// ace_pos_1 starts at 0, unlike double_pos_1, which starts at -1.
void AceGroup::reset(platform::Scheduler& scheduler) {
  jeetoace_timer.placeholder(scheduler);
  ace_time_left = ace_time_remaining = 0;
  ace_win_position = ace_game_count = ace_pos_1 = ace_previous_total = ace_center_position = 0;
  ace_history.clear();
  ace_history_time.clear();
  ace_history_bonus.clear();
  ace_maxValues.clear();
}

void Card52Group::reset(platform::Scheduler& scheduler) {
  card52_timer.placeholder(scheduler);
  card52_time_left = card52_time_remaining = 0;
  card52_win_position = card52_game_count = card52_pos_1 = card52_previous_total = card52_center_position = 0;
  card52_history.clear();
  card52_history_time.clear();
  card52_history_bonus.clear();
  card52_maxValues.clear();
}

void KrGroup::reset(platform::Scheduler& scheduler) {
  kr_timer.placeholder(scheduler);
  kr_time_left = kr_time_remaining = 0;
  kr_win_position = kr_game_count = kr_previous_total = kr_bonus = 0;
  kr_history.clear();
  kr_history_time.clear();
  kr_history_bonus.clear();
  kr_maxValues.clear();
}

// LJ_bonus starts at 1, where kr_bonus and double_bonus start at 0.
void LjGroup::reset(platform::Scheduler& scheduler) {
  LJTimer.placeholder(scheduler);
  LJ_time_left = LJ_time_remaining = 0;
  LJ_win_position = 0;
  LJ_history.clear();
  LJ_history_time.clear();
  LJ_history_bonus.clear();
  LJ_maxValues.clear();
  LJ_coinValue = 1;
  LJ_bonus = 1;
}

void HrsGroup::reset(platform::Scheduler& scheduler) {
  hrs_gameTimer.placeholder(scheduler, 1000, 0);  // repeats without end, never started
  hrs_timeLeft = hrs_remTime = 0;
  hrs_win_position = hrs_game_count = 0;
  hrs_history.clear();
  hrs_historyBonus.clear();
  hrs_history_time.clear();
  hrs_maxValues.clear();
}

void PingpongGroup::reset(platform::Scheduler& scheduler) {
  pingpongTimer.placeholder(scheduler);
  pingpong_time_left = pingpong_time_remaining = 0;
  pingpong_win_position = 0;
  pingpong_history.clear();
  pingpong_history_bonus.clear();
  pingpong_history_time.clear();
  pingpong_maxValues.clear();
}

void AbGroup::reset(platform::Scheduler& scheduler) {
  ab_timer.placeholder(scheduler, 1000, 1);
  ab_time_left = ab_time_remaining = 0;
  // QJsonArray has no clear(), so an empty array is assigned instead.
  ab_history_val = QJsonArray();
  ab_sidehistory_val = QJsonArray();
  ab_history_time.clear();
  ab_history_bonus.clear();
}

}  // namespace shell

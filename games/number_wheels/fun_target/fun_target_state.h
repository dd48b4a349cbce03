#pragma once
// Fun Target's game state group. Names are the game's own; the countdown, the board, the
// ticket flight and the result tries live in their kernel objects.
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace games {

struct FunTargetState {
  int fortune_win_position = 0;
  double fortune_joker = 1;
  QJsonValue fortune_history = QJsonValue(QJsonArray{});
  QJsonValue fortune_history_time = QJsonValue(QJsonArray{});
  QJsonValue fortune_history_bonus = QJsonValue(QJsonArray{});
  QList<double> fortune_maxValues;
  double fortune_gamePlay = 0;
  double fortune_coinValue = 1;
  double fortune_won_amount = 0;
  bool fortune_game_rotation_wait = false;
  bool fortune_draw_completed = false;
  double fortune_timer_whl_rotation_val = 20;
  int fortune_bet_point = -1;
  // Set when a result's credit has replaced the balance: the stakes left unsent on the board
  // are then already outside the balance and leave without refund.
  bool creditTaken = false;
};

}  // namespace games

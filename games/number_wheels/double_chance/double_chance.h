#pragma once
// Double Chance: a two-digit number drawn on two wheels every 180 s, staked on the number and on
// its single digits (Andar the units digit, Bahar the tens digit). The board and stakes, the
// draw cycle, and tickets and claims, on the shared game kernel.
#include "games/kernel/timed_game.h"
#include "games/number_wheels/double_chance/double_chance_cells.h"
#include "games/number_wheels/double_chance/double_chance_replies.h"
#include "games/number_wheels/double_chance/held_press.h"
#include "games/number_wheels/double_chance/twin_wheels.h"
#include "platform/sound/sound_library.h"
#include "shell/host/host.h"
#include "games/number_wheels/double_chance/double_chance_definition.h"
#include "shell/server/server_reply.h"

#include <QPointF>

#include <memory>
#include <vector>

namespace games {

const TimedGameTable& doubleChanceTable();

// What Double Chance keeps beside its state group (DoubleGroup, which the launcher fills).
struct DoubleChanceState {
  bool double_win_recieved = false;
  bool double_rotation = false;
  double double_totalwin = 0;
  QList<int> randNumA_dbl;
  int double_single_object = -1;  // cell of the running held press
  dc::Line double_row_object{dc::LineKind::Row, -1};
  dc::Line double_column_object{dc::LineKind::Column, -1};
  QPointF pointer;          // where the pointer last pressed or came over a cell, for the tooltip
  double barWidth = 0;      // the countdown bar's width now
  double messageScale = 1;  // the message box's scale this visit (the table limit halves it)
};

class DoubleChance : public TimedGame {
 public:
  static constexpr int kRepeatMs = 80;  // held-press repeat
  static constexpr int kArrowMs = 500;  // pointer shown after the wheels stop
  static constexpr double kBarWidth = 254.2;
  static constexpr int kHistoryRows = 8;

  explicit DoubleChance(shell::Host& host);
  ~DoubleChance() override;

  // What the shell reaches: the start-up's reset (after the group's own), the screen's set-up,
  // the print agent's failures, and the check of a start reply's values.
  void resetState();
  void setUp();
  void showPrintError(const QString& text);
  static bool startReplyInTable(const QJsonObject& reply);

  DoubleGroup& group() { return g_; }
  const TimedGameTable& table() const { return table_; }
  DoubleChanceState& state() { return s_; }
  const ResultRequest& result() const { return result_; }
  const TwinWheels& wheels() const { return wheels_; }
  bool arrowPending() const { return arrow_ && arrow_->running(); }

  // Board and stakes.
  void double_initial_loading_fn();
  void add_betting_double_fn();
  void remove_betting_double_fn();
  void double_coins_enable_fn();
  void double_fun_coin_select_fn(int value);
  void doubleBettingfN(int cell);
  void add_double_coin_fn(int cell, QPointF at);
  void double_single_timer_fn();
  void stopDouble_single_timer_betting();
  void lineBet(const dc::Line& line);  // a press on a row or column
  void lineTick(const dc::Line& line);
  void stopLine(dc::LineKind kind);
  void doublFun_betRemoving(int cell);
  void lineBetRemoving(const dc::Line& line);  // a right-button press on a row or column
  void double_betRemoving_fn(int cell);
  void mouseover_fn1(int cell, QPointF at);
  void hide_mouse_over1(int cell);
  void lineMouseOver(const dc::Line& line);
  void hideLineMouseOver(const dc::Line& line);
  void OnStageClick1();
  void double_clear_all_fn();
  void double_clear_all_funct();
  void double_double_bet_fn() { multiplyBoard(2); }
  void double_triple_bet_fn() { multiplyBoard(3); }
  void doublecoindisplay_fn11(int cell);
  void double_set_rebet_fn(const QList<double>& sent);
  void double_previous_bet_fn();
  void doublRandPick_function(int count);
  void selectRandomNumbers(int count);
  void clearAllBets();
  // Draw cycle.
  void rotate_double_fun_wheel_fn();
  void wheelArrow_timerComplt();
  void DisplyWin_no1();
  void double_history_fn();
  // Tickets and claims.
  void double_bet_ok_fn();
  void double_claim_fn(const QString& id);
  void close_doubleGamefN();
  void double_print_enable_fn();
  void double_claim_enable_fn();
  void double_displayDrawlimit();
  void double_setBetMaxvalues(const QList<double>& numbers, const QList<double>& andar, const QList<double>& bahar);
  void double_setBetMaxvalues(const dc::Limits& limits);  // the lists a reply brought

  void showMessage(const QString& text);

 private:
  // The core's hooks.
  void tickText(int remaining) override;
  void closeOfBetting() override;
  void resultShow(const shell::ServerReply& r, int serialAtRequest) override { applyResult(r, serialAtRequest); }
  void endOfDraw() override;
  void ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) override { applyTicket(sent, r); }
  void ticketRefused(const shell::ServerReply& r) override;
  void closeBetting() override { remove_betting_double_fn(); }
  void leaving(const QString& to) override;
  void syncGroup() override;

  platform::Control cell(int i) const;
  void showTexts();
  void drawLimitReached() override { double_displayDrawlimit(); }
  void tableLimitReached() override { tableLimitMessage(); }
  void showTooltip(int cell);
  void cellLook(int cell, int look);
  void multiplyBoard(int factor);
  void tableLimitMessage();
  void wireBetting();
  void wireCellOut(int cell);
  void showCountdown(int remaining);
  void showBar(double width, bool red);
  HeldPress& held(dc::LineKind kind);
  void applyResult(const shell::ServerReply& r, int serialAtRequest);
  void spinEnded();
  void applyTicket(const SentTicket& sent, const shell::ServerReply& r);
  bool ticketOnBoard() const;

  DoubleGroup& g_;
  DoubleChanceState s_;
  SentTicket sent_;  // the ticket under way
  HeldPress single_, row_, column_;
  TwinWheels wheels_;
  std::shared_ptr<platform::RepeatTimer> arrow_;  // wheelArrow_timer, made each visit
  std::vector<platform::Control> cells_;          // the screen shown's cells, by board index
};

// Registers Double Chance with the host: its entry, screen design and set-up.
void installDoubleChance(shell::Host& host);
DoubleChance* findDoubleChance(shell::Host& host);

}  // namespace games

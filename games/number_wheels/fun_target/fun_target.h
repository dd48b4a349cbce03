#pragma once
// Fun Target: ten numbers on one wheel with a bonus multiplier, a 180 s draw period.
// The board and stakes, the draw cycle, and tickets and claims, on the shared game kernel.
#include "games/kernel/frame_spin.h"
#include "games/kernel/timed_game.h"
#include "games/number_wheels/fun_target/fun_target_state.h"
#include "shell/host/host.h"
#include "games/number_wheels/fun_target/fun_target_definition.h"
#include "shell/server/server_reply.h"

#include <memory>

namespace games {

// Fun Target's differences, not yet bound to a host's launcher row.
const TimedGameTable& funTargetTable();
// The wheel rotation in degrees that shows number i.
extern const double fortune_wheelAngle[10];

class FunTarget : public TimedGame {
 public:
  explicit FunTarget(shell::Host& host);
  ~FunTarget() override;

  // What the shell reaches: the start-up's reset (after the group's own) and the screen's
  // set-up, each time it is shown. The launcher fills the group and replaces its countdown.
  void resetState();
  void setUp();
  // The print agent's reply or error text, in the info line while the screen is shown.
  void showPrintError(const QString& text);

  FortuneGroup& group() { return g_; }
  FunTargetState& state() { return s_; }
  const ResultRequest& result() const { return result_; }

  // Operations (board and stakes).
  void fortune_initialLoading_fn();
  void fortune_enableBetting_fn();
  void fortune_disableBetting_fn();
  void fortune_coin_display_fn();
  void fortune_addBets_fn(int position);
  void fortune_displayCoin_fn(int position);
  void fortune_rightClick_remBet_fn(int position);
  void fortune_keydown_bet_fn(const platform::InputEvent& ev);
  void fortune_keyup_bet_fn();
  void fortune_bet_timer_addCoins();
  void fortune_double_fn();
  void fortune_clearAll_Bets();
  void fortune_prevBet_mouseEvent_fn();
  void fortune_reset_values_fn();
  void showEmptyBoard();  // cells, total and balance of an emptied board
  void fortune_setBetMaxvalues(const QList<double>& limits);
  void fortune_displayDrawlimit();
  void close_fortune_game_fn();
  // Draw cycle.
  void fortune_gameTimerComplete_fn();
  void fortune_historyfN();
  // Tickets and claims.
  void fortune_buyCoupon_fn();
  void fortune_claim_fn(const QString& id);

  // The message panel: the look by label, its text where it has one, and a scale (0: unchanged).
  void showMessage(const QString& look, const QString& text = {}, double scale = 0);
  void hideMessage();

 private:
  // The core's hooks.
  void tickText(int remaining) override;
  void lastCall() override;
  void closeOfBetting() override;
  void resultShow(const shell::ServerReply& r, int ticketSerialAtAsk) override { applyResult(r, ticketSerialAtAsk); }
  void endOfDraw() override { fortune_gameTimerComplete_fn(); }
  void ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) override { applyTicket(sent, r); }
  void closeBetting() override { fortune_disableBetting_fn(); }
  void leaving(const QString& to) override;
  void syncGroup() override;
  void winShower() override;
  void winPopup() override;
  void winDisplayEnded() override;

  QString money(double v) const { return QString::number(v, 'f', 2); }
  void showBoardButtons(bool stakes);
  void showRepeatIfDue();
  void drawLimitReached() override { fortune_displayDrawlimit(); }
  void tableLimitReached() override;
  void topUpNeeded() override;
  void wireBetting();
  void wireToggles();
  void turnWheel(double step);
  void spinMark();
  void wheelStop();
  void showBonus();
  void reopenIfBettingPhase(double scale);
  void applyResult(const shell::ServerReply& r, int ticketSerialAtAsk);
  int winPosition() const;
  void applyTicket(const SentTicket& sent, const shell::ServerReply& r);

  FortuneGroup& g_;
  FunTargetState s_;
  SlowingSpin spin_;
  std::shared_ptr<platform::RepeatTimer> betTimer_;  // fortune_bet_timer, made each visit
};

// Registers Fun Target with the host: its entry, screen design and set-up.
void installFunTarget(shell::Host& host);

}  // namespace games

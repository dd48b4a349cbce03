#pragma once
// Khelo Rashi: twelve zodiac signs on one wheel, a 120 s draw period. The board with its row and
// column stakes, the draw cycle with the wheel's speed-up and tween stop, tickets, claims and the
// cancel receipt, on the shared game kernel.
#include "games/card_wheels/khelo_rashi/khelo_rashi_signs.h"
#include "games/kernel/betting_switch.h"
#include "games/kernel/board.h"
#include "games/kernel/draw_countdown.h"
#include "games/kernel/game_sounds.h"
#include "games/kernel/result_request.h"
#include "games/kernel/speed_up_spin.h"
#include "games/kernel/ticket_flight.h"
#include "games/kernel/timed_game_table.h"
#include "games/kernel/visit.h"
#include "games/kernel/win_display.h"
#include "shell/host/host.h"
#include "shell/launchers/game_groups.h"
#include "shell/server/server_reply.h"

namespace games {

const TimedGameTable& kheloRashiTable();
// The cancel receipt's text lines from an accepted cancel reply; throws ReplyError on a missing key.
QStringList kheloRashiCancelLines(const shell::ServerReply& reply);

// The cells of each line button, in staking order: rows 0-2, then columns 0-3.
const QList<int>& kheloRashiLine(int line);
inline constexpr int kKheloRashiLines = 7;

// What the screen keeps beside the launcher's group.
struct KheloRashiState {
  double krCoin_value = 5;
  double kr_totalwin = 0;
  bool kr_win_recieved = false;   // the current draw's result is in
  bool kr_rotation_wait = false;  // the countdown ended before the result came
  bool firstSpin = true;          // the first spin of a visit speeds up further
};

class KheloRashi {
 public:
  explicit KheloRashi(shell::Host& host);
  ~KheloRashi();
  KheloRashi(const KheloRashi&) = delete;
  KheloRashi& operator=(const KheloRashi&) = delete;

  void resetState();
  void setUp();
  void showPrintError(const QString& text);

  shell::KrGroup& group() { return g_; }
  KheloRashiState& state() { return s_; }
  const Board& board() const { return board_; }
  const DrawCountdown& countdown() const { return countdown_; }
  const ResultRequest& result() const { return result_; }
  const SpeedUpSpin& spin() const { return spin_; }
  bool bettingOpen() const { return betting_.isOpen(); }
  bool betSend() const { return flight_.busy(); }
  bool showing() const { return visit_.showing(); }  // the spin and the result show

  // Board.
  void add_kr_betting();
  void remove_kr_betting();
  void kr_bettingStarts(int cell);
  void kr_addRowColumBet_fn(int line);
  void kr_betRemoving_fn(int cell);
  void clearAll_kr_Bets_fn();
  void kr_CoinSelectfN(int coin);
  void kr_Double_Up();
  void kr_RebetfN();
  void kr_reset_values_fn();
  void showEmptyBoard();  // cells, total and balance of an emptied board
  void kr_setBetMaxvalues(const QList<double>& limits);
  // Tickets and claims.
  void kr_PurchaseTicket_fn();
  void kr_claim_fn(const QString& id);
  void kr_cancel_ticket_fn(const QString& id);
  // Draw cycle.
  void kr_timer_fn(int remaining);
  void kr_timercomplete_fn();
  void kr_timefix_fn();
  void access_kr_win_value();
  void kr_historyfN();
  void kr_closeGame_fn();

 private:
  bool shown() const;
  platform::Control c(const QString& name) const { return host_.find(name); }
  double& balance() { return host_.state().game_balance; }
  QString money(double v) const { return QString::number(v, 'f', 2); }
  void info(const QString& text) { c(QStringLiteral("kr_info_txt")).setText(text); }
  void message(const QString& text);
  void clearWinShow();  // the last draw's pop-up and coins, gone when a claim's message opens
  void drawLimit();
  void showCell(int i);
  void hideWinAnimation();  // at rest on its first look
  void showSeconds(int r);
  void showTotals();
  void wireBetting();
  void wireToggles();
  void initialConditions();
  bool resultIn() const { return s_.kr_win_recieved || visit_.showing(); }
  void askResult();
  void applyResult(const shell::ServerReply& r, int ticketSerial);
  void startSpin();
  void turnWheel(double step);
  void stopTween();
  void showFinalResult();
  void restartGame();
  void reopenIfBettingPhase(bool announce);
  // A server amount that replaces the balance, less the board's stakes the server did not know
  // of when it was asked (`ticketSerial`: the ticket flight's serial at the request).
  double serverBalance(double amount, int ticketSerial) const;
  void applyTicket(const SentTicket& sent, const shell::ServerReply& r);
  void printTicket(const shell::ServerReply& r);
  void printCancelReceipt(const shell::ServerReply& r);
  void leave(const QString& screen);

  shell::Host& host_;
  const TimedGameTable table_;
  shell::KrGroup& g_;
  KheloRashiState s_;
  Visit visit_;
  Board board_;
  DrawCountdown countdown_;
  CountdownMarks marks_;
  ResultRequest result_;
  BettingSwitch betting_;
  TicketFlight flight_;
  GameSounds sounds_;
  SpeedUpSpin spin_;
  WinDisplay winDisplay_;
  int limitsCovered_ = 0;  // cells the last limits list reached
};

void installKheloRashi(shell::Host& host);
// The game installed on `host`, for the operations no control reaches (the cancel); null when
// none is installed.
KheloRashi* kheloRashi(shell::Host& host);

}  // namespace games

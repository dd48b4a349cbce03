#pragma once
// Khelo Rashi: twelve zodiac signs on one wheel, a 120 s draw period. The board with its row and
// column stakes, the draw cycle with the wheel's speed-up and tween stop, tickets, claims and the
// cancel receipt, on the shared game kernel.
#include "games/sign_wheels/khelo_rashi/khelo_rashi_signs.h"
#include "games/kernel/speed_up_spin.h"
#include "games/kernel/timed_game.h"
#include "shell/host/host.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi_definition.h"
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

class KheloRashi : public TimedGame {
 public:
  explicit KheloRashi(shell::Host& host);
  ~KheloRashi() override;

  void resetState();
  void setUp();
  void showPrintError(const QString& text);

  KrGroup& group() { return g_; }
  KheloRashiState& state() { return s_; }
  const ResultRequest& result() const { return result_; }
  const SpeedUpSpin& spin() const { return spin_; }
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
  void kr_historyfN();
  void kr_closeGame_fn();

 private:
  // The core's hooks.
  void tickText(int remaining) override;
  void closeOfBetting() override;
  void resultShow(const shell::ServerReply& r, int ticketSerial) override { applyResult(r, ticketSerial); }
  void endOfDraw() override;
  void ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) override { applyTicket(sent, r); }
  void closeBetting() override { remove_kr_betting(); }
  void leaving(const QString& to) override;
  void winShower() override;
  void winDisplayEnded() override { restartGame(); }

  QString money(double v) const { return QString::number(v, 'f', 2); }
  void info(const QString& text) { control(QStringLiteral("kr_info_txt")).setText(text); }
  void message(const QString& text);
  void clearWinShow();  // the last draw's pop-up and coins, gone when a claim's message opens
  void drawLimit();
  // Every cell after a doubling or a repeat, the draw limit told where it held some back.
  void showRestaked(bool someRefused);
  void drawLimitReached() override { drawLimit(); }
  void tableLimitReached() override;
  void showCell(int i);
  void hideWinAnimation();  // at rest on its first look
  void showSeconds(int r);
  void showTotals();
  void wireBetting();
  void wireToggles();
  void initialConditions();
  bool resultIn() const { return s_.kr_win_recieved || visit_.showing(); }
  void applyResult(const shell::ServerReply& r, int ticketSerial);
  void startSpin();
  void turnWheel(double step);
  void stopTween();
  void showFinalResult();
  void restartGame();
  void reopenIfBettingPhase(bool announce);
  void applyTicket(const SentTicket& sent, const shell::ServerReply& r);
  void printCancelReceipt(const shell::ServerReply& r);

  KrGroup& g_;
  KheloRashiState s_;
  SpeedUpSpin spin_;
  int limitsCovered_ = 0;  // cells the last limits list reached
};

void installKheloRashi(shell::Host& host);
// The game installed on `host`, for the operations no control reaches (the cancel); null when
// none is installed.
KheloRashi* kheloRashi(shell::Host& host);

}  // namespace games

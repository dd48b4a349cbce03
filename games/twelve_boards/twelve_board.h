#pragma once
// A twelve-position board game on the shared kernel: the board with its coins, groups, Double,
// Clear and Repeat; tickets and claims; the countdown with its marks, the re-sync and the
// result request. Each game gives its table and its own draw show.
#include "games/kernel/betting_switch.h"
#include "games/kernel/board.h"
#include "games/kernel/draw_countdown.h"
#include "games/kernel/game_sounds.h"
#include "games/kernel/result_request.h"
#include "games/kernel/ticket_flight.h"
#include "games/kernel/visit.h"
#include "games/twelve_boards/twelve_board_table.h"
#include "platform/sound/sound_library.h"
#include "shell/host/game_entry.h"
#include "shell/host/host.h"
#include "shell/launchers/game_groups.h"
#include "shell/server/server_reply.h"

#include <memory>
#include <vector>

namespace games {

// The fields of the game's state group that the launcher writes.
struct BoardGroup {
  shell::Countdown& countdown;
  double& left;
  double& remaining;
  double& winPosition;
  shell::Numbers& history;
  QStringList& historyTime;
  shell::Numbers& historyBonus;
  shell::Numbers& maxValues;
};

// The drawn result of the current draw, once its reply has been read whole.
struct BoardResult {
  bool received = false;
  int position = -1;
  double won = 0;
  double bonus = 1;
};

class TwelveBoard {
 public:
  // betting: stakes may change; closed: the countdown runs on to the draw; show: the draw is
  // shown; starting: the next period is being asked for.
  enum class Phase { Betting, Closed, Show, Starting };

  TwelveBoard(shell::Host& host, const TwelveBoardTable& table, BoardGroup group);
  virtual ~TwelveBoard();
  TwelveBoard(const TwelveBoard&) = delete;
  TwelveBoard& operator=(const TwelveBoard&) = delete;

  // The start-up's reset (after the group's) and the screen's set-up at each visit.
  void resetState();
  void setUp();
  void showPrintError(const QString& text);

  const TwelveBoardTable& table() const { return table_; }
  const TimedGameTable& kernelTable() const { return kernel_; }
  const Board& board() const { return board_; }
  const BoardResult& result() const { return drawn_; }
  const ResultRequest& resultRequest() const { return result_; }
  bool bettingOpen() const { return betting_.isOpen(); }
  bool ticketInFlight() const { return flight_.busy(); }
  Phase phase() const { return phase_; }
  int coinValue() const { return coin_; }
  int remaining() const { return countdown_.remaining(); }

  // The board.
  void selectCoin(int value);
  void stakeOne(int i);
  void stakeGroup(const GroupBet& group);
  void removeStake(int i);
  void doubleBoard();
  void clearBoard();
  void repeatBoard();
  // Tickets and claims.
  void sendTicket();
  void claim(bool withSound);
  // Leaving for the lobby, or for the login screen when a ticket is refused as expired.
  void leave(const QString& to);

 protected:
  // The game's own draw show.
  virtual void showSetUp() {}         // its controls at each visit
  virtual void resultDue() {}         // the result is asked at its mark
  virtual void countdownEnded() = 0;  // the draw begins
  virtual bool clockShown() const { return true; }
  virtual void resultTaken() {}  // a result has been stored
  // Reads what the game's show needs of a result reply before anything is stored; throws
  // shell::ReplyError when it is unreadable.
  virtual void readResult(const shell::ServerReply&) {}
  virtual void bettingOpened() {}   // after the board's controls answer again
  virtual void closingTick(int) {}  // each tick below the reopening second
  virtual void markClose();         // the closing mark: the automatic send, betting closed
  virtual void showHistory();

  platform::Control c(const QString& name) const { return host_.find(name); }
  platform::Control position(int i) const { return c(table_.names.position.arg(i)); }
  bool shown() const;
  double& balance() { return host_.state().game_balance; }
  static QString money(double v) { return QString::number(v, 'f', 2); }
  static QString plain(double v) { return QString::number(v, 'g', 15); }
  void play(const QString& librarySound, int loops = 1);
  void notice(Notice where, const QString& text);
  void hideStrip();
  // `fn` run only while this visit is the one shown.
  std::function<void()> onThisVisit(std::function<void()> fn);

  void openBetting();
  void closeBetting();
  void resetBoard();          // empties the board without refund: its stakes were bought
  void returnUnsentStakes();  // the draw is over: stakes never sent go back to the balance
  void showBoard();
  void showTotals();
  void showNextDraw();
  // A new draw period of `remaining` seconds: betting opens or stays closed, and a result
  // already due is asked at once.
  void startPeriod(int remaining, bool withCall = true);
  void endPeriodAt(int seconds);  // a countdown the server has shortened
  void beginPeriod();             // the marks may fire again; replies of the last period drop
  void finishDraw();              // the draw is over: its result replies drop
  void setPhase(Phase p);
  void askResult();
  void refreshButtons();

  shell::Host& host_;
  const TwelveBoardTable& table_;
  const TimedGameTable kernel_;  // bound to the game's launcher row
  BoardGroup g_;
  Visit visit_;
  GameSounds sounds_;
  Board board_;
  DrawCountdown countdown_;
  CountdownMarks marks_;
  ResultRequest result_;
  BettingSwitch betting_;
  TicketFlight flight_;
  BoardResult drawn_;
  Phase phase_ = Phase::Closed;
  int coin_ = 0;
  int period_ = 0;  // numbers each period, so a re-sync reply of an earlier one is dropped
  QString lastTicket_;

 private:
  void wireBetting();
  void tick(int remaining);
  void resync();
  // `ticketSerial`: the ticket flight's serial when the result was asked.
  void takeResult(const shell::ServerReply& r, int ticketSerial);
  void takeTicket(const SentTicket& sent, const shell::ServerReply& r);
  void printTicket(const shell::ServerReply& r);
  void stakeRefused(StakeOutcome outcome);
  void showPosition(int i, int stakedLook);
};

// The host entry of a board game: the launcher's entry with the game's reset and print errors.
void registerBoardGame(shell::Host& host, const std::shared_ptr<TwelveBoard>& game, platform::Design design);

}  // namespace games

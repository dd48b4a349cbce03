#pragma once
// A twelve-position board game on the shared kernel: the board with its coins, groups, Double,
// Clear and Repeat; tickets and claims; the countdown with its marks, the re-sync and the
// result request. Each game gives its table and its own draw show.
#include "games/kernel/timed_game.h"
#include "games/twelve_boards/twelve_board_table.h"
#include "platform/sound/sound_library.h"
#include "shell/host/game_entry.h"
#include "shell/host/host.h"
#include "shell/launchers/countdown.h"
#include "shell/launchers/reply_keys.h"
#include "shell/server/server_reply.h"

#include <memory>
#include <vector>

namespace games {

// The fields of the game's state group that the launcher writes.
struct BoardGroup {
  shell::Countdown& countdown;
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

class TwelveBoard : public TimedGame {
 public:
  // betting: stakes may change; closed: the countdown runs on to the draw; show: the draw is
  // shown; starting: the next period is being asked for.
  enum class Phase { Betting, Closed, Show, Starting };

  TwelveBoard(shell::Host& host, const TwelveBoardTable& table, BoardGroup group);
  ~TwelveBoard() override;

  // The start-up's reset (after the group's) and the screen's set-up at each visit.
  void resetState();
  void setUp();
  void showPrintError(const QString& text);

  const TwelveBoardTable& table() const { return t_; }
  const BoardResult& result() const { return drawn_; }
  Phase phase() const { return phase_; }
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
  using TimedGame::leave;

 protected:
  // The game's own draw show.
  virtual void showSetUp() {}         // its controls at each visit
  void resultDue() override {}        // the result is asked at its mark
  virtual void countdownEnded() = 0;  // the draw begins
  virtual bool clockShown() const { return true; }
  virtual void resultTaken() {}  // a result has been stored
  // Reads what the game's show needs of a result reply before anything is stored; throws
  // shell::ReplyError when it is unreadable.
  virtual void readResult(const shell::ServerReply&) {}
  virtual void bettingOpened() {}   // after the board's controls answer again
  virtual void closingTick(int) {}  // each tick below the reopening second
  virtual void markClose();         // the closing mark: the automatic send, betting closed
  // The core's hooks.
  void tickText(int remaining) override;
  void lastCall() override { notice(Notice::Strip, t_.texts.lastChance); }
  void closeOfBetting() override { markClose(); }
  void resultShow(const shell::ServerReply& r, int ticketSerial) override { takeResult(r, ticketSerial); }
  void endOfDraw() override { countdownEnded(); }
  void ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) override { takeTicket(sent, r); }
  void leaving(const QString& to) override;
  virtual void showHistory();

  platform::Control position(int i) const { return control(t_.names.position.arg(i)); }
  static QString money(double v) { return QString::number(v, 'f', 2); }
  static QString plain(double v) { return QString::number(v, 'g', 15); }
  void play(const QString& librarySound, int loops = 1);
  void notice(Notice where, const QString& text);
  void hideStrip();
  // `fn` run only while this visit is the one shown.
  std::function<void()> onThisVisit(std::function<void()> fn);

  void openBetting();
  void closeBetting() override;
  void resetBoard();          // empties the board without refund: its stakes were bought
  void returnUnsentStakes();  // the draw is over: stakes never sent go back to the balance
  void showBoard();
  void showTotals();
  void showNextDraw();
  // A new draw period of `remaining` seconds: betting opens or stays closed, and a result
  // already due is asked at once.
  void startPeriod(int remaining, bool withCall = true);
  void finishDraw();  // the draw is over: its result replies drop
  void setPhase(Phase p);
  void refreshButtons();

  const TwelveBoardTable& t_;
  BoardGroup g_;
  BoardResult drawn_;
  Phase phase_ = Phase::Closed;
  int coin_ = 0;
  QString lastTicket_;

 private:
  void wireBetting();
  // `ticketSerial`: the ticket flight's serial when the result was asked.
  void takeResult(const shell::ServerReply& r, int ticketSerial);
  void takeTicket(const SentTicket& sent, const shell::ServerReply& r);
  void drawLimitReached() override;
  void tableLimitReached() override;
  void topUpNeeded() override;
  void showPosition(int i, int stakedLook);
};

// The host entry of a board game: the launcher's entry with the game's reset and print errors.
void registerBoardGame(shell::Host& host, const std::shared_ptr<TwelveBoard>& game, platform::Design design);

}  // namespace games

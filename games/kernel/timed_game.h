#pragma once
// The core of a timed game: the kernel's pieces in one order, the draw cycle wired once (the
// countdown's tick and end, the re-sync, last call, close and ask marks, the result's actions),
// the ticket and the claim with the credit rule for a ticket in flight, the restart, leaving,
// and the win display. A game derives from it and does in its hooks only what is its own.
#include "games/kernel/agent_ticket.h"
#include "games/kernel/betting_switch.h"
#include "games/kernel/board.h"
#include "games/kernel/ticket_claim.h"
#include "games/kernel/draw_countdown.h"
#include "games/kernel/draw_restart.h"
#include "games/kernel/game_sounds.h"
#include "games/kernel/result_request.h"
#include "games/kernel/ticket_flight.h"
#include "games/kernel/ticket_request.h"
#include "games/kernel/timed_game_table.h"
#include "games/kernel/visit.h"
#include "games/kernel/win_display.h"
#include "shell/host/host.h"
#include "shell/server/server_reply.h"
#include "shell/server/server_request.h"

#include <optional>
#include <vector>

namespace shell {
class Countdown;
}

namespace games {

class TimedGame {
 public:
  virtual ~TimedGame();
  TimedGame(const TimedGame&) = delete;
  TimedGame& operator=(const TimedGame&) = delete;

  const TimedGameTable& kernelTable() const { return table_; }
  const Board& board() const { return board_; }
  const DrawCountdown& countdown() const { return countdown_; }
  bool bettingOpen() const { return betting_.isOpen(); }
  bool ticketInFlight() const { return flight_.busy(); }

 protected:
  // `table` is bound to the host's launcher row here; `countdown` is the state group's, counting
  // in the group's seconds-left fields; `resultKey` names the result's pause.
  TimedGame(shell::Host& host, const TimedGameTable& table, shell::Countdown& countdown, const QString& resultKey);

  // Hooks the countdown and sets its marks: the re-sync marks, the last call (where the table
  // has one), the close, the ask, and the game's `own`. Called once by the game's constructor.
  void wireDrawCycle(std::vector<CountdownMark> own = {});
  // The marks again for a period whose length may have changed (the re-sync's whole minutes).
  void setDrawMarks();
  // The period in seconds: the launcher row's, or the one the server gave with the start reply.
  int period() const;

  // --- What a game does itself.
  virtual void tickText(int /*remaining*/) {}  // each tick, before the marks
  virtual void ticked(int /*remaining*/) {}    // each tick, after the marks, while still shown
  virtual void lastCall() {}
  virtual void closeOfBetting() = 0;  // the close mark
  virtual void resultDue() {}         // the ask mark, before the first request
  virtual void resultAsked() {}       // before each result request
  // A result whose status applies; `ticketSerialAtAsk` for the credit rule. May throw
  // shell::ReplyError: the reply is then unreadable and the game leaves.
  virtual void resultShow(const shell::ServerReply& reply, int ticketSerialAtAsk) = 0;
  virtual void endOfDraw() = 0;  // the countdown ran out: the draw's show begins
  virtual void ticketAccepted(const SentTicket& sent, const shell::ServerReply& reply) = 0;
  virtual void ticketRefused(const shell::ServerReply& /*reply*/) {}  // before leaving for the lobby
  virtual void resynced() {}                                          // the server's seconds left were taken
  virtual void closeBetting() { betting_.close(); }                   // the game's close of betting, its controls too
  virtual void leaving(const QString& /*to*/) {}                      // the game's own first steps of leaving
  // The state group's fields of what the core holds, kept current for whoever reads them.
  virtual void syncGroup() {}
  // The win display's steps: the win at once, the pop-up after a moment, the end.
  virtual void winShower() {}
  virtual void winPopup() {}
  virtual void winDisplayEnded() {}
  // A refused stake the table does not keep silent, by its refusal.
  virtual void drawLimitReached() {}
  virtual void tableLimitReached() {}
  virtual void topUpNeeded() {}

  // --- The draw cycle.
  void tick(int remaining);
  void periodEnd();
  void timeFix();
  void askResult();   // the next draw of the visit, a fresh budget, the first request
  void sendResult();  // one result request
  // An entry part-way through a period: the marks afresh, less those already behind; with fewer
  // seconds left than betting opens from, betting is closed and a result already due is asked.
  // True when betting may open.
  bool enterPeriod();
  void beginPeriod();  // the marks may fire again; a re-sync of the last period drops

  // --- Tickets, claims, the restart and leaving.
  // Tells the player of a refused stake through the hooks, but for the refusals the table keeps
  // silent.
  void stakeRefused(StakeOutcome outcome);
  // Whether the doubling `out` went through; if not, the table limit or (where `tellTopUp`) the
  // balance told as a refused stake.
  bool doublingDone(const DoubleOutcome& out, bool tellTopUp = true);
  SentTicket boardTicket();  // the board's stakes now in flight
  // Sends the ticket `sent` (from boardTicket()): a true status is the accepted ticket; an
  // "Expired" refusal leaves for the login screen where the table says so; anything else, an
  // unreadable reply or a transport failure leaves for the lobby.
  void sendTicket(const SentTicket& sent, const shell::ServerRequest& request);
  // sendTicket() of the table's bet layout filled from `values`, the board's total and the print
  // status: 2 while the switch `autoClaimSwitch` is on, else 1.
  void sendBoardTicket(const SentTicket& sent, BetValues values, const QString& autoClaimSwitch);
  // The accepted ticket `id` of `reply` through the print agent while the switch `printSwitch` is
  // on (look 2): what came of it, nothing with the switch off. The ticket stays bought either way.
  std::optional<TicketPrint> printAccepted(const QString& printSwitch, const shell::ServerReply& reply,
                                           const QString& id);
  // The claim of `id` with the table's status rule and balance key, answered on this visit;
  // `leave` unset: leaving for the lobby. False (nothing sent) for an empty id.
  bool sendClaim(const QString& id, ClaimActions actions);
  // A server amount that replaces the balance, less the stakes on the board it did not know of
  // (`ticketSerialAtAsk`: flight_.serial() when it was asked).
  double serverBalance(double amount, int ticketSerialAtAsk) const {
    return board_.creditLessBoard(amount, flight_, ticketSerialAtAsk);
  }
  void restart(RestartActions actions, const shell::KeyMap& keys = {}, std::optional<bool> withPrinter = {});
  // Leaving for `to`: the game's own steps, then everything of the visit stopped.
  void leave(const QString& to);
  void leaveToLobby();
  // The start-up's reset of what the core holds.
  void resetCore();

  bool shown() const;
  platform::Control control(const QString& name) const { return host_.find(name); }
  // A two-look switch button (look 2 on): flipSwitch() turns it over and says whether it is now
  // on; wireSwitch() shows it as `terminalSwitch` stands and, on each press, turns both over.
  bool flipSwitch(const QString& name) const;
  void wireSwitch(const QString& name, bool& terminalSwitch);
  double& balance() { return host_.state().game_balance; }

  shell::Host& host_;
  const TimedGameTable table_;  // bound to the game's launcher row
  Visit visit_;
  Board board_;
  DrawCountdown countdown_;
  CountdownMarks marks_;
  ResultRequest result_;
  BettingSwitch betting_;
  TicketFlight flight_;
  GameSounds sounds_;
  WinDisplay winDisplay_;

 private:
  int period_ = 0;  // numbers each period, for the re-sync replies that belong to one
  std::vector<CountdownMark> ownMarks_;
  void resultFailed();
  void ticketLanded(const SentTicket& sent);
  void ticketReply(const SentTicket& sent, const shell::ServerReply& reply);
};

}  // namespace games

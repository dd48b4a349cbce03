/*
 * Runs a timed draw game from one countdown: each tick passes marks that re-sync the time, close
 * the betting and ask for the result, and the period's end leads to the draw's end and the next
 * period. Flags in the game's table choose the order of these steps and what still happens while
 * the screen is hidden. Requests are tied to the visit they were sent from, and the ticket flight
 * tells which stakes the server already knew. wireDrawCycle must set the handlers and marks before
 * the countdown can drive anything; leave and resetCore both end the visit and cancel the result.
 */
#include "games/kernel/timed_game.h"

#include "games/kernel/resync.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/ticket_request.h"
#include "shell/host/screens.h"
#include "shell/server/reply_status.h"

namespace games {

TimedGame::TimedGame(shell::Host& host, const TimedGameTable& table, shell::Countdown& countdown,
                     const QString& resultKey)
    : host_(host),
      table_(bindLaunchRow(host, table)),
      visit_(host.scheduler(), [this] { return shown(); }),
      board_(table_.positions, table_.stakes),
      countdown_(host.scheduler(), countdown, countdown.secondsLeft(), countdown.secondsRemaining()),
      result_(host.scheduler(), table_.result, resultKey),
      betting_(host),
      sounds_(host),
      winDisplay_(visit_, table_.win,
                  {[this] { winShower(); }, [this] { winPopup(); }, [this] { winDisplayEnded(); }}) {
  flight_.watch([this](bool busy) { showTicketSending(host_, table_.screen(), busy); });
}

// Handlers guarded by the visit hold this object, so the visit ends before the members are
// destroyed.
TimedGame::~TimedGame() { visit_.end(); }

bool TimedGame::shown() const { return host_.isShown(table_.screen()); }

// Look 1 is off and look 2 is on. The result is the new state: a press at look 1 moves to 2 and
// returns true.
bool TimedGame::flipSwitch(const QString& name) const {
  auto button = control(name);
  const bool on = button.look() == 1;
  button.gotoLook(on ? 2 : 1);
  return on;
}

// The press handler keeps a reference to terminalSwitch, so the variable must live as long as the
// button can be pressed.
void TimedGame::wireSwitch(const QString& name, bool& terminalSwitch) {
  auto button = control(name);
  button.gotoLook(terminalSwitch ? 2 : 1);
  button.on(platform::Input::Press, QStringLiteral("toggle"),
            [this, name, &terminalSwitch](const auto&) { terminalSwitch = flipSwitch(name); });
}

// A table period of 0 falls back on the terminal: with game_time 90 the period is 90 seconds.
int TimedGame::period() const {
  return table_.period() > 0 ? table_.period() : static_cast<int>(host_.state().game_time);
}

void TimedGame::wireDrawCycle(std::vector<CountdownMark> own) {
  countdown_.setHandlers([this](int r) { tick(r); }, [this] { periodEnd(); });
  // The game's own marks are stored first because setDrawMarks reads them from ownMarks_.
  ownMarks_ = std::move(own);
  setDrawMarks();
  result_.setActions({[this] {
                        syncGroup();
                        sendResult();
                      },
                      [this] {
                        syncGroup();
                        resultFailed();
                      },
                      [this] { return shown(); }});
  result_.setVisit(&visit_);
}

void TimedGame::setDrawMarks() {
  std::vector<CountdownMark> marks;
  QList<int> resyncs = table_.resync.marks;
  // A period of 180 adds re-syncs at 60 and 120 but not at 180 itself; a period of 60 adds none.
  if (table_.resyncEveryMinute && period() > 60)
    for (int m = 60; m < period(); m += 60) resyncs << m;
  for (int at : resyncs) marks.push_back({at, [this] { timeFix(); }});
  if (table_.lastCallAt >= 0) marks.push_back({table_.lastCallAt, [this] { lastCall(); }});
  marks.push_back({table_.closeAt, [this] { closeOfBetting(); }});
  marks.push_back({table_.askAt, [this] { askResult(); }});
  for (const auto& m : ownMarks_) marks.push_back(m);
  marks_.set(std::move(marks));
}

void TimedGame::resultFailed() {
  if (!table_.resultFailureSignsOut) {
    leaveToLobby();
    return;
  }
  if (shown()) leave(shell::screens::login);
}

void TimedGame::tick(int r) {
  if (table_.ticksOnlyWhenShown && !shown()) return;
  tickText(r);
  if (!(table_.marksWaitWhileFrozen && countdown_.frozen())) marks_.pass(r);
  // Asks again whether the game is shown, although the tick may have begun on screen.
  if (shown()) ticked(r);  // a mark may have left the game
}

void TimedGame::periodEnd() {
  if (table_.periodEndOnlyWhenShown && !shown()) return;
  // The last tick's marks, should a re-sync have jumped over them.
  if (table_.periodEndRunsLeftMarks && shown()) marks_.pass(0);
  if (!table_.nextPeriodBeforeShow) endOfDraw();
  if (table_.nextPeriodByTheGame) {
    endOfDraw();
    return;
  }
  if (table_.nextPeriodTakesTimeFix) {
    // The correction is spent once: a period of 60 with time_fix 5 runs 65 seconds, and clearing
    // it lets the following one run 60.
    countdown_.replace(table_.period() + static_cast<int>(host_.state().time_fix));
    host_.state().time_fix = 0;
  } else {
    countdown_.replace(table_.period());
  }
  beginPeriod();
  // In this order the draw's end already sees the new period's number and its fresh countdown.
  if (table_.nextPeriodBeforeShow) endOfDraw();
}

void TimedGame::timeFix() {
  ResyncHandlers h;
  h.remaining = [this] { return countdown_.remaining(); };
  // The period's number is noted at sending, so where the table binds re-syncs to a period, a
  // reply asked for in period 4 and arriving in period 5 is dropped.
  h.adopt = [this, period = period_](int s) {
    if (table_.resyncBelongsToPeriod && period != period_) return;
    if (table_.resyncAtZeroEndsPeriod && s <= 0) {
      if (table_.resyncClearsTimeFix) host_.state().time_fix = 0;
      // The server says the period is over, so the countdown is halted at 0 and the marks still
      // waiting run before periodEnd, which starts the next one. Returning here keeps the code
      // below from putting the old s back.
      countdown_.stop();
      countdown_.setRemaining(0);
      marks_.pass(0);
      periodEnd();
      return;
    }
    countdown_.replace(s);
    // Must follow replace(), so that the server's seconds are the value that stands.
    if (table_.resyncKeepsServerSeconds) countdown_.setRemaining(s);
    if (table_.resyncClearsTimeFix) host_.state().time_fix = 0;
    // Marks the shorter countdown jumped over run now, in order.
    if (table_.resyncRunsJumpedMarks) marks_.pass(s);
    resynced();
  };
  h.close = [this, period = period_] {
    if (!table_.resyncBelongsToPeriod || period == period_) leaveToLobby();
  };
  if (table_.resyncElapsed)
    h.elapsed = [read = table_.resyncElapsed, period = period()](const shell::ServerReply& r) {
      return read(r, period);
    };
  sendResync(host_, visit_, table_.resync, table_.gameId(), period(), std::move(h),
             table_.resyncBelongsToDraw ? Belongs::Draw : Belongs::Visit);
}

void TimedGame::askResult() {
  resultDue();
  // The draw moves on before begin(), so the result is asked for under the new draw.
  if (table_.askStartsNextDraw) visit_.nextDraw();
  result_.begin();
}

void TimedGame::sendResult() {
  resultAsked();
  sendResultRequest(host_, visit_, result_, table_.gameId(),
                    {[this, serial = flight_.serial()](const shell::ServerReply& r) { resultShow(r, serial); },
                     [this] {
                       if (table_.resultFailureSignsOut)
                         leave(shell::screens::login);
                       else
                         leaveToLobby();
                     }});
}

// Joins a period already running and returns whether betting is open. With reopenFrom 15 and askAt
// 5, entering at 20 returns true, at 10 closes the betting and leaves the result to its mark, and
// at 4 closes it and asks at once.
bool TimedGame::enterPeriod() {
  const int r = countdown_.remaining();
  beginPeriod();
  marks_.skipFrom(r);
  if (r >= table_.reopenFrom) return true;
  closeBetting();
  if (r <= table_.askAt) askResult();
  return false;
}

void TimedGame::beginPeriod() {
  // Late re-sync replies are told apart by this number, so it goes up for every new period, entry
  // and reset.
  ++period_;
  marks_.newPeriod();
}

void TimedGame::stakeRefused(StakeOutcome outcome) {
  // Silent outcomes end here, before any of the game's messages can show.
  if (board_.rules().isSilent(outcome)) return;
  switch (outcome) {
    case StakeOutcome::Placed:
    case StakeOutcome::Gated:
      return;
    case StakeOutcome::DrawLimit:
      drawLimitReached();
      return;
    case StakeOutcome::TableLimit:
      tableLimitReached();
      return;
    case StakeOutcome::TopUp:
      topUpNeeded();
      return;
  }
}

// True only when the stakes were doubled. With tellTopUp false a missing credit still returns
// false, but no message is shown.
bool TimedGame::doublingDone(const DoubleOutcome& out, bool tellTopUp) {
  switch (out.kind) {
    case DoubleOutcome::Ignored:
      return false;
    case DoubleOutcome::TableLimit:
      stakeRefused(StakeOutcome::TableLimit);
      return false;
    case DoubleOutcome::TopUp:
      if (tellTopUp) stakeRefused(StakeOutcome::TopUp);
      return false;
    case DoubleOutcome::Doubled:
      break;
  }
  return true;
}

// Takes the visit, the board's generation and its stakes together, so a later reply can be matched
// to the board it was sent from.
SentTicket TimedGame::boardTicket() { return flight_.send(visit_.number(), board_.generation(), board_.stakes()); }

void TimedGame::ticketLanded(const SentTicket& sent) {
  flight_.landed(sent);
  syncGroup();
}

void TimedGame::sendTicket(const SentTicket& sent, const shell::ServerRequest& request) {
  // OnScreenOnly clears the mark only on the sending visit and AllAnywhere clears it on a reply or
  // a failure wherever the player is; the remaining choice does so for replies alone.
  const bool replyAnywhere = table_.flightClear != FlightClear::OnScreenOnly;
  const bool failureAnywhere = table_.flightClear == FlightClear::AllAnywhere;
  // The reply acts only on the visit it was sent from; the in-flight mark clears as the table says.
  shell::ServerHandlers h;
  h.reply = [this, sent, replyAnywhere, current = visit_.stillCurrent()](const QString& text) {
    if (replyAnywhere) ticketLanded(sent);
    if (!current()) return;
    // May be the second landing for this ticket; the flight's watcher hears nothing new, since
    // setBusy reports only changes.
    ticketLanded(sent);
    shell::handleGuarded(
        text, [this, sent](const shell::ServerReply& r) { ticketReply(sent, r); }, [this] { leaveToLobby(); });
  };
  h.failure = [this, sent, failureAnywhere, current = visit_.stillCurrent()](const QString&) {
    if (failureAnywhere) ticketLanded(sent);
    if (!current()) return;
    ticketLanded(sent);
    leaveToLobby();
  };
  games::sendTicket(host_, request, std::move(h));
}

void TimedGame::sendBoardTicket(const SentTicket& sent, BetValues values, const QString& autoClaimSwitch) {
  // The total is read from the board now, not from sent, so call this before the board changes or
  // total_bet will differ from the stakes recorded in sent.
  values.totalBet = board_.total();
  values.printStat = control(autoClaimSwitch).look() == 2 ? 2 : 1;
  sendTicket(sent, ticketRequest(host_.state(), table_.gameId(), table_.bet, values));
}

std::optional<TicketPrint> TimedGame::printAccepted(const QString& printSwitch, const shell::ServerReply& reply,
                                                    const QString& id) {
  // No value means printing is switched off, so nothing was tried.
  if (control(printSwitch).look() != 2) return std::nullopt;
  return printTicketFromReply(host_, table_.ticket, reply, id);
}

void TimedGame::ticketReply(const SentTicket& sent, const shell::ServerReply& r) {
  if (shell::statusIsTrue(r.status())) {
    ticketAccepted(sent, r);
  } else if (table_.expiredToLogin && shell::statusIsFalse(r.status()) &&
             r.json().value(QStringLiteral("msg")) == QJsonValue(QStringLiteral("Expired"))) {
    leave(shell::screens::login);
  } else {
    ticketRefused(r);
    leaveToLobby();
  }
}

bool TimedGame::sendClaim(const QString& id, ClaimActions a) {
  a.screenShown = visit_.stillCurrent();
  a.rule = table_.claimRule;
  a.balanceKey = table_.claimBalanceKey;
  // A leave action set by the caller is kept, whereas its screenShown, rule and balanceKey have
  // just been overwritten.
  if (!a.leave) a.leave = [this] { leaveToLobby(); };
  return games::sendClaim(host_, table_.gameId(), id, board_, flight_, std::move(a));
}

void TimedGame::restart(RestartActions actions, const shell::KeyMap& keys, std::optional<bool> withPrinter) {
  sendRestart(host_, visit_, *table_.launch, board_, flight_, std::move(actions), keys, withPrinter);
}

void TimedGame::leave(const QString& to) {
  // The game's hook runs first, while the visit and countdown are still live. Visit, result and
  // countdown are then ended before the new screen shows, so none of them acts on it.
  leaving(to);
  closeBetting();
  visit_.end();
  result_.cancel();
  countdown_.stop();
  if (!(table_.expiryKeepsSounds && to == shell::screens::login)) sounds_.stopAll();
  syncGroup();
  host_.show(to);
}

void TimedGame::leaveToLobby() { leave(shell::screens::lobby); }

void TimedGame::resetCore() {
  countdown_.stop();
  visit_.end();
  result_.cancel();
  board_.empty();
  board_.forgetRepeat();
  // reset() lowers the busy flag but keeps the serial counting, so a late reply to an old ticket
  // cannot clear the flag of a newer one.
  flight_.reset();
  beginPeriod();
  result_.resetBudget();
}

}  // namespace games

// The draw cycle: the countdown and its marks, the re-sync and the result request.
#include "games/twelve_boards/twelve_board.h"

#include "games/kernel/resync.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_line.h"
#include "shell/host/screens.h"
#include "shell/launchers/reply_keys.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"

#include <cmath>

namespace games {

void TwelveBoard::tick(int r) {
  if (!shown()) return;
  auto clock = c(table_.names.time);
  if (clockShown()) clock.setText(table_.clockText(r));
  if (r < kernel_.reopenFrom) {
    clock.setTextColor(table_.clockUrgentColour);
    play(table_.sounds.tick);
    if (!table_.texts.noMoreBets.isEmpty()) notice(Notice::Strip, table_.texts.noMoreBets);
    closingTick(r);
  } else {
    clock.setTextColor(table_.clockColour);
  }
  marks_.pass(r);
}

void TwelveBoard::markClose() {
  // With printing off the board goes out by itself; an empty board sends nothing.
  if (c(table_.names.printToggle).look() == 1 && board_.total() >= table_.sendFrom) sendTicket();
  if (phase_ == Phase::Betting) setPhase(Phase::Closed);
  closeBetting();
  notice(Notice::Strip, table_.texts.noMoreBets);
  play(QStringLiteral("no_more_sound"));
}

void TwelveBoard::resync() {
  shell::GuardedHandlers h;
  h.screenShown = [this, period = period_] { return period == period_; };
  h.reply = [this](const shell::ServerReply& r) {
    const int s = kernel_.period() - r.whole(QStringLiteral("seconds"), 0, kernel_.period());
    switch (resyncAction(kernel_.resync, remaining(), s)) {
      case ResyncAction::Adopt:
        endPeriodAt(s);
        return;
      case ResyncAction::Close:
        leave(shell::screens::lobby);
        return;
      case ResyncAction::Keep:
        return;
    }
  };
  h.unreadable = [this] { leave(shell::screens::lobby); };
  h.failure = [](const QString&) {};
  host_.services().server->send(shell::timeRequest(kernel_.gameId()), visit_.guard(h));
}

void TwelveBoard::endPeriodAt(int s) {
  host_.state().time_fix = 0;
  if (s <= 0) {
    // No time left: the period ends now, with every mark it still owes.
    countdown_.stop();
    countdown_.setRemaining(0);
    marks_.pass(0);
    countdownEnded();
    return;
  }
  countdown_.replace(s);
  marks_.pass(s);  // what the shortened countdown jumped over happens now, in order
}

void TwelveBoard::beginPeriod() {
  ++period_;
  marks_.newPeriod();
}

void TwelveBoard::finishDraw() {
  visit_.nextDraw();
  drawn_ = {};
}

void TwelveBoard::setPhase(Phase p) {
  if (phase_ == Phase::Show && p != Phase::Show) endTicketLine(host_, kernel_.screen());
  phase_ = p;
  visit_.setShowing(p == Phase::Show);
  visit_.setRestartPending(p == Phase::Starting);
}

void TwelveBoard::askResult() {
  sendResultRequest(host_, visit_, result_, kernel_.gameId(),
                    {[this, serial = flight_.serial()](const shell::ServerReply& r) { takeResult(r, serial); },
                     [this] { leave(shell::screens::lobby); }});
}

void TwelveBoard::takeResult(const shell::ServerReply& r, int ticketSerial) {
  // Everything is read before anything is stored: a reply that fails anywhere changes nothing.
  const double credit = r.number(QStringLiteral("credit"));
  // A drawn position off the board is unreadable, not clamped onto it.
  const double number = r.number(QStringLiteral("winNumber"));
  if (number != std::floor(number) || number < 0 || number >= kBoardPositions)
    throw shell::ReplyError(QStringLiteral("winNumber outside the board"));
  const double drawNumber =
      table_.resultCarriesDrawNumber ? r.number(QStringLiteral("game_play")) : host_.state().game_count;
  const QString nextDraw = r.text(QStringLiteral("next_draw"));
  if (table_.nextDrawChars > 0 && nextDraw.size() < 11 + table_.nextDrawChars)
    throw shell::ReplyError(QStringLiteral("next_draw too short"));
  const double won = r.number(table_.wonKey);
  const double bonus = table_.bonusKey.isEmpty() || !r.has(table_.bonusKey) ? 1 : r.number(table_.bonusKey);
  // History is only shown: an entry the strip cannot draw hides its item or ends the strip there.
  shell::Numbers history, historyBonus;
  QStringList times;
  shell::applyKeys(r, {shell::drawsKey(table_.historyKey, history), shell::drawTimesKey(table_.historyTimeKey, times),
                       shell::drawsKey(table_.historyBonusKey, historyBonus)});
  const auto limits = updatedLimits(r);
  readResult(r);

  drawn_.received = true;
  drawn_.position = static_cast<int>(number);
  drawn_.won = won;
  drawn_.bonus = bonus;
  balance() = board_.creditLessBoard(credit, flight_, ticketSerial);
  g_.winPosition = number;
  host_.state().game_count = drawNumber;
  host_.state().next_draw_time = table_.nextDrawChars > 0 ? nextDraw.mid(11, table_.nextDrawChars) : nextDraw;
  if (limits) board_.setLimits(*limits);
  g_.history = history;
  g_.historyTime = times;
  g_.historyBonus = historyBonus;
  resultTaken();
}

}  // namespace games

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

void TwelveBoard::tickText(int r) {
  auto clock = control(t_.names.time);
  if (clockShown()) clock.setText(t_.clockText(r));
  if (r < table_.reopenFrom) {
    clock.setTextColor(t_.clockUrgentColour);
    play(t_.sounds.tick);
    if (!t_.texts.noMoreBets.isEmpty()) notice(Notice::Strip, t_.texts.noMoreBets);
    closingTick(r);
  } else {
    clock.setTextColor(t_.clockColour);
  }
}

void TwelveBoard::markClose() {
  // With printing off the board goes out by itself; an empty board sends nothing.
  if (control(t_.names.printToggle).look() == 1 && board_.total() >= t_.sendFrom) sendTicket();
  if (phase_ == Phase::Betting) setPhase(Phase::Closed);
  closeBetting();
  notice(Notice::Strip, t_.texts.noMoreBets);
  play(QStringLiteral("no_more_sound"));
}

void TwelveBoard::finishDraw() {
  visit_.nextDraw();
  drawn_ = {};
}

void TwelveBoard::setPhase(Phase p) {
  if (phase_ == Phase::Show && p != Phase::Show) endTicketLine(host_, table_.screen());
  phase_ = p;
  visit_.setShowing(p == Phase::Show);
  visit_.setRestartPending(p == Phase::Starting);
}

void TwelveBoard::takeResult(const shell::ServerReply& r, int ticketSerial) {
  // Everything is read before anything is stored: a reply that fails anywhere changes nothing.
  const double credit = r.number(QStringLiteral("credit"));
  // A drawn position off the board is unreadable, not clamped onto it.
  const double number = r.number(QStringLiteral("winNumber"));
  if (number != std::floor(number) || number < 0 || number >= kBoardPositions)
    throw shell::ReplyError(QStringLiteral("winNumber outside the board"));
  const double drawNumber =
      t_.resultCarriesDrawNumber ? r.number(QStringLiteral("game_play")) : host_.state().game_count;
  const QString nextDraw = r.text(QStringLiteral("next_draw"));
  if (t_.nextDrawChars > 0 && nextDraw.size() < 11 + t_.nextDrawChars)
    throw shell::ReplyError(QStringLiteral("next_draw too short"));
  const double won = r.number(t_.wonKey);
  const double bonus = t_.bonusKey.isEmpty() || !r.has(t_.bonusKey) ? 1 : r.number(t_.bonusKey);
  // History is only shown: an entry the strip cannot draw hides its item or ends the strip there.
  shell::Numbers history, historyBonus;
  QStringList times;
  shell::applyKeys(r, {shell::drawsKey(t_.historyKey, history), shell::drawTimesKey(t_.historyTimeKey, times),
                       shell::drawsKey(t_.historyBonusKey, historyBonus)});
  const auto limits = updatedLimits(r);
  readResult(r);

  drawn_.received = true;
  drawn_.position = static_cast<int>(number);
  drawn_.won = won;
  drawn_.bonus = bonus;
  balance() = serverBalance(credit, ticketSerial);
  g_.winPosition = number;
  host_.state().game_count = drawNumber;
  host_.state().next_draw_time = t_.nextDrawChars > 0 ? nextDraw.mid(11, t_.nextDrawChars) : nextDraw;
  if (limits) board_.setLimits(*limits);
  g_.history = history;
  g_.historyTime = times;
  g_.historyBonus = historyBonus;
  resultTaken();
}

}  // namespace games

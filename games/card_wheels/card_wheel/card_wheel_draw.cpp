// The draw cycle: the countdown and its marks, the time re-sync, the result request and its
// reply, and the history strip.
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "games/kernel/stake_limits.h"
#include "shell/launchers/reply_keys.h"

#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/startup/sounds/shared_sounds.h"
#include "shell/ticket/time_text.h"

#include <cmath>

namespace games {

// The text is written only for r from 0 up to, but not including, the period, and not while
// rotationWait_ holds the round for its result. The colour ignores that wait: with
// countdownColours on, 9 turns red and 10 is still green.
void CardWheel::tickText(int r) {
  if (!rotationWait_ && r < t_.period() && r >= 0) control(t_.names.timer).setText(countdownText(r));
  if (t_.countdownColours) control(t_.names.timer).setTextColor(r < 10 ? QColor(0xff0000) : QColor(0x00ff00));
}

void CardWheel::ticked(int r) {
  if (r < 10 && (r > 0 || t_.tickAtZero)) {
    play(&shell::SharedSounds::fortune_timer_snd);
    control(t_.names.info).setText(QStringLiteral("No more bets."));
  }
}

// Pairs with applyResult: the countdown's end and the result can come in either order, and
// whichever is second starts the spin. winReceived_ stays set until endDraw, while rotationWait_
// is cleared by the late result.
void CardWheel::endOfDraw() {
  if (winReceived_)
    startSpin();
  else
    rotationWait_ = true;
}

// Gathers and checks the whole reply without changing the game, so a ReplyError thrown here leaves
// balance, slot and history as they were. applyResult does the storing.
CardWheelResult CardWheel::readResult(const shell::ServerReply& r) const {
  using shell::ReplyError;
  using shell::ServerReply;
  CardWheelResult out;
  out.credit = r.number(QStringLiteral("credit"));
  out.slot = cardWheelSlot(t_, r.number(QStringLiteral("winNumber")));
  if (out.slot < 0) throw ReplyError(QStringLiteral("winNumber is not on the board"));
  out.drawNumber = r.number(QStringLiteral("game_play"));
  const QString next = r.text(QStringLiteral("next_draw"));
  // The time of day is cut from fixed places, characters 11 to 18, which is why 19 are needed:
  // "YYYY-MM-DD 14:30:00" yields "14:30:00".
  if (next.size() < 19) throw ReplyError(QStringLiteral("next_draw too short"));
  out.nextDraw = next.mid(11, 8);
  out.win = r.number(QStringLiteral("winAmount"));
  out.multiplier = r.has(t_.multiplierKey) ? r.number(t_.multiplierKey) : 1;
  out.limits = updatedLimits(r);
  // History that is missing leaves the strip as it is; an entry that does not read is a draw not
  // made, which the strip draws as its Part says.
  auto numbers = [&r](const QString& key, QList<double>& into) {
    if (!r.has(key)) return false;
    into = shell::readDraws(r, key);
    return true;
  };
  auto texts = [&r](const QString& key, QStringList& into) {
    if (r.has(key)) into = shell::readDrawTimes(r, key);
  };
  switch (t_.history) {
    case HistoryKind::SlotObjects:
      if (r.has(QStringLiteral("history"))) {
        const shell::DrawSlots past = shell::readDrawSlots(r, QStringLiteral("history"));
        out.history = past.draws;
        out.historyTime = past.times;
        out.historyBonus = past.bonuses;
        // An empty list counts as no history here, so the strip is kept. For the other two kinds a
        // key that is present but has no entries does count, and applyResult then empties the
        // strip's list of draws.
        out.hasHistory = !past.draws.isEmpty();
      }
      break;
    case HistoryKind::CardNumbers:
      out.hasHistory = numbers(QStringLiteral("history"), out.history);
      numbers(QStringLiteral("history_bonus"), out.historyBonus);
      texts(QStringLiteral("history_time"), out.historyTime);
      break;
    case HistoryKind::SlotsTimed:
      out.hasHistory = numbers(QStringLiteral("history"), out.history);
      texts(QStringLiteral("times"), out.historyTime);
      numbers(QStringLiteral("history_bonus"), out.historyBonus);
      break;
  }
  return out;
}

void CardWheel::applyResult(const CardWheelResult& r, int ticketSerialAtAsk) {
  winReceived_ = true;
  balance() = serverBalance(r.credit, ticketSerialAtAsk);
  winSlot_ = r.slot;
  *g_.drawNumber = r.drawNumber;
  *g_.nextDraw = r.nextDraw;
  win_ = r.win;
  multiplier_ = r.multiplier;
  *g_.multiplier = r.multiplier;
  if (r.limits) setLimits(*r.limits);
  // The countdown has already run out and is waiting on this reply, so the spin begins here. This
  // must come after winSlot_ is stored, since startSpin checks it and picks the wheel's angle from
  // it.
  if (rotationWait_) {
    rotationWait_ = false;
    startSpin();
  }
  if (!r.hasHistory) return;
  if (t_.history == HistoryKind::SlotObjects) {
    // Slot by slot: slots beyond the reply keep their draws.
    for (int i = 0; i < r.history.size(); ++i) {
      // Grows the list just far enough to hold index i, then overwrites that entry. The loop runs
      // over the length of history alone, so times and bonuses must be at least as long.
      auto put = [i](auto& list, const auto& v) {
        while (list.size() <= i) list.append(v);
        list[i] = v;
      };
      put(*g_.history, r.history[i]);
      put(*g_.historyTime, r.historyTime[i]);
      put(*g_.historyBonus, r.historyBonus[i]);
    }
  } else {
    *g_.history = r.history;
    *g_.historyTime = r.historyTime;
    *g_.historyBonus = r.historyBonus;
  }
}

void CardWheel::drawHistory() {
  const auto& n = t_.names;
  auto bonusText = [](double b) { return b > 1 ? QString::number(b, 'g', 15) + QStringLiteral("x") : QString(); };
  for (int i = 0; i < t_.historyCells; ++i) {
    auto cell = control(n.historyCell + QString::number(i));
    const bool has = i < g_.history->size();
    const int slot = has ? cardWheelSlot(t_, g_.history->at(i)) : -1;
    switch (t_.history) {
      case HistoryKind::SlotObjects: {
        if (i < t_.historyTimes) {
          // The first slot without a time ends the whole redraw, so that cell and those after it
          // keep what they showed. With historyTimes at 5 and times only for slots 0 to 2, cells 3
          // onward are untouched.
          if (i >= g_.historyTime->size() || g_.historyTime->at(i).isEmpty()) return;
          control(n.historyTime + QString::number(i)).setText(shell::convertToAMPM(g_.historyTime->at(i)));
        }
        // An unreadable draw leaves this cell's look alone, whereas the other two kinds hide the
        // cell.
        if (slot >= 0) cell.gotoLook(cardWheelLook(t_, slot));
        control(n.historyBonus + QString::number(i)).setText(bonusText(g_.historyBonus->value(i, 0)));
        break;
      }
      case HistoryKind::CardNumbers:
        cell.setVisible(slot >= 0);
        if (slot >= 0) cell.gotoLook(cardWheelLook(t_, slot));
        control(n.historyBonus + QString::number(i)).setText(has ? bonusText(g_.historyBonus->value(i, 0)) : QString());
        break;
      case HistoryKind::SlotsTimed:
        cell.setVisible(slot >= 0);
        if (slot >= 0) cell.gotoLook(cardWheelLook(t_, slot));
        cell.child(QStringLiteral("tme")).setText(has ? g_.historyTime->value(i) : QString());
        break;
    }
  }
}

}  // namespace games

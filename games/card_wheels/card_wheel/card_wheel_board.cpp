// Board and stakes: cells, line buttons, coins, Double, Clear, Repeat, random picks, limits and
// the switch that opens and closes betting.
#include "games/card_wheels/card_wheel/card_wheel.h"

#include "games/card_wheels/card_wheel/card_wheel_design.h"
#include "shell/clips/message_box.h"
#include "shell/startup/sounds/shared_sounds.h"

#include <cmath>

namespace games {

using platform::Input;

// Registers every betting control with betting_, so one open or close switches them all together.
// Handlers capture indexes rather than references to table entries, and the constructor calls this
// once, after t_ is bound.
void CardWheel::wireBetting() {
  const auto& n = t_.names;
  for (int i = 0; i < t_.cells.size(); ++i) {
    betting_.add(t_.cells[i].name, Input::Press, [this, i](const auto&) { pressCell(i); });
    betting_.add(t_.cells[i].name, Input::RightPress, [this, i](const auto&) { removeCell(i); });
  }
  for (int l = 0; l < t_.lines.size(); ++l) {
    betting_.add(t_.lines[l].name, Input::Press, [this, l](const auto&) { pressLine(l); });
    betting_.add(t_.lines[l].name, Input::RightPress, [this, l](const auto&) { removeLine(l); });
  }
  for (int b = 0; b < t_.randomButtons.size(); ++b) {
    const int count = t_.randomCounts.value(b, 1);
    betting_.add(t_.randomButtons[b], Input::Press, [this, count](const auto&) { randomPick(count); });
  }
  for (int k = 0; k < t_.coinNames.size(); ++k)
    betting_.add(t_.coinNames[k], Input::Press, [this, k](const auto&) { chooseCoin(k); });
  betting_.add(n.doubleUp, Input::Press, [this](const auto&) { doubleUp(); });
  betting_.add(n.clear, Input::Press, [this](const auto&) { clearAll(); });
  betting_.add(n.repeat, Input::Click, [this](const auto&) { repeat(); });
  betting_.add(n.buy, Input::Press, [this](const auto&) { buy(); });
  betting_.add(n.claim, Input::Press, [this](const auto&) {
    play(&shell::SharedSounds::selectSnd);
    claim(control(t_.names.claimField).text());
  });
  // Both the main Return key and the keypad's Enter submit the claim, without the select sound the
  // button plays.
  betting_.add(n.claimField, Input::KeyDown, [this](const platform::InputEvent& ev) {
    if (ev.key == Qt::Key_Return || ev.key == Qt::Key_Enter) claim(control(t_.names.claimField).text());
  });
}

void CardWheel::openBetting() { betting_.open(); }

// Either flag hides the pop-up, but only closingHidesPopupAndLight also hides the light ring.
void CardWheel::closeBetting() {
  if (t_.closingHidesPopupAndLight) {
    control(t_.names.popup).setVisible(false);
    control(QStringLiteral("blink_light")).setVisible(false);
  }
  betting_.close();
  if (t_.closingHidesPopup) control(t_.names.popup).setVisible(false);
}

// Look 2 is the staked look and look 1 the plain one. A cell without a stake gets an empty text
// rather than a 0.
void CardWheel::showCell(int slot) {
  const double v = board_.at(slot).value;
  auto cell = control(t_.cells[slot].name);
  cell.gotoLook(v > 0 ? 2 : 1);
  cell.child(QStringLiteral("value_txt")).setText(v > 0 ? QString::number(v, 'f', 0) : QString());
}

// Besides the texts, this copies the board's previous total back to the group, so a change to the
// board should end here. The 'g' format with 15 digits drops trailing zeros: 150 shows as 150 and
// 2.5 as 2.5.
void CardWheel::showTotals() {
  control(t_.names.total).setText(t_.totalPrefix + QString::number(board_.total(), 'g', 15));
  control(t_.names.balance).setText(QString::number(balance(), 'f', 2));
  *g_.previousTotal = board_.previousTotal();
}

void CardWheel::showDrawLimit() { showMessage(QStringLiteral("Draw limit reached.")); }

void CardWheel::showTableLimit() {
  showMessage(QStringLiteral("Maximum allowed = %1").arg(t_.stakes.tableLimit, 0, 'f', 0));
  if (t_.tableLimitShrinksMessage) {
    // Half size about the box's centre, so the notice stays over the board.
    auto box = control(t_.names.message);
    box.setScale(0.5, 0.5);
    // A half-size box reaches a quarter of the full width to each side of the centre: a box 400
    // wide shows 200 wide and starts 100 left of the centre.
    box.setX(kCardMessageBox.center().x() - kCardMessageBox.width() / 4);
    box.setY(kCardMessageBox.center().y() - kCardMessageBox.height() / 4);
  }
}

// The one path for adding a coin to a cell, shared by cells, lines and random picks. A placed
// stake also clears the status line, resets the win text and hides an open message.
void CardWheel::stakeOn(int slot) {
  if (!hasLimit_.value(slot)) {
    // No limit came for this cell: it takes no stake and says so only for the table limit.
    if (board_.total() + coin_ > t_.stakes.tableLimit) showTableLimit();
    return;
  }
  const StakeOutcome out = board_.stake(slot, coin_, balance());
  if (out != StakeOutcome::Placed) {
    stakeRefused(out);
    return;
  }
  showCell(slot);
  play(&shell::SharedSounds::bet_snd);
  showTotals();
  control(t_.names.info).setText({});
  control(t_.names.win).setText(t_.winTextAtEntry);
  shell::clips::hideMessage(control(t_.names.message));
}

// The coin sound answers the press itself, so it plays even when the stake is then refused.
void CardWheel::pressCell(int slot) {
  play(&shell::SharedSounds::coin_snd);
  stakeOn(slot);
}

// Each member is staked and judged on its own, so a line can end up partly staked. With coin 5, a
// line of four cells asks for up to 20.
void CardWheel::pressLine(int line) {
  for (int slot : t_.lines[line].members) stakeOn(slot);
}

// Does nothing, not even a sound, when the board has no stake to give back.
void CardWheel::removeCell(int slot) {
  if (!board_.takeBack(slot, balance())) return;
  play(&shell::SharedSounds::clear_sound);
  showCell(slot);
  showTotals();
}

// The totals are refreshed once after the loop, and no sound is played.
void CardWheel::removeLine(int line) {
  for (int slot : t_.lines[line].members)
    if (board_.takeBack(slot, balance())) showCell(slot);
  showTotals();
}

void CardWheel::clearAll() {
  play(&shell::SharedSounds::click_sound);
  board_.clear(balance(), flight_);
  for (int i = 0; i < board_.size(); ++i) showCell(i);
  showTotals();
}

void CardWheel::repeat() {
  play(&shell::SharedSounds::click_sound);
  // Too late to repeat: with reopenFrom at 15, a press at 14 seconds only clicks, while one at 15
  // goes through.
  if (countdown_.remaining() < t_.reopenFrom) return;
  const RepeatOutcome out = board_.repeat(balance());
  if (!out.done) return;
  for (int i = 0; i < board_.size(); ++i) showCell(i);
  // A repeat can succeed in part: the accepted stakes stand and the notice tells of the refused
  // ones.
  if (!out.refused.isEmpty()) showDrawLimit();
  control(t_.names.win).setText(t_.winTextAtEntry);
  showTotals();
}

// Multiplies the stakes by the table's `doubling` factor. The table limit ends it with a message
// and no click; another refusal ends it silently unless doubleSoundBeforeFunds asks for the click.
void CardWheel::doubleUp() {
  const DoubleOutcome out = board_.multiply(t_.doubling, balance());
  if (out.kind == DoubleOutcome::TableLimit) {
    showTableLimit();
    return;
  }
  if (t_.doubleSoundBeforeFunds || out.kind == DoubleOutcome::Doubled) play(&shell::SharedSounds::click_sound);
  if (out.kind != DoubleOutcome::Doubled) return;
  for (int i = 0; i < board_.size(); ++i) showCell(i);
  if (!out.refused.isEmpty()) showDrawLimit();
  showTotals();
}

// RefundThenPick empties the board first, so its picks are the only stakes. The other two add to
// what is already there, and LuckyOne ignores `count`.
void CardWheel::randomPick(int count) {
  const auto random = host_.services().random;
  const int cells = board_.size();
  switch (t_.random) {
    case RandomPick::RefundThenPick:
      board_.clear(balance(), flight_);
      for (int i = 0; i < cells; ++i) showCell(i);
      // Picks the rule refuses are not replaced by others.
      for (int slot : pickDistinct(count, cells, random)) stakeOn(slot);
      play(&shell::SharedSounds::bet_snd);
      // stakeOn refreshes the totals only for a placed stake, so this covers the case where every
      // pick was refused after the clearing.
      showTotals();
      break;
    case RandomPick::ShuffleKeep:
      for (int slot : pickDistinct(count, cells, random)) stakeOn(slot);
      break;
    case RandomPick::LuckyOne:
      for (int slot : pickDistinct(1, cells, random)) stakeOn(slot);
      break;
  }
}

void CardWheel::chooseCoin(int index) {
  if (t_.coinSoundOnChoice) play(&shell::SharedSounds::coin_snd);
  for (const QString& name : t_.coinNames) control(name).gotoLook(1);
  // An index beyond the coin list falls back to 2, the coin chosen on entry.
  coin_ = t_.coins.value(index, 2);
  play(&shell::SharedSounds::coin_clickSnd);
  control(t_.coinNames.value(index)).gotoLook(2);
}

// Cell i reads entry i + stakeOffset: with an offset of 1, cell 0 takes list[1], and 12 cells need
// 13 entries. A missing or non-finite entry marks the cell as having no limit, and stakeOn then
// refuses it.
void CardWheel::setLimits(const QList<double>& list) {
  board_.setLimits(list, 0, -1, t_.stakeOffset);
  hasLimit_.clear();
  for (int i = 0; i < board_.size(); ++i) {
    const qsizetype at = i + t_.stakeOffset;
    hasLimit_ << (at < list.size() && std::isfinite(list[at]));
  }
}

// Empties the stakes without handing the balance to the board, unlike clearAll, which gives it the
// balance and the ticket in flight.
void CardWheel::resetBoard() {
  board_.empty();
  for (int i = 0; i < board_.size(); ++i) showCell(i);
  showTotals();
}

}  // namespace games

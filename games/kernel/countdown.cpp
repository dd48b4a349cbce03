/*
 * Runs a period as a replaceable one-second timer and, separately, keeps a list of one-shot marks
 * that the caller feeds with the seconds left; nothing here connects the two. The timer's hooks
 * look up the handlers at each call, so setting new ones needs no new timer.
 */
#include "games/kernel/countdown.h"

#include <algorithm>

namespace games {

void CountdownMarks::set(std::vector<CountdownMark> marks) {
  std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.at > b.at; });
  slots_.clear();
  for (auto& m : marks) slots_.push_back({std::move(m), false});
}

void CountdownMarks::pass(int remaining) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].done || remaining > slots_[i].mark.at) continue;
    // Set before firing: if the mark calls newPeriod, setting it afterwards would undo the reset
    // and keep this mark silent for the whole next period.
    slots_[i].done = true;
    if (slots_[i].mark.fire) slots_[i].mark.fire();  // may start a new period: re-read slots
  }
}

void CountdownMarks::skipFrom(int remaining) {
  for (auto& s : slots_)
    if (s.mark.at >= remaining) s.done = true;
}

void CountdownMarks::newPeriod() {
  for (auto& s : slots_) s.done = false;
}

bool CountdownMarks::fired(int at) const {
  for (const auto& s : slots_)
    if (s.mark.at == at) return s.done;
  return false;
}

Countdown::Countdown(platform::Scheduler& scheduler, QString handlerKey)
    : scheduler_(scheduler), key_(std::move(handlerKey)), timer_(scheduler.makeTimer(1, 1)) {}

Countdown::~Countdown() { stop(); }

void Countdown::setHandlers(Tick tick, std::function<void()> complete) {
  tick_ = std::move(tick);
  complete_ = std::move(complete);
}

void Countdown::unhook() {
  if (!timer_) return;
  timer_->offTick(key_);
  timer_->offComplete(key_);
}

void Countdown::stop() {
  if (!timer_) return;
  timer_->stop();
  unhook();
}

void Countdown::replace(int seconds) {
  stop();
  timeLeft_ = seconds;
  remaining_ = seconds;
  timer_ = scheduler_.makeTimer(1000, std::max(seconds, 0));
  timer_->onTick(key_, [this](int ticks) {
    // With 30 seconds set, a tick count of 3 gives 30 - 3 = 27.
    remaining_ = timeLeft_ - ticks;
    if (tick_) tick_(remaining_);
  });
  timer_->onComplete(key_, [this] {
    if (complete_) complete_();
  });
  // Zero or a negative length leaves the new timer idle.
  if (seconds > 0) timer_->start();
}

}  // namespace games

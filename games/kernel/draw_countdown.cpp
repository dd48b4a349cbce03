/*
 * Turns a shell countdown's elapsed ticks into seconds left, working through pointers so that an
 * owned countdown and a group's shared one take the same path. Handlers are installed as hooks on
 * that countdown, while replacing and stopping go straight to it. The marks are independent and
 * move only when the caller passes them the seconds left.
 */
#include "games/kernel/draw_countdown.h"

#include <algorithm>

namespace games {

void CountdownMarks::set(std::vector<CountdownMark> marks) {
  std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.at > b.at; });
  slots_.clear();
  for (auto& m : marks) slots_.push_back({std::move(m), false});
}

void CountdownMarks::pass(int remaining) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // If a re-sync drops the time from 12 to 4 with marks at 10 and 5 still waiting, the next pass
    // fires 10, then 5.
    if (slots_[i].done || remaining > slots_[i].mark.at) continue;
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

DrawCountdown::DrawCountdown(platform::Scheduler& scheduler, QString handlerKey)
    : scheduler_(scheduler),
      own_(std::make_unique<Own>(handlerKey)),
      cd_(&own_->cd),
      left_(&own_->left),
      remaining_(&own_->remaining) {
  cd_->placeholder(scheduler);
}

DrawCountdown::DrawCountdown(platform::Scheduler& scheduler, shell::Countdown& group, double& left, double& remaining)
    : scheduler_(scheduler), cd_(&group), left_(&left), remaining_(&remaining) {}

DrawCountdown::~DrawCountdown() {
  *alive_ = false;
  // A group's countdown is left running; only an owned one ends with this object.
  if (own_) cd_->stop();
}

void DrawCountdown::setHandlers(Tick tick, std::function<void()> complete) {
  tick_ = std::move(tick);
  complete_ = std::move(complete);
  // The hooks outlive this object in a group; the token tells them it is gone.
  std::weak_ptr<bool> alive = alive_;
  cd_->onTick = [this, alive](int ticks) {
    // Must come before any use of a member, since `this` may dangle by now.
    const auto a = alive.lock();
    if (!a || !*a) return;
    *remaining_ = *left_ - ticks;
    if (tick_) tick_(remaining());
  };
  cd_->onComplete = [this, alive] {
    const auto a = alive.lock();
    if (!a || !*a) return;
    if (complete_) complete_();
  };
}

// 125 gives 125 / 60 = 2 and 125 % 60 = 5, so "02 : 05". The first zero is literal, so the
// two-digit minutes hold up to 599 seconds.
QString countdownText(int r) { return QStringLiteral("0%1 : %2").arg(r / 60).arg(r % 60, 2, 10, QLatin1Char('0')); }

void DrawCountdown::stop() { cd_->stop(); }

void DrawCountdown::replace(int seconds) { cd_->replace(scheduler_, seconds); }

}  // namespace games

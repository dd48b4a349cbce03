#pragma once
// A game's one-second draw countdown with the game's tick and end handlers. The game's own code
// sets `onTick` / `onComplete` once (at its install); whoever makes a new countdown (the launcher,
// the game at the end of a period) calls replace(), which hooks them to the new timer.
#include "platform/timing/repeat_timer.h"
#include "platform/timing/scheduler.h"

#include <QString>

#include <functional>
#include <memory>

namespace shell {

class Countdown {
 public:
  // `tickName` / `completeName` are the handler names the timer hooks them under; `left` and
  // `remaining` are the group's seconds-left fields.
  Countdown(QString tickName, QString completeName, double* left, double* remaining)
      : tickName_(std::move(tickName)), completeName_(std::move(completeName)), left_(left), remaining_(remaining) {}
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;

  // The game's handlers; without them a tick only updates the seconds remaining.
  std::function<void(int ticks)> onTick;
  std::function<void()> onComplete;

  // Stops the running timer and unhooks both handlers from it, so it never ticks again.
  void stop();
  // stop(), then a new timer of 1000 ms repeated `seconds` times (at least once, so a countdown
  // never runs without end), seconds left and remaining set to it, started with both handlers.
  void replace(platform::Scheduler& scheduler, int seconds);
  // An unstarted timer without handlers, put in place by the start-up; the old one is stopped.
  void placeholder(platform::Scheduler& scheduler, qint64 periodMs = 1, int repeatCount = 1);

  const std::shared_ptr<platform::RepeatTimer>& timer() const { return timer_; }
  bool running() const { return timer_ && timer_->running(); }
  const QString& tickName() const { return tickName_; }
  // The group's seconds-left fields it counts in.
  double& secondsLeft() const { return *left_; }
  double& secondsRemaining() const { return *remaining_; }

 private:
  void hook();

  QString tickName_, completeName_;
  double* left_;
  double* remaining_;
  std::shared_ptr<platform::RepeatTimer> timer_;
};

}  // namespace shell

#pragma once
// A draw show's tweens one after another (a card flying in, then turning over, then a pause),
// on the visit's tweener, so leaving stops the sequence wherever it is.
#include "games/kernel/visit.h"

#include <functional>
#include <vector>

namespace games {

class TweenSequence {
 public:
  explicit TweenSequence(Visit& visit) : visit_(visit) {}

  TweenSequence& tween(platform::Node* node, platform::TweenTo to, qint64 ms,
                       platform::Ease e = platform::kDefaultEase);
  TweenSequence& pause(qint64 ms);
  TweenSequence& call(std::function<void()> fn);
  // Runs the steps in order; `done` runs after the last.
  void run(std::function<void()> done = {});

 private:
  struct Step {
    platform::Node* node = nullptr;
    platform::TweenTo to;
    qint64 ms = 0;
    platform::Ease ease = platform::Ease::Linear;
    std::function<void()> fn;
  };
  static void next(Visit* visit, std::shared_ptr<std::vector<Step>> steps, std::size_t at, std::function<void()> done);

  Visit& visit_;
  std::vector<Step> steps_;
};

}  // namespace games

/*
 * Plays queued tweens, pauses and calls one at a time, each step's completion starting the next
 * through the visit, so ending the visit breaks the chain.
 */
#include "games/kernel/tween_sequence.h"

namespace games {

TweenSequence& TweenSequence::tween(platform::Node* node, platform::TweenTo to, qint64 ms, platform::Ease e) {
  steps_.push_back({node, to, ms, e, {}});
  return *this;
}

TweenSequence& TweenSequence::pause(qint64 ms) {
  steps_.push_back({nullptr, {}, ms, platform::Ease::Linear, {}});
  return *this;
}

TweenSequence& TweenSequence::call(std::function<void()> fn) {
  steps_.push_back({nullptr, {}, 0, platform::Ease::Linear, std::move(fn)});
  return *this;
}

void TweenSequence::run(std::function<void()> done) {
  // The steps move into a shared vector that the pending callbacks keep alive, so this builder may
  // be refilled or destroyed while they play.
  next(&visit_, std::make_shared<std::vector<Step>>(std::move(steps_)), 0, std::move(done));
  steps_.clear();
}

void TweenSequence::next(Visit* visit, std::shared_ptr<std::vector<Step>> steps, std::size_t at,
                         std::function<void()> done) {
  // An empty sequence arrives here at once, so `done` still runs.
  if (at >= steps->size()) {
    if (done) done();
    return;
  }
  const Step& s = (*steps)[at];
  auto then = [visit, steps, at, done] { next(visit, steps, at + 1, done); };
  if (s.fn) {
    s.fn();
    then();
  } else if (s.node) {
    visit->tweens().to(s.node, s.to, s.ms, s.ease, then);
  } else {
    visit->delay(s.ms, then);
  }
}

}  // namespace games

#pragma once
// A highlight running over the positions of a board, lap after lap: each step pulses one
// position up and back down, and the game lights it; from the second lap on the run stops on the
// position it is told to, and a run that finishes its last lap without stopping has overrun.
#include "platform/display/control.h"
#include "platform/tween/tween.h"

#include <functional>
#include <optional>

namespace games {

struct HighlightRunTiming {
  int positions = 12;
  int laps = 3;  // the run overruns once this many laps are done
  // A step grows the position from a tenth of its size to a little above it and back; the game
  // lights the position's place meanwhile, so the small tile never reads as a gap.
  double fromScale = 0.1, peakScale = 1.1, restScale = 1;
  int growMs = 200, shrinkMs = 100;
};

struct HighlightRunHooks {
  std::function<platform::Control(int position)> position;
  std::function<std::optional<int>()> stopAt;  // where to stop, once it is known
  std::function<void(int position)> step;      // a step begins
  std::function<void(int position)> stopped;
  std::function<void()> overran;
  std::function<bool()> live;  // the screen is still the run's
};

class HighlightRun {
 public:
  HighlightRun(platform::Tweener& tweens, HighlightRunTiming timing = {}) : tweens_(tweens), timing_(timing) {}
  void setHooks(HighlightRunHooks hooks) { hooks_ = std::move(hooks); }

  void start();
  void stop() { running_ = false; }
  bool running() const { return running_; }
  int current() const { return current_; }
  const HighlightRunTiming& timing() const { return timing_; }

 private:
  void stepOn();
  void stepEnded(int position);

  platform::Tweener& tweens_;
  HighlightRunTiming timing_;
  HighlightRunHooks hooks_;
  bool running_ = false;
  int current_ = 0;
  int lap_ = 0;
  int serial_ = 0;  // a new run drops the steps of the last
};

}  // namespace games

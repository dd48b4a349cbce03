#pragma once
// After the draw's show has landed: with a win, the coin shower, the pop-up after a moment and
// its end after a while; without one, only the end after a pause. Every step is a delay of the
// visit, one at a time, so leaving or a new draw cancels what is left.
#include "games/kernel/visit.h"

#include <functional>

namespace games {

struct WinDisplayTiming {
  qint64 popupAfterMs = 1700;  // shower to pop-up
  qint64 popupMs = 4000;       // pop-up to the end
  qint64 noWinMs = 3000;       // landed to the end, without a win
};

class WinDisplay {
 public:
  struct Steps {
    std::function<void()> shower;  // the win is shown at once (coins)
    std::function<void()> popup;
    std::function<void()> end;  // the display is over: board emptied, betting maybe reopened
  };
  WinDisplay(Visit& visit, WinDisplayTiming timing, Steps steps)
      : visit_(visit), timing_(timing), steps_(std::move(steps)) {}

  void start(double won);
  void cancel();
  bool running() const { return visit_.pending(task_); }

 private:
  void after(qint64 ms, const std::function<void()>& step);

  Visit& visit_;
  WinDisplayTiming timing_;
  Steps steps_;
  platform::TaskId task_ = 0;
};

}  // namespace games

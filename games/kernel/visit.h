#pragma once
// One visit of a game's screen. Every delay, interval, timer, frame hook and tween the game
// starts while its screen is shown is made here, so leaving cancels them all in one place; and
// every request is tagged with the visit and the draw it was sent in, so a reply of an earlier
// visit or draw is dropped here rather than in each handler.
#include "platform/timing/repeat_timer.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tween.h"
#include "shell/server/game_server.h"

#include <functional>
#include <memory>
#include <vector>

namespace games {

// Which visit and draw a request was sent in.
struct ReplyTag {
  int visit = 0;
  int draw = 0;
};

// How far a reply must belong to be acted on.
enum class Belongs {
  Visit,  // the same visit (a claim, a ticket, the time re-sync)
  Draw,   // the same visit and the same draw (a result, a restart)
};

class Visit {
 public:
  // `shown`: whether the game's screen is the one shown.
  Visit(platform::Scheduler& scheduler, std::function<bool()> shown);
  ~Visit();
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

  // A new visit: everything of the last one is cancelled and its replies become stale.
  void begin();
  // Leaving: cancels every delay, interval, timer, frame hook and tween of the visit.
  void end();
  // The next draw of this visit: replies tagged with an earlier draw become stale.
  void nextDraw() { ++draw_; }

  // The draw's show (spin, win display) or a restart under way: betting stays closed, whatever a
  // late reply says.
  void setShowing(bool on) { showing_ = on; }
  void setRestartPending(bool on) { restartPending_ = on; }
  bool showing() const { return showing_; }
  bool bettingPhase() const { return !showing_ && !restartPending_; }

  int number() const { return visit_; }
  int draw() const { return draw_; }
  ReplyTag tag() const { return {visit_, draw_}; }
  bool shown() const { return shown_ && shown_(); }
  bool current(const ReplyTag& t, Belongs b = Belongs::Visit) const {
    return shown() && t.visit == visit_ && (b == Belongs::Visit || t.draw == draw_);
  }

  platform::TaskId delay(qint64 ms, std::function<void()> fn);
  platform::TaskId interval(qint64 ms, std::function<void()> fn);
  void cancel(platform::TaskId id);
  bool pending(platform::TaskId id) const { return id && scheduler_.pending(id); }
  // A repeating timer stopped and unhooked when the visit ends.
  std::shared_ptr<platform::RepeatTimer> timer(qint64 periodMs, int repeatCount);
  // Frame hooks by key; a key hooked twice keeps one callback.
  void onFrame(const void* key, std::function<void()> fn);
  void offFrame(const void* key);
  bool hasFrame(const void* key) const { return scheduler_.hasFrameCallback(key); }
  platform::Tweener& tweens() { return *tweens_; }
  platform::Scheduler& scheduler() { return scheduler_; }

  // Whether the visit (and for Draw the draw) of this moment is still the one shown.
  std::function<bool()> stillCurrent(Belongs b = Belongs::Visit) const;
  // Handlers guarded by the visit: an outcome arriving on another screen, visit or (for Draw)
  // draw is dropped. `always` runs first on any outcome, even a dropped one (an in-flight flag).
  shell::GuardedHandlers guard(shell::GuardedHandlers h, Belongs b = Belongs::Visit,
                               std::function<void()> always = {}) const;

 private:
  platform::Scheduler& scheduler_;
  std::function<bool()> shown_;
  std::unique_ptr<platform::Tweener> tweens_;
  std::vector<platform::TaskId> tasks_;
  std::vector<std::weak_ptr<platform::RepeatTimer>> timers_;
  std::vector<const void*> frames_;
  int visit_ = 0;
  int draw_ = 0;
  bool showing_ = false;
  bool restartPending_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace games

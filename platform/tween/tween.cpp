/*
 * Controls are animated by tracks: to appends one and hooks frame on the scheduler, and each frame
 * sets the target properties of the live tracks that have begun. Progress is taken from the clock,
 * not from a count of frames, so a slow frame does not stretch a tween. Ended tracks are flagged
 * dead and erased in one sweep after the loop. End callbacks run after that sweep, because they
 * may append to the list being walked.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Clamping t makes a frame that lands past the end give 1 instead of running beyond the target.
double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::QuadInOut:
      // The two halves meet: at t = 0.5 the second gives -1 + 3 * 0.5 = 0.5, the same as 2 * t *
      // t.
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::QuintIn:
      return std::pow(t, 5);
    case Ease::QuintOut:
      return 1 + std::pow(t - 1, 5);
    case Ease::QuintInOut:
      return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5);
  }
  return t;
}

Tweener::Tweener(Scheduler& scheduler) : scheduler_(scheduler) {}

// The frame hook captures this, so it has to go before the object does; delayed calls still
// waiting are cancelled with it.
Tweener::~Tweener() {
  scheduler_.offFrame(this);
  for (TaskId id : calls_) scheduler_.cancel(id);
}

void Tweener::to(Node* node, const TweenTo& target, qint64 ms, Ease e, std::function<void()> onEnd, qint64 delayMs) {
  if (!node) return;
  Track t;
  t.node = node;
  t.startUs = scheduler_.nowUs() + std::max<qint64>(0, delayMs) * 1000;
  t.durUs = std::max<qint64>(0, ms) * 1000;
  t.e = e;
  t.target = target;
  t.onEnd = std::move(onEnd);
  tracks_.push_back(std::move(t));
  arm();
}

TaskId Tweener::delayedCall(qint64 ms, std::function<void()> fn) {
  TaskId id = scheduler_.delay(ms, std::move(fn));
  // Ids of calls that have already run are swept out at each new call, so the list holds little
  // more than what is still waiting.
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [this](TaskId t) { return !scheduler_.pending(t); }),
               calls_.end());
  calls_.push_back(id);
  return id;
}

// Tracks are only marked, which leaves the iterators valid if this is called while frame walks the
// list. Delayed calls are not tied to a node and go on.
void Tweener::stopAll(Node* node) {
  for (auto& t : tracks_)
    if (t.node == node) t.dead = true;
}

void Tweener::stopEverything() {
  for (auto& t : tracks_) t.dead = true;
  for (TaskId id : calls_) scheduler_.cancel(id);
  calls_.clear();
}

int Tweener::running() const {
  return static_cast<int>(
      std::count_if(tracks_.begin(), tracks_.end(), [](const Track& t) { return !t.dead && t.node; }));
}

void Tweener::arm() {
  scheduler_.onFrame(this, [this] { frame(); });
}

void Tweener::frame() {
  const qint64 now = scheduler_.nowUs();
  std::vector<std::function<void()>> ends;
  for (auto& t : tracks_) {
    if (t.dead || !t.node) {
      t.dead = true;
      continue;
    }
    if (now < t.startUs) continue;
    Node* n = t.node;
    if (!t.started) {  // values start from where the control is when the tween begins
      t.started = true;
      // Values follow the field order of TweenTo. The uniform scale starts from scaleX, so a
      // control with unequal axes takes its x scale on both.
      t.from = {n->x(), n->y(), n->scaleX(), n->rotation(), n->opacity(), n->scaleX(), n->scaleY()};
    }
    // A zero duration goes straight to the end and avoids dividing by zero. Halfway through a
    // QuadOut tween from 0 to 100, ease gives 0.75 and the value is 75.
    const double k = t.durUs == 0 ? 1.0 : ease(t.e, double(now - t.startUs) / double(t.durUs));
    auto lerp = [k](double a, double b) { return a + (b - a) * k; };
    if (t.target.x) n->setX(lerp(*t.from.x, *t.target.x));
    if (t.target.y) n->setY(lerp(*t.from.y, *t.target.y));
    if (t.target.scale) {
      const double s = lerp(*t.from.scale, *t.target.scale);
      n->setScaleXY(s, s);
    }
    if (t.target.scaleX || t.target.scaleY)
      n->setScaleXY(t.target.scaleX ? lerp(*t.from.scaleX, *t.target.scaleX) : n->scaleX(),
                    t.target.scaleY ? lerp(*t.from.scaleY, *t.target.scaleY) : n->scaleY());
    if (t.target.rotation) n->setRotation(lerp(*t.from.rotation, *t.target.rotation));
    if (t.target.alpha) n->setOpacity(lerp(*t.from.alpha, *t.target.alpha));
    if (now >= t.startUs + t.durUs) {
      t.dead = true;
      if (t.onEnd) ends.push_back(std::move(t.onEnd));
    }
  }
  tracks_.erase(std::remove_if(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.dead; }), tracks_.end());
  for (auto& fn : ends) fn();  // may start new tweens
  // Unhooked only once nothing follows on, so a chain of tweens keeps its place among the
  // frame callbacks (what reads their values each frame runs after them).
  if (tracks_.empty()) scheduler_.offFrame(this);
}

}  // namespace platform

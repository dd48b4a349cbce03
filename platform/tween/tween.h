#pragma once
// Tweens of a control's x, y, scale (both axes or each apart), rotation and alpha, stepped on every displayed frame by
// the scheduler, so tests run them in virtual time.
#include "platform/display/node.h"
#include "platform/timing/scheduler.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, QuintIn, QuintOut, QuintInOut };
double ease(Ease e, double t);  // t in [0, 1]
// The curve of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::QuadOut;

// `scale` moves both axes together; `scaleX` / `scaleY` move one axis (a card turning over).
struct TweenTo {
  std::optional<double> x, y, scale, rotation, alpha, scaleX, scaleY;
};

class Tweener {
 public:
  explicit Tweener(Scheduler& scheduler);
  ~Tweener();

  // Starts after `delayMs`; `onEnd` runs once the values have arrived.
  void to(Node* node, const TweenTo& target, qint64 ms, Ease e = kDefaultEase, std::function<void()> onEnd = {},
          qint64 delayMs = 0);
  TaskId delayedCall(qint64 ms, std::function<void()> fn);
  void stopAll(Node* node);  // its end callbacks do not run
  void stopEverything();
  int running() const;

 private:
  struct Track {
    QPointer<Node> node;
    qint64 startUs, durUs;
    Ease e;
    TweenTo from, target;
    std::function<void()> onEnd;
    bool started = false;
    bool dead = false;
  };
  void frame();
  void arm();

  Scheduler& scheduler_;
  std::vector<Track> tracks_;
  std::vector<TaskId> calls_;
};

}  // namespace platform

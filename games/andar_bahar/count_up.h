#pragma once
// The win banner's count-up: from 0 (or 25 below the win) by one a displayed frame, ending on the
// exact win, fractions included, so it lasts at most 25 frames.
#include <QString>

namespace games {

class WinCountUp {
 public:
  void start(double win);
  // One frame's step; false once the counter stands on the win (the per-frame hook then goes).
  bool step();
  double value() const { return counter_; }
  QString text() const { return QString::number(counter_, 'f', 2); }

 private:
  double win_ = 0;
  double counter_ = 0;
};

}  // namespace games

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace standin {

// Server time in whole seconds since the Unix epoch: the wall clock plus an offset that the
// control interface can move forward, so tests need not wait for a draw period to pass.
// A held clock starts at a given second and moves only when advanced, so a run that drives it
// meets the same draws however fast the machine is.
// Draw periods are aligned to it: period p of a game with cycle c runs from p*c to (p+1)*c.
class DrawClock {
 public:
  qint64 now() const;
  void advance(qint64 seconds) { offset_ += seconds; }
  qint64 offset() const { return offset_; }
  void reset() { offset_ = 0; }
  // From now on the clock stands at `epochSeconds` until advanced.
  void holdAt(qint64 epochSeconds) {
    held_ = epochSeconds;
    offset_ = 0;
  }
  bool held() const { return held_.has_value(); }

  qint64 period(int cycle) const;
  int elapsed(int cycle) const;

  // "YYYY-MM-DD HH:MM:SS" and "HH:MM" in local time.
  static QString dateTimeText(qint64 epochSeconds);
  static QString hourMinuteText(qint64 epochSeconds);

 private:
  qint64 offset_ = 0;
  std::optional<qint64> held_;
};

}  // namespace standin

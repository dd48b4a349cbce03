#pragma once

#include <QString>
#include <QtGlobal>

namespace standin {

// Server time in whole seconds since the Unix epoch: the wall clock plus an offset that the
// control interface can move forward, so tests need not wait for a draw period to pass.
// Draw periods are aligned to it: period p of a game with cycle c runs from p*c to (p+1)*c.
class DrawClock {
 public:
  qint64 now() const;
  void advance(qint64 seconds) { offset_ += seconds; }
  qint64 offset() const { return offset_; }
  void reset() { offset_ = 0; }

  qint64 period(int cycle) const;
  int elapsed(int cycle) const;

  // "YYYY-MM-DD HH:MM:SS" and "HH:MM" in local time.
  static QString dateTimeText(qint64 epochSeconds);
  static QString hourMinuteText(qint64 epochSeconds);

 private:
  qint64 offset_ = 0;
};

}  // namespace standin

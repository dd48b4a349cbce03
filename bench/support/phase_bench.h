#pragma once
// The driver shared by the per-game benchmarks: the whole terminal on virtual time, brought to
// the first frame of a game's busiest phase, then that phase played frame by frame offscreen as
// the running terminal shows it (the frame's work, then the view's own partial repaint). Each
// size prints one line, the busiest second's mean frame, the worst frame, and the ratio of the
// mean to a bare full-screen blit of one pre-rendered design-size picture scaled to that size,
// measured in the same run, and the CPU of every thread per frame over that second:
//   1366x768 mean 12.3 ms worst 20.1 ms ratio 1.6x cpu 12.9 ms
// Options: --runs N (3: the median run is printed), --frames N (frames played per run),
// --sizes WxH,WxH (1366x768,1920x1080,3840x2160), --shots DIR (pictures of the phase every tenth
// frame of the first run at the first size).
#include "tests/support/terminal/test_terminal.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace benchsupport {

struct Phase {
  // Brings a fresh terminal to the first frame of the phase; false when it does not get there.
  std::function<bool(testsupport::TestTerminal&)> begin;
  int frames = 90;
};

// Runs the benchmark; the return value is main's.
int runPhaseBench(int argc, char** argv, const Phase& phase);

// Enters game `gameId` on `screen` with its start reply, as the launcher does.
bool enter(testsupport::TestTerminal& t, const QString& gameId, const QString& screen, const QJsonObject& start);
// Runs virtual time in small steps, answering the draw's result request with `winReply` once it
// is asked, until `ready` holds; false after `limitMs` of virtual time.
bool runUntil(testsupport::TestTerminal& t, const QString& winReply, const std::function<bool()>& ready,
              qint64 limitMs = 60000);
QString json(const QJsonObject& o);
// A limits list of `cells` equal entries, high enough that no staked cell is refused.
QJsonArray equalLimits(int cells);

}  // namespace benchsupport

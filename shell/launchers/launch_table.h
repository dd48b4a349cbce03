#pragma once
// What differs between the timed games' launchers: one row per game, from its definition.
#include "shell/launchers/countdown.h"
#include "shell/launchers/reply_keys.h"
#include "shell/state/terminal_state.h"

#include <QString>

#include <functional>

namespace shell {

enum class DrawCut { HourMinute, HourMinuteSecond, Whole };

struct LaunchRow {
  QString prefix;  // the game's name prefix
  QString screen;  // its screen id
  QString gameId;  // the server's id
  QString icon;    // its lobby icon
  QString claimField;
  double cycle = 180;           // seconds; 0: the reply's game_time
  QString elapsedKey;           // seconds already elapsed in the period
  QString* nextDraw = nullptr;  // the record's next-draw field this game writes
  DrawCut cut = DrawCut::HourMinute;
  bool nextDrawRequired = true;  // a reply without a next_draw text to cut is unreadable
  bool dropUnreadable = false;   // an unreadable reply is dropped (else: the login screen)
  bool networkErrorShown = true;
  bool withPrinter = false;
  QString blockedText = QStringLiteral("Could Not Connect To Server");
  KeyMap keys;  // reply keys into the group (and the record)
  Countdown* countdown = nullptr;
  std::function<void(platform::Scheduler&)> resetGroup;  // back to the start values
};

// The row of a game whose state group is `Fields` and the draw countdown `countdown` over two of
// its fields: the start-up puts an unstarted placeholder timer in the countdown's place (of
// `periodMs` repeated `repeatCount` times) and every field back to its start value.
template <class Fields>
LaunchRow groupRow(Fields& fields, Countdown& countdown, qint64 periodMs = 1, int repeatCount = 1) {
  LaunchRow row;
  row.countdown = &countdown;
  row.resetGroup = [&fields, &countdown, periodMs, repeatCount](platform::Scheduler& scheduler) {
    countdown.placeholder(scheduler, periodMs, repeatCount);
    fields = Fields{};
  };
  return row;
}

// The cut of a next_draw text ("YYYY-MM-DD HH:MM:SS"); throws ReplyError when it is too short.
QString cutNextDraw(const QString& nextDraw, DrawCut cut);

}  // namespace shell

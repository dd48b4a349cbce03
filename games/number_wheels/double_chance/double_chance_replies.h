#pragma once
// Reading Double Chance's replies: every value the draw uses is checked against its table (a
// digit 0-9, a number 00-99, a whole multiplier of 1 or more) and a reply that fails is unreadable
// (shell::ReplyError). History is only shown: its entries are never checked. Nothing here touches
// the game.
#include "shell/launchers/reply_keys.h"
#include "shell/server/server_reply.h"

#include <optional>

namespace games::dc {

// The multipliers the centre and the history rows draw; a larger one shows the largest.
inline constexpr int kMultiplierLooks = 10;

struct HistoryLists {
  shell::Numbers andar, bahar, doubles, bonus;
  QStringList times;
};

// The draw history under the given keys, entries as the server sent them: one that is null or no
// number is NaN, and the rows show what they can.
HistoryLists readHistory(const shell::ServerReply& r, const QString& andarKey, const QString& baharKey,
                         const QString& doublesKey, const QString& timesKey, const QString& bonusKey);

struct Limits {
  std::optional<shell::Numbers> numbers, andar, bahar;  // none: the list in force stays
};
// The limits of a result or an accepted bet's reply.
Limits readLimits(const shell::ServerReply& r);

struct DrawResult {
  double credit = 0;
  int number = 0;  // 00-99
  double gamePlay = 0;
  QString nextDraw;  // HH:MM
  int bonus = 1;
  double win = 0;
  Limits limits;
  HistoryLists history;
};
// A true result reply.
DrawResult readDrawResult(const shell::ServerReply& r);

// The seconds elapsed in the server's period, 0 to `period`.
int readElapsed(const shell::ServerReply& r, int period);

// A finite number.
double finite(const shell::ServerReply& r, const QString& key);

}  // namespace games::dc

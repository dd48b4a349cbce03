#pragma once
// Reading Double Chance's replies: every value is checked against its table (a digit 0-9, a
// number 00-99, a multiplier the screen can show) and a reply that fails is unreadable
// (shell::ReplyError). Nothing here touches the game.
#include "shell/launchers/game_groups.h"
#include "shell/server/server_reply.h"

namespace games::dc {

inline constexpr int kMaxMultiplier = 10;

struct HistoryLists {
  shell::Numbers andar, bahar, doubles, bonus;
  QStringList times;
};

// The draw history under the given keys; the Bahar and number lists must cover every Andar row
// shown (the first `rows`), a multiplier may be missing.
HistoryLists readHistory(const shell::ServerReply& r, const QString& andarKey, const QString& baharKey,
                         const QString& doublesKey, const QString& timesKey, const QString& bonusKey, int rows);

struct Limits {
  shell::Numbers numbers, andar, bahar;  // a list left out, or not a list of numbers, stays empty
};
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
DrawResult readDrawResult(const shell::ServerReply& r, int historyRows);

// The seconds elapsed in the server's period, 0 to `period`.
int readElapsed(const shell::ServerReply& r, int period);

// A finite number.
double finite(const shell::ServerReply& r, const QString& key);

}  // namespace games::dc

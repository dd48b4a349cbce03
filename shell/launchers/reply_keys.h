#pragma once
// How a start reply's keys reach a game's state group. Each key is read first and written only
// once every key of the reply has been read, so a reply that fails to read leaves the group as
// it was.
#include "shell/server/server_reply.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

namespace shell {

using Numbers = QList<double>;
using Commit = std::function<void()>;
// Reads its key (throwing ReplyError when it cannot) and returns the write to do afterwards.
using KeyBinding = std::function<Commit(const ServerReply& reply)>;
using KeyMap = std::vector<KeyBinding>;

KeyBinding numberKey(const QString& key, double& field);
// Past draws: a list of numbers whose null entries (a draw not made), and any other entry that is
// no number, are kept as NaN; a history value never makes a reply unreadable. Only a key that is
// no list at all throws.
Numbers readDraws(const ServerReply& reply, const QString& key);
KeyBinding drawsKey(const QString& key, Numbers& field);
// The times of past draws: an entry that is neither a text nor a number reads as an empty text.
QStringList readDrawTimes(const ServerReply& reply, const QString& key);
KeyBinding drawTimesKey(const QString& key, QStringList& field);
// Past draws sent as one object each (`win_no`, `draw_time`, `bonus`): an entry that is no object,
// or a field of it that is missing or unreadable, reads as above (NaN, or an empty time).
struct DrawSlots {
  Numbers draws;
  QStringList times;
  Numbers bonuses;
};
DrawSlots readDrawSlots(const ServerReply& reply, const QString& key);
// Per-position stake limits: a list of numbers that may be shorter than the board or missing
// (null or absent reads as empty); positions it does not cover have no limit and take no stake.
KeyBinding limitsKey(const QString& key, Numbers& field);
// A list kept as the server sent it.
KeyBinding valuesKey(const QString& key, QJsonArray& field);

// Reads every binding, then writes them all; throws (writing nothing) when any key fails.
void applyKeys(const ServerReply& reply, const KeyMap& keys);

}  // namespace shell

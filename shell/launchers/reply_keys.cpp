/*
 * Turns reply keys into two-step bindings: calling one reads and checks the value, and the commit
 * it returns writes the copy it captured. Bindings hold references to their target fields, so the
 * fields must outlive both the key map and its commits.
 */
#include "shell/launchers/reply_keys.h"

#include "shell/ticket/number_text.h"

#include <QJsonObject>

#include <limits>

namespace shell {

KeyBinding numberKey(const QString& key, double& field) {
  return [key, &field](const ServerReply& reply) -> Commit {
    const double v = reply.number(key);
    return [&field, v] { field = v; };
  };
}

namespace {

// Entries go through ServerReply::number, without the fallback to NaN that drawOf gives past
// draws.
Numbers readNumbers(const QJsonArray& list, const QString& key) {
  Numbers v;
  v.reserve(list.size());
  for (const QJsonValue& item : list) v << ServerReply::number(item, key);
  return v;
}

}  // namespace

namespace {

// NaN compares unequal even to itself, so readers must test for it with std::isnan.
double drawOf(const QJsonValue& v) { return readNumber(v).value_or(std::numeric_limits<double>::quiet_NaN()); }

QString drawTimeOf(const QJsonValue& v, const QString& key) {
  return v.isString() || v.isDouble() ? ServerReply::text(v, key) : QString();
}

}  // namespace

// Each entry yields one value, even a bad one, so positions still match those of the server's
// list.
Numbers readDraws(const ServerReply& reply, const QString& key) {
  Numbers v;
  for (const QJsonValue& item : reply.list(key)) v << drawOf(item);
  return v;
}

KeyBinding drawsKey(const QString& key, Numbers& field) {
  return [key, &field](const ServerReply& reply) -> Commit {
    const Numbers v = readDraws(reply, key);
    return [&field, v] { field = v; };
  };
}

QStringList readDrawTimes(const ServerReply& reply, const QString& key) {
  QStringList v;
  for (const QJsonValue& item : reply.list(key)) v << drawTimeOf(item, key);
  return v;
}

KeyBinding drawTimesKey(const QString& key, QStringList& field) {
  return [key, &field](const ServerReply& reply) -> Commit {
    const QStringList v = readDrawTimes(reply, key);
    return [&field, v] { field = v; };
  };
}

// The three lists always have equal length, so one index names one draw: an entry holding only
// win_no 7 gives 7, an empty time and a NaN bonus.
DrawSlots readDrawSlots(const ServerReply& reply, const QString& key) {
  DrawSlots out;
  for (const QJsonValue& item : reply.list(key)) {
    const QJsonObject entry = item.toObject();  // no object: every field missing
    out.draws << drawOf(entry.value(QStringLiteral("win_no")));
    out.times << drawTimeOf(entry.value(QStringLiteral("draw_time")), key);
    out.bonuses << drawOf(entry.value(QStringLiteral("bonus")));
  }
  return out;
}

KeyBinding limitsKey(const QString& key, Numbers& field) {
  return [key, &field](const ServerReply& reply) -> Commit {
    const Numbers v = reply.has(key) ? readNumbers(reply.list(key), key) : Numbers();
    return [&field, v] { field = v; };
  };
}

KeyBinding valuesKey(const QString& key, QJsonArray& field) {
  return [key, &field](const ServerReply& reply) -> Commit {
    const QJsonArray v = reply.list(key);
    return [&field, v] { field = v; };
  };
}

void applyKeys(const ServerReply& reply, const KeyMap& keys) {
  std::vector<Commit> commits;
  commits.reserve(keys.size());
  // If the second of three bindings throws, the first one's commit has not run yet.
  for (const auto& k : keys) commits.push_back(k(reply));
  for (const auto& c : commits) c();
}

}  // namespace shell

#include "shell/launchers/reply_keys.h"

namespace shell {

KeyBinding numberKey(const QString& key, double& field) {
  return [key, &field](const ServerReply& reply) -> Commit {
    const double v = reply.number(key);
    return [&field, v] { field = v; };
  };
}

KeyBinding numbersKey(const QString& key, Numbers& field, int minLength) {
  return [key, &field, minLength](const ServerReply& reply) -> Commit {
    const QJsonArray list = reply.list(key);
    if (list.size() < minLength)
      throw ReplyError(QStringLiteral("%1 holds %2 items, %3 wanted").arg(key).arg(list.size()).arg(minLength));
    Numbers v;
    v.reserve(list.size());
    for (const QJsonValue& item : list) v << ServerReply::number(item, key);
    return [&field, v] { field = v; };
  };
}

KeyBinding textsKey(const QString& key, QStringList& field) {
  return [key, &field](const ServerReply& reply) -> Commit {
    QStringList v;
    for (const QJsonValue& item : reply.list(key)) v << ServerReply::text(item, key);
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
  for (const auto& k : keys) commits.push_back(k(reply));
  for (const auto& c : commits) c();
}

}  // namespace shell

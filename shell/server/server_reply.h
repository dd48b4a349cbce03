#pragma once
// Reading a game server reply. Every accessor throws ReplyError when the key is missing or holds
// something else, so a handler run under the parse guard stops exactly where the reply fails.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <stdexcept>

namespace shell {

class ReplyError : public std::runtime_error {
 public:
  explicit ReplyError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

class ServerReply {
 public:
  explicit ServerReply(QJsonObject object) : object_(std::move(object)) {}
  // The reply text as a JSON object; anything else throws.
  static ServerReply parse(const QString& text);

  const QJsonObject& json() const { return object_; }
  bool has(const QString& key) const;  // present and not null
  QJsonValue status() const { return object_.value(QStringLiteral("status")); }
  QJsonValue value(const QString& key) const;  // present, null allowed
  double number(const QString& key) const;     // a number, or a text holding one (readNumber)
  // A number brought into [lo, hi] before it becomes an int (clampWhole).
  int whole(const QString& key, int lo, int hi) const;
  QString text(const QString& key) const;  // a text, or a number in its shortest form
  QJsonArray list(const QString& key) const;
  ServerReply object(const QString& key) const;

  // Items of a list read the same way.
  static double number(const QJsonValue& v, const QString& what);
  static int whole(const QJsonValue& v, const QString& what, int lo, int hi);
  static QString text(const QJsonValue& v, const QString& what);
  static ServerReply object(const QJsonValue& v, const QString& what);

 private:
  QJsonObject object_;
};

// The parse guard: parses `text` and runs `handle`; any failure inside ends the handling where
// it happened and runs `unreadable` once. True when the handling ran to its end.
bool handleGuarded(const QString& text, const std::function<void(const ServerReply&)>& handle,
                   const std::function<void()>& unreadable);

}  // namespace shell

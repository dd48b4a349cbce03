/*
 * Parses a reply into a JSON object and reads typed fields from it, throwing ReplyError at the
 * first one that does not fit. The accessors that take a key fetch the value through value() and
 * pass it to the static ones, so fields and list items obey the same rules and the key appears in
 * the error text. handleGuarded surrounds parsing and handling together and turns a failure in
 * either into a trace line and the unreadable action.
 */
#include "shell/server/server_reply.h"

#include "platform/trace/trace.h"
#include "shell/ticket/number_text.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace shell {

ServerReply ServerReply::parse(const QString& text) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) throw ReplyError(QStringLiteral("not JSON: ") + error.errorString());
  if (!doc.isObject()) throw ReplyError(QStringLiteral("not a JSON object"));
  return ServerReply(doc.object());
}

bool ServerReply::has(const QString& key) const {
  const QJsonValue v = object_.value(key);
  return !v.isUndefined() && !v.isNull();
}

// Only an absent key throws. With {"a": null} this returns the null although has("a") is false;
// text, list and object then reject it by its type.
QJsonValue ServerReply::value(const QString& key) const {
  const QJsonValue v = object_.value(key);
  if (v.isUndefined()) throw ReplyError(QStringLiteral("missing ") + key);
  return v;
}

double ServerReply::number(const QJsonValue& v, const QString& what) {
  const auto n = readNumber(v);
  if (!n) throw ReplyError(what + QStringLiteral(" is not a number"));
  return *n;
}

// A value out of range is adjusted, not refused: with lo 0 and hi 10, a 25 gives 10. Only a value
// that is no number throws.
int ServerReply::whole(const QJsonValue& v, const QString& what, int lo, int hi) {
  return clampWhole(number(v, what), lo, hi);
}

QString ServerReply::text(const QJsonValue& v, const QString& what) {
  if (v.isString()) return v.toString();
  if (v.isDouble()) return numberText(v.toDouble());
  throw ReplyError(what + QStringLiteral(" is not a text"));
}

ServerReply ServerReply::object(const QJsonValue& v, const QString& what) {
  if (!v.isObject()) throw ReplyError(what + QStringLiteral(" is not an object"));
  return ServerReply(v.toObject());
}

double ServerReply::number(const QString& key) const { return number(value(key), key); }
int ServerReply::whole(const QString& key, int lo, int hi) const { return whole(value(key), key, lo, hi); }
QString ServerReply::text(const QString& key) const { return text(value(key), key); }
ServerReply ServerReply::object(const QString& key) const { return object(value(key), key); }

QJsonArray ServerReply::list(const QString& key) const {
  const QJsonValue v = value(key);
  if (!v.isArray()) throw ReplyError(key + QStringLiteral(" is not a list"));
  return v.toArray();
}

bool handleGuarded(const QString& text, const std::function<void(const ServerReply&)>& handle,
                   const std::function<void()>& unreadable) {
  // The reason is kept so that `unreadable` can run after the try block; an exception thrown by
  // that action goes on to the caller.
  QString why;
  try {
    const ServerReply reply = ServerReply::parse(text);
    // What the handler changed before it threw stays changed, so a handler should read the fields
    // it needs before it touches any state.
    if (handle) handle(reply);
    return true;
  } catch (const std::exception& e) {
    why = QString::fromStdString(e.what());
  } catch (...) {
    why = QStringLiteral("unknown failure");
  }
  platform::trace("server", QStringLiteral("unreadable reply: ") + why);
  if (unreadable) unreadable();
  return false;
}

}  // namespace shell

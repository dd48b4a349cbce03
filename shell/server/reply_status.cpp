/*
 * Classifies a status by its JSON type first: the strict checks turn away a 1 or the text "true",
 * while the loose ones pass anything but a bool through readNumber.
 */
#include "shell/server/reply_status.h"

#include "shell/ticket/number_text.h"

namespace shell {

bool statusIsTrue(const QJsonValue& s) { return s.isBool() && s.toBool(); }
bool statusIsFalse(const QJsonValue& s) { return s.isBool() && !s.toBool(); }
bool statusIsWait(const QJsonValue& s) { return s.isString() && s.toString() == QLatin1String("wait"); }

bool statusLooselyTrue(const QJsonValue& s) {
  if (s.isBool()) return s.toBool();
  const auto n = readNumber(s);
  return n && *n == 1;
}

// Not the opposite of statusLooselyTrue: a status of 2 fails both.
bool statusLooselyFalse(const QJsonValue& s) {
  if (s.isBool()) return !s.toBool();
  const auto n = readNumber(s);
  return n && *n == 0;
}

}  // namespace shell

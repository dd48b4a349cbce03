#pragma once
// The ways a reply's `status` is compared; each call names the rule it follows.
#include <QJsonValue>

namespace shell {

bool statusIsTrue(const QJsonValue& status);        // the JSON true only (tickets, start, login)
bool statusIsFalse(const QJsonValue& status);       // the JSON false only
bool statusIsWait(const QJsonValue& status);        // the text "wait" (results)
bool statusLooselyTrue(const QJsonValue& status);   // true, or a number or text reading as 1
bool statusLooselyFalse(const QJsonValue& status);  // false, or a number or text reading as 0

}  // namespace shell

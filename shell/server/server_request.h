#pragma once
// One game server call: its name under /api/, its query rule and its form fields.
#include "platform/net/http_client.h"

#include <QJsonArray>
#include <QString>

namespace shell {

enum class QueryKind {
  Token,           // api_token=<token>
  Login,           // a fresh random number and nothing else
  TokenAndCookie,  // api_token=<token>&cookie=<fresh random number>
};

struct ServerRequest {
  QString call;  // "login", "start", "bet" ...
  QueryKind query = QueryKind::Token;
  platform::FormFields fields;

  ServerRequest& text(const QString& name, const QString& value);        // as typed
  ServerRequest& number(const QString& name, double value);              // shortest decimal text
  ServerRequest& json(const QString& name, const QJsonArray& list);      // compact JSON text
  ServerRequest& joined(const QString& name, const QStringList& items);  // items joined by commas
  QString field(const QString& name) const;                              // null text when absent
};

}  // namespace shell

/*
 * Collects the form fields of a call in the order they are added. number, json and joined only
 * format their value and pass it to text(), which appends it; each returns the request itself so
 * that calls can be chained.
 */
#include "shell/server/server_request.h"

#include "shell/ticket/number_text.h"

#include <QJsonDocument>

namespace shell {

ServerRequest& ServerRequest::text(const QString& name, const QString& value) {
  // A null text is sent as an empty one, never left out.
  fields.append({name, value.isNull() ? QStringLiteral("") : value});
  return *this;
}

ServerRequest& ServerRequest::number(const QString& name, double value) { return text(name, numberText(value)); }

ServerRequest& ServerRequest::json(const QString& name, const QJsonArray& list) {
  return text(name, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

ServerRequest& ServerRequest::joined(const QString& name, const QStringList& items) {
  return text(name, items.join(QLatin1Char(',')));
}

// Adding a name twice keeps both fields, and this returns the first. A field set from a null text
// comes back empty but not null, so it can be told from an absent one.
QString ServerRequest::field(const QString& name) const {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return {};
}

}  // namespace shell

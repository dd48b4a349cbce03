#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace standin {

struct HttpRequest;

using Fields = QHash<QString, QString>;

// Decodes "a=1&b=two+words" with the web's form rules ('+' is a blank, then percent escapes).
Fields decodeForm(const QByteArray& encoded);

// The request's fields: the query's, overridden by the body's (form-encoded or a JSON object).
Fields requestFields(const HttpRequest& request);

}  // namespace standin

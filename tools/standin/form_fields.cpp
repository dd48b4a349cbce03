/*
 * Flattens a request's query and body into one map of text fields, so callers read a value the
 * same way whether it came form-encoded or as JSON. Later inserts replace earlier ones, which is
 * how the body wins over the query and the last of a repeated name wins.
 */
#include "tools/standin/form_fields.h"

#include "tools/standin/http_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

QString decodePart(QByteArray part) {
  // Must come before the percent decoding, or an escaped plus would turn into a blank: "a%2Bb+c"
  // has to give "a+b c".
  part.replace('+', ' ');
  return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

QString textOf(const QJsonValue& v) {
  switch (v.type()) {
    case QJsonValue::String:
      return v.toString();
    case QJsonValue::Double:
      // Seventeen significant digits keep any double exact, and whole numbers such as 94 still
      // print without a decimal point.
      return QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::Bool:
      return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
      return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
      return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default:
      return {};
  }
}

}  // namespace

Fields decodeForm(const QByteArray& encoded) {
  Fields fields;
  for (const QByteArray& pair : encoded.split('&')) {
    if (pair.isEmpty()) continue;
    // Only the first '=' separates, so "a=b=c" gives the value "b=c".
    const qsizetype eq = pair.indexOf('=');
    if (eq < 0)
      fields.insert(decodePart(pair), QString());
    else
      fields.insert(decodePart(pair.left(eq)), decodePart(pair.mid(eq + 1)));
  }
  return fields;
}

Fields requestFields(const HttpRequest& request) {
  Fields fields = decodeForm(request.rawQuery);
  if (request.header("content-type").toLower().startsWith("application/json")) {
    const QJsonObject object = QJsonDocument::fromJson(request.body).object();
    for (auto it = object.begin(); it != object.end(); ++it) fields.insert(it.key(), textOf(it.value()));
  } else {
    const Fields body = decodeForm(request.body);
    for (auto it = body.begin(); it != body.end(); ++it) fields.insert(it.key(), it.value());
  }
  return fields;
}

}  // namespace standin

/*
 * Turns name and value pairs into a form body and back, with each part escaped separately so that
 * '&' and '=' inside it cannot split a pair.
 */
#include "platform/net/form_encoding.h"

namespace platform {

namespace {

QByteArray encodePart(const QString& text) {
  QByteArray out = QUrl::toPercentEncoding(text, QByteArray(" "));
  // A literal '+' is already %2B here: "a b+c" becomes "a b%2Bc", then "a+b%2Bc".
  out.replace(' ', '+');
  return out;
}

QString decodePart(QByteArray part) {
  // Must precede percent-decoding, or a decoded %2B would turn into a blank.
  part.replace('+', ' ');
  return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

}  // namespace

QByteArray formEncode(const FormFields& fields) {
  QByteArray out;
  for (const auto& [name, value] : fields) {
    if (!out.isEmpty()) out += '&';
    out += encodePart(name) + '=' + encodePart(value);
  }
  return out;
}

FormFields formDecode(const QByteArray& body) {
  FormFields out;
  if (body.isEmpty()) return out;
  for (const QByteArray& pair : body.split('&')) {
    const qsizetype eq = pair.indexOf('=');
    if (eq < 0)
      out.append({decodePart(pair), QString()});
    else
      out.append({decodePart(pair.left(eq)), decodePart(pair.mid(eq + 1))});
  }
  return out;
}

}  // namespace platform

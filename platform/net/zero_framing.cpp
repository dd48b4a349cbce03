#include "platform/net/zero_framing.h"

namespace platform {

QStringList ZeroFraming::feed(const QByteArray& bytes) {
  buffer_.append(bytes);
  QStringList out;
  qsizetype start = 0;
  for (qsizetype end = buffer_.indexOf('\0'); end >= 0; end = buffer_.indexOf('\0', start)) {
    out << QString::fromUtf8(buffer_.constData() + start, end - start);
    start = end + 1;
  }
  buffer_.remove(0, start);
  return out;
}

QByteArray ZeroFraming::frame(const QString& text) {
  QByteArray out = text.toUtf8();
  out.append('\0');
  return out;
}

}  // namespace platform

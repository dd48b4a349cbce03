/*
 * Collects bytes across reads until a zero ends the message, and stops taking input once one
 * outgrows the limit.
 */
#include "platform/net/zero_framing.h"

namespace platform {

bool ZeroFraming::take(const char* data, qsizetype size) {
  // With a limit of 4, 3 bytes held plus 1 fit, plus 2 overflow.
  if (buffer_.size() + size > limit_) {
    overflowed_ = true;
    buffer_.clear();
    return false;
  }
  buffer_.append(data, size);
  return true;
}

QStringList ZeroFraming::feed(const QByteArray& bytes) {
  QStringList out;
  if (overflowed_) return out;
  qsizetype start = 0;
  for (qsizetype end = bytes.indexOf('\0'); end >= 0; end = bytes.indexOf('\0', start)) {
    // Messages finished earlier in this read are still returned.
    if (!take(bytes.constData() + start, end - start)) return out;
    out << QString::fromUtf8(buffer_);
    buffer_.clear();
    start = end + 1;
  }
  take(bytes.constData() + start, bytes.size() - start);
  return out;
}

QByteArray ZeroFraming::frame(const QString& text) {
  QByteArray out = text.toUtf8();
  out.append('\0');
  return out;
}

}  // namespace platform

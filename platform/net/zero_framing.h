#pragma once
// Splitting a byte stream into zero-ended messages. Bytes after the last zero wait for the
// next read; text that is not valid UTF-8 is decoded with replacement characters.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

class ZeroFraming {
 public:
  // The complete messages that `bytes` finishes, in order (an empty message included).
  QStringList feed(const QByteArray& bytes);
  qsizetype pending() const { return buffer_.size(); }
  void clear() { buffer_.clear(); }

  static QByteArray frame(const QString& text);

 private:
  QByteArray buffer_;
};

}  // namespace platform

#pragma once
// Splitting a byte stream into zero-ended messages. Bytes after the last zero wait for the
// next read; text that is not valid UTF-8 is decoded with replacement characters. Each byte is
// looked at once, and a message may grow only to a bound, so a peer that never sends a zero
// cannot make the terminal hold or scan without end.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

class ZeroFraming {
 public:
  static constexpr qsizetype kDefaultLimit = qsizetype(1) << 20;  // bytes of one message, zero excluded

  explicit ZeroFraming(qsizetype limit = kDefaultLimit) : limit_(limit) {}

  // The complete messages that `bytes` finishes, in order (an empty message included). Once a
  // message passes the bound, overflowed() holds and nothing more is taken until clear().
  QStringList feed(const QByteArray& bytes);
  qsizetype pending() const { return buffer_.size(); }
  bool overflowed() const { return overflowed_; }
  qsizetype limit() const { return limit_; }
  void clear() {
    buffer_.clear();
    overflowed_ = false;
  }

  static QByteArray frame(const QString& text);

 private:
  bool take(const char* data, qsizetype size);

  qsizetype limit_;
  QByteArray buffer_;  // the unended message so far, already scanned
  bool overflowed_ = false;
};

}  // namespace platform

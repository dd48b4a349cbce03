#pragma once
// What the fuzz targets share: the Qt application they run in and a reader that cuts one fuzz
// input into the pieces a target feeds its reader.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// A QApplication on the offscreen platform, made once; call from LLVMFuzzerInitialize.
void ensureApplication();

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : bytes_(reinterpret_cast<const char*>(data), qsizetype(size)) {}

  bool atEnd() const { return pos_ >= bytes_.size(); }
  // One byte as a small number (0 when the input is used up).
  int pick(int count);
  // The input split at each byte 0xFF: the pieces a test sends as separate reads or replies.
  static QList<QByteArray> pieces(const QByteArray& bytes);
  QByteArray rest() const { return bytes_.mid(pos_); }
  const QByteArray& all() const { return bytes_; }

 private:
  QByteArray bytes_;
  qsizetype pos_ = 0;
};

}  // namespace fuzzsupport

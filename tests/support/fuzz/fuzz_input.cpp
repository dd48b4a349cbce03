#include "tests/support/fuzz/fuzz_input.h"

#include <QApplication>

namespace fuzzsupport {

void ensureApplication() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: at exit the platform is torn down before statics would end it.
  new QApplication(argc, argv);
}

int FuzzInput::pick(int count) {
  if (count <= 0 || atEnd()) return 0;
  return static_cast<unsigned char>(bytes_.at(pos_++)) % count;
}

QList<QByteArray> FuzzInput::pieces(const QByteArray& bytes) { return bytes.split('\xff'); }

}  // namespace fuzzsupport

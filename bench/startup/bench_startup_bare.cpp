// The bare reference window of bench_startup in a program of its own, linked with Qt Widgets
// alone: what a Qt window's start costs without the terminal's libraries (multimedia, network,
// the keychain and theirs), which bench_startup's `--bare` loads as the terminal does. Timed as
// a whole process like the others; `--bare-text` adds one text field.
#include "bench/startup/first_paint.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  bench_startup::bareWindow(QCoreApplication::arguments().contains(QStringLiteral("--bare-text")));
}

// Starts the stand-in as a test does and then waits to be killed: the process whose death the
// stand-in must not outlive. Prints the stand-in's pid and control port as one JSON line.
#include "tests/support/standin/standin_process.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testsupport::StandinProcess standin;
  QString error;
  if (!standin.start(&error)) {
    std::fprintf(stderr, "standin_parent: %s\n", qPrintable(error));
    return 1;
  }
  const QJsonObject line{{QStringLiteral("pid"), standin.pid()}, {QStringLiteral("control"), standin.controlPort}};
  std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
  std::fflush(stdout);
  return app.exec();
}

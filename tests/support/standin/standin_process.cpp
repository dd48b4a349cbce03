#include "tests/support/standin/standin_process.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace testsupport {

StandinProcess::StandinProcess(QStringList extraArguments) : extra_(std::move(extraArguments)) {}

StandinProcess::~StandinProcess() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

QUrl StandinProcess::url(quint16 port, const QString& path, const QString& scheme) {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port).arg(path));
}

bool StandinProcess::start(QString* error) {
  QStringList args{QStringLiteral("--host"),
                   QStringLiteral("127.0.0.1"),
                   QStringLiteral("--game-port"),
                   QStringLiteral("0"),
                   QStringLiteral("--print-port"),
                   QStringLiteral("0"),
                   QStringLiteral("--scanner-port"),
                   QStringLiteral("0"),
                   QStringLiteral("--control-port"),
                   QStringLiteral("0"),
                   QStringLiteral("--classic-port"),
                   QStringLiteral("0"),
                   QStringLiteral("--classic-init-port"),
                   QStringLiteral("0"),
                   QStringLiteral("--state-dir"),
                   stateDir_.path()};
  args += extra_;
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The stand-in dies with the process that started it: a test killed by a timeout or by hand
  // leaves no stand-in holding its ports. The signal follows the starting thread, which in a test
  // lives as long as the stand-in is wanted; a parent already gone before the child got here is
  // caught by its pid no longer being the child's parent.
  const pid_t parent = ::getpid();
  process_.setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);
  });
  process_.start(QStringLiteral(STANDIN_BINARY), args);
  if (!process_.waitForStarted(10000)) {
    *error = QStringLiteral("stand-in did not start: ") + process_.errorString();
    return false;
  }
  while (!process_.canReadLine()) {
    if (!process_.waitForReadyRead(10000)) {
      *error = QStringLiteral("stand-in printed no ports");
      return false;
    }
  }
  const QJsonObject ports = QJsonDocument::fromJson(process_.readLine()).object();
  gamePort = static_cast<quint16>(ports.value(QStringLiteral("game")).toInt());
  printPort = static_cast<quint16>(ports.value(QStringLiteral("print")).toInt());
  scannerPort = static_cast<quint16>(ports.value(QStringLiteral("scanner")).toInt());
  controlPort = static_cast<quint16>(ports.value(QStringLiteral("control")).toInt());
  classicPort = static_cast<quint16>(ports.value(QStringLiteral("classic")).toInt());
  classicInitPort = static_cast<quint16>(ports.value(QStringLiteral("classic_init")).toInt());
  if (!gamePort || !printPort || !scannerPort || !controlPort || !classicPort || !classicInitPort) {
    *error = QStringLiteral("stand-in's first line held no ports");
    return false;
  }
  return true;
}

}  // namespace testsupport

/*
 * Runs the program named in STANDIN, asks for port 0 everywhere so that free ports are chosen, and
 * learns them from the first line of output, a JSON object of names and numbers. Ports and
 * addresses therefore mean something only after start() has returned true.
 */
#pragma once
// Starts the stand-in peers on free loopback ports for one test and stops them after.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

struct StandinProcess {
  QProcess process;
  QTemporaryDir stateDir;
  QJsonObject ports;

  bool start() {
    const QString program = qEnvironmentVariable("STANDIN");
    if (program.isEmpty()) return false;
    process.setProgram(program);
    process.setArguments({"--host", "127.0.0.1", "--game-port", "0", "--print-port", "0", "--scanner-port", "0",
                          "--control-port", "0", "--classic-port", "0", "--classic-init-port", "0", "--state-dir", stateDir.path()});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(5000)) return false;
    while (!process.canReadLine())
      if (!process.waitForReadyRead(10000)) return false;
    ports = QJsonDocument::fromJson(process.readLine()).object();
    // An unreadable line gives an empty object, where a missing port counts as 0, and so ends as
    // false.
    return port("game") > 0;
  }
  quint16 port(const char* name) const { return static_cast<quint16>(ports.value(name).toInt()); }
  QString address(const char* name) const { return QStringLiteral("http://127.0.0.1:%1").arg(port(name)); }

  // Asks first and kills after three seconds. This runs before the members go, so the state folder
  // outlives the process.
  ~StandinProcess() {
    if (process.state() != QProcess::NotRunning) {
      process.terminate();
      if (!process.waitForFinished(3000)) process.kill();
      process.waitForFinished(3000);
    }
  }
};

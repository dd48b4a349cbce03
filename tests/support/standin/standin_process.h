#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace testsupport {

// The stand-in peers run as a child process on free loopback ports with a fresh state folder.
class StandinProcess {
 public:
  explicit StandinProcess(QStringList extraArguments = {});
  ~StandinProcess();

  // Starts it and reads the ports it chose; false with `error` set when it does not come up.
  bool start(QString* error);

  quint16 gamePort = 0;
  quint16 printPort = 0;
  quint16 scannerPort = 0;
  quint16 controlPort = 0;
  quint16 classicPort = 0;
  quint16 classicInitPort = 0;

  QUrl gameUrl(const QString& path) const { return url(gamePort, path); }
  QUrl printUrl() const { return url(printPort, QStringLiteral("/print")); }
  QUrl controlUrl(const QString& path) const { return url(controlPort, path); }
  // The Classic server's init call; https when the stand-in was started with its TLS files.
  QUrl classicInitUrl(bool tls = false) const {
    return url(classicInitPort, QStringLiteral("/api/init"), tls ? QStringLiteral("https") : QStringLiteral("http"));
  }
  QString stateDir() const { return stateDir_.path(); }
  qint64 pid() const { return process_.processId(); }
  // Started with `--clock-at`: its draw clock moves only when a driver advances it.
  bool clockHeld() const { return extra_.contains(QStringLiteral("--clock-at")); }

 private:
  static QUrl url(quint16 port, const QString& path, const QString& scheme = QStringLiteral("http"));

  QStringList extra_;
  QTemporaryDir stateDir_;
  QProcess process_;
};

}  // namespace testsupport

#pragma once

#include "platform/net/zero_framing.h"

#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QSslConfiguration>
#include <QTcpServer>

#include <memory>
#include <optional>

class QTcpSocket;

namespace standin {

class Accounts;
class ClassicTable;

// The Classic table's socket: zero-ended JSON messages each way. A terminal joins with its
// "Initial_start" (a signed-in token), is answered with the running phase, then hears every
// phase and deal of the table and sends its stakes as "bet_values".
class ClassicSocketServer : public QObject {
  Q_OBJECT
 public:
  ClassicSocketServer(ClassicTable& table, Accounts& accounts, QObject* parent = nullptr);
  ~ClassicSocketServer() override;

  // Before listen(): speak TLS only.
  void useTls(const QSslConfiguration& tls) { tls_ = tls; }
  bool listen(const QHostAddress& address, quint16 port);
  quint16 port() const { return server_ ? server_->serverPort() : 0; }
  QString errorString() const { return server_ ? server_->errorString() : QString(); }
  int connections() const { return static_cast<int>(connections_.size()); }

  // The faults a test arms: say nothing more from now on, close every socket, send one raw message.
  void setSilent(bool on) { silent_ = on; }
  void closeAll();
  void sendRawToAll(const QByteArray& text);

 private:
  struct Connection {
    platform::ZeroFraming framing{64 * 1024};
    int uid = 0;  // 0 until a valid "Initial_start"
  };

  void accept();
  void readFrom(QTcpSocket* socket);
  void handle(QTcpSocket* socket, const QString& text);
  void send(QTcpSocket* socket, const QJsonObject& message);
  void sendPhase();
  void sendDeal();

  ClassicTable& table_;
  Accounts& accounts_;
  std::optional<QSslConfiguration> tls_;
  std::unique_ptr<QTcpServer> server_;
  QHash<QTcpSocket*, Connection> connections_;
  bool silent_ = false;
};

}  // namespace standin

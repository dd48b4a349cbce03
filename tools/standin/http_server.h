#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace standin {

struct HttpRequest {
  QByteArray method;
  QString path;                           // percent-decoded, without the query
  QByteArray rawQuery;                    // as sent, after the '?'
  QHash<QByteArray, QByteArray> headers;  // names in lower case
  QByteArray body;

  QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

struct HttpReply {
  int status = 200;
  QByteArray contentType = "application/json";
  QByteArray body;
  int delayMs = 0;
  // Close the connection before the reply is complete (the transfer breaks off).
  bool breakOff = false;
  // Close the connection in order without sending one byte of the reply.
  bool closeUnanswered = false;

  static HttpReply text(int status, const QByteArray& text);
};

// A small HTTP/1.1 server: one request at a time per connection, keep-alive, bodies by
// Content-Length. Enough for the terminal's client, curl and the tests.
class HttpServer : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpServer(QString name, Handler handler, QObject* parent = nullptr);

  // Before listen(): speak TLS only.
  void useTls(const QSslConfiguration& tls) { tls_ = tls; }
  bool listen(const QHostAddress& address, quint16 port);
  quint16 port() const { return server_ ? server_->serverPort() : 0; }
  QString errorString() const { return server_ ? server_->errorString() : QString(); }

 private:
  void accept();
  void readFrom(QTcpSocket* socket);
  void send(QTcpSocket* socket, const HttpReply& reply, bool close);

  struct Connection {
    QByteArray buffer;
    bool busy = false;  // a delayed reply is pending; later requests wait for it
    bool continueSent = false;
  };

  QString name_;
  Handler handler_;
  std::optional<QSslConfiguration> tls_;
  std::unique_ptr<QTcpServer> server_;
  QHash<QTcpSocket*, Connection> connections_;
};

}  // namespace standin

#pragma once
// A one-file HTTP/1.1 peer on loopback for the client's tests: it records each request and
// answers with the behaviour set for it.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

struct SeenRequest {
  QByteArray method, target, contentType, body;
};

class LoopbackHttpServer : public QObject {
 public:
  // Trickle: the head and then one body byte every 100 ms, never ending the body.
  // Echo: the answer's body is the request line, as some error pages do.
  // Close: the connection ends in order after the request, without one byte sent back.
  enum class Mode { Answer, Silent, Drop, Trickle, Echo, Close };
  Mode mode = Mode::Answer;
  int status = 200;
  QByteArray body = "{\"status\":true}";
  bool keepAlive = false;  // Answer keeps the connection open for the next request
  QList<SeenRequest> seen;
  int trickled = 0;  // bytes sent in Trickle mode
  int connections = 0;

  LoopbackHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        ++connections;
        connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  quint16 port() const { return server_.serverPort(); }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

 private:
  void read(QTcpSocket* s) {
    QByteArray& buf = buffers_[s];
    buf += s->readAll();
    const qsizetype end = buf.indexOf("\r\n\r\n");
    if (end < 0) return;
    SeenRequest r;
    qsizetype length = 0;
    const QList<QByteArray> lines = buf.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    r.method = first.value(0);
    r.target = first.value(1);
    for (const QByteArray& l : lines.mid(1)) {
      const qsizetype colon = l.indexOf(':');
      const QByteArray name = l.left(colon).trimmed().toLower(), value = l.mid(colon + 1).trimmed();
      if (name == "content-length") length = value.toLongLong();
      if (name == "content-type") r.contentType = value;
    }
    if (buf.size() < end + 4 + length) return;
    r.body = buf.mid(end + 4, length);
    buffers_.remove(s);
    seen << r;
    if (mode == Mode::Silent) return;
    if (mode == Mode::Drop) {
      s->abort();
      return;
    }
    if (mode == Mode::Close) {
      s->disconnectFromHost();
      return;
    }
    if (mode == Mode::Trickle) {
      s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n");
      auto* drip = new QTimer(s);
      connect(drip, &QTimer::timeout, s, [this, s] {
        s->write(" ");
        ++trickled;
      });
      drip->start(100);
      return;
    }
    if (mode == Mode::Echo) body = r.method + ' ' + r.target;
    s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
             QByteArray::number(body.size()) + (keepAlive ? "\r\nConnection: keep-alive" : "\r\nConnection: close") +
             "\r\n\r\n" + body);
    if (!keepAlive) s->disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> buffers_;
};

/*
 * Reads HTTP/1.x requests from Qt sockets, passes each to one handler and writes its reply back.
 * Every connection has its own buffer, so a request may come in pieces and several may come at
 * once; they are answered in order. The handler runs inside the read, and a delayed reply marks
 * the connection busy, which holds back its later requests until the timer has sent it. Signals
 * and timers drive everything, so an event loop must be running.
 */
#include "tools/standin/http_server.h"

#include "tools/standin/tls_listener.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace standin {

namespace {

// The header limit applies while the blank line that ends the header has not been found; the body
// limit is checked against the announced length, before the body is collected.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 8 * 1024 * 1024;

QByteArray reasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 413:
      return "Payload Too Large";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    default:
      // Gives codes outside the list a neutral phrase, so the status line still has its third
      // part.
      return "Status";
  }
}

}  // namespace

HttpReply HttpReply::text(int status, const QByteArray& text) {
  HttpReply r;
  r.status = status;
  r.contentType = "text/plain; charset=utf-8";
  r.body = text;
  return r;
}

HttpServer::HttpServer(QString name, Handler handler, QObject* parent)
    : QObject(parent), name_(std::move(name)), handler_(std::move(handler)) {}

bool HttpServer::listen(const QHostAddress& address, quint16 port) {
  // The listener is made here from tls_, so the TLS setting has to be in place before this call.
  server_ = makeListener(tls_);
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &HttpServer::accept);
  return server_->listen(address, port);
}

void HttpServer::accept() {
  // One signal may stand for several waiting connections, so the queue is emptied each time.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Entries are keyed by socket address, so one must go when its socket is destroyed, or a later
    // socket at the same address could inherit its buffer.
    connect(socket, &QObject::destroyed, this, [this, socket] { connections_.remove(socket); });
    connections_.insert(socket, Connection{});
  }
}

void HttpServer::readFrom(QTcpSocket* socket) {
  Connection& c = connections_[socket];
  c.buffer += socket->readAll();
  // Loops because one read may bring several requests. It stops when the buffer holds no complete
  // request, when a reply is delayed or when the connection is to close.
  while (!c.busy) {
    const qsizetype headerEnd = c.buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
      if (c.buffer.size() > kMaxHeaderBytes) send(socket, HttpReply::text(413, "Header too large"), true);
      return;
    }
    const QList<QByteArray> lines = c.buffer.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    if (start.size() != 3 || !start[2].startsWith("HTTP/1.")) {
      send(socket, HttpReply::text(400, "Bad request line"), true);
      return;
    }
    HttpRequest request;
    request.method = start[0];
    const QByteArray target = start[1];
    const qsizetype q = target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(q < 0 ? target : target.left(q));
    request.rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    bool lengthOk = true;
    const QByteArray lengthText = request.header("content-length");
    const qlonglong length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
    // Text that is no number, or a negative one, gets 400; a valid length over 8 MiB gets 413.
    if (!lengthOk || length < 0 || length > kMaxBodyBytes) {
      send(socket, HttpReply::text(lengthOk && length >= 0 ? 413 : 400, "Bad body length"), true);
      return;
    }
    // The 4 is the blank line's own bytes. With the header ending at 100 and a length of 20, at
    // least 124 bytes are needed; until then the buffer is kept and parsed again on the next read.
    if (c.buffer.size() < headerEnd + 4 + length) {
      // Clients that send this header may hold back the body until told to go on. The flag keeps
      // the interim reply to one per request, however many reads the body takes.
      if (!c.continueSent && request.header("expect").toLower() == "100-continue") {
        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        c.continueSent = true;
      }
      return;
    }
    request.body = c.buffer.mid(headerEnd + 4, length);
    // Only this request's bytes are removed, so what remains is the start of the next one.
    c.buffer.remove(0, headerEnd + 4 + length);
    c.continueSent = false;

    // HTTP/1.1 connections stay open unless the client asks otherwise, while a 1.0 request is
    // closed after its reply.
    const bool close = request.header("connection").toLower() == "close" || start[2] == "HTTP/1.0";
    const HttpReply reply = handler_(request);
    std::fprintf(stderr, "[%s] %s %s -> %d%s%s\n", qPrintable(name_), request.method.constData(),
                 qPrintable(request.path), reply.status,
                 reply.breakOff ? " (broken off)" : reply.closeUnanswered ? " (closed unanswered)" : "",
                 reply.delayMs > 0 ? qPrintable(QStringLiteral(" after %1 ms").arg(reply.delayMs)) : "");
    if (reply.delayMs > 0) {
      c.busy = true;
      QPointer<QTcpSocket> guard(socket);
      // The socket may be deleted during the wait, so the timer holds a QPointer, which turns null
      // in that case.
      QTimer::singleShot(reply.delayMs, this, [this, guard, reply, close] {
        if (!guard) return;
        connections_[guard.data()].busy = false;
        send(guard, reply, close);
        // Requests that arrived during the wait sit in the buffer and may cause no further
        // readyRead, so parsing is restarted here. The second guard check is needed because
        // sending may have closed the connection.
        if (guard && guard->state() == QAbstractSocket::ConnectedState) readFrom(guard);
      });
      return;
    }
    send(socket, reply, close);
    if (close || reply.breakOff || reply.closeUnanswered) return;
  }
}

void HttpServer::send(QTcpSocket* socket, const HttpReply& reply, bool close) {
  // Nothing is written, not even a status line; the client just sees the connection end.
  if (reply.closeUnanswered) {
    socket->disconnectFromHost();
    return;
  }
  QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n";
  out += "Content-Type: " + reply.contentType + "\r\n";
  if (reply.breakOff) {
    // Promise a body and close before it comes: the client sees a transfer that broke off,
    // which it cannot mistake for an idle keep-alive connection and silently resend.
    out += "Content-Length: 64\r\nConnection: close\r\n\r\n";
    socket->write(out);
    socket->flush();
    socket->disconnectFromHost();
    return;
  }
  out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
  out += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
  out += "\r\n" + reply.body;
  socket->write(out);
  // disconnectFromHost waits until pending data is written, so the reply still goes out in full.
  if (close) socket->disconnectFromHost();
}

}  // namespace standin

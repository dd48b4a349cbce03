/*
 * Matches "scan" requests with queued codes, first come, first served. Requests collect in
 * waiting_ and codes in codes_; whichever side arrives second triggers answer(), which pairs them
 * off until one list is empty.
 */
#include "tools/standin/scanner_agent.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace standin {

namespace {
constexpr qsizetype kMaxMessageBytes = 64 * 1024;
}

ScannerAgent::ScannerAgent(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &ScannerAgent::accept);
}

bool ScannerAgent::listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }

void ScannerAgent::accept() {
  // One signal can stand for several new connections, so the loop runs until none is pending.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    buffers_.insert(socket, {});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket] { buffers_.remove(socket); });
  }
}

void ScannerAgent::readFrom(QTcpSocket* socket) {
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  qsizetype end;
  // TCP keeps no message borders: "sc" followed by "an", a zero byte and another full message must
  // give two requests. An unfinished tail stays in the buffer for the next read.
  while ((end = buffer.indexOf('\0')) >= 0) {
    const QByteArray message = buffer.left(end).trimmed();
    buffer.remove(0, end + 1);
    if (message == "scan")
      waiting_.append(socket);
    else
      std::fprintf(stderr, "[scanner] ignored a message of %lld bytes\n", static_cast<long long>(message.size()));
  }
  if (buffer.size() > kMaxMessageBytes) buffer.clear();  // no terminator in sight: not a message this agent understands
  answer();
}

void ScannerAgent::queue(const QJsonValue& code) {
  codes_.append(code);
  answer();
}

void ScannerAgent::answer() {
  while (!waiting_.isEmpty() && !codes_.isEmpty()) {
    QPointer<QTcpSocket> socket = waiting_.takeFirst();
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) continue;
    // Taken only once a connected socket is found, so a scanner that has gone loses its request
    // but uses up no code.
    const QJsonValue code = codes_.takeFirst();
    socket->write(QJsonDocument(QJsonObject{{QStringLiteral("code"), code}}).toJson(QJsonDocument::Compact) + '\0');
  }
}

// Connections and their partial input stay; a client whose request was dropped must send "scan"
// again.
void ScannerAgent::reset() {
  codes_.clear();
  waiting_.clear();
}

}  // namespace standin

/*
 * Accepts TCP connections, discards what they send and deletes each socket once it disconnects.
 */
#include "tools/standin/classic_listener.h"

#include <QTcpSocket>

namespace standin {

ClassicListener::ClassicListener(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    // Several sockets may be waiting, so the queue is emptied.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

}  // namespace standin

/*
 * Carries zero-ended texts over one TCP or TLS connection at a time: bytes read go through the
 * framing and reach the handlers as whole messages. A handler may reconnect, close or destroy this
 * object, so each connection has its own shared flag, and code that continues after a handler
 * checks a local copy of that pointer before touching members.
 */
#include "platform/net/qt_text_socket.h"

#include "platform/trace/trace.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace platform {

QtTextSocket::QtTextSocket(QObject* parent, qsizetype messageLimit, Security security)
    : QObject(parent), framing_(messageLimit), security_(security) {}

QtTextSocket::~QtTextSocket() {
  *live_ = false;
  detach();
}

void QtTextSocket::setHandlers(TextSocketHandlers handlers) { handlers_ = std::move(handlers); }

// The QTcpSocket may be inside one of its own signals, so it is let go rather than deleted.
void QtTextSocket::detach() {
  if (!socket_) return;
  QTcpSocket* s = socket_;
  socket_ = nullptr;
  // Comes before abort(), which can emit `disconnected` and would report a close that this side
  // made itself.
  s->disconnect(this);
  // Without a parent the socket survives the destructor of this object and is freed later by the
  // event loop.
  s->setParent(nullptr);
  s->abort();
  s->deleteLater();
}

void QtTextSocket::connectTo(const QString& host, quint16 port) {
  detach();
  framing_.clear();
  *live_ = false;
  // A new flag, not the old one set back to true: a delivery loop of the previous connection may
  // still be running and must keep seeing false.
  live_ = std::make_shared<bool>(true);
  QSslSocket* tls = security_ == Security::Tls ? new QSslSocket(this) : nullptr;
  QTcpSocket* s = tls ? tls : new QTcpSocket(this);
  socket_ = s;
  // Under TLS the connection is made once the handshake has checked the peer.
  auto connected = [this] {
    if (const auto f = handlers_.connected) f();
  };
  if (tls)
    connect(tls, &QSslSocket::encrypted, this, connected);
  else
    connect(s, &QTcpSocket::connected, this, connected);
  connect(s, &QTcpSocket::readyRead, this, &QtTextSocket::readAvailable);
  connect(s, &QTcpSocket::disconnected, this, [this] {
    const auto live = live_;
    // Messages that arrived just before the close are delivered ahead of `closed`.
    readAvailable();
    if (!*live) return;
    if (framing_.pending() > 0)
      trace("net", QStringLiteral("text socket closed with %1 bytes of an unended message").arg(framing_.pending()));
    framing_.clear();
    if (const auto f = handlers_.closed) f();
  });
  connect(s, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
    // The peer closing is reported by `disconnected`, not as an error.
    if (e == QAbstractSocket::RemoteHostClosedError || !socket_) return;
    const QString text = socket_->errorString();
    // A server that turns the connection down (ConnectionRefusedError) is not among these and goes
    // to `error`.
    const bool refused = e == QAbstractSocket::SocketAccessError ||
                         e == QAbstractSocket::UnsupportedSocketOperationError ||
                         e == QAbstractSocket::SslHandshakeFailedError || e == QAbstractSocket::SslInvalidUserDataError;
    if (const auto f = refused ? handlers_.refused : handlers_.error) f(text);
  });
  if (tls)
    tls->connectToHostEncrypted(host, port);
  else
    s->connectToHost(host, port);
}

void QtTextSocket::readAvailable() {
  if (!socket_) return;
  const auto live = live_;
  const QStringList messages = framing_.feed(socket_->readAll());
  for (const QString& m : messages) {
    if (!*live) return;
    // A copy: the handler may destroy this object and with it `handlers_`.
    if (const auto f = handlers_.message) f(m);
  }
  // Messages completed ahead of the oversized one have been delivered by now.
  if (!*live || !framing_.overflowed()) return;
  const QString error = QStringLiteral("message longer than %1 bytes").arg(framing_.limit());
  trace("net", QStringLiteral("text socket dropped: ") + error);
  *live_ = false;
  framing_.clear();
  detach();
  // Comes last, since the handler may connect again or destroy this object.
  if (const auto f = handlers_.error) f(error);
}

bool QtTextSocket::isOpen() const {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
  const auto* tls = qobject_cast<const QSslSocket*>(socket_.data());
  // Under TLS the socket is already in ConnectedState during the handshake, so encryption is
  // required too.
  return !tls || tls->isEncrypted();
}

bool QtTextSocket::send(const QString& text) {
  if (!isOpen() || text.contains(QChar(0))) return false;
  socket_->write(ZeroFraming::frame(text));
  return true;
}

void QtTextSocket::close() {
  *live_ = false;
  framing_.clear();
  detach();
}

}  // namespace platform

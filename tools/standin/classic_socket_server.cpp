/*
 * Connects TCP clients to the one table. Incoming bytes are cut into messages by each connection's
 * own framing, and handle() then ties the socket to an account or passes its bet on. The other
 * way, the table's signals go out as one message per joined socket, built for its uid. An entry in
 * connections_ lives from accept() until the socket is destroyed, so it can outlast the connection
 * itself.
 */
#include "tools/standin/classic_socket_server.h"

#include "tools/standin/accounts.h"
#include "tools/standin/classic_table.h"
#include "tools/standin/tls_listener.h"

#include <QJsonDocument>
#include <QTcpSocket>

#include <cstdio>

namespace standin {

ClassicSocketServer::ClassicSocketServer(ClassicTable& table, Accounts& accounts, QObject* parent)
    : QObject(parent), table_(table), accounts_(accounts) {
  connect(&table_, &ClassicTable::phaseOpened, this, &ClassicSocketServer::sendPhase);
  connect(&table_, &ClassicTable::phaseDealt, this, &ClassicSocketServer::sendDeal);
}

// Members are destroyed in reverse order, so connections_ goes before server_ and its sockets.
// Without the disconnect, their destroyed signals would run a lambda on a map that is gone.
ClassicSocketServer::~ClassicSocketServer() {
  // The sockets are the server's children; they go with it, before the bookkeeping does.
  for (auto it = connections_.keyBegin(); it != connections_.keyEnd(); ++it) (*it)->disconnect(this);
}

bool ClassicSocketServer::listen(const QHostAddress& address, quint16 port) {
  // tls_ is read here, which is why useTls() has to come first.
  server_ = makeListener(tls_);
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &ClassicSocketServer::accept);
  return server_->listen(address, port);
}

void ClassicSocketServer::accept() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    connections_.insert(socket, Connection{});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is already being destroyed at this point, so the captured pointer serves only as
    // a key.
    connect(socket, &QObject::destroyed, this, [this, socket] { connections_.remove(socket); });
  }
}

void ClassicSocketServer::readFrom(QTcpSocket* socket) {
  const auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  const QStringList messages = it->framing.feed(socket->readAll());
  // Checked before the loop, so nothing that came with the overflowing read is acted on.
  if (it->framing.overflowed()) {
    std::fprintf(stderr, "[classic] a message without end; the socket is closed\n");
    socket->disconnectFromHost();
    return;
  }
  for (const QString& m : messages) {
    // Handling one message can close the socket, as an Initial_start with an unknown token does;
    // the messages behind it are then dropped.
    if (!connections_.contains(socket) || socket->state() != QAbstractSocket::ConnectedState) return;
    handle(socket, m);
  }
}

void ClassicSocketServer::handle(QTcpSocket* socket, const QString& text) {
  // Text that is not a JSON object gives an empty action and ends at the log line below.
  const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
  const QString action = message.value(QStringLiteral("action")).toString();
  Connection& c = connections_[socket];
  if (action == QLatin1String("Initial_start")) {
    const Account* a = accounts_.byToken(message.value(QStringLiteral("api")).toString());
    if (!a) {
      std::fprintf(stderr, "[classic] Initial_start without a signed-in token; the socket is closed\n");
      socket->disconnectFromHost();
      return;
    }
    c.uid = a->uid;
    std::fprintf(stderr, "[classic] account %d joins\n", a->uid);
    QJsonObject answer = table_.phaseState(c.uid, true);
    answer.insert(QStringLiteral("message"), QStringLiteral("Initial_start"));
    send(socket, answer);
    return;
  }
  if (action == QLatin1String("bet_values")) {
    // The uid is tested first, so a bet sent before joining neither reaches the table nor uses up
    // an armed bet failure.
    const bool taken = c.uid != 0 && table_.takeBet(c.uid, message);
    std::fprintf(stderr, "[classic] bet_values of account %d %s\n", c.uid, taken ? "taken" : "refused");
    // Only a refusal is answered; a taken bet gets no reply.
    if (!taken) send(socket, {{QStringLiteral("message"), QStringLiteral("bet_failed")}});
    return;
  }
  std::fprintf(stderr, "[classic] ignored a message of %lld characters\n", static_cast<long long>(text.size()));
}

void ClassicSocketServer::send(QTcpSocket* socket, const QJsonObject& message) {
  if (silent_) return;
  socket->write(platform::ZeroFraming::frame(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))));
}

void ClassicSocketServer::sendPhase() {
  for (auto it = connections_.begin(); it != connections_.end(); ++it) {
    if (!it->uid) continue;
    QJsonObject m = table_.phaseState(it->uid, false);
    m.insert(QStringLiteral("message"), QStringLiteral("Start_game"));
    send(it.key(), m);
  }
}

void ClassicSocketServer::sendDeal() {
  for (auto it = connections_.begin(); it != connections_.end(); ++it)
    if (it->uid) send(it.key(), table_.dealMessage(it->uid));
}

void ClassicSocketServer::closeAll() {
  const QList<QTcpSocket*> sockets = connections_.keys();
  for (QTcpSocket* s : sockets) s->disconnectFromHost();
}

void ClassicSocketServer::sendRawToAll(const QByteArray& text) {
  // Reaches sockets that have not joined too. The added zero ends the message.
  for (auto it = connections_.keyBegin(); it != connections_.keyEnd(); ++it) (*it)->write(text + '\0');
}

}  // namespace standin

/*
 * Keeps one socket to the scanner agent and turns its messages into codes for the host.
 * scanner_connect makes the socket and ties its events to the scanner_ methods, so it has to run
 * before sendScan can do anything. The connected event raises the flag that sendScan checks, and a
 * message goes through scanner_data_fn to the code handler. Messages without a usable code are
 * dropped there, and the host is not told.
 */
#include "shell/server/scanner_agent_link.h"

#include "platform/settings/settings.h"
#include "platform/trace/trace.h"
#include "shell/ticket/number_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace shell {

namespace {

// A message may be any JSON value, not only an object or a list; wrapping it in a list lets the
// Qt reader take scalars too. Exactly one item means the message was one JSON value.
std::optional<QJsonValue> readJsonValue(const QString& message) {
  QJsonParseError error{};
  // The message 5 becomes [5] and is accepted, while 1,2 becomes [1,2] and an empty message
  // becomes []; both of these parse as lists but fail the size check.
  const QJsonDocument doc = QJsonDocument::fromJson('[' + message.toUtf8() + ']', &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) return std::nullopt;
  return doc.array().at(0);
}

}  // namespace

ScannerAgentLink::ScannerAgentLink(SocketFactory makeSocket, QString scannerIp, quint16 scannerPort)
    : makeSocket_(std::move(makeSocket)), scannerIp_(std::move(scannerIp)), scannerPort_(scannerPort) {}

// Closing in the destructor body means the members still exist if the socket reports an event
// during the close.
ScannerAgentLink::~ScannerAgentLink() {
  if (scanner_socket_) scanner_socket_->close();
}

void ScannerAgentLink::scanner_connect() {
  // Cleared first, so sendScan stays silent until the new socket reports its connection, and also
  // when the factory returns no socket.
  scannerConnected_ = false;
  if (scanner_socket_) {
    scanner_socket_->close();
    scanner_socket_.reset();
  }
  scanner_socket_ = makeSocket_();
  if (!scanner_socket_) return;
  platform::TextSocketHandlers h;
  h.connected = [this] { scanner_connect_fn(); };
  h.message = [this](const QString& m) { scanner_data_fn(m); };
  h.closed = [this] { scanner_socketclose_fn(); };
  h.error = [this](const QString& e) { scanner_socketIOErrorEvent_fn(e); };
  h.refused = [this](const QString& e) { scanner_socketsecurityErrorEvent_fn(e); };
  // The handlers are set before connectTo so that an event raised during the attempt finds them in
  // place. They capture a raw `this`, which relies on the link owning the socket and on the class
  // being neither copyable nor movable.
  scanner_socket_->setHandlers(std::move(h));
  scanner_socket_->connectTo(scannerIp_, scannerPort_);
}

void ScannerAgentLink::sendScan() {
  platform::trace("scanner", QStringLiteral("send scan called ..........."));
  // The flag says that the current socket has connected at some point; isOpen says whether it is
  // still open now. A request made without a connection is dropped, not queued.
  if (!scannerConnected_ || !scanner_socket_ || !scanner_socket_->isOpen()) return;
  platform::trace("scanner", QStringLiteral("scan send  "));
  scanner_socket_->send(QStringLiteral("scan"));
}

void ScannerAgentLink::scanner_connect_fn() { scannerConnected_ = true; }

void ScannerAgentLink::scanner_data_fn(const QString& message) {
  platform::trace("scanner", QStringLiteral("socket  data   .......   ") + message);
  const std::optional<QJsonValue> value = readJsonValue(message);
  // A message that is not JSON and a plain null end alike, with a trace line. Other values that
  // are not objects, such as 5 or a list, are ignored below without one.
  if (!value || value->isNull()) {
    platform::trace("scanner", QStringLiteral("error in socketdata"));
    return;
  }
  if (!value->isObject()) return;
  const QJsonValue code = value->toObject().value(QStringLiteral("code"));
  if (code.isUndefined() || code.isNull()) return;
  // A numeric code is accepted too: {"code": 123} reaches the handler as the text "123".
  const std::optional<QString> text = valueText(code);
  if (!text) {
    platform::trace("scanner", QStringLiteral("code is neither a text nor a number"));
    return;
  }
  if (onCode_) onCode_(*text);
}

void ScannerAgentLink::scanner_socketclose_fn() { platform::trace("scanner", QStringLiteral("close err4or .....")); }

void ScannerAgentLink::scanner_socketIOErrorEvent_fn(const QString& error) {
  platform::trace("scanner", QStringLiteral("io err4or ..... ") + error);
}

void ScannerAgentLink::scanner_socketsecurityErrorEvent_fn(const QString& error) {
  platform::trace("scanner", QStringLiteral("security err4or ..... ") + error);
}

// The same rule as for the print agent: 1 to 65535 is taken, and 0, a negative number or 65536
// gives 7001.
quint16 scannerAgentPort(const platform::Settings& settings) {
  const int port = settings.number(QStringLiteral("scanner-port"), ScannerAgentLink::kPort);
  return port > 0 && port < 65536 ? static_cast<quint16>(port) : ScannerAgentLink::kPort;
}

}  // namespace shell

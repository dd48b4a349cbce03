/*
 * Posts a ticket text and its barcode to the agent on this machine and turns the HTTP result into
 * a PrintOutcome. The three HTTP callbacks share one lambda that traces the result first and then
 * calls the host's handler, so a result is recorded even when no handler is set.
 */
#include "shell/server/print_agent_link.h"

#include "platform/settings/settings.h"
#include "platform/trace/trace.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace shell {

PrintAgentLink::PrintAgentLink(platform::HttpClient& http, quint16 port) : http_(&http), port_(port) {}

QUrl PrintAgentLink::address() const {
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(QStringLiteral("127.0.0.1"));
  url.setPort(port_);
  url.setPath(QStringLiteral("/print"));
  return url;
}

void PrintAgentLink::sendToPrinter(const QString& ticket, const QString& barcode) {
  platform::trace("print", ticket);
  platform::trace("print", barcode);
  const QJsonObject body{{QStringLiteral("content"), ticket}, {QStringLiteral("code"), barcode}};
  // A strong pointer here would keep the handler alive after the link is destroyed. The lambda
  // reads the handler when the result arrives, so one set or replaced after the send is the one
  // that runs.
  const std::weak_ptr<Handler> weak = handler_;
  auto outcome = [weak, barcode](PrintOutcome::Kind kind, const char* prefix, const QString& text) {
    platform::trace("print", QLatin1String(prefix) + text);
    if (const auto handler = weak.lock(); handler && *handler) (*handler)({kind, text, barcode});
  };
  platform::HttpHandlers h;
  h.reply = [outcome](const QString& text) { outcome(PrintOutcome::Kind::Printed, "Server Response: ", text); };
  h.transportError = [outcome](const QString& e) { outcome(PrintOutcome::Kind::TransportError, "IO Error: ", e); };
  h.refused = [outcome](const QString& e) { outcome(PrintOutcome::Kind::Refused, "Security Error: ", e); };
  http_->postJson(address(), QJsonDocument(body).toJson(QJsonDocument::Compact), std::move(h));
}

QString ticketNotPrintedText(const QString& ticketId, const QString& reason) {
  QString text = QStringLiteral("Ticket not printed: ") + ticketId;
  if (!reason.isEmpty()) text += QStringLiteral(" (") + reason + QLatin1Char(')');
  return text;
}

// Accepts 1 to 65535 and falls back to 7000 otherwise. The range is checked before the cast, which
// would turn 65536 into 0 and 65537 into 1.
quint16 printAgentPort(const platform::Settings& settings) {
  const int port = settings.number(QStringLiteral("print-port"), PrintAgentLink::kPort);
  return port > 0 && port < 65536 ? static_cast<quint16>(port) : PrintAgentLink::kPort;
}

}  // namespace shell

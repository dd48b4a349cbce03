#pragma once
// The link to the local print agent: a ticket text and its id posted as JSON to
// http://127.0.0.1:<port>/print. Every outcome is reported, a failure too, so the game shown
// can say that the ticket was not printed. Nothing is retried: a retry could print twice.
#include "platform/net/http_client.h"

#include <functional>
#include <memory>

namespace platform {
class Settings;
}

namespace shell {

struct PrintOutcome {
  enum class Kind { Printed, TransportError, Refused };
  Kind kind = Kind::Printed;
  QString text;  // the agent's reply, or the error text
  QString ticketId;
  bool failed() const { return kind != Kind::Printed; }
};

// What a game's status line says of a bought ticket that did not print, whatever the failure
// (the agent, the system print service, a ticket text that could not be built).
QString ticketNotPrintedText(const QString& ticketId, const QString& reason = {});

class PrintAgentLink {
 public:
  static constexpr quint16 kPort = 7000;

  explicit PrintAgentLink(platform::HttpClient& http, quint16 port = kPort);

  // Runs on every outcome, on whatever screen is shown when it arrives.
  void setOutcomeHandler(std::function<void(const PrintOutcome&)> handler) { *handler_ = std::move(handler); }

  void sendToPrinter(const QString& ticket, const QString& barcode);

  QUrl address() const;

 private:
  using Handler = std::function<void(const PrintOutcome&)>;

  platform::HttpClient* http_;
  quint16 port_;
  // Outcomes hold it weakly: one that arrives after the link is gone only reaches the trace.
  std::shared_ptr<Handler> handler_ = std::make_shared<Handler>();
};

// The agent's port: 7000, overridable by the "print-port" setting so tests run on free ports.
quint16 printAgentPort(const platform::Settings& settings);

}  // namespace shell

#pragma once
// The link to the local scanner agent over a zero-ended text socket: "scan" asks for a scan,
// the agent answers {"code": ...}, and the code goes to the host's claim-field hook.
#include "platform/net/text_socket.h"

#include <functional>
#include <memory>

namespace platform {
class Settings;
}

namespace shell {

class ScannerAgentLink {
 public:
  static constexpr quint16 kPort = 7001;
  using SocketFactory = std::function<std::unique_ptr<platform::TextSocket>()>;
  using CodeHandler = std::function<void(const QString& code)>;

  explicit ScannerAgentLink(SocketFactory makeSocket, QString scannerIp = QStringLiteral("127.0.0.1"),
                            quint16 scannerPort = kPort);
  ~ScannerAgentLink();

  // The host writes the code into the claim field of the screen shown (or drops it).
  void setCodeHandler(CodeHandler handler) { onCode_ = std::move(handler); }

  // Run by every start-up: the earlier connection is closed first, then a new one is opened.
  void scanner_connect();
  void sendScan();

  bool scannerConnected() const { return scannerConnected_; }
  const platform::TextSocket* scanner_socket() const { return scanner_socket_.get(); }

  // The connection's events; public so tests and the host can name them.
  void scanner_connect_fn();
  void scanner_data_fn(const QString& message);
  void scanner_socketclose_fn();
  void scanner_socketIOErrorEvent_fn(const QString& error);
  void scanner_socketsecurityErrorEvent_fn(const QString& error);

 private:
  SocketFactory makeSocket_;
  QString scannerIp_;
  quint16 scannerPort_;
  std::unique_ptr<platform::TextSocket> scanner_socket_;
  bool scannerConnected_ = false;
  CodeHandler onCode_;
};

// The agent's port: 7001, overridable by the "scanner-port" setting so tests run on free ports.
quint16 scannerAgentPort(const platform::Settings& settings);

}  // namespace shell

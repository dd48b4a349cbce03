#pragma once
// A TextSocket for behaviour tests: records what is sent and lets the test raise its events.
#include "platform/net/text_socket.h"

#include <QStringList>

namespace testsupport {

class FakeTextSocket final : public platform::TextSocket {
 public:
  void setHandlers(platform::TextSocketHandlers handlers) override { handlers_ = std::move(handlers); }
  void connectTo(const QString& host, quint16 port) override;
  bool isOpen() const override { return open_; }
  bool send(const QString& text) override;
  void close() override;

  QString host() const { return host_; }
  quint16 port() const { return port_; }
  bool connectAsked() const { return connectAsked_; }
  bool closedByOwner() const { return closedByOwner_; }
  const QStringList& sent() const { return sent_; }

  // Events as the peer or the platform would raise them.
  void acceptConnection();
  void deliver(const QString& message);
  void peerClose();
  void raiseError(const QString& error = QStringLiteral("Connection refused"));
  void raiseRefusal(const QString& error = QStringLiteral("Access denied"));

 private:
  platform::TextSocketHandlers handlers_;
  QString host_;
  quint16 port_ = 0;
  bool connectAsked_ = false;
  bool open_ = false;
  bool closedByOwner_ = false;
  QStringList sent_;
};

}  // namespace testsupport

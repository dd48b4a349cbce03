#pragma once
// TextSocket on QTcpSocket, or on QSslSocket under TLS: the peer's certificate and host name are
// checked against the trusted authorities, and a connection that fails the check is refused.
#include "platform/net/text_socket.h"
#include "platform/net/zero_framing.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QTcpSocket;

namespace platform {

class QtTextSocket final : public QObject, public TextSocket {
  Q_OBJECT
 public:
  enum class Security { Plain, Tls };
  // A message longer than `messageLimit` bytes drops the connection as a transport error.
  explicit QtTextSocket(QObject* parent = nullptr, qsizetype messageLimit = ZeroFraming::kDefaultLimit,
                        Security security = Security::Plain);
  ~QtTextSocket() override;

  void setHandlers(TextSocketHandlers handlers) override;
  void connectTo(const QString& host, quint16 port) override;
  bool isOpen() const override;
  bool send(const QString& text) override;
  void close() override;

 private:
  void readAvailable();
  void detach();

  QPointer<QTcpSocket> socket_;
  TextSocketHandlers handlers_;
  ZeroFraming framing_;
  Security security_;
  // Cleared when this object goes or closes, so a handler that does either stops delivery.
  std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
};

}  // namespace platform

#pragma once

#include <QSslConfiguration>
#include <QString>

#include <memory>
#include <optional>

class QTcpServer;

namespace standin {

// The server side of TLS from a PEM certificate and key; nothing (and `error` set) when either
// cannot be read.
std::optional<QSslConfiguration> tlsFromFiles(const QString& certFile, const QString& keyFile, QString* error);

// A listening server for plain TCP, or for TLS only when `tls` is given. Either way its
// pendingConnectionAvailable() signal hands out sockets ready to talk (a TLS one once its
// handshake is done).
std::unique_ptr<QTcpServer> makeListener(const std::optional<QSslConfiguration>& tls);

}  // namespace standin

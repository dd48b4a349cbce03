/*
 * Prepares the server end of a connection in two steps. tlsFromFiles turns PEM files into a
 * configuration, and makeListener turns that configuration, or its absence, into a TLS or plain
 * server object. makeListener does not call listen(), so that is left to the caller.
 */
#include "tools/standin/tls_listener.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>

#include <cstdio>

namespace standin {

// The error pointer must not be null; it is written only on failure.
std::optional<QSslConfiguration> tlsFromFiles(const QString& certFile, const QString& keyFile, QString* error) {
  QFile cert(certFile), key(keyFile);
  if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read the TLS certificate or key file");
    return std::nullopt;
  }
  const QList<QSslCertificate> chain = QSslCertificate::fromData(cert.readAll(), QSsl::Pem);
  const QByteArray keyPem = key.readAll();
  QSslKey privateKey(keyPem, QSsl::Rsa, QSsl::Pem);
  // An EC key parsed as RSA comes out null, so null here means trying the other algorithm. A key
  // of neither kind stays null and is refused below.
  if (privateKey.isNull()) privateKey = QSslKey(keyPem, QSsl::Ec, QSsl::Pem);
  if (chain.isEmpty() || privateKey.isNull()) {
    *error = QStringLiteral("the TLS certificate or key is not a PEM certificate and private key");
    return std::nullopt;
  }
  QSslConfiguration c = QSslConfiguration::defaultConfiguration();
  c.setLocalCertificateChain(chain);
  c.setPrivateKey(privateKey);
  c.setPeerVerifyMode(QSslSocket::VerifyNone);  // terminals bring no certificate of their own
  return c;
}

std::unique_ptr<QTcpServer> makeListener(const std::optional<QSslConfiguration>& tls) {
  if (!tls) return std::make_unique<QTcpServer>();
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(*tls);
  // With the server as context object, the connection ends when the server is destroyed.
  QObject::connect(server.get(), &QSslServer::errorOccurred, server.get(),
                   [](QSslSocket*, QAbstractSocket::SocketError e) {
                     std::fprintf(stderr, "[tls] a handshake failed (socket error %d)\n", static_cast<int>(e));
                   });
  return server;
}

}  // namespace standin

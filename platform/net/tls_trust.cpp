/*
 * Adds a site's PEM certificates to the process-wide default TLS configuration, which sockets copy
 * when created, so it must run before they are made.
 */
#include "platform/net/tls_trust.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace platform {

bool trustCertificates(const QString& path, QString* error) {
  if (path.isEmpty()) return true;
  const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
  if (certificates.isEmpty()) {
    if (error) *error = QStringLiteral("no certificate in ") + path;
    return false;
  }
  // A copy: nothing changes until it is set as the default.
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  config.addCaCertificates(certificates);
  QSslConfiguration::setDefaultConfiguration(config);
  return true;
}

}  // namespace platform

#pragma once

#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A self-signed certificate with its private key for 127.0.0.1 and localhost, made by the
// openssl command in a temporary folder that goes away with this object. A test trusts it by
// adding certificate() to its CA certificates (or the file to a setting that names one).
class SelfSignedCertificate {
 public:
  // False, with `error` set, when openssl is missing or fails.
  bool make(QString* error);

  QString certificateFile() const { return dir_.filePath(QStringLiteral("cert.pem")); }
  QString keyFile() const { return dir_.filePath(QStringLiteral("key.pem")); }
  QSslCertificate certificate() const;

 private:
  QTemporaryDir dir_;
};

}  // namespace testsupport

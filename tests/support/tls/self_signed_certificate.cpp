/*
 * Runs the openssl command to write a private key and a certificate into the object's temporary
 * folder, then parses the certificate as a last check. make() has to succeed before certificate()
 * gives anything but a null certificate. Each of its failures sets the error text and returns
 * false.
 */
#include "tests/support/tls/self_signed_certificate.h"

#include <QFile>
#include <QProcess>

namespace testsupport {

bool SelfSignedCertificate::make(QString* error) {
  if (!dir_.isValid()) {
    *error = QStringLiteral("cannot make a temporary folder for the certificate");
    return false;
  }
  QProcess openssl;
  // Merged so that readAll() below also carries what openssl wrote to its error stream.
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                 QStringLiteral("-nodes"), QStringLiteral("-sha256"), QStringLiteral("-days"), QStringLiteral("2"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                 QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"), keyFile(),
                 QStringLiteral("-out"), certificateFile()});
  if (!openssl.waitForStarted(10000)) {
    *error = QStringLiteral("cannot run openssl: ") + openssl.errorString();
    return false;
  }
  if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
    *error = QStringLiteral("openssl could not make the certificate: ") + QString::fromLocal8Bit(openssl.readAll());
    return false;
  }
  // An exit code of 0 does not prove that the file parses, so it is read once here.
  if (certificate().isNull()) {
    *error = QStringLiteral("openssl wrote no readable certificate");
    return false;
  }
  return true;
}

QSslCertificate SelfSignedCertificate::certificate() const {
  QFile f(certificateFile());
  if (!f.open(QIODevice::ReadOnly)) return QSslCertificate();
  return QSslCertificate(&f, QSsl::Pem);
}

}  // namespace testsupport

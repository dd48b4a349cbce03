#pragma once
// The authorities the terminal's TLS connections trust: the system's, plus the certificates of a
// PEM file named by a setting (a site's own authority). Nothing ever ignores a failed check.
#include <QString>

namespace platform {

// Adds the PEM certificates of `path` to what every later TLS connection and HTTPS request
// trusts. An empty path adds nothing; false, with `error`, when the file holds no certificate.
bool trustCertificates(const QString& path, QString* error = nullptr);

}  // namespace platform

#pragma once
// Where the Classic server is, from its address setting: a bare host (init over plain HTTP on the
// default port), or an http:// or https:// address with an optional port. An https address puts
// the socket under TLS too, so the login token never crosses the network in the clear.
#include <QString>

namespace games::classic {

struct ClassicAddress {
  QString initBase;    // "http://host[:port]" or "https://host[:port]"
  QString socketHost;  // the host alone
  bool tls = false;
};

ClassicAddress classicAddress(const QString& setting);

}  // namespace games::classic

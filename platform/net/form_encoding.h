#pragma once
// The standard web form encoding (application/x-www-form-urlencoded).
#include "platform/net/http_client.h"

namespace platform {

// Every byte but the unreserved ones is percent-encoded, a blank becomes '+'.
QByteArray formEncode(const FormFields& fields);
// The inverse, for servers and fakes; a malformed escape is kept as it stands.
FormFields formDecode(const QByteArray& body);

}  // namespace platform

// The scanner agent link over any byte stream the agent could send: the zero-ended messages are
// read as the real socket reads them, and every code handed on is a text.
#include "platform/net/zero_framing.h"
#include "shell/server/scanner_agent_link.h"
#include "tests/support/net/fake_text_socket.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testsupport::FakeTextSocket* socket = nullptr;
  shell::ScannerAgentLink link([&socket] {
    auto s = std::make_unique<testsupport::FakeTextSocket>();
    socket = s.get();
    return s;
  });
  int codes = 0;
  link.setCodeHandler([&codes](const QString& code) {
    if (code.isNull()) std::abort();
    ++codes;
  });
  link.scanner_connect();
  socket->acceptConnection();
  link.sendScan();

  platform::ZeroFraming framing;
  const QStringList messages =
      framing.feed(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  for (const QString& m : messages) socket->deliver(m);
  if (codes > messages.size()) std::abort();
  return 0;
}

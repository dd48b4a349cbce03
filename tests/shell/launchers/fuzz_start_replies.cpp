// Every game's start reply reader over any reply text: the registered game's own reader where
// it has one, the launch table's otherwise. A reply is taken whole or refused.
#include "shell/launchers/launchers.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/terminal/test_terminal.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::ensureApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* terminal = new testsupport::TestTerminal;  // kept to the end: games own timers
  shell::Host& host = *terminal->host;
  shell::ServerReply reply{QJsonObject{}};
  try {
    reply = shell::ServerReply::parse(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
  } catch (const shell::ReplyError&) {
    return 0;
  }
  for (const shell::LaunchRow& row : shell::launchers(host).table()) {
    const shell::GameEntry* entry = host.gameById(row.gameId);
    if (entry && entry->takeStartReply) {
      (void)entry->takeStartReply(reply.json());
      continue;
    }
    try {
      shell::launchers(host).takeStarted(row, reply);
    } catch (const shell::ReplyError&) {
    }
  }
  return 0;
}

// Every installed game's draw and claim readers over any reply texts: the input's first byte
// picks the game, which is entered a few seconds before its draw; the pieces then answer its
// result requests and a claim typed into its claim field. Games that land are covered as soon
// as they register; each game's own target adds its stakes and tickets.
#include "shell/launchers/launchers.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

#include <vector>

namespace {

std::vector<fuzzsupport::GamePlay> everyGame() {
  std::vector<fuzzsupport::GamePlay> out;
  testsupport::TestTerminal t;
  for (const shell::LaunchRow& row : shell::launchers(*t.host).table()) {
    const shell::GameEntry* entry = t.host->gameById(row.gameId);
    if (!entry || !entry->takeStartReply) continue;
    QJsonObject start = testsupport::startReply(row.prefix);
    const double cycle = row.cycle > 0 ? row.cycle : start.value(QStringLiteral("game_time")).toDouble();
    start[row.elapsedKey] = cycle - 3;
    const QString field = entry->claimField;
    out.push_back({row.gameId, entry->screen, start, [field](testsupport::TestTerminal& term, int step) {
                     if (step % 2 == 0 && !field.isEmpty()) term.type(field, QStringLiteral("118000042"), true);
                   }});
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::ensureApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<fuzzsupport::GamePlay> games = everyGame();
  if (size == 0 || games.empty()) return 0;
  const fuzzsupport::GamePlay& game = games[data[0] % games.size()];
  fuzzsupport::playReplies(game, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  return 0;
}

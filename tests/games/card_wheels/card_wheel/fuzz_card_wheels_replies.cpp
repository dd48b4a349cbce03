// The card wheel games' reply readers (start, ticket, claim, time, result) over any reply texts,
// played through the whole terminal. The input's first byte picks the game.
#include "tests/support/fixtures/card_wheel_fixture.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

namespace {

// Runs arbitrary bytes as server replies through one of the card wheel games. playOf packs a
// game's id, screen, valid start reply and a script of presses; plays() builds that list once, and
// the fuzzer entry picks from it by the first byte and hands the rest to playReplies. The
// application must exist before the first input, which the initializer sees to. The script keeps a
// pointer to the table, so the table must outlive the play.
fuzzsupport::GamePlay playOf(const cardtest::CardWheelTable& table) {
  const cardtest::CardWheelTable* t = &table;
  return fuzzsupport::GamePlay{cardtest::gameIdOf(table), cardtest::screenOf(table),
                               cardtest::startReply(table, cardtest::periodOf(table) - 20),
                               [t](testsupport::TestTerminal& term, int step) {
                                 // The steps cycle: buy a ticket, claim one, then do nothing, so
                                 // replies also arrive without fresh input.
                                 if (step % 3 == 1) {
                                   term.press(t->coinNames.value(3));
                                   term.press(t->cells.value(1).name);
                                   term.press(t->lines.value(0).name);
                                   term.press(t->names.buy);
                                 } else if (step % 3 == 2) {
                                   term.type(t->names.claimField, QStringLiteral("310000042"), true);
                                 }
                               }};
}

const QList<fuzzsupport::GamePlay>& plays() {
  static const QList<fuzzsupport::GamePlay> all = [] {
    QList<fuzzsupport::GamePlay> p;
    for (const auto* t : cardtest::allGames()) p << playOf(*t);
    return p;
  }();
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::ensureApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no game to pick, and size - 1 would wrap around.
  if (size == 0) return 0;
  const auto& game = plays()[data[0] % plays().size()];
  fuzzsupport::playReplies(game, QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
  return 0;
}

// The Classic table fed what a Classic server could say: the first piece answers every init
// request, each further piece arrives over the socket, with stakes placed while betting is open
// and the clock moved between pieces. Whatever comes, nothing reads out of range, the balance
// stays a number, and a shut table runs nothing.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/terminal/test_terminal.h"

#include <cmath>
#include <cstdlib>

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::ensureApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> pieces =
      fuzzsupport::FuzzInput::pieces(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  testsupport::TestTerminal t;
  t.state().game_balance = 1000;
  t.host->show(games::screens::abc);
  auto* table = t.host->findInstance<games::AndarBaharClassic>();
  check(table && !t.tableSockets.isEmpty());
  auto* socket = t.tableSockets.last();
  const QString init = QString::fromUtf8(pieces.first());
  auto answerInits = [&] {
    for (int i = t.lastRequest(QStringLiteral("init")); i >= 0 && !t.http.requests().at(i).done;)
      t.http.answer(init, i);
  };
  answerInits();
  socket->acceptConnection();
  for (qsizetype i = 1; i < pieces.size() && t.host->isShown(games::screens::abc); ++i) {
    socket->deliver(QString::fromUtf8(pieces.at(i)));
    if (table->bettingOpen()) {
      t.press(i % 2 ? QStringLiteral("Andar") : QStringLiteral("Bet_Round2.Bahar"));
      if (i % 3 == 0) t.press(QStringLiteral("Btn_Double"));
    }
    t.advance(3000);
    answerInits();
    check(std::isfinite(t.state().game_balance));
  }
  t.advance(400000);
  // Long after the last piece, a server that said nothing more has shut the table.
  check(table->shut());
  check(!table->countdownRunning());
  check(!socket->isOpen());
  t.settle();
  return 0;
}

/*
 * Drives one game from fuzz input: the first piece starts it, and the later ones answer its
 * requests in order.
 */
#include "tests/support/fuzz/game_replies.h"

#include "tests/support/fuzz/fuzz_input.h"

namespace fuzzsupport {

void playReplies(const GamePlay& game, const QByteArray& input) {
  testsupport::TestTerminal t;
  const QList<QByteArray> pieces = FuzzInput::pieces(input);
  const shell::GameEntry* entry = t.host->gameById(game.gameId);
  if (!entry || !entry->takeStartReply) return;
  // The start reply's text is read by the launcher's parse guard; only an object reaches the game.
  const QJsonDocument doc = QJsonDocument::fromJson(pieces.first());
  // A first piece that is no object, or that the game refuses, is replaced by the well-formed
  // reply, so the later pieces still get used.
  if (!doc.isObject() || !entry->takeStartReply(doc.object())) {
    if (!entry->takeStartReply(game.startReply)) return;
  }
  t.host->show(game.screen);
  for (qsizetype i = 1; i < pieces.size() && t.host->isShown(game.screen); ++i) {
    if (game.play) game.play(t, int(i));
    // Virtual time moves in steps of 500 ms until a request is waiting.
    for (int waited = 0; t.http.firstPending() < 0 && waited < game.maxWaitMs; waited += 500) t.advance(500);
    if (t.http.firstPending() < 0) break;
    t.http.answer(QString::fromUtf8(pieces.at(i)));
  }
  // Lets timers set off by the last answer run out.
  t.advance(30000);
  t.settle();
}

QJsonArray sameLimits(int count, double limit) {
  QJsonArray a;
  for (int i = 0; i < count; ++i) a.append(limit);
  return a;
}

}  // namespace fuzzsupport

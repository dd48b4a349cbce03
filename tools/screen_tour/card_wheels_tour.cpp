/*
 * Plays a winning visit of three card wheel games in turn, each entered with the lobby shown and
 * closed afterwards. The visit calls back at each step to have a picture taken, and the first game
 * with a failed visit or unwritten picture ends the tour with 1.
 */
#include "tools/screen_tour/card_wheels_tour.h"

#include "shell/host/screens.h"
#include "tests/support/live/card_wheel_visit.h"

#include <cstdio>

int cardWheelsTour(testsupport::LiveTerminal& t, TourShots& shots) {
  const QList<QPair<QString, QString>> games{{QStringLiteral("joker"), QStringLiteral("jeeto-joker")},
                                             {QStringLiteral("ace"), QStringLiteral("16-card")},
                                             {QStringLiteral("card52"), QStringLiteral("52-card")}};
  for (const auto& [prefix, name] : games) {
    if (!t.host->isShown(shell::screens::lobby)) t.host->show(shell::screens::lobby);
    t.quiet();
    bool written = true;
    // take() stands before `&& written`, so pictures are still taken after one fails, while the
    // failure sticks.
    const QString failed =
        cardvisit::playWinningDraw(t, prefix, [&](const QString& what) { written = shots.take(name, what) && written; });
    if (!failed.isEmpty() || !written) {
      std::fprintf(stderr, "screen_tour: %s: %s\n", qPrintable(name),
                   qPrintable(failed.isEmpty() ? QStringLiteral("a picture was not written") : failed));
      return 1;
    }
    games::CardWheel* game = games::findCardWheel(*t.host, prefix);
    t.press(game->table().names.close.value(0));
    t.quiet();
  }
  return 0;
}

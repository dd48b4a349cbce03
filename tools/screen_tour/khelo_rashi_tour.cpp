/*
 * Runs the shared winning Khelo Rashi visit and turns each step it reports into a picture, failing
 * if the visit or a picture fails.
 */
#include "tools/screen_tour/khelo_rashi_tour.h"

#include "shell/host/screens.h"
#include "tests/support/live/khelo_rashi_visit.h"

#include <cstdio>

int kheloRashiTour(testsupport::LiveTerminal& t, TourShots& shots) {
  if (!t.host->isShown(shell::screens::lobby)) t.host->show(shell::screens::lobby);
  t.quiet();
  bool written = true;
  const QString failed = krvisit::playWinningDraw(
      t, [&](const QString& what) { written = shots.take(QStringLiteral("khelo-rashi"), what) && written; });
  if (!failed.isEmpty() || !written) {
    std::fprintf(stderr, "screen_tour: khelo-rashi: %s\n",
                 qPrintable(failed.isEmpty() ? QStringLiteral("a picture was not written") : failed));
    return 1;
  }
  t.press(QStringLiteral("kr_close"));
  t.quiet();
  return 0;
}

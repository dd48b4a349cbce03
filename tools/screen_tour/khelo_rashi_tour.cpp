#include "tools/screen_tour/khelo_rashi_tour.h"

#include "shell/host/screens.h"
#include "tests/integration/khelo_rashi/khelo_rashi_visit.h"

#include <cstdio>

int kheloRashiTour(testsupport::LiveTerminal& t, const QString& out) {
  if (!t.host->isShown(shell::screens::lobby)) t.host->show(shell::screens::lobby);
  t.quiet();
  int step = 0;
  bool written = true;
  const QString failed = krvisit::playWinningDraw(t, [&](const QString& what) {
    const QString path =
        QStringLiteral("%1/khelo-rashi-%2-%3.png").arg(out).arg(++step, 2, 10, QLatin1Char('0')).arg(what);
    written = t.stage.renderToFile(path) && written;
    std::printf("%s\n", qPrintable(path));
  });
  if (!failed.isEmpty() || !written) {
    std::fprintf(stderr, "screen_tour: khelo-rashi: %s\n", qPrintable(failed));
    return 1;
  }
  t.press(QStringLiteral("kr_close"));
  t.quiet();
  return 0;
}

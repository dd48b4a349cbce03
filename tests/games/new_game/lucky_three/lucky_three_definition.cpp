/*
 * Describes the game to the shell: its identity, lobby tile, launch row and install function. The
 * launch row ties the start reply's keys to the fields of LuckyGroup, the same instance the game
 * later reads.
 */
#include "tests/games/new_game/lucky_three/lucky_three_definition.h"

#include "art/art.h"
#include "shell/host/host.h"
#include "tests/games/new_game/lucky_three/lucky_three.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<LuckyGroup>();
  shell::LaunchRow s = shell::groupRow<LuckyFields>(g, g.luckyTimer);
  s.cycle = 60;
  s.elapsedKey = QStringLiteral("time");
  // Points into the host's own state, so a value stored through it is seen there.
  s.nextDraw = &host.state().next_draw_time;
  s.keys = {shell::limitsKey(QStringLiteral("max_limit"), g.lucky_maxValues)};
  return s;
}

}  // namespace

shell::GameDefinition luckyThreeDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("lucky");
  d.screen = screens::lucky;
  d.title = QStringLiteral("Lucky Three");
  d.gameId = QStringLiteral("901");
  d.claimField = QStringLiteral("lucky_claim_txt");
  d.tile.icon = QStringLiteral("luckyThree_icon");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawPanel(p, box, {});
    p.setPen(art::colour::gold);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("LUCKY 3"));
  };
  d.launchRow = launchRow;
  d.install = installLuckyThree;
  return d;
}

}  // namespace games

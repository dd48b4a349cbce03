/*
 * Plays one Double Chance visit on the live terminal, from the lobby to a claimed ticket, and
 * takes a picture after each stage. Each stage folds its steps into `ok`, and `shot` passes that
 * on, so a failed step ends the tour with 1 before later stages run. The order matters: the
 * ticket's id is read when it is bought and typed in again for the claim, and the draw is set
 * before betting closes.
 */
#include "tools/screen_tour/double_chance_tour.h"
#include "games/number_wheels/double_chance/double_chance_definition.h"

#include "shell/host/screens.h"

#include <cstdio>

namespace {

const QString kAccepted = QStringLiteral("Bet Accepted with id : ");

// A press held on a cell for `repeats` of its 80 ms repeat, with the pointer over it.
bool hold(testsupport::LiveTerminal& t, const QString& cell, int repeats) {
  // The pointer events need the cell's node, so a missing cell fails here before anything is
  // delivered.
  auto* node = t.find(cell).node();
  if (!node) return false;
  t.stage.deliverPointer(node, platform::Input::Over, {});
  // The wait between press and release sets how many repeats fit: 2 repeats hold the cell for 160
  // ms.
  if (!t.press(cell) || !t.advance(80 * repeats)) return false;
  t.stage.deliverPointer(node, platform::Input::Release, {});
  return true;
}

}  // namespace

int doubleChanceTour(testsupport::LiveTerminal& t, TourShots& shots) {
  auto shot = [&](const QString& what, bool ok) { return shots.take(QStringLiteral("double-chance"), what, ok); };
  if (!t.host->isShown(shell::screens::lobby)) t.host->show(shell::screens::lobby);
  t.quiet();
  bool ok = t.alignServer(180, 150) &&
            t.enterFromLobby(QStringLiteral("Tamba_DoubleChance"), games::screens::doubles) && t.advance(800);
  if (!shot(QStringLiteral("entry"), ok)) return 1;
  if (t.find(QStringLiteral("double_autoclaim_enable_btn")).look() == 2)
    t.press(QStringLiteral("double_autoclaim_enable_btn"));

  // The chain stops at its first failure, so no later stake is placed after one that went wrong.
  ok = t.click(QStringLiteral("double_fun_coin_10")) && hold(t, QStringLiteral("point_42"), 2) &&
       t.click(QStringLiteral("double_fun_coin_5")) && hold(t, QStringLiteral("Asingle_2"), 1) &&
       hold(t, QStringLiteral("Bsingle_4"), 2) && hold(t, QStringLiteral("double_row_6"), 1) &&
       t.click(QStringLiteral("double_fun_coin_20")) && hold(t, QStringLiteral("point_7"), 1) && t.advance(100);
  if (!shot(QStringLiteral("stakes"), ok)) return 1;

  ok = t.press(QStringLiteral("double_buy_btn")) && t.quiet() &&
       t.text(QStringLiteral("double_info_txt")).startsWith(kAccepted);
  // What follows the prefix is the id. If the prefix was absent, `ok` is false and the next line
  // returns before the id is used.
  const QString id = t.text(QStringLiteral("double_info_txt")).mid(kAccepted.size());
  if (!shot(QStringLiteral("ticket-bought"), ok && t.advance(300))) return 1;

  // The next stakes wait on the board when betting closes.
  ok = hold(t, QStringLiteral("point_42"), 1) &&
       !t.control(QStringLiteral("/draw"), {{"game_id", "30"}, {"number", 42}, {"multiplier", 2}}).isNull();
  // The text is tested before each second is run, so a countdown already at 9s runs nothing.
  for (int s = 0; s < 40 && ok && t.text(QStringLiteral("double_time_txt")) != QLatin1String("9s"); ++s) ok = t.run(1);
  if (!shot(QStringLiteral("betting-closed"), ok && t.advance(300))) return 1;

  for (int s = 0; s < 20 && ok && !t.find(QStringLiteral("double_wheel1")).node()->isVisible(); ++s) ok = t.run(1);
  ok = ok && t.run(9) && t.advance(1800);
  if (!shot(QStringLiteral("draw"), ok)) return 1;

  // `ok` now means that the popup was seen; it is looked for after every 500 ms, up to 30 times,
  // or 15 seconds.
  ok = false;
  for (int s = 0; s < 30 && !ok; ++s) ok = t.advance(500) && t.find(QStringLiteral("doublewin_popup")).visible();
  if (!shot(QStringLiteral("win"), ok && t.advance(600))) return 1;

  ok = t.type(QStringLiteral("double_claim_txt"), id) && t.press(QStringLiteral("double_claim_btn")) && t.quiet() &&
       t.text(QStringLiteral("double_info_txt")).startsWith(QStringLiteral("Win points : ")) && t.advance(300);
  if (!shot(QStringLiteral("claim"), ok)) return 1;
  t.press(QStringLiteral("double_closeGame"));
  t.quiet();
  return 0;
}

/*
 * Plays one game from the lobby through stakes, ticket, draw and win, then claims the ticket
 * twice. Each step gathers its success in `ok` and hands it to `shot`; a false result ends the
 * tour with 1, because later steps build on the state earlier ones left. The ticket id read after
 * the purchase is carried through to both claims.
 */
#include "tools/screen_tour/andar_bahar_tour.h"
#include "games/andar_bahar/andar_bahar/andar_bahar_definition.h"

#include "shell/host/screens.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>

int andarBaharTour(testsupport::LiveTerminal& t, TourShots& shots) {
  auto shot = [&](const char* step, bool ok) { return shots.take(QStringLiteral("andar-bahar"), QLatin1String(step), ok); };
  // Betting counts as open while this card's press is wired to "betting"; the tour waits on it
  // both for the close and for the next game.
  auto open = [&] { return t.find(QStringLiteral("ab_card1")).wired(platform::Input::Press, "betting"); };
  const QString accepted = QStringLiteral("Your Bet Accepted with id : ");

  t.host->show(shell::screens::lobby);
  if (!t.quiet() || !t.alignServer(90, 2)) return 1;
  if (!shot("entry", t.enterFromLobby(QStringLiteral("andarBahar_Icon"), games::screens::ab) && t.advance(600)))
    return 1;
  if (t.find(QStringLiteral("ab_autoclaim_enable_btn")).look() == 2) t.press(QStringLiteral("ab_autoclaim_enable_btn"));
  // A coin is pressed before the boxes it is meant for: 100 for both presses of ab_andar, 10 for
  // ab_hearts and ab_small.
  bool ok = t.press(QStringLiteral("ab_coin_50")) && t.press(QStringLiteral("ab_card1")) &&
            t.press(QStringLiteral("ab_coin_100")) && t.press(QStringLiteral("ab_andar")) &&
            t.press(QStringLiteral("ab_andar")) && t.press(QStringLiteral("ab_coin_10")) &&
            t.press(QStringLiteral("ab_hearts")) && t.press(QStringLiteral("ab_small")) &&
            t.press(QStringLiteral("ab_coin_5")) && t.press(QStringLiteral("ab_red"));
  if (!shot("stakes", ok && t.advance(300))) return 1;
  // The id is whatever follows the accepted prefix. If the prefix is absent `ok` is false, and the
  // tour stops before the id is used.
  ok = t.press(QStringLiteral("ab_bet_btn")) && t.quiet() && t.text(QStringLiteral("ab_info_txt")).startsWith(accepted);
  const QString id = t.text(QStringLiteral("ab_info_txt")).mid(accepted.size());
  if (!shot("ticket-bought", ok && t.advance(300))) return 1;
  // The printed ticket, kept beside the pictures.
  const QStringList pdfs = QDir(t.printDir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
  // The list is sorted newest first, so first() is the latest ticket. QFile::copy does not
  // overwrite, hence the removal of an earlier copy.
  if (!pdfs.isEmpty()) {
    QFile::remove(shots.out() + QStringLiteral("/andar-bahar-ticket.pdf"));
    QFile::copy(QDir(t.printDir.path()).filePath(pdfs.first()), shots.out() + QStringLiteral("/andar-bahar-ticket.pdf"));
  }
  // The ace of hearts, won on Andar.
  ok = !t.control(QStringLiteral("/draw"), {{"game_id", "94"}, {"number", 1}, {"multiplier", 1}}).isNull();
  // The draw is set before this wait for betting to close.
  ok = ok && t.runUntil([&] { return !open(); }, 95);
  if (!shot("betting-closed", ok && t.advance(400))) return 1;
  // The house card has landed: "LET'S PLAY!" is up, beside "HOUSE CARD" while that still plays.
  ok = t.runUntil([&] { return t.find(QStringLiteral("ab_letsplay_ab")).visible(); }, 20);
  if (!shot("house-card", ok)) return 1;
  ok = ok && t.advance(1600) && t.runUntil([&] { return t.find(QStringLiteral("andar_card")).visible(); }, 3) &&
       t.advance(700);
  if (!shot("deal-mid-way", ok)) return 1;
  ok = t.runUntil([&] { return t.find(QStringLiteral("ab_youwin")).visible(); }, 20) && t.advance(1000);
  if (!shot("win", ok)) return 1;
  ok = t.runUntil(open, 20) && t.advance(1500) && t.type(QStringLiteral("ab_Claim_txt"), id) &&
       t.press(QStringLiteral("ab_claim_btn")) && t.quiet() && t.advance(300);
  if (!shot("claim-paid", ok)) return 1;
  // Claims the same id again. `ok` covers only typing and sending; the answer is left to the
  // picture.
  ok = t.run(2) && t.type(QStringLiteral("ab_Claim_txt"), id) && t.press(QStringLiteral("ab_claim_btn")) && t.quiet() &&
       t.advance(300);
  if (!shot("claim-refused", ok)) return 1;
  // All pictures are taken by now, so this press does not affect the result.
  t.press(QStringLiteral("ab_back_lobby"));
  return 0;
}

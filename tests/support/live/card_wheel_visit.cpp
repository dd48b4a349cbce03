#include "tests/support/live/card_wheel_visit.h"

#include <QJsonArray>
#include <QJsonObject>

namespace cardvisit {

// Turns a slot into the number the /draw call is given, since tables differ in how they code a
// result: a listed code, the card's number, or the slot itself.
int codeOf(const games::CardWheelTable& table, int slot) {
  switch (table.resultCode) {
    case games::ResultCode::SuitRankCode:
      return table.codes.value(slot);
    case games::ResultCode::CardNumber:
      return games::cardNumber(table.cells.value(slot));
    case games::ResultCode::Slot:
      return slot;
  }
  return slot;
}

namespace {

QString money(double v) { return QString::number(v, 'f', 2); }

}  // namespace

QString playWinningDraw(testsupport::LiveTerminal& t, const QString& prefix,
                        const std::function<void(const QString& step)>& shot) {
  auto take = [&shot](const QString& step) {
    if (shot) shot(step);
  };
  games::CardWheel* game = games::findCardWheel(*t.host, prefix);
  if (!game) return QStringLiteral("no game ") + prefix;
  const games::CardWheelTable& table = game->table();
  const auto& n = table.names;
  const int period = table.period();
  // Starting 2 seconds into a period leaves most of it for the stakes and the ticket before
  // betting closes.
  if (!t.alignServer(period, 2)) return QStringLiteral("the stand-in's clock did not move");
  if (!t.enterFromLobby(table.launch->icon, table.screen())) return QStringLiteral("not entered");
  t.advance(500);
  const double start = t.host->state().game_balance;
  // serverCredit() is empty when no credit could be read; an empty optional differs from every
  // number, so that fails the check too.
  if (t.serverCredit() != start) return QStringLiteral("entry balance is not the server's");
  if (t.text(n.balance) != money(start)) return QStringLiteral("balance text ") + t.text(n.balance);
  take(QStringLiteral("entry"));

  // Printing on, auto-claim off: the win waits for a claim.
  if (t.find(n.printToggle).look() != 2) t.press(n.printToggle);
  if (t.find(n.autoClaimToggle).look() == 2) t.press(n.autoClaimToggle);
  // Just past the middle and never slot 0, which takes the other stake: 12 cells give 7. The table
  // needs at least 3 cells for the index to be in range.
  const int winning = static_cast<int>(table.cells.size()) / 2 + 1;
  const int other = 0;
  if (!t.press(table.coinNames.value(3)) || !t.press(table.cells[winning].name) || !t.press(table.cells[winning].name))
    return QStringLiteral("no stake");
  t.press(table.coinNames.value(2));
  t.press(table.cells[other].name);
  // Twice the coin at index 3 plus once the coin at index 2 must come to 25, the sum the later
  // balance checks take off.
  if (game->board().total() != 25) return QStringLiteral("board total %1").arg(game->board().total());
  if (t.text(n.balance) != money(start - 25)) return QStringLiteral("balance after stakes ") + t.text(n.balance);
  t.advance(300);
  take(QStringLiteral("stakes"));

  const QString accepted = QStringLiteral("Your Bet has been Accepted. Id: ");
  // The info text is read only once no request is in flight, so quiet() has to stand between the
  // press and the checks.
  if (!t.press(n.buy) || !t.quiet()) return QStringLiteral("no ticket reply");
  if (!t.text(n.info).startsWith(accepted)) return QStringLiteral("ticket: ") + t.text(n.info);
  const QString id = t.text(n.info).mid(accepted.size());
  if (t.serverCredit() != start - 25) return QStringLiteral("server balance after the ticket");
  const QJsonArray printed = t.control(QStringLiteral("/print/tickets"), {}, false).array();
  if (printed.isEmpty() || printed.last().toObject().value("code").toString() != id)
    return QStringLiteral("ticket not at the print agent");
  if (!printed.last().toObject().value("content").toString().contains(QStringLiteral("GN  : ") + table.ticket.gameCode))
    return QStringLiteral("printed ticket: ") + printed.last().toObject().value("content").toString();
  t.advance(300);
  take(QStringLiteral("ticket-bought"));

  // The draw falls on the staked card at double bonus.
  const QJsonObject draw{{"game_id", table.gameId()}, {"number", codeOf(table, winning)}, {"multiplier", 2}};
  if (t.control(QStringLiteral("/draw"), draw).isNull()) return QStringLiteral("draw not fixed");
  if (!t.runUntil([&] { return !game->bettingOpen() && game->remaining() <= 9; }, period))
    return QStringLiteral("betting never closed");
  take(QStringLiteral("betting-closed"));
  if (!t.runUntil([&] { return game->spinning(); }, 20)) return QStringLiteral("no spin");
  t.advance(2500);
  take(QStringLiteral("draw"));
  // At most 40 steps of 250 ms, so the wait for the end of the spin is bound to 10 seconds of
  // terminal time.
  for (int i = 0; i < 40 && game->spinning(); ++i) t.advance(250);
  if (!t.find(n.popup).visible()) return QStringLiteral("no win shown");
  // Kept now because the popup may be gone by the time of the claim, whose reply and payment are
  // compared with it.
  const QString won = t.find(n.popup + QStringLiteral(".win_txt")).text();
  t.advance(400);
  take(QStringLiteral("win"));
  if (t.host->state().game_balance != start - 25) return QStringLiteral("paid before the claim");
  if (t.serverCredit() != t.host->state().game_balance) return QStringLiteral("balance after the draw");

  if (!t.runUntil([&] { return game->bettingOpen(); }, 20)) return QStringLiteral("betting never reopened");
  if (!t.type(n.claimField, id) || !t.press(n.claim) || !t.quiet()) return QStringLiteral("no claim reply");
  if (t.text(n.info) != QStringLiteral("Win points : ") + won) return QStringLiteral("claim: ") + t.text(n.info);
  t.advance(300);
  take(QStringLiteral("claim"));
  const double paid = t.host->state().game_balance;
  // With a start of 1000 and a win of 180 the balance must be 1000 - 25 + 180 = 1155.
  if (paid != start - 25 + won.toDouble()) return QStringLiteral("claimed balance %1").arg(paid);
  if (t.serverCredit() != paid) return QStringLiteral("claimed balance is not the server's");

  if (!t.type(n.claimField, id) || !t.press(n.claim) || !t.quiet()) return QStringLiteral("no second claim reply");
  if (t.text(n.info) != QStringLiteral("Ticket already claimed"))
    return QStringLiteral("second claim: ") + t.text(n.info);
  if (!t.host->isShown(table.screen())) return QStringLiteral("left after the refusal");
  if (t.host->state().game_balance != paid || t.serverCredit() != paid) return QStringLiteral("paid twice");
  return {};
}

}  // namespace cardvisit

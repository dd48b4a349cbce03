#include "tests/support/live/khelo_rashi_visit.h"
#include "tests/support/terminal/every_game.h"

#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "shell/host/screens.h"

#include <QJsonArray>
#include <QJsonObject>

namespace krvisit {

namespace {

QString money(double v) { return QString::number(v, 'f', 2); }

}  // namespace

// `shot` may be empty; take() then does nothing and the draw runs the same.
QString playWinningDraw(testsupport::LiveTerminal& t, const std::function<void(const QString& step)>& shot) {
  auto take = [&shot](const QString& step) {
    if (shot) shot(step);
  };
  games::KheloRashi* game = games::kheloRashi(*t.host);
  if (!game) return QStringLiteral("no game");
  // The cycle is 120 seconds; being 2 seconds into it leaves time to stake and buy before betting
  // closes.
  if (!t.alignServer(120, 2)) return QStringLiteral("the stand-in's clock did not move");
  if (!t.enterFromLobby(QStringLiteral("kheloRashi_icon"), games::screens::kr)) return QStringLiteral("not entered");
  t.advance(500);
  const double start = t.host->state().game_balance;
  if (t.serverCredit() != start) return QStringLiteral("entry balance is not the server's");
  if (t.text(QStringLiteral("kr_balance_txt")) != money(start)) return QStringLiteral("balance text");
  take(QStringLiteral("entry"));

  // Printing on, auto-claim off: the win waits for a claim.
  if (t.find(QStringLiteral("kr_print_enable_btn")).look() != 2) t.press(QStringLiteral("kr_print_enable_btn"));
  // Look 2 is the switched-on look. The press toggles, so it is made only when the button is on
  // the wrong side.
  if (t.find(QStringLiteral("kr_autoclaim_enable_btn")).look() == 2) t.press(QStringLiteral("kr_autoclaim_enable_btn"));
  // Used for the draw only; the stakes and the lit-sign check name kr_betpos4 outright, so they
  // must change together with this.
  const int winning = 4;  // Leo
  if (!t.press(QStringLiteral("kr_coin_10")) || !t.press(QStringLiteral("kr_betpos4")) ||
      !t.press(QStringLiteral("kr_betpos4")))
    return QStringLiteral("no stake");
  t.press(QStringLiteral("kr_coin_5"));
  t.press(QStringLiteral("kr_columnBet1"));  // Taurus, Virgo, Capricorn
  // Two presses of 10 on one sign and a 5 on each of the column's three signs: 2 * 10 + 3 * 5 =
  // 35.
  if (game->board().total() != 35) return QStringLiteral("board total %1").arg(game->board().total());
  if (t.text(QStringLiteral("kr_balance_txt")) != money(start - 35)) return QStringLiteral("balance after stakes");
  t.advance(300);
  take(QStringLiteral("stakes"));

  const QString accepted = QStringLiteral("Your Bet has been Accepted and id is : ");
  if (!t.press(QStringLiteral("kr_bet_btn")) || !t.quiet()) return QStringLiteral("no ticket reply");
  const QString info = t.text(QStringLiteral("kr_info_txt"));
  if (!info.startsWith(accepted)) return QStringLiteral("ticket: ") + info;
  const QString id = info.mid(accepted.size());
  if (t.serverCredit() != start - 35) return QStringLiteral("server balance after the ticket");
  // The last entry is taken as this ticket, so its code must equal the id just shown.
  const QJsonArray printed = t.control(QStringLiteral("/print/tickets"), {}, false).array();
  if (printed.isEmpty() || printed.last().toObject().value("code").toString() != id)
    return QStringLiteral("ticket not at the print agent");
  if (!printed.last().toObject().value("content").toString().contains(QStringLiteral("GN  : KR")))
    return QStringLiteral("printed ticket: ") + printed.last().toObject().value("content").toString();
  t.advance(300);
  take(QStringLiteral("ticket-bought"));

  const QJsonObject draw{{"game_id", "102"}, {"number", winning}, {"multiplier", 2}};
  if (t.control(QStringLiteral("/draw"), draw).isNull()) return QStringLiteral("draw not fixed");
  // 130 seconds is more than one cycle, so the closing seconds are met wherever in the cycle the
  // wait begins.
  if (!t.runUntil([&] { return !game->bettingOpen() && game->countdown().remaining() <= 9; }, 130))
    return QStringLiteral("betting never closed");
  take(QStringLiteral("betting-closed"));
  if (!t.runUntil([&] { return game->showing(); }, 20)) return QStringLiteral("no spin");
  t.advance(1800);
  take(QStringLiteral("spin"));
  // Polls every 250 ms for at most 10 seconds; the check after the loop tells a shown win from a
  // wait that ran out.
  for (int i = 0; i < 40 && !t.find(QStringLiteral("krwin_popup")).visible(); ++i) t.advance(250);
  if (!t.find(QStringLiteral("krwin_popup")).visible()) return QStringLiteral("no win shown");
  const QString won = t.text(QStringLiteral("win_txt"));
  if (t.find(QStringLiteral("kr_betpos4")).look() != 3) return QStringLiteral("drawn sign not lit");
  t.advance(600);
  take(QStringLiteral("win"));

  if (!t.runUntil([&] { return game->bettingOpen(); }, 20)) return QStringLiteral("betting never reopened");
  if (t.host->state().game_balance != start - 35) return QStringLiteral("paid before the claim");
  if (t.serverCredit() != t.host->state().game_balance) return QStringLiteral("balance after the draw");
  if (!t.type(QStringLiteral("kr_Claim_txt"), id) || !t.press(QStringLiteral("kr_claim_btn")) || !t.quiet())
    return QStringLiteral("no claim reply");
  if (t.text(QStringLiteral("kr_info_txt")) != QStringLiteral("Win points : ") + won)
    return QStringLiteral("claim: ") + t.text(QStringLiteral("kr_info_txt"));
  t.advance(300);
  take(QStringLiteral("claim"));
  const double paid = t.host->state().game_balance;
  // A win of 180 on a start of 1000 must give 1000 - 35 + 180 = 1145.
  if (paid != start - 35 + won.toDouble()) return QStringLiteral("claimed balance %1").arg(paid);
  if (t.serverCredit() != paid) return QStringLiteral("claimed balance is not the server's");

  if (!t.type(QStringLiteral("kr_Claim_txt"), id) || !t.press(QStringLiteral("kr_claim_btn")) || !t.quiet())
    return QStringLiteral("no second claim reply");
  if (t.text(QStringLiteral("kr_info_txt")) != QStringLiteral("Ticket already claimed"))
    return QStringLiteral("second claim: ") + t.text(QStringLiteral("kr_info_txt"));
  if (!t.host->isShown(games::screens::kr)) return QStringLiteral("left after the refusal");
  // The refusal must change neither balance. A server credit that could not be read also fails
  // here, since an empty optional differs from every number.
  if (t.host->state().game_balance != paid || t.serverCredit() != paid) return QStringLiteral("paid twice");
  return {};
}

}  // namespace krvisit

/*
 * Builds the requests of the time, bet, win and take calls, all of which carry the token in their
 * query. Fields are appended in the order of the chained calls, and the stake fields of a
 * particular game are added by the caller to the request returned here.
 */
#include "shell/server/game_calls.h"

#include "shell/ticket/number_text.h"

namespace shell {

ServerRequest timeRequest(const QString& gameId) {
  ServerRequest r{QStringLiteral("time"), QueryKind::Token, {}};
  r.text(QStringLiteral("game_id"), gameId);
  return r;
}

ServerRequest betRequest(const TerminalState& s, const QString& gameId, double totalBet, double printStat) {
  ServerRequest r{QStringLiteral("bet"), QueryKind::Token, {}};
  r.number(QStringLiteral("uid"), s.uid)
      .text(QStringLiteral("game_id"), gameId)
      .text(QStringLiteral("dev"), s.dev)
      .number(QStringLiteral("current_balance"), s.game_balance)
      .number(QStringLiteral("total_bet"), totalBet)
      .number(QStringLiteral("print_stat"), printStat);
  return r;
}

ServerRequest winRequest(const TerminalState& s, const QString& gameId) {
  ServerRequest r{QStringLiteral("win"), QueryKind::Token, {}};
  r.number(QStringLiteral("uid"), s.uid).text(QStringLiteral("game_id"), gameId).text(QStringLiteral("dev"), s.dev);
  return r;
}

// Starts from winRequest, so uid, game_id and dev stay the same in both calls, then renames the
// call and appends unique_id as the fourth field. A field added to winRequest reaches take as
// well.
ServerRequest takeRequest(const TerminalState& s, const QString& gameId, const QString& uniqueId) {
  ServerRequest r = winRequest(s, gameId);
  r.call = QStringLiteral("take");
  r.text(QStringLiteral("unique_id"), uniqueId);
  return r;
}

// A value that valueText cannot turn into text gives a null QString, not an exception.
QString ticketIdText(const QJsonValue& id) { return valueText(id).value_or(QString()); }

}  // namespace shell

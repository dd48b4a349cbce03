/*
 * Builds a ticket's bet request field by field in the game's layout and sends it. The shell's
 * betRequest supplies the common values, while the layout decides their order and where the game's
 * lists and texts go. Stake lists given without a layout get one derived from their names. Guarded
 * handlers are wrapped and passed to the plain sendTicket, which also tells the lobby of a
 * failure.
 */
#include "games/kernel/ticket_request.h"

#include "shell/host/host.h"
#include "shell/lobby/lobby.h"
#include "shell/server/game_calls.h"

namespace games {

BetLayout betLayoutWithLists(const QStringList& jsonLists) {
  BetLayout l{{QStringLiteral("uid")}, {QStringLiteral("game_id")}, {QStringLiteral("dev")}};
  for (const QString& name : jsonLists) l.append({name, BetFieldKind::JsonList});
  l.append({{QStringLiteral("current_balance")}, {QStringLiteral("total_bet")}, {QStringLiteral("print_stat")}});
  return l;
}

shell::ServerRequest ticketRequest(const shell::TerminalState& state, const QString& gameId, const BetLayout& layout,
                                   const BetValues& v) {
  const shell::ServerRequest common = shell::betRequest(state, gameId, v.totalBet, v.printStat);
  shell::ServerRequest r{common.call, common.query, {}};
  for (const BetField& f : layout) {
    switch (f.kind) {
      case BetFieldKind::Common:
        r.fields.append({f.name, common.field(f.name)});
        break;
      case BetFieldKind::JsonList: {
        QJsonArray a;
        // A layout name with no entry in v.lists yields an empty list, so the field is still sent.
        for (double s : v.lists.value(f.name)) a.append(s);
        r.json(f.name, a);
        break;
      }
      case BetFieldKind::CommaList: {
        QStringList items;
        shell::ServerRequest one;
        // number() writes the stake as a field of a scratch request; takeLast() lifts out its text
        // and leaves the scratch empty for the next stake.
        for (double s : v.lists.value(f.name)) items << one.number(f.name, s).fields.takeLast().second;
        r.joined(f.name, items);
        break;
      }
      case BetFieldKind::Value:
        r.text(f.name, v.values.value(f.name));
        break;
    }
  }
  return r;
}

shell::ServerRequest ticketRequest(const shell::TerminalState& state, const QString& gameId, const StakeLists& stakes,
                                   double totalBet, double printStat) {
  // The map sorts its keys, so names is what keeps the lists in the order given.
  QStringList names;
  BetValues v{{}, {}, totalBet, printStat};
  for (const auto& [name, list] : stakes) {
    names << name;
    QList<double> values;
    // An entry that is no number becomes 0, which keeps the later stakes at their positions.
    for (const auto& x : list) values << x.toDouble();
    v.lists.insert(name, values);
  }
  return ticketRequest(state, gameId, betLayoutWithLists(names), v);
}

void sendTicket(shell::Host& host, const shell::ServerRequest& request, shell::ServerHandlers handlers) {
  // The guard is asked here, not by the server link, so that a failure dropped by the game still
  // reaches the lobby.
  auto shown = std::move(handlers.screenShown);
  shell::ServerHandlers h;
  h.reply = [shown, reply = std::move(handlers.reply)](const QString& text) {
    if (shown && !shown()) return;
    if (reply) reply(text);
  };
  h.failure = [&host, shown, failure = std::move(handlers.failure)](const QString& error) {
    const bool acts = !shown || shown();
    // This borrows acts and error by reference, so it has to run before the failure handler
    // returns.
    auto gameFailure = [&] {
      if (acts && failure) failure(error);
    };
    if (shell::Lobby* lobby = shell::lobbyOf(host))
      lobby->ticketReplyLost(gameFailure);
    else
      gameFailure();
  };
  host.services().server->send(request, std::move(h));
}

void sendTicket(shell::Host& host, const shell::ServerRequest& request, shell::GuardedHandlers handlers) {
  sendTicket(host, request, shell::withParseGuard(std::move(handlers)));
}

}  // namespace games

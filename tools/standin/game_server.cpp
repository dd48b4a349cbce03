/*
 * Runs the terminal's API calls against accounts, transfers, tickets and draws, which this class
 * owns and lends to the game modules through `world_`. `handle` counts the call, takes a pending
 * fault, brings the games up to the clock and then dispatches: login needs no token, the account
 * calls are tried next, and what is left goes to the game named by `game_id`. Refusals are
 * ordinary JSON replies with a false status; HTTP errors are kept for a wrong path, a wrong
 * method, a call the game does not have, or an armed fault.
 */
#include "tools/standin/game_server.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace standin {

namespace {

// Login and start carry their refusal text in `message`, every other call in `msg`.
QString refusalKey(const QString& call) {
  return call == QLatin1String("login") || call == QLatin1String("start") ? QStringLiteral("message")
                                                                          : QStringLiteral("msg");
}

QJsonObject refusal(const QString& call, const QString& text) {
  return {{QStringLiteral("status"), false}, {refusalKey(call), text}};
}

HttpReply jsonReply(const QJsonObject& o) {
  HttpReply r;
  r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
  return r;
}

}  // namespace

GameServer::GameServer(quint64 seed, QString clientVersion) : clientVersion_(std::move(clientVersion)), draws_(seed) {
  // Modules keep a reference to `world_`, which in turn refers to members declared before it, so
  // that order in the class must hold. Games registered after this point are not picked up.
  for (const GameFactory& make : registeredGames()) games_.push_back(make(world_));
}

// A held clock stays held and returns to its starting second, as its reset clears just the offset.
// The seed stays too, so the same draws come again. The game modules live on without being told.
void GameServer::reset() {
  accounts_.reset();
  transfers_.reset();
  tickets_.reset();
  clock_.reset();
  draws_.reset();
  faults_.clear();
  calls_.clear();
}

QJsonObject GameServer::calls() const {
  QJsonObject o;
  for (auto it = calls_.begin(); it != calls_.end(); ++it) o.insert(it.key(), it.value());
  return o;
}

GameModule* GameServer::game(const QString& id) const {
  for (const auto& g : games_)
    if (g->id() == id) return g.get();
  return nullptr;
}

bool GameServer::forceNextDraw(const QString& gameId, int result, int multiplier) {
  GameModule* g = game(gameId);
  // Also false when the game turns the result down, such as a card outside 1 to 52 in Andar Bahar.
  return g && g->forceNextDraw(result, multiplier);
}

HttpReply GameServer::handle(const HttpRequest& request) {
  static const QString prefix = QStringLiteral("/api/");
  if (!request.path.startsWith(prefix) || request.path.size() == prefix.size())
    return HttpReply::text(404, "No such call");
  if (request.method != "POST") return HttpReply::text(405, "Calls are POST");
  const QString call = request.path.mid(prefix.size());
  ++calls_[call];

  const std::optional<Fault> fault = faults_.take(call);
  // A reply here means the call never runs: no game is caught up and no account is touched.
  if (fault)
    if (std::optional<HttpReply> r = faultReply(*fault, refusal(call, fault->text))) return *r;
  // Both exits below must pass through this, or a fault whose call has run would lose its wait and
  // its ending.
  const auto ending = [&fault](HttpReply r) { return fault ? endLike(*fault, std::move(r)) : r; };

  const Fields f = requestFields(request);
  // All games catch up, not just the one addressed, so account calls and login also meet tickets
  // settled up to the present time.
  for (const auto& g : games_) g->catchUp();

  QJsonObject reply;
  if (call == QLatin1String("login")) {
    reply = login(f);
  } else if (Account* a = accounts_.byToken(f.value(QStringLiteral("api_token")))) {
    bool known = false;
    // Account calls come before the games, so a game cannot take over a name such as `credit`.
    // When `known` comes back false the empty reply is replaced on each path below.
    reply = accountCall(call, *a, f, &known);
    if (!known) {
      GameModule* g = game(f.value(QStringLiteral("game_id")));
      if (!g) {
        reply = refusal(call, QStringLiteral("Game not found"));
      } else if (call == QLatin1String("start")) {
        reply = g->start(*a, f);
      } else if (std::optional<QJsonObject> r = g->call(call, *a, f)) {
        reply = *r;
      } else {
        return ending(HttpReply::text(404, "No such call for this game"));
      }
    }
  } else {
    reply = refusal(call, QStringLiteral("Expired"));
  }
  return ending(jsonReply(reply));  // done, though a dropping fault keeps the terminal from hearing of it
}

QJsonObject GameServer::login(const Fields& f) {
  Account* a = accounts_.find(f.value(QStringLiteral("username")));
  // An unknown user and a wrong password get the same text.
  if (!a || !accounts_.passwordMatches(*a, f.value(QStringLiteral("password"))))
    return refusal(QStringLiteral("login"), QStringLiteral("Invalid username or password"));
  return {
      {QStringLiteral("status"), true},
      {QStringLiteral("version"), clientVersion_},
      {QStringLiteral("uid"), a->uid},
      {QStringLiteral("credit"), a->balance},
      {QStringLiteral("api_token"), accounts_.issueToken(*a)},
      {QStringLiteral("name"), a->agentName},
      {QStringLiteral("stocke"), a->stock},
      {QStringLiteral("welcome_message"), QStringLiteral("Welcome %1, good luck!").arg(a->username)},
      {QStringLiteral("jokercard"), 0},
      {QStringLiteral("sixteencard"), 0},
      {QStringLiteral("fiftytwocard"), 0},
      {QStringLiteral("doublechance"), 0},
      {QStringLiteral("sorat"), 0},
      {QStringLiteral("message"), QString()},
  };
}

QJsonObject GameServer::withLists(QJsonObject reply, const Account& a) const {
  reply.insert(QStringLiteral("credits"), transfers_.received(a));
  reply.insert(QStringLiteral("debits"), transfers_.sent(a));
  return reply;
}

QJsonObject GameServer::accountCall(const QString& call, Account& a, const Fields& f, bool* known) {
  *known = true;
  // The ids arrive as the text of a JSON array. A JSON body works as well, because `requestFields`
  // turns its arrays back into text; anything that does not parse gives an empty list.
  const auto ids = [&] { return QJsonDocument::fromJson(f.value(QStringLiteral("ids")).toUtf8()).array(); };
  // An empty `refused` means success. The transfer has already run as this call's argument, so the
  // balance and lists read here are the new ones. The balance key differs by call: `credit` for
  // reading and accepting, `balance` for rejecting and sending.
  const auto done = [&](const QString& refused, const QString& balanceKey) {
    if (!refused.isEmpty()) return refusal(call, refused);
    return withLists({{QStringLiteral("status"), true}, {balanceKey, a.balance}}, a);
  };

  if (call == QLatin1String("credit")) return {{QStringLiteral("status"), true}, {QStringLiteral("credit"), a.balance}};
  if (call == QLatin1String("changepassword")) {
    if (!accounts_.passwordMatches(a, f.value(QStringLiteral("old_password"))))
      return refusal(call, QStringLiteral("Old password is incorrect"));
    if (f.value(QStringLiteral("new_password")).isEmpty())
      return refusal(call, QStringLiteral("New password is required"));
    accounts_.setPassword(a, f.value(QStringLiteral("new_password")));
    return {{QStringLiteral("status"), true}, {QStringLiteral("msg"), QStringLiteral("Password changed")}};
  }
  if (call == QLatin1String("gettransfers")) return done({}, QStringLiteral("credit"));
  if (call == QLatin1String("accepttransfer")) return done(transfers_.accept(a, ids()), QStringLiteral("credit"));
  if (call == QLatin1String("rejecttransfer")) return done(transfers_.reject(a, ids()), QStringLiteral("balance"));
  if (call == QLatin1String("dotransfer"))
    return done(transfers_.send(a, f.value(QStringLiteral("username")), f.value(QStringLiteral("amount")),
                                f.value(QStringLiteral("tpin"))),
                QStringLiteral("balance"));
  *known = false;
  return {};
}

}  // namespace standin

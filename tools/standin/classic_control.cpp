/*
 * Turns HTTP requests under /classic/ into calls on the table and its socket server. The state is
 * read with GET, and everything else is a POST whose fields come from a JSON body. A body that is
 * not a JSON object reads as an empty one, so each endpoint then acts as if its fields were
 * absent.
 */
#include "tools/standin/classic_control.h"

#include "tools/standin/classic_socket_server.h"
#include "tools/standin/classic_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

constexpr int kMaxRoundTimeS = 3600;
constexpr int kMaxAfterDealMs = 600000;

HttpReply json(const QJsonObject& o) {
  HttpReply r;
  r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
  return r;
}

HttpReply ok() { return json({{QStringLiteral("ok"), true}}); }
HttpReply bad(const QByteArray& text) { return HttpReply::text(400, text); }

// A whole number from `low` to `high`.
std::optional<int> wholeIn(const QJsonValue& v, int low, int high) {
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  // The cast drops a fraction: 2.5 becomes 2, differs from the input and is refused.
  if (d != static_cast<int>(d) || d < low || d > high) return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace

std::optional<HttpReply> ClassicControl::handle(const HttpRequest& request) {
  const QString& path = request.path;
  if (!path.startsWith(QLatin1String("/classic/"))) return std::nullopt;
  if (path == QLatin1String("/classic/state")) {
    if (request.method != "GET") return HttpReply::text(405, "The state is read with GET");
    return json(table_.state(socket_.connections()));
  }
  if (request.method != "POST") return HttpReply::text(404, "Not found");
  const QJsonObject body = QJsonDocument::fromJson(request.body).object();

  if (path == QLatin1String("/classic/table")) {
    const QJsonValue round = body.value(QStringLiteral("round_time"));
    const QJsonValue pause = body.value(QStringLiteral("after_deal_ms"));
    // An absent field gives nothing here, just as a wrong one does, so the check below also looks
    // at the raw values. Both are checked before either is set, so a refused request changes no
    // timing. A null is accepted for after_deal_ms only.
    const std::optional<int> roundTime = wholeIn(round, 1, kMaxRoundTimeS);
    const std::optional<int> afterDeal = wholeIn(pause, 0, kMaxAfterDealMs);
    if ((!round.isUndefined() && !roundTime) || (!pause.isUndefined() && !pause.isNull() && !afterDeal))
      return bad("round_time is whole seconds from 1 to 3600, after_deal_ms whole milliseconds up to 600000");
    if (roundTime) table_.setRoundTime(*roundTime);
    if (!pause.isUndefined()) table_.setAfterDeal(afterDeal);  // null: back to the default pause
    return ok();
  }
  if (path == QLatin1String("/classic/next")) {
    const std::optional<int> home = wholeIn(body.value(QStringLiteral("home_card")), 1, 52);
    QList<int> cards;
    // An entry that is not a whole number from 1 to 52 is kept as 0, which is no card, so
    // ClassicDeck::from() can refuse it with its own error text.
    for (const QJsonValue& c : body.value(QStringLiteral("cards")).toArray()) cards << wholeIn(c, 1, 52).value_or(0);
    QString error;
    const std::optional<ClassicDeck> deck = ClassicDeck::from(home.value_or(0), cards, &error);
    if (!deck) return bad(error.toUtf8());
    // The deck waits in the table until the next game opens; the running game keeps its own.
    table_.setNextDeck(*deck);
    return ok();
  }
  if (path == QLatin1String("/classic/start")) {
    table_.startNextGame();
    return ok();
  }
  if (path == QLatin1String("/classic/fault")) {
    const QString kind = body.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("none")) {
      clearFaults();
    } else if (kind == QLatin1String("silent")) {
      socket_.setSilent(true);
    } else if (kind == QLatin1String("close")) {
      socket_.closeAll();
    } else if (kind == QLatin1String("garbage")) {
      // Raw messages go around the socket server's silence, so they are sent even while "silent"
      // is on.
      socket_.sendRawToAll("{\"message\":\"Start_game\",<<< not JSON");
    } else if (kind == QLatin1String("unknown")) {
      socket_.sendRawToAll(R"({"message":"Surprise"})");
    } else if (kind == QLatin1String("bet_failed")) {
      // This fault and wrong_win are used up by the next bet or win; silence lasts until it is
      // cleared.
      table_.armBetFailure(true);
    } else if (kind == QLatin1String("wrong_win")) {
      table_.armWrongWin(true);
    } else {
      return bad("A Classic fault is one of none, silent, close, garbage, unknown, bet_failed or wrong_win");
    }
    return ok();
  }
  return HttpReply::text(404, "Not found");
}

void ClassicControl::clearFaults() {
  socket_.setSilent(false);
  table_.armBetFailure(false);
  table_.armWrongWin(false);
}

void ClassicControl::reset() {
  // The silence must end before the table resets, because the reset opens a game at once and its
  // Start_game messages would otherwise be held back.
  clearFaults();
  table_.reset();
}

}  // namespace standin

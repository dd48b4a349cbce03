#include "tools/standin/control_interface.h"

#include "tools/standin/classic_control.h"
#include "tools/standin/fault_table.h"
#include "tools/standin/game_server.h"
#include "tools/standin/print_agent.h"
#include "tools/standin/scanner_agent.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

HttpReply ok(const QJsonObject& extra = {}) {
  QJsonObject o = extra;
  o.insert(QStringLiteral("ok"), true);
  HttpReply r;
  r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
  return r;
}

HttpReply bad(const QByteArray& text) { return HttpReply::text(400, text); }

}  // namespace

HttpReply ControlInterface::handle(const HttpRequest& request) {
  const QString& path = request.path;
  const bool post = request.method == "POST";
  // A body that is not a JSON object gives an empty object here, so a malformed request meets the
  // same defaults and checks as one with no values.
  const QJsonObject body = QJsonDocument::fromJson(request.body).object();
  if (classic_)
    if (std::optional<HttpReply> r = classic_->handle(request)) return *r;

  if (path == QLatin1String("/print/tickets") && request.method == "GET") {
    HttpReply r;
    r.body = QJsonDocument(print_.tickets()).toJson(QJsonDocument::Compact);
    return r;
  }
  if (path == QLatin1String("/clock") && request.method == "GET")
    return ok({{QStringLiteral("now"), game_.clock().now()},
               {QStringLiteral("offset"), game_.clock().offset()},
               {QStringLiteral("held"), game_.clock().held()}});
  if (path == QLatin1String("/calls") && request.method == "GET") return ok({{QStringLiteral("calls"), game_.calls()}});
  // The reads must stay above this line: everything below changes state, and a GET for such a path
  // ends here with 404.
  if (!post) return HttpReply::text(404, "Not found");

  if (path == QLatin1String("/fault")) {
    const QString call = body.value(QStringLiteral("call")).toString();
    const std::optional<Fault::Kind> kind = Fault::kindFrom(body.value(QStringLiteral("kind")).toString());
    if (call.isEmpty() || !kind)
      return bad("A fault needs a call and a kind: delay, drop, drop-after, close-after, garbage, status, refuse or wait");
    Fault f;
    f.kind = *kind;
    f.ms = qMax(0, body.value(QStringLiteral("ms")).toInt());
    f.status = body.value(QStringLiteral("status")).toInt(500);
    f.text = body.value(QStringLiteral("text")).toString();
    // A missing count means one request. Zero or less goes through to `arm`, which then disarms
    // the call, but such a request still needs a valid kind.
    f.count = body.value(QStringLiteral("count")).toInt(1);
    if (f.status < 100 || f.status > 599) return bad("The status must be an HTTP status");
    game_.faults().arm(call, f);
    return ok();
  }
  if (path == QLatin1String("/scan")) {
    const QJsonValue code = body.value(QStringLiteral("code"));
    if (!code.isString() && !code.isDouble()) return bad("A scan needs a code");
    scanner_.queue(code);
    return ok();
  }
  if (path == QLatin1String("/print/fail")) {
    print_.setFailing(body.value(QStringLiteral("on")).toBool(), body.value(QStringLiteral("text")).toString());
    return ok();
  }
  if (path == QLatin1String("/clock")) {
    // A missing advance reads as 0, which leaves the clock alone and just reports the time.
    const qint64 advance = body.value(QStringLiteral("advance")).toInteger();
    if (advance < 0) return bad("The clock only moves forward");
    game_.clock().advance(advance);
    return ok({{QStringLiteral("now"), game_.clock().now()}});
  }
  if (path == QLatin1String("/draw")) {
    // Going through a variant accepts the id as a number or a string: 94 and "94" both become
    // "94".
    const QString gameId = body.value(QStringLiteral("game_id")).toVariant().toString();
    // The type check comes first because `toInt` would turn a missing number into 0 and pass it on
    // as a result.
    if (!body.value(QStringLiteral("number")).isDouble() ||
        !game_.forceNextDraw(gameId, body.value(QStringLiteral("number")).toInt(),
                             body.value(QStringLiteral("multiplier")).toInt(1)))
      return bad("A draw needs a known game_id and a number");
    return ok();
  }
  if (path == QLatin1String("/reset")) {
    game_.reset();
    print_.reset();
    scanner_.reset();
    if (classic_) classic_->reset();
    return ok();
  }
  return HttpReply::text(404, "Not found");
}

}  // namespace standin

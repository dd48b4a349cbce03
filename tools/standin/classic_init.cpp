/*
 * Answers the call a terminal makes for its balance and play id. A fault from the fault table can
 * answer in place of the real reply. Otherwise token, game id and uid are checked in that order,
 * and the first to fail decides the refusal, a JSON reply with status false.
 */
#include "tools/standin/classic_init.h"

#include "tools/standin/accounts.h"
#include "tools/standin/classic_table.h"
#include "tools/standin/fault_table.h"
#include "tools/standin/form_fields.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

const QString kCall = QStringLiteral("classic_init");

QJsonObject refusal(const QString& text) {
  return {{QStringLiteral("status"), false}, {QStringLiteral("message"), text}};
}

}  // namespace

HttpReply ClassicInit::handle(const HttpRequest& request) {
  if (request.path != QLatin1String("/api/init")) return HttpReply::text(404, "No such call");
  if (request.method != "POST") return HttpReply::text(405, "Calls are POST");

  // Asked for only after the path and method checks, so other requests never touch the fault
  // table.
  std::optional<Fault> fault = faults_.take(kCall);
  if (fault) {
    if (std::optional<HttpReply> r =
            faultReply(*fault, refusal(fault->text.isEmpty() ? QStringLiteral("Table closed") : fault->text)))
      return *r;
  }

  const Fields f = requestFields(request);
  QJsonObject reply;
  const Account* a = accounts_.byToken(f.value(QStringLiteral("api_token")));
  bool uidOk = false;
  // toInt() gives 0 for text that is no number, so uidOk is needed to tell the two apart. Account
  // 1001 may send 1001 or its table id 501001.
  const int uid = f.value(QStringLiteral("uid")).toInt(&uidOk);
  if (!a) {
    reply = refusal(QStringLiteral("Expired"));
  } else if (f.value(QStringLiteral("game_id")) != QLatin1String("78")) {
    reply = refusal(QStringLiteral("Game not found"));
  } else if (!uidOk || (uid != a->uid && uid != a->uid + kUserIdOffset)) {
    // The token decides whose table this is; a uid of another account is not taken on its word.
    reply = refusal(QStringLiteral("User mismatch"));
  } else {
    reply = {{QStringLiteral("status"), true},
             {QStringLiteral("credit"), a->balance},
             {QStringLiteral("play_id"), table_.playId()},
             {QStringLiteral("user_id"), a->uid + kUserIdOffset}};
  }
  HttpReply r;
  r.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
  return fault ? endLike(*fault, r) : r;
}

}  // namespace standin

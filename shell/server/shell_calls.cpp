/*
 * Builds the login, start, credit, password and transfer requests and reads their replies into
 * plain structs. A reader checks the status first and then takes only the fields that belong to
 * that outcome; a missing or mistyped one throws ReplyError, so the readers belong inside
 * handleGuarded. Login and start insist on the JSON true, while the others also accept a status
 * reading as 1. Reading a login changes nothing in the terminal: LoginReply::fill is the separate
 * step that copies it into TerminalState.
 */
#include "shell/server/shell_calls.h"

#include "platform/trace/trace.h"
#include "shell/server/reply_status.h"

namespace shell {

ServerRequest loginRequest(const QString& username, const QString& password, const QString& storeId,
                           const QString& dev) {
  ServerRequest r{QStringLiteral("login"), QueryKind::Login, {}};
  r.text(QStringLiteral("username"), username)
      .text(QStringLiteral("password"), password)
      .text(QStringLiteral("store_id"), storeId)
      .text(QStringLiteral("dev"), dev);
  return r;
}

namespace {

// A text has to match character for character, so "1.0" differs from "1". A number is compared by
// value, so 1 matches a version_no of "1.0", and it never matches a version_no that does not read
// as a number.
bool versionMatches(const QJsonValue& version, const QString& version_no) {
  if (version.isString()) return version.toString() == version_no;
  if (version.isDouble()) {
    bool ok = false;
    const double mine = version_no.toDouble(&ok);
    return ok && version.toDouble() == mine;
  }
  return false;
}

}  // namespace

LoginReply readLoginReply(const ServerReply& reply, const QString& version_no) {
  LoginReply out;
  // Anything but the JSON true counts as a refusal, also a 1 or a missing status, and a refusal
  // without a message throws.
  if (!statusIsTrue(reply.status())) {
    out.outcome = LoginReply::Outcome::Refused;
    out.message = reply.text(QStringLiteral("message"));
    return out;
  }
  // Checked before the account fields, so a reply for another version need not contain them. A
  // missing version throws and is not reported as OtherVersion.
  if (!versionMatches(reply.value(QStringLiteral("version")), version_no)) {
    out.outcome = LoginReply::Outcome::OtherVersion;
    return out;
  }
  out.uid = reply.number(QStringLiteral("uid"));
  out.credit = reply.number(QStringLiteral("credit"));
  out.api_token = reply.text(QStringLiteral("api_token"));
  out.name = reply.text(QStringLiteral("name"));
  out.stocke = reply.text(QStringLiteral("stocke"));
  out.welcome_message = reply.text(QStringLiteral("welcome_message"));
  out.jokercard = reply.number(QStringLiteral("jokercard"));
  out.sixteencard = reply.number(QStringLiteral("sixteencard"));
  out.fiftytwocard = reply.number(QStringLiteral("fiftytwocard"));
  out.doublechance = reply.number(QStringLiteral("doublechance"));
  out.sorat = reply.number(QStringLiteral("sorat"));
  // Reached only when every field above could be read. One bad field throws out of the function,
  // so the caller never gets a partly filled login.
  out.outcome = LoginReply::Outcome::Accepted;
  return out;
}

// Does not look at the outcome, so it should be called only after Accepted; the other outcomes
// return before these fields are read.
void LoginReply::fill(TerminalState& s) const {
  s.uid = uid;
  s.game_balance = credit;
  s.api = api_token;
  // Registered as soon as the token is stored, so a trace line written before the next send cannot
  // show it.
  platform::hideInTrace(api_token);
  s.agent_id = name;
  s.stock_id = stocke;
  s.admin_message = welcome_message;
  s.jokercard_active = jokercard;
  s.sixteen_active = sixteencard;
  s.fiftytwo_active = fiftytwocard;
  s.doublechance_active = doublechance;
  s.sorat_active = sorat;
}

ServerRequest startRequest(double uid, const QString& gameId, bool withPrinter) {
  ServerRequest r{QStringLiteral("start"), QueryKind::Token, {}};
  r.number(QStringLiteral("uid"), uid).text(QStringLiteral("game_id"), gameId);
  // Without a printer the field is left out altogether, not sent as 0.
  if (withPrinter) r.number(QStringLiteral("printer"), 2);
  return r;
}

StartReply readStartReply(const ServerReply& reply) {
  StartReply out;
  // A status that is neither JSON true nor JSON false, such as 1 or "wait", reads no field and
  // leaves the outcome at the default of StartReply.
  const QJsonValue status = reply.status();
  if (statusIsTrue(status)) {
    out.credit = reply.number(QStringLiteral("credit"));
    out.outcome = StartReply::Outcome::Started;
  } else if (statusIsFalse(status)) {
    out.message = reply.text(QStringLiteral("message"));
    out.outcome = StartReply::Outcome::Refused;
  }
  return out;
}

ServerRequest creditRequest() { return {QStringLiteral("credit"), QueryKind::TokenAndCookie, {}}; }

// Without a loosely true status the credit is not read, so `ok` has to be checked before the
// credit is used.
CreditReply readCreditReply(const ServerReply& reply) {
  CreditReply out;
  if (statusLooselyTrue(reply.status())) {
    out.credit = reply.number(QStringLiteral("credit"));
    out.ok = true;
  }
  return out;
}

ServerRequest changePasswordRequest(const QString& newPassword, const QString& oldPassword) {
  ServerRequest r{QStringLiteral("changepassword"), QueryKind::Token, {}};
  r.text(QStringLiteral("new_password"), newPassword).text(QStringLiteral("old_password"), oldPassword);
  return r;
}

ChangePasswordReply readChangePasswordReply(const ServerReply& reply) {
  ChangePasswordReply out;
  out.ok = statusLooselyTrue(reply.status());
  // The refusal text is under "msg" in this call, while login and start use "message". It is
  // required, so a refusal without it throws.
  if (!out.ok) out.msg = reply.text(QStringLiteral("msg"));
  return out;
}

ServerRequest getTransfersRequest() { return {QStringLiteral("gettransfers"), QueryKind::Token, {}}; }

ServerRequest rejectTransferRequest(const QJsonArray& ids) {
  ServerRequest r{QStringLiteral("rejecttransfer"), QueryKind::Token, {}};
  // The whole list travels as one form field holding JSON text: the ids 3 and 7 are sent as [3,7]
  // in `ids`.
  r.json(QStringLiteral("ids"), ids);
  return r;
}

ServerRequest acceptTransferRequest(const QJsonArray& ids) {
  ServerRequest r{QStringLiteral("accepttransfer"), QueryKind::Token, {}};
  r.json(QStringLiteral("ids"), ids);
  return r;
}

// The amount goes out as the text given; nothing here checks that it is a number.
ServerRequest doTransferRequest(const QString& username, const QString& amount, const QString& tpin) {
  ServerRequest r{QStringLiteral("dotransfer"), QueryKind::Token, {}};
  r.text(QStringLiteral("username"), username)
      .text(QStringLiteral("amount"), amount)
      .text(QStringLiteral("tpin"), tpin);
  return r;
}

namespace {

// One unreadable entry throws and the whole list is lost with it, so a shortened list is never
// returned. `what` names the list in the error when an entry is not an object.
QList<Transfer> readTransfers(const QJsonArray& list, const QString& what) {
  QList<Transfer> out;
  for (const QJsonValue& v : list) {
    const ServerReply entry = ServerReply::object(v, what);
    Transfer t;
    t.username = entry.text(QStringLiteral("username"));
    t.amount = entry.number(QStringLiteral("amount"));
    t.type = entry.text(QStringLiteral("type"));
    // Taken as the raw JSON value: a number is not turned into text, a null passes, and only a
    // missing id throws.
    t.id = entry.value(QStringLiteral("id"));
    out << t;
  }
  return out;
}

}  // namespace

TransfersReply readTransfersReply(const ServerReply& reply, TransferCall call) {
  TransfersReply out;
  if (!statusLooselyTrue(reply.status())) return out;
  // The replies to List and Accept hold the new balance under "credit", those to the other
  // transfer calls under "balance". A new TransferCall falls into the second group unless it is
  // added here, and the wrong key makes the read throw.
  const bool inCredit = call == TransferCall::List || call == TransferCall::Accept;
  out.balance = reply.number(inCredit ? QStringLiteral("credit") : QStringLiteral("balance"));
  out.credits = readTransfers(reply.list(QStringLiteral("credits")), QStringLiteral("credits"));
  out.debits = readTransfers(reply.list(QStringLiteral("debits")), QStringLiteral("debits"));
  // Set after both lists are read. With a status that is not loosely true the function has already
  // returned, with the balance and the lists untouched.
  out.ok = true;
  return out;
}

}  // namespace shell

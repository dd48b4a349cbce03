#pragma once
// The terminal shell's calls: a builder for each request and a reader for each reply. Readers
// take everything a branch needs before any of it is used, so a reply that fails to read
// changes nothing; they throw ReplyError and are meant to run under the parse guard.
#include "shell/server/server_reply.h"
#include "shell/server/server_request.h"
#include "shell/state/terminal_state.h"

#include <QJsonArray>
#include <QList>

namespace shell {

// --- login ---
ServerRequest loginRequest(const QString& username, const QString& password, const QString& storeId,
                           const QString& dev);

struct LoginReply {
  enum class Outcome { Accepted, OtherVersion, Refused };
  Outcome outcome = Outcome::Refused;
  QString message;  // Refused
  // Accepted
  double uid = 0;
  double credit = 0;
  QString api_token, name, stocke, welcome_message;
  double jokercard = 1, sixteencard = 1, fiftytwocard = 1, doublechance = 1, sorat = 1;

  // Writes an accepted login into the record.
  void fill(TerminalState& state) const;
};
// `version_no` matches a text version exactly and a number version by value.
LoginReply readLoginReply(const ServerReply& reply, const QString& version_no);

// --- start ---
ServerRequest startRequest(double uid, const QString& gameId, bool withPrinter = false);

struct StartReply {
  enum class Outcome { Started, Refused, Neither };
  Outcome outcome = Outcome::Neither;
  QString message;    // Refused
  double credit = 0;  // Started; the game's own keys are read from the reply by its launcher
};
StartReply readStartReply(const ServerReply& reply);

// --- credit ---
ServerRequest creditRequest();

struct CreditReply {
  bool ok = false;
  double credit = 0;
};
CreditReply readCreditReply(const ServerReply& reply);

// --- changepassword ---
ServerRequest changePasswordRequest(const QString& newPassword, const QString& oldPassword);

struct ChangePasswordReply {
  bool ok = false;
  QString msg;  // the refusal text
};
ChangePasswordReply readChangePasswordReply(const ServerReply& reply);

// --- transfers ---
enum class TransferCall { List, Reject, Accept, Send };

ServerRequest getTransfersRequest();
ServerRequest rejectTransferRequest(const QJsonArray& ids);
ServerRequest acceptTransferRequest(const QJsonArray& ids);
ServerRequest doTransferRequest(const QString& username, const QString& amount, const QString& tpin);

struct Transfer {
  QString username;
  double amount = 0;
  QString type;
  QJsonValue id;  // kept in the JSON type the server gave
};

struct TransfersReply {
  bool ok = false;
  double balance = 0;       // `credit` of the listing and accept, `balance` of reject and send
  QList<Transfer> credits;  // received
  QList<Transfer> debits;   // sent
};
TransfersReply readTransfersReply(const ServerReply& reply, TransferCall call);

}  // namespace shell

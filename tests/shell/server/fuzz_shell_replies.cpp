// The shell's reply readers over any reply text: each either reads the reply or throws
// ReplyError, and what it read writes into the record and back out as text without fault.
#include "shell/server/reply_status.h"
#include "shell/server/shell_calls.h"
#include "shell/ticket/number_text.h"

#include <QJsonDocument>

namespace {

// Formats the number and drops the text; the point is that every value read can also be written.
void touch(double v) { (void)shell::numberText(v); }

// Swallows ReplyError alone, the one way a reader may refuse a reply. Any other exception leaves
// the fuzz target and is reported as a crash.
template <class Read>
void guarded(Read&& read) {
  try {
    read();
  } catch (const shell::ReplyError&) {
  }
}

// Gives one reply to every reader. Each call has its own guard, so a reader that refuses the reply
// does not keep the following ones from seeing it.
void readAll(const shell::ServerReply& r) {
  const QJsonValue status = r.status();
  (void)shell::statusIsTrue(status);
  (void)shell::statusIsWait(status);

  // One version can only be a JSON text, the other could also arrive as the number 3.
  for (const QString& version : {QStringLiteral("1.0.3"), QStringLiteral("3")}) {
    guarded([&] {
      const shell::LoginReply login = shell::readLoginReply(r, version);
      shell::TerminalState state;
      login.fill(state);
      for (double v : {login.uid, login.credit, login.jokercard, login.sorat}) touch(v);
    });
  }
  guarded([&] { touch(shell::readStartReply(r).credit); });
  guarded([&] { touch(shell::readCreditReply(r).credit); });
  guarded([&] { (void)shell::readChangePasswordReply(r); });
  for (auto call : {shell::TransferCall::List, shell::TransferCall::Reject, shell::TransferCall::Accept,
                    shell::TransferCall::Send}) {
    guarded([&] {
      const shell::TransfersReply t = shell::readTransfersReply(r, call);
      touch(t.balance);
      for (const auto& list : {t.credits, t.debits})
        for (const shell::Transfer& x : list) {
          touch(x.amount);
          (void)shell::valueText(x.id);
        }
    });
  }
  for (auto it = r.json().begin(); it != r.json().end(); ++it) {
    if (const auto n = shell::readNumber(it.value())) touch(*n);
    (void)shell::valueText(it.value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bytes that are not valid UTF-8 become replacement characters, so any input yields a text. If
  // that text is no usable reply, the empty action runs and the input counts as handled.
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  shell::handleGuarded(text, readAll, [] {});
  return 0;
}

#pragma once

#include "tools/standin/http_server.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace standin {

// A fault the control interface arms for the next requests of one call.
struct Fault {
  // Drop breaks the connection before the call runs; DropAfter runs the call (points move,
  // tickets are sold) and then breaks the connection, as when a reply is lost on its way back;
  // CloseAfter runs the call and closes the connection without one byte of the reply, as a
  // proxy does that loses the server's answer.
  enum class Kind { Delay, Drop, DropAfter, CloseAfter, Garbage, Status, Refuse, Wait };
  Kind kind = Kind::Delay;
  int ms = 0;        // wait this long before acting (the whole fault for Delay)
  int status = 500;  // HTTP status for Status
  QString text;      // refusal text for Refuse, body text for Status
  int count = 1;     // requests still to be hit

  static std::optional<Kind> kindFrom(const QString& name);
};

// The reply that stands in for a call hit by `fault` (`refusal` for Refuse), after the fault's
// wait; nothing for Delay, DropAfter and CloseAfter, whose call still runs and whose reply then
// takes the fault's ending from `endLike`.
std::optional<HttpReply> faultReply(const Fault& fault, const QJsonObject& refusal);
// The reply of a call that ran under `fault`: the fault's wait, and for DropAfter and CloseAfter
// the connection's end in place of the reply.
HttpReply endLike(const Fault& fault, HttpReply reply);

class FaultTable {
 public:
  // Arms a fault for `call`; a count of 0 disarms every fault of that call.
  void arm(const QString& call, const Fault& fault);
  // The fault to apply to this request of `call`, using up one of its count.
  std::optional<Fault> take(const QString& call);
  void clear() { faults_.clear(); }

 private:
  QHash<QString, QList<Fault>> faults_;
};

}  // namespace standin

/*
 * Queues faults per call and turns a taken fault into its effect on the reply. A request takes at
 * most one fault; `faultReply` then either answers in place of the call or returns nothing, in
 * which case the call runs and `endLike` shapes its reply.
 */
#include "tools/standin/fault_table.h"

#include <QJsonDocument>

namespace standin {

std::optional<Fault::Kind> Fault::kindFrom(const QString& name) {
  static const QHash<QString, Kind> kinds = {
      {QStringLiteral("delay"), Kind::Delay},
      {QStringLiteral("drop"), Kind::Drop},
      {QStringLiteral("drop-after"), Kind::DropAfter},
      {QStringLiteral("close-after"), Kind::CloseAfter},
      {QStringLiteral("garbage"), Kind::Garbage},
      {QStringLiteral("status"), Kind::Status},
      {QStringLiteral("refuse"), Kind::Refuse},
      {QStringLiteral("wait"), Kind::Wait},
  };
  const auto it = kinds.find(name);
  if (it == kinds.end()) return std::nullopt;
  return *it;
}

std::optional<HttpReply> faultReply(const Fault& fault, const QJsonObject& refusal) {
  const auto json = [](const QJsonObject& o) {
    HttpReply r;
    r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
  };
  HttpReply r;
  switch (fault.kind) {
    case Fault::Kind::Delay:
    case Fault::Kind::DropAfter:
    case Fault::Kind::CloseAfter:
      return std::nullopt;
    case Fault::Kind::Drop:
      r.breakOff = true;
      break;
    case Fault::Kind::Garbage:
      r.contentType = "text/html";
      r.body = QByteArray("<html>{\"status\":tru\xff\xfe garbled", 27);
      break;
    case Fault::Kind::Status:
      r = HttpReply::text(fault.status, fault.text.isEmpty() ? QByteArray("Server error") : fault.text.toUtf8());
      break;
    case Fault::Kind::Refuse:
      r = json(refusal);
      break;
    case Fault::Kind::Wait:
      r = json({{QStringLiteral("status"), QStringLiteral("wait")}});
      break;
  }
  // Reached by the kinds that replace the call; the others returned above and get their wait from
  // `endLike`.
  r.delayMs = fault.ms;
  return r;
}

// Both flags are overwritten, so for Delay they end up false and just the wait is added.
HttpReply endLike(const Fault& fault, HttpReply reply) {
  reply.delayMs = fault.ms;
  reply.breakOff = fault.kind == Fault::Kind::DropAfter;
  reply.closeUnanswered = fault.kind == Fault::Kind::CloseAfter;
  return reply;
}

void FaultTable::arm(const QString& call, const Fault& fault) {
  if (fault.count <= 0) {
    faults_.remove(call);
    return;
  }
  // Faults of one call queue up in the order they were armed: a drop with count 2 and then a
  // status with count 1 hit requests one and two, then three, and the fourth runs untouched.
  faults_[call].append(fault);
}

std::optional<Fault> FaultTable::take(const QString& call) {
  auto it = faults_.find(call);
  if (it == faults_.end() || it->isEmpty()) return std::nullopt;
  Fault& first = it->first();
  // Copied before the count goes down, because `removeFirst` destroys the entry that `first`
  // refers to.
  Fault taken = first;
  if (--first.count <= 0) it->removeFirst();
  if (it->isEmpty()) faults_.erase(it);
  return taken;
}

}  // namespace standin

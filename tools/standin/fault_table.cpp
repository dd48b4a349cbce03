#include "tools/standin/fault_table.h"

namespace standin {

std::optional<Fault::Kind> Fault::kindFrom(const QString& name) {
  static const QHash<QString, Kind> kinds = {
      {QStringLiteral("delay"), Kind::Delay},
      {QStringLiteral("drop"), Kind::Drop},
      {QStringLiteral("drop-after"), Kind::DropAfter},
      {QStringLiteral("garbage"), Kind::Garbage},
      {QStringLiteral("status"), Kind::Status},
      {QStringLiteral("refuse"), Kind::Refuse},
      {QStringLiteral("wait"), Kind::Wait},
  };
  const auto it = kinds.find(name);
  if (it == kinds.end()) return std::nullopt;
  return *it;
}

void FaultTable::arm(const QString& call, const Fault& fault) {
  if (fault.count <= 0) {
    faults_.remove(call);
    return;
  }
  faults_[call].append(fault);
}

std::optional<Fault> FaultTable::take(const QString& call) {
  auto it = faults_.find(call);
  if (it == faults_.end() || it->isEmpty()) return std::nullopt;
  Fault& first = it->first();
  Fault taken = first;
  if (--first.count <= 0) it->removeFirst();
  if (it->isEmpty()) faults_.erase(it);
  return taken;
}

}  // namespace standin

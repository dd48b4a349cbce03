#include "games/kernel/stake_limits.h"

#include "shell/launchers/reply_keys.h"

namespace games {

std::optional<QList<double>> readLimits(const shell::ServerReply& reply, const QString& key, LimitsReply from) {
  if (from == LimitsReply::Start) {
    // The launcher's own binding, so a start reply reads alike at entry and at a restart.
    shell::Numbers limits;
    shell::limitsKey(key, limits)(reply)();
    return limits;
  }
  if (!reply.has(key) || !reply.value(key).isArray()) return std::nullopt;
  try {
    QList<double> limits;
    for (const auto& v : reply.list(key)) limits << shell::ServerReply::number(v, key);
    return limits;
  } catch (const shell::ReplyError&) {
    return std::nullopt;
  }
}

}  // namespace games

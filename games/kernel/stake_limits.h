#pragma once
// The one reader of the per-position stake limits a reply brings. A start reply sets them
// afresh; a result or an accepted bet's reply only replaces the limits in force, so a reply that
// brings no usable list never leaves the board without limits for the next draw.
#include "shell/server/server_reply.h"

#include <QList>
#include <QString>

#include <optional>

namespace games {

enum class LimitsReply {
  Start,   // missing or null: an empty list (positions it does not cover have no limit and take
           // no stake); a list that does not read as numbers makes the reply unreadable
  Update,  // a result or an accepted bet: none when the list is missing, null, not a list or
           // holds an entry that is no number; the limits in force stay
};

// Start: always a list, or shell::ReplyError. Update: the list, or none.
std::optional<QList<double>> readLimits(const shell::ServerReply& reply, const QString& key, LimitsReply from);

// The limits under max_limit of a result or an accepted bet's reply.
inline std::optional<QList<double>> updatedLimits(const shell::ServerReply& reply) {
  return readLimits(reply, QStringLiteral("max_limit"), LimitsReply::Update);
}

}  // namespace games

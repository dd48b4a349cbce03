#pragma once
// What a game registers with the host: the shell's start-up, launchers and scanner link reach
// the games only through these entries.
#include <QJsonObject>
#include <QString>

#include <functional>

namespace shell {

struct GameEntry {
  QString prefix;      // the game's name prefix, which its control names start with
  QString screen;      // its screen id
  QString gameId;      // the server's game id; empty for none
  QString claimField;  // the ticket id field a scanned code goes into
  // Puts the game's state group back to its start values (start-up); it also stops any
  // countdown of the group that still runs.
  std::function<void()> resetState;
  // Takes a successful start reply into the group and starts its countdown (launcher); false
  // when the reply cannot be used.
  std::function<bool(const QJsonObject& reply)> takeStartReply;
  // Shows the print agent's error text in the game's status line (a ticket was not printed).
  std::function<void(const QString& error)> showPrintError;
  // Shows the print agent's reply to a printed ticket (a game's info line); empty: nothing.
  std::function<void(const QString& reply)> showPrintReply;
};

}  // namespace shell

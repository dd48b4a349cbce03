#pragma once
// The lobby: its set-up on every visit, the icon packing, the icon presses and the
// network-error pop-up.
#include "shell/account/password_window.h"
#include "shell/account/transfer_window.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

class Host;
class Launchers;

class Lobby {
 public:
  Lobby(Host& host, Launchers& launchers);

  void setUp();
  void game_active_selection();
  void game_selection_fn(const QString& icon);
  void displayNetworkError();
  void closeLoginfN();

  // A ticket's bet request failed in transport after the server may have sold it. Runs the
  // game's own failure (its close to the lobby), then has the lobby, if shown, say the reply was
  // lost: its balance refresh shows whether the points were taken.
  void ticketReplyLost(const std::function<void()>& gameFailure);

  QStringList active_games;
  QList<double> active_positions;

  TransferWindow& transferWindow() { return transfer_; }

 private:
  Host& host_;
  Launchers& launchers_;
  PasswordWindow password_;
  TransferWindow transfer_;
};

// What the lobby says after a lost ticket reply.
QString lostTicketReplyText();

// Puts the lobby, the launchers and the game entries into the host.
Lobby& installLobby(Host& host);
Lobby* lobbyOf(Host& host);

}  // namespace shell

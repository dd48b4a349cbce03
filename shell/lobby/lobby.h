#pragma once
// The lobby: its set-up on every visit, the icon packing, the icon presses and the
// network-error pop-up.
#include "shell/account/password_window.h"
#include "shell/account/transfer_window.h"

#include <QList>
#include <QString>
#include <QStringList>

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

  QStringList active_games;
  QList<double> active_positions;

  PasswordWindow& passwordWindow() { return password_; }
  TransferWindow& transferWindow() { return transfer_; }

 private:
  Host& host_;
  Launchers& launchers_;
  PasswordWindow password_;
  TransferWindow transfer_;
};

// Puts the lobby, the launchers and the game entries into the host.
Lobby& installLobby(Host& host);
Lobby* lobbyOf(Host& host);

}  // namespace shell

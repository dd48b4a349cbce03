#pragma once
// A game as the shell knows it: each game folder defines one, and the lobby, the launchers, the
// start-up and the screens are built from the definitions without naming a game.
#include "shell/launchers/launch_table.h"

#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace shell {

class Host;

struct LobbyTile {
  QString icon;  // the tile's control name on the lobby
  std::function<void(QPainter& p, const QRectF& box)> draw;
  // A tile the login switches sits in the first row and is shown while this field of the record
  // is 0; without one the tile is always offered, in the second row.
  double TerminalState::*switchedBy = nullptr;
  int place = 0;  // its place in its row; tiles of one place keep the order defined
};

struct GameDefinition {
  QString prefix;      // the game's name prefix, which its control names start with
  QString screen;      // its screen id
  QString title;       // the name a player knows the screen by
  QString gameId;      // the server's game id; empty for none
  QString claimField;  // the ticket id field a scanned code goes into
  LobbyTile tile;
  // Its launcher row, bound to its state group in `host` (identity fields are taken from the
  // definition). Null: the tile shows the game's screen without a start request.
  std::function<LaunchRow(Host& host)> launchRow;
  // What every lobby visit puts back in the game's state.
  std::function<void(Host& host)> lobbyVisit;
  // Makes the game object, registers its entry and adds its screen.
  std::function<void(Host& host)> install;
};

// Adds a game to `host` (it names the game's screen). Games are defined before the lobby is
// installed; the start-up resets them in the order defined.
void defineGame(Host& host, GameDefinition definition);
const std::vector<GameDefinition>& gameDefinitions(Host& host);
const GameDefinition* definitionByIcon(Host& host, const QString& icon);
// Runs every defined game's install, in order.
void installGames(Host& host);

}  // namespace shell

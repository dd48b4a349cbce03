#pragma once
// A game's lobby tile drawn from its icon in the art.
#include "art/game_icon.h"
#include "shell/launchers/game_definition.h"

namespace games {

// The tile `icon` (its control name on the lobby) showing `drawing` with its title, at `place` in
// its row; `switchedBy`: the record's field that switches it, if the login does.
shell::LobbyTile iconTile(const QString& icon, art::GameIcon drawing, int place,
                          double shell::TerminalState::*switchedBy = nullptr);

}  // namespace games

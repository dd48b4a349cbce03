/*
 * Builds a lobby tile whose draw callback holds its own copy of the drawing choice, so it can
 * paint long after this returns.
 */
#include "games/kernel/lobby_tile.h"

namespace games {

shell::LobbyTile iconTile(const QString& icon, art::GameIcon drawing, int place,
                          double shell::TerminalState::*switchedBy) {
  shell::LobbyTile tile;
  tile.icon = icon;
  tile.draw = [drawing](QPainter& p, const QRectF& box) { art::drawGameIcon(p, box, {drawing, false, true}); };
  tile.switchedBy = switchedBy;
  tile.place = place;
  return tile;
}

}  // namespace games

#pragma once
// The screen of a twelve-position board: the top bar with the balance, toggles and close
// buttons; the history column; the board of twelve symbols with its group buttons and coins;
// the countdown, totals, board buttons and claim field on the right; the message strip and
// pop-up. Each game names its controls (its table), paints its symbols and adds its draw show.
#include "games/twelve_boards/twelve_board_table.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"

#include <QColor>
#include <QRectF>

#include <functional>

class QPainter;

namespace games {

struct BoardTheme {
  QString title;
  QColor centre, edge, accent, tile;
  std::function<void(QPainter&, const QRectF&, int position)> symbol;  // position 0..11
  std::function<QString(int position)> caption;                        // under the symbol
  int positionLooks = 2;
  int doubledLook = 0;      // a look drawn with the doubled ring; 0: none
  QStringList groupLabels;  // one per group button, in the table's order
  bool numbered = true;     // the position's number in the tile's corner; off where the symbol shows it
};

// Where the board's tiles lie, for draw shows that move over them.
QRectF boardTile(int position);
inline constexpr QRectF kBoardArea{160, 78, 770, 420};

void addBoardScreen(platform::Node& root, const TwelveBoardTable& table, const BoardTheme& theme);

// Helpers the games' own draw shows share.
platform::Node* addPainted(platform::Node& parent, const QString& name, const QRectF& box,
                           std::function<void(QPainter&, const QRectF&)> paint, qreal reach = 0);
// A push button of `looks` looks: look 1 active, look 2 resting.
platform::Node* addBoardButton(platform::Node& root, const QString& name, const QRectF& box, const QString& label,
                               const QColor& colour, int looks = 2);
// A two-look toggle, look 1 off, look 2 on.
platform::Node* addBoardToggle(platform::Node& root, const QString& name, const QRectF& box, const QString& label);
platform::Node* addText(platform::Node& parent, const QString& name, const QRectF& box, int px, const QColor& colour,
                        Qt::Alignment align = Qt::AlignCenter);

}  // namespace games

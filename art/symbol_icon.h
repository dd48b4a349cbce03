#pragma once
// The twelve picture symbols of the butterfly board, as simple outlined vector icons.

#include <QRectF>
#include <QString>

class QPainter;

namespace art {

enum class BoardSymbol { Umbrella, Ball, Sun, Lamp, Cow, Bucket, Kite, Top, Rose, Butterfly, Pigeon, Rabbit };
inline constexpr int kBoardSymbolCount = 12;

QString boardSymbolName(BoardSymbol s);  // "UMBRELLA" ..

struct SymbolStyle {
  BoardSymbol symbol = BoardSymbol::Butterfly;
};

// The icon fills the largest square in `box`, on a transparent ground.
void drawSymbolIcon(QPainter& p, const QRectF& box, const SymbolStyle& style);

}  // namespace art

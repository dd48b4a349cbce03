#pragma once
// The coin shower a game screen plays on a win: hidden on look 1, plays looks 2 to 41 and stays
// on look 41 until the next win replays it.
#include "platform/display/control.h"
#include "platform/display/node.h"

namespace shell::clips {

inline constexpr int kCoinShowerLooks = 41;

// Adds the shower as `name` (games use "winCoins") covering `area` of `parent`.
platform::Node* addCoinShower(platform::Node& parent, const QRectF& area,
                              const QString& name = QStringLiteral("winCoins"));

// Makes the shower visible and plays it from look 2.
void playCoinShower(const platform::Control& shower);

}  // namespace shell::clips

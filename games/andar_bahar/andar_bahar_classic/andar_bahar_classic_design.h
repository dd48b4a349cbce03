#pragma once
// The Andar Bahar Classic screen: the Andar and Bahar main boxes either side of the house card,
// the round panels, the history strip with the current house card, the countdown, totals, coins,
// Clear and Double, the message clips, the win banner and the three pop-ups.
#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace games {

// The insufficient-balance pop-up waits on this look for its button; it rests on 1 again after
// its last look.
inline constexpr int kInsufficientShownLook = 10;
inline constexpr int kInsufficientLooks = 15;
// The round message: from 2 the round-1 sequence, from 52 the round-2 one; at rest on look 1.
inline constexpr int kRoundTwoMessageLook = 52;

platform::Design andarBaharClassicDesign();

// A main box's chip on the look its stake calls for (1 to 6), at the box's origin.
platform::Node* addCoinItem(platform::Node& box, int look);
int classicChipLook(double stake);

}  // namespace games

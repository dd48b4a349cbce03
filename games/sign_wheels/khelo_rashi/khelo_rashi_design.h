#pragma once
// The Khelo Rashi screen: the zodiac wheel with its pointer, spin lights and result show, the
// board of twelve signs with its row and column buttons, six coins, the history pane, the
// seconds, and the message and win pop-ups.
#include "games/sign_wheels/khelo_rashi/history_pane.h"
#include "platform/display/stage.h"

namespace games {

platform::Design kheloRashiDesign();

}  // namespace games

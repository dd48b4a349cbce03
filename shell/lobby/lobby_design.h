#pragma once
// The lobby as placed controls: who is signed in, the balance, the operator's banner, the
// defined games' tiles and the card roulette, the account buttons and windows, the network-error pop-up and the exit.
#include "platform/display/node.h"
#include "platform/display/stage.h"

#include <QString>
#include <QStringList>

namespace shell {

class Host;

// The icons of the defined games' tiles the login switches, in slot order, and the icons always
// shown (the card roulette last).
QStringList switchableIcons(Host& host);
QStringList fixedIcons(Host& host);

// The lobby with the tiles of the games defined in `host`.
platform::Design lobbyDesign(Host& host);

}  // namespace shell

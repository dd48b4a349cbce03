#pragma once
// The lobby as placed controls: who is signed in, the balance, the operator's banner, the
// twelve game icons, the account buttons and windows, the network-error pop-up and the exit.
#include "platform/display/node.h"

#include <QString>
#include <QStringList>

namespace shell {

// The five icons the login switches, in slot order, and the icons always shown.
QStringList switchableIcons();
QStringList fixedIcons();

void lobbyDesign(platform::Node& root);

}  // namespace shell

#pragma once
// The lobby's two account windows as placed controls; both start hidden.
#include "platform/display/node.h"

namespace shell {

void placePasswordWindow(platform::Node& lobby);  // changePwd_window
void placeTransferWindow(platform::Node& lobby);  // transfer_page

}  // namespace shell

#pragma once
// The Titli Sorat screen: the twelve-position board in the butterfly garden's colours, with the
// slot window, the winning-position light, the win pop-up and the bonus celebrations.
#include "platform/display/stage.h"

namespace games {

platform::Design titliSoratDesign();

}  // namespace games

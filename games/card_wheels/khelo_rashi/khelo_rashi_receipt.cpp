// The cancel receipt, printed by the terminal itself.
#include "games/card_wheels/khelo_rashi/khelo_rashi.h"

namespace games {

void KheloRashi::printCancelReceipt(const shell::ServerReply&) {}

}  // namespace games

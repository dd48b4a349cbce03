#include "games/kernel/resync.h"

namespace games {

ResyncAction resyncAction(const ResyncPolicy& p, int r, int s) {
  if (p.closeWhenAheadBy > 0 && s - r >= p.closeWhenAheadBy) return ResyncAction::Close;
  if (r > s || (p.adoptWhenLevel && r == s)) return ResyncAction::Adopt;
  return ResyncAction::Keep;
}

}  // namespace games

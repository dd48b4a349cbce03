#pragma once
// The time re-sync: at its marks the game asks the server how far the period is, and compares
// the server's seconds left S with its own R.
#include <QList>

namespace games {

struct ResyncPolicy {
  QList<int> marks{30};         // seconds left at which to ask
  bool adoptWhenLevel = false;  // adopt S when R >= S (else only when R > S)
  int closeWhenAheadBy = 0;     // leave when S - R reaches this (0: never)
};

enum class ResyncAction { Keep, Adopt, Close };

ResyncAction resyncAction(const ResyncPolicy& policy, int remaining, int serverRemaining);

}  // namespace games

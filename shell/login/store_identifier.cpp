#include "shell/login/store_identifier.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// A whole number in [0, n) from a uniform draw in [0, 1); a source that strays out of range
// is clamped rather than trusted.
int pick(const std::function<double()>& random, int n) {
  const double r = random ? random() : 0.0;
  return std::clamp(static_cast<int>(std::floor(r * n)), 0, n - 1);
}

}  // namespace

QString makeStoreId(const std::function<double()>& random, qint64 msSinceEpoch) {
  const QChar first(u'a' + pick(random, 26));
  const QChar second(u'a' + pick(random, 26));
  return first + QString::number(msSinceEpoch) + second + QString::number(pick(random, 1000));
}

}  // namespace shell

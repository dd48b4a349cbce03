#pragma once
// The store identifier of an installation: a letter, the making time in milliseconds since the
// Unix epoch, a letter and a whole number from 0 to 999.
#include <QString>

#include <functional>

namespace shell {

QString makeStoreId(const std::function<double()>& random, qint64 msSinceEpoch);

}  // namespace shell

#pragma once
#include <QString>
#include <QStringList>

namespace shell {

// The tally label of `num` from `idPositions`; outside the table, no label (an empty text).
QString toRoman(int num, const QStringList& idPositions);

}  // namespace shell

#pragma once
// Numbers as the terminal writes them: the shortest decimal text that reads back as the same
// number, an integer without a decimal point, never an exponent below 1e21.
#include <QJsonValue>
#include <QString>

#include <optional>

namespace shell {

QString numberText(double value);

// The largest magnitude a double holds as whole points without gaps (2^53).
inline constexpr double kLargestWhole = 9007199254740992.0;

// A number, or a text holding one (blanks around it allowed; an empty text is not a number).
// Every number a peer sends is read here: infinities, NaN and magnitudes beyond kLargestWhole
// are not numbers anyone can count with.
std::optional<double> readNumber(const QJsonValue& value);

// `value` brought into [lo, hi] as a double, then cut to its whole part, so no cast ever sees a
// value its type cannot hold. NaN gives `lo`.
int clampWhole(double value, int lo, int hi);

// A JSON value as text: a text as it stands, a number in its shortest form, true/false.
// Null, arrays and objects give no text.
std::optional<QString> valueText(const QJsonValue& value);

}  // namespace shell

#pragma once
// Numbers as the terminal writes them: the shortest decimal text that reads back as the same
// number, an integer without a decimal point, never an exponent below 1e21.
#include <QJsonValue>
#include <QString>

#include <optional>

namespace shell {

QString numberText(double value);

// A number, or a text holding one (blanks around it allowed; an empty text is not a number).
std::optional<double> readNumber(const QJsonValue& value);

// A JSON value as text: a text as it stands, a number in its shortest form, true/false.
// Null, arrays and objects give no text.
std::optional<QString> valueText(const QJsonValue& value);

}  // namespace shell

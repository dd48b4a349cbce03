#pragma once
// Test helpers: Qt strings to and from the encoders' code point strings.
#include <QList>
#include <QString>
#include <string>
#include <vector>

inline std::u32string u32(const QString& s) { return s.toStdU32String(); }
inline QString fromU32(const std::u32string& s) { return QString::fromStdU32String(s); }
inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QList<int> toList(const std::vector<int>& v) { return QList<int>(v.begin(), v.end()); }

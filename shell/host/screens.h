#pragma once
// The shell's own screens, one shown at a time; each game names its screen when it is defined.
#include <QString>

namespace shell::screens {

inline const QString login = QStringLiteral("login");
inline const QString lobby = QStringLiteral("lobby");

}  // namespace shell::screens

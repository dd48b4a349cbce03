#pragma once
// The screens of the terminal, one shown at a time.
#include <QString>
#include <QStringList>

namespace shell::screens {

inline const QString login = QStringLiteral("login");
inline const QString lobby = QStringLiteral("lobby");
inline const QString fortune = QStringLiteral("fortune");    // Fun Target
inline const QString doubles = QStringLiteral("double");     // Double Chance
inline const QString joker = QStringLiteral("joker");        // Jeeto Joker
inline const QString ace = QStringLiteral("ace");            // 16 Card
inline const QString card52 = QStringLiteral("card52");      // 52 Card
inline const QString kr = QStringLiteral("kr");              // Khelo Rashi
inline const QString lj = QStringLiteral("LJ");              // Titli Sorat
inline const QString hrs = QStringLiteral("hrs");            // Horse Race
inline const QString pingpong = QStringLiteral("pingpong");  // Ping Pong
inline const QString ab = QStringLiteral("ab");              // Andar Bahar
inline const QString abc = QStringLiteral("abc");            // Andar Bahar Classic

QStringList all();
QString title(const QString& screen);  // the name a player knows the screen by

}  // namespace shell::screens

/*
 * Lists the screen ids in one fixed order and finds a screen's title by its position in that
 * order.
 */
#include "shell/host/screens.h"

namespace shell::screens {

QStringList all() { return {login, lobby, fortune, doubles, joker, ace, card52, kr, lj, hrs, pingpong, ab, abc}; }

QString title(const QString& screen) {
  static const QStringList ids = all();
  // Must run parallel to all(): joker stands at index 4 there and so gets "Jeeto Joker" here. An
  // id added to one list alone would shift the titles after it or index past the end.
  static const QStringList titles = {QStringLiteral("Login"),
                                     QStringLiteral("Lobby"),
                                     QStringLiteral("Fun Target"),
                                     QStringLiteral("Double Chance"),
                                     QStringLiteral("Jeeto Joker"),
                                     QStringLiteral("16 Card"),
                                     QStringLiteral("52 Card"),
                                     QStringLiteral("Khelo Rashi"),
                                     QStringLiteral("Titli Sorat"),
                                     QStringLiteral("Horse Race"),
                                     QStringLiteral("Ping Pong"),
                                     QStringLiteral("Andar Bahar"),
                                     QStringLiteral("Andar Bahar Classic")};
  const int i = ids.indexOf(screen);
  // An unknown id has index -1 and serves as its own title.
  return i < 0 ? screen : titles[i];
}

}  // namespace shell::screens

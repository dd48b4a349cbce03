#pragma once
// A test terminal signed in and on the lobby, with the lobby's credit request still open.
#include "shell/lobby/lobby.h"
#include "tests/support/terminal/test_terminal.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

inline void enterLobby(TestTerminal& t, double switches = 0) {
  auto& s = t.state();
  s.api = QStringLiteral("tok");
  s.uid = 1001;
  s.user_name = QStringLiteral("demo");
  s.admin_message = QStringLiteral("Welcome to the lobby");
  s.game_balance = 1500;
  s.jokercard_active = s.sixteen_active = s.fiftytwo_active = s.doublechance_active = s.sorat_active = switches;
  t.host->show(shell::screens::lobby);
}

inline QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

}  // namespace testsupport

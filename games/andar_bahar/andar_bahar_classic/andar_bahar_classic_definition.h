#pragma once
// Andar Bahar Classic as the shell knows it: its lobby readiness flags, its screen and its
// definition. The table is entered from its tile without a start request.
#include "shell/launchers/countdown.h"
#include "shell/launchers/game_definition.h"
#include "shell/launchers/reply_keys.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace shell {
class Host;
}

namespace games {

namespace screens {
inline const QString abc = QStringLiteral("abc");
}

// Andar Bahar Classic's readiness flags, which every lobby visit clears.
struct AbcGroup {
  bool server_value_recieved = false;
  bool socket_value_recieved = false;
};

shell::GameDefinition andarBaharClassicDefinition();

}  // namespace games

#include "shell/state/terminal_state.h"

namespace shell {

void TerminalState::resetForStartUp(const QString& classicServerAddress, double classicPort) {
  const double keptUid = uid;
  const QString keptName = user_name;
  *this = TerminalState{};
  uid = keptUid;
  user_name = keptName;
  server_ip = classicServerAddress;
  andar_bahar_classic_server_port = classicPort;
  idPositions = tallyLabels();
}

QStringList tallyLabels() {
  return {QStringLiteral("0"),    QStringLiteral("*"),     QStringLiteral("**"),    QStringLiteral("***"),
          QStringLiteral("****"), QStringLiteral("/"),     QStringLiteral("/*"),    QStringLiteral("/**"),
          QStringLiteral("/***"), QStringLiteral("/****"), QStringLiteral("="),     QStringLiteral("=*"),
          QStringLiteral("=**"),  QStringLiteral("=***"),  QStringLiteral("=****"), QStringLiteral("=/"),
          QStringLiteral("=/*")};
}

}  // namespace shell

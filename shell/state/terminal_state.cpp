/*
 * Builds the table of tally texts for 0 to 16, which the start-up stores in idPositions.
 */
#include "shell/state/terminal_state.h"

namespace shell {

QStringList tallyLabels() {
  return {QStringLiteral("0"),    QStringLiteral("*"),     QStringLiteral("**"),    QStringLiteral("***"),
          QStringLiteral("****"), QStringLiteral("/"),     QStringLiteral("/*"),    QStringLiteral("/**"),
          QStringLiteral("/***"), QStringLiteral("/****"), QStringLiteral("="),     QStringLiteral("=*"),
          QStringLiteral("=**"),  QStringLiteral("=***"),  QStringLiteral("=****"), QStringLiteral("=/"),
          QStringLiteral("=/*")};
}

}  // namespace shell

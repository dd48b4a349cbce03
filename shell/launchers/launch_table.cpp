/*
 * Cuts a next_draw text by fixed character positions, checking its length but not its format.
 */
#include "shell/launchers/launch_table.h"

namespace shell {

QString cutNextDraw(const QString& nextDraw, DrawCut cut) {
  switch (cut) {
    case DrawCut::Whole:
      return nextDraw;
    case DrawCut::HourMinute:
      // Offset 11 plus 5 characters needs 16: "YYYY-MM-DD 14:05:00" gives "14:05".
      if (nextDraw.size() < 16) throw ReplyError(QStringLiteral("next_draw too short: ") + nextDraw);
      return nextDraw.mid(11, 5);
    case DrawCut::HourMinuteSecond:
      if (nextDraw.size() < 19) throw ReplyError(QStringLiteral("next_draw too short: ") + nextDraw);
      return nextDraw.mid(11, 8);
  }
  return nextDraw;
}

}  // namespace shell

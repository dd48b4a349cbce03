// The cancel receipt, printed by the terminal itself through the system print service.
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"

#include "games/kernel/drawn_ticket.h"
#include "games/kernel/agent_ticket.h"
#include "platform/trace/trace.h"
#include "shell/server/game_calls.h"
#include "shell/ticket/number_text.h"

namespace games {

QStringList kheloRashiCancelLines(const shell::ServerReply& r) {
  // Each line after the first begins with the blank that ended the one before.
  return {QStringLiteral("For Amusement Only "),
          QStringLiteral(" GN  : KR "),
          QStringLiteral(" DT  : ") + r.text(QStringLiteral("draw_time")),
          QStringLiteral(" TT  : ") + r.text(QStringLiteral("ticket_time")),
          QStringLiteral(" TP  : ") + shell::numberText(r.number(QStringLiteral("total_bet"))),
          QStringLiteral(" CT  : ") + r.text(QStringLiteral("cancel_time")),
          QStringLiteral(" ")};
}

void KheloRashi::printCancelReceipt(const shell::ServerReply& r) {
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  bool printed = false;
  try {
    const QStringList lines = kheloRashiCancelLines(r);
    if (auto* service = host_.services().systemPrint) printed = service->print(printedTicket(lines, id));
  } catch (const shell::ReplyError& e) {
    platform::trace("kr", QStringLiteral("receipt not printed: %1").arg(QString::fromStdString(e.what())));
  }
  // The cancel stands either way; the player learns the receipt has no paper.
  if (!printed) info(ticketNotPrinted(id));
}

}  // namespace games

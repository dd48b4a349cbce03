/*
 * Draws and updates the ticket id line and the sending mark over it. placeTicketLine must run
 * first, since the other functions find the line by its name.
 */
#include "games/kernel/ticket_line.h"

#include "art/art.h"
#include "shell/design/game_kit.h"
#include "shell/host/host.h"

namespace games {

void placeTicketLine(platform::Node& root, const QRectF& box, Qt::Alignment align, int pixelSize) {
  auto* line = root.add(kTicketLine);
  // The node carries the box's offset, so the style's rectangle below starts at 0,0; using the box
  // itself there would count the offset twice.
  line->setPos(box.topLeft());
  QFont f = art::font(art::FontRole::Body, pixelSize);
  f.setBold(true);
  // A narrow box takes the id onto a second line rather than cutting it.
  platform::TextStyle st{QRectF(QPointF(0, 0), box.size()), f, art::colour::goldLight, align, true};
  st.shadow = art::withAlpha(art::colour::textOutline, 0.85);
  line->setTextStyle(st);
  line->setMouseEnabled(false);
  shell::kit::addTicketSending(root, box);
}

QString ticketLineText(const QString& id) { return QStringLiteral("Ticket id: ") + id; }

void showTicketLine(shell::Host& host, const QString& screen, const QString& id) {
  // host.find takes no screen name, so the check keeps a late call from reaching for the line on
  // another screen.
  if (host.isShown(screen)) host.find(kTicketLine).setText(ticketLineText(id));
}

void endTicketLine(shell::Host& host, const QString& screen) {
  if (host.isShown(screen)) host.find(kTicketLine).setText({});
}

void showTicketSending(shell::Host& host, const QString& screen, bool sending) {
  if (!host.isShown(screen)) return;
  shell::kit::showTicketSending(host.find(shell::kit::kTicketSending), sending);
  host.find(kTicketLine).setAlpha(sending ? 0.35 : 1);
}

}  // namespace games

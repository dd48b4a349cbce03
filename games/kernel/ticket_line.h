#pragma once
// The id of the last ticket accepted in a draw, kept readable beside the game's status line until
// the draw's show ends: the status line's own texts ("No more bets." ...) overwrite the
// acceptance within a second, and a ticket neither printed nor auto-claimed is claimed by this id.
#include "platform/display/node.h"

#include <QRectF>
#include <QString>

namespace shell {
class Host;
}

namespace games {

inline const QString kTicketLine = QStringLiteral("ticket_id_txt");

// Places the line on a game's screen, and the mark of a ticket under way over it; empty until a
// ticket is accepted.
void placeTicketLine(platform::Node& root, const QRectF& box, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                     int pixelSize = 18);

QString ticketLineText(const QString& id);
// While `screen` is shown: the accepted ticket's id, and its end with the draw.
void showTicketLine(shell::Host& host, const QString& screen, const QString& id);
void endTicketLine(shell::Host& host, const QString& screen);
// While `screen` is shown: a ticket under way turns a ring over the line, which dims meanwhile.
void showTicketSending(shell::Host& host, const QString& screen, bool sending);

}  // namespace games

/*
 * Assembles a ticket's text from its frame and stakes. Both ticketText forms begin with frameText
 * and append the output of stakeRows, which the sectioned form calls once per section.
 * stakeIsEmpty decides for headings and rows alike what is left out, so the two agree.
 */
#include "shell/ticket/ticket_text.h"

#include "shell/ticket/number_text.h"
#include "shell/ticket/padding.h"

#include <optional>

namespace shell {

namespace {

QString frameText(const TicketFrame& f) {
  const QString sep = f.blankBeforeColon ? QStringLiteral(" : ") : QStringLiteral("  : ");
  QString out = QStringLiteral("For Amusement Only\n") + f.printName + QLatin1Char('\n');
  out += QStringLiteral("GN") + sep + f.gameCode + QLatin1Char('\n');
  out += QStringLiteral("DT") + sep + f.drawTime + QLatin1Char('\n');
  out += QStringLiteral("TT") + sep + f.ticketTime + QLatin1Char('\n');
  out += QStringLiteral("TP") + sep + numberText(f.total) + QLatin1Char('\n');
  if (f.emptyLineAfterTotal) out += QLatin1Char('\n');
  out += formatRow(QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("I"), QStringLiteral("P"));
  return out;
}

bool hasStake(const QList<TicketStake>& stakes) {
  for (const auto& s : stakes)
    if (!stakeIsEmpty(s.stake)) return true;
  return false;
}

}  // namespace

bool stakeIsEmpty(const QJsonValue& stake) {
  if (stake.isNull() || stake.isUndefined()) return true;
  if (stake.isString() && stake.toString().trimmed().isEmpty()) return true;
  const std::optional<double> n = readNumber(stake);
  // A text that is no number, such as "abc", gives no value here and therefore counts as a stake.
  return n && *n == 0;
}

QString stakeRows(const QList<TicketStake>& stakes) {
  QString out;
  // The left half of a row, waiting for its partner. Stakes A, 0, B, C give one row with A and B,
  // then C alone after the loop.
  const TicketStake* held = nullptr;
  QString heldPoints;
  for (const TicketStake& s : stakes) {
    if (stakeIsEmpty(s.stake)) continue;
    // An array or object is not empty but has no text, so its label prints with blank points.
    const QString points = valueText(s.stake).value_or(QString());
    if (!held) {
      held = &s;
      heldPoints = points;
      continue;
    }
    out += formatRow(held->label, heldPoints, s.label, points);
    held = nullptr;
  }
  if (held) out += formatRow(held->label, heldPoints);
  return out;
}

QString ticketText(const TicketFrame& frame, const QList<TicketStake>& stakes) {
  return frameText(frame) + stakeRows(stakes);
}

QString ticketText(const TicketFrame& frame, const QList<TicketSection>& sections) {
  QString out = frameText(frame);
  for (const TicketSection& section : sections) {
    // Tested before the letter is written; a section of zeros would otherwise leave a heading
    // without rows.
    if (!hasStake(section.stakes)) continue;
    if (!section.letter.isEmpty()) out += QLatin1Char('\n') + section.letter + QLatin1Char('\n');
    out += stakeRows(section.stakes);
  }
  return out;
}

}  // namespace shell

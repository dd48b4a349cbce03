/*
 * Each trace line is stamped with the time and area, scrubbed of the known secrets, and passed to
 * the sink and to stderr, whichever of them is on.
 */
#include "platform/trace/trace.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <cstdio>

namespace platform {
namespace {
bool enabled = false;
void (*lineSink)(const QString&) = nullptr;

constexpr qsizetype kSecretsKept = 8;
QList<QStringList> secrets;  // each secret with its other spellings, newest last
}  // namespace

void setTraceEnabled(bool on) { enabled = on; }
void setTraceSink(void (*sink)(const QString&)) { lineSink = sink; }

void hideInTrace(const QString& secret) {
  if (secret.isEmpty()) return;
  // A secret already listed keeps its place, so hiding it again does not make it newer.
  for (const QStringList& s : std::as_const(secrets))
    if (s.first() == secret) return;
  QStringList spellings{secret};
  const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
  if (encoded != secret) spellings << encoded;
  // Form encoding writes a space as a plus sign, so "a b" is listed as "a b", "a%20b" and "a+b".
  const QString formEncoded = QString(encoded).replace(QStringLiteral("%20"), QStringLiteral("+"));
  if (formEncoded != encoded) spellings << formEncoded;
  secrets << spellings;
  if (secrets.size() > kSecretsKept) secrets.removeFirst();
}

QString scrubbed(QString text) {
  for (const QStringList& s : std::as_const(secrets))
    for (const QString& spelling : s) text.replace(spelling, QStringLiteral("***"));
  return text;
}

void trace(const char* area, const QString& message) {
  if (!enabled && !lineSink) return;
  // The three texts go in through one arg call, which substitutes in a single pass, so a "%1" or
  // "%20" inside the message is left as it is.
  const QString line = QStringLiteral("%1 [%2] %3")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")),
                                QString::fromLatin1(area), scrubbed(message));
  if (lineSink) lineSink(line);
  if (enabled) std::fprintf(stderr, "%s\n", qPrintable(line));
}

}  // namespace platform

#include "platform/trace/trace.h"

#include <QDateTime>
#include <cstdio>

namespace platform {
namespace {
bool enabled = false;
void (*lineSink)(const QString&) = nullptr;
}  // namespace

void setTraceEnabled(bool on) { enabled = on; }
bool traceEnabled() { return enabled; }
void setTraceSink(void (*sink)(const QString&)) { lineSink = sink; }

void trace(const char* area, const QString& message) {
  if (!enabled && !lineSink) return;
  const QString line = QStringLiteral("%1 [%2] %3")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")),
                                QString::fromLatin1(area), message);
  if (lineSink) lineSink(line);
  if (enabled) std::fprintf(stderr, "%s\n", qPrintable(line));
}

}  // namespace platform

#pragma once
// The debug trace: off by default, turned on by a setting. It carries diagnostics only;
// nothing reads it back, and callers never pass a password or the login token into it.
#include <QString>

namespace platform {

void setTraceEnabled(bool on);
bool traceEnabled();
// Where trace lines go besides stderr (tests collect them); empty function = stderr only.
void setTraceSink(void (*sink)(const QString& line));
void trace(const char* area, const QString& message);

}  // namespace platform

#pragma once
// The debug trace: off by default, turned on by a setting. It carries diagnostics only;
// nothing reads it back, and callers never pass a password into it. Texts that came from peers
// (error pages, replies) may carry the login token, so every line is scrubbed of the secrets
// made known through hideInTrace.
#include <QString>

namespace platform {

void setTraceEnabled(bool on);
// Where trace lines go besides stderr (tests collect them); empty function = stderr only.
void setTraceSink(void (*sink)(const QString& line));
void trace(const char* area, const QString& message);

// From now on `secret`, as it stands and percent-encoded, shows as "***" in every trace line.
// The last few secrets are kept, so a reply to a request sent under an earlier login is covered.
void hideInTrace(const QString& secret);
// `text` with every hidden secret replaced.
QString scrubbed(QString text);

}  // namespace platform

#pragma once
// Asks the desktop's secret service, in calls that never raise a prompt, whether its default
// collection exists and is unlocked: only then can a secret be kept or read without a dialog.
#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// Answers `done` once, on `context`'s thread, unless `context` goes first: an empty text when
// the default collection is ready, otherwise why it is not. Each call waits at most `timeoutMs`.
void probeDefaultCollection(QObject* context, int timeoutMs, std::function<void(const QString& notReady)> done);

}  // namespace platform

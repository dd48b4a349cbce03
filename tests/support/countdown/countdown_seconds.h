#pragma once
// Reading a game's countdown field back as seconds left, whichever way the game writes it.
#include <QString>

namespace testsupport {

// "M : SS" (with a leading zero or not), "SS" or "SSs" as seconds; -1 while the field shows
// anything else (empty, a message).
int countdownSeconds(const QString& countdownText);

}  // namespace testsupport

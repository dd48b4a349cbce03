#pragma once
// Input as the pointer and keyboard would give it, aimed at controls of the screen shown by name.
// Each returns false when the control is not on the screen shown.
#include "platform/display/stage.h"

namespace testsupport {

bool pointer(platform::Stage& stage, const QString& name, platform::Input type);
// Press, release and click; stops early when a step changes the screen.
bool click(platform::Stage& stage, const QString& name);
// Writes text into a text input and, when `enter`, presses Enter in it.
bool type(platform::Stage& stage, const QString& name, const QString& text, bool enter = false);

}  // namespace testsupport

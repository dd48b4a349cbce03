#pragma once
// Input events as behaviour sees them.
#include <QPointF>
#include <QString>

#include <functional>

namespace platform {

enum class Input { Press, Release, Click, RightPress, Over, Out, KeyDown, KeyUp };

class Node;

struct InputEvent {
  Input type = Input::Press;
  Node* target = nullptr;  // the control first hit (null for keys on the display)
  QPointF stagePos;        // pointer position in design coordinates
  int key = 0;             // Qt::Key for key events
  QString text;            // typed text for key events
  bool autoRepeat = false;
  bool keypad = false;  // the key is on the numeric keypad
};

using Handler = std::function<void(const InputEvent&)>;

}  // namespace platform

#pragma once
// The scan button of every claim screen: a press asks the scanner agent for a scan, and the
// agent's code then lands in the claim field of the screen shown (the host's scanner hook).
// The agent answers only a scan request, so without this button no scanned id ever arrives.
#include "platform/display/control.h"
#include "platform/display/node.h"

namespace shell {
class Host;
}

namespace shell::clips {

// The button's name, the same on every screen that carries it.
inline QString scanButtonName() { return QStringLiteral("camera_123"); }

platform::Node* addScanButton(platform::Node& parent, const QRectF& box);

// Hooks the press of `button` (under the handler key "scan") to the scan request.
void wireScanButton(Host& host, const platform::Control& button);

}  // namespace shell::clips

/*
 * Draws the scan button with a normal and a pressed look, and forwards each press to the host's
 * scanner link.
 */
#include "shell/clips/scan_button.h"

#include "art/button.h"
#include "shell/host/host.h"
#include "shell/server/scanner_agent_link.h"

namespace shell::clips {

platform::Node* addScanButton(platform::Node& parent, const QRectF& box) {
  auto* n = parent.add(scanButtonName());
  n->setPos(box.topLeft());
  const QRectF r(QPointF(0, 0), box.size());
  for (auto state : {art::ButtonState::Normal, art::ButtonState::Pressed})
    n->addLook(
        {{}, r, [r, state](QPainter& p) {
           art::drawButton(p, r, {QStringLiteral("SCAN"), state, art::colour::cyan, -1, art::ButtonIcon::Barcode});
         }});
  n->gotoLook(1);
  return n;
}

void wireScanButton(Host& host, const platform::Control& button) {
  Host* h = &host;
  button.on(platform::Input::Press, QStringLiteral("scan"), [h](const auto&) {
    // Looked up at every press, not kept from wiring time; without a scanner the press does
    // nothing. The host must outlive this handler.
    if (auto* scanner = h->services().scanner) scanner->sendScan();
  });
}

}  // namespace shell::clips

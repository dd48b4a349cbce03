/*
 * Looks up a control of the stage by name and delivers pointer events at the node's own scene
 * position, or sets a text input's text in one go, without a key event for each character.
 */
#include "tests/support/input/input_driver.h"

#include "platform/display/widget_node.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace testsupport {

bool pointer(platform::Stage& stage, const QString& name, platform::Input type) {
  auto c = stage.find(name);
  if (!c) return false;
  stage.deliverPointer(c.node(), type, c.node()->scenePos());
  return true;
}

bool click(platform::Stage& stage, const QString& name) {
  auto c = stage.find(name);
  if (!c) return false;
  QPointer<platform::Node> n(c.node());
  const auto shows = stage.showCount();
  for (auto input : {platform::Input::Press, platform::Input::Release, platform::Input::Click}) {
    // A step may delete the node or show another screen; the QPointer turns null in the first case
    // and the show count differs in the second, so the remaining events are left out.
    if (!n || stage.showCount() != shows) break;
    stage.deliverPointer(n, input, n->scenePos());
  }
  return true;
}

bool type(platform::Stage& stage, const QString& name, const QString& text, bool enter) {
  auto* input = dynamic_cast<platform::TextInput*>(stage.find(name).node());
  if (!input) return false;
  input->setText(text);
  if (enter) {
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(input->edit(), &ev);
  }
  return true;
}

}  // namespace testsupport

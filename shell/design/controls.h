#pragma once
// The pieces screen designs are built from: art-faced buttons, toggles, text fields, inputs,
// labels and panels, so every screen and window looks like the rest of the terminal.
#include "platform/display/node.h"
#include "platform/display/widget_node.h"

#include <QColor>
#include <QRectF>
#include <QString>

namespace shell::ui {

// A push button: look 1 its face; placed at `box` (position in the parent).
platform::Node* addButton(platform::Node& parent, const QString& name, const QRectF& box, const QString& label,
                          const QColor& colour, qreal radius = -1);
// A round close button of the given diameter.
platform::Node* addCloseButton(platform::Node& parent, const QString& name, QPointF at, double size = 52);
// A two-look toggle: look 1 off, look 2 on.
platform::Node* addToggle(platform::Node& parent, const QString& name, const QRectF& box, const QString& label);
// A text field drawing its text in `box`.
platform::Node* addText(platform::Node& parent, const QString& name, const QRectF& box, int pixelSize,
                        const QColor& colour, Qt::Alignment align = Qt::AlignCenter, bool bold = true);
// A fixed caption (not a control the behaviour uses).
void addCaption(platform::Node& parent, const QString& name, const QRectF& box, const QString& text, int pixelSize,
                const QColor& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A single-line input; masked for passwords and PINs.
platform::TextInput* addInput(platform::Node& parent, const QString& name, const QRectF& box, bool masked = false,
                              int pixelSize = 22);
// A framed panel drawn as the node's look, covering `box`.
platform::Node* addPanel(platform::Node& parent, const QString& name, const QRectF& box, const QString& title = {});
// A clear dark wash over the whole stage, catching presses meant for what lies below.
void addShade(platform::Node& parent, const QString& name);

}  // namespace shell::ui

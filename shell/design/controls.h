#pragma once
// The pieces screen designs are built from: art-faced buttons, toggles, text fields, inputs,
// labels and panels, so every screen and window looks like the rest of the terminal.
#include "platform/display/node.h"
#include "platform/display/widget_node.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace shell::ui {

// Item data of a panel that hides what lies beneath it from the player (a wash over the whole
// stage, a notice, a pop-up): the rectangle it covers, in the item's own coordinates.
inline constexpr int kCoverKey = 0x5348;

// Item data of a button: what the pixel size its label is drawn at follows from, so a check can
// read a label that is painted rather than set as text (buttonLabelPixels).
inline constexpr int kLabelPixelsKey = 0x4c50;
// The pixel size a button's label is drawn at; 0 for an item that is no button with a label.
// Worked out when asked: fitting the label loads its font, which a screen shown from kept
// pictures does not otherwise need.
int buttonLabelPixels(const QGraphicsItem& item);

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
// How far a glowing panel's glow spills past its box.
inline constexpr qreal kPanelGlowReach = 20;
// A framed panel with its glow, covering `box` (and taking the pointer there).
platform::Node* addPanel(platform::Node& parent, const QString& name, const QRectF& box, const QString& title = {});
// A drawing that takes no input, covering `box`; `paint` draws in the box's own coordinates. Art
// that spills past the box (a panel's glow) gives the spill as `reach`, so the look holds it whole
// rather than cutting it square at the box's edge.
platform::Node* addDrawing(platform::Node& parent, const QString& name, const QRectF& box,
                           std::function<void(QPainter&, const QRectF&)> paint, qreal reach = 0);
// A layer that pulses (a glow): `art` is drawn once and each look of the node shows it at a
// strength from `strengths` (0 hides it), so a frame of the pulse blends one picture rather than
// drawing it again. The node stops playing on look `stopLook` (0: never).
platform::Node* addPulse(platform::Node& parent, const QString& name, platform::Look art,
                         const std::vector<qreal>& strengths, int stopLook = 0);
// Where a game's title bar differs: the band's top colour (invalid: the night's) and the size
// of the name.
struct TitleBarStyle {
  QColor top;
  int titleSize = 40;
};
// A game screen's title bar across the top of the stage: a dark band over a gold rule, the
// game's name in gold in `titleBox`.
platform::Node* addTitleBar(platform::Node& parent, const QString& title, const QRectF& titleBox,
                            const TitleBarStyle& style = {});
// The plate behind a game screen's player name and balance: the name left of `dividerX`, a
// "BALANCE" caption right of it, the amount after the caption. Unruled, the plate draws no line
// at `dividerX` (a plate holding the balance alone). Without `caption` the plate leaves "BALANCE"
// to a text of the screen.
platform::Node* addPlayerPlate(platform::Node& parent, const QRectF& box, qreal dividerX, bool ruled = true,
                               bool caption = true);
// A clear dark wash over the whole stage, catching presses meant for what lies below.
void addShade(platform::Node& parent, const QString& name);
// Marks `node` as covering `local` (its own coordinates) with a panel the player cannot see through.
inline void markCover(platform::Node& node, const QRectF& local) { node.setData(kCoverKey, local); }

}  // namespace shell::ui

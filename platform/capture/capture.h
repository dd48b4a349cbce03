#pragma once
// Screen capture: the stage drawn into an image as the display shows it, and a rectangle of it
// copied into a picture of its own. It goes through the stage rather than the window, so it
// works the same offscreen.
#include <QImage>
#include <QRect>

namespace platform {

class Node;
class Stage;

// The whole display at its design size.
QImage captureStage(const Stage& stage);
// `rect` of the display, copied to (0, 0) of a picture of the rectangle's size; parts outside
// the display stay transparent.
QImage captureRect(const Stage& stage, const QRect& rect);

// A holder keeps one picture, shown at `scale` from its origin: a new one replaces the last.
void holdPicture(Node& holder, const QImage& picture, double scale);
// The picture `holder` keeps, at its own size; null when it keeps none.
QImage heldPicture(const Node& holder);

}  // namespace platform

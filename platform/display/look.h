#pragma once
// A look of a control: a drawing with its bounds in the control's own coordinates, and an
// optional label by which behaviour can choose it.
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

namespace platform {

class Node;

struct Look {
  QString label;
  QRectF bounds;
  std::function<void(QPainter&)> paint;  // may be empty: an invisible look
  // A live look reads state that changes and is drawn anew each time; the others are drawn once
  // into a picture at the display's scale and reused, so switching looks every frame stays cheap.
  bool live = false;
  // Art that is the same wherever and whenever it is drawn under this key (a lobby tile, a
  // screen's backdrop): its picture is kept across screens by key and scale, so coming back to a
  // screen blits it rather than drawing it again.
  QString shared;
  // Art of fills alone (a wash, a gradient) looks the same under any scale: a look too large for a
  // picture is drawn straight into the control's cache even on a display that scales x and y
  // apart, rather than at one scale into a picture stretched after (only strokes need the one scale).
  bool fillsOnly = false;
};

// A look of fills alone (see Look::fillsOnly): a wash over the stage, a veil over a board.
inline Look fillsLook(const QRectF& bounds, std::function<void(QPainter&)> paint) {
  Look look{{}, bounds, std::move(paint)};
  look.fillsOnly = true;
  return look;
}

// The memory kept for shared looks' pictures: three screens' worth at `devicePixels`, at least 32 MB.
void setSharedPictureBudget(QSize devicePixels);

// Shared looks whose key begins with `keyPrefix` keep their pictures in `folder` too, so a later
// start shows them without drawing them (the first screen's backdrop); an empty folder or prefix
// keeps none. Changing it drops the shared pictures held in memory.
void setPictureFolder(const QString& folder, const QString& keyPrefix);
// A folder of the user's cache for this build of the program.
QString pictureFolderOfThisBuild();

// What a clip does when it arrives at a look, while playing or sent there.
struct LookAction {
  bool stop = false;
  bool hide = false;
  std::function<void(Node&)> call;
};

}  // namespace platform

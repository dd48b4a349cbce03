/*
 * Renders the whole stage at design size and cuts rectangles from that image, and keeps a picture
 * in a child node that both paints it and stores it for reading back.
 */
#include "platform/capture/capture.h"

#include "platform/display/node.h"
#include "platform/display/stage.h"

#include <QPainter>

namespace platform {

QImage captureStage(const Stage& stage) { return stage.render(kDesignSize); }

QImage captureRect(const Stage& stage, const QRect& rect) {
  const QImage whole = captureStage(stage);
  QImage out(rect.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), whole, rect);
  return out;
}

namespace {
const char* const kPicture = "picture";
}  // namespace

void holdPicture(Node& holder, const QImage& picture, double scale) {
  // Deletes all child nodes of the holder, not just an earlier picture; children() returns a copy,
  // so deleting while looping is valid.
  for (Node* old : holder.children()) delete old;
  auto* n = holder.add(QString::fromLatin1(kPicture));
  n->addLook(
      Look{{}, QRectF(QPointF(0, 0), picture.size()), [picture](QPainter& p) { p.drawImage(QPointF(0, 0), picture); }});
  n->gotoLook(1);
  n->setScaleXY(scale, scale);
  n->setMouseEnabled(false);
  // Stored unscaled: a 400x300 picture held at 0.5 shows as 200x150 and reads back as 400x300.
  n->setProperty(kPicture, picture);
}

QImage heldPicture(const Node& holder) {
  const Node* n = holder.child(QString::fromLatin1(kPicture));
  return n ? n->property(kPicture).value<QImage>() : QImage();
}

}  // namespace platform

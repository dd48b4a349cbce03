/*
 * Forwards calls to a Node held by a guarded pointer, after checking that the node still exists
 * and is in a scene. The check is made anew each time, so a handle can go dead between two calls.
 * Setters are const because they change the node and not the handle, so a copy captured in a
 * lambda can still call them.
 */
#pragma once
// The handle behaviour holds to a control of the screen shown. It is safe to keep: once the
// control's screen is torn down every call does nothing and reads give empty values.
#include "platform/display/node.h"

#include <QPointer>

namespace platform {

class Control {
 public:
  Control() = default;
  explicit Control(Node* n) : node_(n) {}

  // A control lives while it is on the stage; a torn-down screen's controls are gone at once.
  bool alive() const { return node_ && node_->scene(); }
  explicit operator bool() const { return alive(); }
  Node* node() const { return alive() ? node_.data() : nullptr; }
  QString name() const { return alive() ? node_->name() : QString(); }
  Control child(const QString& nameOrPath) const;

  QString text() const { return alive() ? node_->text() : QString(); }
  void setText(const QString& t) const {
    if (alive()) node_->setText(t);
  }
  void setTextColor(const QColor& c) const {
    if (alive()) node_->setTextColor(c);
  }
  // Lasts until the text changes: red text tinted white turns red again on a different setText,
  // while setting the same text keeps the tint.
  void tintText(const QColor& c) const {
    if (alive()) node_->tintText(c);
  }
  int look() const { return alive() ? node_->look() : 0; }
  QString lookLabel() const { return alive() ? node_->lookLabel() : QString(); }
  int lookCount() const { return alive() ? node_->lookCount() : 0; }
  // Looks count from 1 and n is clamped: 9 on a control of 3 looks gives 3. Entering the current
  // look again still runs its action.
  void gotoLook(int n) const {
    if (alive()) node_->gotoLook(n);
  }
  void gotoLook(const QString& label) const {
    if (alive()) node_->gotoLook(label);
  }
  // With 0, play goes on from the current look; after the last look the next frame returns to the
  // first.
  void play(int from = 0) const {
    if (alive()) node_->play(from);
  }
  void stop() const {
    if (alive()) node_->stopPlaying();
  }
  bool playing() const { return alive() && node_->playing(); }
  // Also false while a parent is hidden.
  bool visible() const { return alive() && node_->isVisible(); }
  void setVisible(bool v) const {
    if (alive()) node_->setVisible(v);
  }
  double x() const { return alive() ? node_->x() : 0; }
  double y() const { return alive() ? node_->y() : 0; }
  void setX(double v) const {
    if (alive()) node_->setX(v);
  }
  void setY(double v) const {
    if (alive()) node_->setY(v);
  }
  double rotation() const { return alive() ? node_->rotation() : 0; }
  void setRotation(double deg) const {
    if (alive()) node_->setRotation(deg);
  }
  double scaleX() const { return alive() ? node_->scaleX() : 1; }
  double scaleY() const { return alive() ? node_->scaleY() : 1; }
  void setScale(double s) const {
    if (alive()) node_->setScaleXY(s, s);
  }
  void setScale(double sx, double sy) const {
    if (alive()) node_->setScaleXY(sx, sy);
  }
  double alpha() const { return alive() ? node_->opacity() : 0; }
  void setAlpha(double a) const {
    if (alive()) node_->setOpacity(a);
  }

  // A key already wired for this type keeps its old handler, so call off() first to replace it.
  void on(Input type, const QString& key, Handler fn) const {
    if (alive()) node_->on(type, key, std::move(fn));
  }
  void off(Input type, const QString& key) const {
    if (alive()) node_->off(type, key);
  }
  bool wired(Input type, const QString& key) const { return alive() && node_->wired(type, key); }

 private:
  QPointer<Node> node_;
};

}  // namespace platform

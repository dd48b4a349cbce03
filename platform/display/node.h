#pragma once
// A placed control or a display object added at run time. It has a name unique on its screen,
// named children, numbered looks (from 1) with optional labels, text, geometry and input
// handlers keyed by name so wiring twice is one wiring.
#include "platform/display/input.h"
#include "platform/display/look.h"
#include "platform/display/text_style.h"

#include <QGraphicsObject>
#include <QPixmap>

#include <map>
#include <optional>
#include <vector>

namespace platform {

class Stage;
class Scheduler;

class Node : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit Node(const QString& name, QGraphicsItem* parent = nullptr);
  ~Node() override;

  const QString& name() const { return name_; }
  Node* child(QStringView name) const;    // direct child
  Node* find(const QString& nameOrPath);  // "a.b.c" by path; a plain name anywhere below
  Node* parentNode() const;
  std::vector<Node*> children() const;
  template <class T = Node, class... A>
  T* add(const QString& name, A&&... args) {
    auto* n = new T(name, std::forward<A>(args)...);
    n->setParentItem(this);
    return n;
  }

  // Looks.
  int addLook(Look look);
  int lookCount() const { return static_cast<int>(looks_.size()); }
  int look() const { return look_; }
  QString lookLabel() const;
  // The look shown now; null when none is.
  const Look* shownLook() const { return look_ >= 1 && look_ <= lookCount() ? &looks_[look_ - 1] : nullptr; }
  void gotoLook(int n);
  bool gotoLook(const QString& label);
  void setLookAction(int look, LookAction action);
  void play(int from = 0);  // 0: from the current look
  void stopPlaying();
  void stopPlayingAll();  // this control and everything inside it
  bool playing() const { return playing_; }

  // Text.
  void setTextStyle(const TextStyle& style);
  bool hasText() const { return style_.has_value(); }
  const TextStyle* textStyle() const { return style_ ? &*style_ : nullptr; }
  virtual QString text() const { return text_; }
  virtual void setText(const QString& text);
  void setTextColor(const QColor& color);
  QColor textColor() const;
  // A colour for the text written now, given back to the style's own once another text is
  // written: a message that tells how something ended does not colour the next one.
  void tintText(const QColor& color);

  // Geometry beyond QGraphicsItem's own (x, y, rotation, opacity, visibility).
  void setScaleXY(double sx, double sy);
  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  // Rotating controls keep their drawing cached in their own coordinates.
  void setMotionCached(bool on);
  // Looks that cover their bounds fully (a screen's backdrop): kept as pictures without an alpha
  // channel at any size, which the display copies instead of blending.
  void setOpaque(bool on);
  // Marks the looks not yet shared as shared under `key` and their number (see Look::shared).
  void shareLooks(const QString& key);
  bool opaque() const { return opaque_; }

  // Input.
  void on(Input type, const QString& key, Handler fn);
  void off(Input type, const QString& key);
  bool wired(Input type, const QString& key) const;
  bool handles(Input type) const;
  void runHandlers(const InputEvent& ev);
  void setMouseEnabled(bool on);

  Stage* stage() const;

  // While one lives, the stage is drawn into a picture of its own (a capture): looks drawn at
  // another scale than the display's keep the display's pictures.
  struct DrawingApart {
    DrawingApart();
    ~DrawingApart();
    DrawingApart(const DrawingApart&) = delete;
    DrawingApart& operator=(const DrawingApart&) = delete;
  };

  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
  void hoverEnterEvent(QGraphicsSceneHoverEvent* e) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;

 private:
  void enterLook(int n, bool fromPlay);
  void paintLook(QPainter& p, int index);
  void frame();
  void updateHover();

  QString name_;
  std::vector<Look> looks_;
  std::map<int, LookAction> actions_;
  int look_ = 0;
  bool playing_ = false;
  Scheduler* frameScheduler_ = nullptr;
  std::optional<TextStyle> style_;
  QString text_;
  std::optional<QColor> untinted_;  // the style's colour while a tint stands
  double sx_ = 1, sy_ = 1;
  bool mouseEnabled_ = true;
  struct Wiring {
    Input type;
    QString key;
    Handler fn;
  };
  std::vector<Wiring> handlers_;
  QRectF bounds_;
  std::vector<QPixmap> lookPictures_;  // by look index; empty until first drawn
  qreal pictureScale_ = 0;
  bool opaque_ = false;
};

}  // namespace platform

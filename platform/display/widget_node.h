#pragma once
// Ready-made Qt widgets placed on the stage: single-line text inputs (masked for passwords) and
// any other widget (data grids, combo boxes, steppers, scroll panes) in a proxy.
#include "platform/display/node.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>

namespace platform {

class WidgetNode : public Node {
  Q_OBJECT
 public:
  // Takes ownership of `widget`, shown at `size` in the control's coordinates.
  WidgetNode(const QString& name, QWidget* widget, QSizeF size);
  QWidget* widget() const { return widget_; }
  QGraphicsProxyWidget* proxy() const { return proxy_; }

 private:
  QWidget* widget_;
  QGraphicsProxyWidget* proxy_;
};

struct TextInputStyle {
  QFont font;
  QColor color = Qt::black;
  QColor background = Qt::white;
  QColor border = QColor(0x88, 0x88, 0x88);
  int radius = 6;
};

class TextInput : public WidgetNode {
  Q_OBJECT
 public:
  TextInput(const QString& name, QSizeF size, const TextInputStyle& style = {}, bool masked = false);
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  QString text() const override;
  void setText(const QString& text) override;
  void setMasked(bool masked);
  void setMaxLength(int n);
  void setFocused();
  bool focused() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool editing_ = false;
};

}  // namespace platform

#include "platform/display/widget_node.h"

#include "platform/display/stage.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {

WidgetNode::WidgetNode(const QString& name, QWidget* widget, QSizeF size)
    : Node(name), widget_(widget), proxy_(new QGraphicsProxyWidget(this)) {
  setCacheMode(QGraphicsItem::NoCache);
  widget_->resize(size.toSize());
  widget_->setContextMenuPolicy(Qt::NoContextMenu);
  proxy_->setWidget(widget_);
  proxy_->resize(size);
  // The widget is drawn again only when it changes (a key, the caret), not each time an animation
  // beside it repaints the area it lies in.
  proxy_->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

TextInput::TextInput(const QString& name, QSizeF size, const TextInputStyle& style, bool masked)
    : WidgetNode(name, new QLineEdit, size) {
  auto* e = edit();
  e->setFont(style.font);
  e->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; border: 2px solid %3; border-radius: %4px;"
                                  " padding: 0 8px; selection-background-color: #f2b632; }")
                       .arg(style.color.name(QColor::HexArgb), style.background.name(QColor::HexArgb),
                            style.border.name(QColor::HexArgb))
                       .arg(style.radius));
  e->setContextMenuPolicy(Qt::NoContextMenu);
  setMasked(masked);
  e->installEventFilter(this);
}

QString TextInput::text() const { return edit()->text(); }
void TextInput::setText(const QString& text) {
  edit()->setText(text);
  // The field's own repaint reaches the cached drawing only through the event loop; a picture
  // taken before it (a capture, a render in the same step) would show the old text.
  proxy()->update();
}
void TextInput::setMasked(bool masked) { edit()->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal); }
void TextInput::setMaxLength(int n) { edit()->setMaxLength(n); }
void TextInput::setFocused() {
  proxy()->setFocus();
  edit()->setFocus();
}
bool TextInput::focused() const { return proxy()->hasFocus(); }

bool TextInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && !editing_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto* k = static_cast<QKeyEvent*>(event);
    InputEvent ev;
    ev.type = event->type() == QEvent::KeyPress ? Input::KeyDown : Input::KeyUp;
    ev.target = this;
    ev.key = k->key();
    ev.text = k->text();
    ev.autoRepeat = k->isAutoRepeat();
    ev.keypad = k->modifiers() & Qt::KeypadModifier;
    // The field edits first, then its own key handlers see the result (Enter reads the text).
    QPointer<TextInput> alive(this);
    editing_ = true;
    QCoreApplication::sendEvent(widget(), event);
    if (!alive) return true;
    editing_ = false;
    runHandlers(ev);
    return true;
  }
  if (watched == widget() && event->type() == QEvent::MouseButtonPress) {
    if (auto* s = stage()) s->deliverPointer(this, Input::Press, scenePos());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform

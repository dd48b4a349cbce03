#pragma once
// The stage: a scene of fixed design size on which one screen is shown at a time. A screen is
// built from its design each time it is shown and torn down when left, so every control comes up
// in its placed state. Input reaches the hit control first, then its parents up to the screen,
// then the handlers on the whole display.
#include "platform/display/control.h"
#include "platform/display/node.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QSet>

#include <cstdint>

#include <functional>
#include <map>
#include <vector>

namespace platform {

class Scheduler;
class Stage;

inline constexpr QSize kDesignSize{1366, 768};

class StageScene : public QGraphicsScene {
  Q_OBJECT
 public:
  explicit StageScene(Stage* stage);
  Stage* stage() const { return stage_; }

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void contextMenuEvent(QGraphicsSceneContextMenuEvent* e) override;

 private:
  Stage* stage_;
};

using Design = std::function<void(Node& screen)>;

class Stage : public QObject {
  Q_OBJECT
 public:
  explicit Stage(Scheduler& scheduler);
  ~Stage() override;

  Scheduler& scheduler() const { return scheduler_; }
  StageScene* scene() const { return scene_; }

  void addDesign(const QString& screen, Design design);
  bool hasDesign(const QString& screen) const { return designs_.count(screen) != 0; }
  // Tears down the screen shown and builds `screen` from its design (set-ups are the host's).
  void show(const QString& screen);
  const QString& shown() const { return shown_; }
  // Counts every show, so a handler that shows a screen (even the same one again) is noticed.
  std::uint64_t showCount() const { return showCount_; }
  Node* screenRoot() const { return root_; }
  // True when the screen's lowest control is an opaque backdrop covering `rect` of the stage, so
  // nothing beneath it needs drawing.
  bool backdropCovers(const QRectF& rect) const;
  Control screenControl() const { return Control(root_); }

  // A control of the screen shown, by name, path ("a.b.c") or composed name.
  Control find(const QString& nameOrPath);
  // Names looked up and not found on their screen (tests assert this stays empty).
  const QSet<QString>& missingNames() const { return missing_; }
  void clearMissingNames() { missing_.clear(); }

  // Handlers on the whole display; they outlive screens.
  void onDisplay(Input type, const QString& key, Handler fn);
  void offDisplay(Input type, const QString& key);

  // Routes an event as the pointer or keyboard would: control, its parents, screen, display.
  void deliverPointer(Node* target, Input type, QPointF stagePos);
  void deliverKey(Input type, int key, const QString& text, bool autoRepeat = false, bool keypad = false);

  // Runs `fn` once the display has painted what the stage holds now: after the next paint of a
  // view showing the stage, or a frame from now where none shows it. A picture of the stage
  // taken in the step that changed it is drawn from the looks' caches before the view paints
  // them, and leaves the view's own cached drawing of the change unpainted.
  void afterPaint(std::function<void()> fn);
  // A view showing the stage says so, and when it has painted.
  void setView(QWidget* view) { view_ = view; }
  void painted();

  // Draws the stage into an image of the given size (design size when empty).
  QImage render(QSize size = {}) const;
  bool renderToFile(const QString& path, QSize size = {}) const;

 signals:
  void screenShown(const QString& screen);

 private:
  void releaseFreedMemory();

  Scheduler& scheduler_;
  StageScene* scene_;
  std::map<QString, Design> designs_;
  QString shown_;
  std::uint64_t showCount_ = 0;
  Node* root_ = nullptr;
  Node display_;  // holder of the display-wide handlers, never placed
  QSet<QString> missing_;
  bool trimPending_ = false;
  QPointer<QWidget> view_;
  std::vector<std::function<void()>> afterPaint_;
};

// Raises Qt's pixmap cache to hold the cached looks of a display of `devicePixels`: a full
// screen of them is several layers deep, and a cache too small for them redraws every look from
// its vectors each frame.
void sizePixmapCacheFor(QSize devicePixels);

// The view that shows the stage, stretched to fill its widget from the top-left corner; it sizes
// the pixmap cache from what it shows.
class StageView : public QGraphicsView {
  Q_OBJECT
 public:
  explicit StageView(Stage& stage, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Stage& stage_;
};

}  // namespace platform

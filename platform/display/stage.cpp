#include "platform/display/stage.h"

#include "platform/timing/scheduler.h"
#include "platform/trace/trace.h"

#include <QContextMenuEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

StageScene::StageScene(Stage* stage) : QGraphicsScene(0, 0, kDesignSize.width(), kDesignSize.height()), stage_(stage) {
  // Animated scenes move items every frame; an index costs more than it saves.
  setItemIndexMethod(QGraphicsScene::NoIndex);
  setBackgroundBrush(Qt::black);
}

void StageScene::drawBackground(QPainter* painter, const QRectF& rect) {
  if (stage_->backdropCovers(rect)) return;
  QGraphicsScene::drawBackground(painter, rect);
}

void StageScene::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  const auto shows = stage_->showCount();
  QGraphicsScene::mousePressEvent(e);
  if (stage_->showCount() != shows) {
    e->accept();  // a control's handler changed screen: the press is over
    return;
  }
  if (!e->isAccepted()) {
    // Pressed where no control is: the screen and the display still hear it.
    e->accept();
    stage_->deliverPointer(nullptr, e->button() == Qt::RightButton ? Input::RightPress : Input::Press, e->scenePos());
  }
}

void StageScene::keyPressEvent(QKeyEvent* e) {
  if (qgraphicsitem_cast<QGraphicsProxyWidget*>(focusItem())) {
    QGraphicsScene::keyPressEvent(e);  // a text field has the keyboard: the keys are its own
    return;
  }
  e->accept();
  stage_->deliverKey(Input::KeyDown, e->key(), e->text(), e->isAutoRepeat(), e->modifiers() & Qt::KeypadModifier);
}

void StageScene::keyReleaseEvent(QKeyEvent* e) {
  if (qgraphicsitem_cast<QGraphicsProxyWidget*>(focusItem())) {
    QGraphicsScene::keyReleaseEvent(e);
    return;
  }
  e->accept();
  stage_->deliverKey(Input::KeyUp, e->key(), e->text(), e->isAutoRepeat(), e->modifiers() & Qt::KeypadModifier);
}

void StageScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* e) { e->accept(); }

Stage::Stage(Scheduler& scheduler)
    : scheduler_(scheduler), scene_(new StageScene(this)), display_(QStringLiteral("display")) {
  scene_->setParent(this);
}

Stage::~Stage() {
  delete root_;
  root_ = nullptr;
}

void Stage::addDesign(const QString& screen, Design design) { designs_[screen] = std::move(design); }

void Stage::show(const QString& screen) {
  if (root_) {
    root_->stopPlayingAll();
    scene_->removeItem(root_);
    root_->deleteLater();  // a handler of the old screen may still be on the stack
    root_ = nullptr;
  }
  shown_ = screen;
  ++showCount_;
  root_ = new Node(screen);
  scene_->addItem(root_);
  auto it = designs_.find(screen);
  if (it != designs_.end())
    it->second(*root_);
  else
    trace("display", QStringLiteral("no design for screen %1").arg(screen));
  // A screen's backdrop is the same art on every visit (the largest picture of a screen): kept
  // across visits, coming back to the screen blits it.
  if (const std::vector<Node*> controls = root_->children(); !controls.empty() && controls.front()->opaque())
    controls.front()->shareLooks(screen + QLatin1Char('/') + controls.front()->name());
  emit screenShown(screen);
  releaseFreedMemory();
}

void Stage::releaseFreedMemory() {
#if defined(__GLIBC__)
  // A screen torn down frees megabytes of nodes and pictures, which glibc keeps in its heaps
  // unless asked; once the old screen is deleted they go back to the system.
  if (trimPending_) return;
  trimPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        trimPending_ = false;
        malloc_trim(0);
      },
      Qt::QueuedConnection);
#endif
}

Control Stage::find(const QString& nameOrPath) {
  Node* n = root_ ? root_->find(nameOrPath) : nullptr;
  if (!n && !missing_.contains(shown_ + QLatin1Char(':') + nameOrPath)) {
    missing_.insert(shown_ + QLatin1Char(':') + nameOrPath);
    trace("display", QStringLiteral("no control %1 on %2").arg(nameOrPath, shown_));
  }
  return Control(n);
}

void Stage::onDisplay(Input type, const QString& key, Handler fn) { display_.on(type, key, std::move(fn)); }
void Stage::offDisplay(Input type, const QString& key) { display_.off(type, key); }
void Stage::deliverPointer(Node* target, Input type, QPointF stagePos) {
  InputEvent ev;
  ev.type = type;
  ev.target = target;
  ev.stagePos = stagePos;
  const auto showsAtStart = showCount_;
  // A control already torn down (input under way when its screen was left) hears nothing.
  if (target && target->scene() != scene_) return;
  if (Node* at = target) {
    // Over and out belong to the control alone; presses and clicks travel up to the screen.
    const bool bubbles = type != Input::Over && type != Input::Out;
    QPointer<Node> cur(at);
    while (cur) {
      Node* next = bubbles ? cur->parentNode() : nullptr;
      QPointer<Node> nextAlive(next);
      cur->runHandlers(ev);
      if (showCount_ != showsAtStart) return;  // the handler changed screen: the old one hears no more
      cur = nextAlive;
    }
    if (!bubbles) return;
  } else if (root_) {
    root_->runHandlers(ev);
    if (showCount_ != showsAtStart) return;
  }
  display_.runHandlers(ev);
}

void Stage::deliverKey(Input type, int key, const QString& text, bool autoRepeat, bool keypad) {
  InputEvent ev;
  ev.type = type;
  ev.key = key;
  ev.text = text;
  ev.autoRepeat = autoRepeat;
  ev.keypad = keypad;
  const auto showsAtStart = showCount_;
  if (root_) root_->runHandlers(ev);
  if (showCount_ != showsAtStart) return;
  display_.runHandlers(ev);
}

bool Stage::backdropCovers(const QRectF& rect) const {
  if (!root_) return false;
  const std::vector<Node*> controls = root_->children();
  if (controls.empty()) return false;
  const Node* back = controls.front();
  return back->opaque() && back->isVisible() && back->effectiveOpacity() >= 1.0 &&
         back->sceneBoundingRect().contains(rect.intersected(scene_->sceneRect()));
}

QImage Stage::render(QSize size) const {
  if (size.isEmpty()) size = kDesignSize;
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Drawn past the looks' caches: they are kept per device but invalidated once for all, so a
  // picture and a view painting the same change would each leave the other's drawing stale.
  const Node::DrawingApart apart;
  std::vector<std::pair<QGraphicsItem*, QGraphicsItem::CacheMode>> cached;
  for (QGraphicsItem* item : scene_->items())
    if (item->cacheMode() != QGraphicsItem::NoCache) {
      cached.emplace_back(item, item->cacheMode());
      item->setCacheMode(QGraphicsItem::NoCache);
    }
  scene_->render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), kDesignSize), Qt::IgnoreAspectRatio);
  for (const auto& [item, mode] : cached) item->setCacheMode(mode);
  return img;
}

bool Stage::renderToFile(const QString& path, QSize size) const { return render(size).save(path); }

void Stage::afterPaint(std::function<void()> fn) {
  if (view_ && view_->isVisible()) {
    afterPaint_.push_back(std::move(fn));
    return;
  }
  scheduler_.delay(1000 / kFrameRate, std::move(fn));
}

void Stage::painted() {
  if (afterPaint_.empty()) return;
  // Out of the paint: what runs may draw the stage again.
  QTimer::singleShot(0, this, [fns = std::exchange(afterPaint_, {})] {
    for (const auto& fn : fns) fn();
  });
}

StageView::StageView(Stage& stage, QWidget* parent) : QGraphicsView(stage.scene(), parent), stage_(stage) {
  stage.setView(this);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameShape(QFrame::NoFrame);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  setContextMenuPolicy(Qt::NoContextMenu);
  setSceneRect(0, 0, kDesignSize.width(), kDesignSize.height());
  // The scene paints every pixel of the view (its backdrop or its background), so the widget
  // itself is never filled first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  // Qt's raster engine splits large fills over its global pool; for the stage's fills the hand-off
  // costs more than it gains (a live frame took more wall time and half as much again in CPU), so
  // the pool keeps one thread and the paint runs at the cost of one core. The looks' pictures are
  // drawn on that thread, so it is kept: a new one would load every font again.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

void sizePixmapCacheFor(QSize devicePixels) {
  constexpr qint64 kLayers = 4;
  const qint64 kb = kLayers * devicePixels.width() * devicePixels.height() * 4 / 1024;
  if (kb > QPixmapCache::cacheLimit()) QPixmapCache::setCacheLimit(int(std::min<qint64>(kb, INT_MAX)));
  setSharedPictureBudget(devicePixels);
}

void StageView::resizeEvent(QResizeEvent* e) {
  QGraphicsView::resizeEvent(e);
  sizePixmapCacheFor(viewport()->size() * viewport()->devicePixelRatio());
  // Stretched to fill exactly: the design's proportions give way so nothing is cut or bordered.
  setTransform(QTransform::fromScale(double(viewport()->width()) / kDesignSize.width(),
                                     double(viewport()->height()) / kDesignSize.height()));
}

void StageView::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

void StageView::paintEvent(QPaintEvent* e) {
  QGraphicsView::paintEvent(e);
  stage_.painted();
}

}  // namespace platform

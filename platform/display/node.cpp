#include "platform/display/node.h"

#include "platform/display/stage.h"
#include "platform/timing/scheduler.h"

#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTimer>
#include <QThread>
#include <QThreadPool>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace platform {

Node::Node(const QString& name, QGraphicsItem* parent) : QGraphicsObject(parent), name_(name) {
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

Node::~Node() { stopPlayingAll(); }

void Node::stopPlayingAll() {
  stopPlaying();
  for (Node* c : children()) c->stopPlayingAll();
}

Node* Node::parentNode() const { return dynamic_cast<Node*>(parentItem()); }

Node* Node::child(QStringView name) const {
  for (QGraphicsItem* c : childItems())
    if (auto* n = dynamic_cast<Node*>(c); n && n->name_ == name) return n;
  return nullptr;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> out;
  for (QGraphicsItem* c : childItems())
    if (auto* n = dynamic_cast<Node*>(c)) out.push_back(n);
  return out;
}

Node* Node::find(const QString& nameOrPath) {
  if (nameOrPath.contains(QLatin1Char('.'))) {
    Node* at = this;
    for (const auto& part : QStringView(nameOrPath).split(QLatin1Char('.'))) {
      at = at ? at->child(part) : nullptr;
    }
    return at;
  }
  if (Node* direct = child(nameOrPath)) return direct;
  for (Node* c : children())
    if (Node* deep = c->find(nameOrPath)) return deep;
  return nullptr;
}

int Node::addLook(Look look) {
  looks_.push_back(std::move(look));
  if (look_ == 0) look_ = 1;
  prepareGeometryChange();
  bounds_ = QRectF();
  update();
  return lookCount();
}

QString Node::lookLabel() const { return look_ >= 1 && look_ <= lookCount() ? looks_[look_ - 1].label : QString(); }

void Node::gotoLook(int n) {
  if (looks_.empty()) return;
  enterLook(std::clamp(n, 1, lookCount()), false);
}

bool Node::gotoLook(const QString& label) {
  for (int i = 0; i < lookCount(); ++i)
    if (looks_[i].label == label) {
      enterLook(i + 1, false);
      return true;
    }
  return false;
}

void Node::enterLook(int n, bool fromPlay) {
  if (n != look_) {
    // A change of bounds repaints everything inside the control as well (a pop-up's full-stage
    // dim with it); looks of the same bounds, a pulse or a clip's frames, repaint the control alone.
    const bool moved = look_ < 1 || looks_[look_ - 1].bounds != looks_[n - 1].bounds;
    if (moved) prepareGeometryChange();
    look_ = n;
    if (moved) bounds_ = QRectF();
    update();
  }
  auto it = actions_.find(n);
  if (it == actions_.end()) return;
  const LookAction action = it->second;  // the callback may replace the table
  if (action.stop || action.hide) stopPlaying();
  if (action.hide) setVisible(false);
  if (action.call) action.call(*this);
  (void)fromPlay;
}

void Node::setLookAction(int look, LookAction action) { actions_[look] = std::move(action); }

void Node::play(int from) {
  if (looks_.empty()) return;
  if (!playing_) {
    auto* s = stage();
    if (!s) return;  // not on the stage: nothing is displayed, so nothing plays
    playing_ = true;
    frameScheduler_ = &s->scheduler();
    frameScheduler_->onFrame(this, [this] { frame(); });
  }
  if (from > 0) enterLook(std::clamp(from, 1, lookCount()), true);
}

void Node::stopPlaying() {
  if (!playing_) return;
  playing_ = false;
  if (frameScheduler_) frameScheduler_->offFrame(this);
  frameScheduler_ = nullptr;
}

void Node::frame() {
  if (!playing_) return;
  enterLook(look_ >= lookCount() ? 1 : look_ + 1, true);
}

void Node::setTextStyle(const TextStyle& style) {
  prepareGeometryChange();
  style_ = style;
  bounds_ = QRectF();
  update();
}

void Node::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (untinted_) {
    if (style_) style_->color = *untinted_;
    untinted_.reset();
  }
  update();
}

void Node::tintText(const QColor& color) {
  if (!style_) return;
  if (!untinted_) untinted_ = style_->color;
  style_->color = color;
  update();
}

void Node::setTextColor(const QColor& color) {
  untinted_.reset();
  if (!style_) style_ = TextStyle{};
  style_->color = color;
  update();
}

QColor Node::textColor() const { return style_ ? style_->color : QColor(); }

void Node::setScaleXY(double sx, double sy) {
  sx_ = sx;
  sy_ = sy;
  setTransform(QTransform::fromScale(sx, sy));
}

void Node::setOpaque(bool on) {
  opaque_ = on;
  lookPictures_.clear();
  // The picture is the cache; a second, blended copy in the item cache would only cost.
  setCacheMode(on ? QGraphicsItem::NoCache : QGraphicsItem::DeviceCoordinateCache);
  update();
}

void Node::shareLooks(const QString& key) {
  for (std::size_t i = 0; i < looks_.size(); ++i)
    if (looks_[i].shared.isEmpty() && !looks_[i].live) looks_[i].shared = key + QLatin1Char('#') + QString::number(i + 1);
}

void Node::setMotionCached(bool on) {
  setCacheMode(on ? QGraphicsItem::ItemCoordinateCache : QGraphicsItem::DeviceCoordinateCache);
}

void Node::on(Input type, const QString& key, Handler fn) {
  if (wired(type, key)) return;
  handlers_.push_back({type, key, std::move(fn)});
  updateHover();
}

void Node::off(Input type, const QString& key) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [&](const Wiring& w) { return w.type == type && w.key == key; }),
                  handlers_.end());
  updateHover();
}

bool Node::wired(Input type, const QString& key) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const Wiring& w) { return w.type == type && w.key == key; });
}

bool Node::handles(Input type) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Wiring& w) { return w.type == type; });
}

void Node::runHandlers(const InputEvent& ev) {
  QPointer<Node> alive(this);
  const auto snapshot = handlers_;
  for (const auto& w : snapshot) {
    if (!alive) return;  // a handler tore this control down (a screen change)
    if (w.type != ev.type || !wired(w.type, w.key)) continue;
    w.fn(ev);
  }
}

void Node::updateHover() { setAcceptHoverEvents(handles(Input::Over) || handles(Input::Out)); }

void Node::setMouseEnabled(bool on) {
  mouseEnabled_ = on;
  setAcceptedMouseButtons(on ? (Qt::LeftButton | Qt::RightButton) : Qt::NoButton);
}

Stage* Node::stage() const {
  auto* sc = qobject_cast<StageScene*>(scene());
  return sc ? sc->stage() : nullptr;
}

QRectF Node::boundingRect() const {
  if (bounds_.isNull()) {
    QRectF r;
    if (look_ >= 1 && look_ <= lookCount()) r = looks_[look_ - 1].bounds;
    if (style_) r = r.united(style_->box);
    const_cast<Node*>(this)->bounds_ = r;
  }
  return bounds_;
}

void Node::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->setRenderHint(QPainter::Antialiasing);
  p->setRenderHint(QPainter::TextAntialiasing);
  if (look_ >= 1 && look_ <= lookCount() && looks_[look_ - 1].paint) paintLook(*p, look_ - 1);
  if (style_ && !text_.isEmpty()) {
    const int flags = int(style_->align) | (style_->wrap ? Qt::TextWordWrap : 0);
    p->setFont(style_->font);
    if (style_->shadow.alpha() > 0) {
      p->setPen(style_->shadow);
      p->drawText(style_->box.translated(1.5, 2), flags, text_);
    }
    p->setPen(style_->color);
    p->drawText(style_->box, flags, text_);
  }
}

namespace {

// Qt's raster engine splits each large fill over its global pool and waits for it, unless it
// runs on a thread of that pool: with the pool at one thread (see StageView) a look's hundreds of
// fills were as many hand-offs between threads, most of a first paint's cost. A picture is drawn
// whole on the pool's thread instead, one hand-off a picture; this thread waits meanwhile, so
// what the drawing shares with it (the art's caches, fonts) is never used by both at once.
void onRasterPool(const std::function<void()>& draw) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool->contains(QThread::currentThread())) {
    draw();
    return;
  }
  QSemaphore done;
  pool->start([&] {
    draw();
    done.release();
  });
  done.acquire();
}

QSize pictureSize(const Look& look, qreal scale) { return (look.bounds.size() * scale).toSize() + QSize(1, 1); }
QImage::Format pictureFormat(bool opaque) { return opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied; }

// Stage pictures being drawn now (see Node::DrawingApart); drawing happens on the GUI thread.
int drawingApart = 0;

// A look drawn into a picture at a uniform scale, transparent or (opaque looks) black beneath.
QImage drawnImage(const Look& look, qreal scale, bool opaque) {
  QImage img(pictureSize(look, scale), pictureFormat(opaque));
  onRasterPool([&] {
    img.fill(opaque ? Qt::black : Qt::transparent);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setRenderHint(QPainter::TextAntialiasing);
    q.setRenderHint(QPainter::SmoothPixmapTransform);
    q.scale(scale, scale);
    q.translate(-look.bounds.topLeft());
    look.paint(q);
  });
  return img;
}

QPixmap drawnPicture(const Look& look, qreal scale, bool opaque) {
  return QPixmap::fromImage(drawnImage(look, scale, opaque));
}

// Pictures kept on disk between starts (setPictureFolder): a header, then the image's rows as
// they lie in memory, so reading one back costs a file read.
struct PictureFolder {
  QString path;
  QString keyPrefix;
};

PictureFolder& pictureFolder() {
  static PictureFolder folder;
  return folder;
}

bool keptOnDisk(const Look& look) {
  const PictureFolder& f = pictureFolder();
  return !f.path.isEmpty() && !f.keyPrefix.isEmpty() && look.shared.startsWith(f.keyPrefix);
}

struct PictureHeader {
  char magic[8];
  qint32 width;
  qint32 height;
  qint32 format;
  qint32 bytesPerLine;
};
constexpr char kPictureMagic[8] = {'T', 'P', 'I', 'C', 'T', '0', '0', '1'};

QString pictureFile(const QString& key) {
  return pictureFolder().path + QLatin1Char('/') +
         QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex()) +
         QStringLiteral(".pic");
}

// The picture an earlier start kept under `key`, or a null image when there is none of exactly
// this size and format (a file cut short or of another size is drawn again). The picture's rows
// are the file's pages, mapped rather than read: a copy of megabytes into fresh memory was most of
// the first frame's cost beyond the bare window's. Kept files are only ever replaced whole (a
// new file renamed over the old), so a mapped file never shrinks under its picture.
QImage keptImage(const QString& key, QSize size, QImage::Format format) {
  auto file = std::make_unique<QFile>(pictureFile(key));
  if (!file->open(QIODevice::ReadOnly)) return {};
  PictureHeader h{};
  if (file->read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h) ||
      std::memcmp(h.magic, kPictureMagic, sizeof h.magic) != 0 || h.width != size.width() ||
      h.height != size.height() || h.format != int(format) || size.isEmpty())
    return {};
  // Rows as QImage lays them out: whole 32-bit words.
  const qint64 bytesPerLine = (qint64(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
  const qint64 bytes = bytesPerLine * size.height();
  if (h.bytesPerLine != bytesPerLine || file->size() != qint64(sizeof h) + bytes) return {};
  const uchar* rows = file->map(sizeof h, bytes);
  if (!rows) return {};
  // Read-only rows: drawing from the picture never writes them, and anything that would detaches
  // a copy first.
  QImage img(
      rows, size.width(), size.height(), qsizetype(bytesPerLine), format,
      [](void* mapped) { delete static_cast<QFile*>(mapped); }, file.get());
  if (img.isNull()) return {};
  file.release();
  return img;
}

void keepImage(const QString& key, const QImage& img) {
  if (!QDir().mkpath(pictureFolder().path)) return;
  // Replaced whole on commit, so a reader finds the old picture, the new one or none.
  QSaveFile file(pictureFile(key));
  if (!file.open(QIODevice::WriteOnly)) return;
  PictureHeader h{};
  std::memcpy(h.magic, kPictureMagic, sizeof h.magic);
  h.width = img.width();
  h.height = img.height();
  h.format = int(img.format());
  h.bytesPerLine = int(img.bytesPerLine());
  if (file.write(reinterpret_cast<const char*>(&h), sizeof h) == qint64(sizeof h) &&
      file.write(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()) == img.sizeInBytes())
    file.commit();
}

// What a picture costs the kept-picture cache, in kilobytes.
qint64 pictureCostKb(const QPixmap& pic) { return qint64(pic.width()) * pic.height() * 4 / 1024 + 1; }

// Pictures of shared looks, by key, scale, ground and size; the cost is in kilobytes.
QCache<QString, QPixmap>& sharedPictures() {
  static QCache<QString, QPixmap> cache(32 * 1024);
  return cache;
}

QPixmap sharedPicture(const Look& look, qreal scale, bool opaque) {
  const QString key = look.shared + QLatin1Char('@') + QString::number(scale) + (opaque ? u'o' : u't') +
                      QString::number(look.bounds.width()) + QLatin1Char('x') + QString::number(look.bounds.height());
  auto& cache = sharedPictures();
  if (const QPixmap* kept = cache.object(key)) return *kept;
  QPixmap pic;
  if (!keptOnDisk(look)) {
    pic = drawnPicture(look, scale, opaque);
  } else if (QImage img = keptImage(key, pictureSize(look, scale), pictureFormat(opaque)); !img.isNull()) {
    pic = QPixmap::fromImage(std::move(img));
    // After the frame that shows it the picture moves into memory of its own and lets the file
    // go, so nothing done to the file later reaches a picture on display.
    QTimer::singleShot(0, [key] {
      auto& pictures = sharedPictures();
      if (const QPixmap* mapped = pictures.object(key)) {
        auto* own = new QPixmap(QPixmap::fromImage(mapped->toImage().copy()));
        pictures.insert(key, own, pictureCostKb(*own));
      }
    });
  } else {
    img = drawnImage(look, scale, opaque);
    pic = QPixmap::fromImage(img);
    // Written after the frame that shows it.
    QTimer::singleShot(0, [key, img] { keepImage(key, img); });
  }
  // One larger than the whole budget is refused by the cache and only drawn for this paint.
  cache.insert(key, new QPixmap(pic), pictureCostKb(pic));
  return pic;
}

void drawPicture(QPainter& p, const Look& look, const QPixmap& pic, qreal scale) {
  // An opaque look (a backdrop) has no cache of its own and is drawn again beneath whatever moves
  // over it. Where its picture lands within a pixel of its place, as on a display that scales x and
  // y apart by a hair (1.4056 by 1.4063 at 1080p), it is copied pixel for pixel: resampled, every
  // repaint of the backdrop cost a smooth scale of the area.
  if (!pic.hasAlphaChannel()) {
    const QTransform& t = p.worldTransform();
    const QRectF place = t.mapRect(look.bounds);
    const QSizeF drawn = look.bounds.size() * scale;
    if (t.m12() == 0 && t.m21() == 0 && t.m11() > 0 && t.m22() > 0 && std::abs(drawn.width() - place.width()) < 1 &&
        std::abs(drawn.height() - place.height()) < 1) {
      const QRect target = place.toRect();
      p.save();
      p.setWorldTransform(QTransform());
      p.drawPixmap(target.topLeft(), pic, QRect(QPoint(0, 0), target.size()));
      p.restore();
      return;
    }
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(QRectF(look.bounds.topLeft(), QSizeF(pic.size()) / scale), pic,
               QRectF(QPointF(0, 0), QSizeF(pic.size())));
  p.restore();
}

}  // namespace

void setPictureFolder(const QString& folder, const QString& keyPrefix) {
  pictureFolder() = {folder, keyPrefix};
  sharedPictures().clear();
}

QString pictureFolderOfThisBuild() {
  // Named after the program file, so pictures drawn by another build are never read back.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QByteArray build = QFile::encodeName(program.canonicalFilePath()) + '@' +
                           QByteArray::number(program.size()) + '@' +
                           QByteArray::number(program.lastModified().toMSecsSinceEpoch());
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures/") +
         QString::fromLatin1(QCryptographicHash::hash(build, QCryptographicHash::Sha1).toHex().left(16));
}

Node::DrawingApart::DrawingApart() { ++drawingApart; }
Node::DrawingApart::~DrawingApart() { --drawingApart; }

void setSharedPictureBudget(QSize devicePixels) {
  // The lobby's backdrop and tiles beside the backdrop of the game last shown.
  constexpr qint64 kLayers = 3;
  constexpr qint64 kFloorKb = 32 * 1024;
  sharedPictures().setMaxCost(std::max(kFloorKb, kLayers * devicePixels.width() * devicePixels.height() * 4 / 1024));
}

void Node::paintLook(QPainter& p, int index) {
  const Look& look = looks_[index];
  const QTransform& t = p.worldTransform();
  // Drawn at the scale it is shown at (rotation aside), in steps of the control's own scale on the
  // stage so a scale tween does not redraw on every frame; the display's scale is taken whole, so
  // a look on a 4K display is drawn at 2.81, not at 3 and shrunk.
  const qreal shown = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
  const QTransform& onStage = sceneTransform();
  const qreal own = std::sqrt(std::abs(onStage.m11() * onStage.m22() - onStage.m12() * onStage.m21()));
  // Rounded, so the control's scale moving within a step keeps the same picture.
  const qreal display = own > 0 ? std::round(shown / own * 1e4) / 1e4 : 1;
  const qreal scale = std::clamp(display * std::ceil(own * 4 - 1e-9) / 4, 0.25, 4.0);
  const QSizeF px = look.bounds.size() * scale;
  if (look.live || px.isEmpty()) {
    p.save();
    look.paint(p);
    p.restore();
    return;
  }
  if (!look.shared.isEmpty()) {
    drawPicture(p, look, sharedPicture(look, scale, opaque_), scale);
    return;
  }
  // Full-screen looks are cached by the item itself; a picture per look would cost megabytes.
  constexpr qreal kMaxPicturePixels = 720.0 * 720.0;
  if (!opaque_ && px.width() * px.height() > kMaxPicturePixels) {
    // A display stretched to other proportions scales x and y apart, and strokes under unequal
    // scales take the rasterizer's slow path (seconds for a patterned backdrop at 4K): such a look
    // is drawn once at one scale and the picture stretched by what is left.
    const bool sheared = t.m12() != 0 || t.m21() != 0;
    const bool unequal = std::abs(std::abs(t.m11()) - std::abs(t.m22())) > 1e-6 * std::abs(t.m22());
    if (sheared || !unequal || look.fillsOnly) {
      // On the pool's thread like a picture: the item's cache is a large device and its fills
      // would each be handed to the pool and waited for.
      onRasterPool([&] {
        p.save();
        look.paint(p);
        p.restore();
      });
      return;
    }
    const qreal larger = std::max(std::abs(t.m11()), std::abs(t.m22()));
    drawPicture(p, look, drawnPicture(look, larger, false), larger);
    return;
  }
  if (scale != pictureScale_) {
    // A picture of the stage at another scale than the display's (a capture at the design size)
    // draws its own and leaves the display's alone: the display's next frame would otherwise
    // draw every look on the screen again.
    if (drawingApart > 0 && pictureScale_ != 0) {
      drawPicture(p, look, drawnPicture(look, scale, opaque_), scale);
      return;
    }
    lookPictures_.clear();
    pictureScale_ = scale;
  }
  if (lookPictures_.size() < looks_.size()) lookPictures_.resize(looks_.size());
  QPixmap& pic = lookPictures_[index];
  if (pic.isNull()) pic = drawnPicture(look, scale, opaque_);
  drawPicture(p, look, pic, scale);
}

void Node::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  e->accept();
  if (auto* s = stage())
    s->deliverPointer(this, e->button() == Qt::RightButton ? Input::RightPress : Input::Press, e->scenePos());
}

void Node::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  QPointer<Node> alive(this);
  auto* s = stage();
  if (!s) return;
  s->deliverPointer(this, Input::Release, e->scenePos());
  if (alive && alive->contains(e->pos()) && alive->stage()) s->deliverPointer(this, Input::Click, e->scenePos());
}

void Node::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
  if (auto* s = stage()) s->deliverPointer(this, Input::Over, {});
}

void Node::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
  if (auto* s = stage()) s->deliverPointer(this, Input::Out, {});
}

Control Control::child(const QString& nameOrPath) const { return Control(node_ ? node_->find(nameOrPath) : nullptr); }

}  // namespace platform

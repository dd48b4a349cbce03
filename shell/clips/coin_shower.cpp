#include "shell/clips/coin_shower.h"

#include "art/chip.h"

#include <QGraphicsItem>
#include <QPixmapCache>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace shell::clips {

namespace {

struct Coin {
  double x, delay, speed, size, spin;
};

// A fixed scatter, so every shower looks the same.
std::vector<Coin> scatter() {
  std::vector<Coin> coins;
  quint32 seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1 << 24);
  };
  for (int i = 0; i < 28; ++i) coins.push_back({next(), next() * 0.45, 0.8 + next() * 0.6, 34 + next() * 26, next()});
  return coins;
}

const std::vector<Coin>& coins() {
  static const std::vector<Coin> c = scatter();
  return c;
}

// Pictures of a coin turning: steps fine enough that a flip looks continuous, and sizes a few
// per cent apart, so a picture is shrunk by at most that much and every coin shares them.
constexpr int kTurnSteps = 64;
constexpr double kSizeStep = 1.06;

QPixmap coinPicture(double size, int step, qreal scale) {
  const int bucket = int(std::ceil(std::log(size) / std::log(kSizeStep)));
  const QString key = QStringLiteral("coin_shower:%1:%2:%3").arg(bucket).arg(step).arg(scale);
  QPixmap pic;
  if (QPixmapCache::find(key, &pic)) return pic;
  const double side = std::pow(kSizeStep, bucket);
  pic = QPixmap(QSize(int(std::ceil(side * scale)), int(std::ceil(side * scale))));
  pic.fill(Qt::transparent);
  QPainter q(&pic);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(pic.width() / side, pic.height() / side);
  art::drawCoin(q, QRectF(0, 0, side, side), art::CoinStyle{step / double(kTurnSteps)});
  q.end();
  QPixmapCache::insert(key, pic);
  return pic;
}

// One falling coin. Each moves on its own, so a frame repaints only where coins were and are,
// never the whole stage beneath the shower.
class FallingCoin : public QGraphicsItem {
 public:
  FallingCoin(double size, QGraphicsItem* parent) : QGraphicsItem(parent), size_(size) {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
  }
  void setTurn(double turn) {
    const int step = int(std::lround(turn * kTurnSteps)) % kTurnSteps;
    if (step == step_) return;
    step_ = step;
    update();
  }
  QRectF boundingRect() const override { return QRectF(0, 0, size_, size_); }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    const QTransform& t = p->worldTransform();
    // Drawn at the scale shown, in quarter steps like the looks of a control.
    const qreal shown = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    const qreal scale = std::clamp(std::ceil(shown * 4) / 4, 0.25, 4.0);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawPixmap(boundingRect(), coinPicture(size_, step_, scale), QRectF());
  }

 private:
  double size_;
  int step_ = -1;
};

// Puts every coin where look `look` has it: falling over `area` from look 2, all out by the last.
void placeCoins(platform::Node& shower, const QRectF& area, int look) {
  const double t = std::max(0, look - 2) / double(kCoinShowerLooks - 2);  // 0 .. 1 over the fall
  const auto items = shower.childItems();
  size_t i = 0;
  for (QGraphicsItem* item : items) {
    auto* coin = dynamic_cast<FallingCoin*>(item);
    if (!coin || i >= coins().size()) continue;
    const Coin& c = coins()[i++];
    // Faster coins land sooner; by the last look every coin has fallen out, since the clip rests there.
    const double fall = std::clamp((t - c.delay) / (1.0 - c.delay) * (0.2 + c.speed), 0.0, 1.0);
    const double y = area.top() - c.size + fall * (area.height() + c.size + 1);
    const bool shown = look >= 2 && fall > 0 && y <= area.bottom();
    if (shown) {
      coin->setPos(area.left() + c.x * (area.width() - c.size), y);
      coin->setTurn(std::fmod(c.spin + t * 3, 1.0));
    }
    coin->setVisible(shown);
  }
}

}  // namespace

platform::Node* addCoinShower(platform::Node& parent, const QRectF& area, const QString& name) {
  auto* shower = parent.add(name);
  shower->setMouseEnabled(false);
  // The shower draws nothing itself: its looks only count the fall, and its coins draw.
  for (const Coin& c : coins()) new FallingCoin(c.size, shower);
  shower->addLook({QStringLiteral("hidden"), {}, {}});
  for (int look = 2; look <= kCoinShowerLooks; ++look) {
    shower->addLook({{}, {}, {}});
    shower->setLookAction(look, {.stop = look == kCoinShowerLooks,
                                 .call = [area, look](platform::Node& n) { placeCoins(n, area, look); }});
  }
  shower->setLookAction(1, {.stop = true, .hide = true, .call = [area](platform::Node& n) { placeCoins(n, area, 1); }});
  shower->gotoLook(1);
  return shower;
}

void playCoinShower(const platform::Control& shower) {
  shower.setVisible(true);
  shower.play(2);
}

}  // namespace shell::clips

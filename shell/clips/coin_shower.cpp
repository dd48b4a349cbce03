#include "shell/clips/coin_shower.h"

#include "art/chip.h"

#include <QGraphicsItem>
#include <QCache>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace shell::clips {

namespace {

struct Coin {
  double x, delay, speed, size, spin, sway;
};

// A shower of many coins in two waves, the second starting as the first is half-way down. Each
// win takes the next of a few scatters, so two wins in a row do not fall alike; within one
// scatter every coin keeps its place, so a replay of the same scatter looks the same. Coins fall
// in pairs, one item each, so the shower is twice as dense as the items the view redraws.
constexpr int kCoins = 32;
constexpr int kScatters = 6;

std::vector<Coin> scatter(quint32 seed) {
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1 << 24);
  };
  std::vector<Coin> coins;
  for (int i = 0; i < kCoins; ++i) {
    // Columns spread evenly across the stage with a jitter, so no part of it stays bare.
    const double x = std::clamp((i % 16 + next()) / 16.0, 0.0, 1.0);
    const double wave = i < kCoins / 2 ? 0 : 0.22;
    coins.push_back({x, wave + next() * 0.3, 0.8 + next() * 0.6, 22 + next() * 16, next(), next() * 2 - 1});
  }
  return coins;
}

const std::vector<Coin>& coins(int scatterIndex) {
  static const std::vector<std::vector<Coin>> all = [] {
    std::vector<std::vector<Coin>> s;
    for (int k = 0; k < kScatters; ++k) s.push_back(scatter(7 + 7919u * k));
    return s;
  }();
  return all[std::clamp(scatterIndex, 0, kScatters - 1)];
}

// The shower's item data: which scatter the current fall takes.
constexpr int kScatterKey = 0x5c47;

// Pictures of a coin turning: steps fine enough that a flip looks continuous, and sizes a few
// per cent apart, so a picture is shrunk by at most that much and every coin shares them.
constexpr int kTurnSteps = 64;
constexpr double kSizeStep = 1.06;

// Kept apart from Qt's pixmap cache, where the controls' own drawings would push them out and a
// shower would draw its coins again at every win; a few hundred small pictures at any size.
QCache<quint64, QPixmap>& coinPictures() {
  static QCache<quint64, QPixmap> cache(32 * 1024);
  return cache;
}

QPixmap coinPicture(double size, int step, qreal scale) {
  const int bucket = int(std::ceil(std::log(size) / std::log(kSizeStep)));
  // A turn and its mirror past the full face show the same coin.
  step = std::min(step, (kTurnSteps - step) % kTurnSteps);
  // Scales come in quarter steps (see FallingCoin::paint).
  const quint64 key = (quint64(quint32(bucket)) << 32) | (quint64(step) << 16) | quint64(std::lround(scale * 4));
  if (const QPixmap* kept = coinPictures().object(key)) return *kept;
  const double side = std::pow(kSizeStep, bucket);
  QPixmap pic(QSize(int(std::ceil(side * scale)), int(std::ceil(side * scale))));
  pic.fill(Qt::transparent);
  QPainter q(&pic);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(pic.width() / side, pic.height() / side);
  art::drawCoin(q, QRectF(0, 0, side, side), art::CoinStyle{step / double(kTurnSteps)});
  q.end();
  coinPictures().insert(key, new QPixmap(pic), pic.width() * pic.height() * 4 / 1024 + 1);
  return pic;
}

// A falling pair of coins, the smaller one beside and below the larger, turning out of step.
// Each pair moves on its own, so a frame repaints only where coins were and are, never the
// whole stage beneath the shower.
class FallingCoin : public QGraphicsItem {
 public:
  explicit FallingCoin(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
  }
  void setSize(double size) {
    if (size == size_) return;
    prepareGeometryChange();
    size_ = size;
    step_ = -1;
  }
  void setTurn(double turn) {
    const int step = int(std::lround(turn * kTurnSteps)) % kTurnSteps;
    if (step == step_) return;
    step_ = step;
    update();
  }
  QRectF boundingRect() const override {
    return QRectF(0, 0, size_ * (kBeside + kPartner), size_ * (kBelow + kPartner));
  }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    const QTransform& t = p->worldTransform();
    // Drawn at the scale shown, in quarter steps like the looks of a control.
    const qreal shown = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    const qreal scale = std::clamp(std::ceil(shown * 4) / 4, 0.25, 4.0);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    const double partner = size_ * kPartner;
    p->drawPixmap(QRectF(size_ * kBeside, size_ * kBelow, partner, partner),
                  coinPicture(partner, (step_ + kTurnSteps / 3) % kTurnSteps, scale), QRectF());
    p->drawPixmap(QRectF(0, 0, size_, size_), coinPicture(size_, step_, scale), QRectF());
  }

 private:
  static constexpr double kPartner = 0.72, kBeside = 0.62, kBelow = 0.5;
  double size_ = 0;
  int step_ = -1;
};

// Puts every coin where look `look` has it: falling over `area` from look 2, all out by the last.
void placeCoins(platform::Node& shower, const QRectF& area, int look) {
  if (look == 2) shower.setData(kScatterKey, (shower.data(kScatterKey).toInt() + 1) % kScatters);
  const std::vector<Coin>& scattered = coins(shower.data(kScatterKey).toInt());
  const double t = std::max(0, look - 2) / double(kCoinShowerLooks - 2);  // 0 .. 1 over the fall
  const auto items = shower.childItems();
  size_t i = 0;
  for (QGraphicsItem* item : items) {
    auto* coin = dynamic_cast<FallingCoin*>(item);
    if (!coin || i >= scattered.size()) continue;
    const Coin& c = scattered[i++];
    // Faster coins land sooner; by the last look every coin has fallen out, since the clip rests there.
    const double fall = std::clamp((t - c.delay) / (1.0 - c.delay) * (0.2 + c.speed), 0.0, 1.0);
    const double reach = c.size * 1.34;  // the pair's extent
    const double y = area.top() - reach + fall * (area.height() + reach + 1);
    const bool shown = look >= 2 && fall > 0 && y <= area.bottom();
    if (shown) {
      coin->setSize(c.size);
      const double sway = c.sway * c.size * 0.6 * std::sin(fall * M_PI * 2);
      coin->setPos(area.left() + c.x * (area.width() - reach) + sway, y);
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
  for (int i = 0; i < kCoins; ++i) new FallingCoin(shower);
  shower->setData(kScatterKey, kScatters - 1);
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

#include "shell/clips/coin_shower.h"

#include "art/chip.h"
#include "art/palette.h"

#include <QtMath>

namespace shell::clips {

namespace {

struct Coin {
  double x, delay, speed, size, spin;
};

// A fixed scatter, so every shower looks the same and the drawing can be cached per look.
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

void paintFrame(QPainter& p, const QRectF& area, int look) {
  static const std::vector<Coin> coins = scatter();
  const double t = (look - 2) / double(kCoinShowerLooks - 2);  // 0 .. 1 over the fall
  for (const Coin& c : coins) {
    // Faster coins land sooner; by the last look every coin has fallen out, since the clip rests there.
    const double fall = std::clamp((t - c.delay) / (1.0 - c.delay) * (0.2 + c.speed), 0.0, 1.0);
    if (fall <= 0) continue;
    const double y = area.top() - c.size + fall * (area.height() + c.size + 1);
    if (y > area.bottom()) continue;
    const QRectF box(area.left() + c.x * (area.width() - c.size), y, c.size, c.size);
    art::drawCoin(p, box, art::CoinStyle{std::fmod(c.spin + t * 3, 1.0)});
  }
}

}  // namespace

platform::Node* addCoinShower(platform::Node& parent, const QRectF& area, const QString& name) {
  auto* shower = parent.add(name);
  shower->setMouseEnabled(false);
  shower->addLook({QStringLiteral("hidden"), area, {}});
  for (int look = 2; look <= kCoinShowerLooks; ++look)
    shower->addLook({{}, area, [area, look](QPainter& p) { paintFrame(p, area, look); }});
  shower->setLookAction(1, {.stop = true, .hide = true});
  shower->setLookAction(kCoinShowerLooks, {.stop = true});
  shower->gotoLook(1);
  return shower;
}

void playCoinShower(const platform::Control& shower) {
  shower.setVisible(true);
  shower.play(2);
}

}  // namespace shell::clips

#include "tests/games/new_game/lucky_three/lucky_three.h"

#include "art/art.h"
#include "games/kernel/game_install.h"
#include "shell/design/controls.h"

namespace games {

namespace {
constexpr int kCells = 3;
constexpr int kPeriod = 60;
}  // namespace

LuckyThree::LuckyThree(shell::Host& host)
    : host_(host),
      g_(luckyGroup(host)),
      board_(kCells, StakeRules{}),
      countdown_(host.scheduler(), g_.luckyTimer, g_.lucky_time_left, g_.lucky_time_remaining) {
  countdown_.setHandlers(
      [this](int) {
        if (shown()) show();
      },
      [this] { countdown_.replace(kPeriod); });
}

bool LuckyThree::shown() const { return host_.isShown(screens::lucky); }

void LuckyThree::resetState() { board_.setLimits({}); }

void LuckyThree::setUp() {
  board_.setLimits(g_.lucky_maxValues);
  for (int i = 0; i < kCells; ++i)
    host_.find(QStringLiteral("lucky_cell"), i)
        .on(platform::Input::Press, QStringLiteral("lucky_stake_fn"), [this, i](const auto&) { stake(i); });
  host_.find(QStringLiteral("lucky_close"))
      .on(platform::Input::Press, QStringLiteral("lucky_close_fn"), [this](const auto&) { leave(); });
  show();
}

void LuckyThree::stake(int cell) {
  if (board_.stake(cell, 1, host_.state().game_balance) == StakeOutcome::Placed) show();
}

void LuckyThree::leave() {
  for (int i = 0; i < kCells; ++i) board_.takeBack(i, host_.state().game_balance);
  host_.show(shell::screens::lobby);
}

void LuckyThree::show() {
  host_.find(QStringLiteral("lucky_time_txt")).setText(QString::number(countdown_.remaining()));
  host_.find(QStringLiteral("lucky_balance_txt")).setText(QString::number(host_.state().game_balance));
  for (int i = 0; i < kCells; ++i)
    host_.find(QStringLiteral("lucky_stake"), i).setText(QString::number(board_.at(i).value));
}

platform::Design luckyThreeDesign() {
  return [](platform::Node& root) {
    using namespace art;
    for (int i = 0; i < kCells; ++i) {
      shell::ui::addButton(root, QStringLiteral("lucky_cell%1").arg(i), QRectF(283 + i * 280, 300, 240, 160),
                           QString::number(i + 1), colour::royal);
      shell::ui::addText(root, QStringLiteral("lucky_stake%1").arg(i), QRectF(283 + i * 280, 470, 240, 40), size::body,
                         colour::white);
    }
    shell::ui::addText(root, QStringLiteral("lucky_time_txt"), QRectF(583, 120, 200, 60), size::heading, colour::gold);
    shell::ui::addText(root, QStringLiteral("lucky_balance_txt"), QRectF(583, 560, 200, 60), size::heading,
                       colour::white);
    shell::ui::addText(root, QStringLiteral("lucky_claim_txt"), QRectF(583, 640, 200, 40), size::body, colour::white);
    shell::ui::addCloseButton(root, QStringLiteral("lucky_close"), QPointF(1296, 18), 56);
  };
}

void installLuckyThree(shell::Host& host) {
  shell::launchers(host);  // made first, with the group, so it outlives the game
  auto game = std::make_shared<LuckyThree>(host);
  registerTimedGame(host, QStringLiteral("lucky"), screens::lucky, game, luckyThreeDesign());
}

}  // namespace games

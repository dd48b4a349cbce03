/*
 * Runs a three-cell stake game on the timed-game core. Installing creates the game and registers
 * it with its design; on entry setUp() begins a visit, takes the cell limits from the shared
 * LuckyGroup and opens betting if the period allows. A press on a cell goes through stake() to the
 * board, which moves points from the balance, and show() writes the new state to the texts. The
 * control names in the design must match those the game looks up.
 */
#include "tests/games/new_game/lucky_three/lucky_three.h"

#include "art/art.h"
#include "games/kernel/game_install.h"
#include "shell/design/controls.h"

namespace games {

namespace {

constexpr int kCells = 3;

TimedGameTable luckyThreeTable() {
  TimedGameTable t;
  t.prefix = QStringLiteral("lucky");
  t.positions = kCells;
  t.lastCallAt = -1;
  return t;
}

}  // namespace

LuckyThree::LuckyThree(shell::Host& host)
    : TimedGame(host, luckyThreeTable(), host.instance<LuckyGroup>().luckyTimer, QStringLiteral("lucky_win")),
      g_(host.instance<LuckyGroup>()) {
  // The cells are wired once, through betting_, so their presses count only while betting is open.
  wireDrawCycle();
  for (int i = 0; i < kCells; ++i)
    betting_.add(QStringLiteral("lucky_cell%1").arg(i), platform::Input::Press, [this, i](const auto&) { stake(i); });
}

void LuckyThree::resetState() { resetCore(); }

void LuckyThree::setUp() {
  visit_.begin();
  board_.setLimits(g_.lucky_maxValues);
  control(QStringLiteral("lucky_close")).on(platform::Input::Press, QStringLiteral("close"), [this](const auto&) {
    leaveToLobby();
  });
  if (enterPeriod()) betting_.open();
  show();
}

void LuckyThree::tickText(int) {
  if (shown()) show();
}

// The credit goes to serverBalance() together with the ticket serial from when the result was
// asked, not the serial of now.
void LuckyThree::resultShow(const shell::ServerReply& reply, int ticketSerialAtAsk) {
  balance() = serverBalance(reply.number(QStringLiteral("credit")), ticketSerialAtAsk);
  show();
}

// empty() is not given the balance, so the stakes of the finished draw are not paid back, unlike
// clear() in leaving().
void LuckyThree::endOfDraw() {
  board_.empty();
  if (shown()) betting_.open();
}

void LuckyThree::leaving(const QString&) { board_.clear(balance(), flight_); }

void LuckyThree::stake(int cell) {
  if (board_.stake(cell, 1, balance()) == StakeOutcome::Placed) show();
}

void LuckyThree::show() {
  control(QStringLiteral("lucky_time_txt")).setText(QString::number(countdown_.remaining()));
  control(QStringLiteral("lucky_balance_txt")).setText(QString::number(balance()));
  for (int i = 0; i < kCells; ++i)
    control(QStringLiteral("lucky_stake%1").arg(i)).setText(QString::number(board_.at(i).value));
}

platform::Design luckyThreeDesign() {
  return [](platform::Node& root) {
    using namespace art;
    // Cells are 240 wide at x = 283, 563 and 843, which leaves gaps of 40.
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
  auto game = std::make_shared<LuckyThree>(host);
  registerTimedGame(host, QStringLiteral("lucky"), screens::lucky, game, luckyThreeDesign());
}

}  // namespace games

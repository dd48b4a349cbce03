/*
 * Builds a card wheel game from its table, brings its screen to the entry state and keeps the
 * installed games by prefix. Installing creates the game, stores it on the host and registers it
 * together with its screen design. On entry, setUp first puts clips, flags and coin back to rest,
 * then draws the history and the last result, and only then joins the running draw by opening
 * betting if the period allows it. The game keeps its own bound copy of the table, and the design
 * reads that same copy.
 */
#include "games/card_wheels/card_wheel/card_wheel.h"

#include "games/card_wheels/card_wheel/card_wheel_design.h"
#include "games/kernel/game_install.h"
#include "platform/trace/trace.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/launchers/launchers.h"
#include "shell/startup/sounds/shared_sounds.h"
#include "games/kernel/agent_ticket.h"
#include "shell/ticket/time_text.h"

#include <map>

namespace games {

namespace {

// Only the TimedGameTable base of the copy is overwritten with the launcher-bound row; cells,
// lines, names and the other card wheel fields stay as the given table has them.
CardWheelTable bound(shell::Host& host, const CardWheelTable& table) {
  CardWheelTable t = table;
  static_cast<TimedGameTable&>(t) = bindLaunchRow(host, table);
  return t;
}

// Slices the table down to its kernel base and sets the number of positions from the cells, so a
// table of 52 cells gives the kernel 52 positions.
TimedGameTable kernelPart(const CardWheelTable& table) {
  TimedGameTable t = table;
  t.positions = static_cast<int>(table.cells.size());
  return t;
}

}  // namespace

// The base class is built from the `table` argument because t_ does not exist yet at that point;
// the body may use t_, since both members are ready by then.
CardWheel::CardWheel(shell::Host& host, const CardWheelTable& table)
    : TimedGame(host, kernelPart(table), *table.group(host).timer, table.prefix + QStringLiteral("_win_wait")),
      t_(bound(host, table)),
      g_(table.group(host)) {
  wireDrawCycle({{t_.popupHideAt, [this] { control(t_.names.popup).setVisible(false); }}});
  wireBetting();
}

void CardWheel::closeOfBetting() {
  closeBetting();
  if (t_.hideCentreAtClose) {
    control(t_.names.centre).setVisible(false);
    // The centre also returns to its first look while hidden, so the previous card does not linger
    // on it.
    if (t_.motion == WheelMotion::TwoWheelsSteady) control(t_.names.centre).gotoLook(1);
  }
  if (t_.hideLightAtClose) control(QStringLiteral("blink_light")).setVisible(false);
  play(&shell::SharedSounds::no_more_bets);
}

CardWheel::~CardWheel() = default;

// Clears only the kernel's state and the three draw flags; coin, win and screen are left for setUp
// to reset.
void CardWheel::resetState() {
  resetCore();
  rotationWait_ = winReceived_ = spinning_ = false;
}

// The given text goes to the trace alone. The player reads a line made from the last ticket's id,
// and nothing happens while the game is not on screen.
void CardWheel::showPrintError(const QString& text) {
  if (!shown()) return;
  control(t_.names.info).setText(ticketNotPrinted(lastTicketId_));
  platform::trace("print", text);
}

void CardWheel::setUp() {
  visit_.begin();
  const auto& n = t_.names;
  // The display controls back to their entry looks.
  control(n.player).setText({});
  control(n.drawNumber).setText(QString::number(*g_.drawNumber, 'f', 0));
  control(n.win).setText(t_.winTextAtEntry);
  control(n.popup).setVisible(false);
  for (const QString& b : n.bonusClips) {
    control(b).stop();
    control(b).setVisible(false);
  }
  auto light = control(QStringLiteral("blink_light"));
  light.stop();
  light.gotoLook(1);
  light.setVisible(!t_.hideLightAtClose);
  auto centre = control(n.centre);
  if (t_.centreShowsCard) {
    // Only the two-wheel game shows a card on entry. Its look is not reset here because
    // turnWheelsTo sets it from the last result further down.
    centre.setVisible(t_.motion == WheelMotion::TwoWheelsSteady);
    control(n.centre + QStringLiteral(".bonus")).gotoLook(1);
    if (t_.motion != WheelMotion::TwoWheelsSteady) centre.gotoLook(1);
  } else {
    centre.gotoLook(1);
    control(n.centre + QStringLiteral(".winTxt")).setText({});
  }
  if (!n.figure.isEmpty()) {
    control(n.figure).setVisible(true);
    control(n.figure).stop();
    control(n.figure).gotoLook(10);
  }
  host_.state().rotationtime_setter = 100;
  // The per-visit state.
  flight_.reset();
  result_.cancel();
  rotationWait_ = winReceived_ = spinning_ = false;
  win_ = 0;
  // Must agree with the coin looks set below, where the coin of value 2 gets the chosen look.
  coin_ = 2;
  // First init: the board empty with no Repeat memory, the history cells and coins at rest.
  control(n.balance).setText(QString::number(balance(), 'f', 2));
  board_.forgetRepeat();
  *g_.previousTotal = 0;
  for (int i = 0; i < t_.historyCells; ++i) control(n.historyCell + QString::number(i)).gotoLook(1);
  for (int i = 0; i < t_.coinNames.size(); ++i) control(t_.coinNames[i]).gotoLook(t_.coins[i] == 2 ? 2 : 1);
  // Start: history, wheel at the last result, next draw, then open or close by the seconds left.
  drawHistory();
  turnWheelsTo(cardWheelSlot(t_, *g_.winPosition));
  showNextDraw();
  const int r = countdown_.remaining();
  // Seconds outside 0 to the period leave the timer text untouched.
  if (r >= 0 && r <= t_.period()) control(n.timer).setText(countdownText(r));
  if (enterPeriod()) {
    control(n.info).setText(t_.openText);
    openBetting();
    play(&shell::SharedSounds::place_your_bets);
  }
  resetBoard();
  result_.resetBudget();
  wireSwitch(n.printToggle, host_.state().print_enabled);
  wireSwitch(n.autoClaimToggle, host_.state().autoClaim_enabled);
  // Also rebuilds hasLimit_, without which stakeOn refuses a cell.
  setLimits(*g_.maxValues);
  for (const QString& b : n.close)
    control(b).on(platform::Input::Press, QStringLiteral("close"), [this](const auto&) { close(); });
  shell::clips::wireScanButton(host_, control(shell::clips::scanButtonName()));
}

// Sets the resting angles at once, with no spin, from the same slot-indexed lists the design uses
// to place its labels.
void CardWheel::turnWheelsTo(int slot) {
  // A last result outside the board leaves the wheels and the result card as they are.
  if (slot < 0 || slot >= t_.cells.size()) return;
  control(t_.names.wheels.value(0)).setRotation(t_.restAngle.value(slot));
  if (t_.motion == WheelMotion::TwoWheelsSteady) {
    control(t_.names.wheels.value(1)).setRotation(t_.suitRest.value(slot));
    control(t_.names.centre).gotoLook(cardWheelLook(t_, slot));
  }
}

void CardWheel::showNextDraw() { control(t_.names.drawTime).setText(shell::am_pm_fun(*g_.nextDraw)); }

void CardWheel::showMessage(const QString& text) {
  shell::clips::showMessage(control(t_.names.message), QStringLiteral("dynamic"), text);
}

void CardWheel::clearWinShow() {
  control(t_.names.popup).setVisible(false);
  auto coins = control(QStringLiteral("winCoins"));
  coins.stop();
  coins.setVisible(false);
}

namespace {

// The installed card games, living as long as the host.
struct CardWheels {
  // Shared ownership: the registration in installCardWheel receives the same pointer.
  std::map<QString, std::shared_ptr<CardWheel>> games;
};

}  // namespace

// Null has two causes: no card wheel store on this host yet, or a store without that prefix.
CardWheel* findCardWheel(shell::Host& host, const QString& prefix) {
  auto* all = host.findInstance<CardWheels>();
  if (!all) return nullptr;
  const auto it = all->games.find(prefix);
  return it == all->games.end() ? nullptr : it->second.get();
}

void installCardWheel(shell::Host& host, const CardWheelTable& table) {
  shell::launchers(host);  // made first, with the groups, so they outlive the games that hold their fields
  auto& all = host.instance<CardWheels>();
  auto owned = std::make_shared<CardWheel>(host, table);
  all.games[table.prefix] = owned;
  // The design keeps a pointer to the table it is given, so it must get the game's own copy and
  // not the caller's `table`, which may be gone when the screen is built.
  registerTimedGame(host, table.prefix, owned->table().screen(), owned, cardWheelDesign(owned->table()));
}

}  // namespace games

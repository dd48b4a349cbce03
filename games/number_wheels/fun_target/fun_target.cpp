/*
 * Sets the rules of a ten-position wheel game and runs each visit to its screen, from set-up
 * through the close of betting to leaving. The launcher fills the shared FortuneGroup first; setUp
 * then clears what the last visit left, shows the last draw and opens betting if enterPeriod
 * allows it. The timed-game core drives the rest through the overridden hooks. Live values sit in
 * the board, spin, flight and result objects, and syncGroup copies them to the group after a
 * change.
 */
#include "games/number_wheels/fun_target/fun_target.h"

#include "games/kernel/game_install.h"
#include "games/number_wheels/fun_target/fun_target_design.h"
#include "shell/clips/scan_button.h"
#include "platform/trace/trace.h"
#include "shell/clips/message_box.h"
#include "shell/launchers/launchers.h"
#include "shell/host/screens.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/time_text.h"

#include <algorithm>

namespace games {

// Indexed by winning position in steps of about 36 degrees. From 5 on the angle is written the
// short way round: 178 stands where -182 would.
const double fortune_wheelAngle[10] = {0, -37, -73, -110, -147, 178, 142, 107, 71, 36};

// Built once, on the first call, and shared by reference afterwards, so a change here reaches the
// constructor, the board's limits and the registration alike.
const TimedGameTable& funTargetTable() {
  static const TimedGameTable t = [] {
    TimedGameTable g;
    g.prefix = QStringLiteral("fortune");
    g.positions = 10;
    g.coins = {1, 5, 10, 50, 100, 500, 1000, 5000};
    g.stakes.tableLimit = 100000;
    g.result.tries = 5;
    g.result.waitSpendsTry = true;
    g.result.status.fail = ResultAction::Leave;
    g.resync.marks = {30};
    g.resyncClearsTimeFix = true;
    g.bet = betLayoutWithLists({QStringLiteral("bet_values")});
    g.ticket.gameCode = QStringLiteral("FT");
    g.ticket.blankBeforeColon = true;
    // Position 0 is labelled 10 on the ticket; positions 1 to 9 keep their own number.
    g.ticket.labelNumber = [](int i) { return i == 0 ? 10 : i; };
    return g;
  }();
  return t;
}

FunTarget::FunTarget(shell::Host& host)
    : TimedGame(host, funTargetTable(), host.instance<FortuneGroup>().fortuneTimer, QStringLiteral("fortune_win")),
      g_(host.instance<FortuneGroup>()),
      spin_(table_.spin, {[this](double step) { turnWheel(step); }, [this] { spinMark(); }}) {
  wireDrawCycle();
  // Closing betting and the key handlers stop this timer without a null check, so one must exist
  // before setUp puts the visit's own timer in its place.
  betTimer_ = host.scheduler().makeTimer(150, 0);
  wireBetting();
}

void FunTarget::lastCall() { showMessage(QStringLiteral("last_chance"), {}, 0.5); }

// Betting shuts first, so no stake can be added while the last ticket is made up. Shutting leaves
// the stakes on the board, and with the print switch at look 1 they are bought here by a direct
// call, unless another ticket is still under way or the board has none due.
void FunTarget::closeOfBetting() {
  fortune_disableBetting_fn();
  showMessage(QStringLiteral("no_more"), {}, 0.5);
  sounds_.playFresh(QStringLiteral("no_more_sound"));
  if (control(QStringLiteral("fortune_print_enable_btn")).look() == 1 && !flight_.busy() && board_.ticketDue())
    fortune_buyCoupon_fn();
}

FunTarget::~FunTarget() = default;

void FunTarget::resetState() {
  // The group itself is put back by the launcher's reset, which runs first.
  resetCore();
  s_ = FunTargetState{};
  spin_.restart();
  syncGroup();
}

void FunTarget::showPrintError(const QString& text) {
  if (shown()) control(QStringLiteral("fortune_info_txt")).setText(text);
}

// The copy goes one way, from the live objects to the group. A value written straight into one of
// these group fields lasts only until the next call, so change the object that owns it and then
// call this.
void FunTarget::syncGroup() {
  g_.fortune_totalBet = board_.total();
  g_.fortune_previous_total = board_.previousTotal();
  g_.fortune_betSend = flight_.busy();
  g_.fortune_win_access_counter = result_.triesLeft();
  g_.fortune_timer_whl_rotation_val = spin_.step();
  g_.fortuneMaxBet = table_.stakes.tableLimit;
}

// Held to 0-9 because the result indexes fortune_wheelAngle, which has ten entries; a 12 from the
// server would read as 9.
int FunTarget::winPosition() const { return shell::clampWhole(g_.fortune_win_position, 0, 9); }

// Runs at each showing of the screen, so whatever a visit can change must be put back here. The
// order matters: the visit begins before it hands out a timer, and the board is emptied before
// fortune_initialLoading_fn, which may open betting at once.
void FunTarget::setUp() {
  visit_.begin();
  control(QStringLiteral("player_txt")).setText(QStringLiteral("Welcome"));
  control(QStringLiteral("balance_txt")).setText(money(balance()));
  control(QStringLiteral("fortune_total_bet")).setText({});
  control(QStringLiteral("fortune_totalwin")).setText({});
  g_.fortune_won_amount = 0;
  g_.fortune_coinValue = 1;
  g_.fortune_game_rotation_wait = false;
  g_.fortune_draw_completed = false;
  countdown_.freeze(false);
  spin_.restart();
  s_.historyUnreadable = false;  // the launcher has just written the lists
  flight_.reset();
  result_.cancel();
  result_.resetBudget();
  control(QStringLiteral("fortune_win_popup")).setVisible(false);
  control(QStringLiteral("fortune_wheel_glow")).gotoLook(1);
  control(QStringLiteral("inner_circle")).gotoLook(1);
  control(QStringLiteral("timer_blink")).gotoLook(20);
  for (const char* b : {"fortune_double_btn", "fortune_previous_btn", "fortune_clear_btn", "fortune_bet_btn"})
    control(QLatin1String(b)).setVisible(false);
  // The timer belongs to this visit and replaces the earlier one; its tick repeats the stake of a
  // held keypad digit every 150 ms.
  betTimer_ = visit_.timer(150, 0);
  betTimer_->onTick(QStringLiteral("fortune"), [this](int) { fortune_bet_timer_addCoins(); });
  for (int v : table_.coins)
    control(QStringLiteral("fortune_coin_%1").arg(v))
        .on(platform::Input::Click, QStringLiteral("coin"), [this, v](const auto&) {
          g_.fortune_coinValue = v;
          fortune_coin_display_fn();
        });
  fortune_coin_display_fn();
  // Last visit's bet is dropped before betting can open, as opening it offers Repeat whenever the
  // board still has one due.
  board_.forgetRepeat();
  fortune_reset_values_fn();
  fortune_initialLoading_fn();
  wireToggles();
  fortune_setBetMaxvalues(g_.fortune_maxValues);
  shell::clips::wireScanButton(host_, control(shell::clips::scanButtonName()));
  for (const char* b : {"fortune_closeGame", "close_fortune_small"})
    control(QLatin1String(b)).on(platform::Input::Press, QStringLiteral("close"), [this](const auto&) {
      close_fortune_game_fn();
    });
  syncGroup();
}

void FunTarget::wireToggles() {
  wireSwitch(QStringLiteral("fortune_print_enable_btn"), host_.state().print_enabled);
  auto claim = control(QStringLiteral("fortune_claim_enable_btn"));
  // This switch goes back to look 2 on each visit, while the print switch is given the setting
  // kept in the host's state.
  claim.gotoLook(2);
  claim.on(platform::Input::Press, QStringLiteral("toggle"),
           [this](const auto&) { flipSwitch(QStringLiteral("fortune_claim_enable_btn")); });
}

void FunTarget::fortune_initialLoading_fn() {
  fortune_historyfN();
  control(QStringLiteral("fortune_wheel")).setRotation(fortune_wheelAngle[winPosition()]);
  control(QStringLiteral("nextDraw_time")).setText(shell::am_pm_fun(host_.state().next_draw_time));
  showBonus();
  // Each entry comes with a countdown the launcher has just made: the marks start afresh, less
  // those already behind it.
  const int r = countdown_.remaining();
  // The countdown shows from the first moment, not only from its first tick.
  control(QStringLiteral("fortune_time_txt")).setText(countdownText(r));
  // When the period is too far gone for betting, the screen still shows the history, wheel and
  // countdown, but no stake is taken.
  if (enterPeriod()) {
    fortune_enableBetting_fn();
    showMessage(QStringLiteral("place_chip"), {}, 0.8);
    sounds_.playFresh(QStringLiteral("place_bet_sound"));
  }
}

void FunTarget::showBonus() { control(QStringLiteral("inner_circle")).gotoLook(g_.fortune_joker == 2 ? 3 : 13); }

// A scale of 0 leaves the panel's size and place as the last message set them. For a box 200 wide
// centred at 400, a final zoom of 0.5 puts the left edge at 400 - 50 = 350.
void FunTarget::showMessage(const QString& look, const QString& text, double scale) {
  auto panel = control(QStringLiteral("fortune_msg"));
  if (scale > 0) {
    // The box scales about its top-left corner: move it so its centre stays put.
    const QRectF& box = kFortuneMessageBox;
    const double z = scale * kFortuneMessageZoom;
    panel.setScale(z);
    panel.setX(box.center().x() - box.width() * z / 2);
    panel.setY(box.center().y() - box.height() * z / 2);
  }
  shell::clips::showMessage(panel, look, text);
}

void FunTarget::hideMessage() { shell::clips::hideMessage(control(QStringLiteral("fortune_msg"))); }

void FunTarget::close_fortune_game_fn() { leaveToLobby(); }

void FunTarget::leaving(const QString&) {
  // Every server amount that replaced the balance left the board's stakes out of it: they go back.
  if (table_.refundOnLeave) {
    fortune_clearAll_Bets();
  } else {
    // Without the refund the stakes are simply dropped: the balance is not handed to the board,
    // and only the cells are redrawn.
    board_.empty();
    for (int i = 0; i < board_.size(); ++i) fortune_displayCoin_fn(i);
  }
}

void installFunTarget(shell::Host& host) {
  auto game = std::make_shared<FunTarget>(host);
  registerTimedGame(host, funTargetTable().prefix, screens::fortune, game, funTargetDesign(), true);
}

}  // namespace games

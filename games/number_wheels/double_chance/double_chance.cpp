/*
 * Sets up a two-wheel number game on the timed-game core: its table of rules and timings, its
 * countdown marks, the wheel display, and the screen's state on entering and leaving. The
 * constructor wires the draw cycle once. Each setUp() then begins a fresh visit, restores the
 * controls and empties the board, and only at its end lets enterPeriod() decide whether betting
 * opens. Installation keeps the game with the host and puts a check of the last result in front of
 * the start reply's handler.
 */
#include "games/number_wheels/double_chance/double_chance.h"

#include "games/kernel/game_install.h"
#include "games/number_wheels/double_chance/double_chance_design.h"
#include "games/number_wheels/double_chance/double_chance_replies.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "shell/ticket/time_text.h"

#include <algorithm>
#include <cmath>

namespace games {

// Built on the first call and shared from then on. Its launcher row stays null here, because the
// base class binds a copy of its own, so the game id, screen and period must be read from table_.
const TimedGameTable& doubleChanceTable() {
  static const TimedGameTable t = [] {
    TimedGameTable g;
    g.prefix = QStringLiteral("double");
    g.positions = dc::kCells;
    g.coins = {1, 2, 5, 10, 20, 50, 100, 500, 1000};
    g.stakes.tableLimit = 100000;
    // A limit notice wins over a short balance, which alone shows nothing.
    g.stakes.order = {StakeOutcome::DrawLimit, StakeOutcome::TableLimit, StakeOutcome::TopUp};
    g.stakes.silent = {StakeOutcome::TopUp};
    g.stakes.minimumTicket = 2;
    // Double and Triple visit the digits first, Andar before Bahar of each digit, then the
    // numbers, the balance tested cell by cell as it goes down.
    g.doubling.balance = MultiplyBalance::PerPosition;
    for (int j = 0; j < 10; ++j) g.doubling.order << dc::andarCell(j) << dc::baharCell(j);
    for (int n = 0; n < 100; ++n) g.doubling.order << dc::numberCell(n);
    g.result.tries = 5;
    g.result.waitSpendsTry = false;
    g.result.waitMs = 1000;
    g.result.leaveOnFailMessage = true;
    // Only "wait" and true count; a refusal saying "fail" in `msg` leaves.
    g.result.status = {ResultAction::Wait, ResultAction::Apply, ResultAction::Ignore, ResultAction::Ignore,
                       ResultAction::Ignore};
    g.resync = {{30}, true, 10};
    // Seconds that are no whole number within the period make the reply unreadable.
    g.resyncElapsed = [](const shell::ServerReply& r, int period) { return dc::readElapsed(r, period); };
    // If a re-sync takes the count from 20 straight to 9, the close mark at 11 is among those
    // jumped over and still runs, so betting closes.
    g.resyncRunsJumpedMarks = true;
    g.ticksOnlyWhenShown = true;
    g.nextPeriodBeforeShow = true;
    // A ticket refused as expired signs out, leaving the sounds as they are.
    g.expiredToLogin = true;
    g.expiryKeepsSounds = true;
    g.lastCallAt = -1;  // no last call
    // Betting closes at 11 and opens only from 12, so a player entering with exactly 11 seconds
    // left finds it closed instead of opening it on the close mark.
    g.closeAt = 11;
    g.askAt = 5;
    g.reopenFrom = 12;
    g.refundOnLeave = false;
    g.bet = {{QStringLiteral("uid")},
             {QStringLiteral("game_id")},
             {QStringLiteral("dev")},
             {QStringLiteral("game_play"), BetFieldKind::Value},
             {QStringLiteral("bet_andar"), BetFieldKind::CommaList},
             {QStringLiteral("bet_bahar"), BetFieldKind::CommaList},
             {QStringLiteral("bet_double"), BetFieldKind::CommaList},
             {QStringLiteral("current_balance")},
             {QStringLiteral("total_bet")},
             {QStringLiteral("print_stat")}};
    g.ticket.gameCode = QStringLiteral("DC");
    const auto digit = [](int i) { return QString::number(i); };
    // Sections A and B label a cell by its bare digit, D by two digits: index 7 reads 7 in A and
    // 07 in D.
    g.ticket.sections = {{QStringLiteral("A"), QStringLiteral("bet_andar"), {}, digit},
                         {QStringLiteral("B"), QStringLiteral("bet_bahar"), {}, digit},
                         {QStringLiteral("D"), QStringLiteral("bet_double"), {}, [](int i) {
                            return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
                          }}};
    g.claimRule = ClaimStatusRule::TrueOrOne;
    g.claimBalanceKey = QStringLiteral("credit");
    return g;
  }();
  return t;
}

DoubleChance::DoubleChance(shell::Host& host)
    : TimedGame(host, doubleChanceTable(), host.instance<DoubleGroup>().double_chance_timer,
                QStringLiteral("double_win_wait")),
      g_(host.instance<DoubleGroup>()),
      single_(host.scheduler(), kRepeatMs, QStringLiteral("double_single_timer_fn")),
      row_(host.scheduler(), kRepeatMs, QStringLiteral("double_row_timer_fn")),
      column_(host.scheduler(), kRepeatMs, QStringLiteral("double_column_timer_fn")) {
  // The win pop-up is hidden at 170 seconds left. The clock's blink is started at 15, 14, 13 and
  // 12, ending one second before closeOfBetting() stops it at 11.
  std::vector<CountdownMark> marks{{170, [this] { control(QStringLiteral("doublewin_popup")).setVisible(false); }}};
  for (int at = 15; at >= 12; --at) marks.push_back({at, [this] { control(QStringLiteral("time_blink")).play(); }});
  wireDrawCycle(std::move(marks));
  wheels_.setShow([this](WheelAngles a) {
    control(QStringLiteral("double_wheel1")).setRotation(a.tens);
    control(QStringLiteral("double_wheel2")).setRotation(a.units);
  });
  wireBetting();
}

DoubleChance::~DoubleChance() = default;

void DoubleChance::closeOfBetting() {
  // The mark at 12 may have left the blink playing, so it is stopped before being put back on its
  // first look.
  auto blink = control(QStringLiteral("time_blink"));
  blink.stop();
  blink.gotoLook(1);
  remove_betting_double_fn();
  control(QStringLiteral("double_info_txt")).setText(QStringLiteral("No more bets."));
  sounds_.playFresh(QStringLiteral("no_more_sound"));
}

// An index out of range, or one asked for before setUp() has filled the list, gives an empty
// Control instead of reading past the end.
platform::Control DoubleChance::cell(int i) const {
  return i >= 0 && i < static_cast<int>(cells_.size()) ? cells_[i] : platform::Control();
}

void DoubleChance::showTexts() {
  // Up to 15 significant digits without trailing zeros, so a stake of 250 shows as 250, while the
  // balance below shows 250.00.
  control(QStringLiteral("double_total_bet_txt")).setText(QString::number(board_.total(), 'g', 15));
  control(QStringLiteral("double_balance_txt")).setText(QString::number(balance(), 'f', 2));
  syncGroup();
}

// The copy goes one way: the board owns both totals, and a value written only to the group is lost
// at the next call.
void DoubleChance::syncGroup() {
  g_.double_total_bet = board_.total();
  g_.double_previous_total = board_.previousTotal();
}

void DoubleChance::resetState() {
  // The group itself is put back by the launcher's reset, which runs first.
  resetCore();
  single_.end();
  row_.end();
  column_.end();
  s_ = DoubleChanceState{};
  // Copied last, so that the group takes the board's totals as they stand after resetCore().
  syncGroup();
}

void DoubleChance::showPrintError(const QString& text) {
  // The print link names the ticket: "Ticket not printed" with its id.
  if (shown()) control(QStringLiteral("double_info_txt")).setText(text);
}

void DoubleChance::setUp() {
  // Must come before any timer or delay of this entry is made, because begin() cancels everything
  // the visit has recorded so far.
  visit_.begin();
  cells_.clear();
  for (int i = 0; i < dc::kCells; ++i) cells_.push_back(control(dc::cellName(i)));
  result_.cancel();  // nothing of an earlier visit asks on
  // One repeat makes this a one-shot. The visit keeps only a weak reference, so arrow_ is what
  // holds the timer for later starts.
  arrow_ = visit_.timer(kArrowMs, 1);
  arrow_->onComplete(QStringLiteral("wheelArrow_timerComplt"), [this] { wheelArrow_timerComplt(); });
  flight_.reset();
  countdown_.freeze(false);
  s_.messageScale = 1;
  control(QStringLiteral("double_msg")).setScale(1);

  control(QStringLiteral("player_txt")).setText(QStringLiteral("Welcome"));
  // Fixed format without decimals keeps a large count out of exponent form, so 1234567 shows in
  // full.
  control(QStringLiteral("double_unique_id_txt"))
      .setText(QStringLiteral("Game ID: %1").arg(g_.double_game_count, 0, 'f', 0));
  for (const char* n : {"wheel_arrow", "double_tooltip", "doublewin_popup"})
    control(QLatin1String(n)).setVisible(false);
  s_.double_totalwin = 0;
  s_.double_win_recieved = false;
  g_.double_game_rotation_wait = false;
  s_.double_rotation = false;
  s_.randNumA_dbl.clear();
  showTexts();
  auto centre = control(QStringLiteral("doubleCenter"));
  centre.stop();
  centre.gotoLook(1);
  control(QStringLiteral("doubleCenter.box.txt")).setText({});
  auto bonus = control(QStringLiteral("doubleCenter.bonus"));
  bonus.gotoLook(1);
  bonus.setVisible(false);
  // These repeaters were built on the host's scheduler, not through the visit, so begin() above
  // did not stop them.
  single_.end();
  row_.end();
  column_.end();
  for (int k = 1; k <= 4; ++k) control(QStringLiteral("double_wincoin%1").arg(k)).setVisible(false);
  // The chosen coin value goes back to 1, and that coin's button is put on look 2 below; the two
  // must agree.
  g_.double_fun_coin_value = 1;
  double_coins_enable_fn();
  control(QStringLiteral("double_fun_coin_1")).gotoLook(2);
  double_history_fn();
  board_.forgetRepeat();
  double_initial_loading_fn();
  double_clear_all_funct();
  auto blink = control(QStringLiteral("time_blink"));
  blink.stop();
  blink.gotoLook(1);
  result_.resetBudget();

  // The switch lives in the host's state and outlasts the visit, so the button is set from it on
  // every entry, look 2 meaning on.
  control(QStringLiteral("double_print_enable_btn")).gotoLook(host_.state().print_enabled ? 2 : 1);
  control(QStringLiteral("double_print_enable_btn"))
      .on(platform::Input::Press, QStringLiteral("double_print_enable_fn"),
          [this](const auto&) { double_print_enable_fn(); });
  control(QStringLiteral("double_autoclaim_enable_btn")).gotoLook(host_.state().autoClaim_enabled ? 2 : 1);
  control(QStringLiteral("double_autoclaim_enable_btn"))
      .on(platform::Input::Press, QStringLiteral("double_claim_enable_fn"),
          [this](const auto&) { double_claim_enable_fn(); });
  double_setBetMaxvalues(g_.doubles_maxValues, g_.doubles_andarMaxValues, g_.doubles_baharMaxValues);
  shell::clips::wireScanButton(host_, control(shell::clips::scanButtonName()));
  control(QStringLiteral("double_closeGame"))
      .on(platform::Input::Press, QStringLiteral("closeFromDouble"), [this](const auto&) { close_doubleGamefN(); });
  // The entry's betting and result request come last, once the limits and the budget are set.
  if (enterPeriod()) {
    add_betting_double_fn();
    sounds_.playFresh(QStringLiteral("place_bet_sound"));
  }
  syncGroup();
}

void DoubleChance::double_initial_loading_fn() {
  for (int i = 0; i < dc::kCells; ++i) cellLook(i, 1);
  for (int j = 0; j < 10; ++j)
    for (dc::LineKind k : {dc::LineKind::Row, dc::LineKind::Column}) control(dc::Line{k, j}.name()).gotoLook(1);
  // Emptied before showTexts(), which would otherwise show the old total and copy it to the group.
  board_.empty();
  board_.forgetRepeat();
  showTexts();
  control(QStringLiteral("double_info_txt")).setText(QStringLiteral("Place your bets."));
  // A negative position means there is no last result to rest on, and the wheels stay where they
  // are.
  if (g_.double_pos_1 >= 0 && g_.double_pos_2 >= 0) {
    const WheelAngles rest = TwinWheels::rest(static_cast<int>(g_.double_pos_1), static_cast<int>(g_.double_pos_2));
    control(QStringLiteral("double_wheel1")).setRotation(rest.tens);
    control(QStringLiteral("double_wheel2")).setRotation(rest.units);
  }
  control(QStringLiteral("double_nextDraw_time1")).setText(shell::am_pm_fun(host_.state().next_draw_time));
  // The seconds show from the first moment, as the ticks write them, not only from the first tick.
  const int r = std::max(countdown_.remaining(), 0);
  control(QStringLiteral("double_time_txt")).setText(QStringLiteral("%1s").arg(r));
  // The bar's width follows the seconds left, reaching zero with them. The second argument turns
  // true at 10, one second after the close mark.
  showBar(kBarWidth / table_.period() * r, r < 11);
}

void DoubleChance::showMessage(const QString& text) {
  auto box = control(QStringLiteral("double_msg"));
  // Applied for each message, so a change of messageScale takes effect from the next one shown.
  box.setScale(s_.messageScale);
  shell::clips::showMessage(box, QStringLiteral("dynamic"), text);
}

void DoubleChance::close_doubleGamefN() { leaveToLobby(); }

void DoubleChance::leaving(const QString&) {
  for (int k = 1; k <= 4; ++k) {
    auto coin = control(QStringLiteral("double_wincoin%1").arg(k));
    coin.stop();
    coin.gotoLook(1);
  }
  // Ending the visit does not reach these repeaters, so leaving has to end them here or they could
  // run on behind another screen.
  single_.end();
  row_.end();
  column_.end();
  s_.double_rotation = false;
  // Visit::end() leaves this flag alone, so a show cut short by leaving would stay marked as
  // running until the next begin().
  visit_.setShowing(false);
}

// The last result must be a whole number from 0 to 99: 42 passes, while 42.5 and 100 fail. A value
// that cannot be read throws ReplyError, which is turned into false here, so the caller sees a
// plain refusal.
bool DoubleChance::startReplyInTable(const QJsonObject& reply) {
  try {
    const shell::ServerReply r(reply);
    const double last = r.number(QStringLiteral("win_position"));
    return last >= 0 && last <= 99 && last == std::floor(last);
  } catch (const shell::ReplyError&) {
    return false;
  }
}

void installDoubleChance(shell::Host& host) {
  shell::launchers(host);  // the groups and launchers first: the game's countdown hooks into them
  // Kept with the host, where tests and tools find it.
  auto game = host.instance<std::shared_ptr<DoubleChance>>(std::make_shared<DoubleChance>(host));
  // Has to run before the lookup by game id below, which dereferences the entry without testing
  // it.
  registerTimedGame(host, QStringLiteral("double"), screens::doubles, game, doubleChanceDesign());
  // A start reply whose last result lies outside the wheels is unreadable; its history is only shown.
  shell::GameEntry e = *host.gameById(game->table().gameId());
  // The existing handler is captured before being replaced, and it sees only replies that pass the
  // check. Where there is no handler, the reply is refused as well.
  e.takeStartReply = [take = e.takeStartReply](const QJsonObject& reply) {
    return DoubleChance::startReplyInTable(reply) && take && take(reply);
  };
  // The entry was changed as a copy, so it is registered again for the check to take effect.
  host.registerGame(std::move(e));
}

// Looks the game up without creating it, so the result is null when the host holds none. The
// host's shared pointer keeps ownership; callers must not delete what they get.
DoubleChance* findDoubleChance(shell::Host& host) {
  auto* held = host.findInstance<std::shared_ptr<DoubleChance>>();
  return held ? held->get() : nullptr;
}

}  // namespace games

#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"

#include "games/sign_wheels/khelo_rashi/khelo_rashi_design.h"
#include "games/kernel/game_install.h"
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/time_text.h"

#include <QHash>

namespace games {

const TimedGameTable& kheloRashiTable() {
  static const TimedGameTable t = [] {
    TimedGameTable g;
    g.prefix = QStringLiteral("kr");
    g.positions = kSigns;
    g.coins = {5, 10, 50, 100, 500, 1000};
    g.stakes.tableLimit = 100000;
    // The sign's limit first, then the table's; a short balance stakes nothing and says nothing.
    g.stakes.order = {StakeOutcome::DrawLimit, StakeOutcome::TableLimit, StakeOutcome::TopUp};
    g.stakes.silent = {StakeOutcome::TopUp};
    g.stakes.minimumTicket = 5;
    g.doubling.balance = MultiplyBalance::MoreThanTotal;
    g.result.tries = 5;
    g.result.waitSpendsTry = false;
    // Only "wait" and true are answers the wheel can go on with; anything else ends the game
    // rather than leaving the wheel to wait for ever.
    g.result.status.one = ResultAction::Leave;
    g.result.status.fail = ResultAction::Leave;
    g.result.status.other = ResultAction::Leave;
    g.resync.marks = {30};
    g.resync.adoptWhenLevel = true;
    g.resync.closeWhenAheadBy = 10;
    g.resyncClearsTimeFix = true;
    g.resyncKeepsServerSeconds = true;
    g.resyncRunsJumpedMarks = true;
    g.ticksOnlyWhenShown = true;
    g.marksWaitWhileFrozen = true;
    g.periodEndOnlyWhenShown = true;
    g.nextPeriodTakesTimeFix = true;
    g.expiredToLogin = true;
    g.lastCallAt = -1;  // no last call
    g.closeAt = 10;
    g.askAt = 5;
    g.reopenFrom = 11;
    // The result show: pop-up and coins at once, the next betting phase 3 s later, win or not.
    g.win = {0, 3000, 3000};
    g.bet = betLayoutWithLists({QStringLiteral("bet_values")});
    g.ticket.gameCode = QStringLiteral("KR");
    g.ticket.emptyLineAfterTotal = true;
    g.ticket.label = [](int i) { return sign(i).hindiPrint; };
    g.claimRule = ClaimStatusRule::JsonOnly;
    g.claimBalanceKey = QStringLiteral("credit");
    return g;
  }();
  return t;
}

const QList<int>& kheloRashiLine(int line) {
  static const QList<int> lines[kKheloRashiLines] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {0, 4, 8},
                                                     {1, 5, 9},    {2, 6, 10},   {3, 7, 11}};
  static const QList<int> none;
  return line >= 0 && line < kKheloRashiLines ? lines[line] : none;
}

KheloRashi::KheloRashi(shell::Host& host)
    : TimedGame(host, kheloRashiTable(), host.instance<KrGroup>().kr_timer, QStringLiteral("kr_win_wait")),
      g_(host.instance<KrGroup>()),
      spin_({[this](double step) { turnWheel(step); }, [this] { return s_.kr_win_recieved; }}) {
  wireDrawCycle();
  wireBetting();
}

KheloRashi::~KheloRashi() = default;

void KheloRashi::closeOfBetting() {
  if (control(QStringLiteral("kr_print_enable_btn")).look() == 1 && !flight_.busy() && board_.ticketDue()) {
    kr_PurchaseTicket_fn();
  } else if (!flight_.busy()) {
    clearAll_kr_Bets_fn();
  }
  remove_kr_betting();
  sounds_.playShared(&shell::SharedSounds::no_more_bets);
}

void KheloRashi::winShower() {
  control(QStringLiteral("krwin_popup")).setVisible(true);
  control(QStringLiteral("win_txt")).setText(shell::numberText(s_.kr_totalwin));
  shell::clips::playCoinShower(control(QStringLiteral("winCoins")));
}

void KheloRashi::resetState() {
  resetCore();
  s_ = KheloRashiState{};
}

void KheloRashi::showPrintError(const QString& text) {
  if (shown()) info(text);
}

void KheloRashi::setUp() {
  visit_.begin();
  control(QStringLiteral("kr_player_txt")).setText(QStringLiteral("Welcome"));
  control(QStringLiteral("kr_unique_id_txt"))
      .setText(QStringLiteral("Game ID: ") + shell::numberText(g_.kr_game_count));
  s_.firstSpin = true;
  spin_.restart({2, 0.5, 10});
  flight_.reset();
  result_.cancel();
  result_.resetBudget();
  countdown_.freeze(false);
  s_.krCoin_value = 5;
  s_.kr_totalwin = 0;
  s_.kr_rotation_wait = false;
  s_.kr_win_recieved = false;
  for (int i = 1; i <= 4; ++i) {
    auto coin = control(QStringLiteral("kr_wincoin%1").arg(i));
    coin.stop();
    coin.gotoLook(1);
    coin.setVisible(false);
  }
  control(QStringLiteral("krwin_popup")).setVisible(false);
  // initialise_kr
  hideWinAnimation();
  auto bonus = control(QStringLiteral("kr_Bonus_Anim"));
  bonus.stop();
  bonus.gotoLook(1);
  bonus.setVisible(false);
  control(QStringLiteral("kr_balance_txt")).setText(money(balance()));
  board_.empty();
  board_.forgetRepeat();
  for (int i = 0; i < kSigns; ++i) {
    control(QStringLiteral("kr_betpos%1").arg(i)).gotoLook(1);
    control(QStringLiteral("kr_betpos%1.value_txt").arg(i)).setText({});
  }
  control(QStringLiteral("kr_total_bet_txt")).setText({});
  control(QStringLiteral("kr_total_win_txt")).setText({});
  kr_CoinSelectfN(5);
  initialConditions();
  wireToggles();
  // The limits last: a missing or short list leaves cells without a limit, and the set-up ends.
  kr_setBetMaxvalues(g_.kr_maxValues);
  shell::clips::wireScanButton(host_, control(shell::clips::scanButtonName()));
  control(QStringLiteral("kr_close")).on(platform::Input::Press, QStringLiteral("close"), [this](const auto&) {
    kr_closeGame_fn();
  });
}

void KheloRashi::initialConditions() {
  kr_historyfN();
  control(QStringLiteral("kr_Wheel"))
      .setRotation(displayAngle(sign(shell::clampWhole(g_.kr_win_position, 0, 11)).restAngle));
  control(QStringLiteral("kr_DrawTime"))
      .setText(QStringLiteral("D.T : ") + shell::am_pm_fun(host_.state().next_draw_time));
  // The launcher has just made the countdown: its marks start afresh, less those behind it.
  const int r = static_cast<int>(g_.kr_time_remaining);
  // The seconds show from entry on, not only from the first tick.
  showSeconds(r);
  if (enterPeriod()) {
    info(QStringLiteral("Place your bets."));
    add_kr_betting();
    sounds_.playShared(&shell::SharedSounds::place_your_bets);
  }
}

void KheloRashi::wireToggles() {
  wireSwitch(QStringLiteral("kr_autoclaim_enable_btn"), host_.state().autoClaim_enabled);
  wireSwitch(QStringLiteral("kr_print_enable_btn"), host_.state().print_enabled);
}

void KheloRashi::clearWinShow() {
  control(QStringLiteral("krwin_popup")).setVisible(false);
  auto coins = control(QStringLiteral("winCoins"));
  coins.stop();
  coins.setVisible(false);
}

void KheloRashi::message(const QString& text) {
  shell::clips::showMessage(control(QStringLiteral("kr_msg")), QStringLiteral("dynamic"), text);
}

void KheloRashi::kr_closeGame_fn() { leaveToLobby(); }

void KheloRashi::leaving(const QString&) {
  // Stakes still on the board go back, but for those of a ticket under way: the lobby's credit
  // replaces the balance in any case, and one that cannot reach the server shows the rest.
  if (table_.refundOnLeave) board_.clear(balance(), flight_);
  countdown_.freeze(false);
  control(QStringLiteral("kr_hist_pannel")).setVisible(true);
  clearHistoryPane(control(QStringLiteral("kr_hist_pannel")));
  for (int i = 1; i <= 4; ++i) control(QStringLiteral("kr_wincoin%1").arg(i)).gotoLook(1);
}

namespace {
QHash<const shell::Host*, std::weak_ptr<KheloRashi>>& installed() {
  static QHash<const shell::Host*, std::weak_ptr<KheloRashi>> games;
  return games;
}
}  // namespace

KheloRashi* kheloRashi(shell::Host& host) { return installed().value(&host).lock().get(); }

void installKheloRashi(shell::Host& host) {
  auto game = std::make_shared<KheloRashi>(host);
  installed().insert(&host, game);
  registerTimedGame(host, kheloRashiTable().prefix, screens::kr, game, kheloRashiDesign());
}

}  // namespace games

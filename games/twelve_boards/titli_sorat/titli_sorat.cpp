/*
 * Holds the settings that fit the shared twelve-position board to this game, and plays out the end
 * of each draw period. When the countdown ends, betting closes and the slot window turns; then the
 * drawn symbol is shown, then the win, and last a restart asks for the next period. Each step sets
 * up the next one as a callback bound to the current visit, so a step left over from an earlier
 * visit does nothing. The draw is read from drawn_, which must have been received by the time the
 * slot stops; otherwise the game leaves for the lobby.
 */
#include "games/twelve_boards/titli_sorat/titli_sorat.h"
#include "games/twelve_boards/titli_sorat/titli_sorat_definition.h"

#include "games/kernel/draw_restart.h"
#include "games/twelve_boards/titli_sorat/titli_sorat_design.h"
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/server/shell_calls.h"

#include <algorithm>

namespace games {

namespace {

// Both ends are included: a pattern with 1 and 4 gives four names, ending in 1, 2, 3 and 4.
QStringList range(const char* pattern, int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QString::fromLatin1(pattern).arg(i);
  return out;
}

}  // namespace

// Built on the first call and kept from then on, so the game's logic and the screen's design take
// their control names from one and the same table.
const TwelveBoardTable& titliSoratTable() {
  static const TwelveBoardTable t = [] {
    TwelveBoardTable g;
    g.game.prefix = QStringLiteral("LJ");  // the launcher row: id, screen, period, start keys
    g.game.positions = kBoardPositions;
    g.game.bet = betLayoutWithLists({QStringLiteral("bet_values")});
    g.game.claimRule = ClaimStatusRule::JsonOnly;
    g.game.coins = {5, 10, 20, 50, 100, 500, 1000};
    g.firstCoin = 5;
    g.game.stakes.tableLimit = 100000;
    g.game.stakes.order = {StakeOutcome::DrawLimit, StakeOutcome::TopUp, StakeOutcome::TableLimit};
    g.game.result = ResultPolicy{5, false, 1000, {}};  // a "wait" renews the tries, without limit
    g.game.result.status.one = ResultAction::Leave;    // a result is in on the JSON true only
    g.game.ticket.gameCode = QStringLiteral("TS");
    // Positions count from 0 in the code and from 1 on the ticket: index 0 is printed as 1, index
    // 11 as 12.
    g.game.ticket.labelNumber = [](int i) { return i + 1; };
    auto& n = g.names;
    n.position = QStringLiteral("bet%1");
    n.positionText = QStringLiteral("bet");
    n.coin = QStringLiteral("coin_%1");
    n.doubleButton = QStringLiteral("LJ_double_btn");
    n.clearButton = QStringLiteral("LJ_clear_btn");
    n.repeatButton = QStringLiteral("LJ_repeat_btn");
    n.buyButton = QStringLiteral("LJ_bet_btn");
    n.claimButton = QStringLiteral("LJ_claim_btn");
    n.claimField = QStringLiteral("claim_txt");
    n.printToggle = QStringLiteral("LJ_print_enable_btn");
    n.claimToggle = QStringLiteral("LJ_autoclaim_enable_btn");
    n.closeButtons = {QStringLiteral("close_LJ")};
    n.time = QStringLiteral("LJ_time_txt");
    n.nextDraw = QStringLiteral("nextDraw_time");
    n.balance = QStringLiteral("Balance_txt");
    n.total = QStringLiteral("total_bet_txt");
    n.win = QStringLiteral("total_win_txt");
    n.player = QStringLiteral("player_txt");
    n.drawNumber = QStringLiteral("unique_id_txt");
    n.infoLine = QStringLiteral("LJ_info_txt");
    n.strip = QStringLiteral("LJ_msg_box");
    n.popup = QStringLiteral("LJ_msg");
    n.historyPanel = QStringLiteral("LJ_His_pannel");
    n.historyCell = QStringLiteral("his_%1");
    auto& x = g.texts;
    x.welcome = QStringLiteral("Welcome");
    x.drawNumberPrefix = QStringLiteral("Game ID: ");
    x.placeBets = QStringLiteral("Place your bets.");
    x.noMoreBets = QStringLiteral("No More Bets.");
    x.topUp = QStringLiteral("Please top-up your account");
    x.minimumTicket = QStringLiteral("Bet must be 5 or more !");
    x.accepted = QStringLiteral("Your Bet has been Accepted and id is : ");
    x.specifyId = QStringLiteral("Specify your ticket id");
    auto& s = g.sounds;
    s.coinChoice = QStringLiteral("coin_click_snd");
    s.stake = s.groupStake = QStringLiteral("coin_sound");
    s.removal = QStringLiteral("clearsnd");
    s.boardButton = s.buy = QStringLiteral("clicksnd");
    s.claimButton = QStringLiteral("selectSound");
    s.accepted = QStringLiteral("got_my_ticket");
    s.tick = QStringLiteral("tripple_sound");
    // The lists hold indexes from 0 while the buttons speak of numbers from 1. So the even button
    // stakes indexes 1, 3, 5 and so on, which are the numbers 2, 4, 6.
    g.groups = {{QStringLiteral("LJ_even_btn"), {1, 3, 5, 7, 9, 11}},
                {QStringLiteral("LJ_odd_btn"), {0, 2, 4, 6, 8, 10}},
                {QStringLiteral("LJ_upper_btn"), {0, 1, 2, 3, 4, 5}},
                {QStringLiteral("LJ_lower_btn"), {6, 7, 8, 9, 10, 11}}};
    g.topUpNotice = Notice::Strip;
    g.rightPressTakesLast = true;
    g.doubleTellsTopUp = true;
    g.repeatTellsTopUp = true;
    g.togglesFollowSwitches = true;
    g.sendFrom = 5;
    g.tellMinimumBelow = 5;
    g.game.claimBalanceKey = QStringLiteral("credit");
    g.game.resync.marks = {60, 30};
    g.game.expiredToLogin = true;  // a ticket refused as "Expired" shows the login screen
    g.game.lastCallAt = -1;
    // Two digits at least: 7 gives 07 and 120 stays 120. A count below zero is shown as 00.
    g.clockText = [](int r) { return QStringLiteral("%1").arg(std::max(r, 0), 2, 10, QLatin1Char('0')); };
    g.clockColour = QColor(0xff, 0xff, 0xff);
    g.clockUrgentColour = QColor(0xff, 0x00, 0x00);
    g.nextDrawChars = 8;
    g.wonKey = QStringLiteral("won");
    g.bonusKey = QStringLiteral("bonus");
    g.historyKey = QStringLiteral("history");
    g.historyTimeKey = QStringLiteral("fortune_history_time");
    g.historyBonusKey = QStringLiteral("fortune_history_bonus");
    g.historyCells = 9;
    return g;
  }();
  return t;
}

namespace {

// The braces fill BoardGroup by position. The history, the bonus history and the limits share one
// type, so swapping them would still compile and show the wrong values.
BoardGroup boardGroup(shell::Host& host) {
  auto& g = host.instance<LjGroup>();
  return {g.LJTimer, g.LJ_win_position, g.LJ_history, g.LJ_history_time, g.LJ_history_bonus, g.LJ_maxValues};
}

}  // namespace

TitliSorat::TitliSorat(shell::Host& host) : TwelveBoard(host, titliSoratTable(), boardGroup(host)) {}

// Puts back whatever an earlier visit may have left half played. The base class calls it from
// setUp, before the period starts.
void TitliSorat::showSetUp() {
  // The slot stops first, so that no later step turns Item away from look 1 again.
  slot_.stop();
  auto window = control(QStringLiteral("LJ_lot_anim_window"));
  window.setVisible(false);
  window.child(QStringLiteral("Item")).gotoLook(1);
  window.child(QStringLiteral("Bonus")).stop();
  window.child(QStringLiteral("Bonus")).gotoLook(1);
  auto light = control(QStringLiteral("LJ_win_highlight"));
  light.setVisible(false);
  light.child(QStringLiteral("slotAnimation")).gotoLook(1);
  light.child(QStringLiteral("txt_bonus")).setText({});
  // The bursts lit by showWin are put out here; winPopEnded leaves them showing.
  for (const QString& b : range("LJ_bonus_animation%1", 1, 4)) control(b).setVisible(false);
  auto popup = control(QStringLiteral("LJ_youWin_popup"));
  popup.setVisible(false);
  popup.gotoLook(1);
  control(QStringLiteral("LJ_time_txt")).setTextColor(t_.clockColour);
}

// Starts the draw show without asking whether the result is in. The slot's run leaves time for it
// to arrive, and slotEnded makes the check.
void TitliSorat::countdownEnded() {
  shell::clips::hideMessage(control(t_.names.strip));
  setPhase(Phase::Show);
  closeBetting();
  auto window = control(QStringLiteral("LJ_lot_anim_window"));
  window.setVisible(true);
  window.child(QStringLiteral("Bonus")).play();
  host_.stopAllSounds();
  play(QStringLiteral("SlotReelSound"), 5);
  const SlotCycleTiming& timing = slot_.timing();
  // The step timer gets a count of 0 and is ended by the length timer: five ticks of 1000 ms
  // against steps of 100 ms give about fifty changes of symbol.
  slot_.start(
      visit_.timer(timing.stepMs, 0), visit_.timer(timing.lengthMs, timing.lengthTicks),
      [this](int look) { control(QStringLiteral("LJ_lot_anim_window")).child(QStringLiteral("Item")).gotoLook(look); },
      onThisVisit([this] { slotEnded(); }));
}

void TitliSorat::slotEnded() {
  // Without a received draw there is no symbol to stop on and no win to show, so the visit ends
  // here.
  if (!drawn_.received) {
    leave(shell::screens::lobby);
    return;
  }
  host_.stopAllSounds();
  play(QStringLiteral("clearsnd"));
  auto window = control(QStringLiteral("LJ_lot_anim_window"));
  // Looks count from 1 and positions from 0: drawn position 3 is look 4.
  window.child(QStringLiteral("Item")).gotoLook(drawn_.position + 1);
  auto bonus = window.child(QStringLiteral("Bonus"));
  bonus.stop();
  // The multiplier is also the look number. It is held within the looks there are: 0 shows look 1,
  // and 12 with ten looks shows look 10. The inner max keeps the upper bound from falling below
  // the lower one, which std::clamp does not allow.
  bonus.gotoLook(std::clamp(static_cast<int>(drawn_.bonus), 1, std::max(1, bonus.lookCount())));
  // The stopped symbol stands for a second and a half before the window closes over the board.
  visit_.delay(1500, onThisVisit([this] { showWin(); }));
}

void TitliSorat::showWin() {
  control(QStringLiteral("LJ_lot_anim_window")).setVisible(false);
  auto light = control(QStringLiteral("LJ_win_highlight"));
  light.child(QStringLiteral("slotAnimation")).play(2);
  // One light serves all twelve positions, so it is moved to the drawn one before it is made
  // visible.
  const auto target = position(drawn_.position);
  light.setX(target.x());
  light.setY(target.y());
  light.setVisible(true);
  host_.stopAllSounds();
  // Written for a losing draw as well, so that the figure of an earlier win does not stay on the
  // screen.
  control(t_.names.win).setText(plain(drawn_.won));
  if (drawn_.won > 0) {
    play(QStringLiteral("finalbell"));
    auto popup = control(QStringLiteral("LJ_youWin_popup"));
    popup.setVisible(true);
    popup.play(1);
    popup.child(QStringLiteral("win_txt")).setText(plain(drawn_.won));
    shell::clips::playCoinShower(control(QStringLiteral("winCoins")));
    // The bursts need both a win and a multiplier above 1. A losing draw with a multiplier of 3
    // shows it in the slot window only.
    if (drawn_.bonus > 1)
      for (const QString& b : range("LJ_bonus_animation%1", 1, 4)) {
        control(b).setVisible(true);
        control(b).play(2);
      }
  } else {
    play(QStringLiteral("win_sound"));
  }
  // Four ticks of 1000 ms: the result stays up for about four seconds, win or lose, and then
  // winPopEnded clears it.
  winPopTimer_ = visit_.timer(1000, 4);
  winPopTimer_->onComplete(QStringLiteral("LJ_winpop_timercomplete_fn"), onThisVisit([this] { winPopEnded(); }));
  winPopTimer_->start();
}

// Clears the show, closes the books on this draw and only then restarts, so that nothing of the
// old draw is carried into the new period.
void TitliSorat::winPopEnded() {
  auto popup = control(QStringLiteral("LJ_youWin_popup"));
  popup.setVisible(false);
  popup.child(QStringLiteral("win_txt")).setText({});
  auto light = control(QStringLiteral("LJ_win_highlight"));
  light.setVisible(false);
  light.child(QStringLiteral("slotAnimation")).gotoLook(1);
  light.child(QStringLiteral("txt_bonus")).setText({});
  auto& st = host_.state();
  // The draw number moves on here, ahead of the server's answer, so the label already names the
  // coming draw while the restart is under way.
  st.game_count += 1;
  control(t_.names.drawNumber).setText(t_.texts.drawNumberPrefix + plain(st.game_count));
  returnUnsentStakes();
  // The ticket in flight, if any, is cleared by its own reply.
  finishDraw();
  // 0 is a real position, so -1 is what stands for no draw.
  g_.winPosition = -1;
  restart();
}

// Asks the server for the next period while the player stays on the screen. The phase is Starting
// until the answer comes; a refusal and a call to leave both end in the lobby.
void TitliSorat::restart() {
  setPhase(Phase::Starting);
  RestartActions a;
  a.taken = [this] {
    host_.state().time_fix = 0;
    control(t_.names.time).setText({});
    control(t_.names.balance).setText(money(balance()));
    // The period starts from the seconds left when the answer is in, so startPeriod may find it
    // too late to open betting and keep it closed.
    startPeriod(remaining());
  };
  a.refused = [this](const QString&) { leave(shell::screens::lobby); };
  a.leave = [this] { leave(shell::screens::lobby); };
  sendRestart(host_, visit_, *table_.launch, board_, flight_, a, {}, true);
}

// The game object is made once per install, while setUp prepares each entry; what must be fresh on
// entry therefore belongs in showSetUp and not in the constructor.
void installTitliSorat(shell::Host& host) {
  registerBoardGame(host, std::make_shared<TitliSorat>(host), titliSoratDesign());
}

}  // namespace games

/*
 * Runs a visit to a twelve-position board on top of the timed-game core. The constructor wires the
 * betting controls once; setUp puts the screen back on entry and ends in startPeriod, which shows
 * the history and the next draw and opens or closes betting by the seconds left. What differs
 * between the games comes from the table in t_ and from overridden steps such as showSetUp, while
 * the launcher's values are reached through g_.
 */
#include "games/twelve_boards/twelve_board.h"

#include "games/kernel/game_install.h"
#include "games/kernel/agent_ticket.h"
#include "shell/clips/message_box.h"
#include "shell/clips/scan_button.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "shell/ticket/time_text.h"

#include <cmath>

namespace games {

using platform::Input;

namespace {

// What the three boards keep alike in the core's steps.
TimedGameTable kernelPart(const TimedGameTable& game) {
  // Works on a copy, so the game's own table keeps its values. Whatever a game sets for the fields
  // below is overwritten here.
  TimedGameTable t = game;
  t.positions = kBoardPositions;
  t.ticksOnlyWhenShown = true;
  t.resyncClearsTimeFix = true;
  t.resyncRunsJumpedMarks = true;
  t.resyncAtZeroEndsPeriod = true;
  t.resyncBelongsToPeriod = true;
  t.askStartsNextDraw = false;
  t.nextPeriodByTheGame = true;
  return t;
}

}  // namespace

// The core gets the adjusted copy from kernelPart, while t_.game still holds the game's own
// settings; the fields fixed there are not to be read through t_.
TwelveBoard::TwelveBoard(shell::Host& host, const TwelveBoardTable& table, BoardGroup group)
    : TimedGame(host, kernelPart(table.game), group.countdown, table.game.prefix + QStringLiteral("_win")),
      t_(table),
      g_(group) {
  wireDrawCycle();
  coin_ = t_.firstCoin;
  wireBetting();
}

TwelveBoard::~TwelveBoard() = default;

void TwelveBoard::play(const QString& librarySound, int loops) {
  // An empty name means that the game has no sound for this step.
  if (!librarySound.isEmpty()) sounds_.playFresh(librarySound, loops);
}

// The strip is either a plain text control or a message clip. The table says which, and hideStrip
// has to make the same choice.
void TwelveBoard::notice(Notice where, const QString& text) {
  if (where == Notice::Strip && t_.stripIsText)
    control(t_.names.strip).setText(text);
  else if (where == Notice::Strip)
    shell::clips::showTextMessage(control(t_.names.strip), text);
  else
    shell::clips::showMessage(control(t_.names.popup), QStringLiteral("dynamic"), text);
}

void TwelveBoard::hideStrip() {
  if (t_.stripIsText)
    control(t_.names.strip).setText({});
  else
    shell::clips::hideMessage(control(t_.names.strip));
}

// The check is bound to the visit that is current when the callback is wrapped, not when it runs.
// Wrap it at the moment of scheduling: a delay started in one visit then stays silent in the next.
std::function<void()> TwelveBoard::onThisVisit(std::function<void()> fn) {
  return [alive = visit_.stillCurrent(), fn = std::move(fn)] {
    if (alive()) fn();
  };
}

void TwelveBoard::resetState() {
  // The group itself is put back by the launcher's reset, which runs first.
  resetCore();
  drawn_ = {};
  coin_ = t_.firstCoin;
  setPhase(Phase::Closed);
}

void TwelveBoard::showPrintError(const QString& text) {
  // The text handed in is not shown; the notice is made from the last ticket instead.
  Q_UNUSED(text)
  if (shown()) notice(Notice::Strip, ticketNotPrinted(lastTicket_));
}

// Runs once, from the constructor. The handlers are gathered in betting_, so that openBetting and
// closeBetting can switch them all together.
void TwelveBoard::wireBetting() {
  for (int i = 0; i < kBoardPositions; ++i) {
    const QString pos = t_.names.position.arg(i);
    betting_.add(pos, Input::Press, [this, i](const auto&) { stakeOne(i); });
    betting_.add(pos, Input::RightPress, [this, i](const auto&) { removeStake(i); });
  }
  // Coins that are always live are left out here and wired in setUp, outside betting_, so closing
  // the betting does not take them away.
  if (!t_.coinsAlwaysLive)
    for (int v : table_.coins)
      betting_.add(t_.names.coin.arg(v), Input::Click, [this, v](const auto&) { selectCoin(v); });
  for (const GroupBet& g : t_.groups) betting_.add(g.button, Input::Press, [this, g](const auto&) { stakeGroup(g); });
  betting_.add(t_.names.doubleButton, Input::Press, [this](const auto&) { doubleBoard(); });
  betting_.add(t_.names.clearButton, Input::Press, [this](const auto&) { clearBoard(); });
  betting_.add(t_.names.repeatButton, Input::Click, [this](const auto&) { repeatBoard(); });
  betting_.add(t_.names.buyButton, Input::Press, [this](const auto&) { sendTicket(); });
  betting_.add(t_.names.claimButton, Input::Press, [this](const auto&) { claim(true); });
  betting_.add(t_.names.claimField, Input::KeyDown, [this](const platform::InputEvent& ev) {
    if (shown() && (ev.key == Qt::Key_Return || ev.key == Qt::Key_Enter)) claim(false);
  });
}

void TwelveBoard::setUp() {
  // Comes first: from here on, callbacks wrapped during the previous visit no longer count as
  // current.
  visit_.begin();
  result_.cancel();
  const auto& n = t_.names;
  control(n.player).setText(t_.texts.welcome);
  control(n.drawNumber).setText(t_.texts.drawNumberPrefix + plain(host_.state().game_count));
  if (!t_.stripIsText) control(n.strip).gotoLook(1);
  flight_.reset();
  finishDraw();
  result_.resetBudget();
  showSetUp();
  control(n.win).setText({});
  control(n.balance).setText(money(balance()));
  board_.forgetRepeat();
  resetBoard();
  // All coins go back to look 1 before the first coin gets look 2, so the choice of an earlier
  // visit does not stay marked beside it.
  for (int v : table_.coins) control(n.coin.arg(v)).gotoLook(1);
  coin_ = t_.firstCoin;
  control(n.coin.arg(coin_)).gotoLook(2);
  if (t_.coinsAlwaysLive)
    for (int v : table_.coins)
      control(n.coin.arg(v)).on(Input::Click, QStringLiteral("coin"), [this, v](const auto&) { selectCoin(v); });
  // Look 2 is the look these buttons have while betting is closed; openBetting changes those that
  // can be used.
  if (t_.buttonLooks)
    for (const QString& b : {n.doubleButton, n.clearButton, n.repeatButton, n.buyButton, n.infoButton})
      control(b).gotoLook(2);
  for (const GroupBet& g : t_.groups)
    if (t_.buttonLooks) control(g.button).gotoLook(2);

  auto& st = host_.state();
  auto print = control(n.printToggle);
  auto autoClaim = control(n.claimToggle);
  // A game whose toggles do not follow the switches shows both at look 2 on entry, whatever is
  // stored, and a press leaves the stored switches alone.
  print.gotoLook(!t_.togglesFollowSwitches || st.print_enabled ? 2 : 1);
  autoClaim.gotoLook(!t_.togglesFollowSwitches || st.autoClaim_enabled ? 2 : 1);
  for (const QString& name : {n.printToggle, n.claimToggle}) {
    const bool isPrint = name == n.printToggle;
    control(name).on(Input::Press, QStringLiteral("toggle"), [this, name, isPrint](const auto&) {
      const bool on = flipSwitch(name);
      if (!t_.togglesFollowSwitches) return;
      (isPrint ? host_.state().print_enabled : host_.state().autoClaim_enabled) = on;
    });
  }
  board_.setLimits(g_.maxValues);
  shell::clips::wireScanButton(host_, control(shell::clips::scanButtonName()));
  for (const QString& b : n.closeButtons)
    control(b).on(Input::Press, QStringLiteral("close"), [this](const auto&) { leaveToLobby(); });

  // The entry's countdown was made by the launcher just now.
  control(n.time).setText(t_.clockText(countdown_.remaining()));
  // Must stay last: it may open betting at once, which needs the board reset, the coin chosen and
  // the limits set.
  startPeriod(countdown_.remaining());
}

// Used on entry and after a restart alike, so it has to cope with any number of seconds left, not
// just a full period.
void TwelveBoard::startPeriod(int r, bool withCall) {
  showHistory();
  showNextDraw();
  beginPeriod();
  marks_.skipFrom(r);  // what those marks do, the entry does here
  if (r >= table_.reopenFrom) {
    setPhase(Phase::Betting);
    openBetting();
    notice(Notice::Strip, t_.texts.placeBets);
    if (withCall) play(QStringLiteral("place_bet_sound"));
  } else {
    setPhase(Phase::Closed);
    closeBetting();
    // The ask mark has been skipped above if it is already past, so the result is asked for here.
    // Between askAt and reopenFrom betting stays closed and the mark is still to come.
    if (r <= table_.askAt) askResult();
  }
}

void TwelveBoard::openBetting() {
  betting_.open();
  if (!t_.buttonLooks) {
    bettingOpened();
    return;
  }
  const auto& n = t_.names;
  for (const GroupBet& g : t_.groups) control(g.button).gotoLook(1);
  for (const QString& b : {n.doubleButton, n.repeatButton, n.clearButton, n.buyButton}) control(b).gotoLook(2);
  control(n.infoButton).gotoLook(1);
  // Repeat is the one button of the four that may light up at once, if the board allows it with
  // this balance.
  if (board_.repeatShown(balance())) control(n.repeatButton).gotoLook(1);
  bettingOpened();
}

void TwelveBoard::closeBetting() {
  if (shown()) betting_.close();
  if (!t_.buttonLooks) return;
  const auto& n = t_.names;
  control(n.win).setText({});
  // A result may be in before betting closes. Its win must survive until it is shown, so the
  // amount is zeroed only while no draw has been received.
  if (!drawn_.received) drawn_.won = 0;
  for (const GroupBet& g : t_.groups) control(g.button).gotoLook(2);
  for (const QString& b : {n.doubleButton, n.repeatButton, n.clearButton, n.buyButton, n.infoButton})
    control(b).gotoLook(2);
}

// Each cell is emptied before its entry is looked at, so an old draw does not show through. With a
// time for each entry, a history of 3, NaN, 7 gives look 4, a hidden cell and look 8.
void TwelveBoard::showHistory() {
  for (int i = 0; i < t_.historyCells; ++i) {
    auto cell = control(t_.names.historyCell.arg(i));
    cell.setVisible(false);
    cell.child(QStringLiteral("txt_time")).setText({});
    cell.child(QStringLiteral("txt_bonus")).setText({});
    cell.gotoLook(1);
    if (i >= g_.history.size() || std::isnan(g_.history.at(i))) continue;  // no draw: the cell stays hidden
    // An entry the strip cannot draw ends it there; the cells drawn before it stay.
    const double drawnAt = g_.history.at(i);
    if (drawnAt < 0 || drawnAt >= kBoardPositions || drawnAt != std::floor(drawnAt) || i >= g_.historyTime.size())
      return;
    cell.child(QStringLiteral("txt_time")).setText(shell::convertToAMPM(g_.historyTime.at(i)));
    cell.gotoLook(static_cast<int>(drawnAt) + 1);
    cell.setVisible(true);
  }
}

void TwelveBoard::showNextDraw() {
  // Zero shows the stored time as it is; any other value sends it through am_pm_fun.
  if (t_.nextDrawChars == 0) {
    control(t_.names.nextDraw).setText(t_.nextDrawPrefix + host_.state().next_draw_time);
    return;
  }
  control(t_.names.nextDraw).setText(t_.nextDrawPrefix + shell::am_pm_fun(host_.state().next_draw_time));
}

void TwelveBoard::leaving(const QString&) {
  // The server never had the stakes left on the board: they go back, so the balance stays the
  // server's.
  board_.clear(balance(), flight_);
}

// The prefix and the screen come from the game's own table, so the caller brings only the game and
// its design.
void registerBoardGame(shell::Host& host, const std::shared_ptr<TwelveBoard>& game, platform::Design design) {
  registerTimedGame(host, game->kernelTable().prefix, game->kernelTable().screen(), game, std::move(design));
}

}  // namespace games

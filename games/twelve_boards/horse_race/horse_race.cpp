/*
 * Runs a twelve-horse betting game on the shared TwelveBoard: one table holds its rules, control
 * names and texts, and the HorseRace methods add what the race needs. The last seconds swap the
 * betting window for the start countdown, and the race starts once both the countdown has ended
 * and a result is in, whichever comes last. A reply's race legs are first read into read_ and
 * become the current ones only when the result is taken. The history then shows the past winners,
 * and a restart fetches fresh draw data or leaves for the lobby.
 */
#include "games/twelve_boards/horse_race/horse_race.h"

#include "games/kernel/draw_restart.h"
#include "games/twelve_boards/horse_race/horse_race_design.h"
#include "shell/host/screens.h"
#include "games/twelve_boards/horse_race/horse_race_definition.h"
#include "shell/launchers/reply_keys.h"

#include <algorithm>
#include <cmath>

namespace games {

using platform::Input;

// Indexed by board position from 0, while the screen shows the position plus one: APOLLO at index
// 4 is horse 5.
const QStringList kHorseNames{QStringLiteral("THUNDER"), QStringLiteral("BLAZE"),  QStringLiteral("STORM"),
                              QStringLiteral("COMET"),   QStringLiteral("APOLLO"), QStringLiteral("RAJA"),
                              QStringLiteral("SULTAN"),  QStringLiteral("TOOFAN"), QStringLiteral("BIJLI"),
                              QStringLiteral("CHETAK"),  QStringLiteral("VAYU"),   QStringLiteral("HERO")};

// The table is filled once, on the first call, and every later call returns the same object, so
// the reference given to the TwelveBoard base stays valid.
const TwelveBoardTable& horseRaceTable() {
  static const TwelveBoardTable t = [] {
    TwelveBoardTable g;
    g.game.prefix = QStringLiteral("hrs");  // the launcher row: id, screen, period, start keys
    g.game.positions = kBoardPositions;
    g.game.bet = betLayoutWithLists({QStringLiteral("bet_values")});
    g.game.claimRule = ClaimStatusRule::JsonOnly;
    g.game.coins = {2, 5, 10, 50, 100, 500, 1000};
    g.firstCoin = 5;
    g.game.stakes.tableLimit = 100000;
    // A short balance or a late press refuses in silence.
    g.game.stakes.order = {StakeOutcome::DrawLimit, StakeOutcome::TableLimit, StakeOutcome::TopUp};
    g.game.stakes.silent = {StakeOutcome::TopUp};
    g.game.doubling = MultiplyRules{2, MultiplyBalance::PerPosition, true, {}};
    g.game.result = ResultPolicy{5, false, 2000, {}};  // a "wait" renews the tries, without limit
    g.game.result.status.one = ResultAction::Leave;    // a result is in on the JSON true only
    g.game.ticket.gameCode = QStringLiteral("HR");
    // Positions count from 0 but tickets count from 1, so position 11 prints as 12.
    g.game.ticket.labelNumber = [](int i) { return i + 1; };
    g.game.resync.marks = {30};
    g.game.lastCallAt = -1;
    g.game.claimBalanceKey = QStringLiteral("credit");
    auto& n = g.names;
    n.position = QStringLiteral("bet%1");
    n.positionText = QStringLiteral("chips_txt");
    n.coin = QStringLiteral("coin%1");
    n.doubleButton = QStringLiteral("double_btn");
    n.clearButton = QStringLiteral("clear_btn");
    n.repeatButton = QStringLiteral("rebet_btn");
    n.buyButton = QStringLiteral("bet_btn");
    n.claimButton = QStringLiteral("hrs_Claim_btn");
    n.claimField = QStringLiteral("hrseClaim_txt");
    n.printToggle = QStringLiteral("hrs_print_enable_btn");
    n.claimToggle = QStringLiteral("hrs_claim_enable_btn");
    n.closeButtons = {QStringLiteral("close_hrs"), QStringLiteral("close_hrs_small")};
    n.time = QStringLiteral("timer_txt");
    n.nextDraw = QStringLiteral("nextDraw_time");
    n.balance = QStringLiteral("hrse_balance_txt");
    n.total = QStringLiteral("totText");
    n.win = QStringLiteral("TotalWon");
    n.player = QStringLiteral("hrse_player_txt");
    n.drawNumber = QStringLiteral("hrse_unique_id_txt");
    n.infoLine = QStringLiteral("hrs_infoTxt");
    // The info line and the strip name the same control, so a text written to one replaces the
    // other's.
    n.strip = QStringLiteral("hrs_infoTxt");
    n.popup = QStringLiteral("hrs_msg");
    n.historyPanel = QStringLiteral("hrs_history");
    n.historyCell = QStringLiteral("history_box_%1");
    auto& x = g.texts;
    x.welcome = QStringLiteral("Welcome");
    x.placeBets = QStringLiteral("Place Your Bets.");
    x.minimumTicket = QStringLiteral("Bet must be 2 or more !");
    x.accepted = QStringLiteral("Your Bet has been Accepted and id is : ");
    x.specifyId = QStringLiteral("Specify your ticket id");
    x.cleared = QStringLiteral("Place Your Bets.");
    auto& s = g.sounds;
    s.stake = s.groupStake = QStringLiteral("coin_sound");
    s.buy = QStringLiteral("clicksnd");
    s.clear = QStringLiteral("place_bet_sound");
    s.claimButton = QStringLiteral("selectSound");
    s.accepted = QStringLiteral("got_my_ticket");
    s.tick = QStringLiteral("tripple_sound");
    // Groups list positions, not horse numbers, which is why the odd group holds even indexes: 0,
    // 2 and 4 are horses 1, 3 and 5.
    g.groups = {{QStringLiteral("firstSix"), {0, 1, 2, 3, 4, 5}},
                {QStringLiteral("secondSix"), {6, 7, 8, 9, 10, 11}},
                {QStringLiteral("horseOdd"), {0, 2, 4, 6, 8, 10}},
                {QStringLiteral("horseEven"), {1, 3, 5, 7, 9, 11}}};
    g.rightPressTakesLast = true;
    g.clearedTotalText = QStringLiteral("0");
    g.emptyTotalText = QStringLiteral("0");
    g.togglesFollowSwitches = false;
    g.stripIsText = true;
    g.stakeClearsStrip = true;
    g.singleStakeClearsWin = false;
    g.coinsAlwaysLive = true;
    // markClose sends a board only from this total. It and tellMinimumBelow must agree with the
    // minimum named in the minimumTicket text.
    g.sendFrom = 2;
    g.tellMinimumBelow = 2;
    // A countdown that has run below zero still shows 0.
    g.clockText = [](int r) { return QString::number(std::max(r, 0)); };
    g.clockColour = QColor(0xff, 0xff, 0xff);
    g.clockUrgentColour = QColor(0xff, 0x3b, 0x3b);
    g.nextDrawChars = 0;  // as sent
    g.resultCarriesDrawNumber = false;
    g.wonKey = QStringLiteral("won");
    g.bonusKey = QStringLiteral("bonus");
    g.historyKey = QStringLiteral("history");
    g.historyTimeKey = QStringLiteral("history_time");
    g.historyBonusKey = QStringLiteral("history_bonus");
    g.historyCells = 10;
    return g;
  }();
  return t;
}

namespace {

// The fields are matched by position, so their order must follow BoardGroup's. The draw number is
// not among them, so showDrawNumber and restart take it from HrsGroup themselves.
BoardGroup boardGroup(shell::Host& host) {
  auto& g = host.instance<HrsGroup>();
  return {g.hrs_gameTimer, g.hrs_win_position, g.hrs_history, g.hrs_history_time, g.hrs_historyBonus, g.hrs_maxValues};
}

// Each number is both the count of horses picked and the ending of a button name. None may exceed
// the twelve positions, as the picks are distinct.
constexpr int kRandomPicks[] = {2, 4, 8, 10};

}  // namespace

// The gate still lets a stake through at 10 seconds and refuses it from 9 on. The random buttons
// capture their count by value because the handlers run long after the loop: horseRandom4 calls
// stakeRandom(4).
HorseRace::HorseRace(shell::Host& host) : TwelveBoard(host, horseRaceTable(), boardGroup(host)) {
  // Single, group and random stakes close with ten seconds left, whatever the board shows.
  board_.setGate([this] { return remaining() >= 10; });
  for (int n : kRandomPicks)
    betting_.add(QStringLiteral("horseRandom%1").arg(n), Input::Press, [this, n](const auto&) { stakeRandom(n); });
}

// The picks go through stakeGroup as a group without a name, so they are staked the same way as
// the fixed groups.
void HorseRace::stakeRandom(int n) {
  stakeGroup({QString(), pickDistinct(n, kBoardPositions, host_.services().random)});
}

void HorseRace::showDrawNumber() {
  control(t_.names.drawNumber).setText(plain(host_.instance<HrsGroup>().hrs_game_count));
}

// Puts the whole screen back to rest, whatever a broken-off race left behind. Clearing raceWait_
// matters most: left set, the next result taken would start a race at once.
void HorseRace::showSetUp() {
  raceWait_ = false;
  runningOff_ = 0;
  leg_.fill(0);
  auto track = control(QStringLiteral("movingBaground"));
  track.stop();
  track.gotoLook(1);
  track.setVisible(false);
  auto scene = control(QStringLiteral("horse_baground"));
  scene.setX(3000);
  scene.child(QStringLiteral("winner_icon")).setVisible(false);
  control(QStringLiteral("photo_board")).setVisible(true);
  control(QStringLiteral("race_start")).setVisible(false);
  control(t_.names.total).setText(QStringLiteral("0"));
  control(t_.names.win).setText(QStringLiteral("0"));
  showDrawNumber();
  control(t_.names.time).setText(t_.clockText(remaining()));
  auto pointer = control(QStringLiteral("pointer_winner"));
  control(QStringLiteral("pointer_winner_txt")).setText({});
  pointer.gotoLook(2);
  pointer.setVisible(false);
  // The leader board at rest: horses 1 to 12 in their places.
  for (int i = 0; i < kHorses; ++i) control(QStringLiteral("firstCheck_%1").arg(i)).gotoLook(i + 1);
  control(QStringLiteral("hrs_bettingWindow")).setVisible(true);
}

// Brings back the window that closingTick hid and shows a coin for each value in the table, so 50
// makes coin50 visible.
void HorseRace::bettingOpened() {
  control(QStringLiteral("hrs_bettingWindow")).setVisible(true);
  showDrawNumber();
  showNextDraw();
  for (int v : table_.coins) control(t_.names.coin.arg(v)).setVisible(true);
  control(t_.names.total).setText(QStringLiteral("0"));
  control(t_.names.win).setText(QStringLiteral("0"));
  control(t_.names.balance).setText(money(balance()));
}

// Each tick sets the full starting scene again instead of relying on an earlier one, so the scene
// is right whichever tick comes first.
void HorseRace::closingTick(int r) {
  control(t_.names.win).setText(QStringLiteral("0"));
  control(t_.names.total).setText(plain(board_.total()));
  auto window = control(QStringLiteral("hrs_bettingWindow"));
  // The window is still visible only on the first closing tick, which makes the start sound play
  // once. The test has to come before the window is hidden.
  if (window.visible()) play(QStringLiteral("horse_start_sound"));
  window.setVisible(false);
  auto start = control(QStringLiteral("race_start"));
  // Its looks count 10 down to 1; the last tick shows the last of them.
  start.gotoLook(std::clamp(r, 1, std::max(1, start.lookCount())));
  start.setVisible(true);
  control(QStringLiteral("horse_baground")).setX(3000);
  control(QStringLiteral("gate")).setX(0);
  auto track = control(QStringLiteral("movingBaground"));
  track.stop();
  track.gotoLook(1);
  track.setVisible(true);
}

// With printing switched off for the terminal, stakes left on the board are sent at the close,
// provided no ticket is in flight and the total is at least 2.
void HorseRace::markClose() {
  // The terminal-wide switch decides, not this screen's toggle.
  if (!host_.state().print_enabled && !flight_.busy() && board_.total() >= t_.sendFrom) sendTicket();
  // Only the betting phase moves to closed, so a screen already in another phase is not pulled
  // back.
  if (phase_ == Phase::Betting) setPhase(Phase::Closed);
}

// Any horses still moving are stopped before the new race. If the result is not in yet, raceWait_
// leaves the start to resultTaken.
void HorseRace::countdownEnded() {
  if (!shown()) return;
  stopHorses();
  control(QStringLiteral("race_start")).setVisible(false);
  setPhase(Phase::Show);
  if (drawn_.received)
    startRace();
  else
    raceWait_ = true;
}

// Reading into read_ leaves legs_ untouched, so a reply that cannot be read does not disturb the
// legs in use.
void HorseRace::readResult(const shell::ServerReply& r) {
  const double number = r.number(QStringLiteral("winNumber"));  // checked on the board already
  read_ = readRaceLegs(r, static_cast<int>(number));
}

// The new legs and zeroed leg positions must be in place before startRace. The wait flag is
// cleared first, so a further result cannot start the race again.
void HorseRace::resultTaken() {
  legs_ = read_;
  leg_.fill(0);
  if (raceWait_) {
    raceWait_ = false;
    startRace();
  }
}

// Index 0 is the newest draw. It fills both the first history box and the last winner panel.
void HorseRace::showHistory() {
  const auto& h = g_.history;
  auto last = control(QStringLiteral("lastWinHorse"));
  const QStringList lastTexts{QStringLiteral("lastHorseNo"), QStringLiteral("lastHorseTime"),
                              QStringLiteral("lastHorseName"), QStringLiteral("lastHorseBonus")};
  // NaN, the mark of a draw not made, fails the comparisons here, as do 12 and 2.5.
  auto valid = [](double v) { return v >= 0 && v < kHorses && v == std::floor(v); };
  // The newest draw not made, or not a horse: no last winner to show.
  if (h.isEmpty() || !valid(h.at(0))) {
    last.setVisible(false);
    for (const QString& t : lastTexts) control(t).setText({});
    if (h.isEmpty()) return;
  }
  for (int i = 0; i < t_.historyCells; ++i) {
    auto box = control(t_.names.historyCell.arg(i));
    // The box is hidden before the entry is checked, so an entry that cannot be shown does not
    // leave an older winner in it.
    box.setVisible(false);
    if (i >= h.size() || std::isnan(h.at(i))) continue;  // no draw: the box stays hidden
    // A drawing that cannot go on stops where it is.
    if (!valid(h.at(i)) || i >= g_.historyTime.size()) return;
    const int horseIndex = static_cast<int>(h.at(i));
    box.gotoLook(horseIndex + 1);
    box.setVisible(true);
    box.child(QStringLiteral("winNo")).setText(QString::number(horseIndex + 1));
    box.child(QStringLiteral("bns")).setText({});
    box.child(QStringLiteral("time")).setText(g_.historyTime.at(i));
  }
  // A newest entry of NaN only skips its box in the loop and so gets this far; the panel was
  // hidden above and stays so.
  if (!valid(h.at(0))) return;
  const int newest = static_cast<int>(h.at(0));
  last.gotoLook(newest + 1);
  last.setVisible(true);
  auto number = control(QStringLiteral("lastHorseNo"));
  number.setText(QString::number(newest + 1));
  // Odd horse numbers are red and even ones black: index 4 is horse 5, in red.
  number.setTextColor((newest + 1) % 2 == 1 ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
  control(QStringLiteral("lastHorseTime")).setText(g_.historyTime.value(0));
  control(QStringLiteral("lastHorseName")).setText(kHorseNames.value(newest));
  control(QStringLiteral("lastHorseBonus")).setText({});
}

// The keys write into the shared HrsGroup, so showDrawNumber in the taken action reads the draw
// number the reply brought. A refusal and a leave both end in the lobby.
void HorseRace::restart() {
  setPhase(Phase::Starting);
  auto& g = host_.instance<HrsGroup>();
  // The limits stay the result's; the restart carries none.
  const shell::KeyMap keys{shell::drawsKey(QStringLiteral("history"), g.hrs_history),
                           shell::drawsKey(QStringLiteral("history_bonus"), g.hrs_historyBonus),
                           shell::drawTimesKey(QStringLiteral("history_time"), g.hrs_history_time),
                           shell::numberKey(QStringLiteral("game_play"), g.hrs_game_count)};
  RestartActions a;
  a.taken = [this] {
    host_.state().time_fix = 0;
    control(t_.names.time).setText(t_.clockText(remaining()));
    showDrawNumber();
    startPeriod(remaining(), false);
  };
  a.refused = [this](const QString&) { leave(shell::screens::lobby); };
  a.leave = [this] { leave(shell::screens::lobby); };
  sendRestart(host_, visit_, *table_.launch, board_, flight_, a, keys);
}

// The screen keeps using the host it is given here, so the host must outlive it.
void installHorseRace(shell::Host& host) {
  registerBoardGame(host, std::make_shared<HorseRace>(host), horseRaceDesign());
}

}  // namespace games

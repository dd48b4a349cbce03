/*
 * Plays each draw as a chain of callbacks: the countdown's end starts the highlight, the highlight
 * stops on the drawn position, its symbol flies to the centre, the win is shown, and betting
 * reopens or stays closed. The highlight may start before the result is in, because it asks drawn_
 * for its target as it goes. The next period is already counting while the show plays, so the end
 * of the show has to look at the time left. The settings table is shared by the board's logic and
 * its design.
 */
#include "games/twelve_boards/ping_pong/ping_pong.h"
#include "games/twelve_boards/ping_pong/ping_pong_definition.h"

#include "games/twelve_boards/ping_pong/ping_pong_design.h"
#include "shell/clips/coin_shower.h"
#include "shell/design/game_kit.h"
#include "shell/host/screens.h"

#include <algorithm>

namespace games {

// The position sounds, by index.
const QStringList kPingPongSounds{
    QStringLiteral("titli_snd_lion"),    QStringLiteral("titli_snd_bird"),   QStringLiteral("titli_snd_cat"),
    QStringLiteral("titli_snd_koel"),    QStringLiteral("titli_snd_crow"),   QStringLiteral("titli_snd_goat"),
    QStringLiteral("titli_snd_rooster"), QStringLiteral("titli_snd_horse"),  QStringLiteral("titli_snd_dog"),
    QStringLiteral("titli_snd_cow"),     QStringLiteral("titli_snd_monkey"), QStringLiteral("titli_snd_elephant")};

// Built on the first call and the same object afterwards, so the screen and pingPongDesign work
// from identical control names.
const TwelveBoardTable& pingPongTable() {
  static const TwelveBoardTable t = [] {
    TwelveBoardTable g;
    g.game.prefix = QStringLiteral("pingpong");  // the launcher row: id, screen, period, start keys
    g.game.positions = kBoardPositions;
    g.game.bet = betLayoutWithLists({QStringLiteral("bet_values")});
    g.game.claimRule = ClaimStatusRule::JsonOnly;
    g.game.coins = {2, 5, 10, 20, 50, 100, 500, 1000};
    g.firstCoin = 2;
    g.game.stakes.tableLimit = 100000;
    g.game.stakes.order = {StakeOutcome::TopUp, StakeOutcome::DrawLimit, StakeOutcome::TableLimit};
    g.groupOrder = {StakeOutcome::DrawLimit, StakeOutcome::TableLimit, StakeOutcome::TopUp};
    g.groupSkipsShortBalance = true;
    g.game.result = ResultPolicy{5, true, 1000, {}};  // waits and failures share one budget per draw
    g.game.result.status.one = ResultAction::Leave;   // a result is in on the JSON true only
    g.game.ticket.gameCode = QStringLiteral("PP");
    // Positions count from 0 in the code and from 1 on the ticket: index 11 is labelled 12.
    g.game.ticket.labelNumber = [](int i) { return i + 1; };
    auto& n = g.names;
    n.position = QStringLiteral("pingpong_bet%1");
    n.positionText = QStringLiteral("bet_txt");
    n.coin = QStringLiteral("pingpong_coin%1");
    n.doubleButton = QStringLiteral("pingpong_btn_double");
    n.clearButton = QStringLiteral("pingpong_btn_clear");
    n.repeatButton = QStringLiteral("pingpong_btn_repeat");
    n.buyButton = QStringLiteral("pingpong_btn_bet");
    n.infoButton = QStringLiteral("pingpong_btn_info");
    n.claimButton = QStringLiteral("pingpong_claim_btn");
    n.claimField = QStringLiteral("pingpong_claim_txt");
    n.printToggle = QStringLiteral("pingpong_print_enable_btn");
    n.claimToggle = QStringLiteral("pingpong_claim_enable_btn");
    n.closeButtons = {QStringLiteral("close_png"), QStringLiteral("close_pingpong_small")};
    n.time = QStringLiteral("pingpong_time_txt");
    n.nextDraw = QStringLiteral("nextDraw_time");
    n.balance = QStringLiteral("pingpong_balance_txt");
    n.total = QStringLiteral("pingpong_total_bet_txt");
    n.win = QStringLiteral("pingpong_total_win_txt");
    n.player = QStringLiteral("player_txt");
    n.drawNumber = QStringLiteral("unique_id_txt");
    n.strip = QStringLiteral("pingpong_msg");
    n.popup = QStringLiteral("ping_msg");
    n.historyPanel = QStringLiteral("pingpong_history");
    n.historyCell = QStringLiteral("pingpong_his%1");
    auto& x = g.texts;
    x.welcome = QStringLiteral("Welcome ");
    x.placeBets = QStringLiteral("Place Your Bets.");
    x.noMoreBets = QStringLiteral("No More Bets.");
    x.lastChance = QStringLiteral("Last Chance");
    x.topUp = QStringLiteral("Top Up Your Account");
    x.minimumTicket = QStringLiteral("Bet must be 2 or more !");
    x.accepted = QStringLiteral("Bet Accepted with ID: ");
    x.specifyId = QStringLiteral("Specify your ticket id");
    auto& s = g.sounds;
    s.stake = QStringLiteral("bet_sound");
    s.accepted = QStringLiteral("got_my_ticket");
    s.tick = QStringLiteral("tic_sound");
    // These are indices, so the odd group holds the even ones: index 0 carries number 1, index 2
    // number 3.
    g.groups = {{QStringLiteral("pingpong_btn_odd"), {0, 2, 4, 6, 8, 10}},
                {QStringLiteral("pingpong_btn_even"), {1, 3, 5, 7, 9, 11}}};
    g.topUpNotice = Notice::Strip;
    g.stakedLook = 0;
    // The theme in the design gives each position five looks and names 5 as the doubled one too;
    // the two must change together.
    g.doubledLook = 5;
    g.buttonLooks = true;
    g.clearedTotalText = QStringLiteral("0");
    g.togglesFollowSwitches = false;
    g.sendFrom = 1;
    // The minimumTicket text above tells the player the same figure, so change both.
    g.tellMinimumBelow = 2;
    // The claim's balance leaves the stakes still on the board debited.
    g.game.claimBalanceKey = QStringLiteral("balance");
    g.game.resync.marks = {90, 30};
    g.game.expiredToLogin = true;  // a ticket refused as "Expired" shows the login screen
    g.game.lastCallAt = 20;
    // 65 seconds reads "01 : 05", and anything below zero reads as zero. The leading 0 is fixed
    // text, which fits periods under ten minutes.
    g.clockText = [](int r) {
      r = std::max(r, 0);
      return QStringLiteral("0%1 : %2").arg(r / 60).arg(r % 60, 2, 10, QLatin1Char('0'));
    };
    g.clockColour = QColor(0x23, 0xe0, 0x51);
    g.clockUrgentColour = QColor(0xff, 0x00, 0x00);
    g.nextDrawChars = 5;
    g.nextDrawPrefix = QStringLiteral("D.T : ");
    g.wonKey = QStringLiteral("winAmount");
    g.historyKey = QStringLiteral("history");
    g.historyTimeKey = QStringLiteral("time_history");
    g.historyBonusKey = QStringLiteral("bonus_history");
    g.historyCells = 8;
    return g;
  }();
  return t;
}

namespace {

// The values are matched by place, not by name, so their order has to follow BoardGroup.
BoardGroup boardGroup(shell::Host& host) {
  auto& g = host.instance<PingpongGroup>();
  return {g.pingpongTimer,         g.pingpong_win_position,  g.pingpong_history,
          g.pingpong_history_time, g.pingpong_history_bonus, g.pingpong_maxValues};
}

}  // namespace

PingPong::PingPong(shell::Host& host) : TwelveBoard(host, pingPongTable(), boardGroup(host)), run_(host.tweens()) {
  HighlightRunHooks h;
  h.position = [this](int i) { return position(i); };
  // Asked at the end of each step, so a result that arrives during the run is used the next time
  // the light comes to its position.
  h.stopAt = [this]() -> std::optional<int> {
    if (!drawn_.received) return std::nullopt;
    return drawn_.position;
  };
  // The light copies only the tile's place, not its scale, and so keeps its size while the tile
  // pulses.
  h.step = [this](int p) {
    play(QStringLiteral("snd_pingpong_anim"));
    const auto at = position(p);
    auto light = control(kPingPongRunLight);
    light.setX(at.x());
    light.setY(at.y());
    light.setVisible(true);
  };
  h.stopped = [this](int p) { reveal(p); };
  // Reached after three laps, about 7.2 s, when no result came or it came after the light's last
  // pass over its position.
  h.overran = [this] { leave(shell::screens::lobby); };
  h.live = [this] { return shown(); };
  run_.setHooks(std::move(h));
}

// Puts the pieces of the show back to rest, so a show cut short leaves nothing visible or running
// when the screen is set up again.
void PingPong::showSetUp() {
  run_.stop();
  rotationWait_ = false;
  control(QStringLiteral("pingpong_win_popup")).setVisible(false);
  control(kPingPongRunLight).setVisible(false);
  auto clip = control(QStringLiteral("pingpong_result_clip"));
  clip.setVisible(false);
  // Parked left of the visible area, as in the design; reveal gives it a real place before showing
  // it.
  clip.setX(-1000);
  control(QStringLiteral("pingpong_fade_bg")).setVisible(false);
  auto cheer = control(QStringLiteral("pingpong_cheergirl"));
  cheer.gotoLook(1);
  cheer.setVisible(false);
}

// Puts up the waiting scene; startShow takes the same two pieces down again.
void PingPong::resultDue() {
  control(QStringLiteral("pingpong_fade_bg")).setVisible(true);
  auto cheer = control(QStringLiteral("pingpong_cheergirl"));
  cheer.play(1);
  cheer.setVisible(true);
}

void PingPong::countdownEnded() {
  // clockShown answers false from here until resultTaken clears the flag.
  if (!drawn_.received) rotationWait_ = true;
  setPhase(Phase::Show);
  closeBetting();
  startShow();
  // The new period starts now, not after the show, so the show's length comes out of its betting
  // time.
  countdown_.replace(table_.period());
  host_.state().time_fix = 0;
  beginPeriod();
}

void PingPong::startShow() {
  hideStrip();
  control(t_.names.nextDraw).setText({});
  control(QStringLiteral("pingpong_fade_bg")).setVisible(false);
  auto cheer = control(QStringLiteral("pingpong_cheergirl"));
  cheer.stop();
  cheer.gotoLook(1);
  cheer.setVisible(false);
  // The run is watched on the board: its light and the cells it passes read at full brightness,
  // and the closed look comes back once the light has landed.
  shell::kit::showClosedLook(control(shell::kit::closedLookName()), false);
  run_.start();
}

void PingPong::reveal(int p) {
  host_.stopAllSounds();
  shell::kit::showClosedLook(control(shell::kit::closedLookName()), true);
  control(QStringLiteral("pingpong_fade_bg")).setVisible(true);
  auto clip = control(QStringLiteral("pingpong_result_clip"));
  const auto from = position(p);
  // Looks count from 1: position 4 shows look 5.
  clip.gotoLook(p + 1);
  clip.setX(from.x());
  clip.setY(from.y());
  clip.setVisible(true);
  // Copied so that the callback, a second later, still has this draw's position and win, whatever
  // drawn_ holds by then.
  const BoardResult drawn = drawn_;
  visit_.tweens().to(clip.node(), {.x = kPingPongResultX, .y = kPingPongResultY}, 1000, platform::Ease::QuadOut,
                     onThisVisit([this, drawn] { symbolArrived(drawn); }));
}

void PingPong::symbolArrived(const BoardResult& drawn) {
  visit_.tweens().stopAll(control(QStringLiteral("pingpong_result_clip")).node());
  // value() gives an empty name for an index outside the list instead of failing.
  play(kPingPongSounds.value(drawn.position));
  // Both calls come before the balance is written, so the text shows the figure they leave.
  returnUnsentStakes();
  finishDraw();
  g_.winPosition = -1;
  control(t_.names.balance).setText(money(balance()));
  showHistory();
  control(t_.names.win).setText(plain(drawn.won));
  if (drawn.won > 0) {
    auto popup = control(QStringLiteral("pingpong_win_popup"));
    popup.child(QStringLiteral("win_txt")).setText(QStringLiteral("You Have Won: ") + plain(drawn.won));
    popup.setVisible(true);
    shell::clips::playCoinShower(control(QStringLiteral("winCoins")));
    play(QStringLiteral("slotWinSound"));
  }
  // Runs with or without a win, so a losing draw also holds its symbol on the board for 7 s.
  visit_.delay(7000, onThisVisit([this] { showEnded(); }));
}

void PingPong::showEnded() {
  control(QStringLiteral("pingpong_win_popup")).setVisible(false);
  control(kPingPongRunLight).setVisible(false);
  showNextDraw();
  control(QStringLiteral("pingpong_fade_bg")).setVisible(false);
  auto clip = control(QStringLiteral("pingpong_result_clip"));
  clip.setVisible(false);
  clip.setX(-1000);
  // Stopping on position 4 in the second lap takes 17 steps, 3.4 s; with 1 s of flight and 7 s of
  // result, about 168 s of a 180 s period remain. If less than reopenFrom is left, the board stays
  // closed.
  if (remaining() >= table_.reopenFrom) {
    setPhase(Phase::Betting);
    openBetting();
    play(QStringLiteral("place_bet_sound"));
    notice(Notice::Strip, t_.texts.placeBets);
  } else {
    setPhase(Phase::Closed);
  }
}

// Reached through the install pointer in pingPongDefinition.
void installPingPong(shell::Host& host) { registerBoardGame(host, std::make_shared<PingPong>(host), pingPongDesign()); }

}  // namespace games

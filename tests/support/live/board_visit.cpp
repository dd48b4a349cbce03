/*
 * Fills one BoardVisit record per board with the control names, cycle length and texts a shared
 * test needs, and reads the board's state back through them. boardVisit() picks the record by game
 * id; ticketId(), bettingOpen() and bettingClosed() then look the stored names up on the terminal
 * passed in. The records keep nothing of the terminal, so an answer holds for the moment of the
 * call.
 */
#include "tests/support/live/board_visit.h"
#include "tests/support/terminal/every_game.h"

#include "shell/host/screens.h"

namespace testsupport {

BoardVisit titliSoratVisit() {
  BoardVisit v;
  v.gameId = QStringLiteral("100");
  v.icon = QStringLiteral("Tamba_Sorat");
  v.screen = games::screens::lj;
  v.cycle = 120;
  // The %1 is filled in by pos(): pos(0) gives bet0 here.
  v.position = QStringLiteral("bet%1");
  v.positionText = QStringLiteral("bet");
  v.coin = QStringLiteral("coin_%1");
  v.buy = QStringLiteral("LJ_bet_btn");
  v.claimField = QStringLiteral("claim_txt");
  v.claimButton = QStringLiteral("LJ_claim_btn");
  v.claimToggle = QStringLiteral("LJ_autoclaim_enable_btn");
  v.printToggle = QStringLiteral("LJ_print_enable_btn");
  v.close = QStringLiteral("close_LJ");
  v.strip = QStringLiteral("LJ_msg_box.msg");
  v.popupText = QStringLiteral("LJ_msg.contents.txt_msg");
  v.balance = QStringLiteral("Balance_txt");
  v.clock = QStringLiteral("LJ_time_txt");
  v.history = QStringLiteral("LJ_His_pannel.his_0");
  v.accepted = QStringLiteral("Your Bet has been Accepted and id is : ");
  v.winText = QStringLiteral("LJ_youWin_popup.win_txt");
  return v;
}

BoardVisit pingPongVisit() {
  BoardVisit v;
  v.gameId = QStringLiteral("205");
  v.icon = QStringLiteral("pingPong_btn");
  v.screen = games::screens::pingpong;
  v.cycle = 180;
  v.position = QStringLiteral("pingpong_bet%1");
  v.positionText = QStringLiteral("bet_txt");
  v.coin = QStringLiteral("pingpong_coin%1");
  v.buy = QStringLiteral("pingpong_btn_bet");
  v.claimField = QStringLiteral("pingpong_claim_txt");
  v.claimButton = QStringLiteral("pingpong_claim_btn");
  v.claimToggle = QStringLiteral("pingpong_claim_enable_btn");
  v.printToggle = QStringLiteral("pingpong_print_enable_btn");
  v.close = QStringLiteral("close_png");
  v.strip = QStringLiteral("pingpong_msg.msg");
  v.popupText = QStringLiteral("ping_msg.contents.txt_msg");
  v.balance = QStringLiteral("pingpong_balance_txt");
  v.clock = QStringLiteral("pingpong_time_txt");
  v.history = QStringLiteral("pingpong_history.pingpong_his0");
  v.accepted = QStringLiteral("Bet Accepted with ID: ");
  v.winText = QStringLiteral("pingpong_win_popup.win_txt");
  return v;
}

BoardVisit horseRaceVisit() {
  BoardVisit v;
  v.gameId = QStringLiteral("69");
  v.icon = QStringLiteral("Tamba_Horse");
  v.screen = games::screens::hrs;
  v.cycle = 120;
  v.position = QStringLiteral("hrs_bettingWindow.bet%1");
  v.positionText = QStringLiteral("chips_txt");
  v.coin = QStringLiteral("hrs_bettingWindow.coin%1");
  v.buy = QStringLiteral("hrs_bettingWindow.bet_btn");
  v.claimField = QStringLiteral("hrseClaim_txt");
  v.claimButton = QStringLiteral("hrs_Claim_btn");
  v.claimToggle = QStringLiteral("hrs_claim_enable_btn");
  v.printToggle = QStringLiteral("hrs_print_enable_btn");
  v.close = QStringLiteral("close_hrs");
  v.strip = QStringLiteral("hrs_bettingWindow.hrs_infoTxt");
  v.popupText = QStringLiteral("hrs_msg.contents.txt_msg");
  v.balance = QStringLiteral("hrse_balance_txt");
  v.clock = QStringLiteral("hrs_bettingWindow.timer_txt");
  v.history = QStringLiteral("hrs_bettingWindow.history_box_0");
  v.accepted = QStringLiteral("Your Bet has been Accepted and id is : ");
  v.winText = QStringLiteral("horse_baground.winner_icon.youwon_txt");
  v.thirdCoin = 100;
  // Being set, this makes bettingClosed() go by the window's visibility instead of the wiring of
  // the first position.
  v.bettingWindow = QStringLiteral("hrs_bettingWindow");
  return v;
}

// An id other than 69 and 100 ends at the ping pong record, so an unknown id such as 7 gives a
// record whose gameId is 205.
BoardVisit boardVisit(const QString& gameId) {
  if (gameId == QLatin1String("69")) return horseRaceVisit();
  return gameId == QLatin1String("100") ? titliSoratVisit() : pingPongVisit();
}

QString BoardVisit::ticketId(LiveTerminal& t) const {
  // The prefix ends in a space, so what follows is the bare id: "Bet Accepted with ID: 123" gives
  // 123. Other text in the strip gives an empty string.
  const QString shown = t.text(strip);
  return shown.startsWith(accepted) ? shown.mid(accepted.size()) : QString();
}

// Position 0 stands for the whole board: betting counts as open while a press handler named
// betting is wired to it.
bool BoardVisit::bettingOpen(LiveTerminal& t) const { return t.find(pos(0)).wired(platform::Input::Press, "betting"); }

bool BoardVisit::bettingClosed(LiveTerminal& t) const {
  // With a window named, only its visibility decides, so this is then not simply the opposite of
  // bettingOpen(): both are false while the window shows and the position is not wired.
  return bettingWindow.isEmpty() ? !bettingOpen(t) : !t.find(bettingWindow).visible();
}

}  // namespace testsupport

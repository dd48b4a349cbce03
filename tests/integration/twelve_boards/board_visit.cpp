/*
 * Supplies the control names, texts and timing a live test needs to play a board game, so one test
 * body can drive screens that name their controls differently. Two builders each fill a
 * BoardVisit, and boardVisit() picks one by game id. The test then passes these strings to a
 * LiveTerminal, so they have to match the names on the shown screen. The two methods at the end
 * read the terminal back through the same strings.
 */
#include "tests/integration/twelve_boards/board_visit.h"

#include "shell/host/screens.h"

namespace testsupport {

BoardVisit titliSoratVisit() {
  BoardVisit v;
  v.gameId = QStringLiteral("100");
  v.icon = QStringLiteral("Tamba_Sorat");
  v.screen = shell::screens::lj;
  v.cycle = 120;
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
  // The closing space belongs to the prefix: ticketId() cuts off exactly this text, and without
  // the space the id would start with one.
  v.accepted = QStringLiteral("Your Bet has been Accepted and id is : ");
  return v;
}

BoardVisit pingPongVisit() {
  BoardVisit v;
  v.gameId = QStringLiteral("205");
  v.icon = QStringLiteral("pingPong_btn");
  v.screen = shell::screens::pingpong;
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
  return v;
}

BoardVisit boardVisit(const QString& gameId) {
  return gameId == QLatin1String("100") ? titliSoratVisit() : pingPongVisit();
}

// Empty whenever the strip shows anything but an accepted bet, such as a refusal. With Ping Pong's
// prefix, "Bet Accepted with ID: 42" gives "42".
QString BoardVisit::ticketId(LiveTerminal& t) const {
  const QString shown = t.text(strip);
  return shown.startsWith(accepted) ? shown.mid(accepted.size()) : QString();
}

// Judged by wiring, not looks: the first position has a press handler under the key "betting" only
// while bets are taken.
bool BoardVisit::bettingOpen(LiveTerminal& t) const { return t.find(pos(0)).wired(platform::Input::Press, "betting"); }

}  // namespace testsupport

// Calls the server does whose reply never arrives (the stand-in does the call, then drops the
// connection): whatever the screen, the terminal ends up showing the server's balance and lists,
// so nothing is counted twice or lost from view.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "shell/ticket/number_text.h"
#include "tests/support/live/live_terminal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTableWidget>
#include <QtTest>

#include "platform/display/widget_node.h"

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

const QString kAccepted = QStringLiteral("BET ACCEPTED WITH ID: ");

bool loseNextReply(LiveTerminal& t, const QString& call) {
  return !t.control(QStringLiteral("/fault"), {{"call", call}, {"kind", "drop-after"}}).isNull();
}

// The lobby shows the server's balance once its own credit request has come back.
bool lobbyShowsTheServersBalance(LiveTerminal& t) {
  if (!t.host->isShown(shell::screens::lobby) || !t.quiet()) return false;
  const std::optional<double> credit = t.serverCredit();
  return credit && t.host->state().game_balance == *credit && t.text("balance_txt") == shell::numberText(*credit);
}

QTableWidget* grid(LiveTerminal& t, const QString& name) {
  auto* n = dynamic_cast<platform::WidgetNode*>(t.find(name).node());
  return n ? qobject_cast<QTableWidget*>(n->widget()) : nullptr;
}

}  // namespace

class TestLostReplies : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void transferDoneButUnheard();
  void betDoneButUnheard();
  void claimDoneButUnheard();

 private:
  std::unique_ptr<StandinProcess> standin_;
  std::unique_ptr<LiveTerminal> t_;
};

void TestLostReplies::init() {
  standin_ = std::make_unique<StandinProcess>();
  QString error;
  QVERIFY2(standin_->start(&error), qPrintable(error));
  t_ = std::make_unique<LiveTerminal>(*standin_);
  QVERIFY(t_->alignServer(180, 2));  // a fresh period, so betting is open
  QVERIFY(t_->signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
}

void TestLostReplies::cleanup() {
  t_.reset();
  standin_.reset();
}

// The window says the network failed, then shows the sent transfer and the balance it left.
void TestLostReplies::transferDoneButUnheard() {
  LiveTerminal& t = *t_;
  const double start = t.host->state().game_balance;
  QVERIFY(t.press("transferBtn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("response_msg"), QStringLiteral("OK"));
  const int sentBefore = grid(t, "transfer_grid")->rowCount();
  QVERIFY(loseNextReply(t, "dotransfer"));
  QVERIFY(t.type("account_no", "player2"));
  QVERIFY(t.type("amount_txt", "100"));
  QVERIFY(t.type("password_txt", "1234"));
  QVERIFY(t.press("tansfer_btn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("response_msg"), QStringLiteral("Network failure."));
  QCOMPARE(grid(t, "transfer_grid")->rowCount(), sentBefore + 1);
  QCOMPARE(grid(t, "transfer_grid")->item(sentBefore, 0)->text(), QStringLiteral("player2"));
  QCOMPARE(t.host->state().game_balance, start - 100);
  QCOMPARE(t.text("balance_txt"), QString::number(start - 100, 'f', 2));
  QCOMPARE(t.serverCredit(), start - 100);
}

// The bet's transport failure closes the game; the lobby then shows the balance with the
// ticket paid for, not the stakes handed back on the way out.
void TestLostReplies::betDoneButUnheard() {
  LiveTerminal& t = *t_;
  QVERIFY(t.enterFromLobby(QStringLiteral("funtarget_icon"), games::screens::fortune));
  const double start = t.host->state().game_balance;
  QVERIFY(t.click("fortune_coin_10"));
  QVERIFY(t.press("fortune_bet3"));
  QVERIFY(loseNextReply(t, "bet"));
  QVERIFY(t.click("fortune_bet_btn"));
  QVERIFY(t.quiet());
  QVERIFY(lobbyShowsTheServersBalance(t));
  QCOMPARE(t.host->state().game_balance, start - 10);
}

// A claim paid by the server but unheard: the lobby shows the balance with the win in it.
void TestLostReplies::claimDoneButUnheard() {
  LiveTerminal& t = *t_;
  QVERIFY(t.enterFromLobby(QStringLiteral("funtarget_icon"), games::screens::fortune));
  const double start = t.host->state().game_balance;
  if (t.find("fortune_claim_enable_btn").look() == 2) t.press("fortune_claim_enable_btn");
  QVERIFY(t.click("fortune_coin_10"));
  QVERIFY(t.press("fortune_bet3"));
  QVERIFY(t.click("fortune_bet_btn"));
  QVERIFY(t.quiet());
  QVERIFY2(t.text("txt_id").startsWith(kAccepted), qPrintable(t.text("txt_id")));
  const QString id = t.text("txt_id").mid(kAccepted.size());
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "118"}, {"number", 3}, {"multiplier", 1}}).isNull());
  for (int s = 0; s < 200 && !t.find("fortune_win_popup").visible(); ++s) QVERIFY(t.run(1));
  QVERIFY(t.run(5));
  QCOMPARE(t.host->state().game_balance, start - 10);  // won, not yet claimed

  QVERIFY(loseNextReply(t, "take"));
  QVERIFY(t.type("fortune_claim_txt", id));
  QVERIFY(t.press("fortune_claim_btn"));
  QVERIFY(t.quiet());
  QVERIFY(lobbyShowsTheServersBalance(t));
  QCOMPARE(t.host->state().game_balance, start - 10 + 90);
}

QTEST_MAIN(TestLostReplies)
#include "tst_lost_replies.moc"

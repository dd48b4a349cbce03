// The lobby's placed controls: every name the behaviour uses is there, and the screens render.
#include "tests/shell/lobby/lobby_fixture.h"

#include <QDir>
#include <QTest>

using namespace testsupport;

// Qt Test runs each private slot as a test, and runs everyNameIsPlaced once for every row that its
// _data partner adds.
class TestLobbyDesign : public QObject {
  Q_OBJECT
 private slots:
  void everyNameIsPlaced_data();
  void everyNameIsPlaced();
  void rendersScreens();
};

void TestLobbyDesign::everyNameIsPlaced_data() {
  QTest::addColumn<QString>("name");
  const char* names[] = {"user_name_txt",
                         "balance_txt",
                         "mainmarkup.markup.admin_message_txt",
                         "error_txt",
                         "Tamba_Jeetojoker",
                         "Tamba_sixteenCard",
                         "Tamba_fiftytwoCard",
                         "Tamba_DoubleChance",
                         "Tamba_Sorat",
                         "Tamba_Horse",
                         "pingPong_btn",
                         "kheloRashi_icon",
                         "funtarget_icon",
                         "AB_Prime_icon",
                         "andarBahar_Icon",
                         "cardRoulette",
                         "changePwd",
                         "transferBtn",
                         "closeLobby",
                         "errorPopup",
                         "okBtn",
                         "changePwd_window",
                         "crntpassword",
                         "newpassword",
                         "confirmpassword",
                         "passwordmessage",
                         "changepassword_btn",
                         "cancelpassword_btn",
                         "passwordClose",
                         "transfer_page",
                         "recieve_grid",
                         "transfer_grid",
                         "recieve_select_all",
                         "transfer_select_all",
                         "accep_received_btn",
                         "reject_received_btn",
                         "reject_transfered_btn",
                         "refresh_btn",
                         "account_no",
                         "amount_txt",
                         "password_txt",
                         "tansfer_btn",
                         "response_msg",
                         "closeFromtransfer"};
  // The name is both the row's tag and its value, so the test report lists a missing control under
  // its own name.
  for (const char* n : names) QTest::newRow(n) << QString::fromLatin1(n);
}

// Each row builds its own terminal and lobby, so one absent name fails one row and the rest are
// still checked.
void TestLobbyDesign::everyNameIsPlaced() {
  QFETCH(QString, name);
  TestTerminal t;
  enterLobby(t);
  QVERIFY2(t.find(name), qPrintable(name));
}

// Walks one terminal through the lobby, the password window and the transfer window, writing a PNG
// at each stop, then a second terminal through a network failure. The test asserts that each
// picture was written; it compares no pixels, so the layout has to be judged by looking at the
// files in LOBBY_SCREENS_DIR, or in the temporary folder when that is unset.
void TestLobbyDesign::rendersScreens() {
  TestTerminal t;
  enterLobby(t, 0);
  // The credit request is answered before the first picture so that it is not taken while the
  // balance is still awaited.
  t.answerLast("credit", json({{"status", true}, {"credit", 2450.5}}));
  const QString dir = qEnvironmentVariable("LOBBY_SCREENS_DIR", QDir::tempPath());
  QDir().mkpath(dir);
  QVERIFY(t.stage.renderToFile(dir + "/lobby.png"));

  t.click("changePwd");
  t.type("crntpassword", "secret");
  t.type("newpassword", "newer");
  // The confirmation differs from the new password on purpose: the picture shows the window after
  // a press with unequal entries.
  t.type("confirmpassword", "newer2");
  t.press("changepassword_btn");
  QVERIFY(t.stage.renderToFile(dir + "/password_window.png"));
  t.click("passwordClose");

  t.press("transferBtn");
  QJsonArray credits{QJsonObject{{"username", "player2"}, {"amount", 250.75}, {"type", "credit"}, {"id", 501}},
                     QJsonObject{{"username", "agent7"}, {"amount", 1200}, {"type", "credit"}, {"id", 502}}};
  QJsonArray debits{QJsonObject{{"username", "player9"}, {"amount", 75}, {"type", "debit"}, {"id", 503}}};
  t.answerLast("gettransfers", json({{"status", true}, {"credit", 2450.5}, {"credits", credits}, {"debits", debits}}));
  t.type("account_no", "player2");
  t.type("amount_txt", "100");
  t.type("password_txt", "1234");
  QVERIFY(t.stage.renderToFile(dir + "/transfer_window.png"));
  // Asked after the lobby and both windows have been used, so names looked up during those steps
  // count too. The second terminal below has its own stage and is not covered by this check.
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));

  TestTerminal t2;
  enterLobby(t2, 1);
  // The switches change after the lobby was entered, so it is shown a second time for the picture
  // to be drawn with the new values.
  t2.state().sixteen_active = 0;
  t2.state().sorat_active = 0;
  t2.host->show(shell::screens::lobby);
  // Two separate failures: this one ends a request without naming which, the one after the press
  // is aimed at the start request that the press sent.
  t2.http.fail(QStringLiteral("down"));
  t2.press("funtarget_icon");
  t2.http.fail(QStringLiteral("down"), t2.lastRequest("start"));
  QVERIFY(t2.stage.renderToFile(dir + "/lobby_two_games_network_error.png"));
}

QTEST_MAIN(TestLobbyDesign)
#include "tst_lobby_design.moc"

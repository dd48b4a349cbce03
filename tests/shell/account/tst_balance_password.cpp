// The lobby's balance refresh and the password window.
#include "tests/shell/lobby/lobby_fixture.h"
#include "tests/support/terminal/every_game.h"

#include <QTest>

using namespace testsupport;

// Drives the lobby through its named nodes and plays the server by hand: each test builds its own
// terminal, enters the lobby, acts, and then answers the captured request itself. That puts the
// order of a reply, a second press or a screen change in the test's hands, and no state passes
// from one test to the next. A slot ending in _data feeds rows to the slot of the same name
// without that ending.
class TestBalancePassword : public QObject {
  Q_OBJECT
 private slots:
  void creditReply_data();
  void creditReply();
  void creditReplyAfterLeavingIsDropped();
  void creditQueryIsFresh();
  void inputChecks_data();
  void inputChecks();
  void changeOutcomes_data();
  void changeOutcomes();
  void onePressOneChange();
  void closeThenOpenEmpties();
  void changeOutcomeAfterLeavingIsDropped();
};

// The lobby starts at 1500, so a row expecting 1500 says the reply was ignored. Number 1, boolean
// true and text "1" count as success, and the credit may be a number or text: "320" becomes 320.0.
void TestBalancePassword::creditReply_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<double>("balance");
  QTest::addColumn<QString>("shown");
  // This path shows the shortest form, 750.5, whereas the transfer window writes two decimals into
  // the same balance_txt.
  QTest::newRow("status 1") << R"({"status":1,"credit":750.50})" << 750.5 << "750.5";
  QTest::newRow("status true, credit as text") << R"({"status":true,"credit":"320"})" << 320.0 << "320";
  QTest::newRow("status text 1") << R"({"status":"1","credit":12.25})" << 12.25 << "12.25";
  QTest::newRow("status false") << R"({"status":false,"credit":9})" << 1500.0 << "1500";
  // Text "true" is not success although text "1" is, so the status can't be read by a loose truth
  // test.
  QTest::newRow("status text true") << R"({"status":"true","credit":9})" << 1500.0 << "1500";
  // A success without a credit must keep the old balance; reading the missing value as 0 would
  // wipe it.
  QTest::newRow("no credit") << R"({"status":true})" << 1500.0 << "1500";
  QTest::newRow("not json") << "<html>" << 1500.0 << "1500";
}

void TestBalancePassword::creditReply() {
  QFETCH(QString, reply);
  QFETCH(double, balance);
  QFETCH(QString, shown);
  TestTerminal t;
  enterLobby(t);
  QVERIFY(t.answerLast("credit", reply));
  QCOMPARE(t.state().game_balance, balance);
  QCOMPARE(t.find("balance_txt").text(), shown);
}

// The credit request is still open when the host moves to another screen. Its late 5 must not
// replace the 1500 in the state that the terminal goes on using.
void TestBalancePassword::creditReplyAfterLeavingIsDropped() {
  TestTerminal t;
  enterLobby(t);
  t.host->show(games::screens::hrs);
  QVERIFY(t.answerLast("credit", R"({"status":true,"credit":5})"));
  QCOMPARE(t.state().game_balance, 1500.0);
}

void TestBalancePassword::creditQueryIsFresh() {
  TestTerminal t;
  enterLobby(t);
  const auto& r = t.http.requests().at(t.lastRequest("credit"));
  // The token and the cookie travel in the query and the form stays empty. For the cookie only its
  // presence is checked, not its value.
  QCOMPARE(r.queryItems.queryItemValue("api_token"), QString("tok"));
  QVERIFY(r.queryItems.hasQueryItem("cookie"));
  QVERIFY(r.fields.isEmpty());
}

// The two refusals treat the typed text differently: a missing field leaves all three inputs as
// they were, a mismatch empties all three.
void TestBalancePassword::inputChecks_data() {
  QTest::addColumn<QStringList>("typed");  // current, new, confirm
  QTest::addColumn<QString>("message");
  QTest::addColumn<QStringList>("after");
  QTest::newRow("all empty") << QStringList{"", "", ""} << "All fields are required!" << QStringList{"", "", ""};
  QTest::newRow("current empty") << QStringList{"", "n1", "n1"} << "All fields are required!"
                                 << QStringList{"", "n1", "n1"};
  // The comparison is case sensitive: "Secret" against "secret" is a mismatch.
  QTest::newRow("case differs") << QStringList{"old", "Secret", "secret"} << "Password Not Matching!"
                                << QStringList{"", "", ""};
}

void TestBalancePassword::inputChecks() {
  QFETCH(QStringList, typed);
  QFETCH(QString, message);
  QFETCH(QStringList, after);
  TestTerminal t;
  enterLobby(t);
  QVERIFY(t.click("changePwd"));
  QVERIFY(t.find("changePwd_window").visible());
  t.type("crntpassword", typed[0]);
  t.type("newpassword", typed[1]);
  t.type("confirmpassword", typed[2]);
  QVERIFY(t.press("changepassword_btn"));
  QCOMPARE(t.find("passwordmessage").text(), message);
  QCOMPARE(t.find("crntpassword").text(), after[0]);
  QCOMPARE(t.find("newpassword").text(), after[1]);
  QCOMPARE(t.find("confirmpassword").text(), after[2]);
  // Both refusals are decided in the window, so nothing may have gone to the server.
  QCOMPARE(t.http.indexesOf("changepassword").size(), 0);
}

// The inputs are emptied only on success. The server's msg is shown when it refuses with one;
// every other failure here ends in the same fixed text.
void TestBalancePassword::changeOutcomes_data() {
  QTest::addColumn<QString>("outcome");  // reply text, or "fail" / "refuse"
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("emptied");
  QTest::newRow("done") << R"({"status":true})"
                        << "PassWord Changed Successfully" << true;
  QTest::newRow("done as 1") << R"({"status":"1"})"
                             << "PassWord Changed Successfully" << true;
  QTest::newRow("refused") << R"({"status":false,"msg":"Old password is incorrect"})"
                           << "Old password is incorrect" << false;
  QTest::newRow("transport error") << "fail"
                                   << "Error!!!!" << false;
  QTest::newRow("refused connection") << "refuse"
                                      << "Error!!!!" << false;
  QTest::newRow("unreadable reply") << "<html>"
                                    << "Error!!!!" << false;
  // A readable refusal with no msg falls back to the fixed error text rather than showing an empty
  // message.
  QTest::newRow("refusal without msg") << R"({"status":false})"
                                       << "Error!!!!" << false;
}

void TestBalancePassword::changeOutcomes() {
  QFETCH(QString, outcome);
  QFETCH(QString, message);
  QFETCH(bool, emptied);
  TestTerminal t;
  enterLobby(t);
  t.click("changePwd");
  t.type("crntpassword", "old");
  t.type("newpassword", "new1");
  t.type("confirmpassword", "new1");
  QVERIFY(t.press("changepassword_btn"));
  // The index is kept so that the outcome below goes to exactly this request, and it is checked
  // before it is used to read the request.
  const int i = t.lastRequest("changepassword");
  QVERIFY(i >= 0);
  QCOMPARE(t.http.requests().at(i).field("old_password"), QString("old"));
  QCOMPARE(t.http.requests().at(i).field("new_password"), QString("new1"));
  // Two words pick the transport failures; any other text is delivered as the reply body.
  if (outcome == "fail")
    t.http.fail("down", i);
  else if (outcome == "refuse")
    t.http.refuse("no", i);
  else
    t.http.answer(outcome, i);
  QCOMPARE(t.find("passwordmessage").text(), message);
  QCOMPARE(t.find("crntpassword").text().isEmpty(), emptied);
  // The send button is armed again whatever the outcome.
  t.type("crntpassword", "old");
  t.type("newpassword", "new2");
  t.type("confirmpassword", "new2");
  QVERIFY(t.press("changepassword_btn"));
  QCOMPARE(t.http.indexesOf("changepassword").size(), 2);
}

// No reply comes between the two presses, so the second one finds the first change still open and
// must not send it again.
void TestBalancePassword::onePressOneChange() {
  TestTerminal t;
  enterLobby(t);
  t.click("changePwd");
  t.type("crntpassword", "old");
  t.type("newpassword", "n");
  t.type("confirmpassword", "n");
  t.press("changepassword_btn");
  t.press("changepassword_btn");
  QCOMPARE(t.http.indexesOf("changepassword").size(), 1);
}

// The two ways of closing are checked at different moments. After cancelpassword_btn the message
// is still there while the window is hidden and is gone on the next opening; after passwordClose
// the input is already empty before any reopening.
void TestBalancePassword::closeThenOpenEmpties() {
  TestTerminal t;
  enterLobby(t);
  t.click("changePwd");
  t.type("crntpassword", "a");
  // Only one field is filled, so this press sends nothing and leaves both a message and the "a"
  // behind for the reopening to clear.
  t.press("changepassword_btn");
  t.click("cancelpassword_btn");
  QVERIFY(!t.find("changePwd_window").visible());
  QCOMPARE(t.find("passwordmessage").text(), QString("All fields are required!"));
  t.click("changePwd");
  QCOMPARE(t.find("crntpassword").text(), QString());
  QCOMPARE(t.find("passwordmessage").text(), QString());
  t.type("newpassword", "x");
  t.click("passwordClose");
  QVERIFY(!t.find("changePwd_window").visible());
  QCOMPARE(t.find("newpassword").text(), QString());
}

// The press leaves the button disarmed and its reply arrives on another screen, where the lobby no
// longer handles it. Two requests at the end, one from each visit, show that the button did not
// stay dead.
void TestBalancePassword::changeOutcomeAfterLeavingIsDropped() {
  TestTerminal t;
  enterLobby(t);
  t.click("changePwd");
  t.type("crntpassword", "o");
  t.type("newpassword", "n");
  t.type("confirmpassword", "n");
  t.press("changepassword_btn");
  t.host->show(games::screens::kr);
  QVERIFY(t.answerLast("changepassword", R"({"status":true})"));
  enterLobby(t);  // the next visit arms the button again
  t.click("changePwd");
  t.type("crntpassword", "o");
  t.type("newpassword", "n");
  t.type("confirmpassword", "n");
  t.press("changepassword_btn");
  QCOMPARE(t.http.indexesOf("changepassword").size(), 2);
}

QTEST_MAIN(TestBalancePassword)
#include "tst_balance_password.moc"

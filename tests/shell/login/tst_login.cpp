// Login, remembered login, version gate and store identifier, on the test terminal.
#include "platform/storage/local_store.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/test_terminal.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using testsupport::TestTerminal;

namespace {

// The reply that the rows below vary by replacing pieces of its text. Keep the spelling and
// spacing of "version":"2.7", "sorat":1 and "credit":"1500.5": a replace that finds nothing leaves
// the reply acceptable and the row no longer tests its case. The credit is a text and the switches
// are a mix of 0 and 1, so reading them into the record can be told from its defaults.
const QString kAccepted =
    QStringLiteral(R"({"status":true,"version":"2.7","uid":41,"credit":"1500.5","api_token":"tok-1","name":"agent7",)"
                   R"("stocke":"st9","welcome_message":"Welcome!","jokercard":0,"sixteencard":0,"fiftytwocard":1,)"
                   R"("doublechance":0,"sorat":1,"message":"ok"})");

// The submit button counts as armed while its click is wired to login_fn; the tests use this to
// see whether another press could send a request.
bool submitArmed(TestTerminal& t) { return t.find("submit_btn").wired(platform::Input::Click, "login_fn"); }

// Fills in the form and submits it once. A click toggles the remember box, whose look is 2 when
// ticked and 1 when not, so it is clicked only if it differs from the wanted state: look 2 with
// remember true gives no click, look 2 with false gives one. The reply is left to the caller.
void signIn(TestTerminal& t, const QString& user, const QString& pass, bool remember) {
  t.type("username_txt", user);
  t.type("password_txt", pass);
  if ((t.find("remember_btn").look() == 2) != remember) t.click("remember_btn");
  t.click("submit_btn");
}

// Reads the bytes on disk rather than the store's values in memory, so a test sees what a restart
// would find. A file that cannot be opened gives an empty array.
QByteArray storeFile(const QString& name) {
  QFile f(platform::LocalStore::open(name).filePath());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestLogin : public QObject {
  Q_OBJECT

 private slots:
  void firstAndSecondStart();
  void rememberAcrossReturn_data();
  void rememberAcrossReturn();
  void untickedRememberSurvivesCrash();
  void latePasswordAfterSubmitStaysOut();
  void recordAfterReturn();
  void onePressOneRequest();
  void requestFields();
  void replyBranches_data();
  void replyBranches();
  void badReplies_data();
  void badReplies();
  void downloadOpensInstallerAndQuits();
  void exitQuitsWhileLoginInFlight();
};

// The store identifier is made at the first start, written to disk and used again after a restart,
// also in the login request.
void TestLogin::firstAndSecondStart() {
  TestTerminal t;
  // The random value shows in the identifier: 0.5 gives the ending n500 that the pattern below
  // expects.
  t.randomValue = 0.5;
  t.host->show(shell::screens::login);
  t.settle();
  QCOMPARE(t.find("username_txt").text(), QString());
  QCOMPARE(t.find("password_txt").text(), QString());
  QCOMPARE(t.find("remember_btn").look(), 1);
  const QString id = t.state().store_id;
  QVERIFY2(QRegularExpression("^n\\d{13}n500$").match(id).hasMatch(), qPrintable(id));
  t.advance(1000);  // written out once the screen is on display, not before its first frame
  QVERIFY(storeFile("zentavo_lastlogin").contains(id.toUtf8()));

  // A restart: stores read back from disk, a different random source.
  platform::LocalStore::forgetAll();
  // A newly made identifier would now end differently, so an equal one must have come from the
  // file.
  t.randomValue = 0.9;
  t.host->show(shell::screens::login);
  QCOMPARE(t.state().store_id, id);
  t.click("submit_btn");
  QCOMPARE(t.http.last().field("store_id"), id);
}

void TestLogin::rememberAcrossReturn_data() {
  QTest::addColumn<bool>("first");
  QTest::addColumn<bool>("second");
  QTest::newRow("on, then on") << true << true;
  QTest::newRow("on, then off") << true << false;
  QTest::newRow("off, then on") << false << true;
  QTest::newRow("off, then off") << false << false;
}

// Each row goes through three showings of the login screen: a first sign-in that is accepted, a
// return that must offer what the first choice kept, and a restart that must offer what the second
// choice kept. The second sign-in fails on the network, which shows that remembering does not
// depend on being accepted.
void TestLogin::rememberAcrossReturn() {
  QFETCH(bool, first);
  QFETCH(bool, second);
  TestTerminal t;
  t.host->show(shell::screens::login);
  t.settle();
  signIn(t, "alice", "s3cret-1", first);
  t.settle();
  QVERIFY(t.answerLast("login", kAccepted));
  QCOMPARE(t.host->shown(), shell::screens::lobby);

  t.host->show(shell::screens::login);  // e.g. a ticket refused as expired
  t.settle();
  QCOMPARE(t.find("remember_btn").look(), first ? 2 : 1);
  QCOMPARE(t.find("username_txt").text(), first ? QString("alice") : QString());
  QCOMPARE(t.find("password_txt").text(), first ? QString("s3cret-1") : QString());

  t.find("username_txt").setText("bob");
  t.find("password_txt").setText("pw-2");
  // The box starts from what the first round left, so "on, then off" needs a click here and "on,
  // then on" does not.
  if ((t.find("remember_btn").look() == 2) != second) t.click("remember_btn");
  t.click("submit_btn");
  t.settle();
  t.http.fail();  // remembered at the submit, whatever the outcome

  platform::LocalStore::forgetAll();  // a restart
  t.host->show(shell::screens::login);
  t.settle();
  QCOMPARE(t.find("remember_btn").look(), second ? 2 : 1);
  QCOMPARE(t.find("username_txt").text(), second ? QString("bob") : QString());
  QCOMPARE(t.find("password_txt").text(), second ? QString("pw-2") : QString());
  // The password lives only in the protected store.
  QVERIFY(!storeFile("zentavo_remember").contains("pw-2"));
  QVERIFY(!storeFile("zentavo_remember").contains("s3cret-1"));
  // In "on, then off" the first round had stored a password, so this also proves that the second
  // submit removed it rather than merely not writing a new one.
  QCOMPARE(t.secrets.contains("zentavo_remember", "password"), second);
}

// Unticking the box must be stored at the submit itself, not at some later orderly exit. The
// second submit gets no reply, and forgetting the stores drops the values in memory, so only what
// had already reached the disk decides what the last showing offers.
void TestLogin::untickedRememberSurvivesCrash() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  t.settle();
  signIn(t, "alice", "s3cret-1", true);
  t.settle();
  t.host->show(shell::screens::login);
  t.settle();
  QCOMPARE(t.find("remember_btn").look(), 2);
  t.click("remember_btn");
  t.click("submit_btn");
  t.settle();
  // Power cut: nothing is written out on the way down.
  platform::LocalStore::forgetAll();
  t.host->show(shell::screens::login);
  t.settle();
  QCOMPARE(t.find("remember_btn").look(), 1);
  QCOMPARE(t.find("username_txt").text(), QString());
  QCOMPARE(t.find("password_txt").text(), QString());
  QVERIFY(!t.secrets.contains("zentavo_remember", "password"));
}

// The user name is back as soon as the screen shows, but the password comes later from the
// protected store. Here the user types and submits before it arrives. The typed password must be
// the one sent, and the late one must not be put into the field that the submit has emptied.
void TestLogin::latePasswordAfterSubmitStaysOut() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  t.settle();
  signIn(t, "alice", "s3cret-1", true);
  t.settle();
  t.host->show(shell::screens::login);  // the protected store has not answered yet
  QCOMPARE(t.find("username_txt").text(), QString("alice"));
  // No settle before this line: it would let the remembered password arrive and the case would be
  // lost.
  t.type("password_txt", "typed-now");
  t.click("submit_btn");
  t.settle();
  QCOMPARE(t.http.last().field("password"), QString("typed-now"));
  QCOMPARE(t.find("password_txt").text(), QString());
}

// First checks how an accepted reply and the typed name land in the terminal's record, then which
// parts of it a return to the login screen resets.
void TestLogin::recordAfterReturn() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  signIn(t, "agent-abc", "pw", false);
  QVERIFY(t.answerLast("login", kAccepted));
  // A reference, so the checks after the second show see the record as that show left it.
  auto& s = t.state();
  QCOMPARE(s.uid, 41.0);
  QCOMPARE(s.game_balance, 1500.5);
  QCOMPARE(s.api, QString("tok-1"));
  QCOMPARE(s.agent_id, QString("agent7"));
  QCOMPARE(s.stock_id, QString("st9"));
  QCOMPARE(s.admin_message, QString("Welcome!"));
  QCOMPARE(s.jokercard_active, 0.0);
  QCOMPARE(s.fiftytwo_active, 1.0);
  // printName holds the last four characters of the user name: "agent-abc" gives "-abc", while the
  // shorter "ann" in requestFields stays whole.
  QCOMPARE(s.printName, QString("-abc"));
  // These three are moved off their defaults by hand, since the reply does not set them and the
  // reset would otherwise not show.
  s.print_enabled = false;
  s.next_draw_time = "10:30";
  s.time_fix = 3;

  t.host->show(shell::screens::login);
  // The uid and user name outlive the return; the balance, token, switches and the fields checked
  // below go back to their starting values.
  QCOMPARE(s.uid, 41.0);
  QCOMPARE(s.user_name, QString("agent-abc"));
  QCOMPARE(s.game_balance, 0.0);
  QCOMPARE(s.api, QString());
  // The reply had set three of these five switches to 0, so 1 in each shows that they were reset
  // and not just left alone.
  for (double sw : {s.jokercard_active, s.sixteen_active, s.fiftytwo_active, s.doublechance_active, s.sorat_active})
    QCOMPARE(sw, 1.0);
  QCOMPARE(s.printName, QString());
  QCOMPARE(s.agent_id, QString("aaa"));
  QCOMPARE(s.stock_id, QString("bbb"));
  QVERIFY(s.print_enabled);
  QCOMPARE(s.next_draw_time, QString());
  QCOMPARE(s.time_fix, 0.0);
}

// The first submit unwires the button, so further clicks do nothing until the login has ended.
void TestLogin::onePressOneRequest() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  signIn(t, "alice", "pw", true);
  t.click("submit_btn");
  t.click("submit_btn");
  QCOMPARE(t.http.indexesOf("login").size(), 1);
  QVERIFY(!submitArmed(t));
  QVERIFY(t.answerLast("login", kAccepted));
  t.settle();
  // The login screen shown again wires the submit once, however often it is shown.
  t.host->show(shell::screens::login);
  t.host->show(shell::screens::login);
  t.settle();
  t.click("submit_btn");
  t.click("submit_btn");
  // Two in all: the one from the first half and one for the two clicks just made, although the
  // screen was shown twice in a row.
  QCOMPARE(t.http.indexesOf("login").size(), 2);
  // Nobody typed this password after the return; it was filled in from the protected store during
  // settle.
  QCOMPARE(t.http.last().field("password"), QString("pw"));
}

// An empty password is sent too. The query must carry no api_token, as the terminal has none
// before it is logged in, and the submit clears the password field at once while the status line
// shows the loading text.
void TestLogin::requestFields() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  signIn(t, "ann", "", false);  // sent as typed, nothing checked first
  const auto& r = t.http.last();
  QCOMPARE(r.path, QString("/api/login"));
  QCOMPARE(r.field("username"), QString("ann"));
  QCOMPARE(r.field("password"), QString(""));
  QCOMPARE(r.field("dev"), QString("2"));
  QCOMPARE(r.field("store_id"), t.state().store_id);
  QVERIFY(!r.queryItems.hasQueryItem("api_token"));
  QCOMPARE(t.state().user_name, QString("ann"));
  QCOMPARE(t.state().printName, QString("ann"));
  QCOMPARE(t.find("password_txt").text(), QString());
  QCOMPARE(t.find("error_txt").text(), QString("Loading ... "));
}

void TestLogin::replyBranches_data() {
  QTest::addColumn<QString>("outcome");  // a reply text, or "fail" / "refuse"
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("status");
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<bool>("armed");
  QTest::addColumn<bool>("download");
  const QColor white(0xFF, 0xFF, 0xFF), yellow(0xFF, 0xFF, 0x00);
  const QString lobby = shell::screens::lobby, login = shell::screens::login;
  QTest::newRow("accepted, text version") << kAccepted << lobby << QString() << white << false << false;
  QString numeric = kAccepted;
  // The version may come as a JSON number: 2.7 counts as the same version as the text "2.7".
  numeric.replace(R"("version":"2.7")", R"("version":2.7)");
  QTest::newRow("accepted, number version") << numeric << lobby << QString() << white << false << false;
  QString other = kAccepted;
  // Versions are compared as text, so "2.70" is another version although the two are equal as
  // numbers.
  other.replace(R"("version":"2.7")", R"("version":"2.70")");
  QTest::newRow("other version, text") << other << login << "New Version Available" << white << false << true;
  QString otherNumber = kAccepted;
  otherNumber.replace(R"("version":"2.7")", R"("version":2.8)");
  QTest::newRow("other version, number") << otherNumber << login << "New Version Available" << white << false << true;
  // After a refusal or a network error the user may try again, so the submit is armed; after a
  // version mismatch it stays unarmed and only the download is offered.
  QTest::newRow("refused") << R"({"status":false,"message":"Invalid credentials"})" << login << "Invalid credentials"
                           << white << true << false;
  QTest::newRow("admin approval") << R"({"status":false,"message":"Admin Approval Needed"})" << login
                                  << "Admin Approval Needed" << yellow << true << false;
  QTest::newRow("transport error") << "fail" << login << "Network Error!!!" << white << true << false;
  QTest::newRow("refused connection") << "refuse" << login << "Network Error!!!" << white << true << false;
}

void TestLogin::replyBranches() {
  QFETCH(QString, outcome);
  QFETCH(QString, screen);
  QFETCH(QString, status);
  QFETCH(QColor, colour);
  QFETCH(bool, armed);
  QFETCH(bool, download);
  TestTerminal t;
  t.host->show(shell::screens::login);
  signIn(t, "alice", "pw", false);
  if (outcome == "fail")
    QVERIFY(t.http.fail());
  else if (outcome == "refuse")
    QVERIFY(t.http.refuse());
  else
    QVERIFY(t.answerLast("login", outcome));
  QCOMPARE(t.host->shown(), screen);
  // In the lobby the login controls no longer matter, so for the accepted rows the status, colour,
  // armed and download columns are not checked.
  if (screen != shell::screens::login) return;
  QCOMPARE(t.find("error_txt").text(), status);
  QCOMPARE(t.find("error_txt").node()->textColor(), colour);
  QCOMPARE(submitArmed(t), armed);
  QCOMPARE(t.find("version_available").visible(), download);
  // A reply with another version still carries a token, and it must not reach the record.
  QCOMPARE(t.state().api, QString());
  if (armed) {  // the next submit shows "Loading ... " in white again
    t.click("submit_btn");
    QCOMPARE(t.find("error_txt").text(), QString("Loading ... "));
    QCOMPARE(t.find("error_txt").node()->textColor(), QColor(0xFF, 0xFF, 0xFF));
  }
}

// Replies that arrive but cannot be used: some are no JSON object, some lack keys, and some have a
// value of the wrong type.
void TestLogin::badReplies_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("not JSON") << "<html>502</html>";
  QTest::newRow("empty") << "";
  QTest::newRow("JSON list") << "[1,2]";
  QTest::newRow("no status, no message") << "{}";
  QTest::newRow("refusal without message") << R"({"status":false})";
  QTest::newRow("accepted without version") << R"({"status":true})";
  QTest::newRow("version null") << R"({"status":true,"version":null})";
  QTest::newRow("accepted without keys") << R"({"status":true,"version":"2.7","uid":5})";
  QString wrongType = kAccepted;
  wrongType.replace(R"("sorat":1)", R"("sorat":"many")");
  // Everything but sorat is valid here, which makes it the row that would expose a record filled
  // in halfway.
  QTest::newRow("last switch not a number") << wrongType;
  QString credit = kAccepted;
  credit.replace(R"("credit":"1500.5")", R"("credit":{"v":1})");
  QTest::newRow("credit an object") << credit;
}

// A login is taken over whole or not at all. Any unusable reply is shown like a network error,
// arms the submit again and leaves the record at its starting values, even where parts of the
// reply could be read.
void TestLogin::badReplies() {
  QFETCH(QString, reply);
  TestTerminal t;
  t.host->show(shell::screens::login);
  signIn(t, "alice", "pw", false);
  QVERIFY(t.answerLast("login", reply));
  QCOMPARE(t.host->shown(), shell::screens::login);
  QCOMPARE(t.find("error_txt").text(), QString("Network Error!!!"));
  QVERIFY(submitArmed(t));
  QVERIFY(!t.find("version_available").visible());
  const auto& s = t.state();
  QCOMPARE(s.uid, 0.0);
  QCOMPARE(s.game_balance, 0.0);
  QCOMPARE(s.api, QString());
  QCOMPARE(s.agent_id, QString("aaa"));
  QCOMPARE(s.sorat_active, 1.0);
  QCOMPARE(s.jokercard_active, 1.0);
}

void TestLogin::downloadOpensInstallerAndQuits() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  signIn(t, "alice", "pw", false);
  QString other = kAccepted;
  other.replace(R"("version":"2.7")", R"("version":"3.0")");
  QVERIFY(t.answerLast("login", other));
  QVERIFY(t.click("version_available"));
  QCOMPARE(t.kiosk.opened, QList<QUrl>{QUrl("http://server.test/downloads/zentavo.apk")});
  // The terminal quits 1000 ms after the click: not yet at 999, and then with the last
  // millisecond.
  t.advance(999);
  QVERIFY(!t.kiosk.quitted);
  t.advance(1);
  QVERIFY(t.kiosk.quitted);
}

// The login is never answered and no time is advanced, so closing must neither wait for the reply
// nor be held up by it.
void TestLogin::exitQuitsWhileLoginInFlight() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  signIn(t, "alice", "pw", false);
  QVERIFY(t.press("closeLogin"));
  QVERIFY(t.kiosk.quitted);
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"

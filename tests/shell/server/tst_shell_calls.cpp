/*
 * Checks how replies to the shell's calls become typed results and how requests are built from
 * typed inputs. Replies are literal JSON, parsed and passed to a reader that picks an outcome from
 * the status first and takes the other fields only where that outcome needs them. Requests are
 * inspected as call names and form fields without being sent. No server or network takes part.
 */
#include "shell/server/game_calls.h"
#include "shell/server/reply_status.h"
#include "shell/server/shell_calls.h"

#include <QJsonDocument>
#include <QTest>

using namespace shell;

namespace {

ServerReply reply(const char* json) { return ServerReply::parse(QString::fromUtf8(json)); }

// Mixes numbers and numeric text on purpose, such as credit "500.25" beside uid 12, since both
// must be readable. Other tests derive variants by text replacement, so the spellings "2.7" and
// "sorat":1 must stay: if they change, the replacement silently does nothing.
const char* kLogin = R"({"status":true,"version":"2.7","uid":12,"credit":"500.25","api_token":"t0k",
  "name":"Agent","stocke":"S1","welcome_message":"Hi","jokercard":0,"sixteencard":"1","fiftytwocard":0,
  "doublechance":0,"sorat":1,"message":""})";

}  // namespace

class TestShellCalls : public QObject {
  Q_OBJECT
 private slots:
  void statusRules_data();
  void statusRules();
  void loginOutcomes_data();
  void loginOutcomes();
  void acceptedLoginFillsTheRecord();
  void loginWithAMissingKeyFillsNothing();
  void startOutcomes_data();
  void startOutcomes();
  void transfers();
  void transferRequestsKeepIdTypes();
  void ticketIds_data();
  void ticketIds();
};

void TestShellCalls::statusRules_data() {
  // Holds raw JSON, quotes included, so 1 and "1" are different rows. Strict truth accepts only
  // the literal true, while loose truth also takes 1 and "1". The text "true", null and 2 satisfy
  // none of the four rules.
  QTest::addColumn<QString>("status");
  QTest::addColumn<bool>("isTrue");
  QTest::addColumn<bool>("looselyTrue");
  QTest::addColumn<bool>("looselyFalse");
  QTest::addColumn<bool>("wait");
  QTest::newRow("true") << "true" << true << true << false << false;
  QTest::newRow("false") << "false" << false << false << true << false;
  QTest::newRow("1") << "1" << false << true << false << false;
  QTest::newRow("\"1\"") << "\"1\"" << false << true << false << false;
  QTest::newRow("\"true\"") << "\"true\"" << false << false << false << false;
  QTest::newRow("0") << "0" << false << false << true << false;
  QTest::newRow("\"wait\"") << "\"wait\"" << false << false << false << true;
  QTest::newRow("null") << "null" << false << false << false << false;
  QTest::newRow("2") << "2" << false << false << false << false;
}

void TestShellCalls::statusRules() {
  QFETCH(QString, status);
  QFETCH(bool, isTrue);
  QFETCH(bool, looselyTrue);
  QFETCH(bool, looselyFalse);
  QFETCH(bool, wait);
  const QJsonValue s = ServerReply::parse("{\"status\":" + status + "}").status();
  QCOMPARE(statusIsTrue(s), isTrue);
  QCOMPARE(statusLooselyTrue(s), looselyTrue);
  QCOMPARE(statusLooselyFalse(s), looselyFalse);
  QCOMPARE(statusIsWait(s), wait);
}

void TestShellCalls::loginOutcomes_data() {
  QTest::addColumn<QString>("json");
  QTest::addColumn<int>("outcome");
  QTest::addColumn<QString>("message");
  using O = LoginReply::Outcome;
  QTest::newRow("accepted") << kLogin << int(O::Accepted) << "";
  // As a JSON number 2.70 is the double 2.7, which is written "2.7" and so matches. As text, in
  // the next row, it is compared as it stands and differs.
  QTest::newRow("number version 2.7 matches") << QString(kLogin).replace("\"2.7\"", "2.70") << int(O::Accepted) << "";
  QTest::newRow("text 2.70 does not") << QString(kLogin).replace("\"2.7\"", "\"2.70\"") << int(O::OtherVersion) << "";
  // Has no uid, credit or token, yet is not unreadable: the version is judged before those fields
  // are read.
  QTest::newRow("other version") << R"({"status":true,"version":"2.8"})" << int(O::OtherVersion) << "";
  QTest::newRow("refused") << R"({"status":false,"message":"Admin Approval Needed"})" << int(O::Refused)
                           << "Admin Approval Needed";
  // Login takes only the literal true, although 1 counts as true under the loose rule.
  QTest::newRow("status 1 is a refusal") << R"({"status":1,"message":"x"})" << int(O::Refused) << "x";
}

void TestShellCalls::loginOutcomes() {
  QFETCH(QString, json);
  QFETCH(int, outcome);
  QFETCH(QString, message);
  const LoginReply r = readLoginReply(ServerReply::parse(json), "2.7");
  QCOMPARE(int(r.outcome), outcome);
  QCOMPARE(r.message, message);
}

void TestShellCalls::acceptedLoginFillsTheRecord() {
  TerminalState s;
  // The version comes from a fresh TerminalState, so its default has to agree with the "2.7" in
  // kLogin for the login to be accepted.
  readLoginReply(reply(kLogin), s.version_no).fill(s);
  QCOMPARE(s.uid, 12.0);
  QCOMPARE(s.game_balance, 500.25);
  QCOMPARE(s.api, QString("t0k"));
  QCOMPARE(s.agent_id, QString("Agent"));
  QCOMPARE(s.stock_id, QString("S1"));
  QCOMPARE(s.admin_message, QString("Hi"));
  QCOMPARE(s.jokercard_active, 0.0);
  QCOMPARE(s.sixteen_active, 1.0);
  QCOMPARE(s.sorat_active, 1.0);
}

void TestShellCalls::loginWithAMissingKeyFillsNothing() {
  TerminalState s;
  bool unreadable = false;
  // The key stays but its value becomes an object, which cannot be read as a number.
  const QString json = QString(kLogin).replace("\"sorat\":1", "\"sorat\":{}");
  handleGuarded(
      json, [&](const ServerReply& r) { readLoginReply(r, s.version_no).fill(s); }, [&] { unreadable = true; });
  QVERIFY(unreadable);
  QCOMPARE(s.api, QString());
  QCOMPARE(s.uid, 0.0);
}

void TestShellCalls::startOutcomes_data() {
  QTest::addColumn<QString>("json");
  QTest::addColumn<int>("outcome");
  QTest::addColumn<double>("credit");
  using O = StartReply::Outcome;
  QTest::newRow("started") << R"({"status":true,"credit":"75.5"})" << int(O::Started) << 75.5;
  QTest::newRow("refused") << R"({"status":false,"message":"User blocked"})" << int(O::Refused) << 0.0;
  // The text "true" is neither the literal true nor a refusal. The credit of 1 in the reply is not
  // taken over, so the result stays at 0.
  QTest::newRow("text true is neither") << R"({"status":"true","credit":1})" << int(O::Neither) << 0.0;
}

void TestShellCalls::startOutcomes() {
  QFETCH(QString, json);
  QFETCH(int, outcome);
  QFETCH(double, credit);
  const StartReply r = readStartReply(ServerReply::parse(json));
  QCOMPARE(int(r.outcome), outcome);
  QCOMPARE(r.credit, credit);
  if (r.outcome == StartReply::Outcome::Refused) QCOMPARE(r.message, QString("User blocked"));
}

void TestShellCalls::transfers() {
  // Credit and balance differ so that the test can tell which one was used: a List call takes its
  // balance from "credit", 150.5, and a Send call from "balance", 9.
  const char* json = R"({"status":"1","credit":150.5,"balance":9,
    "credits":[{"username":"player2","amount":"12.9","type":"pending","id":31}],
    "debits":[{"username":"demo","amount":5,"type":"sent","id":"x7"}]})";
  const TransfersReply list = readTransfersReply(reply(json), TransferCall::List);
  QVERIFY(list.ok);
  QCOMPARE(list.balance, 150.5);
  QCOMPARE(list.credits.size(), 1);
  QCOMPARE(list.credits[0].username, QString("player2"));
  QCOMPARE(list.credits[0].amount, 12.9);
  // Ids keep their JSON type, the number 31 here and the text "x7" below, because they are sent
  // back to the server later.
  QCOMPARE(list.credits[0].id, QJsonValue(31));
  QCOMPARE(list.debits[0].id, QJsonValue("x7"));
  QCOMPARE(readTransfersReply(reply(json), TransferCall::Send).balance, 9.0);
  // Without an accepted status the result is simply not ok, and the absent lists raise no error.
  // In the next line the status is true, so the same lists are required and their absence throws.
  QVERIFY(!readTransfersReply(reply(R"({"status":"true"})"), TransferCall::List).ok);
  QVERIFY_THROWS_EXCEPTION(ReplyError, readTransfersReply(reply(R"({"status":true,"credit":1})"), TransferCall::List));
}

void TestShellCalls::transferRequestsKeepIdTypes() {
  const ServerRequest r = rejectTransferRequest(QJsonArray{31, "x7"});
  QCOMPARE(r.call, QString("rejecttransfer"));
  // The ids travel as one form field holding compact JSON, with number and text kept apart.
  QCOMPARE(r.field("ids"), QString(R"([31,"x7"])"));
  const ServerRequest d = doTransferRequest("player2", "10.50", "1234");
  // The amount goes out as typed: "10.50" is not shortened to 10.5.
  QCOMPARE(d.fields, (platform::FormFields{{"username", "player2"}, {"amount", "10.50"}, {"tpin", "1234"}}));
  TerminalState s;
  s.uid = 3;
  const ServerRequest t = takeRequest(s, "118", "T-99");
  QCOMPARE(t.call, QString("take"));
  // The uid is held as a double but must be sent as "3", without decimals. The dev value is the
  // default of a fresh TerminalState.
  QCOMPARE(t.fields, (platform::FormFields{{"uid", "3"}, {"game_id", "118"}, {"dev", "2"}, {"unique_id", "T-99"}}));
  QCOMPARE(startRequest(3, "94", true).field("printer"), QString("2"));
  // Without the third argument the field is absent, which reads as a null string and not as an
  // empty one.
  QVERIFY(startRequest(3, "118").field("printer").isNull());
}

void TestShellCalls::ticketIds_data() {
  QTest::addColumn<QString>("json");
  QTest::addColumn<QString>("text");
  QTest::newRow("number") << R"({"id":123})"
                          << "123";
  // Too large for a 32-bit int but below 2^53, so a double holds it exactly. It must be written
  // out in full and not in exponent form.
  QTest::newRow("big number") << R"({"id":20240501123456})"
                              << "20240501123456";
  QTest::newRow("text") << R"({"id":"T-1"})"
                        << "T-1";
}

void TestShellCalls::ticketIds() {
  QFETCH(QString, json);
  QFETCH(QString, text);
  QCOMPARE(ticketIdText(ServerReply::parse(json).value("id")), text);
}

QTEST_APPLESS_MAIN(TestShellCalls)
#include "tst_shell_calls.moc"

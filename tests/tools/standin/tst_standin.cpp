// The stand-in peers driven over loopback with the real Qt network stack.
#include "tests/support/standin/network_reply.h"
#include "tests/support/standin/standin_process.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <csignal>
#include <memory>

using testsupport::Reply;
using testsupport::StandinProcess;

namespace {

// Builds an application/x-www-form-urlencoded body. Each value is percent-encoded before QUrlQuery
// sees it, so a delimiter or a plus sign inside a value can't be read as part of the form: "n3w
// pass" goes out as n3w%20pass. Keys are added as they are and must therefore be plain words. An
// empty list gives an empty body.
QByteArray form(const QList<QPair<QString, QString>>& fields) {
  QUrlQuery q;
  for (const auto& [k, v] : fields) q.addQueryItem(k, QString::fromLatin1(QUrl::toPercentEncoding(v)));
  return q.toString(QUrl::FullyEncoded).toUtf8();
}

}  // namespace

class TestStandin : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();

  void login_data();
  void login();
  void eachLoginGetsItsOwnToken();
  void unknownTokenIsExpired();

  void faults_data();
  void faults();
  void faultCountRunsOut();
  void dropAfterDoesTheCallFirst();
  void closeAfterDoesTheCallAndAnswersNothing();

  void changePassword();
  void transfersMoveBalances();

  void startReplies_data();
  void startReplies();
  void sameSeedDrawsAlike();
  void heldClockMovesOnlyWhenAdvanced();
  void diesWithTheProcessThatStartedIt();

  void scannerAnswersWithQueuedCode_data();
  void scannerAnswersWithQueuedCode();
  void printAgentKeepsTicketsAndFailsWhenTold();

  void funTargetRound();
  void horseRaceRunsToTheDrawnWinner();
  void cardWheelLimitsFollowTheStakeList_data();
  void cardWheelLimitsFollowTheStakeList();

 private:
  Reply post(const QUrl& url, const QByteArray& body, const QByteArray& type = "application/x-www-form-urlencoded");
  Reply get(const QUrl& url);
  // The request helpers all end here, so each of them blocks until its reply is in and tests read
  // as plain sequences of calls.
  Reply finish(QNetworkReply* reply);
  Reply control(const QString& path, const QJsonObject& body = {});
  Reply call(const QString& name, const QString& token, const QList<QPair<QString, QString>>& fields);
  QString loginToken(const QString& user, const QString& password);

  // Declared before net_, so it is destroyed after it: the network manager and its open
  // connections go first, then the process they lead to.
  std::unique_ptr<StandinProcess> standin_;
  QNetworkAccessManager net_;
};

// Runs once, before all tests. The fixed seed makes the draws repeatable, and sameSeedDrawsAlike()
// starts its twin with the same 42. If the start fails here, Qt Test runs none of the test
// functions, so they may use standin_ without checking it.
void TestStandin::initTestCase() {
  standin_ = std::make_unique<StandinProcess>(QStringList{QStringLiteral("--seed"), QStringLiteral("42")});
  QString error;
  QVERIFY2(standin_->start(&error), qPrintable(error));
}

// Qt Test calls this before each test function and each data row. The tests rely on it for their
// fixed numbers: demo at 10000, player2 at 5000, the first passwords, an empty ticket list and
// call counts that start over. A failed reset fails the test instead of letting it run on old
// state.
void TestStandin::init() { QCOMPARE(control(QStringLiteral("/reset")).httpStatus, 200); }

Reply TestStandin::finish(QNetworkReply* reply) { return testsupport::awaitReply(reply); }

// The content type defaults to a form, which is what the game calls send; control and print
// requests pass application/json instead.
Reply TestStandin::post(const QUrl& url, const QByteArray& body, const QByteArray& type) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, type);
  return finish(net_.post(request, body));
}

Reply TestStandin::get(const QUrl& url) { return finish(net_.get(QNetworkRequest(url))); }

// Control requests are POSTs with a JSON body; with no body given, an empty object is sent. The
// status is left to the caller to check, since some tests expect a refusal such as 400.
Reply TestStandin::control(const QString& path, const QJsonObject& body) {
  return post(standin_->controlUrl(path), QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json");
}

// Makes a game call the way a logged-in client does: the token travels in the query, the fields in
// the form body.
Reply TestStandin::call(const QString& name, const QString& token, const QList<QPair<QString, QString>>& fields) {
  QUrl url = standin_->gameUrl(QStringLiteral("/api/") + name);
  // The token is encoded so that it stays one query value whatever it contains: in
  // "not-a-token&x=1" the ampersand becomes %26 and does not start a second parameter.
  url.setQuery(QStringLiteral("api_token=") + QString::fromLatin1(QUrl::toPercentEncoding(token)));
  return post(url, form(fields));
}

// Returns the new token, or an empty string when the login is refused, because a missing api_token
// reads as "". changePassword() uses the empty result as its proof of refusal; other callers get a
// token that fails later if the login went wrong.
QString TestStandin::loginToken(const QString& user, const QString& password) {
  QUrl url = standin_->gameUrl(QStringLiteral("/api/login"));
  url.setQuery(QStringLiteral("0.5"));
  const Reply r = post(url, form({{"username", user}, {"password", password}, {"store_id", "a1b2"}, {"dev", "2"}}));
  return r.json().value(QStringLiteral("api_token")).toString();
}

// Two good logins and four refusals. The credit column counts only for accepted rows, as login()
// returns before reading it on a refusal.
void TestStandin::login_data() {
  QTest::addColumn<QString>("user");
  QTest::addColumn<QString>("password");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<double>("credit");

  QTest::newRow("demo") << "demo"
                        << "demo123" << true << 10000.0;
  QTest::newRow("second account") << "player2"
                                  << "player2pw" << true << 5000.0;
  QTest::newRow("wrong password") << "demo"
                                  << "demo124" << false << 0.0;
  // The password exists, but for demo: it must be checked against the named account, not against
  // any account.
  QTest::newRow("other account's password") << "player2"
                                            << "demo123" << false << 0.0;
  QTest::newRow("unknown user") << "nobody"
                                << "demo123" << false << 0.0;
  QTest::newRow("empty fields") << ""
                                << "" << false << 0.0;
}

void TestStandin::login() {
  QFETCH(QString, user);
  QFETCH(QString, password);
  QFETCH(bool, accepted);
  QFETCH(double, credit);

  // The terminal's query is a bare random number, with no token.
  QUrl url = standin_->gameUrl(QStringLiteral("/api/login"));
  url.setQuery(QStringLiteral("0.8137"));
  const Reply r =
      post(url, form({{"username", user}, {"password", password}, {"store_id", "k1700000000000q7"}, {"dev", "2"}}));
  // A refusal is still a good HTTP reply, so this holds for all rows; only the status field in the
  // JSON tells acceptance from refusal.
  QCOMPARE(r.error, QNetworkReply::NoError);
  const QJsonObject o = r.json();
  // Comparing QJsonValue objects checks the type too: a status of 1 or "true" would fail where the
  // boolean true is expected.
  QCOMPARE(o.value("status"), QJsonValue(accepted));
  if (!accepted) {
    QVERIFY(!o.value("message").toString().isEmpty());
    return;
  }
  QCOMPARE(o.value("version").toString(), QStringLiteral("2.7"));
  QVERIFY(o.value("uid").toInt() > 0);
  QCOMPARE(o.value("credit").toDouble(), credit);
  QVERIFY(!o.value("api_token").toString().isEmpty());
  // A missing key gives an undefined value, for which isString() is false, so this checks presence
  // as well as type. The key is passed as the message to show which one failed.
  for (const char* key : {"name", "stocke", "welcome_message"}) QVERIFY2(o.value(key).isString(), key);
  // Each of these must be present as the number 0; an absent key is undefined and does not equal
  // 0.
  for (const char* key : {"jokercard", "sixteencard", "fiftytwocard", "doublechance", "sorat"})
    QCOMPARE(o.value(key), QJsonValue(0));
}

// Logging in again must give a new token without ending the earlier session, so both tokens are
// used after the second login.
void TestStandin::eachLoginGetsItsOwnToken() {
  const QString first = loginToken("demo", "demo123");
  const QString second = loginToken("demo", "demo123");
  QVERIFY(!first.isEmpty());
  QVERIFY(first != second);
  for (const QString& token : {first, second})
    QCOMPARE(call("credit", token, {}).json().value("credit").toDouble(), 10000.0);
}

void TestStandin::unknownTokenIsExpired() {
  // The ampersand also checks the encoding done in call(): the whole text must arrive as one
  // unknown token.
  const QJsonObject o = call("credit", "not-a-token&x=1", {}).json();
  QCOMPARE(o.value("status"), QJsonValue(false));
  // Token errors come under msg, whereas a refused login explains itself under message.
  QCOMPARE(o.value("msg").toString(), QStringLiteral("Expired"));
}

// Each row describes one fault on the login call and what the client should see of it: the
// transport error, whether a JSON body arrives, its status and the least time it takes.
void TestStandin::faults_data() {
  QTest::addColumn<QJsonObject>("fault");
  QTest::addColumn<int>("networkError");   // QNetworkReply::NetworkError
  QTest::addColumn<bool>("readable");      // the body is JSON
  QTest::addColumn<QJsonValue>("status");  // the reply's `status` when readable
  QTest::addColumn<int>("atLeastMs");

  const QJsonObject base{{"call", "login"}};
  // Adds the row's fields to the base object, so with({{"kind", "drop"}}) gives call "login" and
  // kind "drop". A key present in both would take the extra value.
  auto with = [&](QJsonObject extra) {
    QJsonObject o = base;
    for (auto it = extra.begin(); it != extra.end(); ++it) o.insert(it.key(), it.value());
    return o;
  };
  QTest::newRow("delay") << with({{"kind", "delay"}, {"ms", 400}}) << int(QNetworkReply::NoError) << true
                         << QJsonValue(true) << 400;
  QTest::newRow("drop") << with({{"kind", "drop"}}) << int(QNetworkReply::RemoteHostClosedError) << false
                        << QJsonValue() << 0;
  // The transport succeeds here and only the body is unusable, so a client that looks at the
  // network error alone would take this for a good reply.
  QTest::newRow("garbage") << with({{"kind", "garbage"}}) << int(QNetworkReply::NoError) << false << QJsonValue() << 0;
  QTest::newRow("error status") << with({{"kind", "status"}, {"status", 503}})
                                << int(QNetworkReply::ServiceUnavailableError) << false << QJsonValue() << 0;
  QTest::newRow("refusal") << with({{"kind", "refuse"}, {"text", "Admin Approval Needed"}})
                           << int(QNetworkReply::NoError) << true << QJsonValue(false) << 0;
  // The status is the string "wait" rather than a boolean, which is why the column holds a
  // QJsonValue.
  QTest::newRow("wait") << with({{"kind", "wait"}}) << int(QNetworkReply::NoError) << true << QJsonValue("wait") << 0;
  // The fields combine: the connection is held for 300 ms and then dropped without an answer.
  QTest::newRow("drop after a delay") << with({{"kind", "drop"}, {"ms", 300}})
                                      << int(QNetworkReply::RemoteHostClosedError) << false << QJsonValue() << 300;
}

void TestStandin::faults() {
  QFETCH(QJsonObject, fault);
  QFETCH(int, networkError);
  QFETCH(bool, readable);
  QFETCH(QJsonValue, status);
  QFETCH(int, atLeastMs);

  // The fault is set before the login is sent, since it applies to the next matching request.
  QCOMPARE(control("/fault", fault).httpStatus, 200);
  QUrl url = standin_->gameUrl(QStringLiteral("/api/login"));
  url.setQuery(QStringLiteral("0.1"));
  const QByteArray body = form({{"username", "demo"}, {"password", "demo123"}});
  QElapsedTimer clock;
  clock.start();
  const Reply hit = post(url, body);
  // Only a lower bound is checked, so a slow machine can't fail the row. For rows with 0 it holds
  // trivially.
  QVERIFY(clock.elapsed() >= atLeastMs);
  QCOMPARE(int(hit.error), networkError);
  QJsonParseError parse{};
  const QJsonObject o = QJsonDocument::fromJson(hit.body, &parse).object();
  // An empty body counts as unreadable, which is what the drop rows expect.
  QCOMPARE(parse.error == QJsonParseError::NoError && !hit.body.isEmpty(), readable);
  if (readable) QCOMPARE(o.value("status"), status);
  // The refusal text given to the control port must come back word for word, and for a login it
  // comes under message.
  if (fault.value("kind") == QLatin1String("refuse"))
    QCOMPARE(o.value("message").toString(), fault.value("text").toString());

  // The fault was for one request only.
  const Reply next = post(url, body);
  // The same request is repeated unchanged and must now succeed, which shows that a fault without
  // a count is used up by one request.
  QCOMPARE(next.error, QNetworkReply::NoError);
  QCOMPARE(next.json().value("status"), QJsonValue(true));
}

void TestStandin::faultCountRunsOut() {
  const QString token = loginToken("demo", "demo123");
  // With a count of 2 the first two credit calls are refused and the third goes through. The text
  // comes back under msg here, as credit is not a login.
  QCOMPARE(control("/fault", {{"call", "credit"}, {"kind", "refuse"}, {"text", "fail"}, {"count", 2}}).httpStatus, 200);
  QCOMPARE(call("credit", token, {}).json().value("msg").toString(), QStringLiteral("fail"));
  QCOMPARE(call("credit", token, {}).json().value("msg").toString(), QStringLiteral("fail"));
  QCOMPARE(call("credit", token, {}).json().value("status"), QJsonValue(true));
  // Faults of one call leave the others alone.
  QCOMPARE(control("/fault", {{"call", "start"}, {"kind", "garbage"}}).httpStatus, 200);
  QCOMPARE(call("credit", token, {}).json().value("status"), QJsonValue(true));
  QCOMPARE(control("/fault", {{"call", "start"}, {"kind", "nonsense"}}).httpStatus, 400);
}

// The reply is lost, not the call: the points moved although the sender heard nothing.
void TestStandin::dropAfterDoesTheCallFirst() {
  const QString token = loginToken("demo", "demo123");
  const double before = call("credit", token, {}).json().value("credit").toDouble();
  QCOMPARE(control("/fault", {{"call", "dotransfer"}, {"kind", "drop-after"}}).httpStatus, 200);
  const Reply lost = call("dotransfer", token, {{"username", "player2"}, {"amount", "40"}, {"tpin", "1234"}});
  // A plain drop gives the same error. The sender can't tell from it whether the call was carried
  // out and has to ask again, as the next calls do.
  QCOMPARE(lost.error, QNetworkReply::RemoteHostClosedError);
  QVERIFY(lost.body.isEmpty());
  // The balance goes from 10000 to 9960 although no reply told the sender so.
  QCOMPARE(call("credit", token, {}).json().value("credit").toDouble(), before - 40);
  // The transfer is also on record among the sender's debits, so a client can find out afterwards
  // what became of it.
  const QJsonArray sent = call("gettransfers", token, {}).json().value("debits").toArray();
  QVERIFY(!sent.isEmpty());
  QCOMPARE(sent.last().toObject().value("amount").toDouble(), 40.0);
}

// The call runs, then the connection ends in order with not one byte of reply; the stand-in
// counts the one request.
void TestStandin::closeAfterDoesTheCallAndAnswersNothing() {
  const QString token = loginToken("demo", "demo123");
  const double before = call("credit", token, {}).json().value("credit").toDouble();
  QCOMPARE(control("/fault", {{"call", "dotransfer"}, {"kind", "close-after"}}).httpStatus, 200);
  // A raw socket sends exactly the one request written below and shows every byte that comes back,
  // with no HTTP client in between to retry or to interpret the close.
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, standin_->gamePort);
  QVERIFY(socket.waitForConnected(5000));
  const QByteArray body = form({{"username", "player2"}, {"amount", "40"}, {"tpin", "1234"}});
  // The request is written by hand, so Content-Length must match the body's size in bytes, and the
  // blank line must end the headers; otherwise the server would wait for more or cut the form
  // short.
  socket.write("POST /api/dotransfer?api_token=" + QUrl::toPercentEncoding(token) +
               " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body);
  QByteArray answer;
  QElapsedTimer clock;
  clock.start();
  // Reads until the peer closes or ten seconds pass. The result of waitForReadyRead() is ignored,
  // because it is false for a timeout and for a close alike; the socket's state decides.
  while (socket.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 10000) {
    socket.waitForReadyRead(100);
    answer += socket.readAll();
  }
  // Bytes that arrived along with the close can still be in the buffer, so they are collected
  // before the answer is judged to be empty.
  answer += socket.readAll();
  // Tells a real close by the peer from a loop that merely ran out of time, in which case the
  // empty answer would prove nothing.
  QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
  QCOMPARE(answer, QByteArray());
  QCOMPARE(call("credit", token, {}).json().value("credit").toDouble(), before - 40);
  const QJsonObject calls = get(standin_->controlUrl("/calls")).json().value("calls").toObject();
  // The balance alone would not show a request that arrived twice and was refused once. The
  // expected 1 also depends on init() having started the count over, since the test before this
  // one makes the same call.
  QCOMPARE(calls.value("dotransfer").toInt(), 1);
}

void TestStandin::changePassword() {
  const QString token = loginToken("demo", "demo123");
  // The new password contains a space, so it also checks that form encoding survives the trip.
  // With a wrong old password the change must be refused.
  QJsonObject o = call("changepassword", token, {{"new_password", "n3w pass"}, {"old_password", "wrong"}}).json();
  QCOMPARE(o.value("status"), QJsonValue(false));
  QVERIFY(!o.value("msg").toString().isEmpty());

  o = call("changepassword", token, {{"new_password", "n3w pass"}, {"old_password", "demo123"}}).json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  // Both sides of the change are checked: the old password no longer gives a token and the new one
  // does. The next test can log in with demo123 again only because of the reset in init().
  QVERIFY(loginToken("demo", "demo123").isEmpty());
  QVERIFY(!loginToken("demo", "n3w pass").isEmpty());
}

// Follows the points through every outcome of a transfer. Demo goes 10000, 9900 (100 sent), 9850
// (50 sent), 9824.5 (25.5 sent), 9874.5 (50 rejected) and back to 9900 (25.5 taken back). Player2
// goes from 5000 to 5100 and gains only from the one transfer it accepts.
void TestStandin::transfersMoveBalances() {
  const QString demo = loginToken("demo", "demo123");
  const QString other = loginToken("player2", "player2pw");

  // A wrong PIN moves nothing.
  QJsonObject o = call("dotransfer", demo, {{"username", "player2"}, {"amount", "100"}, {"tpin", "4321"}}).json();
  QCOMPARE(o.value("status"), QJsonValue(false));
  QCOMPARE(call("credit", demo, {}).json().value("credit").toDouble(), 10000.0);
  // Nor does more than the balance, or an amount that is not a number.
  QCOMPARE(
      call("dotransfer", demo, {{"username", "player2"}, {"amount", "10001"}, {"tpin", "1234"}}).json().value("status"),
      QJsonValue(false));
  QCOMPARE(
      call("dotransfer", demo, {{"username", "player2"}, {"amount", "ten"}, {"tpin", "1234"}}).json().value("status"),
      QJsonValue(false));

  o = call("dotransfer", demo, {{"username", "player2"}, {"amount", "100"}, {"tpin", "1234"}}).json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  // The points leave the sender at once, before the receiver has answered.
  QCOMPARE(o.value("balance").toDouble(), 9900.0);
  QCOMPARE(o.value("debits").toArray().size(), 1);
  QCOMPARE(o.value("debits").toArray()[0].toObject().value("username").toString(), QStringLiteral("player2"));

  o = call("gettransfers", other, {}).json();
  // The receiver sees the transfer under credits, but its balance stays at 5000 until it accepts.
  QCOMPARE(o.value("credit").toDouble(), 5000.0);
  const QJsonArray received = o.value("credits").toArray();
  QCOMPARE(received.size(), 1);
  const QJsonObject t = received[0].toObject();
  QCOMPARE(t.value("username").toString(), QStringLiteral("demo"));
  QCOMPARE(t.value("amount").toDouble(), 100.0);
  QVERIFY(t.value("type").isString());
  const QJsonValue id = t.value("id");

  // The sender cannot accept its own transfer.
  const QString ids = QString::fromUtf8(QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact));
  QCOMPARE(call("accepttransfer", demo, {{"ids", ids}}).json().value("status"), QJsonValue(false));

  o = call("accepttransfer", other, {{"ids", ids}}).json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  // Only now do the 100 points reach the receiver, and the transfer leaves its pending list.
  QCOMPARE(o.value("credit").toDouble(), 5100.0);
  QCOMPARE(o.value("credits").toArray().size(), 0);
  QCOMPARE(call("credit", demo, {}).json().value("credit").toDouble(), 9900.0);
  // Accepted once only.
  QCOMPARE(call("accepttransfer", other, {{"ids", ids}}).json().value("status"), QJsonValue(false));

  // Rejected by the receiver or taken back by the sender: the points go home.
  QCOMPARE(call("dotransfer", demo, {{"username", "player2"}, {"amount", "50"}, {"tpin", "1234"}})
               .json()
               .value("balance")
               .toDouble(),
           9850.0);
  // A fractional amount must be kept exactly: 9850 - 25.5 = 9824.5. Both values have an exact
  // binary form, so comparing doubles is reliable here.
  QCOMPARE(call("dotransfer", demo, {{"username", "player2"}, {"amount", "25.5"}, {"tpin", "1234"}})
               .json()
               .value("balance")
               .toDouble(),
           9824.5);
  // Both transfers are pending now, in the order they were sent: entry 0 is the 50 and entry 1 the
  // 25.5. The steps below depend on that order.
  const QJsonArray pending = call("gettransfers", other, {}).json().value("credits").toArray();
  QCOMPARE(pending.size(), 2);
  // Here toJson() writes the indented form with line breaks, so the ids field must be parsed as
  // JSON and not matched as compact text.
  o = call("rejecttransfer", other,
           {{"ids", QString::fromUtf8(QJsonDocument(QJsonArray{pending[0].toObject().value("id")}).toJson())}})
          .json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  // The reply carries the caller's own balance: the receiver's stays at 5100, while the sender
  // gets its 50 back.
  QCOMPARE(o.value("balance").toDouble(), 5100.0);
  QCOMPARE(call("credit", demo, {}).json().value("credit").toDouble(), 9874.5);
  // The same call made by the sender withdraws the transfer, and this time the balance in the
  // reply is the sender's.
  o = call("rejecttransfer", demo,
           {{"ids", QString::fromUtf8(QJsonDocument(QJsonArray{pending[1].toObject().value("id")}).toJson())}})
          .json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  QCOMPARE(o.value("balance").toDouble(), 9900.0);
  QCOMPARE(o.value("debits").toArray().size(), 0);
}

// One row for each game, with the length of its period in seconds and the names its start reply
// uses, since the games differ in the key for elapsed time and in their history lists. A length
// above 0 must match exactly; 0 asks only for a list that is not empty.
void TestStandin::startReplies_data() {
  QTest::addColumn<QString>("gameId");
  QTest::addColumn<int>("cycle");
  QTest::addColumn<QString>("elapsedKey");
  QTest::addColumn<QStringList>("lists");  // key:length, length 0 for any
  QTest::addColumn<bool>("winPosition");

  QTest::newRow("Fun Target") << "118" << 180 << "fortune_time"
                              << QStringList{"max_limit:10", "fortune_history:10", "fortune_history_time:10",
                                             "fortune_history_bonus:10"}
                              << true;
  QTest::newRow("Double Chance") << "30" << 180 << "time"
                                 << QStringList{"andar_limit:10",         "bahar_limit:10",         "double_limit:100",
                                                "double_history_andar:0", "double_history_bahar:0", "double_history:0",
                                                "history_time:0",         "history_bonus:0"}
                                 << true;
  QTest::newRow("Jeeto Joker") << "31" << 120 << "time" << QStringList{"max_limit:19", "history:0"} << true;
  QTest::newRow("16 Card") << "67" << 180 << "time"
                           << QStringList{"max_limit:16", "history:0", "history_bonus:0", "history_time:0"} << true;
  QTest::newRow("52 Card") << "68" << 180 << "time"
                           << QStringList{"max_limit:52", "history:0", "times:0", "history_bonus:0"} << true;
  QTest::newRow("Khelo Rashi") << "102" << 120 << "time"
                               << QStringList{"max_limit:12", "history:0", "history_time:0", "history_bonus:0"} << true;
  QTest::newRow("Titli Sorat") << "100" << 120 << "time"
                               << QStringList{"max_limit:12", "history:0", "fortune_history_time:0",
                                              "fortune_history_bonus:0"}
                               << true;
  QTest::newRow("Horse Race") << "69" << 120 << "time"
                              << QStringList{"max_limit:12", "history:0", "history_bonus:0", "history_time:0"} << true;
  QTest::newRow("Ping Pong") << "205" << 180 << "fortune_time"
                             << QStringList{"max_limit:12", "fortune_history:0", "bonus_history:0", "time_history:0"}
                             << true;
  // The one row without a win_position, and with a key of its own for the elapsed time;
  // startReplies() also checks that its reply states the period's length in game_time.
  QTest::newRow("Andar Bahar") << "94" << 90 << "ab_time"
                               << QStringList{"history_cards:0", "history_sides:0", "time_history:0", "history_bonus:0"}
                               << false;
}

void TestStandin::startReplies() {
  QFETCH(QString, gameId);
  QFETCH(int, cycle);
  QFETCH(QString, elapsedKey);
  QFETCH(QStringList, lists);
  QFETCH(bool, winPosition);

  const QString token = loginToken("demo", "demo123");
  const QJsonObject o = call("start", token, {{"uid", "1001"}, {"game_id", gameId}}).json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  QCOMPARE(o.value("credit").toDouble(), 10000.0);
  QVERIFY(o.value("game_play").isDouble());
  // A missing or non-numeric value becomes -1 and fails the range check, where a default of 0
  // would pass as the start of a period.
  const int elapsed = o.value(elapsedKey).toInt(-1);
  QVERIFY2(elapsed >= 0 && elapsed < cycle, qPrintable(QString::number(elapsed)));
  // The next draw's time, of the form YYYY-MM-DD HH:MM:SS, ends the current period.
  const QDateTime next = QDateTime::fromString(o.value("next_draw").toString(), "yyyy-MM-dd HH:mm:ss");
  QVERIFY(next.isValid());
  // Periods are counted from the epoch, so each one ends at a multiple of its length. The text is
  // read as local time and then turned into epoch seconds, which keeps the check independent of
  // the time zone as long as both processes share it.
  QVERIFY(next.toSecsSinceEpoch() % cycle == 0);
  QCOMPARE(o.contains("win_position"), winPosition);
  for (const QString& entry : lists) {
    // Splits an entry at the colon: "max_limit:10" gives the key max_limit and the length 10.
    const QString key = entry.section(':', 0, 0);
    const int length = entry.section(':', 1).toInt();
    QVERIFY2(o.value(key).isArray(), qPrintable(key));
    // A length of 0 means that any number of entries will do, but not none.
    QVERIFY2(length == 0 ? !o.value(key).toArray().isEmpty() : o.value(key).toArray().size() == length,
             qPrintable(key));
  }
  if (gameId == QLatin1String("94")) QCOMPARE(o.value("game_time").toInt(), cycle);
  if (gameId == QLatin1String("31")) QVERIFY(o.value("history").toArray()[0].toObject().contains("win_no"));

  // An unknown game id must be refused, even though the token is good.
  QCOMPARE(call("start", token, {{"uid", "1001"}, {"game_id", "999"}}).json().value("status"), QJsonValue(false));
}

void TestStandin::sameSeedDrawsAlike() {
  // A second process with the same seed as the shared one. Both run on the wall clock, so they
  // should be in the same period and have the same past draws.
  StandinProcess twin({QStringLiteral("--seed"), QStringLiteral("42")});
  QString error;
  QVERIFY2(twin.start(&error), qPrintable(error));
  const QString token = loginToken("demo", "demo123");
  const QJsonArray mine = call("start", token, {{"game_id", "118"}}).json().value("fortune_history").toArray();

  QUrl url = twin.gameUrl(QStringLiteral("/api/login"));
  url.setQuery(QStringLiteral("0.2"));
  const QString twinToken =
      post(url, form({{"username", "demo"}, {"password", "demo123"}})).json().value("api_token").toString();
  QUrl start = twin.gameUrl(QStringLiteral("/api/start"));
  start.setQuery(QStringLiteral("api_token=") + twinToken);
  const QJsonArray theirs = post(start, form({{"game_id", "118"}})).json().value("fortune_history").toArray();
  // A draw may fall between the two requests; then the next one of ours matches.
  const QJsonArray mineAfter = call("start", token, {{"game_id", "118"}}).json().value("fortune_history").toArray();
  // Without this, two empty lists would be equal and the test would pass without comparing a
  // single draw.
  QVERIFY(!theirs.isEmpty());
  // Our history is read before and after the twin's. If a draw falls before the twin's reading,
  // the later list matches, and if it falls after, the earlier one does. Periods of 180 seconds
  // leave no room for two draws in between.
  QVERIFY(theirs == mine || theirs == mineAfter);
}

void TestStandin::heldClockMovesOnlyWhenAdvanced() {
  // The value is 10519380 times 180, so the held clock stands exactly at the start of a period of
  // game 118. That is why the first next_draw below is at + 180.
  constexpr qint64 at = 1893488400;
  StandinProcess held({QStringLiteral("--seed"), QStringLiteral("42"), QStringLiteral("--clock-at"),
                       QString::number(at)});
  QString error;
  QVERIFY2(held.start(&error), qPrintable(error));
  auto clock = [&] { return get(held.controlUrl(QStringLiteral("/clock"))).json(); };
  // Logs in afresh on every call and returns the whole start reply. Since two such replies are
  // later compared in full, nothing in them may depend on the token or on the wall clock.
  auto startReply = [&] {
    QUrl url = held.gameUrl(QStringLiteral("/api/login"));
    url.setQuery(QStringLiteral("0.3"));
    const QString token =
        post(url, form({{"username", "demo"}, {"password", "demo123"}})).json().value("api_token").toString();
    QUrl start = held.gameUrl(QStringLiteral("/api/start"));
    start.setQuery(QStringLiteral("api_token=") + token);
    return post(start, form({{"game_id", "118"}})).json();
  };
  QCOMPARE(clock().value("now").toInteger(), at);
  QVERIFY(clock().value("held").toBool());
  const QJsonObject first = startReply();
  QTest::qWait(1200);  // the wall clock moves on; the held one stays
  QCOMPARE(clock().value("now").toInteger(), at);
  // More than a second of real time has passed, yet every field is the same, including the elapsed
  // time.
  QCOMPARE(startReply(), first);
  // Formats the expected time in the local zone, as next_draw is written in local time.
  auto local = [](qint64 t) {
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  };
  QCOMPARE(first.value("next_draw").toString(), local(at + 180));

  // 185 seconds is one full period of 180 plus 5, so the clock lands inside the second period. The
  // game_play number goes up by one and the next draw is at + 360.
  const Reply moved = post(held.controlUrl(QStringLiteral("/clock")), R"({"advance":185})", "application/json");
  QCOMPARE(moved.json().value("now").toInteger(), at + 185);
  const QJsonObject next = startReply();
  QCOMPARE(next.value("game_play").toInteger(), first.value("game_play").toInteger() + 1);
  QCOMPARE(next.value("next_draw").toString(), local(at + 360));
  // The stand-in of the other tests runs on the wall clock.
  QVERIFY(!get(standin_->controlUrl(QStringLiteral("/clock"))).json().value("held").toBool());
}

// The two rows cover both orders of scan and code, and both JSON types. The code must come back
// with the type it was queued with, so 12345 stays a number.
void TestStandin::scannerAnswersWithQueuedCode_data() {
  QTest::addColumn<QJsonValue>("code");
  QTest::addColumn<bool>("queuedFirst");
  QTest::newRow("text, scan waits for it") << QJsonValue("1180000042") << false;
  QTest::newRow("number, queued before the scan") << QJsonValue(12345) << true;
}

void TestStandin::scannerAnswersWithQueuedCode() {
  QFETCH(QJsonValue, code);
  QFETCH(bool, queuedFirst);

  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, standin_->scannerPort);
  QVERIFY(socket.waitForConnected(5000));
  if (queuedFirst) QCOMPARE(control("/scan", {{"code", code}}).httpStatus, 200);
  // The size is given because the one-argument constructor stops at the zero byte and would send
  // only the four letters. That byte ends the message in both directions.
  socket.write(QByteArray("scan", 5));  // with its ending zero byte
  QVERIFY(socket.waitForBytesWritten(5000));
  if (!queuedFirst) {
    // Gives a reply sent too early the time to arrive. qWait() keeps the event loop running, so
    // such bytes would show up in bytesAvailable().
    QTest::qWait(100);
    QCOMPARE(socket.bytesAvailable(), 0);  // nothing to answer yet
    QCOMPARE(control("/scan", {{"code", code}}).httpStatus, 200);
  }
  // waitForReadyRead() reports only new data. If the reply was already buffered while the control
  // request ran its event loop, waiting first would time out, so the buffer is emptied before the
  // loop.
  QByteArray got = socket.readAll();  // may have come while the control request ran
  while (!got.contains('\0') && socket.waitForReadyRead(5000)) got += socket.readAll();
  QVERIFY(got.endsWith('\0'));
  // The ending zero byte is not part of the JSON and is cut off before parsing.
  QCOMPARE(QJsonDocument::fromJson(got.chopped(1)).object().value("code"), code);
}

void TestStandin::printAgentKeepsTicketsAndFailsWhenTold() {
  const QString content = QStringLiteral("For Amusement Only\nGN : FT\nTP : 15\n");
  const QByteArray body = QJsonDocument(QJsonObject{{"content", content}, {"code", "1180000007"}}).toJson();
  Reply r = post(standin_->printUrl(), body, "application/json");
  QCOMPARE(r.httpStatus, 200);
  QVERIFY(!r.body.isEmpty());

  QJsonArray tickets = QJsonDocument::fromJson(get(standin_->controlUrl("/print/tickets")).body).array();
  QCOMPARE(tickets.size(), 1);
  QCOMPARE(tickets[0].toObject().value("code").toString(), QStringLiteral("1180000007"));
  QFile kept(tickets[0].toObject().value("file").toString());
  QVERIFY(kept.fileName().startsWith(standin_->stateDir()));
  QVERIFY(kept.open(QIODevice::ReadOnly));
  // The ticket must be kept unchanged, including its line breaks.
  QCOMPARE(QString::fromUtf8(kept.readAll()), content);
  QVERIFY(QFile::exists(standin_->stateDir() + "/print.log"));

  // A code that looks like a path stays inside the ticket folder.
  r = post(standin_->printUrl(), QJsonDocument(QJsonObject{{"content", "x"}, {"code", "../../evil"}}).toJson(),
           "application/json");
  QCOMPARE(r.httpStatus, 200);
  tickets = QJsonDocument::fromJson(get(standin_->controlUrl("/print/tickets")).body).array();
  // Tickets are listed in the order they were printed, so entry 1 is the one just sent. Its code
  // has ".." in it, and neither the folder nor the file name may follow it.
  QVERIFY(tickets[1].toObject().value("file").toString().startsWith(standin_->stateDir() + "/tickets/"));
  QVERIFY(!tickets[1].toObject().value("file").toString().contains(".."));

  // Failure mode stays on until it is switched off and answers with the given text as the plain
  // body.
  QCOMPARE(control("/print/fail", {{"on", true}, {"text", "Out of paper"}}).httpStatus, 200);
  r = post(standin_->printUrl(), body, "application/json");
  QCOMPARE(r.httpStatus, 500);
  QCOMPARE(r.body, QByteArray("Out of paper"));
  // The count is still 2: a print that failed leaves no ticket behind.
  QCOMPARE(QJsonDocument::fromJson(get(standin_->controlUrl("/print/tickets")).body).array().size(), 2);

  QCOMPARE(control("/print/fail", {{"on", false}}).httpStatus, 200);
  QCOMPARE(post(standin_->printUrl(), body, "application/json").httpStatus, 200);
  // Printing works again after the switch, so this 400 is about the body and not a leftover of
  // failure mode.
  QCOMPARE(post(standin_->printUrl(), "not json", "application/json").httpStatus, 400);
}

// Plays one round of game 118 from bet to claim. The credit starts at 10000 and falls to 4984
// after bets of 15, 1 and 5000, rises to 5002 when the auto-claimed ticket is paid, and ends at
// 5182 once the other ticket is taken. The steps depend on the period they fall in, so the clock
// is moved rather than waited for.
void TestStandin::funTargetRound() {
  const QString token = loginToken("demo", "demo123");
  const QList<QPair<QString, QString>> game{{"uid", "1001"}, {"game_id", "118"}, {"dev", "2"}};
  auto bet = [&](const QJsonArray& stakes, double total, const QString& printStat) {
    auto fields = game;
    fields += {{"bet_values", QString::fromUtf8(QJsonDocument(stakes).toJson(QJsonDocument::Compact))},
               {"current_balance", "0"},
               {"total_bet", QString::number(total)},
               {"print_stat", printStat}};
    return call("bet", token, fields).json();
  };
  auto take = [&](const QString& id) {
    auto fields = game;
    fields += {{"unique_id", id}};
    return call("take", token, fields).json();
  };

  // To twelve seconds into a fresh period, with its result fixed. (Earlier in a period a
  // result request is answered with the draw that just ended.)
  const int seconds = call("time", token, {{"game_id", "118"}}).json().value("seconds").toInt(-1);
  QVERIFY(seconds >= 0 && seconds < 180);
  // Lands twelve seconds into the next period wherever the current one stands: at second 170 it
  // advances by 22, which is 10 to the end and 12 more.
  QCOMPARE(control("/clock", {{"advance", 180 - seconds + 12}}).httpStatus, 200);
  const auto elapsedNow = [&] { return call("time", token, {{"game_id", "118"}}).json().value("seconds").toInt(-1); };
  // The clock keeps running between requests, so a few seconds of slack are allowed.
  QVERIFY(elapsedNow() >= 12 && elapsedNow() < 20);
  // The result is fixed after the move into the new period, so that it applies to the draw these
  // bets are for: number 3, with the winnings doubled.
  QCOMPARE(control("/draw", {{"game_id", "118"}, {"number", 3}, {"multiplier", 2}}).httpStatus, 200);

  QJsonObject o = bet({0, 0, 0, 10, 0, 0, 0, 5, 0, 0}, 15, "1");
  QCOMPARE(o.value("status"), QJsonValue(true));
  const QString claimed = o.value("unique_id").toString();
  QVERIFY(!claimed.isEmpty());
  QCOMPARE(o.value("play_details").toArray(), (QJsonArray{0, 0, 0, 10, 0, 0, 0, 5, 0, 0}));
  // The reply gives what is still open on each number: 5000 - 10 = 4990 for number 3.
  QCOMPARE(o.value("max_limit").toArray()[3].toDouble(), 4990.0);
  QCOMPARE(o.value("total_bet").toString(), QStringLiteral("15"));
  QVERIFY(o.value("draw_time").isString() && o.value("bet_time").isString());

  o = bet({0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, "2");  // auto-claim: paid at the draw
  QCOMPARE(o.value("status"), QJsonValue(true));
  const QString autoPaid = o.value("unique_id").toString();

  // Refusals change nothing.
  QCOMPARE(bet({5000, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5000, "1").value("status"), QJsonValue(true));
  QCOMPARE(bet({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "1").value("msg").toString(), QStringLiteral("Limit exceeded"));
  // The balance is 10000 - 15 - 1 - 5000 = 4984, so 4985 is one point too much. It is placed on
  // number 1, where it is below the limit of 5000, so that only the balance can be the reason for
  // the refusal.
  QCOMPARE(bet({0, 4985, 0, 0, 0, 0, 0, 0, 0, 0}, 4985, "1").value("msg").toString(),
           QStringLiteral("Insufficient balance"));
  // The stakes add up to 1 but the total says 2.
  QCOMPARE(bet({0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 2, "1").value("msg").toString(), QStringLiteral("Invalid bet"));
  // The game needs ten stakes, one for each number; a shorter list is refused even when its total
  // is right.
  QCOMPARE(bet({0, 1, 0}, 1, "1").value("msg").toString(), QStringLiteral("Invalid bet"));
  // Only the three accepted bets were charged.
  QCOMPARE(call("credit", token, {}).json().value("credit").toDouble(), 10000.0 - 15 - 1 - 5000);

  // Before the draw both the result and a claim are put off, but in different ways: win answers
  // with the status "wait", take with an error text.
  QCOMPARE(call("win", token, game).json().value("status"), QJsonValue("wait"));
  QCOMPARE(take(claimed).value("msg").toString(), QStringLiteral("Result not declared yet"));

  // Five seconds before the period ends the draw is in.
  QCOMPARE(control("/clock", {{"advance", 174 - elapsedNow()}}).httpStatus, 200);
  QCOMPARE(bet({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "1").value("msg").toString(), QStringLiteral("Betting closed"));
  o = call("win", token, game).json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  QCOMPARE(o.value("winNumber").toInt(), 3);
  QCOMPARE(o.value("double_bonus").toInt(), 2);
  // Sums both winning tickets: each stake on number 3 pays 9 times, doubled by the multiplier.
  // That is 10 * 9 * 2 = 180 for the ticket still to be claimed and 1 * 9 * 2 = 18 for the
  // auto-claimed one.
  QCOMPARE(o.value("winAmount").toDouble(), 10 * 9 * 2 + 1 * 9 * 2.0);
  // Only the 18 are in the credit, 4984 + 18 = 5002. The 180 wait for the take call.
  QCOMPARE(o.value("credit").toDouble(), 10000.0 - 5016 + 18);  // the auto-claimed win is paid
  QCOMPARE(o.value("max_limit").toArray().size(), 10);
  // The histories have the newest draw first, so the fixed result is at index 0.
  QCOMPARE(o.value("history").toArray()[0].toInt(), 3);
  QCOMPARE(o.value("fortune_history_bonus").toArray()[0].toInt(), 2);
  QCOMPARE(o.value("fortune_history_time").toArray().size(), 10);
  QVERIFY(QDateTime::fromString(o.value("next_draw").toString(), "yyyy-MM-dd HH:mm:ss").isValid());

  o = take(claimed);
  QCOMPARE(o.value("status"), QJsonValue(true));
  QCOMPARE(o.value("total_won").toDouble(), 180.0);
  QCOMPARE(o.value("balance").toDouble(), 10000.0 - 5016 + 18 + 180);
  // A second claim must pay nothing; the credit read below is still 5182. The auto-claimed ticket
  // counts as claimed from the moment it is paid.
  o = take(claimed);
  QCOMPARE(o.value("status"), QJsonValue(false));
  QCOMPARE(o.value("msg").toString(), QStringLiteral("Ticket already claimed"));
  QCOMPARE(take(autoPaid).value("msg").toString(), QStringLiteral("Ticket already claimed"));
  QCOMPARE(take("nonsense").value("msg").toString(), QStringLiteral("Invalid ticket id"));
  QCOMPARE(call("credit", token, {}).json().value("credit").toDouble(), 10000.0 - 5016 + 18 + 180);

  // Another account cannot claim this ticket.
  const QString other = loginToken("player2", "player2pw");
  QCOMPARE(call("take", other, {{"game_id", "118"}, {"unique_id", claimed}}).json().value("status"), QJsonValue(false));

  // Reset puts the accounts back.
  QCOMPARE(control("/reset").httpStatus, 200);
  QCOMPARE(call("credit", loginToken("demo", "demo123"), {}).json().value("credit").toDouble(), 10000.0);
}

void TestStandin::horseRaceRunsToTheDrawnWinner() {
  const QString token = loginToken("demo", "demo123");
  const QList<QPair<QString, QString>> game{{"uid", "1001"}, {"game_id", "69"}, {"dev", "2"}};
  const auto elapsedNow = [&] { return call("time", token, {{"game_id", "69"}}).json().value("seconds").toInt(-1); };
  // As in funTargetRound(), this lands twelve seconds into a fresh period, here one of 120
  // seconds.
  QCOMPARE(control("/clock", {{"advance", 120 - elapsedNow() + 12}}).httpStatus, 200);
  // Only the number is fixed, not the multiplier, so the checks below ask for the type of won and
  // bonus and not for their values.
  QCOMPARE(control("/draw", {{"game_id", "69"}, {"number", 4}}).httpStatus, 200);
  auto fields = game;
  // Stakes 20 on entry 4 of twelve, the number fixed above, so the ticket is a winner.
  fields += {
      {"bet_values", "[0,0,0,0,20,0,0,0,0,0,0,0]"}, {"current_balance", "0"}, {"total_bet", "20"}, {"print_stat", "1"}};
  const QString ticket = call("bet", token, fields).json().value("unique_id").toString();
  QVERIFY(!ticket.isEmpty());
  // Second 115 of the 120: late enough for the result to be given, while still in the period the
  // bet belongs to.
  QCOMPARE(control("/clock", {{"advance", 115 - elapsedNow()}}).httpStatus, 200);
  const QJsonObject o = call("win", token, game).json();
  QCOMPARE(o.value("status"), QJsonValue(true));
  QCOMPARE(o.value("winNumber").toInt(), 4);
  QVERIFY(o.value("won").isDouble() && o.value("bonus").isDouble());
  const QJsonArray pos = o.value("pos").toArray(), times = o.value("times").toArray();
  QCOMPARE(pos.size(), 12);
  QCOMPARE(times.size(), 12);
  for (int h = 0; h < 12; ++h) {
    const QJsonArray legs = pos.at(h).toArray();
    QCOMPARE(legs.size(), 5);
    // Positions run from above 100 up to 675, the finish, which the check after this one reserves
    // for the winner's last leg.
    for (const QJsonValue& x : legs) QVERIFY(x.isDouble() && x.toDouble() > 100 && x.toDouble() <= 675);
    // Only the winner reaches the finish.
    if (h == 4)
      QCOMPARE(legs.at(4).toDouble(), 675.0);
    else
      QVERIFY(legs.at(4).toDouble() < 675);
    // All horses get the same five times, so it is the positions alone that make one of them win.
    QCOMPARE(times.at(h).toArray(), (QJsonArray{4, 4, 4, 4, 3}));
  }
  // The same draw runs the same race.
  QCOMPARE(call("win", token, game).json().value("pos").toArray(), pos);
  auto claim = game;
  claim += {{"unique_id", ticket}};
  const QJsonObject paid = call("take", token, claim).json();
  QCOMPARE(paid.value("status"), QJsonValue(true));
  // The amount depends on a bonus this test does not fix, so only the presence of a numeric credit
  // is checked.
  QVERIFY(paid.value("credit").isDouble());
}

void TestStandin::cardWheelLimitsFollowTheStakeList_data() {
  QTest::addColumn<QString>("gameId");
  QTest::addColumn<int>("cycle");
  QTest::addColumn<int>("lines");  // line entries before the cells
  QTest::addColumn<int>("cells");
  // 7 line entries and 12 cells make the 19 limits that the start reply of this game has; the
  // other two games have cells only.
  QTest::newRow("Jeeto Joker") << "31" << 120 << 7 << 12;
  QTest::newRow("16 Card") << "67" << 180 << 0 << 16;
  QTest::newRow("52 Card") << "68" << 180 << 0 << 52;
}

// Every limit list of a card wheel (start, bet, result) has the stake list's layout: the line
// entries first, then cell k at entry lines + k.
void TestStandin::cardWheelLimitsFollowTheStakeList() {
  QFETCH(QString, gameId);
  QFETCH(int, cycle);
  QFETCH(int, lines);
  QFETCH(int, cells);
  const QString token = loginToken("demo", "demo123");
  const QList<QPair<QString, QString>> game{{"uid", "1001"}, {"game_id", gameId}, {"dev", "2"}};
  const auto elapsedNow = [&] { return call("time", token, game).json().value("seconds").toInt(-1); };
  QCOMPARE(control("/clock", {{"advance", cycle - elapsedNow() + 12}}).httpStatus, 200);

  // Cell 2 stands at index 9 in the game with seven line entries and at index 2 in the others, so
  // a list that left out the offset would show the lowered limit in the wrong place.
  const int cell = 2;
  QJsonArray stakes;
  for (int i = 0; i < lines + cells; ++i) stakes.append(i == lines + cell ? 10 : 0);
  auto fields = game;
  fields += {{"bet_values", QString::fromUtf8(QJsonDocument(stakes).toJson(QJsonDocument::Compact))},
             {"current_balance", "0"},
             {"total_bet", "10"},
             {"print_stat", "1"}};
  const QJsonObject bet = call("bet", token, fields).json();
  QCOMPARE(bet.value("status"), QJsonValue(true));
  QJsonArray expected;
  // The limit is 5000 on every entry, and the stake of 10 leaves 4990 on the one that was bet on.
  for (int i = 0; i < lines + cells; ++i) expected.append(i == lines + cell ? 4990 : 5000);
  QCOMPARE(bet.value("max_limit").toArray(), expected);
  // A start call in the same period must report the limits as they stand after the bet, not fresh
  // ones.
  QCOMPARE(call("start", token, game).json().value("max_limit").toArray(), expected);

  // The result reply's list is the next period's, untouched by this ticket.
  QCOMPARE(control("/clock", {{"advance", cycle - 5 - elapsedNow()}}).httpStatus, 200);
  const QJsonObject result = call("win", token, game).json();
  QCOMPARE(result.value("status"), QJsonValue(true));
  // Only the length is compared here: the list must keep the entries for the lines as well as
  // those for the cells.
  QCOMPARE(result.value("max_limit").toArray().size(), lines + cells);
}

// A test killed (by CTest's timeout, say) takes its stand-in with it, so none lingers on its ports.
void TestStandin::diesWithTheProcessThatStartedIt() {
  QProcess parent;
  parent.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The program's path comes from the environment. If the variable is unset the path is empty, the
  // process can't start, and the check below fails with Qt's error text.
  parent.start(qEnvironmentVariable("STANDIN_PARENT"));
  QVERIFY2(parent.waitForStarted(10000), qPrintable(parent.errorString()));
  while (!parent.canReadLine()) QVERIFY2(parent.waitForReadyRead(20000), "the parent printed no stand-in");
  const QJsonObject started = QJsonDocument::fromJson(parent.readLine()).object();
  const qint64 pid = started.value("pid").toInteger();
  const auto port = static_cast<quint16>(started.value("control").toInt());
  QVERIFY(pid > 0 && port > 0);
  // Gone, or a zombie left for whoever adopted it: either way it holds no port.
  const auto alive = [pid] {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // No stat file means that no process has this id any more.
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // The state letter follows the process name, which stands in parentheses and may itself
    // contain spaces or a closing one. Searching for the last parenthesis and skipping two
    // characters finds it in any case: "12 (a) b) Z 1" gives Z.
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
  };
  QVERIFY(alive());
  parent.kill();
  QVERIFY(parent.waitForFinished(10000));
  const bool died = QTest::qWaitFor([&] { return !alive(); }, 10000);
  if (!died) ::kill(static_cast<pid_t>(pid), SIGKILL);  // not left behind by this test either
  QVERIFY2(died, "the stand-in outlived the process that started it");
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  // Connecting must fail: the control port is free again, which is what the next run needs.
  QVERIFY(!socket.waitForConnected(2000));
}

// Runs the tests under a QCoreApplication, which gives the network classes their event loop
// without needing a display.
QTEST_GUILESS_MAIN(TestStandin)
#include "tst_standin.moc"

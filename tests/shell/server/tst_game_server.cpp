/*
 * Drives GameServer against a fake HTTP client: a test sends a request, then looks at its address
 * and fields, or ends it by hand with an answer, a failure or a refusal and checks which handlers
 * ran. Plain handlers receive the reply's text; guarded ones receive a parsed reply and have a
 * separate action for an unreadable one. Before each test and each data row, init() renews the
 * client, the record and the server.
 */
#include "platform/net/form_encoding.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/shell_calls.h"
#include "tests/support/net/fake_http_client.h"

#include <QTest>

using namespace shell;
using testsupport::FakeHttpClient;

class TestGameServer : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void addresses_data();
  void addresses();
  void tokenCannotChangeTheQuery_data();
  void tokenCannotChangeTheQuery();
  void fieldsGoThroughTheFormEncoding();
  void randomNumbersAreFreshPerRequest();
  void numberFieldsInShortestText();
  void unreadableReplyRunsTheFailureActionOnce_data();
  void unreadableReplyRunsTheFailureActionOnce();
  void failureKeepsWhatWasDoneBefore();
  void unguardedReplyStopsAtItsFailure_data();
  void unguardedReplyStopsAtItsFailure();
  void transportErrorAndRefusalEndAlike();
  void screenGuardDropsEveryOutcome();
  void eachSendIsOneRequest();

 private:
  FakeHttpClient http_;
  TerminalState state_;
  double nextRandom_ = 0.25;
  std::unique_ptr<GameServer> server_;
};

// The server works on http_ and state_ themselves, so a test may still change the token or balance
// after this and the next request will use it.
void TestGameServer::init() {
  http_ = FakeHttpClient();
  state_ = TerminalState();
  state_.api = "tok123";
  state_.uid = 7;
  nextRandom_ = 0.25;
  server_ = std::make_unique<GameServer>(http_, "http://game.test:8080/", state_, [this] {
    const double r = nextRandom_;
    // Steps of 0.125 are exact in binary, so the numbers drawn turn into the short texts 0.25,
    // 0.375 and 0.5 that the tests compare with.
    nextRandom_ += 0.125;
    return r;
  });
}

void TestGameServer::addresses_data() {
  QTest::addColumn<int>("call");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("query");
  // The number is an index into the requests array in addresses(), so the rows and that array must
  // keep the same order.
  QTest::newRow("login: the random number is the whole query") << 0 << "/api/login"
                                                               << "0.25";
  QTest::newRow("start: the token") << 1 << "/api/start"
                                    << "api_token=tok123";
  QTest::newRow("credit: token then cookie") << 2 << "/api/credit"
                                             << "api_token=tok123&cookie=0.25";
  QTest::newRow("gettransfers") << 3 << "/api/gettransfers"
                                << "api_token=tok123";
  QTest::newRow("bet") << 4 << "/api/bet"
                       << "api_token=tok123";
}

void TestGameServer::addresses() {
  QFETCH(int, call);
  QFETCH(QString, path);
  QFETCH(QString, query);
  const ServerRequest requests[] = {loginRequest("u", "p", "s", "2"), startRequest(7, "118"), creditRequest(),
                                    getTransfersRequest(), betRequest(state_, "118", 10, 1)};
  server_->send(requests[call], ServerHandlers{});
  QCOMPARE(http_.count(), 1);
  QCOMPARE(http_.last().url.host(), QString("game.test"));
  QCOMPARE(http_.last().url.port(), 8080);
  // The base address from init() ends in a slash, and the path must still begin with a single one.
  QCOMPARE(http_.last().path, path);
  QCOMPARE(http_.last().query, query);
}

// Tokens holding characters that have a meaning in a URL. Put in unescaped, "a&cookie=1" would add
// a second cookie, "#" would cut the query short, and "a%26b" would be read back as "a&b".
void TestGameServer::tokenCannotChangeTheQuery_data() {
  QTest::addColumn<QString>("token");
  QTest::newRow("plain") << "abcDEF123";
  QTest::newRow("ampersand") << "a&cookie=1";
  QTest::newRow("hash") << "a#b";
  QTest::newRow("plus and blank") << "a+b c";
  QTest::newRow("percent") << "a%26b";
}

void TestGameServer::tokenCannotChangeTheQuery() {
  QFETCH(QString, token);
  state_.api = token;
  server_->send(creditRequest(), ServerHandlers{});
  const auto& r = http_.last();
  // Exactly two items, api_token and cookie, whatever the token contains.
  QCOMPARE(r.queryItems.queryItems(QUrl::FullyDecoded).size(), 2);
  QCOMPARE(r.queryItems.queryItemValue("api_token", QUrl::FullyDecoded), token);
  QCOMPARE(r.queryItems.queryItemValue("cookie"), QString("0.25"));
  QVERIFY(r.url.fragment().isEmpty());
  if (token == "abcDEF123") QCOMPARE(r.query, QString("api_token=abcDEF123&cookie=0.25"));
}

// The fields must survive encoding and decoding unchanged. A blank is written as "+", so a real
// plus has to become %2B, and the two bytes of the accented letter become %C3%A9.
void TestGameServer::fieldsGoThroughTheFormEncoding() {
  const QString awkward = QString::fromUtf8("p&ss=w+rd %\xC3\xA9");
  server_->send(loginRequest("name with blank", awkward, "k1700000000000x5", "2"), ServerHandlers{});
  const platform::FormFields sent = http_.last().fields;
  QCOMPARE(platform::formDecode(platform::formEncode(sent)), sent);
  QCOMPARE(http_.last().field("password"), awkward);
  QCOMPARE(http_.last().field("username"), QString("name with blank"));
  QCOMPARE(QString::fromLatin1(platform::formEncode({{"password", awkward}})),
           QString("password=p%26ss%3Dw%2Brd+%25%C3%A9"));
}

void TestGameServer::randomNumbersAreFreshPerRequest() {
  server_->send(creditRequest(), ServerHandlers{});
  server_->send(creditRequest(), ServerHandlers{});
  server_->send(loginRequest("", "", "", "2"), ServerHandlers{});
  // Login and credit draw from the same sequence: two credit requests take 0.25 and 0.375, and the
  // login gets 0.5.
  QCOMPARE(http_.requests()[0].queryItems.queryItemValue("cookie"), QString("0.25"));
  QCOMPARE(http_.requests()[1].queryItems.queryItemValue("cookie"), QString("0.375"));
  QCOMPARE(http_.requests()[2].query, QString("0.5"));
}

// Whole numbers are sent without a decimal point, 42 and not 42.0, and others with just the digits
// they need, as 1250.5.
void TestGameServer::numberFieldsInShortestText() {
  state_.game_balance = 1250.5;
  state_.uid = 42;
  server_->send(betRequest(state_, "118", 100, 2).text("bet_values", "[0,10]"), ServerHandlers{});
  const auto& r = http_.last();
  QCOMPARE(r.field("uid"), QString("42"));
  QCOMPARE(r.field("game_id"), QString("118"));
  QCOMPARE(r.field("dev"), QString("2"));
  QCOMPARE(r.field("current_balance"), QString("1250.5"));
  QCOMPARE(r.field("total_bet"), QString("100"));
  QCOMPARE(r.field("print_stat"), QString("2"));
  QCOMPARE(r.field("bet_values"), QString("[0,10]"));
}

// The first three bodies are no JSON object; the last two are, but their credit is missing or is a
// list.
void TestGameServer::unreadableReplyRunsTheFailureActionOnce_data() {
  QTest::addColumn<QString>("body");
  QTest::newRow("not JSON") << "<html>502</html>";
  QTest::newRow("empty") << "";
  QTest::newRow("a list") << "[1,2]";
  QTest::newRow("missing key") << R"({"status":true})";
  QTest::newRow("wrong type") << R"({"status":true,"credit":[1]})";
}

void TestGameServer::unreadableReplyRunsTheFailureActionOnce() {
  QFETCH(QString, body);
  int handled = 0, unreadable = 0, failures = 0;
  GuardedHandlers h;
  h.reply = [&](const ServerReply& r) {
    const CreditReply c = readCreditReply(r);
    QVERIFY(c.ok);
    ++handled;
  };
  h.unreadable = [&] { ++unreadable; };
  h.failure = [&](const QString&) { ++failures; };
  server_->send(creditRequest(), h);
  QVERIFY(http_.answer(body));
  // Returns false because the request is already finished, so the unreadable action cannot run a
  // second time.
  QVERIFY(!http_.answer(body));  // a request ends once
  QCOMPARE(handled, 0);
  QCOMPARE(unreadable, 1);
  // The failure handler is kept for transport errors; a reply that arrived but cannot be read does
  // not count as one.
  QCOMPARE(failures, 0);
}

// Reading stops at the first bad value and nothing is undone. A handler that must change
// everything or nothing has to read all its values before it stores the first.
void TestGameServer::failureKeepsWhatWasDoneBefore() {
  double balance = 0;
  bool unreadable = false;
  const bool done = handleGuarded(R"({"credit":"150.5","history":7})",
                                  [&](const ServerReply& r) {
                                    // The text "150.5" is accepted as a number. The next line then
                                    // throws, because history is 7 and not a list, so balance
                                    // keeps 150.5.
                                    balance = r.number("credit");
                                    r.list("history");
                                    balance = -1;  // never reached
                                  },
                                  [&] { unreadable = true; });
  QVERIFY(!done);
  QVERIFY(unreadable);
  QCOMPARE(balance, 150.5);
}

void TestGameServer::unguardedReplyStopsAtItsFailure_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("parsed");
  QTest::newRow("not JSON") << "<html>502</html>" << false;
  QTest::newRow("lists missing") << R"({"status":true,"credit":20})" << true;
  QTest::newRow("an entry not an object") << R"({"status":true,"credit":20,"credits":[3],"debits":[]})" << true;
}

// Plain handlers have no action for an unreadable reply. The handler just stops where the reading
// failed: before reached if the text does not parse, otherwise between reached and ended. The
// failure handler stays silent.
void TestGameServer::unguardedReplyStopsAtItsFailure() {
  QFETCH(QString, reply);
  QFETCH(bool, parsed);
  bool reached = false, ended = false, failed = false;
  ServerHandlers h;
  h.reply = [&](const QString& text) {
    const ServerReply r = ServerReply::parse(text);
    reached = true;
    readTransfersReply(r, TransferCall::List);
    ended = true;
  };
  h.failure = [&](const QString&) { failed = true; };
  server_->send(getTransfersRequest(), h);
  QVERIFY(http_.answer(reply));  // no failure escapes the handler
  QCOMPARE(reached, parsed);
  QVERIFY(!ended);
  QVERIFY(!failed);
}

// A connection that was refused and one that broke later give the caller the same failure call
// with the same text.
void TestGameServer::transportErrorAndRefusalEndAlike() {
  QStringList seen;
  for (int i = 0; i < 2; ++i) {
    ServerHandlers h;
    h.reply = [&](const QString&) { seen << "reply"; };
    h.failure = [&](const QString& e) { seen << "failure:" + e; };
    server_->send(startRequest(7, "30"), h);
  }
  QVERIFY(http_.fail("down", 0));
  QVERIFY(http_.refuse("down", 1));
  QCOMPARE(seen, (QStringList{"failure:down", "failure:down"}));
}

// The screen check is made when a request ends, not when it is sent: all three are sent while the
// screen is shown and end after it has gone, so none of their handlers may run.
void TestGameServer::screenGuardDropsEveryOutcome() {
  bool shown = true;
  int outcomes = 0;
  for (int i = 0; i < 3; ++i) {
    GuardedHandlers h;
    h.screenShown = [&] { return shown; };
    h.reply = [&](const ServerReply&) { ++outcomes; };
    h.unreadable = [&] { ++outcomes; };
    h.failure = [&](const QString&) { ++outcomes; };
    server_->send(startRequest(7, "118"), h);
  }
  shown = false;
  http_.answer(R"({"status":true})");
  http_.fail();
  http_.refuse();
  QCOMPARE(outcomes, 0);
  // The guard compares screens, not visits: shown again, the next reply acts.
  shown = true;
  GuardedHandlers h;
  h.screenShown = [&] { return shown; };
  h.reply = [&](const ServerReply&) { ++outcomes; };
  server_->send(startRequest(7, "118"), h);
  // An empty object is enough here, since this handler reads nothing from the reply.
  http_.answer("{}");
  QCOMPARE(outcomes, 1);
}

// Equal requests are neither merged nor held back while the first is still waiting; preventing a
// double press is up to the screens.
void TestGameServer::eachSendIsOneRequest() {
  server_->send(startRequest(7, "118"), ServerHandlers{});
  QCOMPARE(http_.count(), 1);
  server_->send(startRequest(7, "118"), ServerHandlers{});
  QCOMPARE(http_.count(), 2);
  QCOMPARE(http_.pendingCount(), 2);
}

QTEST_APPLESS_MAIN(TestGameServer)
#include "tst_game_server.moc"

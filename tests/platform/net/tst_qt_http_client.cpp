/*
 * Runs the HTTP client against a loopback peer that lives in the same thread, so requests, replies
 * and timers move only while a test spins the event loop with a QTRY_ macro or qWait. A test sets
 * the peer's behaviour, posts with callbacks that append to a string list, waits for the list to
 * grow and compares it with the expected outcome. Where the count matters it also compares the
 * requests and connections the peer recorded. Several tests keep the loop spinning after the first
 * outcome, because a second callback would show up only then.
 */
#include "loopback_http_server.h"
#include "platform/net/form_encoding.h"
#include "platform/net/qt_http_client.h"

#include <QElapsedTimer>
#include <QTest>

using namespace platform;

namespace {

// Turns the client's callbacks into log entries, so one comparison shows which handler ran, in
// what order and how often. The lambdas hold this, so the object must stay in place while a
// request can still call back.
struct Outcomes {
  QStringList log;
  HttpHandlers handlers() {
    HttpHandlers h;
    h.reply = [this](const QString& t) { log << "reply:" + t; };
    // Error texts fold into plain "transport", so the tables don't depend on their wording. One
    // exact text is told apart, to show that a peer's own words reach the caller.
    h.transportError = [this](const QString& e) { log << (e == "printer jammed" ? "transport:jammed" : "transport"); };
    h.refused = [this](const QString&) { log << "refused"; };
    return h;
  }
};

}  // namespace

class TestQtHttpClient : public QObject {
  Q_OBJECT
 private slots:
  void formPostCarriesQueryAndEncodedFields();
  void jsonPostCarriesItsContentType();
  void outcomes_data();
  void outcomes();
  void stalledTransferTimesOut();
  void tricklingPeerMeetsTheDeadline();
  void errorTextsCarryNoTokenAndNoWarning_data();
  void errorTextsCarryNoTokenAndNoWarning();
  void unusableAddressIsRefusedLater();
  void closedBeforeTheReplyLeavesOnce_data();
  void closedBeforeTheReplyLeavesOnce();
  void everyRequestHasAConnectionOfItsOwn();
  void formEncoding_data();
  void formEncoding();
};

void TestQtHttpClient::formPostCarriesQueryAndEncodedFields() {
  LoopbackHttpServer server;
  QtHttpClient client;
  Outcomes o;
  // The query has no key and must reach the peer as it stands. In the fields, an unescaped '&' or
  // '=' would make the one value "x&y=z" read as two fields, so they travel as %26 and %3D.
  client.postForm(QUrl(server.base() + "/api/login?0.5"), {{"username", "a b"}, {"password", "x&y=z"}}, o.handlers());
  QTRY_COMPARE(o.log.size(), 1);
  QCOMPARE(o.log[0], QString("reply:{\"status\":true}"));
  QCOMPARE(server.seen.size(), 1);
  QCOMPARE(server.seen[0].method, QByteArray("POST"));
  QCOMPARE(server.seen[0].target, QByteArray("/api/login?0.5"));
  QCOMPARE(server.seen[0].contentType, QByteArray("application/x-www-form-urlencoded"));
  QCOMPARE(server.seen[0].body, QByteArray("username=a+b&password=x%26y%3Dz"));
}

void TestQtHttpClient::jsonPostCarriesItsContentType() {
  LoopbackHttpServer server;
  QtHttpClient client;
  Outcomes o;
  // In a raw string \n is a backslash and the letter n, so the body is valid JSON and must arrive
  // byte for byte.
  client.postJson(QUrl(server.base() + "/print"), R"({"content":"a\nb","code":"1"})", o.handlers());
  QTRY_COMPARE(o.log.size(), 1);
  QCOMPARE(server.seen[0].contentType, QByteArray("application/json"));
  QCOMPARE(server.seen[0].body, QByteArray(R"({"content":"a\nb","code":"1"})"));
}

// The mode is carried as an int and cast back in outcomes(), so the column uses a type Qt already
// knows.
void TestQtHttpClient::outcomes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("expected");
  using M = LoopbackHttpServer::Mode;
  QTest::newRow("reply") << int(M::Answer) << 200 << QByteArray("{}") << "reply:{}";
  // The byte 0xFF never occurs in valid UTF-8 and turns into one U+FFFD. The 200 status alone
  // makes this a reply, whatever the body holds.
  QTest::newRow("unreadable body is still a reply")
      << int(M::Answer) << 200 << QByteArray("\xff<x") << "reply:\uFFFD<x";
  QTest::newRow("server error status") << int(M::Answer) << 500 << QByteArray("{}") << "transport";
  QTest::newRow("not found status") << int(M::Answer) << 404 << QByteArray("") << "transport";
  // The body ends in a newline but the log entry needs an exact match without it, so the row also
  // shows that the text is trimmed before the handler gets it.
  QTest::newRow("error status carries the peer's text")
      << int(M::Answer) << 500 << QByteArray("printer jammed\n") << "transport:jammed";
  // The peer aborts before it would write a status line, so the 200 is never sent.
  QTest::newRow("dropped connection") << int(M::Drop) << 200 << QByteArray() << "transport";
}

void TestQtHttpClient::outcomes() {
  QFETCH(int, mode);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, expected);
  LoopbackHttpServer server;
  server.mode = LoopbackHttpServer::Mode(mode);
  server.status = status;
  server.body = body;
  QtHttpClient client;
  Outcomes o;
  client.postForm(QUrl(server.base() + "/api/start?api_token=t"), {}, o.handlers());
  // This returns as soon as the first outcome is logged, which is why the later wait is needed to
  // catch a second one.
  QTRY_COMPARE(o.log.size(), 1);
  QCOMPARE(o.log[0], expected);
  QTest::qWait(50);  // and nothing more follows
  QCOMPARE(o.log.size(), 1);
}

void TestQtHttpClient::stalledTransferTimesOut() {
  LoopbackHttpServer server;
  server.mode = LoopbackHttpServer::Mode::Silent;
  // The peer records the request and stays quiet, so only the client's 300 ms transfer timeout can
  // end it. The 5000 ms below is just slack for a slow machine.
  QtHttpClient client(300);
  Outcomes o;
  client.postForm(QUrl(server.base() + "/api/win?api_token=t"), {}, o.handlers());
  QTRY_COMPARE_WITH_TIMEOUT(o.log.size(), 1, 5000);
  QCOMPARE(o.log[0], QString("transport"));
}

void TestQtHttpClient::tricklingPeerMeetsTheDeadline() {
  LoopbackHttpServer server;
  server.mode = LoopbackHttpServer::Mode::Trickle;
  // The first number is the transfer timeout, which each arriving byte pushes back; the last is
  // the deadline for the whole request. Only the deadline can end this one.
  QtHttpClient client(400, nullptr, 1500);  // bytes come every 100 ms: the transfer never stalls
  QStringList errors;
  HttpHandlers h;
  h.reply = [&](const QString&) { errors << "reply"; };
  h.transportError = [&](const QString& e) { errors << e; };
  h.refused = [&](const QString&) { errors << "refused"; };
  client.postForm(QUrl(server.base() + "/api/bet?api_token=t"), {}, h);
  QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
  QCOMPARE(errors[0], QString("Request took too long"));
  // The fifth byte leaves about 500 ms after the head, later than the 400 ms transfer timeout, so
  // five bytes prove that the timeout did not fire on a moving transfer.
  QVERIFY2(server.trickled >= 5, "the peer kept the transfer alive past the transfer timeout");
  QTest::qWait(200);
  QCOMPARE(errors.size(), 1);
}

namespace {
QStringList warnings;
// Qt takes a plain function pointer here, which can't capture, so the texts go to a list at
// namespace scope. Everything but debug output counts as a warning.
void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtDebugMsg) warnings << text;
}
}  // namespace

void TestQtHttpClient::errorTextsCarryNoTokenAndNoWarning_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("status");
  using M = LoopbackHttpServer::Mode;
  QTest::newRow("dropped connection") << int(M::Drop) << 200;
  // The peer's error body is its request line, query included, so the token comes back inside text
  // that the client passes on.
  QTest::newRow("error page echoing the request") << int(M::Echo) << 500;
  // With no body to quote, the client has to make up the error text itself.
  QTest::newRow("not found without a body") << int(M::Answer) << 404;
}

// The token may need encoding in the query ('+', '/', '='); no spelling of it may survive.
void TestQtHttpClient::errorTextsCarryNoTokenAndNoWarning() {
  QFETCH(int, mode);
  QFETCH(int, status);
  LoopbackHttpServer server;
  server.mode = LoopbackHttpServer::Mode(mode);
  server.status = status;
  server.body.clear();
  const QString token = "s3cr+t/to=ken";
  QUrl url(server.base() + "/api/start");
  // Percent encoding turns '+', '/' and '=' into %2B, %2F and %3D, so the token has a plain and an
  // encoded spelling. Both are looked for below.
  url.setQuery("api_token=" + QString::fromLatin1(QUrl::toPercentEncoding(token)));
  QtHttpClient client;
  QStringList errors;
  HttpHandlers h;
  h.transportError = [&](const QString& e) { errors << e; };
  warnings.clear();
  // The message handler is process-wide, so the earlier one is kept and put back once the error
  // has arrived.
  const QtMessageHandler before = qInstallMessageHandler(collectWarning);
  client.postForm(url, {}, h);
  QTRY_COMPARE(errors.size(), 1);
  qInstallMessageHandler(before);
  QCOMPARE(warnings, QStringList());
  // The third spelling is only the token's tail with a bare '=', which catches a text where the
  // token was cut or decoded in part.
  for (const QString& spelling : {token, QString::fromLatin1(QUrl::toPercentEncoding(token)), QString("to=ken")})
    QVERIFY2(!errors[0].contains(spelling), qPrintable(errors[0]));
  // The path must survive, which shows that the query was taken out and the rest of the peer's
  // text kept.
  if (mode == int(LoopbackHttpServer::Mode::Echo)) QVERIFY2(errors[0].contains("/api/start"), qPrintable(errors[0]));
}

void TestQtHttpClient::unusableAddressIsRefusedLater() {
  QtHttpClient client;
  Outcomes o;
  // This address has no scheme or host, and the next has a scheme that isn't HTTP.
  client.postForm(QUrl("/api/login?0.1"), {}, o.handlers());
  client.postJson(QUrl("ftp://127.0.0.1/print"), "{}", o.handlers());
  // The loop hasn't run since the two posts, so an entry here could only come from a handler
  // called inside a post.
  QVERIFY(o.log.isEmpty());  // never inside the post call
  QTRY_COMPARE(o.log, (QStringList{"refused", "refused"}));
}

void TestQtHttpClient::closedBeforeTheReplyLeavesOnce_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("json");
  using M = LoopbackHttpServer::Mode;
  QTest::newRow("closed in order, form post") << int(M::Close) << false;
  QTest::newRow("closed in order, json post") << int(M::Close) << true;
  QTest::newRow("reset, form post") << int(M::Drop) << false;
}

// The peer did the call and closed without a byte of reply: the request is never sent again,
// and the caller hears a transport error it can show.
void TestQtHttpClient::closedBeforeTheReplyLeavesOnce() {
  QFETCH(int, mode);
  QFETCH(bool, json);
  LoopbackHttpServer server;
  server.mode = LoopbackHttpServer::Mode(mode);
  QtHttpClient client;
  QStringList log;
  HttpHandlers h;
  h.reply = [&](const QString&) { log << "reply"; };
  h.transportError = [&](const QString& e) { log << "transport:" + e; };
  h.refused = [&](const QString&) { log << "refused"; };
  if (json)
    client.postJson(QUrl(server.base() + "/print"), R"({"content":"x"})", h);
  else
    client.postForm(QUrl(server.base() + "/api/bet?api_token=t"), {{"bet", "[10]"}}, h);
  QTRY_COMPARE(log.size(), 1);
  // Gives a repeated request time to arrive before the peer's counts are read.
  QTest::qWait(200);
  QCOMPARE(server.seen.size(), 1);
  // A connection counts when it is accepted, so a second attempt would show even if it sent no
  // complete request.
  QCOMPARE(server.connections, 1);
  QCOMPARE(log, QStringList{"transport:Connection closed before the reply"});
}

// A server keeping connections alive still sees each request on a connection of its own, the
// ones sent one after another and the ones out at the same time.
void TestQtHttpClient::everyRequestHasAConnectionOfItsOwn() {
  LoopbackHttpServer server;
  // The peer leaves its sockets open after each reply, so a client that pooled connections could
  // reuse one and the count would fall below five.
  server.keepAlive = true;
  QtHttpClient client;
  Outcomes o;
  const QUrl url(server.base() + "/api/time?api_token=t");
  // Waiting for each reply means the next post finds an idle open connection it could have taken.
  // The two posts after the loop overlap instead: 3 + 2 = 5.
  for (int i = 1; i <= 3; ++i) {
    client.postForm(url, {}, o.handlers());
    QTRY_COMPARE(o.log.size(), i);
  }
  client.postForm(url, {}, o.handlers());
  client.postForm(url, {}, o.handlers());
  QTRY_COMPARE(o.log.size(), 5);
  QCOMPARE(o.log, QStringList(5, "reply:{\"status\":true}"));
  QCOMPARE(server.seen.size(), 5);
  QCOMPARE(server.connections, 5);
}

void TestQtHttpClient::formEncoding_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QByteArray>("encoded");
  QTest::newRow("plain") << "abc-_.~09" << QByteArray("k=abc-_.~09");
  QTest::newRow("blank and plus") << "a b+c" << QByteArray("k=a+b%2Bc");
  QTest::newRow("delimiters") << "&=%#?" << QByteArray("k=%26%3D%25%23%3F");
  // The text is encoded as UTF-8 first, then byte by byte: two bytes for the first character and
  // three for the second, with upper-case hex digits.
  QTest::newRow("unicode") << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC") << QByteArray("k=%C3%A9%E2%82%AC");
  QTest::newRow("empty") << "" << QByteArray("k=");
}

void TestQtHttpClient::formEncoding() {
  QFETCH(QString, value);
  QFETCH(QByteArray, encoded);
  const FormFields fields{{"k", value}};
  QCOMPARE(formEncode(fields), encoded);
  // Decoding has to undo both spellings: '+' becomes a blank and %2B becomes '+'.
  QCOMPARE(formDecode(encoded), fields);
}

QTEST_GUILESS_MAIN(TestQtHttpClient)
#include "tst_qt_http_client.moc"

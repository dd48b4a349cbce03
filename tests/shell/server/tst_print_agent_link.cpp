/*
 * Exercises a print link against a recording HTTP client, so no network is touched. Sending a
 * ticket only records a request; the test then plays the far side by answering, failing or
 * refusing it, and the outcome travels back through the handler set on the link. Client and link
 * share this one fake object, which is why it is declared first and outlives the link.
 */
#include "shell/server/print_agent_link.h"
#include "tests/support/net/fake_http_client.h"

#include <QJsonObject>
#include <QTest>

using namespace shell;
using testsupport::FakeHttpClient;

class TestPrintAgentLink : public QObject {
  Q_OBJECT
 private slots:
  void sendsTextAndCodeAsJson();
  void everyOutcomeIsReported_data();
  void everyOutcomeIsReported();
  void noRetryAfterAFailure();
  void outcomeAfterTheLinkIsGoneIsHarmless();
};

void TestPrintAgentLink::sendsTextAndCodeAsJson() {
  FakeHttpClient http;
  PrintAgentLink link(http, 7123);
  const QString ticket = "For Amusement Only\ndemo\nGN  : 12C\n";
  link.sendToPrinter(ticket, "123");
  QCOMPARE(http.count(), 1);
  const auto& r = http.last();
  QCOMPARE(r.kind, testsupport::RecordedRequest::Kind::Json);
  QCOMPARE(r.url, QUrl("http://127.0.0.1:7123/print"));
  const QJsonObject body = r.jsonDocument().object();
  QCOMPARE(body.size(), 2);
  // An all-digit code must still travel as JSON text, "123" and not the number 123.
  QVERIFY(body.value("code").isString());
  QCOMPARE(body.value("code").toString(), QString("123"));
  QCOMPARE(body.value("content").toString(), ticket);
  // With no port argument the link falls back to 7000.
  QCOMPARE(PrintAgentLink(http).address().port(), 7000);
}

void TestPrintAgentLink::everyOutcomeIsReported_data() {
  QTest::addColumn<int>("how");
  QTest::addColumn<bool>("failed");
  QTest::newRow("reply") << 0 << false;
  QTest::newRow("transport error") << 1 << true;
  QTest::newRow("refused") << 2 << true;
}

void TestPrintAgentLink::everyOutcomeIsReported() {
  QFETCH(int, how);
  QFETCH(bool, failed);
  FakeHttpClient http;
  PrintAgentLink link(http);
  QList<PrintOutcome> seen;
  link.setOutcomeHandler([&](const PrintOutcome& o) { seen << o; });
  link.sendToPrinter("t", "1");
  if (how == 0) http.answer("printed ok");
  if (how == 1) http.fail("Connection refused");
  if (how == 2) http.refuse("Blocked");
  // Just one of the three branches above runs per row, so a second entry would mean an outcome was
  // reported twice.
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].failed(), failed);
  QCOMPARE(seen[0].text, QString(how == 0 ? "printed ok" : how == 1 ? "Connection refused" : "Blocked"));
}

void TestPrintAgentLink::noRetryAfterAFailure() {
  FakeHttpClient http;
  PrintAgentLink link(http);
  link.sendToPrinter("t", "1");
  link.sendToPrinter("u", "2");
  // The second argument picks a request by order of sending, from 0. The first fails and the
  // second succeeds; a retry of the first would raise the count to 3.
  http.fail("down", 0);
  http.answer("ok", 1);
  QCOMPARE(http.count(), 2);
}

void TestPrintAgentLink::outcomeAfterTheLinkIsGoneIsHarmless() {
  FakeHttpClient http;
  int seen = 0;
  {
    PrintAgentLink link(http);
    // The counter lives outside the block, so a late call of this handler would be counted and not
    // touch a dead variable.
    link.setOutcomeHandler([&](const PrintOutcome&) { ++seen; });
    link.sendToPrinter("t", "1");
  }
  QVERIFY(http.answer("late"));
  QCOMPARE(seen, 0);
}

QTEST_APPLESS_MAIN(TestPrintAgentLink)
#include "tst_print_agent_link.moc"

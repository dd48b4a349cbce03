/*
 * Checks that login tokens handed to hideInTrace come out as *** in every line trace writes, plain
 * or encoded. Each test registers its tokens first, writes one line, and compares what the sink
 * collected. The collected lines are cleared before each row, but the hidden tokens are not.
 */
#include "platform/trace/trace.h"

#include <QTest>

using namespace platform;

namespace {
QStringList lines;
void collect(const QString& line) { lines << line; }
}  // namespace

// Every trace line is scrubbed of the login token, whichever way a peer spelled it back.
class TestTrace : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    lines.clear();
    setTraceSink(&collect);
  }
  void cleanup() { setTraceSink(nullptr); }
  void tokenNeverShows_data();
  void tokenNeverShows();
  void earlierTokensStayHidden();
};

// Tokens of earlier rows stay hidden, so an expected text must not contain one of them by chance.
void TestTrace::tokenNeverShows_data() {
  QTest::addColumn<QString>("token");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("expected");
  QTest::newRow("as it stands") << "abc123XYZ"
                                << "page: POST /api/bet?api_token=abc123XYZ failed"
                                << "page: POST /api/bet?api_token=*** failed";
  // The token is looked for in its encoded form too: + becomes %2B, / becomes %2F and = becomes
  // %3D. The match ends before &cookie, which must stay.
  QTest::newRow("percent-encoded") << "a+b/c=d"
                                   << "echo api_token=a%2Bb%2Fc%3Dd&cookie=0.5"
                                   << "echo api_token=***&cookie=0.5";
  // In form encoding a blank is written as a plus sign, not as %20.
  QTest::newRow("form-encoded blank") << "two words"
                                      << "got username=x&t=two+words"
                                      << "got username=x&t=***";
  QTest::newRow("twice in a line") << "tok-9"
                                   << "tok-9 tok-9"
                                   << "*** ***";
  QTest::newRow("other text untouched") << "tok-9"
                                        << "send start"
                                        << "send start";
}

void TestTrace::tokenNeverShows() {
  QFETCH(QString, token);
  QFETCH(QString, message);
  QFETCH(QString, expected);
  hideInTrace(token);
  trace("server", message);
  QCOMPARE(lines.size(), 1);
  // Only the end is compared, so whatever stands before the tag does not matter.
  QVERIFY2(lines[0].endsWith("[server] " + expected), qPrintable(lines[0]));
}

// A second token is added to the first and does not replace it, since a reply to an earlier login
// may still arrive.
void TestTrace::earlierTokensStayHidden() {
  hideInTrace("first-login-token");
  hideInTrace("second-login-token");
  hideInTrace("");  // no token yet: nothing to hide, nothing garbled
  trace("server", "late reply for first-login-token, now second-login-token");
  QCOMPARE(lines.size(), 1);
  QVERIFY2(lines[0].endsWith("late reply for ***, now ***"), qPrintable(lines[0]));
}

QTEST_APPLESS_MAIN(TestTrace)
#include "tst_trace.moc"

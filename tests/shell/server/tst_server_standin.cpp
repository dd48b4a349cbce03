// The real Qt network stack against the stand-in peers on loopback.
#include "platform/net/qt_http_client.h"
#include "platform/net/qt_text_socket.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/reply_status.h"
#include "shell/server/scanner_agent_link.h"
#include "shell/server/shell_calls.h"
#include "tests/support/standin/standin_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace shell;

namespace {

// The three ways a call can end: a reply that could be read, a reply that could not, and no usable
// reply from the transport.
enum class Outcome { Reply, Unreadable, Failure };

// Outcomes are kept as a list and not as one value, so a call that ends twice is noticed. The
// status is filled only by a readable reply and otherwise stays a JSON null.
struct Result {
  QList<Outcome> outcomes;
  QJsonValue status;
};

}  // namespace

class TestServerStandin : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void everyShellCallHasItsOutcomes_data();
  void everyShellCallHasItsOutcomes();
  void stalledReplyIsATransportFailure();
  void transportErrorAndRefusalEndAlike();
  void twoPressesSendTwoRequests();
  void transferMovesPointsBetweenAccounts();
  void printedTicketReachesTheAgent();
  void failedPrintIsReportedAndNotRetried();
  void scannedCodeReachesTheHook();
  void startUpReplacesTheScannerConnection();
  void overlongScannerMessageDropsTheConnection();

 private:
  ServerRequest request(const QString& call) const;
  Result run(const ServerRequest& r, GameServer* via = nullptr);
  void control(const QString& path, const QJsonObject& body);
  QJsonArray printedTickets();
  void login(const QString& user, const QString& password);

  testsupport::StandinProcess standin_;
  // The timeout is in milliseconds and must stay well below the 4000 ms delay used in the
  // stalled-reply test.
  platform::QtHttpClient http_{2000};
  QNetworkAccessManager controlNet_;
  TerminalState state_;
  // Built from http_ and state_ and declared after them, so it is destroyed before they are.
  std::unique_ptr<GameServer> server_;
};

// Qt Test runs this once before the other tests and skips them if it fails, so they can rely on
// server_ being set and on state_ holding a token.
void TestServerStandin::initTestCase() {
  QString error;
  QVERIFY2(standin_.start(&error), qPrintable(error));
  server_ = std::make_unique<GameServer>(http_, standin_.gameUrl({}).toString(QUrl::StripTrailingSlash), state_);
  login("demo", "demo123");
}

// Logs in through the server under test and stores the result in state_, which the server was
// built with. A failed check inside the handler leaves only the handler; done then stays false and
// the wait below times out.
void TestServerStandin::login(const QString& user, const QString& password) {
  bool done = false;
  GuardedHandlers h;
  h.reply = [&](const ServerReply& r) {
    const LoginReply l = readLoginReply(r, state_.version_no);
    QCOMPARE(int(l.outcome), int(LoginReply::Outcome::Accepted));
    l.fill(state_);
    done = true;
  };
  server_->send(loginRequest(user, password, "k1700000000000x5", state_.dev), h);
  QTRY_VERIFY(done);
  QVERIFY(!state_.api.isEmpty());
}

void TestServerStandin::control(const QString& path, const QJsonObject& body) {
  QNetworkRequest req(standin_.controlUrl(path));
  req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  QNetworkReply* reply = controlNet_.post(req, QJsonDocument(body).toJson());
  QTRY_VERIFY(reply->isFinished());
  QCOMPARE(reply->error(), QNetworkReply::NoError);
  reply->deleteLater();
}

QJsonArray TestServerStandin::printedTickets() {
  QNetworkReply* reply = controlNet_.get(QNetworkRequest(standin_.controlUrl("/print/tickets")));
  // The QTRY macros leave with a plain return, which a function with a result cannot use, so the
  // wait is written out. A timeout yields an empty array.
  if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 5000)) return {};
  reply->deleteLater();
  return QJsonDocument::fromJson(reply->readAll()).array();
}

// Builds a request for a call name from the data rows. The start request reads the uid from
// state_, so it needs a login first.
ServerRequest TestServerStandin::request(const QString& call) const {
  if (call == "login") return loginRequest("demo", "demo123", "k1700000000000x5", "2");
  if (call == "start") return startRequest(state_.uid, "118");
  if (call == "credit") return creditRequest();
  if (call == "changepassword") return changePasswordRequest("newpw", "not-the-password");
  if (call == "gettransfers") return getTransfersRequest();
  if (call == "rejecttransfer") return rejectTransferRequest(QJsonArray{});
  if (call == "accepttransfer") return acceptTransferRequest(QJsonArray{});
  // Reached by "dotransfer" and by any name not matched above. The PIN differs from the 1234 used
  // by the transfer test, so no points should move.
  return doTransferRequest("player2", "1", "0000");
}

// Sends one request and collects how it ends; without a second argument it goes through server_.
// The handlers write to a local by reference, so they must not be called after this returns.
Result TestServerStandin::run(const ServerRequest& r, GameServer* via) {
  Result out;
  GuardedHandlers h;
  h.reply = [&](const ServerReply& reply) {
    out.status = reply.value("status");
    out.outcomes << Outcome::Reply;
  };
  h.unreadable = [&] { out.outcomes << Outcome::Unreadable; };
  h.failure = [&](const QString&) { out.outcomes << Outcome::Failure; };
  (via ? via : server_.get())->send(r, h);
  // Ten seconds is well above the client's 2 s timeout, so a stalled call shows up as Failure and
  // not as an empty list.
  if (!QTest::qWaitFor([&] { return !out.outcomes.isEmpty(); }, 10000)) return out;
  QTest::qWait(30);  // nothing more may follow
  return out;
}

void TestServerStandin::everyShellCallHasItsOutcomes_data() {
  QTest::addColumn<QString>("call");
  QTest::addColumn<QString>("fault");
  QTest::addColumn<int>("outcome");
  const char* calls[] = {"login",        "start",          "credit",         "changepassword",
                         "gettransfers", "rejecttransfer", "accepttransfer", "dotransfer"};
  for (const char* c : calls) {
    QTest::addRow("%s reply", c) << c << "" << int(Outcome::Reply);
    QTest::addRow("%s refusal text", c) << c << "refuse" << int(Outcome::Reply);
    QTest::addRow("%s unreadable", c) << c << "garbage" << int(Outcome::Unreadable);
    QTest::addRow("%s dropped", c) << c << "drop" << int(Outcome::Failure);
    QTest::addRow("%s error status", c) << c << "status" << int(Outcome::Failure);
  }
}

void TestServerStandin::everyShellCallHasItsOutcomes() {
  QFETCH(QString, call);
  QFETCH(QString, fault);
  QFETCH(int, outcome);
  // A count of 1 limits the fault to the single request that follows, so it does not leak into
  // later rows.
  if (!fault.isEmpty())
    control("/fault", {{"call", call}, {"kind", fault}, {"status", 503}, {"text", "Not today"}, {"count", 1}});
  const Result r = run(request(call));
  QCOMPARE(r.outcomes.size(), 1);
  QCOMPARE(int(r.outcomes[0]), outcome);
  // A refusal arrives as a readable reply whose status is false, so it counts as Reply and not as
  // Failure.
  if (fault == "refuse") QVERIFY(statusIsFalse(r.status));
  // The other calls are sent here with inputs the stand-in refuses, so nothing changes.
  if (fault.isEmpty() && QStringList{"login", "start", "credit", "gettransfers"}.contains(call))
    QVERIFY2(statusLooselyTrue(r.status), qPrintable(call));
  // run() keeps only the status, so a token in its reply never gets into state_; this login does
  // store one.
  if (call == "login") login("demo", "demo123");  // a fresh token for the rows after
}

void TestServerStandin::stalledReplyIsATransportFailure() {
  control("/fault", {{"call", "credit"}, {"kind", "delay"}, {"ms", 4000}, {"count", 1}});
  const Result r = run(creditRequest());  // the client's timeout here is 2 s
  QCOMPARE(r.outcomes, QList<Outcome>{Outcome::Failure});
}

void TestServerStandin::transportErrorAndRefusalEndAlike() {
  control("/fault", {{"call", "credit"}, {"kind", "drop"}, {"count", 1}});
  const Result dropped = run(creditRequest());
  // Shares the client and the state with server_; only the base address differs, and it is not an
  // HTTP one. The failure must still come through the same handler as the dropped connection.
  GameServer unusable(http_, "nowhere:/", state_);
  const Result refused = run(creditRequest(), &unusable);
  QCOMPARE(dropped.outcomes, QList<Outcome>{Outcome::Failure});
  QCOMPARE(refused.outcomes, dropped.outcomes);
}

void TestServerStandin::twoPressesSendTwoRequests() {
  int replies = 0;
  QList<double> balances;
  for (int press = 0; press < 2; ++press) {
    GuardedHandlers h;
    h.reply = [&](const ServerReply& r) {
      ++replies;
      balances << readCreditReply(r).credit;
    };
    // The second request goes out without waiting for the first reply. The local handlers end with
    // each round, before the replies are awaited, so the test relies on send() keeping its own
    // copy.
    server_->send(creditRequest(), h);
  }
  QTRY_COMPARE(replies, 2);
  // Asking for the credit changes nothing, so both replies carry the same balance.
  QCOMPARE(balances[0], balances[1]);
}

void TestServerStandin::transferMovesPointsBetweenAccounts() {
  TransfersReply before, after;
  GuardedHandlers h;
  bool done = false;
  h.reply = [&](const ServerReply& r) {
    before = readTransfersReply(r, TransferCall::List);
    done = true;
  };
  server_->send(getTransfersRequest(), h);
  QTRY_VERIFY(done);
  // Must be reset before the second send; otherwise the next wait would pass at once, with "after"
  // still unfilled.
  done = false;
  h.reply = [&](const ServerReply& r) {
    after = readTransfersReply(r, TransferCall::Send);
    done = true;
  };
  server_->send(doTransferRequest("player2", "10", "1234"), h);
  QTRY_VERIFY(done);
  QVERIFY(before.ok && after.ok);
  // The reply to the transfer itself carries the updated lists, so no further list request is
  // needed. The new debit is the last entry.
  QCOMPARE(after.debits.size(), before.debits.size() + 1);
  QCOMPARE(after.debits.last().username, QString("player2"));
  QCOMPARE(after.debits.last().amount, 10.0);
}

void TestServerStandin::printedTicketReachesTheAgent() {
  PrintAgentLink link(http_, standin_.printPort);
  QList<PrintOutcome> seen;
  link.setOutcomeHandler([&](const PrintOutcome& o) { seen << o; });
  const QString ticket = "For Amusement Only\ndemo\nGN  : 12C\n";
  // The agent keeps tickets across tests, so the check is for one more than before and not for a
  // fixed total.
  const int before = int(printedTickets().size());
  link.sendToPrinter(ticket, "987654");
  QTRY_COMPARE(seen.size(), 1);
  QVERIFY(!seen[0].failed());
  const QJsonArray tickets = printedTickets();
  QCOMPARE(tickets.size(), before + 1);
  const QJsonObject last = tickets.last().toObject();
  QCOMPARE(last.value("content").toString(), ticket);
  QCOMPARE(last.value("code").toString(), QString("987654"));
}

void TestServerStandin::failedPrintIsReportedAndNotRetried() {
  PrintAgentLink link(http_, standin_.printPort);
  QList<PrintOutcome> seen;
  link.setOutcomeHandler([&](const PrintOutcome& o) { seen << o; });
  control("/print/fail", {{"on", true}, {"text", "Paper out"}});
  const int before = int(printedTickets().size());
  link.sendToPrinter("ticket", "1");
  QTRY_COMPARE(seen.size(), 1);
  // Once the agent prints again, a hidden retry would succeed. The short wait gives it time to
  // appear as a second outcome or an extra ticket.
  control("/print/fail", {{"on", false}});
  QTest::qWait(100);
  QCOMPARE(seen.size(), 1);
  QVERIFY(seen[0].failed());
  QVERIFY2(seen[0].text.contains("Paper out"), qPrintable(seen[0].text));
  QCOMPARE(int(printedTickets().size()), before);

  // No agent listening at all.
  quint16 closedPort;
  {
    // Port 0 lets the system pick a free port. The probe closes at the end of the block, which
    // leaves a port number that nobody is listening on.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    closedPort = probe.serverPort();
  }
  PrintAgentLink nowhere(http_, closedPort);
  nowhere.setOutcomeHandler([&](const PrintOutcome& o) { seen << o; });
  // This link reports into the same list, so its outcome is the second entry.
  nowhere.sendToPrinter("ticket", "2");
  QTRY_COMPARE(seen.size(), 2);
  QCOMPARE(seen[1].kind, PrintOutcome::Kind::TransportError);
}

void TestServerStandin::scannedCodeReachesTheHook() {
  ScannerAgentLink link([] { return std::make_unique<platform::QtTextSocket>(); }, "127.0.0.1",
                        standin_.scannerPort);
  QStringList codes;
  link.setCodeHandler([&](const QString& c) { codes << c; });
  link.scanner_connect();
  // The wait is needed because a scan requested before the connection is open is dropped, not
  // queued.
  QTRY_VERIFY(link.scannerConnected());
  control("/scan", {{"code", "T-123"}});
  link.sendScan();
  QTRY_COMPARE(codes, QStringList{"T-123"});
  // The agent is now given a number, and the hook must still receive text: 4567 arrives as "4567".
  control("/scan", {{"code", 4567}});
  link.sendScan();
  QTRY_COMPARE(codes, (QStringList{"T-123", "4567"}));
}

void TestServerStandin::startUpReplacesTheScannerConnection() {
  ScannerAgentLink link([] { return std::make_unique<platform::QtTextSocket>(); }, "127.0.0.1",
                        standin_.scannerPort);
  QStringList codes;
  link.setCodeHandler([&](const QString& c) { codes << c; });
  for (int startUp = 0; startUp < 3; ++startUp) {
    link.scanner_connect();
    QTRY_VERIFY(link.scannerConnected());
  }
  control("/scan", {{"code", "only-once"}});
  link.sendScan();
  QTRY_COMPARE(codes, QStringList{"only-once"});
  // Leaves time for a second copy of the code to arrive, as it could if an earlier connection were
  // still being listened to.
  QTest::qWait(100);
  QCOMPARE(codes, QStringList{"only-once"});
}

// An agent that sends without ever ending its message: the link's connection is dropped at the
// bound, nothing of it reaches the claim field, and the next start-up connects afresh.
void TestServerStandin::overlongScannerMessageDropsTheConnection() {
  QTcpServer agent;
  QVERIFY(agent.listen(QHostAddress::LocalHost, 0));
  // The server owns the accepted sockets; a QPointer turns null if one is deleted, so no dangling
  // pointer is kept.
  QList<QPointer<QTcpSocket>> conns;
  connect(&agent, &QTcpServer::newConnection, [&] { conns << agent.nextPendingConnection(); });
  ScannerAgentLink link([] { return std::make_unique<platform::QtTextSocket>(); }, "127.0.0.1", agent.serverPort());
  QStringList codes;
  link.setCodeHandler([&](const QString& c) { codes << c; });
  link.scanner_connect();
  QTRY_VERIFY(link.scannerConnected() && conns.size() == 1);
  bool dropped = false;
  connect(conns[0], &QTcpSocket::disconnected, [&] { dropped = true; });
  const QByteArray piece(64 * 1024, 'x');
  // No piece holds a zero byte, so the message never ends. Because the test is "<=", the total
  // passes the limit: with a limit of 128 KiB, rounds would start at 0, 64 and 128 KiB and send
  // 192 KiB. The loop stops early once the link hangs up.
  for (qsizetype sent = 0; sent <= platform::ZeroFraming::kDefaultLimit && !dropped; sent += piece.size()) {
    conns[0]->write(piece);
    conns[0]->flush();
    // Both ends live on this thread, so the link can read and react only while the event loop
    // runs.
    QTest::qWait(1);
  }
  QTRY_VERIFY(dropped);
  QVERIFY(!link.scanner_socket()->isOpen());
  QVERIFY(codes.isEmpty());

  link.scanner_connect();
  QTRY_VERIFY(link.scannerConnected() && conns.size() == 2);
  // The explicit length keeps the final zero byte that ends the message: 14 characters of JSON
  // plus the zero make 15. Without a length the array would stop before the zero.
  conns[1]->write(QByteArray("{\"code\":\"T-9\"}\0", 15));
  QTRY_COMPARE(codes, QStringList{"T-9"});
}

QTEST_GUILESS_MAIN(TestServerStandin)
#include "tst_server_standin.moc"

// Two terminals' lobbies against the stand-in over loopback: points sent by one account and
// accepted by the other move, and both balances follow.
#include "platform/net/qt_http_client.h"
#include "platform/display/widget_node.h"
#include "shell/server/shell_calls.h"
#include "shell/ticket/number_text.h"
#include "tests/shell/lobby/lobby_fixture.h"
#include "tests/support/standin/standin_process.h"

#include <QTableWidget>
#include <QTest>

using namespace testsupport;

namespace {

// A test terminal whose game server is the stand-in, signed in as `user`.
struct LiveTerminal {
  // Members are destroyed from the bottom up, so the server, which is built on the client and on
  // this terminal's state, goes before both.
  TestTerminal t;
  platform::QtHttpClient http{5000};
  std::unique_ptr<shell::GameServer> server;

  // The order matters: the server is put into the host's services first, then the login fills the
  // state, and only then is the lobby shown, which asks for the credit with what the login
  // brought.
  LiveTerminal(const StandinProcess& standin, const QString& user, const QString& password) {
    server =
        std::make_unique<shell::GameServer>(http, standin.gameUrl({}).toString(QUrl::StripTrailingSlash), t.state());
    // The host gets a plain pointer; ownership stays with this struct.
    t.host->services().server = server.get();
    // All three handlers set this flag, so the wait below ends on a refusal or failure as well and
    // not only on success.
    bool done = false;
    shell::GuardedHandlers h;
    h.reply = [&](const shell::ServerReply& r) {
      const auto l = shell::readLoginReply(r, t.state().version_no);
      // Only an accepted login fills the state. The test checks `api` on both terminals before it
      // goes on.
      if (l.outcome == shell::LoginReply::Outcome::Accepted) l.fill(t.state());
      done = true;
    };
    h.unreadable = [&] { done = true; };
    h.failure = [&](const QString&) { done = true; };
    server->send(shell::loginRequest(user, password, "k1700000000000x5", "2"), h);
    if (!QTest::qWaitFor([&] { return done; }, 10000)) qWarning("login on the stand-in did not answer");
    t.state().user_name = user;
    t.host->show(shell::screens::lobby);
  }

  QString message() { return t.find("response_msg").text(); }
  QTableWidget* grid(const QString& name) {
    auto* n = dynamic_cast<platform::WidgetNode*>(t.find(name).node());
    return n ? qobject_cast<QTableWidget*>(n->widget()) : nullptr;
  }
  // Waits for the lobby's own credit reply.
  bool creditIn(double expected) {
    // Compares with the short form that a credit reply writes. The transfer window writes two
    // decimals, so for a whole balance such as 900 its "900.00" does not match, and the wait needs
    // the lobby's own refresh.
    return QTest::qWaitFor([&] { return t.find("balance_txt").text() == shell::numberText(expected); }, 10000);
  }
};

}  // namespace

class TestTransfersStandin : public QObject {
  Q_OBJECT
 private slots:
  void pointsMoveBetweenTwoAccounts();
};

void TestTransfersStandin::pointsMoveBetweenTwoAccounts() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));

  // Both terminals talk to the same process, which is what lets one see what the other sent.
  LiveTerminal a(standin, "demo", "demo123");
  LiveTerminal b(standin, "player2", "player2pw");
  QVERIFY(!a.t.state().api.isEmpty());
  QVERIFY(!b.t.state().api.isEmpty());
  QVERIFY(QTest::qWaitFor([&] { return !a.t.find("balance_txt").text().isEmpty(); }, 10000));
  QTRY_VERIFY_WITH_TIMEOUT(a.t.state().game_balance > 0, 10000);
  QTRY_VERIFY_WITH_TIMEOUT(b.t.state().game_balance > 0, 10000);
  // The starting balances are read, not assumed, so every later expectation is a difference of 100
  // from them.
  const double aStart = a.t.state().game_balance;
  const double bStart = b.t.state().game_balance;

  // A sends 100 points to player2 under its PIN.
  QVERIFY(a.t.press("transferBtn"));
  // The send button is off until the opening listing is answered, so "OK" has to be awaited before
  // pressing it.
  QTRY_COMPARE_WITH_TIMEOUT(a.message(), QString("OK"), 10000);
  a.t.type("account_no", "player2");
  a.t.type("amount_txt", "100");
  a.t.type("password_txt", "1234");
  QVERIFY(a.t.press("tansfer_btn"));
  QTRY_COMPARE_WITH_TIMEOUT(a.message(), QString("OK"), 10000);
  QCOMPARE(a.t.state().game_balance, aStart - 100);
  QCOMPARE(a.t.find("balance_txt").text(), QString::number(aStart - 100, 'f', 2));
  QVERIFY(a.grid("transfer_grid")->rowCount() >= 1);

  // A wrong PIN moves nothing.
  a.t.type("account_no", "player2");
  // The reply to the first send emptied the inputs, so all three are typed again.
  a.t.type("amount_txt", "50");
  a.t.type("password_txt", "9999");
  QVERIFY(a.t.press("tansfer_btn"));
  // "Fail." can't be left over from the send before, which ended in "OK".
  QTRY_COMPARE_WITH_TIMEOUT(a.message(), QString("Fail."), 10000);
  QCOMPARE(a.t.state().game_balance, aStart - 100);

  // player2 sees it received and accepts it.
  QVERIFY(b.t.press("transferBtn"));
  QTRY_COMPARE_WITH_TIMEOUT(b.message(), QString("OK"), 10000);
  auto* received = b.grid("recieve_grid");
  // Exactly one row: the 100 that were sent, and nothing from the 50 under the wrong PIN.
  QCOMPARE(received->rowCount(), 1);
  QCOMPARE(received->item(0, 0)->text(), QString("demo"));
  QCOMPARE(received->item(0, 1)->text(), QString("100"));
  received->selectRow(0);
  QVERIFY(b.t.press("accep_received_btn"));
  // Waits for the balance itself, as an "OK" was already shown before the press.
  QTRY_VERIFY_WITH_TIMEOUT(b.t.state().game_balance == bStart + 100, 10000);
  QCOMPARE(b.message(), QString("OK"));
  QCOMPARE(b.grid("recieve_grid")->rowCount(), 0);

  // Both lobbies' credit refreshes agree.
  a.t.host->show(shell::screens::lobby);
  b.t.host->show(shell::screens::lobby);
  QVERIFY(a.creditIn(aStart - 100));
  QVERIFY(b.creditIn(bStart + 100));
}

QTEST_MAIN(TestTransfersStandin)
#include "tst_transfers_standin.moc"

/*
 * Runs a scanner link on fake sockets to pin down when it connects, when it sends and which
 * messages yield a code. The link asks a pool's factory for a socket on each connect, and the test
 * drives that socket by hand: accept, deliver, close or raise an error. Codes come back through
 * the handler set on the link. Scans go out only between acceptance and close, and a new connect
 * retires the previous socket.
 */
#include "shell/server/scanner_agent_link.h"
#include "tests/support/net/fake_text_socket.h"

#include <QTest>

using namespace shell;
using testsupport::FakeTextSocket;

// Sockets stay observable after the link lets them go.
class SocketPool {
 public:
  // The factory captures this, so the pool must outlive each link that can still call it; the
  // tests declare the pool first for that reason.
  ScannerAgentLink::SocketFactory factory() {
    return [this]() -> std::unique_ptr<platform::TextSocket> {
      auto owned = std::make_unique<Forwarder>();
      // The pool takes its share of the fake before ownership of the wrapper passes to the link,
      // after which the wrapper may be destroyed at any time.
      sockets_ << owned->inner;
      return owned;
    };
  }
  // Index 0 is the first socket made. A test may use an index only after the link has connected
  // that many times.
  FakeTextSocket& at(int i) { return *sockets_[i]; }
  qsizetype size() const { return sockets_.size(); }

 private:
  // The link owns this wrapper alone through a unique_ptr, while the fake inside is shared with
  // the pool. Each call is passed straight on, so what the link does shows up on the fake.
  struct Forwarder final : platform::TextSocket {
    std::shared_ptr<FakeTextSocket> inner = std::make_shared<FakeTextSocket>();
    void setHandlers(platform::TextSocketHandlers h) override { inner->setHandlers(std::move(h)); }
    void connectTo(const QString& host, quint16 port) override { inner->connectTo(host, port); }
    bool isOpen() const override { return inner->isOpen(); }
    bool send(const QString& text) override { return inner->send(text); }
    void close() override { inner->close(); }
  };
  QList<std::shared_ptr<FakeTextSocket>> sockets_;
};

class TestScannerAgentLink : public QObject {
  Q_OBJECT
 private slots:
  void connectsToTheAgent();
  void scanIsSentOnlyOnAnOpenConnection();
  void messages_data();
  void messages();
  void everyStartUpClosesTheEarlierConnection();
  void closeAndErrorsChangeNothing();
};

void TestScannerAgentLink::connectsToTheAgent() {
  SocketPool pool;
  ScannerAgentLink link(pool.factory());
  link.scanner_connect();
  QCOMPARE(pool.size(), 1);
  QCOMPARE(pool.at(0).host(), QString("127.0.0.1"));
  QCOMPARE(pool.at(0).port(), quint16(7001));
  QVERIFY(!link.scannerConnected());
  pool.at(0).acceptConnection();
  QVERIFY(link.scannerConnected());
}

void TestScannerAgentLink::scanIsSentOnlyOnAnOpenConnection() {
  SocketPool pool;
  ScannerAgentLink link(pool.factory(), "127.0.0.1", 7555);
  // No socket has been made at this point, so the call has to be a quiet no-op.
  link.sendScan();  // before any connection
  link.scanner_connect();
  link.sendScan();  // not accepted yet
  QVERIFY(pool.at(0).sent().isEmpty());
  pool.at(0).acceptConnection();
  link.sendScan();
  QCOMPARE(pool.at(0).sent(), QStringList{"scan"});
  pool.at(0).peerClose();
  // The list compared next still holds one "scan": a request made after the peer closed is
  // dropped, and the earlier one is not sent again.
  link.sendScan();
  QCOMPARE(pool.at(0).sent(), QStringList{"scan"});
}

void TestScannerAgentLink::messages_data() {
  QTest::addColumn<QString>("message");
  // An empty list means the handler is not called at all; a list holding one empty string means it
  // is called once with empty text.
  QTest::addColumn<QStringList>("codes");
  QTest::newRow("text code") << R"({"code":"12345"})" << QStringList{"12345"};
  // A numeric code is handed on as text, and other keys in the object are ignored.
  QTest::newRow("number code") << R"({"code":12345,"other":1})" << QStringList{"12345"};
  QTest::newRow("empty code empties the field") << R"({"code":""})" << QStringList{""};
  QTest::newRow("null code") << R"({"code":null})" << QStringList{};
  QTest::newRow("no code") << R"({"id":"9"})" << QStringList{};
  QTest::newRow("JSON number") << "42" << QStringList{};
  QTest::newRow("JSON text") << R"("12345")" << QStringList{};
  QTest::newRow("JSON list") << R"([{"code":"1"}])" << QStringList{};
  QTest::newRow("JSON null") << "null" << QStringList{};
  QTest::newRow("not JSON") << "scan me" << QStringList{};
  // The message must be one JSON value as a whole, so not even the first code gets through.
  QTest::newRow("two values") << R"({"code":"1"},{"code":"2"})" << QStringList{};
  QTest::newRow("empty message") << "" << QStringList{};
}

void TestScannerAgentLink::messages() {
  QFETCH(QString, message);
  QFETCH(QStringList, codes);
  SocketPool pool;
  ScannerAgentLink link(pool.factory());
  QStringList seen;
  link.setCodeHandler([&](const QString& c) { seen << c; });
  link.scanner_connect();
  pool.at(0).acceptConnection();
  pool.at(0).deliver(message);
  QCOMPARE(seen, codes);
}

void TestScannerAgentLink::everyStartUpClosesTheEarlierConnection() {
  SocketPool pool;
  ScannerAgentLink link(pool.factory());
  QStringList seen;
  link.setCodeHandler([&](const QString& c) { seen << c; });
  link.scanner_connect();
  pool.at(0).acceptConnection();
  link.scanner_connect();
  QCOMPARE(pool.size(), 2);
  QVERIFY(pool.at(0).closedByOwner());
  QVERIFY(!link.scannerConnected());  // until the new one is accepted
  link.sendScan();
  QVERIFY(pool.at(0).sent().isEmpty());
  pool.at(1).acceptConnection();
  link.sendScan();
  QCOMPARE(pool.at(1).sent(), QStringList{"scan"});
  // The retired fake is still alive in the pool and can deliver, which lets the test show that a
  // late message from it never reaches the handler.
  pool.at(0).deliver(R"({"code":"old"})");
  pool.at(1).deliver(R"({"code":"new"})");
  QCOMPARE(seen, QStringList{"new"});
}

void TestScannerAgentLink::closeAndErrorsChangeNothing() {
  SocketPool pool;
  ScannerAgentLink link(pool.factory());
  link.scanner_connect();
  pool.at(0).raiseError("Connection refused");
  QVERIFY(!link.scannerConnected());
  link.sendScan();
  QVERIFY(pool.at(0).sent().isEmpty());
  QCOMPARE(pool.size(), 1);  // no reconnect
  link.scanner_connect();
  // A refusal on the second socket must not open a third one; only scanner_connect() makes
  // sockets.
  pool.at(1).raiseRefusal();
  QCOMPARE(pool.size(), 2);
}

QTEST_APPLESS_MAIN(TestScannerAgentLink)
#include "tst_scanner_agent_link.moc"

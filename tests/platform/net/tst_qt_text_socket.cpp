/*
 * Tests zero-ended messages at two levels: the framing alone, fed lists of byte chunks, and the
 * socket, connected to a loopback peer that writes raw bytes. Both ends of a connection share the
 * test's thread, so bytes and events move while a QTRY_ macro or qWait spins the loop. Tests that
 * write from the peer first wait until both ends are ready, then compare the ordered log of socket
 * events. The last waits in several tests are there to show that no further event follows.
 */
#include "platform/net/qt_text_socket.h"
#include "platform/net/zero_framing.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace platform;

using Chunks = QList<QByteArray>;

namespace {

// Logs each socket event as text, so order and count are checked in one comparison. Error and
// refusal texts are left out, so the tests don't depend on wording. The lambdas hold this, so the
// object must stay in place while the socket can call them.
struct Events {
  QStringList log;
  TextSocketHandlers handlers() {
    TextSocketHandlers h;
    h.connected = [this] { log << "connected"; };
    h.message = [this](const QString& m) { log << "message:" + m; };
    h.closed = [this] { log << "closed"; };
    h.error = [this](const QString&) { log << "error"; };
    h.refused = [this](const QString&) { log << "refused"; };
    return h;
  }
};

// A peer that accepts one connection and lets the test write raw chunks to it.
struct Peer {
  QTcpServer server;
  // Becomes null by itself when the socket is deleted. It is also null until the loop has handled
  // the connection, so tests wait for it before they write.
  QPointer<QTcpSocket> conn;
  QByteArray received;
  Peer() {
    // Port 0 lets the system pick a free port; tests read it back with serverPort().
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      conn = server.nextPendingConnection();
      QObject::connect(conn, &QTcpSocket::readyRead, [this] { received += conn->readAll(); });
    });
  }
  void write(const QByteArray& bytes) {
    conn->write(bytes);
    // Pushes the bytes out at once instead of leaving them for the event loop.
    conn->flush();
  }
};

}  // namespace

class TestQtTextSocket : public QObject {
  Q_OBJECT
 private slots:
  void framing_data();
  void framing();
  void framingOverTheWire_data();
  void framingOverTheWire();
  void sendsZeroEndedText();
  void peerCloseIsClosedNotAnError();
  void failedConnectIsAnError();
  void handlerMayDestroyTheSocketMidBatch();
  void closeStopsDelivery();
  void messageBound_data();
  void messageBound();
  void overlongMessageDropsTheConnection();
};

// Chunks that hold a zero are built with an explicit length, because the plain constructor stops
// at the first zero. The pending column is the number of bytes kept back for an unfinished
// message.
void TestQtTextSocket::framing_data() {
  QTest::addColumn<Chunks>("chunks");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<int>("pending");
  QTest::newRow("one") << Chunks{QByteArray("scan\0", 5)} << QStringList{"scan"} << 0;
  QTest::newRow("split across reads") << Chunks{"{\"co", QByteArray("de\":1}\0", 7)} << QStringList{"{\"code\":1}"}
                                      << 0;
  QTest::newRow("several in one read") << Chunks{QByteArray("a\0b\0c\0", 6)} << QStringList{"a", "b", "c"} << 0;
  QTest::newRow("empty message") << Chunks{QByteArray("\0x\0", 3)} << QStringList{"", "x"} << 0;
  QTest::newRow("unended tail waits") << Chunks{QByteArray("a\0tail", 6)} << QStringList{"a"} << 4;
  // Each of the two bad bytes becomes its own U+FFFD, and the message after them is not harmed.
  QTest::newRow("invalid UTF-8 replaced, next kept")
      << Chunks{QByteArray("\xff\xfe\0ok\0", 6)} << QStringList{"\uFFFD\uFFFD", "ok"} << 0;
  // The two bytes of one character come in different reads, so decoding has to wait for the whole
  // message; done per read, it would give replacement characters.
  QTest::newRow("UTF-8 split inside a character")
      << Chunks{"\xC3", QByteArray("\xA9\0", 2)} << QStringList{QString::fromUtf8("\xC3\xA9")} << 0;
}

void TestQtTextSocket::framing() {
  QFETCH(Chunks, chunks);
  QFETCH(QStringList, messages);
  QFETCH(int, pending);
  ZeroFraming f;
  QStringList out;
  for (const QByteArray& c : chunks) out += f.feed(c);
  QCOMPARE(out, messages);
  QCOMPARE(f.pending(), qsizetype(pending));
}

// The same rows go through a real connection; the pending count is not read there.
void TestQtTextSocket::framingOverTheWire_data() { framing_data(); }

void TestQtTextSocket::framingOverTheWire() {
  QFETCH(Chunks, chunks);
  QFETCH(QStringList, messages);
  Peer peer;
  QtTextSocket socket;
  Events e;
  socket.setHandlers(e.handlers());
  socket.connectTo("127.0.0.1", peer.server.serverPort());
  // The client can be open before the server side has handled its new connection, so both are
  // awaited.
  QTRY_VERIFY(peer.conn && socket.isOpen());
  for (const QByteArray& c : chunks) {
    peer.write(c);
    QTest::qWait(20);  // separate reads
  }
  QStringList expected{"connected"};
  for (const QString& m : messages) expected << "message:" + m;
  QTRY_COMPARE(e.log, expected);
}

void TestQtTextSocket::sendsZeroEndedText() {
  Peer peer;
  QtTextSocket socket;
  QVERIFY(!socket.send("scan"));  // not open
  socket.connectTo("127.0.0.1", peer.server.serverPort());
  QTRY_VERIFY(socket.isOpen());
  QVERIFY(socket.send("scan"));
  // A zero inside the text would split it into two messages at the peer, so send must turn it
  // down.
  QVERIFY(!socket.send(QString("a") + QChar(0) + "b"));
  QTRY_COMPARE(peer.received, QByteArray("scan\0", 5));
}

void TestQtTextSocket::peerCloseIsClosedNotAnError() {
  Peer peer;
  QtTextSocket socket;
  Events e;
  socket.setHandlers(e.handlers());
  socket.connectTo("127.0.0.1", peer.server.serverPort());
  QTRY_VERIFY(peer.conn);
  QTRY_VERIFY(socket.isOpen());
  peer.write(QByteArray("last\0", 5));
  // The message goes out just before the close, and must still be delivered ahead of the closed
  // event.
  peer.conn->disconnectFromHost();
  QTRY_COMPARE(e.log, (QStringList{"connected", "message:last", "closed"}));
  QVERIFY(!socket.isOpen());
}

void TestQtTextSocket::failedConnectIsAnError() {
  quint16 port;
  {
    // The probe takes a free port from the system and gives it back at the end of the block, so
    // the connect below finds no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
  }
  QtTextSocket socket;
  Events e;
  socket.setHandlers(e.handlers());
  socket.connectTo("127.0.0.1", port);
  QTRY_COMPARE(e.log, QStringList{"error"});
  // Time for a closed event to follow the error, which it must not.
  QTest::qWait(50);
  QCOMPARE(e.log, QStringList{"error"});
}

void TestQtTextSocket::handlerMayDestroyTheSocketMidBatch() {
  Peer peer;
  auto* socket = new QtTextSocket;
  QStringList got;
  TextSocketHandlers h;
  h.message = [&](const QString& m) {
    got << m;
    // Both messages come in one write, so "b" may already be waiting when the socket is deleted
    // from its own handler. Delivery must stop there without touching the deleted object.
    delete socket;
    socket = nullptr;
  };
  socket->setHandlers(h);
  socket->connectTo("127.0.0.1", peer.server.serverPort());
  QTRY_VERIFY(peer.conn);
  QTRY_VERIFY(socket->isOpen());
  peer.write(QByteArray("a\0b\0", 4));
  QTRY_COMPARE(got, QStringList{"a"});
  QTest::qWait(50);
  QCOMPARE(got, QStringList{"a"});
}

void TestQtTextSocket::closeStopsDelivery() {
  Peer peer;
  QtTextSocket socket;
  Events e;
  TextSocketHandlers h = e.handlers();
  h.message = [&](const QString& m) {
    e.log << "message:" + m;
    // Closing from inside the handler must drop "b", and the socket's own close gives no closed
    // event.
    socket.close();
  };
  socket.setHandlers(h);
  socket.connectTo("127.0.0.1", peer.server.serverPort());
  QTRY_VERIFY(peer.conn);
  QTRY_VERIFY(socket.isOpen());
  peer.write(QByteArray("a\0b\0", 4));
  QTRY_COMPARE(e.log, (QStringList{"connected", "message:a"}));
  // The peer's end goes too, which must add nothing to the log of a socket already closed.
  peer.conn->disconnectFromHost();
  QTest::qWait(50);
  QCOMPARE(e.log, (QStringList{"connected", "message:a"}));
  QVERIFY(!socket.isOpen());
}

void TestQtTextSocket::messageBound_data() {
  QTest::addColumn<Chunks>("chunks");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<bool>("overflowed");
  // The framing under test has a bound of 8 bytes and the ending zero is not counted: 8 characters
  // and a zero make 9 bytes and still pass.
  QTest::newRow("at the bound") << Chunks{QByteArray("12345678\0", 9)} << QStringList{"12345678"} << false;
  QTest::newRow("at the bound over reads")
      << Chunks{"1234", "5678", QByteArray("\0", 1)} << QStringList{"12345678"} << false;
  QTest::newRow("one past the bound") << Chunks{QByteArray("123456789\0", 10)} << QStringList{} << true;
  // 5 + 4 = 9 bytes pass the bound with no zero seen, so the overflow is noticed without waiting
  // for the message to end.
  QTest::newRow("an unended tail past it") << Chunks{"12345", "6789"} << QStringList{} << true;
  QTest::newRow("messages before the long one arrive")
      << Chunks{QByteArray("a\0b\0", 4) + "123456789"} << QStringList{"a", "b"} << true;
  // The "c" is properly ended but lost, since an overflow is final for this framing.
  QTest::newRow("nothing after it") << Chunks{"123456789", QByteArray("\0c\0", 3)} << QStringList{} << true;
  QTest::newRow("the bound is per message") << Chunks{QByteArray("12345678\0", 9) + QByteArray("12345678\0", 9)}
                                            << QStringList{"12345678", "12345678"} << false;
}

void TestQtTextSocket::messageBound() {
  QFETCH(Chunks, chunks);
  QFETCH(QStringList, messages);
  QFETCH(bool, overflowed);
  ZeroFraming f(8);
  QStringList out;
  for (const QByteArray& c : chunks) out += f.feed(c);
  QCOMPARE(out, messages);
  QCOMPARE(f.overflowed(), overflowed);
  QVERIFY(f.pending() <= 8);
}

// A peer that never sends a zero: the connection goes once the bound is passed, as an error,
// and nothing it sends afterwards is read.
void TestQtTextSocket::overlongMessageDropsTheConnection() {
  Peer peer;
  // The bound is 65536 bytes. Sixteen pieces of 4096 reach it exactly and the seventeenth passes
  // it, so the 40 rounds below are more than enough.
  QtTextSocket socket(nullptr, 64 * 1024);
  Events e;
  socket.setHandlers(e.handlers());
  socket.connectTo("127.0.0.1", peer.server.serverPort());
  QTRY_VERIFY(peer.conn && socket.isOpen());
  peer.write(QByteArray("first\0", 6));
  QTRY_COMPARE(e.log, (QStringList{"connected", "message:first"}));
  bool peerSawTheDrop = false;
  QObject::connect(peer.conn, &QTcpSocket::disconnected, [&] { peerSawTheDrop = true; });
  const QByteArray piece(4096, 'x');
  for (int i = 0; i < 40 && socket.isOpen(); ++i) {
    peer.write(piece);
    QTest::qWait(5);
  }
  QTRY_COMPARE(e.log, (QStringList{"connected", "message:first", "error"}));
  QVERIFY(!socket.isOpen());
  // Shows that the connection itself went down, not just that the socket stopped reading.
  QTRY_VERIFY(peerSawTheDrop);
  QTest::qWait(50);
  QCOMPARE(e.log.size(), 3);
}

QTEST_GUILESS_MAIN(TestQtTextSocket)
#include "tst_qt_text_socket.moc"

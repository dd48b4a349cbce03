// The stand-in's Classic table driven as a terminal drives it: the init call over HTTP and the
// table's socket with zero-ended JSON messages, plain and over TLS, with its faults.
#include "tests/support/tls/self_signed_certificate.h"
#include "tests/support/standin/network_reply.h"
#include "tests/support/standin/standin_process.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

using testsupport::Reply;
using testsupport::StandinProcess;

namespace {

constexpr int kWaitMs = 15000;  // bound on any one wait; phases in these tests last a second or two

// One terminal's side of the table's socket.
class TablePeer {
 public:
  // Takes ownership of the socket, which may be a QSslSocket. The methods below use Qt's blocking
  // waits, so a test reads as a plain sequence of steps.
  explicit TablePeer(std::unique_ptr<QTcpSocket> socket) : socket_(std::move(socket)) {}

  bool connectTo(quint16 port) {
    socket_->connectToHost(QStringLiteral("127.0.0.1"), port);
    return socket_->waitForConnected(kWaitMs);
  }
  // Only for a peer built on a QSslSocket, since the cast is not checked. The socket's trusted
  // certificates must be set before this call; it returns true only once the handshake is
  // complete.
  bool connectEncrypted(quint16 port) {
    auto* ssl = static_cast<QSslSocket*>(socket_.get());
    ssl->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    return ssl->waitForEncrypted(kWaitMs);
  }

  void send(const QJsonObject& message) {
    // JSON text escapes control characters, so a zero byte cannot occur inside a message and marks
    // its end.
    socket_->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0');
    // Pushes the bytes out at once, because no event loop needs to run before the test's next
    // step.
    socket_->flush();
  }
  // The defaults are the demo account's id and its balance after a reset. The token decides
  // whether the table lets the peer in.
  void join(const QString& token, int userId = 1001, double balance = 10000) {
    send({{"action", "Initial_start"},
          {"user_id", userId},
          {"agent_id", "Agent 1001"},
          {"stock_id", "ST1001"},
          {"current_balance", balance},
          {"dev", "2"},
          {"api", token}});
  }
  // Stakes are given as Andar, then Bahar. A message carries both rounds, so a bet in round 2
  // repeats the stakes of round 1 through `roundOne`, which is ignored when `round` is 1. For
  // example, bet(2, 30, 20, {100, 50}) sends totals of 150 and 50, and round 2 win values of 60
  // and 40.
  void bet(int round, double andar, double bahar, const QJsonArray& roundOne = {0, 0}) {
    const QJsonArray stakes{andar, bahar};
    const QJsonArray r1 = round == 1 ? stakes : roundOne;
    const QJsonArray r2 = round == 2 ? stakes : QJsonArray{0, 0};
    send({{"action", "bet_values"},
          {"current_balance", 0},
          {"round1_total_bet", r1[0].toDouble() + r1[1].toDouble()},
          {"round2_total_bet", r2[0].toDouble() + r2[1].toDouble()},
          {"uniqid", 1},
          {"round1_play_details", r1},
          {"round2_play_details", r2},
          {"round1_win_values", QJsonArray{2 * r1[0].toDouble(), 2 * r1[1].toDouble()}},
          {"round2_win_values", QJsonArray{2 * r2[0].toDouble(), 2 * r2[1].toDouble()}},
          {"agent_id", "Agent 1001"},
          {"stock_id", "ST1001"}});
  }

  // The next message's text, or nothing when none comes within the wait (or the socket closes).
  std::optional<QString> nextText(int waitMs = kWaitMs) {
    // TCP keeps no message borders: one read may bring half a message or several. The bytes gather
    // in buffer_, and whatever follows the first zero stays there for the next call.
    QElapsedTimer t;
    t.start();
    while (pending_.isEmpty()) {
      const qsizetype end = buffer_.indexOf('\0');
      if (end >= 0) {
        pending_ << QString::fromUtf8(buffer_.left(end));
        buffer_.remove(0, end + 1);
        break;
      }
      // Gives up only when no bytes are waiting, so messages that arrived before the socket closed
      // are still delivered. The elapsed time is tested before the wait because waitForReadyRead
      // takes -1 as no limit.
      if (socket_->bytesAvailable() == 0 &&
          (socket_->state() != QAbstractSocket::ConnectedState || t.elapsed() >= waitMs ||
           !socket_->waitForReadyRead(static_cast<int>(waitMs - t.elapsed()))))
        return std::nullopt;
      buffer_ += socket_->readAll();
    }
    return pending_.takeFirst();
  }
  // The next message named `name`, passing over others; an empty object when none comes.
  QJsonObject next(const QString& name, int waitMs = kWaitMs) {
    // Messages passed over are gone, so a test has to ask for them in the order they arrive. One
    // time limit covers the whole search. Text that is not JSON parses to an object without a name
    // and is skipped too.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < waitMs) {
      const std::optional<QString> text = nextText(static_cast<int>(waitMs - t.elapsed()));
      if (!text) return {};
      const QJsonObject m = QJsonDocument::fromJson(text->toUtf8()).object();
      if (m.value("message").toString() == name) return m;
    }
    return {};
  }
  // The state is asked first because waitForDisconnected returns false on a socket that is already
  // closed, and again afterwards in case it closed without the wait reporting it.
  bool waitClosed() {
    if (socket_->state() == QAbstractSocket::UnconnectedState) return true;
    return socket_->waitForDisconnected(kWaitMs) || socket_->state() == QAbstractSocket::UnconnectedState;
  }
  QTcpSocket& socket() { return *socket_; }

 private:
  std::unique_ptr<QTcpSocket> socket_;
  QByteArray buffer_;
  QStringList pending_;
};

QJsonArray ints(std::initializer_list<int> list) {
  QJsonArray a;
  for (int n : list) a.append(n);
  return a;
}

}  // namespace

class TestClassicStandin : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();

  void gameWithRoundTwoWinSettlesTheSharedAccount();
  void roundOneWinAndItsHistory();
  void startingTheNextGameRefundsUnsettledStakes();

  void initCall_data();
  void initCall();
  void initFaults_data();
  void initFaults();

  void refusedBets_data();
  void refusedBets();
  void lateBetIsRefused();
  void joinWithoutSignedInTokenClosesTheSocket();
  void joinMidPhaseTellsTheSecondsLeft();

  void socketFaults_data();
  void socketFaults();
  void betFailedFault();
  void wrongWinFault();

  void badDecksAreRefused_data();
  void badDecksAreRefused();

  void tableOverTls();

 private:
  Reply finish(QNetworkReply* reply);
  Reply control(const QString& path, const QJsonObject& body = {});
  Reply state();
  Reply init(const QString& token, const QString& uid = QStringLiteral("1001"),
             const QString& gameId = QStringLiteral("78"));
  double credit(const QString& token);
  QString loginToken(const QString& user = QStringLiteral("demo"), const QString& password = QStringLiteral("demo123"));
  // A joined peer whose "Initial_start" was answered.
  std::unique_ptr<TablePeer> joinedPeer(const QString& token);
  // Fixes the next game and opens it at once, with short phases.
  void nextGame(int homeCard, const QJsonArray& cards, int roundTime = 3);

  std::unique_ptr<StandinProcess> standin_;
  QNetworkAccessManager net_;
};

// If the process does not start, the failure here keeps Qt Test from running the tests that depend
// on it.
void TestClassicStandin::initTestCase() {
  standin_ = std::make_unique<StandinProcess>(QStringList{QStringLiteral("--seed"), QStringLiteral("7")});
  QString error;
  QVERIFY2(standin_->start(&error), qPrintable(error));
}

// Brings the demo account back to 10000 and opens a new 30 s betting phase. Without it, stakes,
// faults and short phases would leak from one test into the next.
void TestClassicStandin::init() { QCOMPARE(control(QStringLiteral("/reset")).httpStatus, 200); }

Reply TestClassicStandin::finish(QNetworkReply* reply) { return testsupport::awaitReply(reply, kWaitMs); }

Reply TestClassicStandin::control(const QString& path, const QJsonObject& body) {
  QNetworkRequest request(standin_->controlUrl(path));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  return finish(net_.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
}

Reply TestClassicStandin::state() {
  return finish(net_.get(QNetworkRequest(standin_->controlUrl(QStringLiteral("/classic/state")))));
}

Reply TestClassicStandin::init(const QString& token, const QString& uid, const QString& gameId) {
  QUrl url = standin_->classicInitUrl();
  // Percent-encoding keeps characters such as "&" or "+" in a token from changing the query. The
  // other two values travel in the body.
  url.setQuery(QStringLiteral("api_token=") + QString::fromLatin1(QUrl::toPercentEncoding(token)));
  QNetworkRequest request(url);  // no content type, as the terminal sends it
  return finish(net_.post(request, QStringLiteral("uid=%1&game_id=%2").arg(uid, gameId).toUtf8()));
}

double TestClassicStandin::credit(const QString& token) {
  QUrl url = standin_->gameUrl(QStringLiteral("/api/credit"));
  url.setQuery(QStringLiteral("api_token=") + token);
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  // A missing credit gives -1, so a failed call cannot pass for an empty account.
  return finish(net_.post(request, QByteArray())).json().value("credit").toDouble(-1);
}

// Gives an empty string when the login is refused or fails.
QString TestClassicStandin::loginToken(const QString& user, const QString& password) {
  QUrl url = standin_->gameUrl(QStringLiteral("/api/login"));
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  const Reply r = finish(net_.post(request, QStringLiteral("username=%1&password=%2").arg(user, password).toUtf8()));
  return r.json().value("api_token").toString();
}

std::unique_ptr<TablePeer> TestClassicStandin::joinedPeer(const QString& token) {
  auto peer = std::make_unique<TablePeer>(std::make_unique<QTcpSocket>());
  if (!peer->connectTo(standin_->classicPort)) return nullptr;
  peer->join(token);
  if (peer->next(QStringLiteral("Initial_start")).isEmpty()) return nullptr;
  return peer;
}

// The phase lengths and the deck are set before the start call, which opens the game that uses
// them. A QCOMPARE that fails here is recorded but leaves only this helper, not the calling test.
void TestClassicStandin::nextGame(int homeCard, const QJsonArray& cards, int roundTime) {
  QCOMPARE(control(QStringLiteral("/classic/table"), {{"round_time", roundTime}, {"after_deal_ms", 200}}).httpStatus,
           200);
  QCOMPARE(control(QStringLiteral("/classic/next"), {{"home_card", homeCard}, {"cards", cards}}).httpStatus, 200);
  QCOMPARE(control(QStringLiteral("/classic/start")).httpStatus, 200);
}

void TestClassicStandin::gameWithRoundTwoWinSettlesTheSharedAccount() {
  const QString token = loginToken();
  auto peer = joinedPeer(token);
  QVERIFY(peer);
  // House card: ace of hearts. Round 1 (Bahar, Andar, Bahar, Andar, Bahar) has no ace; round 2
  // deals from Bahar again and the ace of the Dice suit lands on Andar.
  nextGame(1, ints({2, 3, 4, 5, 6, 7, 14, 27}));

  const QJsonObject round1 = peer->next(QStringLiteral("Start_game"));
  QCOMPARE(round1.value("game_Round").toInt(), 1);
  QCOMPARE(round1.value("win_Round").toInt(), 2);
  QCOMPARE(round1.value("home_card").toInt(), 1);
  QCOMPARE(round1.value("Round_Time").toInt(), 3);
  QCOMPARE(round1.value("DistributedCards").toArray(), QJsonArray());
  QCOMPARE(round1.value("round1_bet_values").toArray(), ints({0, 0}));
  QVERIFY(round1.value("history").toArray().size() >= 4);
  QCOMPARE(round1.value("abhistory").toArray().size(), round1.value("history").toArray().size());
  // The seconds left are told only to a peer that joins during a phase, not in the message that
  // opens one.
  QVERIFY(!round1.contains("time"));
  peer->bet(1, 100, 50);

  const QJsonObject deal1 = peer->next(QStringLiteral("First_Round_distribute"));
  QCOMPARE(deal1.value("distributing_cards").toArray(), ints({2, 3, 4, 5, 6}));
  QCOMPARE(deal1.value("home_card").toInt(), 1);
  QCOMPARE(deal1.value("win_amount").toDouble(), 0.0);
  // The bet itself is not answered here. The deal arrives after the phase it was placed in, so by
  // now the 100 + 50 must have been taken.
  QCOMPARE(credit(token), 10000.0 - 150);

  const QJsonObject round2 = peer->next(QStringLiteral("Start_game"));
  QCOMPARE(round2.value("game_Round").toInt(), 2);
  QCOMPARE(round2.value("DistributedCards").toArray(), ints({2, 3, 4, 5, 6}));
  QCOMPARE(round2.value("round1_bet_values").toArray(), ints({100, 50}));
  // Round 1's stakes go along again and must not be charged twice; only the 50 of this round is
  // new.
  peer->bet(2, 30, 20, ints({100, 50}));

  const QJsonObject win = peer->next(QStringLiteral("win_values"));
  QCOMPARE(win.value("winning_side").toString(), QStringLiteral("Andar"));
  QCOMPARE(win.value("distributing_cards").toArray(), ints({7, 14}));
  // Andar wins in round 2 and its stakes of both rounds are paid double: 2 x (100 + 30) = 260. The
  // 50 and 20 on Bahar are lost.
  QCOMPARE(win.value("win_amount").toDouble(), 2.0 * (100 + 30));
  // Both histories start with the newest game: the house card in one and the side in the other, 0
  // for Andar and 1 for Bahar.
  QCOMPARE(win.value("history").toArray().first().toInt(), 1);
  QCOMPARE(win.value("abhistory").toArray().first().toInt(), 0);

  // 10000 - 150 - 50 + 260 = 10060.
  const double settled = 10000.0 - 150 - 50 + 260;
  QCOMPARE(credit(token), settled);  // the lobby's balance is the table's
  const QJsonObject reply = init(token).json();
  QCOMPARE(reply.value("credit").toDouble(), settled);
  // The table knows the account by its own number, the account's id plus 500000.
  QCOMPARE(reply.value("user_id").toInt(), 501001);
  const QJsonObject s = state().json();
  QCOMPARE(s.value("games_played").toInt(), 1);
  QCOMPARE(s.value("connections").toInt(), 1);
  QCOMPARE(s.value("last_bet_values").toObject().value("round2_total_bet").toDouble(), 50.0);

  // The next game opens by itself, round 1 again, its stakes back at nothing.
  const QJsonObject following = peer->next(QStringLiteral("Start_game"));
  QCOMPARE(following.value("game_Round").toInt(), 1);
  QCOMPARE(following.value("round1_bet_values").toArray(), ints({0, 0}));
}

void TestClassicStandin::roundOneWinAndItsHistory() {
  const QString token = loginToken();
  auto peer = joinedPeer(token);
  QVERIFY(peer);
  // The third card (a Bahar card) is the king of spades to the house's king of hearts.
  nextGame(13, ints({2, 3, 39, 4}));
  const QJsonObject open = peer->next(QStringLiteral("Start_game"));
  QCOMPARE(open.value("win_Round").toInt(), 1);
  // Read while the game is still open, to be compared with the number given after its end.
  const int playId = init(token).json().value("play_id").toInt();
  peer->bet(1, 0, 40);
  const QJsonObject win = peer->next(QStringLiteral("win_values"));
  QCOMPARE(win.value("winning_side").toString(), QStringLiteral("Bahar"));
  QCOMPARE(win.value("distributing_cards").toArray(), ints({2, 3, 39}));
  QCOMPARE(win.value("win_amount").toDouble(), 80.0);
  QCOMPARE(win.value("history").toArray().first().toInt(), 13);
  QCOMPARE(win.value("abhistory").toArray().first().toInt(), 1);
  // Without its newest entry the history must equal the one told at the start: one game adds one
  // entry in front and changes none of the older ones.
  QJsonArray earlier = win.value("history").toArray();
  earlier.removeFirst();
  QCOMPARE(earlier, open.value("history").toArray());
  // The stake of 40 is taken and 80 is paid, which leaves a gain of 40.
  QCOMPARE(credit(token), 10000.0 + 40);
  // After the game's end the init call already speaks for the next game.
  QCOMPARE(init(token).json().value("play_id").toInt(), playId + 1);
}

void TestClassicStandin::startingTheNextGameRefundsUnsettledStakes() {
  const QString token = loginToken();
  auto peer = joinedPeer(token);
  QVERIFY(peer);
  const int playId = init(token).json().value("play_id").toInt();
  peer->bet(1, 25, 25);  // into the 30 s phase the reset opened
  // An accepted bet brings no message to wait for, so the balance is polled until the 50 is gone.
  QTRY_COMPARE_WITH_TIMEOUT(credit(token), 10000.0 - 50, kWaitMs);
  QCOMPARE(control(QStringLiteral("/classic/start")).httpStatus, 200);
  // Asked once, without polling: the refund has to be done by the time the start call is answered.
  QCOMPARE(credit(token), 10000.0);
  const QJsonObject next = peer->next(QStringLiteral("Start_game"));
  QCOMPARE(next.value("round1_bet_values").toArray(), ints({0, 0}));
  // The abandoned game uses up its number, just as a finished one does.
  QCOMPARE(init(token).json().value("play_id").toInt(), playId + 1);
}

// Each refused row spoils a single value of a good call, so the refusal can be laid to that value.
void TestClassicStandin::initCall_data() {
  QTest::addColumn<QString>("token");  // "good": a signed-in token
  QTest::addColumn<QString>("uid");
  QTest::addColumn<QString>("gameId");
  QTest::addColumn<bool>("accepted");

  QTest::newRow("signed in") << "good"
                             << "1001"
                             << "78" << true;
  // The table's number for the account, 1001 + 500000, is accepted in place of the account's own.
  QTest::newRow("the table's own id") << "good"
                                      << "501001"
                                      << "78" << true;
  QTest::newRow("unknown token") << "0badc0ffee"
                                 << "1001"
                                 << "78" << false;
  QTest::newRow("no token") << ""
                            << "1001"
                            << "78" << false;
  QTest::newRow("another account's uid") << "good"
                                         << "1002"
                                         << "78" << false;
  QTest::newRow("no uid") << "good"
                          << ""
                          << "78" << false;
  QTest::newRow("another game") << "good"
                                << "1001"
                                << "94" << false;
}

void TestClassicStandin::initCall() {
  QFETCH(QString, token);
  QFETCH(QString, uid);
  QFETCH(QString, gameId);
  QFETCH(bool, accepted);
  const QString good = loginToken();
  // A real token exists only after the login, so the table of rows holds the word "good" in its
  // place.
  const Reply r = init(token == QLatin1String("good") ? good : token, uid, gameId);
  // A refusal is an ordinary HTTP answer as well; only "status" in its body tells the two apart.
  QCOMPARE(r.httpStatus, 200);
  const QJsonObject o = r.json();
  QCOMPARE(o.value("status").toBool(), accepted);
  if (accepted) {
    QCOMPARE(o.value("credit").toDouble(), 10000.0);
    QCOMPARE(o.value("user_id").toInt(), 1001 + 500000);
    QVERIFY(o.value("play_id").isDouble());
  } else {
    QVERIFY(!o.contains("credit"));
  }
}

// The faults cover a refusal in the protocol, a late answer, a broken connection, a body that is
// not JSON and an HTTP error.
void TestClassicStandin::initFaults_data() {
  QTest::addColumn<QJsonObject>("fault");
  QTest::addColumn<bool>("transportError");
  QTest::addColumn<int>("httpStatus");
  QTest::addColumn<QString>("statusKey");  // what "status" holds: "true", "false" or "" (not JSON)

  QTest::newRow("refused") << QJsonObject{{"kind", "refuse"}} << false << 200 << "false";
  QTest::newRow("slow") << QJsonObject{{"kind", "delay"}, {"ms", 1200}} << false << 200 << "true";
  QTest::newRow("broken off") << QJsonObject{{"kind", "drop"}} << true << 0 << "";
  QTest::newRow("garbage") << QJsonObject{{"kind", "garbage"}} << false << 200 << "";
  QTest::newRow("server error") << QJsonObject{{"kind", "status"}, {"status", 503}} << false << 503 << "";
}

void TestClassicStandin::initFaults() {
  QFETCH(QJsonObject, fault);
  QFETCH(bool, transportError);
  QFETCH(int, httpStatus);
  QFETCH(QString, statusKey);
  const QString token = loginToken();
  // Ties the fault to the init call. The token is fetched beforehand, so the login plays no part
  // in it.
  fault.insert("call", "classic_init");
  QCOMPARE(control(QStringLiteral("/fault"), fault).httpStatus, 200);

  QElapsedTimer t;
  t.start();
  const Reply r = init(token);
  // Qt numbers errors of the connection and the proxy below ContentAccessDenied, and those made
  // from an HTTP status from there on. A 503 therefore sets an error but is not a transport error.
  QCOMPARE(r.error != QNetworkReply::NoError && r.error < QNetworkReply::ContentAccessDenied, transportError);
  // A broken connection has no status to compare, so the 0 in its row is not read.
  if (!transportError) QCOMPARE(r.httpStatus, httpStatus);
  if (fault.value("kind") == QLatin1String("delay")) QVERIFY(t.elapsed() >= fault.value("ms").toInt());
  const QJsonDocument doc = QJsonDocument::fromJson(r.body);
  if (statusKey.isEmpty())
    QVERIFY(!doc.isObject());
  else
    QCOMPARE(doc.object().value("status").toBool(), statusKey == QLatin1String("true"));
  // One call only: the next one is answered as usual.
  QCOMPARE(init(token).json().value("status").toBool(), true);
}

void TestClassicStandin::refusedBets_data() {
  QTest::addColumn<QJsonObject>("bet");  // its stakes of round 1
  QTest::addColumn<bool>("joined");

  // The values are QJsonValue so that a row can put a text where a number belongs.
  const auto bet = [](const QJsonValue& andar, const QJsonValue& bahar, const QJsonValue& total) {
    return QJsonObject{{"action", "bet_values"},
                       {"round1_play_details", QJsonArray{andar, bahar}},
                       {"round1_total_bet", total},
                       {"round2_play_details", QJsonArray{0, 0}},
                       {"round2_total_bet", 0}};
  };
  // 9000 + 1005 is the stated total, so only the balance of 10000 speaks against this bet.
  QTest::newRow("more than the balance") << bet(9000, 1005, 10005) << true;
  // The sum -5 + 10 = 5 agrees with the total, which leaves the negative stake as the one reason
  // to refuse.
  QTest::newRow("negative stake") << bet(-5, 10, 5) << true;
  QTest::newRow("stake not a number") << bet("ten", 0, 10) << true;
  QTest::newRow("total not the stakes' sum") << bet(10, 10, 5) << true;
  QTest::newRow("no stakes list") << QJsonObject{{"action", "bet_values"}, {"round1_total_bet", 10}} << true;
  // The bet is a good one; it is refused because the peer never sent its join.
  QTest::newRow("before joining") << bet(10, 0, 10) << false;
}

void TestClassicStandin::refusedBets() {
  QFETCH(QJsonObject, bet);
  QFETCH(bool, joined);
  const QString token = loginToken();
  std::unique_ptr<TablePeer> peer;
  if (joined) {
    peer = joinedPeer(token);
  } else {
    peer = std::make_unique<TablePeer>(std::make_unique<QTcpSocket>());
    QVERIFY(peer->connectTo(standin_->classicPort));
  }
  QVERIFY(peer);
  // Makes sure that betting is open, as a refusal for lateness would look the same.
  QCOMPARE(state().json().value("phase").toString(), QStringLiteral("betting"));  // a 30 s phase after the reset
  peer->send(bet);
  QVERIFY(!peer->next(QStringLiteral("bet_failed")).isEmpty());
  QCOMPARE(credit(token), 10000.0);
  QCOMPARE(peer->socket().state(), QAbstractSocket::ConnectedState);  // refused, not thrown out
}

void TestClassicStandin::lateBetIsRefused() {
  const QString token = loginToken();
  auto peer = joinedPeer(token);
  QVERIFY(peer);
  // The match, 14, is the sixth card. Round 1 therefore ends with a plain deal, the message waited
  // for next, and not with a win. Betting lasts 1 s to keep the test short.
  nextGame(1, ints({2, 3, 4, 5, 6, 14}), 1);
  QVERIFY(!peer->next(QStringLiteral("First_Round_distribute")).isEmpty());
  peer->bet(1, 10, 0);  // the phase it was meant for has closed
  QVERIFY(!peer->next(QStringLiteral("bet_failed")).isEmpty());
  QCOMPARE(credit(token), 10000.0);
}

// The join is well formed apart from its token, and the answer is a closed connection.
void TestClassicStandin::joinWithoutSignedInTokenClosesTheSocket() {
  TablePeer peer(std::make_unique<QTcpSocket>());
  QVERIFY(peer.connectTo(standin_->classicPort));
  peer.join(QStringLiteral("not-a-token"));
  QVERIFY(peer.waitClosed());
}

void TestClassicStandin::joinMidPhaseTellsTheSecondsLeft() {
  const QString token = loginToken();
  auto first = joinedPeer(token);
  QVERIFY(first);
  // 20 s leaves the phase running while the second terminal connects and joins.
  nextGame(1, ints({2, 3, 4, 5, 6, 14}), 20);
  const QJsonObject open = first->next(QStringLiteral("Start_game"));
  first->bet(1, 70, 0);
  QVERIFY(!open.isEmpty());

  // A second terminal of the account joins the running phase: whole seconds left, the account's stakes.
  TablePeer second(std::make_unique<QTcpSocket>());
  QVERIFY(second.connectTo(standin_->classicPort));
  // Nothing orders the messages of two sockets. Without this wait the second join could be handled
  // before the first peer's bet, and the stakes would still read 0 and 0.
  QTRY_COMPARE_WITH_TIMEOUT(state().json().value("last_bet_values").isObject(), true, kWaitMs);
  second.join(token);
  const QJsonObject joined = second.next(QStringLiteral("Initial_start"));
  QVERIFY(joined.value("time").isDouble());
  // Some of the phase has passed, so the whole seconds left must be below the full 20.
  QVERIFY(joined.value("time").toInt() >= 0 && joined.value("time").toInt() < 20);
  QCOMPARE(joined.value("Round_Time").toInt(), 20);
  QCOMPARE(joined.value("game_Round").toInt(), 1);
  QCOMPARE(joined.value("home_card").toInt(), 1);
  QCOMPARE(joined.value("round1_bet_values").toArray(), ints({70, 0}));
  // Joining again with the same token does not put the first terminal out.
  QCOMPARE(state().json().value("connections").toInt(), 2);
}

void TestClassicStandin::socketFaults_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("heard");  // "": nothing; "closed"; "not JSON"; else the message's name

  QTest::newRow("silent") << "silent"
                          << "";
  QTest::newRow("close") << "close"
                         << "closed";
  QTest::newRow("garbage") << "garbage"
                           << "not JSON";
  QTest::newRow("unknown") << "unknown"
                           << "Surprise";
}

void TestClassicStandin::socketFaults() {
  QFETCH(QString, kind);
  QFETCH(QString, heard);
  // The peer joins before the fault is set, because a silent table would not answer the join that
  // joinedPeer() waits for.
  auto peer = joinedPeer(loginToken());
  QVERIFY(peer);
  QCOMPARE(control(QStringLiteral("/classic/fault"), {{"kind", kind}}).httpStatus, 200);

  if (heard == QLatin1String("closed")) {
    QVERIFY(peer->waitClosed());
    QTRY_COMPARE_WITH_TIMEOUT(state().json().value("connections").toInt(), 0, kWaitMs);
    QVERIFY(joinedPeer(loginToken()));  // the port still takes terminals
    return;
  }
  if (heard.isEmpty()) {
    // Not even a new phase is told, yet the socket stays open; clearing the fault speaks again.
    QCOMPARE(control(QStringLiteral("/classic/start")).httpStatus, 200);
    // This wait runs its full 1.5 s when all is well, as it has to show that nothing comes.
    QVERIFY(!peer->nextText(1500));
    QCOMPARE(peer->socket().state(), QAbstractSocket::ConnectedState);
    QCOMPARE(state().json().value("connections").toInt(), 1);
    QCOMPARE(control(QStringLiteral("/classic/fault"), {{"kind", "none"}}).httpStatus, 200);
    // A second start gives the table something new to tell once it may speak again.
    QCOMPARE(control(QStringLiteral("/classic/start")).httpStatus, 200);
    QVERIFY(!peer->next(QStringLiteral("Start_game")).isEmpty());
    return;
  }
  // Read as raw text, because next() would pass over a message without the expected name.
  const std::optional<QString> text = peer->nextText();
  QVERIFY(text);
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
  if (heard == QLatin1String("not JSON"))
    QVERIFY(error.error != QJsonParseError::NoError);
  else
    QCOMPARE(doc.object(), QJsonObject({{"message", heard}}));
}

void TestClassicStandin::betFailedFault() {
  const QString token = loginToken();
  auto peer = joinedPeer(token);
  QVERIFY(peer);
  QCOMPARE(control(QStringLiteral("/classic/fault"), {{"kind", "bet_failed"}}).httpStatus, 200);
  peer->bet(1, 10, 0);
  QVERIFY(!peer->next(QStringLiteral("bet_failed")).isEmpty());
  // The refused stake must not have been taken, not even for a moment that a later refund would
  // hide.
  QCOMPARE(credit(token), 10000.0);
  peer->bet(1, 10, 0);  // the fault was for one bet
  // Polled, as the accepted bet is not answered with a message.
  QTRY_COMPARE_WITH_TIMEOUT(credit(token), 9990.0, kWaitMs);
}

void TestClassicStandin::wrongWinFault() {
  const QString token = loginToken();
  auto peer = joinedPeer(token);
  QVERIFY(peer);
  QCOMPARE(control(QStringLiteral("/classic/fault"), {{"kind", "wrong_win"}}).httpStatus, 200);
  // 14 has the rank of house card 1, so the game is over after a single card.
  nextGame(1, ints({14}));  // the first card, a Bahar card, wins
  QVERIFY(!peer->next(QStringLiteral("Start_game")).isEmpty());
  peer->bet(1, 0, 100);
  const QJsonObject win = peer->next(QStringLiteral("win_values"));
  QCOMPARE(win.value("winning_side").toString(), QStringLiteral("Bahar"));
  // The true win is 2 x 100 = 200; the fault makes the message claim 10 more.
  QCOMPARE(win.value("win_amount").toDouble(), 210.0);
  // 10000 - 100 + 200 = 10100: the fault touches the message and not the account.
  QCOMPARE(credit(token), 10000.0 - 100 + 200);  // the account gets the true win
}

// Each deck breaks one rule. Where a number is out of range or a card is repeated, a matching card
// is still there, so the refusal cannot come from a missing match.
void TestClassicStandin::badDecksAreRefused_data() {
  QTest::addColumn<QJsonValue>("home");
  QTest::addColumn<QJsonValue>("cards");

  QTest::newRow("no match") << QJsonValue(1) << QJsonValue(ints({2, 3, 4}));
  QTest::newRow("house card 0") << QJsonValue(0) << QJsonValue(ints({13}));
  // 53 and 1 are 52 apart, a multiple of 13, so comparing ranks alone would find a match here.
  QTest::newRow("house card 53") << QJsonValue(53) << QJsonValue(ints({1}));
  QTest::newRow("card 53") << QJsonValue(1) << QJsonValue(ints({53, 14}));
  QTest::newRow("card twice") << QJsonValue(1) << QJsonValue(ints({2, 2, 14}));
  QTest::newRow("house card dealt") << QJsonValue(1) << QJsonValue(ints({1, 14}));
  QTest::newRow("card not a number") << QJsonValue(1) << QJsonValue(QJsonArray{"14"});
  QTest::newRow("no cards") << QJsonValue(1) << QJsonValue();
}

void TestClassicStandin::badDecksAreRefused() {
  QFETCH(QJsonValue, home);
  QFETCH(QJsonValue, cards);
  QJsonObject body{{"home_card", home}};
  // A null in the row stands for a request without the "cards" key.
  if (!cards.isNull()) body.insert("cards", cards);
  QCOMPARE(control(QStringLiteral("/classic/next"), body).httpStatus, 400);
}

void TestClassicStandin::tableOverTls() {
  // Declared before the process that is given its files, so the temporary folder is removed only
  // after that process object is gone.
  testsupport::SelfSignedCertificate cert;
  QString error;
  QVERIFY2(cert.make(&error), qPrintable(error));
  StandinProcess tls({QStringLiteral("--classic-tls-cert"), cert.certificateFile(), QStringLiteral("--classic-tls-key"),
                      cert.keyFile()});
  QVERIFY2(tls.start(&error), qPrintable(error));
  // The trust goes into this copy and from there to single requests and sockets. The default
  // configuration stays as it was, which the doubting socket below relies on.
  QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
  trusting.addCaCertificate(cert.certificate());

  QNetworkRequest login(tls.gameUrl(QStringLiteral("/api/login")));
  login.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  const QString token =
      finish(net_.post(login, QByteArray("username=demo&password=demo123"))).json().value("api_token").toString();
  QVERIFY(!token.isEmpty());

  QUrl initUrl = tls.classicInitUrl(true);
  initUrl.setQuery(QStringLiteral("api_token=") + token);
  QNetworkRequest initRequest(initUrl);
  initRequest.setSslConfiguration(trusting);
  const Reply init = finish(net_.post(initRequest, QByteArray("uid=1001&game_id=78")));
  // Shows that the handshake succeeded against the added certificate.
  QCOMPARE(init.error, QNetworkReply::NoError);
  QCOMPARE(init.json().value("user_id").toInt(), 501001);

  auto socket = std::make_unique<QSslSocket>();
  // Has to be set before the connection starts, since the handshake uses it.
  socket->setSslConfiguration(trusting);
  TablePeer peer(std::move(socket));
  QVERIFY(peer.connectEncrypted(tls.classicPort));
  peer.join(token);
  // A house card in the answer shows that the join went through over TLS; a missing answer would
  // give 0.
  QCOMPARE(peer.next(QStringLiteral("Initial_start")).value("home_card").toInt() > 0, true);

  // A peer that does not trust the certificate gets no further than the handshake, and plain
  // HTTP is not spoken on the port.
  QSslSocket doubting;
  doubting.connectToHostEncrypted(QStringLiteral("127.0.0.1"), tls.classicPort);
  QVERIFY(!doubting.waitForEncrypted(kWaitMs));
  // Tells a refused certificate from a port that merely did not answer.
  QVERIFY(!doubting.sslHandshakeErrors().isEmpty());
  QUrl plainUrl = tls.classicInitUrl(false);
  plainUrl.setQuery(QStringLiteral("api_token=") + token);
  // No JSON object may come back, whether the request fails or brings something unreadable.
  QVERIFY(finish(net_.post(QNetworkRequest(plainUrl), QByteArray("uid=1001&game_id=78"))).json().isEmpty());
}

QTEST_GUILESS_MAIN(TestClassicStandin)
#include "tst_classic_standin.moc"

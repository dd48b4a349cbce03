// Reading the Classic server: the init reply, each message kind with the values it must carry,
// the ones it may lack, and the win check; and the address setting's three forms.
#include "games/andar_bahar/andar_bahar_classic/classic_address.h"
#include "games/andar_bahar/andar_bahar_classic/classic_messages.h"
#include "shell/server/server_reply.h"

#include <QtTest>

using namespace games::classic;

// Feeds literal JSON texts and address settings to readInitReply, readServerMessage and
// classicAddress and compares what they return. Each _data function fills a table, and Qt Test
// runs the function of the same name once per row, so a text sits beside its expected outcome. An
// unreadable text shows as a thrown shell::ReplyError, which the tables code as a number of its
// own: 2 for init replies, -1 for messages. phaseValues has no table, because it checks many
// values of one message, then the cut of an overlong deal and the win check. Rows share no state
// and can run in any order.
class TestClassicMessages : public QObject {
  Q_OBJECT
 private slots:
  void initReply_data();
  void initReply();
  void messages_data();
  void messages();
  void phaseValues();
  void address_data();
  void address();
};

void TestClassicMessages::initReply_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("outcome");  // 0 accepted, 1 refused, 2 unreadable
  QTest::newRow("accepted") << R"({"status":true,"credit":"12.5","play_id":3,"user_id":4})" << 0;
  // Only a JSON true accepts. The number 1 is read as a refusal even though the other fields are
  // complete.
  QTest::newRow("status 1") << R"({"status":1,"credit":1,"play_id":3,"user_id":4})" << 1;
  QTest::newRow("status false") << R"({"status":false})" << 1;
  // With status true the credit is required. The refused row above lacks it too and is still
  // readable, so the fields matter only after acceptance.
  QTest::newRow("no credit") << R"({"status":true,"play_id":3,"user_id":4})" << 2;
  QTest::newRow("user id text") << R"({"status":true,"credit":1,"play_id":3,"user_id":"x"})" << 2;
  QTest::newRow("not JSON") << "<html>" << 2;
  QTest::newRow("a list") << "[1]" << 2;
}

void TestClassicMessages::initReply() {
  QFETCH(QString, text);
  QFETCH(int, outcome);
  try {
    const InitReply r = readInitReply(text);
    // A text that should be unreadable but is returned normally fails here, since its outcome of 2
    // equals neither 0 nor 1.
    QCOMPARE(outcome, r.accepted ? 0 : 1);
    if (r.accepted) QCOMPARE(r.credit, 12.5);
  } catch (const shell::ReplyError&) {
    QCOMPARE(outcome, 2);
  }
}

void TestClassicMessages::messages_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("kind");  // MessageKind, -1 unreadable
  // The phase fields without their braces, so the rows below can splice them after a message name
  // or after a time.
  const QString phase =
      R"("Round_Time":30,"game_Round":1,"win_Round":2,"home_card":5,"DistributedCards":[],"history":[1,2,3,60],"abhistory":[0,1,2,0])";
  QTest::newRow("start") << "{\"message\":\"Start_game\"," + phase + "}" << int(MessageKind::StartGame);
  // Up to 5 seconds left, Initial_start is complete without phase fields. From 6 on they are
  // required, as the next two rows show.
  QTest::newRow("initial, 5 left") << R"({"message":"Initial_start","time":5})" << int(MessageKind::InitialStart);
  QTest::newRow("initial, 6 left") << "{\"message\":\"Initial_start\",\"time\":6," + phase + "}"
                                   << int(MessageKind::InitialStart);
  QTest::newRow("initial, 6 left, no house card") << R"({"message":"Initial_start","time":6,"Round_Time":30})" << -1;
  QTest::newRow("start, house card 0")
      << R"({"message":"Start_game","Round_Time":30,"game_Round":1,"win_Round":1,"home_card":0,"DistributedCards":[],"history":[],"abhistory":[]})"
      << -1;
  // A message in round 2 must bring the first round's stakes. Round 1 above goes without them.
  QTest::newRow("start, round 2 without stakes")
      << R"({"message":"Start_game","Round_Time":30,"game_Round":2,"win_Round":2,"home_card":3,"DistributedCards":[1,2,3,4,5],"history":[],"abhistory":[]})"
      << -1;
  // 0 in the history makes the message unreadable, while 60 is accepted and brought into range.
  QTest::newRow("start, history 0")
      << R"({"message":"Start_game","Round_Time":30,"game_Round":1,"win_Round":1,"home_card":3,"DistributedCards":[],"history":[0],"abhistory":[0]})"
      << -1;
  QTest::newRow("deal")
      << R"({"message":"First_Round_distribute","win_amount":0,"distributing_cards":[1,2,3,4,5],"home_card":9})"
      << int(MessageKind::Deal);
  QTest::newRow("win without side")
      << R"({"message":"win_values","win_amount":0,"distributing_cards":[1],"home_card":1,"history":[],"abhistory":[]})"
      << -1;
  // winning_side has to be present but need not be text, and win_values yields the same kind as a
  // first-round deal.
  QTest::newRow("win, side a number")
      << R"({"message":"win_values","win_amount":0,"winning_side":3,"distributing_cards":[1],"home_card":1,"history":[],"abhistory":[]})"
      << int(MessageKind::Deal);
  QTest::newRow("bet_failed") << R"({"message":"bet_failed"})" << int(MessageKind::BetFailed);
  // From here on nothing throws: an unknown name, a name that is not text, and text that is not
  // JSON are all Ignored. An init reply that is not JSON is an error instead.
  QTest::newRow("unknown") << R"({"message":"Surprise"})" << int(MessageKind::Ignored);
  QTest::newRow("message a number") << R"({"message":7})" << int(MessageKind::Ignored);
  QTest::newRow("not JSON") << "Initial_start" << int(MessageKind::Ignored);
  QTest::newRow("empty") << "" << int(MessageKind::Ignored);
}

void TestClassicMessages::messages() {
  QFETCH(QString, text);
  QFETCH(int, kind);
  try {
    QCOMPARE(int(readServerMessage(text).kind), kind);
  } catch (const shell::ReplyError&) {
    QCOMPARE(kind, -1);
  }
}

void TestClassicMessages::phaseValues() {
  const auto m = readServerMessage(
      R"({"message":"Initial_start","time":12,"Round_Time":99999,"game_Round":7,"win_Round":2,"home_card":52,)"
      R"("DistributedCards":[3,0,-1,40,13],"round1_bet_values":[100,"50"],"history":[60,2],"abhistory":[0,2]})");
  QCOMPARE(*m.phase.time, 12);
  QCOMPARE(m.phase.roundTime, 3600);  // bounded
  // Round 7 is brought down to 2, the highest round.
  QCOMPARE(m.phase.gameRound, 2);
  // A dealt entry below 0 becomes 0, and the other entries keep their places.
  QCOMPARE(m.phase.dealt, (QList<int>{3, 0, 0, 40, 13}));
  // Stakes may arrive as text: "50" reads as 50.
  QCOMPARE(m.phase.round1[1], 50.0);
  // The history entry 60 becomes 53, one past the deck, and 2 stays as it is.
  QCOMPARE(m.phase.history, (QList<int>{53, 2}));
  // A deal never runs past a deck.
  QString many = R"({"message":"First_Round_distribute","win_amount":0,"home_card":1,"distributing_cards":[)";
  // Builds 200 valid cards, cycling through 2 to 12, so only their number can be at fault.
  for (int i = 0; i < 200; ++i) many += (i ? "," : "") + QString::number(2 + i % 11);
  const auto d = readServerMessage(many + "]}");
  QCOMPARE(d.deal.cards.size(), 52);
  // 150 on Andar must pay exactly 300, twice the stake, and a Bahar win pays 0 on the same stakes.
  // The side's name is matched with its case, so "andar" fails.
  QVERIFY(winChecksOut("Andar", {150, 0}, 300));
  QVERIFY(!winChecksOut("Andar", {150, 0}, 290));
  QVERIFY(winChecksOut("Bahar", {150, 0}, 0));
  QVERIFY(!winChecksOut("andar", {150, 0}, 300));
}

void TestClassicMessages::address_data() {
  QTest::addColumn<QString>("setting");
  QTest::addColumn<QString>("init");
  QTest::addColumn<QString>("host");
  QTest::addColumn<bool>("tls");
  QTest::newRow("host") << "127.0.0.1"
                        << "http://127.0.0.1"
                        << "127.0.0.1" << false;
  // The trailing slash goes, and the port stays in the init base but is left out of the socket
  // host.
  QTest::newRow("http with port") << "http://table.example:8081/"
                                  << "http://table.example:8081"
                                  << "table.example" << false;
  // The scheme is recognised in capitals, and the init base keeps it as written.
  QTest::newRow("https") << "HTTPS://table.example"
                         << "HTTPS://table.example"
                         << "table.example" << true;
}

void TestClassicMessages::address() {
  QFETCH(QString, setting);
  QFETCH(QString, init);
  QFETCH(QString, host);
  QFETCH(bool, tls);
  const ClassicAddress a = classicAddress(setting);
  QCOMPARE(a.initBase, init);
  QCOMPARE(a.socketHost, host);
  QCOMPARE(a.tls, tls);
}

QTEST_MAIN(TestClassicMessages)
#include "tst_classic_messages.moc"

// Many games at the Classic table on virtual time against a small model of the Classic server:
// random decks and winning rounds, random stakes, Clear and Double, leaving in round 1 and coming
// back, and a dropped socket now and then. After every game the table's balance is the server's,
// and while the table is left nothing of it runs.
#include "games/andar_bahar/cards.h"
#include "shell/host/screens.h"
#include "tests/games/andar_bahar/andar_bahar_classic/classic_fixture.h"
#include "tests/support/soak/soak_seed.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <random>

using testsupport::ClassicTable;
using testsupport::dealMessage;
using testsupport::phaseMessage;
namespace screens = shell::screens;

namespace {

// The server's side of one table and one account.
struct Server {
  double balance = 5000;
  double stakes[2][2] = {};  // [round - 1][side]
  int playId = 1;
};

QJsonObject parse(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

}  // namespace

class TestAndarBaharClassicSoak : public QObject {
  Q_OBJECT
 private slots:
  void manyGamesKeepTheServersBalance();
};

void TestAndarBaharClassicSoak::manyGamesKeepTheServersBalance() {
  const testsupport::SoakSeed seed("AB_CLASSIC_SOAK_SEED", 20261227);
  QRandomGenerator random(seed.value());
  Server server;
  ClassicTable c(server.balance);
  bool seated = false;
  qsizetype seen = 0;  // bet messages of the current socket already taken
  int wins = 0, staked = 0, left = 0, dropped = 0;
  auto sit = [&] {
    c.t.state().game_balance = server.balance;
    c.enter();
    c.t.http.answer(testsupport::initReply(server.balance, server.playId), c.initRequest());
    c.connect();
    seated = true;
    seen = 0;
  };
  auto answerInits = [&] {
    for (int i = c.initRequest(); i >= 0 && !c.t.http.requests().at(i).done;)
      c.t.http.answer(testsupport::initReply(server.balance, server.playId), i);
  };
  // The server takes each "bet_values" of the phase as it comes.
  auto takeBets = [&](int round) {
    if (!seated) return;
    const QStringList sent = c.socket().sent();
    for (; seen < sent.size(); ++seen) {
      const QJsonObject m = parse(sent.at(seen));
      if (m.value("action") != QLatin1String("bet_values")) continue;
      const QJsonArray details = m.value(round == 1 ? "round1_play_details" : "round2_play_details").toArray();
      const double total = details.at(0).toDouble() + details.at(1).toDouble();
      QVERIFY(total <= server.balance);
      server.balance -= total;
      staked += total > 0;
      for (int side = 0; side < 2; ++side) server.stakes[round - 1][side] += details.at(side).toDouble();
    }
  };
  const char* boxes[] = {
      "Andar",      "Bahar",    "Bet_Round1.Andar", "Bet_Round1.Bahar", "Bet_Round2.Andar", "Bet_Round2.Bahar",
      "Btn_Double", "Btn_Clear"};
  const int coins[] = {5, 10, 50, 100, 500};

  sit();
  for (int game = 0; game < 200; ++game) {
    // The deck: a house card, five round-1 cards without its rank unless round 1 wins.
    const int home = 1 + int(random.bounded(52));
    const int winRound = random.bounded(2) ? 1 : 2;
    QList<int> deck;
    for (int card = 1; card <= 52; ++card)
      if (card != home) deck << card;
    std::shuffle(deck.begin(), deck.end(), std::mt19937(random.generate()));
    QList<int> round1, round2;
    QList<int> rest;
    for (int card : deck) (games::ranksMatch(card, home) ? rest : round1) << card;
    // Twenty plain cards are enough for round 2; the rest of them stay out of the deal, so the
    // three cards of the house card's rank stay first in `rest`.
    while (round1.size() > 5 + 20) round1.removeLast();
    // Round 1 wins on one of its five cards, or deals five plain ones.
    const int matchAt = winRound == 1 ? int(random.bounded(5)) : -1;
    QList<int> first = round1.mid(0, 5);
    if (matchAt >= 0) first[matchAt] = rest.takeFirst();
    round2 = round1.mid(5);
    round2.insert(int(random.bounded(round2.size() + 1)), rest.takeFirst());
    for (double& s : server.stakes[0]) s = 0;
    for (double& s : server.stakes[1]) s = 0;
    ++server.playId;

    for (int round = 1; round <= winRound; ++round) {
      const bool winning = round == winRound;
      if (!seated) sit();
      const QJsonArray dealt = round == 2 ? QJsonArray{first[0], first[1], first[2], first[3], first[4]} : QJsonArray{};
      c.deliver(phaseMessage(round, winRound, home, -1, 8, dealt, {server.stakes[0][0], server.stakes[0][1]}));
      // Betting: a few presses a second while it is open.
      for (int tick = 0; tick < 9; ++tick) {
        for (int p = 0; p < 3 && c.table->bettingOpen(); ++p) {
          c.t.press(QStringLiteral("ab_coin_%1").arg(coins[random.bounded(5)]));
          c.t.press(QLatin1String(boxes[random.bounded(8)]));
        }
        if (round == 1 && tick == 1 && random.bounded(10) == 0) {
          QVERIFY(c.t.press("abc_Clos_btn"));
          QVERIFY(c.t.host->isShown(screens::lobby));
          seated = false;
          ++left;
          // Nothing of the table runs at the lobby.
          c.tick(20);
          QVERIFY(!c.table->countdownRunning());
          QVERIFY(!c.socket().isOpen());
          break;
        }
        c.tick();
        takeBets(round);
      }
      if (seated && random.bounded(25) == 0) {
        c.socket().peerClose();
        QVERIFY(c.t.find("ab_network_error").visible());
        QVERIFY(c.t.press("ab_network_error"));
        QVERIFY(c.t.host->isShown(screens::login));
        seated = false;
        ++dropped;
      }
      // The deal: the win of the stakes the server holds.
      double win = 0;
      QString side;
      if (winning) {
        const QList<int> cards = round == 1 ? first : round2;
        const auto match =
            std::find_if(cards.begin(), cards.end(), [home](int card) { return games::ranksMatch(card, home); });
        QVERIFY2(match != cards.end(),
                 qPrintable(QStringLiteral("game %1: no card of the house card's rank").arg(game)));
        const int s = (match - cards.begin()) % 2 == 0 ? 1 : 0;  // the first card goes to Bahar
        side = s == 0 ? "Andar" : "Bahar";
        win = 2 * (server.stakes[0][s] + server.stakes[1][s]);
        server.balance += win;
        wins += win > 0;
        if (seated)
          c.deliver(
              dealMessage(QJsonArray::fromVariantList(QVariantList(cards.begin(), cards.end())), home, win, side));
      } else if (seated) {
        c.deliver(dealMessage({first[0], first[1], first[2], first[3], first[4]}, home, 0));
      }
      c.t.advance(52 * 400 + 1000);
      answerInits();
      if (seated) {
        QVERIFY2(!c.table->shut(), qPrintable(QStringLiteral("game %1 round %2").arg(game).arg(round)));
        QCOMPARE(c.t.state().game_balance, server.balance);
        QCOMPARE(c.text("Txt_Balance1"), QString::number(server.balance, 'f', 2));
      }
    }
  }
  // The run went through every path it means to.
  QVERIFY2(wins > 5 && staked > 20 && left > 0 && dropped > 0,
           qPrintable(QStringLiteral("%1 wins, %2 staked phases, %3 left, %4 dropped")
                          .arg(wins)
                          .arg(staked)
                          .arg(left)
                          .arg(dropped)));
}

QTEST_MAIN(TestAndarBaharClassicSoak)
#include "tst_andar_bahar_classic_soak.moc"

// Many virtual draw periods of random play against a small model of the server: stakes of every
// kind, tickets, claims, leaving and coming back, faults at random (transport errors, waits,
// refusals, late replies). After every period no handler has touched a screen not shown, and
// once the game is idle the terminal's balance is the model's.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fixtures/double_chance_fixture.h"
#include "tests/support/soak/soak_seed.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <map>

using testsupport::TestTerminal;
using namespace testsupport::dc;

namespace {

// One accepted bet. The period is the draw it plays for, and claimed turns true on the first
// payment so that the same id cannot pay twice.
struct Ticket {
  qint64 period = 0;
  QList<double> stakes;  // Andar 0-9, Bahar 0-9, numbers 00-99
  bool claimed = false;
};

// The model reads the terminal's virtual clock and answers its recorded requests, so both sides
// share one time. It keeps a reference to the terminal, which must outlive it.
class ModelServer {
 public:
  ModelServer(TestTerminal& t, quint32 seed) : t_(t), rng_(seed) {}

  double balance = 5000;
  std::map<QString, Ticket> tickets;
  std::map<qint64, int> drawn;

  qint64 now() const { return t_.scheduler.nowMs() / 1000; }
  // Periods are counted from virtual time zero: at 400 s the period is 2 and 40 s of it have
  // elapsed.
  qint64 period() const { return now() / 180; }
  int elapsed() const { return static_cast<int>(now() % 180); }

  // Answers (or fails, or leaves for later) every open request.
  void answerAll(double faultRate) {
    // An answer can make the terminal send another request, so the first open one is looked up
    // afresh on each pass. The limit of 50 stops an endless exchange.
    for (int guard = 0; guard < 50; ++guard) {
      const int i = t_.http.firstPending();
      if (i < 0) return;
      const auto& r = t_.http.requests().at(i);
      // Half the rate becomes transport errors, so 0.2 fails about one request in ten and 0 fails
      // none. A failed request never reaches reply(), so it changes nothing in the model.
      if (rng_.generateDouble() < faultRate / 2) {
        t_.http.fail(QStringLiteral("timeout"), i);
        continue;
      }
      t_.http.answer(reply(r), i);
    }
  }

  // The units digit pays Andar and the tens digit pays Bahar, both at 10, and the number itself
  // pays 100. For 42 these are indexes 2, 14 and 62 of the stakes.
  double winOf(const Ticket& k, int n) const {
    return (k.stakes.value(n % 10) * 10 + k.stakes.value(10 + n / 10) * 10 + k.stakes.value(20 + n) * 100);
  }

 private:
  // The last part of the path picks the handler. The bet and take handlers change the model's
  // balance before the terminal sees their answer.
  QString reply(const testsupport::RecordedRequest& r) {
    const QString call = r.path.section('/', -1);
    if (call == "time") return json({{"status", true}, {"seconds", elapsed()}});
    if (call == "credit") return json({{"status", true}, {"credit", balance}});
    if (call == "print") return QStringLiteral("ok");
    if (call == "win") return win();
    if (call == "bet") return bet(r);
    if (call == "take") return take(r.field("unique_id"));
    return json({{"status", false}, {"msg", "unknown"}});
  }

  QString win() {
    // A result is given only in the last ten seconds of a period or the first ten of the next; a
    // request at any other time is told to wait.
    if (elapsed() < 170 && elapsed() > 10) return json({{"status", "wait"}});
    if (rng_.generateDouble() < 0.15) return json({{"status", "wait"}});
    // A late request still gets the draw that just ended: at 175 s the period is 0, and at 185 s
    // it is 1 - 1 = 0 as well.
    const qint64 p = elapsed() >= 170 ? period() : period() - 1;
    // The number is drawn on the first request and kept, so repeated requests and later claims see
    // the same draw.
    if (!drawn.count(p)) drawn[p] = static_cast<int>(rng_.bounded(100));
    const int n = drawn[p];
    // The win is only reported here, over the period's tickets; the balance goes out unchanged
    // because take() is what pays.
    double won = 0;
    for (const auto& [id, k] : tickets)
      if (k.period == p) won += winOf(k, n);
    QJsonObject o = resultObject(n, won, balance);
    return json(o);
  }

  QString bet(const testsupport::RecordedRequest& r) {
    QList<double> stakes;
    for (const char* f : {"bet_andar", "bet_bahar", "bet_double"})
      for (const QString& s : r.field(f).split(',')) stakes << s.toDouble();
    double total = 0;
    for (double s : stakes) total += s;
    // 10 Andar, 10 Bahar and 100 number stakes make 120. The last ten seconds are closed to bets,
    // as the result may already be known.
    if (stakes.size() != 120 || total != r.field("total_bet").toDouble() || total > balance || elapsed() >= 170)
      return json({{"status", false}, {"msg", "Invalid bet"}});
    // This refusal comes at any fault rate, even in the calm run, and before the balance is
    // charged.
    if (rng_.generateDouble() < 0.05) return json({{"status", false}, {"msg", "Limit exceeded"}});
    balance -= total;
    const QString id = QStringLiteral("30%1").arg(++serial_, 6, 10, QLatin1Char('0'));
    // The ticket plays in the period in which the bet is answered, which may be later than the one
    // in which it was sent.
    tickets[id] = {period(), stakes, false};
    QJsonObject o = acceptedObject(id);
    QJsonArray a, b, d;
    for (int i = 0; i < 10; ++i) a.append(stakes[i]);
    for (int i = 10; i < 20; ++i) b.append(stakes[i]);
    for (int i = 20; i < 120; ++i) d.append(stakes[i]);
    // The fixture's lists are replaced by the stakes received, so the reply describes this ticket.
    o["bet_andar"] = a;
    o["bet_bahar"] = b;
    o["bet_double"] = d;
    o["total_bet"] = total;
    return json(o);
  }

  QString take(const QString& id) {
    auto it = tickets.find(id);
    if (it == tickets.end()) return json({{"status", false}, {"msg", "Invalid ticket id"}});
    Ticket& k = it->second;
    // A number exists only once the terminal has asked for that period's result, so a ticket whose
    // draw was never asked for stays unpaid.
    if (!drawn.count(k.period)) return json({{"status", false}, {"msg", "Result not declared yet"}});
    const double won = winOf(k, drawn[k.period]);
    if (k.claimed || won <= 0) return json({{"status", false}, {"msg", "No win on this ticket"}});
    k.claimed = true;
    balance += won;
    // The credit is read after the win is added, so it is the balance the terminal should end on.
    return json({{"status", true}, {"total_won", won}, {"credit", balance}, {"game_play", k.period}});
  }

  TestTerminal& t_;
  QRandomGenerator rng_;
  int serial_ = 0;
};

// The random picks below use the literal sizes 8, 4 and 6 of these three lists; a changed list
// needs its bound changed too.
const char* const kCells[] = {"point_0",   "point_42",  "point_99",     "point_7",
                              "Asingle_3", "Bsingle_9", "double_row_4", "double_column_2"};
const char* const kPresses[] = {"double_double_btn", "double_tripple_btn", "double_clear_btn", "double_buy_btn"};
const char* const kClicks[] = {"double_previous_btn", "doublRand_5",        "doublRand_25",
                               "double_fun_coin_1",   "double_fun_coin_10", "double_fun_coin_50"};

}  // namespace

class TestDoubleChanceSoak : public QObject {
  Q_OBJECT
 private slots:
  void randomPlayKeepsTheBalance_data();
  void randomPlayKeepsTheBalance();
};

// The faults column covers only transport errors and late answers. The model's own waits and
// refusals occur in all three rows.
void TestDoubleChanceSoak::randomPlayKeepsTheBalance_data() {
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<double>("faults");
  QTest::newRow("calm") << 7u << 0.0;
  QTest::newRow("faulty") << 11u << 0.08;
  QTest::newRow("stormy") << 23u << 0.2;
}

void TestDoubleChanceSoak::randomPlayKeepsTheBalance() {
  QFETCH(quint32, seed);
  QFETCH(double, faults);
  const testsupport::SoakSeed soak("DC_SOAK_SEED", seed);
  TestTerminal t;
  ModelServer server(t, soak.value());
  // Play has its own generator, seeded apart from the server's, so both streams repeat for a given
  // seed.
  QRandomGenerator rng(soak.value() * 31 + 1);
  // Entry takes the model's clock and balance, so each visit starts from what the server holds.
  auto reenter = [&] {
    Entry e;
    e.elapsed = server.elapsed();
    e.credit = server.balance;
    return enter(t, e);
  };
  t.advance(20000);  // early in a period
  QVERIFY(reenter());
  int periods = 0, visits = 1, compared = 0, tickets = 0;
  while (periods < 30) {
    const qint64 p = server.period();
    // One second of play.
    const double dice = rng.generateDouble();
    if (t.host->isShown(games::screens::doubles)) {
      if (dice < 0.35) {
        hold(t, kCells[rng.bounded(8)], static_cast<int>(rng.bounded(400)));
      } else if (dice < 0.45) {
        t.rightPress(kCells[rng.bounded(8)]);
      } else if (dice < 0.6) {
        t.press(kPresses[rng.bounded(4)]);
      } else if (dice < 0.7) {
        t.click(kClicks[rng.bounded(6)]);
      } else if (dice < 0.75 && !server.tickets.empty()) {
        // Any ticket may be picked, including one undrawn, lost or already claimed, so refusals
        // are played too. With no tickets yet, a roll from 0.7 falls through to the close below.
        auto it = server.tickets.begin();
        std::advance(it, rng.bounded(static_cast<quint32>(server.tickets.size())));
        t.type("double_claim_txt", it->first, true);
      } else if (dice < 0.77) {
        t.click("double_closeGame");
      }
    } else if (dice < 0.3) {
      server.answerAll(0);  // the lobby's balance refresh
      QVERIFY(reenter());
      ++visits;
    }
    // Replies now, or a second late.
    if (rng.generateDouble() < 0.8) server.answerAll(faults);
    // Runs to the next whole second, making up for time a held press used: at 20400 ms it advances
    // 600.
    t.advance(1000 - (t.scheduler.nowMs() % 1000));
    QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(t.stage.missingNames().values().join(',')));

    if (server.period() != p) {
      ++periods;
      // Let the period's replies and the spin finish, then compare once idle.
      for (int k = 0; k < 12; ++k) {
        // Twelve rounds without faults give the open requests and the spin six seconds to settle.
        server.answerAll(0);
        t.advance(500);
      }
      server.answerAll(0);
      if (!t.host->isShown(games::screens::doubles)) {
        QCOMPARE(t.state().game_balance, server.balance);  // the lobby's refresh
        ++compared;
      } else if (!game(t).ticketInFlight() && game(t).board().total() == 0 && !game(t).wheels().turning()) {
        // Stakes on the board are already off the terminal's balance but unknown to the server, so
        // the two agree only with an empty board and no ticket out.
        QCOMPARE(t.state().game_balance, server.balance);
        ++compared;
      }
    }
  }
  tickets = static_cast<int>(server.tickets.size());
  // Comparisons are skipped while the game is busy, so a run that compared or bought too little
  // fails instead of passing unproven.
  QVERIFY2(compared >= 10 && tickets >= 3,
           qPrintable(QStringLiteral("%1 compared, %2 tickets, %3 visits").arg(compared).arg(tickets).arg(visits)));
}

QTEST_MAIN(TestDoubleChanceSoak)
#include "tst_double_chance_soak.moc"

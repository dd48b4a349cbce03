// Each timed game on the real clock against the stand-in, as a player meets it: signed in, the
// terminal sits at the lobby a while, then enters a few seconds before the draw. The countdown
// shown is the server's and the draw lands on what the stand-in drew. Virtual time cannot show a
// clock that falls behind while nothing runs, so this path runs in real time; CTest runs one row
// per game, as `tst_real_clock drawAfterIdleAtLobby:<game>`.
#include "games/andar_bahar/cards.h"
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "games/number_wheels/double_chance/twin_wheels.h"
#include "games/number_wheels/fun_target/fun_target.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "platform/capture/capture.h"
#include "shell/host/screens.h"
#include "tests/support/live/board_visit.h"
#include "tests/support/live/live_terminal.h"
#include "tests/support/terminal/every_game.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using testsupport::BoardVisit;
using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kIdleMs = 8000;

// What a game's visit does from the lobby on.
using Play = void (*)(LiveTerminal&);

void enterBeforeTheDraw(LiveTerminal& t, int cycle, int leftAtEntry, const QString& icon, const QString& screen) {
  QVERIFY(t.alignServer(cycle, cycle - leftAtEntry));
  QVERIFY(t.enterFromLobby(icon, screen));
}

// Each second until the draw the countdown shown is the server's seconds left; a loaded machine
// may miss up to `missed` of those seconds.
void countdownIsTheServers(LiveTerminal& t, const QString& clock, int cycle, int leftAtEntry, int missed) {
  QString fault;
  const int compared = t.compareCountdown(clock, cycle, leftAtEntry, &fault);
  QVERIFY2(compared >= 0, qPrintable(fault));
  QVERIFY2(compared >= leftAtEntry - missed, qPrintable(QString::number(compared)));
}

#define RETURN_IF_FAILED() \
  if (QTest::currentTestFailed()) return

// The wheel lands on the number drawn and stays at rest there.
void funTarget(LiveTerminal& t) {
  constexpr int kCycle = 180, kLeftAtEntry = 14;
  enterBeforeTheDraw(t, kCycle, kLeftAtEntry, QStringLiteral("funtarget_icon"), games::screens::fortune);
  RETURN_IF_FAILED();
  // Drawn: a number the history does not already start with, so the landing is this draw's.
  const int drawn = t.text(QStringLiteral("hst_0")).toInt() % 9 + 1;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "118"}, {"number", drawn}}).isNull());
  countdownIsTheServers(t, QStringLiteral("fortune_time_txt"), kCycle, kLeftAtEntry, 4);
  RETURN_IF_FAILED();

  // The spin ends on the drawn number, in the history and on the wheel, and the game stays.
  const double angle = games::fortune_wheelAngle[drawn];
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("hst_0")) == QString::number(drawn) &&
                               t.find(QStringLiteral("fortune_wheel")).rotation() == angle,
                           40000);
  QVERIFY(t.host->isShown(games::screens::fortune));
  QTest::qWait(1000);
  QCOMPARE(t.find(QStringLiteral("fortune_wheel")).rotation(), angle);  // at rest
  QVERIFY(t.host->isShown(games::screens::fortune));
}

// Both wheels land on the number drawn and the centre shows it.
void doubleChance(LiveTerminal& t) {
  constexpr int kCycle = 180, kLeftAtEntry = 16;
  enterBeforeTheDraw(t, kCycle, kLeftAtEntry, QStringLiteral("Tamba_DoubleChance"), games::screens::doubles);
  RETURN_IF_FAILED();
  // Drawn: a number the history does not already start with, so the landing is this draw's.
  const int drawn = (t.text(QStringLiteral("double_hst_0")).toInt() + 37) % 100;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "30"}, {"number", drawn}}).isNull());
  countdownIsTheServers(t, QStringLiteral("double_time_txt"), kCycle, kLeftAtEntry, 4);
  RETURN_IF_FAILED();

  const double tens = games::double_last_posArr1[drawn / 10];
  const double units = games::double_last_posArr2[drawn % 10];
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("double_hst_0")) == QString::number(drawn) &&
                               t.find(QStringLiteral("double_wheel1")).rotation() == tens &&
                               t.find(QStringLiteral("double_wheel2")).rotation() == units,
                           40000);
  QVERIFY(t.host->isShown(games::screens::doubles));
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("wheel_arrow")).visible(), 3000);
  QCOMPARE(t.find(QStringLiteral("doubleCenter")).child("box").child("txt").text(),
           QStringLiteral("%1%2").arg(drawn / 10).arg(drawn % 10));
  QVERIFY(t.host->isShown(games::screens::doubles));
}

// Jeeto Joker: a ticket on the card the draw will bring, the win shown and claimed once.
void jeetoJoker(LiveTerminal& t) {
  constexpr int kLeftAtEntry = 16;
  games::CardWheel* game = games::findCardWheel(*t.host, QStringLiteral("joker"));
  QVERIFY(game);
  const games::CardWheelTable& table = game->table();
  const auto& n = table.names;
  const int cycle = table.period();
  enterBeforeTheDraw(t, cycle, kLeftAtEntry, table.launch->icon, table.screen());
  RETURN_IF_FAILED();
  const double start = t.host->state().game_balance;

  // A ticket on the king of clubs, which the draw brings.
  if (t.find(n.autoClaimToggle).look() == 2) t.press(n.autoClaimToggle);
  QVERIFY(t.press(table.coinNames[3]));
  QVERIFY(t.press(table.cells[11].name));
  QVERIFY(t.press(n.buy));
  QVERIFY(t.quiet());
  const QString accepted = QStringLiteral("Your Bet has been Accepted. Id: ");
  QVERIFY2(t.text(n.info).startsWith(accepted), qPrintable(t.text(n.info)));
  const QString id = t.text(n.info).mid(accepted.size());
  QVERIFY(
      !t.control(QStringLiteral("/draw"), {{"game_id", table.gameId()}, {"number", 43}, {"multiplier", 1}}).isNull());
  countdownIsTheServers(t, n.timer, cycle, kLeftAtEntry, 6);
  RETURN_IF_FAILED();

  // The wheel lands on the king of clubs and the win shows; betting opens again.
  QTRY_VERIFY_WITH_TIMEOUT(t.find(n.popup).visible(), 30000);
  QCOMPARE(t.text(n.centre + ".winTxt"), QStringLiteral("KC"));
  const QString won = t.text(n.popup + ".win_txt");
  QCOMPARE(won, QStringLiteral("100"));
  QTRY_VERIFY_WITH_TIMEOUT(game->bettingOpen(), 5000);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  QVERIFY(t.type(n.claimField, id));
  QVERIFY(t.press(n.claim));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(n.info), QStringLiteral("Win points : 100"));
  QCOMPARE(t.host->state().game_balance, start - 10 + 100);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
  QVERIFY(t.type(n.claimField, id));
  QVERIFY(t.press(n.claim));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(n.info), QStringLiteral("Ticket already claimed"));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
  QVERIFY(t.host->isShown(table.screen()));
}

// Titli Sorat and Ping Pong: the draw lands on the symbol drawn, and betting opens again for the
// next period.
void twelveBoard(LiveTerminal& t, const QString& id) {
  constexpr int kLeftAtEntry = 14;
  const BoardVisit v = testsupport::boardVisit(id);
  enterBeforeTheDraw(t, v.cycle, kLeftAtEntry, v.icon, v.screen);
  RETURN_IF_FAILED();
  // Drawn: a symbol the history does not already start with, so the landing is this draw's.
  const int drawn = t.find(v.history).look() % 11 + 1;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", id}, {"number", drawn}}).isNull());
  countdownIsTheServers(t, v.clock, v.cycle, kLeftAtEntry, 4);
  RETURN_IF_FAILED();

  // The show lands on the drawn symbol, the strip takes it first, and betting opens again.
  QTRY_VERIFY_WITH_TIMEOUT(t.find(v.history).look() == drawn + 1, 40000);
  QVERIFY(t.host->isShown(v.screen));
  QTRY_VERIFY_WITH_TIMEOUT(v.bettingOpen(t), 20000);
  QVERIFY(t.host->isShown(v.screen));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

void titliSorat(LiveTerminal& t) { twelveBoard(t, QStringLiteral("100")); }
void pingPong(LiveTerminal& t) { twelveBoard(t, QStringLiteral("205")); }

QString money(double v) { return QString::number(v, 'f', 2); }

// Horse Race: entered a few seconds before betting closes, a ticket on the horse that will win,
// the race to its photo finish, and the win claimed once the next period has begun.
void horseRace(LiveTerminal& t) {
  constexpr int kLeftAtEntry = 18;
  const BoardVisit v = testsupport::horseRaceVisit();
  enterBeforeTheDraw(t, v.cycle, kLeftAtEntry, v.icon, v.screen);
  RETURN_IF_FAILED();
  const double start = t.host->state().game_balance;
  const QString drawNumber = t.text(QStringLiteral("hrse_unique_id_txt"));
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", v.gameId}, {"number", 5}, {"multiplier", 1}}).isNull());

  if (t.find(v.claimToggle).look() == 2) t.press(v.claimToggle);  // the win waits for a claim
  QVERIFY(t.click(v.coin.arg(10)));
  QVERIFY(t.press(v.pos(5)));
  QVERIFY(t.press(v.buy));
  QVERIFY(t.quiet());
  const QString ticket = v.ticketId(t);
  QVERIFY2(!ticket.isEmpty(), qPrintable(t.text(v.strip)));
  QCOMPARE(t.serverCredit(), start - 10);

  // The countdown shown is the server's, through the closing seconds too.
  countdownIsTheServers(t, v.clock, v.cycle, kLeftAtEntry, 6);
  RETURN_IF_FAILED();

  // The race starts with the countdown's end and finishes on the drawn horse.
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("movingBaground")).playing(), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("pointer_winner")).visible(), 25000);
  QCOMPARE(t.find(QStringLiteral("horse_5")).x(), 675.0);
  QCOMPARE(t.text(QStringLiteral("pointer_winner_txt")), QStringLiteral("6"));
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("horse_baground.winner_icon")).visible(), 5000);
  QCOMPARE(t.text(v.winText), QStringLiteral("You Won 90"));
  QCOMPARE(platform::heldPicture(*t.find(QStringLiteral("horse_baground.winner_icon.snap_shot")).node()).size(),
           QSize(600, 600));

  // The next period comes from the server: its draw number, its history, its countdown, betting open.
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("hrse_unique_id_txt")) != drawNumber, 10000);
  QVERIFY(v.bettingOpen(t));
  QCOMPARE(t.find(v.history).look(), 6);
  // Read across a tick or two: a loaded machine may show the reply's second a moment late.
  QTRY_VERIFY_WITH_TIMEOUT(t.countdownIsTheServers(v.clock, v.cycle), 3000);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  QVERIFY(t.type(v.claimField, ticket));
  QVERIFY(t.press(v.claimButton));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(v.popupText), QStringLiteral("Win points : 90"));
  QCOMPARE(t.text(v.balance), money(start - 10 + 90));
  QVERIFY(t.type(v.claimField, ticket));
  QVERIFY(t.press(v.claimButton));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(v.strip), QStringLiteral("Ticket already claimed"));
  QVERIFY(t.host->isShown(v.screen));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

// Khelo Rashi: the wheel comes to rest on the sign drawn.
void kheloRashi(LiveTerminal& t) {
  constexpr int kCycle = 120, kLeftAtEntry = 14;
  enterBeforeTheDraw(t, kCycle, kLeftAtEntry, QStringLiteral("kheloRashi_icon"), games::screens::kr);
  RETURN_IF_FAILED();
  const int drawn = (static_cast<int>(testsupport::gameGroups(*t.host).kr.kr_win_position) + 5) % games::kSigns;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "102"}, {"number", drawn}}).isNull());
  countdownIsTheServers(t, QStringLiteral("kr_Timer_txt"), kCycle, kLeftAtEntry, 4);
  RETURN_IF_FAILED();

  const double rest = games::displayAngle(games::sign(drawn).restAngle);
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("kr_betpos%1").arg(drawn)).look() == 3, 20000);
  QCOMPARE(t.find(QStringLiteral("kr_Wheel")).rotation(), rest);
  QTRY_VERIFY_WITH_TIMEOUT(games::kheloRashi(*t.host)->bettingOpen(), 8000);
  QVERIFY(t.host->isShown(games::screens::kr));
  QCOMPARE(t.find(QStringLiteral("kr_Wheel")).rotation(), rest);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

// Andar Bahar: the deal ends on the house card's rank on the side drawn, and the next period
// opens from the restart.
void andarBahar(LiveTerminal& t) {
  constexpr int kCycle = 90, kLeftAtEntry = 14;
  enterBeforeTheDraw(t, kCycle, kLeftAtEntry, QStringLiteral("andarBahar_Icon"), games::screens::ab);
  RETURN_IF_FAILED();
  // The king of spades, won on Bahar.
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "94"}, {"number", 39}, {"multiplier", 2}}).isNull());
  countdownIsTheServers(t, QStringLiteral("ab_time_txt"), kCycle, kLeftAtEntry, 4);
  RETURN_IF_FAILED();

  // The house card, then the deal to the first king, which falls to Bahar.
  QTRY_VERIFY_WITH_TIMEOUT(
      t.find(QStringLiteral("house_card")).visible() && t.find(QStringLiteral("house_card")).look() == 39, 15000);
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("bahar_glow")).playing(), 30000);
  QVERIFY(games::ranksMatch(t.find(QStringLiteral("bahar_card")).look(), 39));
  QCOMPARE(t.text(QStringLiteral("ab_total_win_txt")), QStringLiteral("0.00"));
  // The restart opens the next period with the server's seconds.
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("ab_info_txt")) == QLatin1String("Place your bets"), 10000);
  QTRY_VERIFY_WITH_TIMEOUT(t.shownSecondsLeft(QStringLiteral("ab_time_txt")) > 60, 3000);
  QString apart;
  QVERIFY2(t.countdownIsTheServers(QStringLiteral("ab_time_txt"), kCycle, &apart), qPrintable(apart));
  QCOMPARE(t.find(QStringLiteral("hist_crd0")).look(), 39);
  QCOMPARE(t.find(QStringLiteral("hist_side0")).look(), 2);
  QVERIFY(t.host->isShown(games::screens::ab));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

}  // namespace

Q_DECLARE_METATYPE(Play)

class TestRealClock : public QObject {
  Q_OBJECT
 private slots:
  void drawAfterIdleAtLobby_data();
  void drawAfterIdleAtLobby();
};

void TestRealClock::drawAfterIdleAtLobby_data() {
  QTest::addColumn<Play>("play");
  QTest::newRow("fun_target") << &funTarget;
  QTest::newRow("double_chance") << &doubleChance;
  QTest::newRow("jeeto_joker") << &jeetoJoker;
  QTest::newRow("titli_sorat") << &titliSorat;
  QTest::newRow("ping_pong") << &pingPong;
  QTest::newRow("horse_race") << &horseRace;
  QTest::newRow("khelo_rashi") << &kheloRashi;
  QTest::newRow("andar_bahar") << &andarBahar;
}

void TestRealClock::drawAfterIdleAtLobby() {
  QFETCH(Play, play);
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled
  play(t);
}

QTEST_MAIN(TestRealClock)
#include "tst_real_clock.moc"

// The three card wheel games from their tables: every case runs for each game where it applies.
#include "art/card.h"
#include "art/wheel.h"
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "shell/clips/coin_shower.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fixtures/card_wheel_fixture.h"

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using namespace cardtest;
using games::CardWheel;
namespace screens = shell::screens;

// Plays the card wheel games on a test terminal with scripted server replies and a clock moved by
// hand. A test enters a game at a chosen second of its period, presses controls, advances time,
// answers the requests the game sent, and then reads the screen, the board and the balance. The
// period's marks steer most cases: a time request at 30 seconds left, betting closed at 10, the
// result asked for at 5, the spin at 0. The _data functions cross their cases with the game
// tables, and the declaration here lets a table pointer travel in a test row.
Q_DECLARE_METATYPE(const games::CardWheelTable*)

namespace {

// The game object behind a screen, found by the table's prefix. It stays reachable after its
// screen is closed, which inFlightClearing uses.
CardWheel& game(TestTerminal& t, const CardWheelTable& table) { return *games::findCardWheel(*t.host, table.prefix); }
QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }
double stakeAt(TestTerminal& t, const CardWheelTable& table, int slot) { return game(t, table).board().at(slot).value; }
QString money(double v) { return QString::number(v, 'f', 2); }
// fmod keeps the sign of its argument, so a turn is added and the remainder taken again: -90 gives
// 270, and 360 gives 0.
double mod360(double a) { return std::fmod(std::fmod(a, 360) + 360, 360); }

// The column's name must equal the variable name in QFETCH. It is added first, so rows stream the
// table before their other values.
void addGameColumn() { QTest::addColumn<const CardWheelTable*>("table"); }

void rowsForEachGame(const char* what) {
  for (const CardWheelTable* t : allGames()) QTest::newRow(qPrintable(t->title + QLatin1Char(' ') + what)) << t;
}

// Seconds elapsed for `left` seconds left.
int elapsedFor(const CardWheelTable& t, int left) { return periodOf(t) - left; }

// Mean difference per channel (0 to 255) under which two pictures of a card are the same card.
constexpr double kSameCard = 24;

// The card in the picture of the stage under the pointer, read from the pixels where the wheel
// paints its top segment's art: the game's card that matches them best, and by how much.
std::pair<int, double> cardUnderPointer(TestTerminal& t, const CardWheelTable& table, int segments) {
  const platform::Node* wheel = t.find(table.names.wheels[0]).node();
  art::WheelStyle style;
  // The labels are blank, and the list's length is what tells the style how many segments the
  // wheel has.
  style.labels = QStringList(segments);
  // The art box is in the wheel's own coordinates, and adding the scene position puts it on the
  // stage where the picture is taken.
  const QRectF box = art::segmentArtBox(wheel->boundingRect(), style).translated(wheel->scenePos());
  // Rounds outward to whole pixels, so no edge of the art is cut off.
  const QRect at = box.toAlignedRect();
  const QImage shown = t.stage.render().copy(at).convertToFormat(QImage::Format_ARGB32);
  // All of the card below the pointer's tip, so its corner indices tell suits of one colour apart.
  const QRect middle(0, int(at.height() * 0.15), at.width(), int(at.height() * 0.85));
  int best = -1;
  // Larger than any possible mean, which ends at 255, so the first card tried is taken as best.
  double bestDifference = 1e9;
  for (int i = 0; i < table.cells.size(); ++i) {
    // Each candidate is painted over a copy of what is shown. Pixels its face does not touch stay
    // equal and add nothing to the difference.
    QImage card = shown;
    {
      // The inner block ends the painter before the pixels are read back.
      QPainter p(&card);
      p.setRenderHint(QPainter::Antialiasing);
      // The box is in stage coordinates while the image starts at the cut's corner, so the painter
      // is shifted by that corner.
      p.translate(-at.topLeft());
      art::CardStyle face;
      face.rank = table.cells[i].rank;
      face.suit = table.cells[i].suit;
      art::drawCard(p, box, face);
    }
    double sum = 0;
    // QRect's bottom and right are the last pixels inside it, hence the inclusive loops.
    for (int y = middle.top(); y <= middle.bottom(); ++y)
      for (int x = middle.left(); x <= middle.right(); ++x) {
        const QRgb a = shown.pixel(x, y), b = card.pixel(x, y);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      }
    // Divided by three channels as well as by the pixels, so the result is on the scale of
    // kSameCard.
    const double difference = sum / (3.0 * middle.width() * middle.height());
    if (difference < bestDifference) best = i, bestDifference = difference;
  }
  return {best, bestDifference};
}

}  // namespace

class TestCardWheels : public QObject {
  Q_OBJECT
 private slots:
  void entry_data();
  void entry();
  void buttonLabelsReadFromAStep_data();
  void buttonLabelsReadFromAStep();
  void lineMembersStakeInOrder_data();
  void lineMembersStakeInOrder();
  void stakeRule_data();
  void stakeRule();
  void doubleClearRepeat_data();
  void doubleClearRepeat();
  void randomPicks_data();
  void randomPicks();
  void restAngleOfEveryCard_data();
  void restAngleOfEveryCard();
  void spinEndsOnEveryCard_data();
  void spinEndsOnEveryCard();
  void lastResultOutsideTheBoard_data();
  void lastResultOutsideTheBoard();
  void startWithoutLimits_data();
  void startWithoutLimits();
  void repliesWithoutLimitsKeepThem_data();
  void repliesWithoutLimitsKeepThem();
  void wholeDraw_data();
  void wholeDraw();
  void resultPolicy_data();
  void resultPolicy();
  void reAskStopsOnClose_data();
  void reAskStopsOnClose();
  void resync_data();
  void resync();
  void stakeListLayout_data();
  void stakeListLayout();
  void ticketText_data();
  void ticketText();
  void betReplies_data();
  void betReplies();
  void inFlightClearing_data();
  void inFlightClearing();
  void earlierVisitBetReplyIsDropped_data();
  void earlierVisitBetReplyIsDropped();
  void claims_data();
  void claims();
  void scanFillsTheClaimField_data();
  void scanFillsTheClaimField();
  void togglesAreTerminalWide();
  void everyControlNameExists_data();
  void everyControlNameExists();
};

void TestCardWheels::entry_data() {
  addGameColumn();
  QTest::addColumn<int>("left");
  // The four values sit on both sides of two marks: 11 is the last second with betting open and 10
  // the first without, 6 still waits for the result request and 5 sends it on entry.
  for (const CardWheelTable* t : allGames())
    for (int left : {11, 10, 6, 5})
      QTest::newRow(qPrintable(QStringLiteral("%1 %2 left").arg(t->title).arg(left))) << t << left;
}

void TestCardWheels::buttonLabelsReadFromAStep_data() {
  addGameColumn();
  for (const CardWheelTable* t : allGames()) QTest::newRow(qPrintable(t->title)) << t;
}

// The line buttons' suit and rank labels are painted: their size is read from the buttons.
void TestCardWheels::buttonLabelsReadFromAStep() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QVERIFY(enter(t, *table, elapsedFor(*table, 30)));
  // The helper returns the names of the buttons that fall short, so a failure prints them.
  const QStringList small = testsupport::buttonsWithSmallLabels(t.find(table->lines.first().name), 16);
  QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
}

void TestCardWheels::entry() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(int, left);
  TestTerminal t;
  QVERIFY(enter(t, *table, elapsedFor(*table, left)));
  const bool open = left >= 11;
  QCOMPARE(t.find(table->cells[0].name).wired(platform::Input::Press, "betting"), open);
  QCOMPARE(t.find(table->names.claim).wired(platform::Input::Press, "betting"), open);
  // Entered after the close, the info line is empty, as "No more bets." belongs to a tick that has
  // already passed.
  QCOMPARE(text(t, table->names.info), open ? table->openText : QString());
  QCOMPARE(t.lastRequest("win") >= 0, left <= 5);
  QCOMPARE(game(t, *table).triesLeft(), 5);
  QCOMPARE(text(t, table->names.win), table->winTextAtEntry);
  QCOMPARE(text(t, table->names.total), table->totalPrefix + "0");
  QCOMPARE(text(t, table->names.balance), QStringLiteral("1000.00"));
  QCOMPARE(text(t, table->names.drawTime), QStringLiteral("09:05 PM"));
  QCOMPARE(text(t, table->names.drawNumber), QStringLiteral("41"));
  // A visit begins with the coin worth 2 chosen, and its button shows the chosen look. Later tests
  // count on this when they press a cell without picking a coin.
  QCOMPARE(game(t, *table).coin(), 2.0);
  QCOMPARE(t.find(table->coinNames[1]).look(), 2);
  // With 6 to 10 left the tick at 5 asks.
  if (left > 5 && left <= 10) {
    // From 10 left this is 5000 ms and from 6 it is 1000 ms, so the clock lands on 5 in both
    // cases.
    t.advance((left - 5) * 1000);
    QVERIFY(t.lastRequest("win") >= 0);
  }
}

void TestCardWheels::lineMembersStakeInOrder_data() {
  addGameColumn();
  rowsForEachGame("lines");
}

void TestCardWheels::lineMembersStakeInOrder() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QVERIFY(enter(t, *table, 0));
  for (const games::CardLine& line : table->lines) {
    for (int k = 1; k <= line.members.size(); ++k) {
      // Clear pays the old stakes back into the balance, so it has to come before the balance is
      // set.
      t.press(table->names.clear);
      t.state().game_balance = 2.0 * k;  // room for k coins of 2
      QVERIFY(t.press(line.name));
      // With k = 3 the balance is 6: the first three members get 2 each and the rest nothing. A
      // line press is therefore carried out as far as the money goes, not refused as a whole.
      for (int m = 0; m < line.members.size(); ++m)
        QVERIFY2(stakeAt(t, *table, line.members[m]) == (m < k ? 2 : 0),
                 qPrintable(QStringLiteral("%1 with %2 coins, member %3").arg(line.name).arg(k).arg(m)));
      QCOMPARE(t.find(table->cells[line.members[0]].name).look(), 2);
    }
    // A right press on the line takes its members back.
    t.rightPress(line.name);
    for (int m : line.members) QCOMPARE(stakeAt(t, *table, m), 0.0);
  }
}

void TestCardWheels::stakeRule_data() {
  addGameColumn();
  QTest::addColumn<double>("credit");
  QTest::addColumn<double>("limit");
  QTest::addColumn<int>("coin");  // index into the coins
  QTest::addColumn<int>("presses");
  QTest::addColumn<double>("staked");
  QTest::addColumn<QString>("message");  // empty: no message shown
  for (const CardWheelTable* t : allGames()) {
    // Returns the row itself so the caller can stream values into it, and puts the game's title in
    // front so names differ between games.
    auto row = [t](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(t->title + QLatin1Char(' ') + name));
    };
    // The coin at index 3 is worth 10, so two presses reach 20, exactly the limit.
    row("to the limit, inclusive") << t << 1000.0 << 20.0 << 3 << 2 << 20.0 << "";
    row("past the cell limit") << t << 1000.0 << 20.0 << 3 << 3 << 20.0 << "Draw limit reached.";
    // The second press breaks both rules: 20 is over the limit of 10, and only 5 of the credit is
    // left. The message shows that the cell limit is tested first.
    row("cell limit before the balance") << t << 15.0 << 10.0 << 3 << 2 << 10.0 << "Draw limit reached.";
    // After one press 5 is left, too little for another 10. The press is dropped and no message
    // appears.
    row("short balance says nothing") << t << 15.0 << 100.0 << 3 << 2 << 10.0 << "";
  }
}

void TestCardWheels::stakeRule() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(double, credit);
  QFETCH(double, limit);
  QFETCH(int, coin);
  QFETCH(int, presses);
  QFETCH(double, staked);
  QFETCH(QString, message);
  TestTerminal t;
  QVERIFY(enter(t, *table, 0, credit, limit));
  QVERIFY(t.press(table->coinNames[coin]));
  QCOMPARE(t.find(table->coinNames[coin]).look(), 2);
  // Choosing a coin releases the one that was chosen on entry.
  QCOMPARE(t.find(table->coinNames[1]).look(), 1);
  // Hides the message so that its visibility below can only come from the presses.
  t.find(table->names.message).setVisible(false);
  for (int i = 0; i < presses; ++i) t.press(table->cells[2].name);
  QCOMPARE(stakeAt(t, *table, 2), staked);
  QCOMPARE(text(t, table->names.total), table->totalPrefix + QString::number(staked));
  QCOMPARE(text(t, table->names.balance), money(credit - staked));
  QCOMPARE(t.find(table->names.message).visible(), !message.isEmpty());
  if (!message.isEmpty()) QCOMPARE(text(t, "txt_msg"), message);
}

void TestCardWheels::doubleClearRepeat_data() {
  addGameColumn();
  rowsForEachGame("double, clear, repeat");
}

void TestCardWheels::doubleClearRepeat() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QVERIFY(enter(t, *table, 0, 1000, 100));
  const QString a = table->cells[0].name, b = table->cells[1].name;
  t.press(table->coinNames[3]);        // 10
  t.press(a), t.press(a), t.press(b);  // 20 + 10
  // Double needs a balance above twice the total.
  t.state().game_balance = 60;
  // The total is 30 and the balance exactly 60, so nothing changes.
  t.press(table->names.doubleUp);
  QCOMPARE(game(t, *table).board().total(), 30.0);
  t.state().game_balance = 61;
  // One more is enough. Only the 30 added is charged, which leaves 61 - 30 = 31.
  t.press(table->names.doubleUp);
  QCOMPARE(game(t, *table).board().total(), 60.0);
  QCOMPARE(t.state().game_balance, 31.0);
  // A doubling that passes a cell's limit keeps that cell.
  t.state().game_balance = 1000;
  t.press(table->names.doubleUp);
  QCOMPARE(stakeAt(t, *table, 0), 80.0);
  t.find(table->names.message).setVisible(false);
  // Cell 0 would go from 80 to 160, past its limit of 100, and stays at 80, while cell 1 still
  // goes from 40 to 80. The doubling is decided cell by cell.
  t.press(table->names.doubleUp);
  QCOMPARE(stakeAt(t, *table, 0), 80.0);
  QCOMPARE(stakeAt(t, *table, 1), 80.0);
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Draw limit reached."));
  // Clear gives every stake back; Repeat has nothing before a ticket of this visit.
  const double before = t.state().game_balance;
  t.press(table->names.clear);
  // Both cells held 80, so 160 comes back.
  QCOMPARE(t.state().game_balance, before + 160);
  QCOMPARE(text(t, table->names.total), table->totalPrefix + "0");
  t.click(table->names.repeat);
  QCOMPARE(game(t, *table).board().total(), 0.0);
  // An accepted ticket is what Repeat puts back.
  t.press(a);
  t.press(table->names.buy);
  // The reply, not the press on buy, is what empties the board and gives Repeat its stakes.
  QVERIFY(t.answerLast("bet", accepted(*table, "T1", limits(*table, 0))));
  QCOMPARE(game(t, *table).board().total(), 0.0);
  t.click(table->names.repeat);
  QCOMPARE(stakeAt(t, *table, 0), 10.0);
  t.click(table->names.repeat);  // not on a staked board
  QCOMPARE(stakeAt(t, *table, 0), 10.0);
  // Twice the total past the table limit: the limit's message and nothing doubled.
  t.press(table->names.clear);
  t.state().game_balance = 1e6;
  // board() gives a const reference, and the cast lets the test raise the cell limits. With the
  // old limit of 100 the presses below would stall and never fill the table.
  auto& board = const_cast<games::Board&>(game(t, *table).board());
  board.setLimits(QList<double>(80, 1e6));
  // The largest total reached stays within 60000, so the board itself is allowed and only its
  // double runs into the 100000 of the message.
  t.press(table->coinNames.last());
  while (game(t, *table).board().total() + table->coins.last() <= 60000) t.press(a);
  const double total = game(t, *table).board().total();
  t.press(table->names.doubleUp);
  QCOMPARE(game(t, *table).board().total(), total);
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Maximum allowed = 100000"));
  // The table says whether this message is drawn at half size, so the expected scale differs
  // between games.
  QCOMPARE(t.find(table->names.message).scaleX(), table->tableLimitShrinksMessage ? 0.5 : 1.0);
  // The pictures go to the folder named by the environment variable, or to one in the temporary
  // directory when it is not set.
  const QString dir = qEnvironmentVariable("CARD_WHEEL_SCREENS", QDir::tempPath() + "/card_wheel_screens");
  QVERIFY(QDir().mkpath(dir));
  t.advance(300);
  QVERIFY(t.stage.renderToFile(dir + "/" + table->prefix + "_5_table_limit.png"));
}

void TestCardWheels::randomPicks_data() {
  addGameColumn();
  rowsForEachGame("random");
}

void TestCardWheels::randomPicks() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QVERIFY(enter(t, *table, 0));
  QRandomGenerator seeded(7);
  // A fixed seed gives the same picks on every run. The generator is captured by reference, so it
  // must live as long as anything can still ask for a random number.
  t.host->services().random = [&seeded] { return seeded.generateDouble(); };
  t.press(table->cells[0].name);  // a stake already there
  // The buttons and the counts run in parallel, so the last button goes with the last count.
  const QString button = table->randomButtons.last();
  const int n = table->randomCounts.last();
  QVERIFY(t.press(button));
  const auto& board = game(t, *table).board();
  int staked = 0;
  for (int i = 0; i < board.size(); ++i) staked += board.at(i).value > 0;
  switch (table->random) {
    case games::RandomPick::RefundThenPick:
      // Everything back first, then one coin on each of n distinct cells.
      QCOMPARE(board.total(), 2.0 * n);
      QCOMPARE(staked, n);
      QCOMPARE(t.state().game_balance, 1000 - 2.0 * n);
      break;
    case games::RandomPick::ShuffleKeep:
      // The stake stays; n distinct cells take one coin more.
      QCOMPARE(board.total(), 2.0 + 2.0 * n);
      // Cell 0 may be among the picks or not: n cells are staked if it is, n + 1 if it is not.
      QVERIFY(staked == n || staked == n + 1);
      // The most a cell can hold is the old coin plus one new one, so 4. More would mean that a
      // cell was picked twice.
      for (int i = 0; i < board.size(); ++i) QVERIFY(board.at(i).value <= 4);
      break;
    case games::RandomPick::LuckyOne: {
      // One card takes one coin and the earlier stake of 2 stays, whatever the count says.
      QCOMPARE(board.total(), 4.0);
      // The cell of floor(r x 52).
      t.host->services().random = [] { return 0.999; };
      t.press(button);
      // 0.999 x 52 = 51.9, so cell 51. The exact amounts here and for cell 26 need the seeded
      // press to have landed elsewhere, which a different seed could change.
      QCOMPARE(stakeAt(t, *table, 51), 2.0);
      // 0.5 x 52 = 26 exactly, and two presses put two coins of 2 on that cell.
      t.host->services().random = [] { return 0.5; };
      t.press(button);
      t.press(button);
      QCOMPARE(stakeAt(t, *table, 26), 4.0);  // the same card twice
      break;
    }
  }
}

void TestCardWheels::restAngleOfEveryCard_data() {
  addGameColumn();
  QTest::addColumn<int>("slot");
  for (const CardWheelTable* t : allGames())
    for (int s = 0; s < t->cells.size(); ++s) QTest::newRow(qPrintable(t->title + ' ' + t->cells[s].name)) << t << s;
}

void TestCardWheels::restAngleOfEveryCard() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(int, slot);
  TestTerminal t;
  // The last argument is the previous result in the start reply, so the wheel stands at its angle
  // without a spin.
  QVERIFY(enter(t, *table, 0, 1000, 5000, slot));
  // With two wheels the first carries 13 segments and the second is set by suit. Otherwise the
  // wheel has one segment for each cell.
  const int segments = table->motion == games::WheelMotion::TwoWheelsSteady ? 13 : int(table->cells.size());
  const double angle = t.find(table->names.wheels[0]).rotation();
  QCOMPARE(angle, table->restAngle[slot]);
  if (table->motion == games::WheelMotion::SlowDownSnap) {
    // 16 Card: the picture shows the drawn card upright under the pointer, not the line between two.
    const auto [seen, difference] = cardUnderPointer(t, *table, segments);
    // Some card is the best match whatever is shown, so being best is not enough: the difference
    // must also stay under kSameCard.
    QVERIFY2(seen == slot && difference < kSameCard,
             qPrintable(QStringLiteral("%1 under the pointer (difference %2)")
                            .arg(seen < 0 ? QStringLiteral("no card") : table->cells[seen].name)
                            .arg(difference)));
  }
  if (table->motion == games::WheelMotion::TwoWheelsSteady) {
    QCOMPARE(t.find(table->names.wheels[1]).rotation(), table->suitRest[slot]);
    // Looks count from 1 and slots from 0.
    QCOMPARE(t.find(table->names.centre).look(), slot + 1);
  }
}

void TestCardWheels::spinEndsOnEveryCard_data() {
  addGameColumn();
  rowsForEachGame("every card");
}

void TestCardWheels::spinEndsOnEveryCard() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  // With 5 left the result is requested on entry, so the loop below starts with a request to
  // answer.
  QVERIFY(enter(t, *table, elapsedFor(*table, 5)));
  for (int slot = 0; slot < table->cells.size(); ++slot) {
    QVERIFY(t.answerLast("win", resultReply(*table, slot, 0, 1000)));
    // The answer alone does not move the wheel. The spin waits for the end of the period.
    t.advance(5000);  // the period ends: the spin starts
    QVERIFY(game(t, *table).spinning());
    runSpin(t);
    QVERIFY(!game(t, *table).spinning());
    const double got = mod360(t.find(table->names.wheels[0]).rotation());
    const double want = mod360(table->restAngle[slot]);
    // Only the motion that does not snap may stop slightly off its angle. The others must match
    // apart from rounding.
    const double tolerance = table->motion == games::WheelMotion::SlowDownNoSnap ? 0.51 : 1e-9;
    // The second condition covers angles on either side of zero: 359.8 and 0.1 differ by 359.7 on
    // paper but by 0.3 on the wheel.
    QVERIFY2(std::abs(got - want) <= tolerance || std::abs(got - want) >= 360 - tolerance,
             qPrintable(QStringLiteral("%1: %2 for %3").arg(table->cells[slot].name).arg(got).arg(want)));
    if (table->motion == games::WheelMotion::TwoWheelsSteady)
      QCOMPARE(t.find(table->names.wheels[1]).rotation(), table->suitRest[slot]);
    // On to 5 s before the next period's end.
    t.advance((game(t, *table).remaining() - 5) * 1000);
    QVERIFY(t.lastRequest("win") >= 0);
  }
}

void TestCardWheels::lastResultOutsideTheBoard_data() {
  addGameColumn();
  QTest::addColumn<double>("code");
  for (const CardWheelTable* t : allGames())
    for (double code : {-1.0, 99.0, 2.5}) QTest::newRow(qPrintable(t->title + QString::number(code))) << t << code;
}

void TestCardWheels::lastResultOutsideTheBoard() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(double, code);
  TestTerminal t;
  QJsonObject reply = startReply(*table, 0);
  reply.insert("win_position", code);
  QVERIFY(enter(t, *table, reply));
  QVERIFY(t.host->isShown(screenOf(*table)));
  // A start reply with such a code is still accepted: the wheels stay at 0 and the centre keeps
  // its first look, as if there were no last result.
  for (const QString& w : table->names.wheels) QCOMPARE(t.find(w).rotation(), 0.0);
  QCOMPARE(t.find(table->names.centre).look(), 1);
  // A result of that kind is unreadable: the game leaves.
  t.advance((periodOf(*table) - 5) * 1000);
  // Starts from a valid result and changes only the winning number, so nothing else can be the
  // reason for leaving.
  QJsonObject bad = QJsonDocument::fromJson(resultReply(*table, 0, 0, 1000).toUtf8()).object();
  bad.insert("winNumber", code);
  QVERIFY(t.answerLast("win", json(bad)));
  QVERIFY(t.host->isShown(screens::lobby));
}

void TestCardWheels::startWithoutLimits_data() {
  addGameColumn();
  rowsForEachGame("no limits");
}

void TestCardWheels::startWithoutLimits() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QJsonObject reply = startReply(*table, 0);
  reply.remove("max_limit");
  QVERIFY(enter(t, *table, reply));
  t.find(table->names.message).setVisible(false);
  t.press(table->cells[0].name);
  // With no list a cell has no room at all, rather than unlimited room.
  QCOMPARE(stakeAt(t, *table, 0), 0.0);
  QVERIFY(!t.find(table->names.message).visible());  // refused without a word
  // A short list limits the cells it covers.
  QVERIFY(t.press(table->names.close[0]));
  QVERIFY(t.host->isShown(screens::lobby));
  QJsonArray shortList;
  // stakeOffset entries come before the first cell's, so one more than that covers cell 0 and
  // leaves cell 1 past the end of the list.
  for (int i = 0; i < table->stakeOffset + 1; ++i) shortList.append(100);
  reply.insert("max_limit", shortList);
  QVERIFY(enter(t, *table, reply));
  t.press(table->cells[0].name);
  t.press(table->cells[1].name);
  QCOMPARE(stakeAt(t, *table, 0), 2.0);
  QCOMPARE(stakeAt(t, *table, 1), 0.0);
}

// A result or an accepted bet's reply without a usable list keeps the limits in force.
void TestCardWheels::repliesWithoutLimitsKeepThem_data() {
  addGameColumn();
  QTest::addColumn<QString>("reply");  // result or bet
  QTest::addColumn<QJsonValue>("list");
  // An undefined value stands for a missing key, while a default QJsonValue is a JSON null. The
  // two are separate cases.
  const QJsonValue absent(QJsonValue::Undefined);
  for (const CardWheelTable* t : allGames())
    for (const char* reply : {"result", "bet"}) {
      const QString name = t->title + QLatin1Char(' ') + reply;
      QTest::newRow(qPrintable(name + ", no list")) << t << reply << absent;
      QTest::newRow(qPrintable(name + ", null")) << t << reply << QJsonValue();
      // One entry that is not a number makes the whole list unusable, including the valid 20 in
      // front of it.
      QTest::newRow(qPrintable(name + ", a text entry")) << t << reply << QJsonValue(QJsonArray{20, "x"});
    }
}

void TestCardWheels::repliesWithoutLimitsKeepThem() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(QString, reply);
  QFETCH(QJsonValue, list);
  TestTerminal t;
  auto withList = [&list](const QString& text) {
    QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    if (list.isUndefined())
      o.remove("max_limit");
    else
      o["max_limit"] = list;
    return json(o);
  };
  if (reply == "bet") {
    // Entry sets a limit of 20, and the replies below try to disturb it.
    QVERIFY(enter(t, *table, 0, 1000, 20));
    t.press(table->cells[0].name);
    t.press(table->names.buy);
    QVERIFY(t.answerLast("bet", withList(accepted(*table, "T1", limits(*table, 0)))));
  } else {
    QVERIFY(enter(t, *table, elapsedFor(*table, 5), 1000, 20));
    QVERIFY(t.answerLast("win", withList(resultReply(*table, 1, 0, 1000))));
  }
  QVERIFY(t.host->isShown(screenOf(*table)));
  const auto& board = game(t, *table).board();
  // Slot 2 lies past the two-entry list, so taking over only the readable part of that list would
  // show there. After the bet reply the board is empty again, which leaves the full 20 free in
  // slot 0.
  for (int slot : {0, 2}) {
    QVERIFY(board.fits(slot, 20));
    QVERIFY(!board.fits(slot, 21));
  }
}

void TestCardWheels::wholeDraw_data() {
  addGameColumn();
  QTest::addColumn<double>("multiplier");
  for (const CardWheelTable* t : allGames())
    for (double m : {1.0, 2.0}) QTest::newRow(qPrintable(t->title + QStringLiteral(" x%1").arg(m))) << t << m;
}

void TestCardWheels::wholeDraw() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(double, multiplier);
  TestTerminal t;
  QVERIFY(enter(t, *table, elapsedFor(*table, 40)));
  t.press(table->cells[3].name);
  // Two stakes of 2, which stay on the board and out of any ticket until the draw is over.
  t.press(table->cells[5].name);  // left unsent
  t.advance(10000);               // 30 left: re-sync
  // Passing 30 left sends the time request, and it is the newest one.
  QCOMPARE(t.lastRequest("time"), t.http.count() - 1);
  QCOMPARE(t.http.last().field("game_id"), gameIdOf(*table));
  // The server reports seconds elapsed, not seconds left. This value agrees with the game's clock,
  // so the draw goes on undisturbed.
  QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", periodOf(*table) - 30}})));
  t.advance(20000);  // 10 left: betting closes
  QVERIFY(!t.find(table->cells[0].name).wired(platform::Input::Press, "betting"));
  t.advance(1000);
  QCOMPARE(text(t, table->names.info), QStringLiteral("No more bets."));
  t.advance(4000);
  QVERIFY(t.lastRequest("win") >= 0);
  QVERIFY(t.answerLast("win", resultReply(*table, 3, 30, 1030, multiplier)));
  // The server does not know of the unsent stakes, so its credit of 1030 counts them as still
  // available. The game takes off the 4 on the board, giving 1026, and returns it after the spin.
  QCOMPARE(t.state().game_balance, 1030.0 - 4);  // the credit less the unsent stakes
  t.advance(5000);
  QCOMPARE(text(t, table->names.timer), QStringLiteral("00 : 00"));
  runSpin(t);
  QCOMPARE(t.state().game_balance, 1030.0);  // the unsent stakes are back
  QCOMPARE(text(t, table->names.balance), money(1030));
  QCOMPARE(text(t, table->names.win), table->winPrefixAtEnd + "30");
  QVERIFY(t.find(table->names.popup).visible());
  QCOMPARE(text(t, table->names.popup + ".win_txt"), QStringLiteral("30"));
  QVERIFY(t.find("winCoins").visible());
  QCOMPARE(text(t, table->names.drawNumber), QStringLiteral("43"));
  QCOMPARE(game(t, *table).board().total(), 0.0);
  // Two screen designs: either the centre shows the card with the multiplier in a clip of its own,
  // or the centre's look is the multiplier and the card is given as text.
  if (table->centreShowsCard) {
    QCOMPARE(t.find(table->names.centre).look(), games::cardWheelLook(*table, 3));
    QCOMPARE(t.find(table->names.centre + ".bonus").look(), int(multiplier));
  } else {
    QCOMPARE(t.find(table->names.centre).look(), int(multiplier));
    QCOMPARE(text(t, table->names.centre + ".winTxt"), table->cellLabels[3]);
  }
  QCOMPARE(t.find(table->names.bonusClips[0]).visible(), multiplier > 1);
  QCOMPARE(t.find(table->names.historyCell + "0").look(), games::cardWheelLook(*table, 3));
  // Reopened: the new period has more than 11 s left.
  QVERIFY(t.find(table->cells[0].name).wired(platform::Input::Press, "betting"));
  QCOMPARE(text(t, table->names.info), table->openText);
  // The pop-up hides at its mark.
  t.advance((game(t, *table).remaining() - table->popupHideAt + 1) * 1000);
  QVERIFY(!t.find(table->names.popup).visible());
}

void TestCardWheels::resultPolicy_data() {
  addGameColumn();
  QTest::addColumn<QStringList>("answers");  // "fail!" a transport error
  QTest::addColumn<bool>("stays");
  QTest::addColumn<bool>("received");
  for (const CardWheelTable* t : allGames()) {
    auto row = [t](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(t->title + QLatin1Char(' ') + name));
    };
    const QString ok = resultReply(*t, 1, 0, 1000);
    const QString wait = json({{"status", "wait"}});
    row("true") << t << QStringList{ok} << true << true;
    // Ten waits are more than the five tries, so a wait must not use one up.
    row("ten waits then true") << t
                               << (QStringList() << wait << wait << wait << wait << wait << wait << wait << wait << wait
                                                 << wait << ok)
                               << true << true;
    row("fail") << t << QStringList{json({{"status", false}, {"msg", "fail"}})} << false << false;
    // Any refusal other than "fail" keeps the player in the game, but without a result.
    row("other") << t << QStringList{json({{"status", false}, {"msg", "later"}})} << true << false;
    row("status 1 is not true") << t << QStringList{json({{"status", 1}})} << true << false;
    row("unreadable") << t << QStringList{"<html>"} << false << false;
    // Transport errors do use up tries: the fourth leaves one, and the fifth closes the game.
    row("four errors then true") << t << QStringList{"fail!", "fail!", "fail!", "fail!", ok} << true << true;
    row("five errors") << t << QStringList{"fail!", "fail!", "fail!", "fail!", "fail!"} << false << false;
  }
}

void TestCardWheels::resultPolicy() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(QStringList, answers);
  QFETCH(bool, stays);
  QFETCH(bool, received);
  TestTerminal t;
  // Entry at 20 left is already below the 30 second mark, so no time request gets mixed up with
  // the result requests.
  QVERIFY(enter(t, *table, elapsedFor(*table, 20)));
  t.advance(15000);
  for (const QString& a : answers) {
    const int i = t.lastRequest("win");
    // The newest request must still be open. This proves that the game asked again after the
    // previous answer.
    QVERIFY2(i >= 0 && !t.http.requests()[i].done, qPrintable(a));
    QCOMPARE(game(t, *table).triesLeft() > 0, true);
    if (a == QLatin1String("fail!"))
      QVERIFY(t.http.fail("down", i));
    else
      QVERIFY(t.http.answer(a, i));
    if (a.contains(QLatin1String("wait"))) {
      QCOMPARE(game(t, *table).triesLeft(), 5);
      // After a wait the game pauses for a second before asking again.
      t.advance(1000);
    }
  }
  QCOMPARE(t.host->isShown(screenOf(*table)), stays);
  if (stays) QCOMPARE(game(t, *table).winReceived(), received);
}

void TestCardWheels::reAskStopsOnClose_data() {
  addGameColumn();
  rowsForEachGame("re-ask");
}

void TestCardWheels::reAskStopsOnClose() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QVERIFY(enter(t, *table, elapsedFor(*table, 5)));
  // The wait leaves another request due one second later, and closing the game has to cancel it.
  QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
  t.press(table->names.close[0]);
  QVERIFY(t.host->isShown(screens::lobby));
  const int asked = t.http.indexesOf("win").size();
  t.advance(3000);
  QCOMPARE(t.http.indexesOf("win").size(), asked);
  // Back in before a wait's pause would have ended: its reply cannot count for this visit.
  QVERIFY(enter(t, *table, elapsedFor(*table, 50)));
  t.advance(3000);
  QCOMPARE(t.http.indexesOf("win").size(), asked);
}

void TestCardWheels::resync_data() {
  addGameColumn();
  QTest::addColumn<int>("serverElapsed");
  QTest::addColumn<bool>("stays");
  QTest::addColumn<bool>("closedBetting");  // the 10 s mark jumped over ran at once
  QTest::addColumn<bool>("asked");          // the 5 s mark too
  for (const CardWheelTable* t : allGames()) {
    auto row = [t](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(t->title + QLatin1Char(' ') + name));
    };
    row("server 5 ahead") << t << periodOf(*t) - 25 << true << false << false;
    row("level") << t << periodOf(*t) - 30 << true << false << false;
    // The server has 8 left while the game has 30, so the clock jumps over the closing mark and
    // its work must be done at once.
    row("past the close") << t << periodOf(*t) - 8 << true << true << false;
    row("past the result") << t << periodOf(*t) - 3 << true << true << true;
    // The game's clock is never set back: with 35 left on the server it stays at 30. A gap of 5 is
    // tolerated, while the gap of 10 in the next row ends the visit.
    row("client 5 ahead") << t << periodOf(*t) - 35 << true << false << false;
    row("client 10 ahead") << t << periodOf(*t) - 40 << false << false << false;
  }
}

void TestCardWheels::resync() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(int, serverElapsed);
  QFETCH(bool, stays);
  QFETCH(bool, closedBetting);
  QFETCH(bool, asked);
  TestTerminal t;
  // Entry at 31 left lets a single tick reach 30 and send the time request.
  QVERIFY(enter(t, *table, elapsedFor(*table, 31)));
  t.advance(1000);
  QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", serverElapsed}})));
  QCOMPARE(t.host->isShown(screenOf(*table)), stays);
  if (!stays) return;
  QCOMPARE(!t.find(table->cells[0].name).wired(platform::Input::Press, "betting"), closedBetting);
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  // For 25 left on the server min(30, 25) gives 25, and for 35 it gives 30.
  const int expect = std::min(30, periodOf(*table) - serverElapsed);
  QCOMPARE(game(t, *table).remaining(), expect);
}

void TestCardWheels::stakeListLayout_data() {
  addGameColumn();
  QTest::addColumn<int>("slot");
  QTest::addColumn<QString>("values");
  // These rows rely on the order of allGames(): Jeeto Joker, 16 Card, 52 Card. A new order would
  // pair the wrong table with the values.
  const auto* jj = allGames()[0];
  const auto* ac = allGames()[1];
  const auto* c52 = allGames()[2];
  // Seven entries come before Jeeto Joker's cells, so slot 5 is sent at index 12. The other two
  // games send a slot at its own index.
  QTest::newRow("jeeto joker king of spades") << jj << 5 << "[0,0,0,0,0,0,0,0,0,0,0,0,10,0,0,0,0,0,0]";
  QTest::newRow("16 card king of clubs") << ac << 15 << "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,10]";
  QString c52values = "[0";
  for (int i = 1; i < 52; ++i) c52values += i == 13 ? ",10" : ",0";
  QTest::newRow("52 card ace of spades") << c52 << 13 << c52values + "]";
}

void TestCardWheels::stakeListLayout() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(int, slot);
  QFETCH(QString, values);
  TestTerminal u;
  QVERIFY(enter(u, *table, 0));
  u.press(table->names.autoClaimToggle);
  // A ticket needs 2 or more.
  u.press(table->coinNames[0]);
  u.press(table->cells[slot].name);
  u.press(table->names.buy);
  QCOMPARE(text(u, table->names.info), QStringLiteral("Bet must be 2 or more !"));
  // A stake under the minimum is stopped on the terminal, so no request goes out.
  QCOMPARE(u.lastRequest("bet"), -1);
  u.press(table->names.clear);
  u.press(table->coinNames[3]);
  u.press(table->cells[slot].name);
  u.press(table->names.buy);
  const int i = u.lastRequest("bet");
  QVERIFY(i >= 0);
  const auto& r = u.http.requests()[i];
  QCOMPARE(r.field("bet_values"), values);
  QStringList names;
  for (const auto& f : r.fields) names << f.first;
  // Comparing the lists fixes the order of the fields as well as their names.
  QCOMPARE(names, (QStringList{"uid", "game_id", "dev", "bet_values", "current_balance", "total_bet", "print_stat"}));
  QCOMPARE(r.field("game_id"), gameIdOf(*table));
  QCOMPARE(r.field("total_bet"), QStringLiteral("10"));
  // The stake is already taken off the balance that is sent: 1000 - 10.
  QCOMPARE(r.field("current_balance"), QStringLiteral("990"));
  QCOMPARE(r.field("print_stat"), QStringLiteral("1"));
  // Betting stays locked while the ticket waits for its reply.
  QVERIFY(!u.find(table->cells[0].name).wired(platform::Input::Press, "betting"));
}

void TestCardWheels::ticketText_data() {
  addGameColumn();
  QTest::addColumn<QJsonArray>("details");
  QTest::addColumn<QString>("rows");
  const auto* jj = allGames()[0];
  const auto* ac = allGames()[1];
  const auto* c52 = allGames()[2];
  const QString head = "I         P        I         P\n";
  // Jeeto Joker: a line entry first, then kings of spades (*), jack of clubs (=**), an odd last pair.
  QJsonArray jjd;
  for (int i = 0; i < 19; ++i) jjd.append(i == 0 ? 5 : i == 12 ? 10 : i == 16 ? 20 : 0);
  // Entries of zero are left out and the rest go two to a line. Three entries leave an odd one,
  // and its line is filled up with spaces.
  QTest::newRow("jeeto joker") << jj << jjd
                               << head + "♥         5        *        10\n" + "=**      20                   \n";
  QJsonArray acd;
  for (int i = 0; i < 16; ++i) acd.append(i == 0 ? 4 : i == 1 ? 6 : 0);
  // This game does not print in list order: the 6 at index 1 comes out before the 4 at index 0.
  QTest::newRow("16 card") << ac << acd << head + "*         6        =***      4\n";
  QJsonArray c52d;
  // Index 22 is 13 + 9, the tenth card of the second suit, so 10♠. Index 51 is the last card, K♣.
  for (int i = 0; i < 52; ++i) c52d.append(i == 0 ? 2 : i == 51 ? 8 : i == 22 ? 3 : 0);
  QTest::newRow("52 card") << c52 << c52d
                           << head + "A♥        2        10♠       3\n" + "K♣        8                   \n";
}

void TestCardWheels::ticketText() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(QJsonArray, details);
  QFETCH(QString, rows);
  TestTerminal t;
  t.state().printName = "0042";
  QVERIFY(enter(t, *table, 0));
  QCOMPARE(t.find(table->names.printToggle).look(), 2);
  t.press(table->cells[0].name);
  t.press(table->names.buy);
  QVERIFY(t.answerLast("bet", accepted(*table, "880011", details)));
  QCOMPARE(text(t, table->names.info), QStringLiteral("Your Bet has been Accepted. Id: 880011"));
  const auto prints = t.http.indexesOf("/print");
  QCOMPARE(prints.size(), 1);
  const QJsonObject body = t.http.requests()[prints[0]].jsonDocument().object();
  QCOMPARE(body.value("code").toString(), QStringLiteral("880011"));
  // The heading is the same for each game apart from the game code. The second line is the
  // terminal's print name set above.
  const QString frame = "For Amusement Only\n0042\nGN  : " + table->ticket.gameCode +
                        "\nDT  : 2024-05-01 21:05:00\nTT  : 2024-05-01 21:03:10\nTP  : 35\n";
  QCOMPARE(body.value("content").toString(), frame + rows);
  // A print that fails says so with the ticket's id.
  QVERIFY(t.http.fail("refused", prints[0]));
  QCOMPARE(text(t, table->names.info), QStringLiteral("Ticket not printed: 880011"));
  // Details that cannot be read: bought, not printed, and told.
  t.press(table->cells[0].name);
  t.press(table->names.buy);
  // This reply lacks the details, so the ticket counts as bought and the player stays in the game,
  // but there is nothing to print.
  QVERIFY(t.answerLast("bet", json({{"status", true}, {"unique_id", "880012"}})));
  QVERIFY(t.host->isShown(screenOf(*table)));
  QCOMPARE(text(t, table->names.info), QStringLiteral("Ticket not printed: 880012"));
}

void TestCardWheels::betReplies_data() {
  addGameColumn();
  QTest::addColumn<int>("left");
  QTest::addColumn<QString>("reply");  // "fail!" a transport error
  QTest::addColumn<QString>("screen");
  QTest::addColumn<bool>("reopened");
  for (const CardWheelTable* t : allGames()) {
    auto row = [t](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(t->title + QLatin1Char(' ') + name));
    };
    const QString ok = accepted(*t, "7", limits(*t, 0));
    // One second passes before the reply, so 12 on entry means 11 when it arrives. Betting reopens
    // at 11, and the next row shows that it stays closed at 10.
    row("accepted with 11 left") << t << 12 << ok << screenOf(*t) << true;
    row("accepted with 10 left") << t << 11 << ok << screenOf(*t) << false;
    // An expired session leads to the login screen, while the other failures below lead to the
    // lobby.
    row("expired") << t << 60 << json({{"status", false}, {"msg", "Expired"}}) << screens::login << false;
    row("refused") << t << 60 << json({{"status", false}, {"msg", "No"}}) << screens::lobby << false;
    row("status 1") << t << 60 << json({{"status", 1}}) << screens::lobby << false;
    row("unreadable") << t << 60 << "{" << screens::lobby << false;
    row("transport error") << t << 60 << "fail!" << screens::lobby << false;
  }
}

void TestCardWheels::betReplies() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(int, left);
  QFETCH(QString, reply);
  QFETCH(QString, screen);
  QFETCH(bool, reopened);
  TestTerminal t;
  QVERIFY(enter(t, *table, elapsedFor(*table, left)));
  t.press(table->cells[0].name);
  t.press(table->names.buy);
  t.press(table->names.buy);  // in flight: nothing more
  QCOMPARE(t.http.indexesOf("bet").size(), 1);
  t.advance(1000);  // one second on
  if (reply == QLatin1String("fail!"))
    QVERIFY(t.http.fail("down", t.lastRequest("bet")));
  else
    QVERIFY(t.answerLast("bet", reply));
  QCOMPARE(t.host->shown(), screen);
  // The rows that leave the game have nothing more to check on its screen.
  if (screen != screenOf(*table)) return;
  QCOMPARE(t.find(table->cells[0].name).wired(platform::Input::Press, "betting"), reopened);
  QCOMPARE(game(t, *table).board().total(), 0.0);
  // The accepted stake stays paid, 1000 - 2, although the board is empty again.
  QCOMPARE(t.state().game_balance, 998.0);
  QVERIFY(!game(t, *table).buySend());
}

void TestCardWheels::inFlightClearing_data() {
  addGameColumn();
  QTest::addColumn<bool>("replyClears");
  QTest::addColumn<bool>("failureClears");
  const auto games = allGames();
  // The games differ in what releases the in-flight mark once the player has left. These rows
  // depend on the order of allGames() too.
  QTest::newRow("jeeto joker: on the screen only") << games[0] << false << false;
  QTest::newRow("16 card: the reply anywhere") << games[1] << true << false;
  QTest::newRow("52 card: every outcome anywhere") << games[2] << true << true;
}

void TestCardWheels::inFlightClearing() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(bool, replyClears);
  QFETCH(bool, failureClears);
  for (bool failure : {false, true}) {
    // A new terminal for each outcome, so the first pass cannot leave a mark behind for the
    // second.
    TestTerminal t;
    QVERIFY(enter(t, *table, 0));
    t.press(table->cells[0].name);
    t.press(table->names.buy);
    QVERIFY(game(t, *table).buySend());
    t.press(table->names.close[0]);
    QVERIFY(t.host->isShown(screens::lobby));
    if (failure)
      QVERIFY(t.http.fail("down", t.lastRequest("bet")));
    else
      QVERIFY(t.answerLast("bet", accepted(*table, "9", limits(*table, 0))));
    QCOMPARE(!game(t, *table).buySend(), failure ? failureClears : replyClears);
    QVERIFY(t.host->isShown(screens::lobby));
    // The next entry starts with no ticket in flight whatever the rule.
    QVERIFY(enter(t, *table, 0));
    QVERIFY(!game(t, *table).buySend());
  }
}

void TestCardWheels::earlierVisitBetReplyIsDropped_data() {
  addGameColumn();
  rowsForEachGame("late reply");
}

void TestCardWheels::earlierVisitBetReplyIsDropped() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QVERIFY(enter(t, *table, 0));
  t.press(table->cells[0].name);
  t.press(table->names.buy);
  // Keeps the index of the first visit's request, as answering the latest one would not make the
  // reply's origin clear.
  const int old = t.lastRequest("bet");
  t.press(table->names.close[0]);
  QVERIFY(enter(t, *table, 0));
  t.press(table->cells[4].name);
  QVERIFY(t.http.answer(accepted(*table, "1", limits(*table, 0)), old));
  // The late reply accepts a ticket of the earlier visit. If it were handled here it would clear
  // the new stake and announce an acceptance.
  QCOMPARE(stakeAt(t, *table, 4), 2.0);
  QVERIFY(text(t, table->names.info).isEmpty());
  t.click(table->names.repeat);
  QCOMPARE(stakeAt(t, *table, 0), 0.0);
}

void TestCardWheels::claims_data() {
  addGameColumn();
  QTest::addColumn<QString>("reply");  // "fail!" a transport error
  QTest::addColumn<QString>("info");
  QTest::addColumn<double>("balance");  // -1: the lobby
  for (const CardWheelTable* t : allGames()) {
    auto row = [t](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(t->title + QLatin1Char(' ') + name));
    };
    // The credit of 1050 does not take the unsent stake into account, so the 2 on the board is
    // taken off: 1048.
    row("paid") << t << json({{"status", true}, {"total_won", 50}, {"credit", 1050}}) << "Win points : 50" << 1048.0;
    // A claim also accepts the number 1 as true and 0 as false, unlike the replies to bets and
    // results.
    row("paid on 1") << t << json({{"status", 1}, {"total_won", 50}, {"credit", 1050}}) << "Win points : 50" << 1048.0;
    row("refused") << t << json({{"status", false}, {"msg", "Ticket already claimed"}}) << "Ticket already claimed"
                   << 998.0;
    row("refused on 0") << t << json({{"status", 0}, {"msg", "No"}}) << "No" << 998.0;
    // A status that is neither leaves the prompt and the balance as they were.
    row("other") << t << json({{"status", "maybe"}}) << "Specify your ticket id" << 998.0;
    row("unreadable") << t << "nope"
                      << "" << -1.0;
    row("transport error") << t << "fail!"
                           << "" << -1.0;
  }
}

void TestCardWheels::claims() {
  QFETCH(const CardWheelTable*, table);
  QFETCH(QString, reply);
  QFETCH(QString, info);
  QFETCH(double, balance);
  TestTerminal t;
  QVERIFY(enter(t, *table, 0));
  t.press(table->cells[0].name);  // a stake stays on the board
  // The last draw's win still shows.
  t.find(table->names.popup).setVisible(true);
  shell::clips::playCoinShower(t.find("winCoins"));
  QVERIFY(t.press(table->names.claim));
  QCOMPARE(text(t, table->names.info), QStringLiteral("Specify your ticket id"));
  QVERIFY(t.type(table->names.claimField, "AB-12", true));
  const int i = t.lastRequest("take");
  QVERIFY(i >= 0);
  QCOMPARE(t.http.requests()[i].field("unique_id"), QStringLiteral("AB-12"));
  QCOMPARE(t.http.requests()[i].field("game_id"), gameIdOf(*table));
  // Sending the claim empties the field.
  QCOMPARE(text(t, table->names.claimField), QString());
  if (reply == QLatin1String("fail!"))
    QVERIFY(t.http.fail("down", i));
  else
    QVERIFY(t.http.answer(reply, i));
  if (balance < 0) {
    QVERIFY(t.host->isShown(screens::lobby));
    return;
  }
  QCOMPARE(text(t, table->names.info), info);
  QCOMPARE(t.state().game_balance, balance);
  // Picks out the paid and refused rows, as the "other" row shows no message. The search for
  // status 0 relies on the reply text having no space after the colon.
  if (info.startsWith(QLatin1String("Win")) || reply.contains(QLatin1String("false")) ||
      reply.contains(QLatin1String("\"status\":0"))) {
    QCOMPARE(text(t, "txt_msg"), info);
    // The claim's message takes the place of the win's pop-up and coins.
    QVERIFY(!t.find(table->names.popup).visible());
    QVERIFY(!t.find("winCoins").visible());
  }
}

void TestCardWheels::scanFillsTheClaimField_data() {
  addGameColumn();
  rowsForEachGame("scan");
}

void TestCardWheels::scanFillsTheClaimField() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  t.scanner->scanner_connect();
  auto* socket = t.scannerSockets.last();
  socket->acceptConnection();
  QVERIFY(enter(t, *table, 0));
  // This button only asks the scanner to scan. The code arrives later as a message on the socket.
  QVERIFY(t.press("camera_123"));
  QCOMPARE(socket->sent(), QStringList{QStringLiteral("scan")});
  socket->deliver(R"({"code":"A-77"})");
  QCOMPARE(text(t, table->names.claimField), QStringLiteral("A-77"));
  QCOMPARE(t.lastRequest("take"), -1);  // it waits for the claim button
  t.press(table->names.claim);
  QCOMPARE(t.http.requests()[t.lastRequest("take")].field("unique_id"), QStringLiteral("A-77"));
}

void TestCardWheels::togglesAreTerminalWide() {
  TestTerminal t;
  const auto games = allGames();
  QVERIFY(enter(t, *games[0], 0));
  QCOMPARE(t.find(games[0]->names.printToggle).look(), 2);
  t.press(games[0]->names.printToggle);
  QVERIFY(!t.state().print_enabled);
  t.press(games[0]->names.close[1]);
  // Entering again does not reset the toggle: it was switched off in the first game and shows as
  // off on each of these entries.
  for (int k = 0; k < 3; ++k) {
    QVERIFY(enter(t, *games[1], 0));
    QCOMPARE(t.find(games[1]->names.printToggle).look(), 1);
  }
  t.press(games[1]->names.printToggle);  // once, however often the screen was entered
  QVERIFY(t.state().print_enabled);
  QVERIFY(enter(t, *games[2], 0));
  QCOMPARE(t.find(games[2]->names.printToggle).look(), 2);
  QCOMPARE(t.find(games[2]->names.autoClaimToggle).look(), 2);
}

void TestCardWheels::everyControlNameExists_data() {
  addGameColumn();
  rowsForEachGame("names");
}

void TestCardWheels::everyControlNameExists() {
  QFETCH(const CardWheelTable*, table);
  TestTerminal t;
  QVERIFY(enter(t, *table, elapsedFor(*table, 40), 1000, 5000, 4));
  const QString dir = qEnvironmentVariable("CARD_WHEEL_SCREENS", QDir::tempPath() + "/card_wheel_screens");
  QVERIFY(QDir().mkpath(dir));
  // A failed check inside the lambda returns only from the lambda, so the test is marked failed
  // but still runs on to the later steps.
  auto shot = [&](const char* step) { QVERIFY(t.stage.renderToFile(dir + "/" + table->prefix + "_" + step + ".png")); };
  t.advance(3000);
  shot("1_entry");
  t.press(table->coinNames[3]);
  t.press(table->cells[0].name);
  t.press(table->cells[2].name);
  t.press(table->lines[0].name);
  shot("2_stakes");
  t.advance(27000);
  // The request was sent at 30 left and is answered only now, at 10, so the reply gives the
  // seconds elapsed as of this moment to agree with the clock.
  QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", periodOf(*table) - 10}})));
  t.advance(5000);
  QVERIFY(t.answerLast("win", resultReply(*table, 7, 40, 1040, 2)));
  t.advance(5000);
  // About two seconds in small steps, which leaves the wheel in the middle of its spin for the
  // picture.
  for (int i = 0; i < 60; ++i) t.advance(34);
  shot("3_spin");
  runSpin(t);
  shot("4_win");
  // Checked at the very end, after stakes, close, result and spin, so names used only in the later
  // phases have had their turn.
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
}

QTEST_MAIN(TestCardWheels)
#include "tst_card_wheels.moc"

// Double Chance's board and stakes: entry, the stake rule and its refusals, held presses on
// cells and lines, removal, the pointer's highlight and tooltip, Double, Triple, Repeat, Clear,
// the random picks and the screen's looks.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fixtures/double_chance_fixture.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

using testsupport::TestTerminal;
using namespace testsupport::dc;
namespace dcc = games::dc;
using platform::Input;

namespace {

double balance(TestTerminal& t) { return t.state().game_balance; }
// Both conditions count, since the text alone does not tell whether the box is on the screen.
bool boxShows(TestTerminal& t, const QString& text) {
  return t.find("double_msg").visible() && t.find("double_msg.contents.txt_msg").text() == text;
}
int plays(const QList<QString>& log, const QString& name) { return static_cast<int>(log.count(name)); }

}  // namespace

// Each test enters the game on a terminal of its own and moves the clock by hand. Most figures
// follow from one rule: a held press stakes one coin at every full 80 ms, so hold(…, 240) places
// three. Until a coin is chosen, the coin is 1. Look 1 is a control at rest and look 2 a lit one.
class TestDoubleChance : public QObject {
  Q_OBJECT
 private slots:
  void startReplyOutsideTheBoardIsUnreadable_data();
  void startReplyOutsideTheBoardIsUnreadable();
  void entryOpensOrClosesBetting_data();
  void entryOpensOrClosesBetting();
  void stakeRuleInItsOrder_data();
  void stakeRuleInItsOrder();
  void heldPressStakesOncePerRepeat_data();
  void heldPressStakesOncePerRepeat();
  void linePressStakesItsTenInOrder();
  void rightPressRemovesWholeStakes_data();
  void rightPressRemovesWholeStakes();
  void tooltipShowsStakeAndWin_data();
  void tooltipShowsStakeAndWin();
  void lineHighlightAndStageReset();
  void doubleAndTriple_data();
  void doubleAndTriple();
  void doubleVisitsDigitsThenNumbers();
  void repeatStakesTheLastTicketOfThisVisit();
  void randomPicksRefundNumbersAndStakeDistinct_data();
  void randomPicksRefundNumbersAndStakeDistinct();
  void clearRefundsEverything();
  void closedBettingTakesNoStake();
  void everyStateDraws();
};

// Only the last result can refuse the entry: it must lie on the board, 0 to 99. The rows for the
// other keys carry wrong digits, short lists, nulls and text, and must all be taken.
void TestDoubleChance::startReplyOutsideTheBoardIsUnreadable_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QJsonValue>("value");
  QTest::addColumn<bool>("taken");
  QTest::newRow("last result 99") << "win_position" << QJsonValue(99) << true;
  QTest::newRow("last result 100") << "win_position" << QJsonValue(100) << false;
  QTest::newRow("last result -1") << "win_position" << QJsonValue(-1) << false;
  // History is only shown: no value in it refuses the entry, nor signs the player out.
  QTest::newRow("history digit 10") << "double_history_andar" << QJsonValue(QJsonArray{10, 2, 5}) << true;
  QTest::newRow("history number 100") << "double_history" << QJsonValue(QJsonArray{100, 2, 95}) << true;
  QTest::newRow("history short") << "double_history_bahar" << QJsonValue(QJsonArray{3}) << true;
  QTest::newRow("history null") << "double_history_andar" << QJsonValue(QJsonArray{3, QJsonValue(), 5}) << true;
  QTest::newRow("history text") << "double_history" << QJsonValue(QJsonArray{31, "twelve", 44}) << true;
  QTest::newRow("multiplier 0") << "history_bonus" << QJsonValue(QJsonArray{0, 1, 1}) << true;
  QTest::newRow("multiplier 20") << "history_bonus" << QJsonValue(QJsonArray{20, 1, 1}) << true;
  QTest::newRow("limits short") << "double_limit" << QJsonValue(QJsonArray{1, 2}) << true;
}

// One key of a good start reply is replaced and the reply is given straight to the game's reader,
// without entering the screen.
void TestDoubleChance::startReplyOutsideTheBoardIsUnreadable() {
  QFETCH(QString, key);
  QFETCH(QJsonValue, value);
  QFETCH(bool, taken);
  TestTerminal t;
  QJsonObject reply = startReply({});
  reply.insert(key, value);
  QCOMPARE(t.host->gameById("30")->takeStartReply(reply), taken);
  // Refused: the group keeps what it held.
  QCOMPARE(testsupport::gameGroups(*t.host).doubles.double_pos_1, taken ? std::floor(value.toDouble(37) / 10) : -1.0);
}

// A period lasts 180 seconds, so 168 elapsed leaves 12. The rows stand on both sides of two marks:
// betting is closed from 11 seconds left, and the result is asked for at entry from 5 seconds
// left.
void TestDoubleChance::entryOpensOrClosesBetting_data() {
  QTest::addColumn<int>("elapsed");
  QTest::addColumn<bool>("open");
  QTest::addColumn<bool>("askedAtOnce");
  QTest::newRow("12 left") << 168 << true << false;
  QTest::newRow("11 left") << 169 << false << false;
  QTest::newRow("6 left") << 174 << false << false;
  QTest::newRow("5 left") << 175 << false << true;
  QTest::newRow("1 left") << 179 << false << true;
}

void TestDoubleChance::entryOpensOrClosesBetting() {
  QFETCH(int, elapsed);
  QFETCH(bool, open);
  QFETCH(bool, askedAtOnce);
  TestTerminal t;
  QVERIFY(enter(t, {elapsed}));
  QCOMPARE(game(t).bettingOpen(), open);
  QCOMPARE(t.find("point_5").wired(Input::Press, "betting"), open);
  QCOMPARE(t.find("double_claim_btn").wired(Input::Press, "betting"), open);
  QCOMPARE(text(t, "double_info_txt"), QStringLiteral("Place your bets."));
  QCOMPARE(text(t, "double_unique_id_txt"), QStringLiteral("Game ID: 41"));
  QCOMPARE(text(t, "double_nextDraw_time1"), QStringLiteral("01:08 PM"));
  QCOMPARE(t.lastRequest("win") >= 0, askedAtOnce);
  // Without an ask at entry, the countdown asks at 5 seconds left, once.
  const int left = 180 - elapsed;
  // Moves the clock exactly to the ask mark: with 12 seconds left that is 7000 ms. The count of 1
  // also rules out a second request.
  if (!askedAtOnce) {
    t.advance((left - 5) * 1000);
    QCOMPARE(t.http.indexesOf("win").size(), 1);
  }
  // The wheels stand on the last result, 37.
  QCOMPARE(t.find("double_wheel1").rotation(), games::double_last_posArr1[3]);
  // The first wheel takes the tens digit of 37 and the second its units digit, each as an index
  // into its own table of angles.
  QCOMPARE(t.find("double_wheel2").rotation(), games::double_last_posArr2[7]);
}

// Every row is sums over 80 ms stakes. With a coin of 10, 160 ms reaches a limit of 20 without a
// message, and the third stake at 240 ms is refused with one. A coin of 1000 held for 4000 ms puts
// 50 stakes, 50000, on a cell, so two cells reach the table's 100000.
void TestDoubleChance::stakeRuleInItsOrder_data() {
  QTest::addColumn<double>("credit");
  QTest::addColumn<double>("limit");
  QTest::addColumn<QString>("coin");
  QTest::addColumn<QStringList>("holds");  // cell:ms, each held then released
  QTest::addColumn<double>("total");
  QTest::addColumn<QString>("shown");  // the message box's text, empty: hidden
  QTest::newRow("to the cell limit") << 1000.0 << 20.0 << "10" << QStringList{"point_7:160"} << 20.0 << "";
  QTest::newRow("past the cell limit") << 1000.0 << 20.0 << "10" << QStringList{"point_7:240"} << 20.0
                                       << "Draw limit reached.";
  // The first stake leaves 5, too little for another coin of 10. Both later holds are refused, and
  // a short balance opens no message box.
  QTest::newRow("balance short after a stake")
      << 15.0 << 20.0 << "10" << QStringList{"point_7:80", "Asingle_1:80", "point_7:80"} << 10.0 << "";
  QTest::newRow("limit wins over a short balance")
      << 15.0 << 5.0 << "10" << QStringList{"point_7:80"} << 0.0 << "Draw limit reached.";
  QTest::newRow("balance alone shows nothing") << 15.0 << 100.0 << "10" << QStringList{"point_7:160"} << 10.0 << "";
  QTest::newRow("to the table limit") << 100000.0 << 50000.0 << "1000" << QStringList{"point_0:4000", "point_1:4000"}
                                      << 100000.0 << "";
  // After two cells the balance is 0 and the table is full, so both rules would refuse the third.
  // The message shows that the table limit is tested before the balance.
  QTest::newRow("past the table limit, balance short too")
      << 100000.0 << 50000.0 << "1000" << QStringList{"point_0:4000", "point_1:4000", "point_2:80"} << 100000.0
      << "Maximum allowed = 100000";
  QTest::newRow("no limit sent takes nothing")
      << 1000.0 << 0.0 << "1" << QStringList{"Bsingle_4:80"} << 0.0 << "Draw limit reached.";
}

void TestDoubleChance::stakeRuleInItsOrder() {
  QFETCH(double, credit);
  QFETCH(double, limit);
  QFETCH(QString, coin);
  QFETCH(QStringList, holds);
  QFETCH(double, total);
  QFETCH(QString, shown);
  TestTerminal t;
  QVERIFY(enter(t, {0, credit, limit}));
  QVERIFY(t.click("double_fun_coin_" + coin));
  // An entry such as point_7:160 is split at the colon into the cell and the time it is held.
  for (const QString& h : holds) {
    const QStringList p = h.split(':');
    QVERIFY(hold(t, p[0], p[1].toInt()));
  }
  QCOMPARE(game(t).board().total(), total);
  // Whatever was refused must not have cost anything: the balance falls by exactly what lies on
  // the board.
  QCOMPARE(balance(t), credit - total);
  QCOMPARE(text(t, "double_total_bet_txt"), QString::number(total, 'g', 15));
  QCOMPARE(text(t, "double_balance_txt"), QString::number(credit - total, 'f', 2));
  if (shown.isEmpty()) {
    QVERIFY(!t.find("double_msg").visible());
  } else {
    QVERIFY(boxShows(t, shown));
    // The table limit halves the box for the rest of the visit.
    const double scale = shown.startsWith("Maximum") ? 0.5 : 1;
    QCOMPARE(t.find("double_msg").scaleX(), scale);
  }
}

// The number of stakes is the held time divided by 80, rounded down: 79 gives 0, 80 gives 1, 250
// gives 3 and 400 gives 5. In the last row the balance stops the hold after one coin, and the
// refused repeats make no coin sound.
void TestDoubleChance::heldPressStakesOncePerRepeat_data() {
  QTest::addColumn<double>("credit");
  QTest::addColumn<int>("heldMs");
  QTest::addColumn<bool>("leaveInstead");  // the pointer leaves instead of the button's release
  QTest::addColumn<double>("staked");
  QTest::addColumn<int>("coinSounds");
  QTest::newRow("released within 80 ms") << 1000.0 << 79 << false << 0.0 << 0;
  QTest::newRow("held 80 ms") << 1000.0 << 80 << false << 5.0 << 1;
  QTest::newRow("held 400 ms") << 1000.0 << 400 << false << 25.0 << 5;
  QTest::newRow("pointer leaves at 250 ms") << 1000.0 << 250 << true << 15.0 << 3;
  QTest::newRow("balance of one coin") << 5.0 << 400 << false << 5.0 << 1;
}

void TestDoubleChance::heldPressStakesOncePerRepeat() {
  QFETCH(double, credit);
  QFETCH(int, heldMs);
  QFETCH(bool, leaveInstead);
  QFETCH(double, staked);
  QFETCH(int, coinSounds);
  TestTerminal t;
  QList<QString> log;
  // Only the start of a sound is logged, so each coin sound counts once.
  t.sounds.setObserver([&log](const platform::SoundEvent& e) {
    if (e.kind == platform::SoundEvent::Kind::Play) log << e.name;
  });
  QVERIFY(enter(t, {0, credit}));
  QVERIFY(t.click("double_fun_coin_5"));
  QVERIFY(t.press("point_42"));
  t.advance(heldMs);
  // A pointer that leaves the cell must end the hold just as a release does.
  QVERIFY(leaveInstead ? out(t, "point_42") : release(t, "point_42"));
  t.advance(1000);  // nothing more once the hold ended
  QCOMPARE(stake(t, dcc::numberCell(42)), staked);
  QCOMPARE(plays(log, "tripple_coin"), coinSounds);
  // A cell with a stake stays lit after the hold, and one without goes back to rest.
  QCOMPARE(t.find("point_42").look(), staked > 0 ? 2 : 1);
  if (staked > 0 && !leaveInstead) QCOMPARE(t.find("point_42").child("value_txt").text(), QString::number(staked));
}

void TestDoubleChance::linePressStakesItsTenInOrder() {
  {
    // A balance for four coins: the first tick stakes the row's first four numbers.
    TestTerminal t;
    QVERIFY(enter(t, {0, 40}));
    QVERIFY(t.click("double_fun_coin_10"));
    QVERIFY(hold(t, "double_row_3", 80));
    for (int n = 30; n < 40; ++n) QCOMPARE(stake(t, dcc::numberCell(n)), n < 34 ? 10.0 : 0.0);
    QCOMPARE(balance(t), 0.0);
  }
  {
    // A column stakes j, 10 + j .. 90 + j, one coin each per tick.
    TestTerminal t;
    QVERIFY(enter(t, {0, 1000}));
    // No coin has been chosen, so each of the two ticks puts 1 on every number that ends in 6.
    QVERIFY(hold(t, "double_column_6", 160));
    for (int n = 0; n < 100; ++n) QCOMPARE(stake(t, dcc::numberCell(n)), n % 10 == 6 ? 2.0 : 0.0);
  }
  {
    // With a balance only equal to the coin a line does nothing, and does not light.
    TestTerminal t;
    QVERIFY(enter(t, {0, 5}));
    QVERIFY(t.click("double_fun_coin_5"));
    // A single cell would take this last coin, but a line wants more than one coin's worth before
    // it starts. That is asked of the line and not of each number: in the first block number 33 is
    // still staked with exactly one coin left.
    QVERIFY(hold(t, "double_row_1", 400));
    QCOMPARE(game(t).board().total(), 0.0);
    QCOMPARE(t.find("double_row_1").look(), 1);
  }
}

// The board holds 10 × 3 + 2 + 6 = 38, and each row takes away the whole stake of the cells it
// covers. Column 4 meets only number 44 and leaves 35; column 5 meets 45 and 05, 3 + 2, and leaves
// 33. The digit cell is not part of row 4 or column 4.
void TestDoubleChance::rightPressRemovesWholeStakes_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<double>("left");  // the board total after the right press
  // The board: 3 on each of row 4 (40-49), 2 on number 05, 6 on Andar 4.
  QTest::newRow("number cell") << "point_44" << 35.0;
  QTest::newRow("empty cell") << "point_77" << 38.0;
  QTest::newRow("digit cell") << "Asingle_4" << 32.0;
  QTest::newRow("row") << "double_row_4" << 8.0;
  QTest::newRow("column") << "double_column_4" << 35.0;
  QTest::newRow("column of 05") << "double_column_5" << 33.0;
}

void TestDoubleChance::rightPressRemovesWholeStakes() {
  QFETCH(QString, control);
  QFETCH(double, left);
  TestTerminal t;
  QVERIFY(enter(t, {0, 1000}));
  // Three ticks with the coin of 1 give each number of the row 3, and two ticks give number 05 its
  // 2. The coin of 2 then gives Andar 4 its 6.
  QVERIFY(hold(t, "double_row_4", 240));
  QVERIFY(hold(t, "point_5", 160));
  QVERIFY(t.click("double_fun_coin_2"));
  QVERIFY(hold(t, "Asingle_4", 240));
  QCOMPARE(game(t).board().total(), 38.0);
  QVERIFY(t.rightPress(control));
  QCOMPARE(game(t).board().total(), left);
  // All that is removed returns to the balance, so stakes and balance still add up to 1000.
  QCOMPARE(balance(t), 1000 - left);
  QCOMPARE(text(t, "double_total_bet_txt"), QString::number(left));
  // A removed cell stays lit showing 0 until the pointer leaves it.
  if (control.startsWith("point_44")) {
    QCOMPARE(t.find("point_44").look(), 2);
    QCOMPARE(t.find("point_44").child("value_txt").text(), QStringLiteral("0"));
    QVERIFY(over(t, "point_44") && out(t, "point_44"));
    QCOMPARE(t.find("point_44").look(), 1);
  }
}

// With a stake of 5, a number pays 100 times and a digit 10 times. Numbers are labelled with two
// digits, digits with one.
void TestDoubleChance::tooltipShowsStakeAndWin_data() {
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("win");
  QTest::newRow("number 07") << "point_7"
                             << "07"
                             << "500";
  QTest::newRow("Andar 3") << "Asingle_3"
                           << "3"
                           << "50";
  QTest::newRow("Bahar 9") << "Bsingle_9"
                           << "9"
                           << "50";
}

void TestDoubleChance::tooltipShowsStakeAndWin() {
  QFETCH(QString, cell);
  QFETCH(QString, label);
  QFETCH(QString, win);
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  QVERIFY(t.click("double_fun_coin_5"));
  // The pointer goes over the cell before anything is staked, so the tooltip must appear because
  // of the stake itself, without the pointer coming in again.
  QVERIFY(over(t, cell));
  QVERIFY(!t.find("double_tooltip").visible());  // nothing staked yet
  QVERIFY(hold(t, cell, 80));
  QVERIFY(t.find("double_tooltip").visible());
  QCOMPARE(text(t, "double_tooltip.tool_no"), label);
  QCOMPARE(text(t, "double_tooltip.tool_play"), QStringLiteral("5"));
  QCOMPARE(text(t, "double_tooltip.tool_win"), win);
  QVERIFY(out(t, cell));
  QVERIFY(!t.find("double_tooltip").visible());
  QCOMPARE(t.find(cell).look(), 2);  // staked: stays lit
}

// Follows the lights of a row through hover, stake and removal, then the press on the bare screen.
// The steps build on one another: each starts from the board and the looks the last one left.
void TestDoubleChance::lineHighlightAndStageReset() {
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  // Over a row lights it and its ten numbers; out puts the unstaked ones back.
  QVERIFY(over(t, "double_row_2"));
  QCOMPARE(t.find("double_row_2").look(), 2);
  for (int n = 20; n < 30; ++n) QCOMPARE(t.find(QStringLiteral("point_%1").arg(n)).look(), 2);
  QVERIFY(out(t, "double_row_2"));
  QCOMPARE(t.find("double_row_2").look(), 1);
  QCOMPARE(t.find("point_25").look(), 1);
  // A row whose ten numbers are all staked stays lit; with nine it goes back.
  QVERIFY(hold(t, "double_row_2", 80));
  QVERIFY(over(t, "double_row_2") && out(t, "double_row_2"));
  QCOMPARE(t.find("double_row_2").look(), 2);
  QVERIFY(t.rightPress("point_23"));
  // Removing one stake does not put out the row's light by itself; the row is judged again when
  // the pointer leaves it.
  QCOMPARE(t.find("double_row_2").look(), 2);
  // The light is put out by hand, so the pass of the pointer that follows starts from a row at
  // rest. Nine of ten are staked, so the row must not stay lit.
  t.find("double_row_2").gotoLook(1);
  QVERIFY(over(t, "double_row_2") && out(t, "double_row_2"));
  QCOMPARE(t.find("double_row_2").look(), 1);
  QCOMPARE(t.find("point_23").look(), 1);
  // A press on the screen with a stake on the board changes nothing ...
  QVERIFY(over(t, "point_88"));
  // The press goes to the root of the screen and not to a control, as when the player presses
  // beside the board.
  t.stage.deliverPointer(t.stage.screenRoot(), Input::Press, {});
  QCOMPARE(t.find("point_88").look(), 2);
  // ... and with an empty board wipes the highlights.
  QVERIFY(t.click("double_clear_btn"));
  // The highlight is put back after Clear, so the next press has something to wipe.
  QVERIFY(over(t, "point_88"));
  t.stage.deliverPointer(t.stage.screenRoot(), Input::Press, {});
  QCOMPARE(t.find("point_88").look(), 1);
}

// Triple needs twice the present stake from the balance: with 100 staked, 150 left is too little
// and 200 is just enough. Holding 4000 ms with a coin of 1000 stakes 50000, which doubles to
// exactly the table's 100000. One tick more, 51000, would give 102000 and is refused, as is
// tripling 34000.
void TestDoubleChance::doubleAndTriple_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<double>("credit");
  QTest::addColumn<double>("limit");
  QTest::addColumn<QString>("coin");
  QTest::addColumn<int>("heldMs");  // on point_50
  QTest::addColumn<double>("after");
  QTest::addColumn<QString>("shown");
  QTest::newRow("triple short of balance") << "double_tripple_btn" << 250.0 << 300.0 << "100" << 80 << 100.0 << "";
  QTest::newRow("triple within balance") << "double_tripple_btn" << 300.0 << 300.0 << "100" << 80 << 300.0 << "";
  // Tripling 100 gives 300, past the cell's 250. The stake stays at 100 and is not filled up to
  // the limit.
  QTest::newRow("triple past the cell limit")
      << "double_tripple_btn" << 1000.0 << 250.0 << "100" << 80 << 100.0 << "Draw limit reached.";
  QTest::newRow("double") << "double_double_btn" << 1000.0 << 5000.0 << "50" << 160 << 200.0 << "";
  QTest::newRow("double at 50000") << "double_double_btn" << 200000.0 << 100000.0 << "1000" << 4000 << 100000.0 << "";
  // 102000 would pass the cell's limit of 100000 as well, but the message shown is the table's.
  QTest::newRow("double past the table") << "double_double_btn" << 200000.0 << 100000.0 << "1000" << 4080 << 51000.0
                                         << "Maximum allowed = 100000";
  QTest::newRow("triple past the table") << "double_tripple_btn" << 200000.0 << 100000.0 << "1000" << 2720 << 34000.0
                                         << "Maximum allowed = 100000";
}

void TestDoubleChance::doubleAndTriple() {
  QFETCH(QString, button);
  QFETCH(double, credit);
  QFETCH(double, limit);
  QFETCH(QString, coin);
  QFETCH(int, heldMs);
  QFETCH(double, after);
  QFETCH(QString, shown);
  TestTerminal t;
  QVERIFY(enter(t, {0, credit, limit}));
  QVERIFY(t.click("double_fun_coin_" + coin));
  QVERIFY(hold(t, "point_50", heldMs));
  QVERIFY(t.press(button));
  QCOMPARE(stake(t, dcc::numberCell(50)), after);
  // A refused button leaves the stake as it was, so the same sum holds whether or not it was
  // raised.
  QCOMPARE(balance(t), credit - after);
  QCOMPARE(t.find("point_50").child("value_txt").text(), QString::number(after, 'g', 15));
  if (shown.isEmpty())
    QVERIFY(!t.find("double_msg").visible());
  else
    QVERIFY(boxShows(t, shown));
}

void TestDoubleChance::doubleVisitsDigitsThenNumbers() {
  // Andar 1 and Bahar 0 hold 10 each and the balance covers one more 10: Bahar 0 comes first
  // (Andar j, then Bahar j, digit by digit), so it doubles and Andar 1 stays.
  TestTerminal t;
  QVERIFY(enter(t, {0, 35}));
  QVERIFY(t.click("double_fun_coin_10"));
  // Andar 1 is staked first on purpose: if Double followed the order of staking, Andar 1 would get
  // the last 10 and not Bahar 0.
  QVERIFY(hold(t, "Asingle_1", 80));
  QVERIFY(hold(t, "Bsingle_0", 80));
  QCOMPARE(balance(t), 15.0);
  QVERIFY(t.press("double_double_btn"));
  QCOMPARE(stake(t, dcc::baharCell(0)), 20.0);
  QCOMPARE(stake(t, dcc::andarCell(1)), 10.0);
  QCOMPARE(balance(t), 5.0);
  QVERIFY(!t.find("double_msg").visible());  // the balance refuses silently
}

// Repeat stakes again what the last accepted ticket held, at the stakes of that ticket and not at
// the coin now chosen. It does nothing before a ticket is accepted, while the board holds a stake,
// or on a later visit.
void TestDoubleChance::repeatStakesTheLastTicketOfThisVisit() {
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  QVERIFY(t.click("double_previous_btn"));
  QCOMPARE(game(t).board().total(), 0.0);  // nothing accepted on this visit
  QVERIFY(t.click("double_fun_coin_10"));
  QVERIFY(hold(t, "Asingle_3", 80));
  QVERIFY(hold(t, "Bsingle_7", 160));
  QVERIFY(t.click("double_fun_coin_5"));
  QVERIFY(hold(t, "point_42", 80));
  QVERIFY(t.press("double_buy_btn"));
  // Acceptance empties the board without paying back, so the balance stays at 1000 - 35 = 965.
  // Repeat then takes another 35 and leaves 930.
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(game(t).board().total(), 0.0);
  QCOMPARE(balance(t), 965.0);
  QVERIFY(t.click("double_previous_btn"));
  QCOMPARE(game(t).board().total(), 35.0);
  QCOMPARE(balance(t), 930.0);
  QCOMPARE(stake(t, dcc::andarCell(3)), 10.0);
  QCOMPARE(stake(t, dcc::baharCell(7)), 20.0);
  QCOMPARE(stake(t, dcc::numberCell(42)), 5.0);
  QCOMPARE(text(t, "double_total_bet_txt"), QStringLiteral("35"));
  QVERIFY(t.click("double_previous_btn"));  // a stake on the board: nothing
  QCOMPARE(game(t).board().total(), 35.0);
  // A fresh visit forgets the ticket of the last.
  t.host->show(shell::screens::lobby);
  QVERIFY(enter(t, {0}));
  QVERIFY(t.click("double_previous_btn"));
  QCOMPARE(game(t).board().total(), 0.0);
}

// The count is what the pick asks for, or fewer if the balance runs out: 900 pays for nine coins
// of 100, so a pick of 75 stakes only 9 numbers.
void TestDoubleChance::randomPicksRefundNumbersAndStakeDistinct_data() {
  QTest::addColumn<QString>("pick");
  QTest::addColumn<QString>("coin");
  QTest::addColumn<double>("credit");
  QTest::addColumn<int>("numbers");
  QTest::newRow("10 with coin 5") << "doublRand_10"
                                  << "5" << 1000.0 << 10;
  QTest::newRow("75 with coin 100 and 900") << "doublRand_75"
                                            << "100" << 900.0 << 9;
  QTest::newRow("75 with coin 1") << "doublRand_75"
                                  << "1" << 1000.0 << 75;
}

void TestDoubleChance::randomPicksRefundNumbersAndStakeDistinct() {
  QFETCH(QString, pick);
  QFETCH(QString, coin);
  QFETCH(double, credit);
  QFETCH(int, numbers);
  TestTerminal t;
  // A fixed seed gives the same picks on each run. The lambda holds a share of the generator, so
  // it lives as long as the service that calls it.
  auto gen = std::make_shared<QRandomGenerator>(12345);
  t.host->services().random = [gen] { return gen->generateDouble(); };
  // The extra 10 pays for the stake on Andar 3, which the pick keeps. The 10 on number 0 comes
  // back, so the pick has exactly credit to spend.
  QVERIFY(enter(t, {0, credit + 10}));
  QVERIFY(t.click("double_fun_coin_10"));
  QVERIFY(hold(t, "Asingle_3", 80));  // kept by the pick
  QVERIFY(hold(t, "point_0", 80));    // given back by the pick
  QVERIFY(t.click("double_fun_coin_" + coin));
  QVERIFY(t.click(pick));
  int staked = 0;
  for (int n = 0; n < 100; ++n) {
    const double v = stake(t, dcc::numberCell(n));
    // A number picked twice would hold two coins, and a stake of 10 left on number 0 would match
    // none of the coins used here.
    QVERIFY(v == 0 || v == coin.toDouble());
    staked += v > 0;
  }
  QCOMPARE(staked, numbers);
  QCOMPARE(stake(t, dcc::andarCell(3)), 10.0);
  QCOMPARE(game(t).board().total(), 10 + numbers * coin.toDouble());
  QCOMPARE(balance(t), credit - numbers * coin.toDouble());
}

void TestDoubleChance::clearRefundsEverything() {
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  // Two ticks on ten numbers cost 20 and the Bahar digit costs 1, which leaves 979.
  QVERIFY(hold(t, "double_column_0", 160));
  QVERIFY(hold(t, "Bsingle_2", 80));
  QCOMPARE(balance(t), 979.0);
  QVERIFY(t.press("double_clear_btn"));
  QCOMPARE(balance(t), 1000.0);
  QCOMPARE(game(t).board().total(), 0.0);
  QCOMPARE(t.find("point_10").look(), 1);
  // The line must go dark as well as its cells.
  QCOMPARE(t.find("double_column_0").look(), 1);
}

void TestDoubleChance::closedBettingTakesNoStake() {
  TestTerminal t;
  QVERIFY(enter(t, {160}));  // 20 left
  QVERIFY(t.press("point_9"));
  // Betting closes 9 seconds in, so the hold runs on for half a second after that. The stake is
  // read here and compared a second later, with the button still down.
  t.advance(9500);  // betting closes at 11 mid-hold
  QVERIFY(!game(t).bettingOpen());
  const double held = stake(t, dcc::numberCell(9));
  t.advance(1000);
  QCOMPARE(stake(t, dcc::numberCell(9)), held);
  QVERIFY(t.press("point_10"));
  t.advance(500);
  QCOMPARE(stake(t, dcc::numberCell(10)), 0.0);
  // The click has no effect while betting is closed, so the coin stays at the 1 it had on entry.
  t.click("double_fun_coin_50");
  QCOMPARE(testsupport::gameGroups(*t.host).doubles.double_fun_coin_value, 1.0);
  QCOMPARE(t.find("double_fun_coin_1").look(), 1);  // no coin shows selected while closed
}

// Draws the entry screen and a board with stakes and a tooltip to PNG files, to be looked at by
// eye: their content is not compared. The folder can be set through the environment and is
// otherwise made under the temporary path.
void TestDoubleChance::everyStateDraws() {
  const QString dir = qEnvironmentVariable("DOUBLE_CHANCE_SCREENS", QDir::tempPath() + "/double_chance_screens");
  QVERIFY(QDir().mkpath(dir));
  // QVERIFY returns only from this lambda, so after a failed picture the test is marked failed but
  // its later steps still run.
  auto shot = [&](TestTerminal& t, const char* name) { QVERIFY(t.stage.renderToFile(dir + "/dc_" + name + ".png")); };
  TestTerminal t;
  QVERIFY(enter(t, {60}));
  t.advance(1500);
  shot(t, "1_entry");
  t.click("double_fun_coin_10");
  QVERIFY(hold(t, "point_42", 250));
  QVERIFY(hold(t, "Asingle_3", 90));
  QVERIFY(hold(t, "Bsingle_7", 170));
  t.click("double_fun_coin_5");
  QVERIFY(hold(t, "double_row_2", 90));
  // The pointer rests on a staked cell, which brings up the tooltip for the second picture.
  QVERIFY(over(t, "point_42"));
  shot(t, "2_stakes_tooltip");
  QVERIFY(t.stage.missingNames().isEmpty());
}

QTEST_MAIN(TestDoubleChance)
#include "tst_double_chance.moc"

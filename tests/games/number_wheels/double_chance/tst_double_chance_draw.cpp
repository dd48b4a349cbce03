// Double Chance's draw cycle: the countdown's text, bar and marks, the re-sync (also past each
// mark), the result policy, the twin wheels' spin and rest angles, the end of the draw and the
// history; leaving in each phase.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fixtures/double_chance_fixture.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using testsupport::TestTerminal;
using namespace testsupport::dc;
namespace dcc = games::dc;
using platform::Input;

namespace {

games::DoubleGroup& group(TestTerminal& t) { return testsupport::gameGroups(*t.host).doubles; }
bool onLobby(TestTerminal& t) { return t.host->isShown(shell::screens::lobby); }
// Counts requests since the terminal was made, answered ones included, so a check for 1 after a
// reply also proves that nothing was asked again.
int asked(TestTerminal& t, const QString& call) { return static_cast<int>(t.http.indexesOf(call).size()); }
QColor timeColour(TestTerminal& t) { return t.find("double_time_txt").node()->textColor(); }

// Runs frames until the wheels stop, returning how many it took.
int spinToRest(TestTerminal& t) {
  // Each step is a little longer than one frame period, so integer rounding can't leave a step
  // short of a frame. The cap of 1000 ends the loop if the wheels never stop. The terminal's clock
  // moves with the frames, so the countdown of the new period runs on during the spin.
  int frames = 0;
  while (game(t).wheels().turning() && frames < 1000) {
    t.advance(1000 / platform::kFrameRate + 1);
    ++frames;
  }
  return frames;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own terminals, so no state passes from one to another and their
// order doesn't matter.
class TestDoubleChanceDraw : public QObject {
  Q_OBJECT
 private slots:
  void wheelsRestOnEveryDigit_data();
  void wheelsRestOnEveryDigit();
  void countdownTextColourAndMarks();
  void countdownShowsFromEntry_data();
  void countdownShowsFromEntry();
  void resync_data();
  void resync();
  void resultPolicy_data();
  void resultPolicy();
  void transportFailuresSpendFiveTries();
  void waitsAskEverySecondWithoutLimit();
  void wholeDrawShowsTheNumber_data();
  void wholeDrawShowsTheNumber();
  void resultAfterThePeriodEnds();
  void leavingStopsTheReaskAndDropsItsReply();
  void historyOfFewerRows();
  void historyRowsShowWhatTheyCan();
  void everyControlNameExists();
};

void TestDoubleChanceDraw::wheelsRestOnEveryDigit_data() {
  QTest::addColumn<int>("digit");
  for (int d = 0; d < 10; ++d) QTest::newRow(qPrintable(QString::number(d))) << d;
}

void TestDoubleChanceDraw::wheelsRestOnEveryDigit() {
  QFETCH(int, digit);
  games::TwinWheels w;
  // The two digits add up to 9 and so are never equal: 3 goes with 6, 4 with 5. A mix-up of the
  // tens and units wheels would therefore show in every row.
  w.start(digit, 9 - digit);
  // The step that returns false ends the loop without reaching the increment. Starting at 1 counts
  // it, so 121 means 120 steps that returned true and the last one.
  int frames = 1;
  double tensBefore = w.angles().tens;
  while (w.step()) {
    ++frames;
    QVERIFY(w.angles().tens > tensBefore);  // opposite directions all the way
    tensBefore = w.angles().tens;
  }
  QCOMPARE(frames, 121);
  const games::WheelAngles rest = w.angles();
  QCOMPARE(rest.tens, games::double_last_posArr1[digit]);
  QCOMPARE(rest.units, games::double_last_posArr2[9 - digit]);
  // The travel is three turns and 9 degrees each way, and the face shows the digit at the top.
  QCOMPARE(rest.tens - games::double_wheel_pos[digit], 1089.0);
  QCOMPARE(games::double_wheel_pos1[digit] - games::double_last_posArr2[digit], 1089.0);
  // Turns the rest angle into the index of the 36-degree sector at the top. An angle of 1116
  // leaves 36 after whole turns, 360 - 36 = 324, and 324 / 36 gives index 9. The outer fmod turns
  // 360 into 0, which would otherwise give index 10, past the ten digits. Rounding comes before
  // the integer division, so 323.9999 doesn't fall to index 8.
  const int top = static_cast<int>(std::lround(std::fmod(360 - std::fmod(rest.tens, 360.0), 360.0))) / 36;
  QCOMPARE(games::wheelFaceDigits()[top], digit);
  // For the same digit the two wheels rest whole turns apart, so the face check made above on the
  // tens wheel holds for the units wheel too.
  QCOMPARE(std::fmod(games::double_last_posArr1[digit] - games::double_last_posArr2[digit], 360.0), 0.0);
}

void TestDoubleChanceDraw::countdownTextColourAndMarks() {
  TestTerminal t;
  QList<QString> log;
  t.sounds.setObserver([&log](const platform::SoundEvent& e) {
    // Only starts of a sound are logged, so the counts below are numbers of plays and other sound
    // events don't disturb them.
    if (e.kind == platform::SoundEvent::Kind::Play) log << e.name;
  });
  // The number passed to enter is the seconds of the 180-second period already gone. From 0 the
  // steps below add up: 1 + 9 + 140 = 150 seconds gone, which leaves the 30 of the re-sync.
  QVERIFY(enter(t, {0}));
  t.advance(1000);
  QCOMPARE(text(t, "double_time_txt"), QStringLiteral("179s"));
  QCOMPARE(timeColour(t), QColor(0x00, 0xff, 0x00));
  QCOMPARE(t.find("timerLine").scaleX(), 179.0 / 180);
  t.advance(9000);  // 170: the win pop-up goes
  QVERIFY(!t.find("doublewin_popup").visible());
  t.advance(140000);  // 30: the re-sync
  // The request stays unanswered for the rest of this test, and the countdown still goes on to 0:
  // the ticks don't wait for the re-sync.
  QCOMPARE(asked(t, "time"), 1);
  t.advance(15000);  // 15: the blink plays
  // Either sign will do: the clip is still running, or it has already moved off its first look. At
  // 11 seconds it has to be back at look 1.
  QVERIFY(t.find("time_blink").playing() || t.find("time_blink").look() > 1);
  t.advance(4000);  // 11: betting closes, still green
  QVERIFY(!game(t).bettingOpen());
  QCOMPARE(text(t, "double_info_txt"), QStringLiteral("No more bets."));
  QCOMPARE(timeColour(t), QColor(0x00, 0xff, 0x00));
  QCOMPARE(t.find("time_blink").look(), 1);
  QCOMPARE(log.count("no_more_sound"), 1);
  QCOMPARE(log.count("tripple_sound"), 0);
  t.advance(1000);  // 10: red
  QCOMPARE(timeColour(t), QColor(0xff, 0x00, 0x00));
  QCOMPARE(t.find("timerLine").look(), 2);
  t.advance(5000);  // 5: the result asked
  QCOMPARE(asked(t, "win"), 1);
  // Asking by itself costs no try. The budget goes down when the transport fails, as
  // transportFailuresSpendFiveTries shows.
  QCOMPARE(game(t).result().triesLeft(), 5);
  t.advance(5000);  // 0: the tick sound from 9 down to 0
  QCOMPARE(log.count("tripple_sound"), 10);
  QCOMPARE(text(t, "double_time_txt"), QStringLiteral("0s"));
  // The next period runs at once, the wheels waiting for the result.
  QVERIFY(group(t).double_game_rotation_wait);
  // The time left is already back at 180 while the label still reads 0s. The two differ on purpose
  // until the result arrives; resultAfterThePeriodEnds follows that stretch.
  QCOMPARE(group(t).double_time_left, 180.0);
  QCOMPARE(t.find("timerLine").scaleX(), 1.0);
}

void TestDoubleChanceDraw::countdownShowsFromEntry_data() {
  QTest::addColumn<int>("elapsed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("red");
  QTest::newRow("a whole period") << 0 << "180s" << false;
  QTest::newRow("betting open") << 150 << "30s" << false;
  // 180 - 169 = 11 is one second above the 10 where the text turns red, and 172 leaves 8, below
  // it. On entry the colour must come from the time left, since the tick that would have changed
  // it passed before the screen opened.
  QTest::newRow("the last open second") << 169 << "11s" << false;
  QTest::newRow("betting closed") << 172 << "8s" << true;
}

// The seconds show as soon as the screen does, in the colour the ticks give them.
void TestDoubleChanceDraw::countdownShowsFromEntry() {
  QFETCH(int, elapsed);
  QFETCH(QString, shown);
  QFETCH(bool, red);
  TestTerminal t;
  QVERIFY(enter(t, {elapsed}));
  QCOMPARE(text(t, "double_time_txt"), shown);
  QCOMPARE(timeColour(t), red ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0xff, 0x00));
  QCOMPARE(t.find("timerLine").look(), red ? 2 : 1);
  t.advance(1000);
  // One second later the label is exactly one lower, 150 gone giving 29s, so showing the time on
  // entry neither uses up a tick nor delays the first.
  QCOMPARE(text(t, "double_time_txt"), QStringLiteral("%1s").arg(180 - elapsed - 1));
}

void TestDoubleChanceDraw::resync_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<int>("after");  // seconds left right after the reply; -1: the game closed
  QTest::addColumn<bool>("closedBetting");
  QTest::addColumn<bool>("askedResult");
  // The reply gives seconds gone, not seconds left: 155 means 180 - 155 = 25 left, and the client,
  // at 30, jumps forward to it.
  QTest::newRow("server ahead") << R"({"status":true,"seconds":155})" << 25 << false << false;
  QTest::newRow("level") << R"({"status":true,"seconds":150})" << 30 << false << false;
  // The server's 145 means 35 left. The client at 30 is 5 seconds ahead and keeps its own count
  // instead of going back. In the next row 140 means 40 left, and a lead of 10 closes the game.
  QTest::newRow("client 5 ahead") << R"({"status":true,"seconds":145})" << 30 << false << false;
  QTest::newRow("client 10 ahead") << R"({"status":true,"seconds":140})" << -1 << true << false;
  // The jump from 30 to 10 skips the close at 11, which must still take effect, but not the ask at
  // 5. The next row lands on 3 and skips both, so betting closes and the result is asked within
  // the same reply.
  QTest::newRow("past the close") << R"({"status":true,"seconds":170})" << 10 << true << false;
  QTest::newRow("past the ask") << R"({"status":true,"seconds":177})" << 3 << true << true;
  QTest::newRow("unreadable") << "<html>" << -1 << true << false;
  QTest::newRow("seconds not a number") << R"({"status":true,"seconds":"soon"})" << -1 << true << false;
  // More seconds than the period holds would make the time left negative, 180 - 400 = -220, so the
  // game closes instead of counting from it.
  QTest::newRow("seconds past the period") << R"({"status":true,"seconds":400})" << -1 << true << false;
}

void TestDoubleChanceDraw::resync() {
  QFETCH(QString, reply);
  QFETCH(int, after);
  QFETCH(bool, closedBetting);
  QFETCH(bool, askedResult);
  TestTerminal t;
  QVERIFY(enter(t, {140}));  // 40 left
  // Ten seconds take the count from 40 to 30, the mark that sends the re-sync. The request is
  // checked and answered at that moment, so the local count is exactly 30 when the reply is
  // compared with it.
  t.advance(10000);
  QCOMPARE(asked(t, "time"), 1);
  QCOMPARE(t.http.last().field("game_id"), QStringLiteral("30"));
  QVERIFY(t.answerLast("time", reply));
  // In the rows with -1 the visit is over once the lobby shows, so the checks on the game's
  // countdown, betting and result requests don't apply to them.
  if (after < 0) {
    QVERIFY(onLobby(t));
    return;
  }
  QCOMPARE(game(t).countdown().remaining(), after);
  QCOMPARE(!game(t).bettingOpen(), closedBetting);
  QCOMPARE(asked(t, "win") == 1, askedResult);
  // The marks jumped over ran once: the next ticks fire nothing again.
  t.advance(1000);
  QCOMPARE(game(t).countdown().remaining(), after - 1);
  QCOMPARE(asked(t, "win"), askedResult ? 1 : 0);
}

void TestDoubleChanceDraw::resultPolicy_data() {
  QTest::addColumn<QString>("reply");
  // The two flags give three outcomes. Closes sends the player to the lobby, drawn takes the
  // number and spins the wheels, and neither means the reply is ignored: the game stays open and
  // goes on waiting.
  QTest::addColumn<bool>("closes");
  QTest::addColumn<bool>("drawn");
  QTest::newRow("true") << resultReply(42, 0, 1000) << false << true;
  QTest::newRow("fail") << R"({"status":false,"msg":"fail"})" << true << false;
  QTest::newRow("false, other msg") << R"({"status":false,"msg":"later"})" << false << false;
  // The status must be the JSON value true; the number 1 doesn't count and the reply is ignored.
  // The replacement works on the written text, so it relies on json() putting no space after the
  // colon.
  QTest::newRow("status 1") << json(resultObject(42, 0, 1000)).replace("\"status\":true", "\"status\":1") << false
                            << false;
  QTest::newRow("unreadable") << "Service Unavailable" << true << false;
  // Changes one key of an otherwise good reply, so the outcome of a row can only come from that
  // key.
  auto with = [](const char* key, const QJsonValue& v) {
    QJsonObject o = resultObject(42, 0, 1000);
    o.insert(key, v);
    return json(o);
  };
  // A winning number is a whole number from 0 to 99. The three rows step just above, just below
  // and between whole values, and each closes the game.
  QTest::newRow("number 100") << with("winNumber", 100) << true << false;
  QTest::newRow("number -1") << with("winNumber", -1) << true << false;
  QTest::newRow("number 4.5") << with("winNumber", 4.5) << true << false;
  QTest::newRow("multiplier 0") << with("double_bonus", 0) << true << false;
  QTest::newRow("multiplier 2.5") << with("double_bonus", 2.5) << true << false;
  // No bound above one: any whole multiplier is drawn.
  QTest::newRow("multiplier 11") << with("double_bonus", 11) << false << true;
  QTest::newRow("multiplier 20") << with("double_bonus", 20) << false << true;
  // History is only shown: no entry of it ends the game.
  QTest::newRow("history digit 10") << with("double_history_andar", QJsonArray{10}) << false << true;
  QTest::newRow("history number 100") << with("double_history", QJsonArray{100, 1, 2, 3}) << false << true;
  QTest::newRow("history short of rows") << with("double_history_bahar", QJsonArray{1}) << false << true;
  QTest::newRow("history bonus 12") << with("history_bonus", QJsonArray{12}) << false << true;
  QTest::newRow("history bonus 20") << with("history_bonus", QJsonArray{20, 1}) << false << true;
  QTest::newRow("history null") << with("double_history_andar", QJsonArray{QJsonValue(), 3}) << false << true;
  QTest::newRow("history text") << with("double_history", QJsonArray{"x", 3}) << false << true;
  // Qt's conversion of text to double accepts inf as a number, so a test of the conversion alone
  // would let it through. An infinite balance must close the game.
  QTest::newRow("credit inf") << with("credit", "inf") << true << false;
  // The limits aren't needed to show a draw, so a reply without them is still drawn.
  QTest::newRow("limits missing") << [] {
    QJsonObject o = resultObject(42, 0, 1000);
    o.remove("double_limit");
    return json(o);
  }() << false << true;
}

void TestDoubleChanceDraw::resultPolicy() {
  QFETCH(QString, reply);
  QFETCH(bool, closes);
  QFETCH(bool, drawn);
  TestTerminal t;
  QVERIFY(enter(t, {175}));  // asked at once
  QCOMPARE(asked(t, "win"), 1);
  QCOMPARE(t.http.last().field("game_id"), QStringLiteral("30"));
  QVERIFY(t.answerLast("win", reply));
  QCOMPARE(onLobby(t), closes);
  if (closes) return;
  QCOMPARE(game(t).state().double_win_recieved, drawn);
  // From 5 seconds left this reaches the end of the period. With a result the wheels start there;
  // after an ignored reply the wait flag is set instead.
  t.advance(5000);  // the period ends
  QCOMPARE(game(t).wheels().turning(), drawn);
  QCOMPARE(group(t).double_game_rotation_wait, !drawn);
  if (drawn) {
    spinToRest(t);
    QCOMPARE(t.find("doubleCenter").child("box").child("txt").text(), QStringLiteral("42"));
  }
  QCOMPARE(asked(t, "win"), 1);  // an ignored reply asks nothing more this period
}

void TestDoubleChanceDraw::transportFailuresSpendFiveTries() {
  for (int failures : {4, 5}) {
    TestTerminal t;
    QVERIFY(enter(t, {175}));
    // No time passes between the failures, so each new request has to go out while the failure is
    // being handled. The latest request is looked up again on each turn for that reason. The first
    // ask and four repeats make the 5 counted below; the fifth failure finds no try left and
    // closes the game.
    for (int k = 0; k < failures; ++k) QVERIFY(t.http.fail("timeout", t.lastRequest("win")));
    if (failures == 5) {
      QVERIFY(onLobby(t));
      continue;
    }
    QCOMPARE(asked(t, "win"), 5);
    QVERIFY(t.answerLast("win", resultReply(7, 0, 1000)));
    QVERIFY(game(t).state().double_win_recieved);
  }
}

void TestDoubleChanceDraw::waitsAskEverySecondWithoutLimit() {
  TestTerminal t;
  QVERIFY(enter(t, {175}));
  // Twelve rounds go well past the five tries and also past the end of the period, which is 5
  // seconds away. Checking at 999 ms and again 1 ms later pins the re-ask to a full second after
  // the wait reply.
  for (int k = 1; k <= 12; ++k) {
    QCOMPARE(asked(t, "win"), k);
    QVERIFY(t.answerLast("win", R"({"status":"wait"})"));
    QCOMPARE(game(t).result().triesLeft(), 5);
    t.advance(999);
    QCOMPARE(asked(t, "win"), k);
    t.advance(1);
  }
  QVERIFY(!onLobby(t));
  // A transport failure now draws on a fresh budget.
  QVERIFY(t.http.fail("timeout", t.lastRequest("win")));
  QCOMPARE(game(t).result().triesLeft(), 4);
}

void TestDoubleChanceDraw::wholeDrawShowsTheNumber_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<double>("win");
  QTest::addColumn<int>("bonus");
  // A tens digit of 0 is a case of its own: the centre box shows both digits, 07, while the
  // history row shows the plain number, 7.
  QTest::newRow("07, no win") << 7 << 0.0 << 1;
  QTest::newRow("90, a win") << 90 << 150.0 << 1;
  QTest::newRow("55, a win times 3") << 55 << 1500.0 << 3;
  // Past the multipliers the clips draw, the largest look stands for it.
  QTest::newRow("12, a win times 20") << 12 << 2000.0 << 20;
}

void TestDoubleChanceDraw::wholeDrawShowsTheNumber() {
  QFETCH(int, number);
  QFETCH(double, win);
  QFETCH(int, bonus);
  TestTerminal t;
  QList<QString> log;
  t.sounds.setObserver([&log](const platform::SoundEvent& e) {
    if (e.kind == platform::SoundEvent::Kind::Play) log << e.name;
  });
  QVERIFY(enter(t, {174}));  // 6 left
  // Goes from 6 to 5 seconds left, where the result is asked, so there is a request to answer. The
  // next 5 seconds reach the end of the period and start the wheels.
  t.advance(1000);
  QVERIFY(t.answerLast("win", resultReply(number, win, 1000 + win, bonus)));
  t.advance(5000);
  QVERIFY(game(t).wheels().turning());
  QCOMPARE(text(t, "double_info_txt"), QStringLiteral("For Amusement Only No Cash Value"));
  QVERIFY(log.contains("tripple_wheel"));
  QVERIFY(spinToRest(t) > 100);  // 121 displayed frames from the period's end
  const int tens = number / 10, units = number % 10;
  QCOMPARE(t.find("double_wheel1").rotation(), games::double_last_posArr1[tens]);
  QCOMPARE(t.find("double_wheel2").rotation(), games::double_last_posArr2[units]);
  QCOMPARE(text(t, "double_unique_id_txt"), QStringLiteral("Game ID: 42"));
  QCOMPARE(t.find("doubleCenter").child("box").child("txt").text(), QStringLiteral("%1%2").arg(tens).arg(units));
  const int bonusLook = std::min(bonus, dcc::kMultiplierLooks);
  QCOMPARE(t.find("doubleCenter").child("bonus").look(), bonusLook);
  QVERIFY(log.contains("for_wheel_end"));
  // The three winning cells carry the mark.
  QCOMPARE(t.find(dcc::cellName(dcc::andarCell(units))).look(), 3);
  QCOMPARE(t.find(dcc::cellName(dcc::baharCell(tens))).look(), 3);
  QCOMPARE(t.find(dcc::cellName(dcc::numberCell(number))).look(), 3);
  QCOMPARE(t.find("doublewin_popup").visible(), win > 0);
  QCOMPARE(t.find("winCoins").visible(), win > 0);
  // The win is shown as the reply gives it. With 1500 and a multiplier of 3 the text stays 1500;
  // it isn't multiplied again here.
  if (win > 0) QCOMPARE(t.find("doublewin_popup").child("win_txt").text(), QString::number(win));
  // The four coins depend on the multiplier alone, not on the win as the pop-up does.
  for (int k = 1; k <= 4; ++k) QCOMPARE(t.find(QStringLiteral("double_wincoin%1").arg(k)).visible(), bonus > 1);
  // The pointer shows half a second after the wheels stop.
  QVERIFY(!t.find("wheel_arrow").visible());
  t.advance(510);
  QVERIFY(t.find("wheel_arrow").visible());
  QCOMPARE(t.find("wheel_arrow").child("wheel_1_txt").text(), QString::number(tens));
  QCOMPARE(t.find("wheel_arrow").child("wheel_2_txt").text(), QString::number(units));
  // Betting opens again for the new period, and the history shows the draw first.
  QVERIFY(game(t).bettingOpen());
  QCOMPARE(text(t, "double_info_txt"), QStringLiteral("Place your bets."));
  QCOMPARE(text(t, "double_hst_0"), QString::number(number));
  QCOMPARE(t.find("dhst_bns_0").look(), bonusLook);
  // The credit sent was 1000 + win, so it already holds the win. A draw of 150 must end at 1150,
  // and adding the win once more would give 1300.
  QCOMPARE(t.state().game_balance, 1000 + win);
  QCOMPARE(text(t, "double_balance_txt"), QString::number(1000 + win, 'f', 2));
  QCOMPARE(text(t, "double_nextDraw_time1"), QStringLiteral("01:11 PM"));
  QVERIFY(t.stage.missingNames().isEmpty());
}

void TestDoubleChanceDraw::resultAfterThePeriodEnds() {
  TestTerminal t;
  QVERIFY(enter(t, {174}));
  t.advance(6000);  // the period ends without the result
  QVERIFY(group(t).double_game_rotation_wait);
  const QString shownText = text(t, "double_time_txt");
  t.advance(3000);
  QCOMPARE(text(t, "double_time_txt"), shownText);  // frozen while waiting
  // Behind the frozen label the new period has been running: 180 - 3 = 177. When the result comes
  // the wheels start at once, and the next tick shows 176, not a count resumed from 0.
  QCOMPARE(game(t).countdown().remaining(), 177);
  QVERIFY(t.answerLast("win", resultReply(12, 0, 1000)));
  QVERIFY(game(t).wheels().turning());
  QVERIFY(!group(t).double_game_rotation_wait);
  t.advance(1000);
  QCOMPARE(text(t, "double_time_txt"), QStringLiteral("176s"));
}

void TestDoubleChanceDraw::leavingStopsTheReaskAndDropsItsReply() {
  TestTerminal t;
  QVERIFY(enter(t, {175}));
  QVERIFY(t.answerLast("win", R"({"status":"wait"})"));
  QVERIFY(t.click("double_closeGame"));
  QVERIFY(onLobby(t));
  // Three seconds would be enough for three re-asks at one a second, so a timer left running would
  // show in the count.
  t.advance(3000);
  QCOMPARE(asked(t, "win"), 1);  // the re-ask stopped with the visit
  // A reply of an earlier visit is not the next visit's result.
  TestTerminal v;
  QVERIFY(enter(v, {175}));
  const int first = v.lastRequest("win");
  QVERIFY(v.click("double_closeGame"));
  // The same terminal goes back into the game, so the old request and the new one are open
  // together and the reply must be matched to its visit. The late reply, with 64 and a credit of
  // 1500, must change neither the result nor the balance of 1000.
  QVERIFY(enter(v, {175}));
  const int second = v.lastRequest("win");
  QVERIFY(second != first);
  QVERIFY(v.http.answer(resultReply(64, 500, 1500), first));
  QVERIFY(!game(v).state().double_win_recieved);
  QCOMPARE(v.state().game_balance, 1000.0);
  QVERIFY(v.http.answer(resultReply(18, 0, 1000), second));
  QVERIFY(game(v).state().double_win_recieved);
  // The tens digit of 18 is 1 and that of 64 is 6, so this value tells which of the two replies
  // was used.
  QCOMPARE(testsupport::gameGroups(*v.host).doubles.double_pos_1, 1.0);
  // The arrow delay stops on leaving, so nothing of it acts on the lobby.
  TestTerminal u;
  QVERIFY(enter(u, {174}));
  u.advance(1000);
  QVERIFY(u.answerLast("win", resultReply(3, 0, 1000)));
  u.advance(5000);
  spinToRest(u);
  QVERIFY(game(u).arrowPending());
  QVERIFY(u.click("double_closeGame"));
  QVERIFY(!game(u).arrowPending());
  // Longer than the half-second delay of the arrow, so a delay still running after the player left
  // would act now, with the lobby on screen.
  u.advance(1000);
  QVERIFY(u.stage.missingNames().isEmpty());
}

// A draw not made (null) hides its row's multiplier and empties its texts; a row short of a
// digit or a number leaves that text empty; a multiplier past the looks shows the largest.
void TestDoubleChanceDraw::historyRowsShowWhatTheyCan() {
  TestTerminal t;
  QVERIFY(enter(t, {175}));
  QJsonObject r = resultObject(11, 0, 1000);
  // Each array is a column and each index a row. Row 0 has no andar digit and counts as not drawn,
  // although its other three values are good. Row 1 loses only its number, and its 20 shows the
  // largest look. Row 2 has no bahar digit and a null multiplier, which shows as look 1 and stays
  // visible.
  r["double_history_andar"] = QJsonArray{QJsonValue(), 3, 4};
  r["double_history_bahar"] = QJsonArray{1, 2};
  r["double_history"] = QJsonArray{12, "x", 44};
  r["history_bonus"] = QJsonArray{2, 20, QJsonValue()};
  QVERIFY(t.answerLast("win", json(r)));
  t.advance(5000);
  spinToRest(t);
  QVERIFY(!onLobby(t));
  QVERIFY(!t.find("dhst_bns_0").visible());
  QCOMPARE(text(t, "Asingle_hst_0"), QString());
  QCOMPARE(text(t, "double_hst_0"), QString());
  QCOMPARE(text(t, "Asingle_hst_1"), QStringLiteral("3"));
  QCOMPARE(text(t, "double_hst_1"), QString());
  QVERIFY(t.find("dhst_bns_1").visible());
  QCOMPARE(t.find("dhst_bns_1").look(), dcc::kMultiplierLooks);
  QCOMPARE(text(t, "Bsingle_hst_2"), QString());
  QCOMPARE(t.find("dhst_bns_2").look(), 1);
  QVERIFY(t.find("dhst_bns_2").visible());
}

void TestDoubleChanceDraw::historyOfFewerRows() {
  TestTerminal t;
  QVERIFY(enter(t, {175}));
  // Eight rows first, then a reply of five: rows 5 to 7 hide their multiplier, keep their texts.
  QJsonObject eight = resultObject(11, 0, 1000);
  eight["double_history_andar"] = QJsonArray{1, 2, 3, 4, 5, 6, 7, 8};
  eight["double_history_bahar"] = QJsonArray{1, 2, 3, 4, 5, 6, 7, 8};
  eight["double_history"] = QJsonArray{11, 22, 33, 44, 55, 66, 77, 88};
  eight["history_bonus"] = QJsonArray{1, 1, 1, 1, 1, 1, 1, 2};
  QVERIFY(t.answerLast("win", json(eight)));
  t.advance(5000);
  spinToRest(t);
  QCOMPARE(text(t, "double_hst_7"), QStringLiteral("88"));
  QCOMPARE(t.find("dhst_bns_7").look(), 2);
  // The spin has already used a little of the new period, so these 175 seconds carry the count
  // past the ask at 5 left and there is a new request for the second reply.
  t.advance(175000);
  QJsonObject five = resultObject(9, 0, 1000);
  five["double_history_andar"] = QJsonArray{9, 1, 2, 3, 4};
  five["double_history_bahar"] = QJsonArray{0, 1, 2, 3, 4};
  five["double_history"] = QJsonArray{9, 11, 22, 33, 44};
  // Two multipliers for five rows: rows 2 to 4 are real draws without one. They differ from rows 5
  // to 7, which this reply doesn't hold at all.
  five["history_bonus"] = QJsonArray{1, 1};
  QVERIFY(t.answerLast("win", json(five)));
  t.advance(5000);
  spinToRest(t);
  QCOMPARE(text(t, "double_hst_0"), QStringLiteral("9"));
  QCOMPARE(t.find("dhst_bns_4").look(), 1);  // no multiplier: look 1
  QVERIFY(t.find("dhst_bns_4").visible());
  QVERIFY(!t.find("dhst_bns_5").visible());
  QCOMPARE(text(t, "double_hst_7"), QStringLiteral("88"));
}

void TestDoubleChanceDraw::everyControlNameExists() {
  TestTerminal t;
  // Walks through hovering, betting, the re-sync, a draw and the arrow in one visit, so the names
  // used in all these phases have been looked up before the check at the end. Starting with 40
  // left gives 10 seconds until the re-sync request.
  QVERIFY(enter(t, {140}));
  for (const char* c : {"point_0", "Asingle_0", "Bsingle_0", "double_row_0", "double_column_0"}) {
    QVERIFY(over(t, c));
    QVERIFY(out(t, c));
  }
  QVERIFY(hold(t, "point_3", 100));
  t.click("doublRand_5");
  QVERIFY(t.press("double_double_btn"));
  QVERIFY(t.press("double_tripple_btn"));
  QVERIFY(t.click("double_previous_btn"));
  QVERIFY(t.press("double_print_enable_btn"));
  QVERIFY(t.press("double_autoclaim_enable_btn"));
  t.advance(10000);
  QVERIFY(t.answerLast("time", R"({"status":true,"seconds":155})"));
  // The reply of 155 left 25 seconds, so this passes the ask at 5 and reaches the end of the
  // period. The result is then late, and the wheels start on the reply itself.
  t.advance(25000);
  QVERIFY(t.answerLast("win", resultReply(27, 100, 1100, 2)));
  t.advance(5000);
  spinToRest(t);
  // Just over the half-second delay, so the arrow and its two texts are shown before the names are
  // checked and the picture is drawn.
  t.advance(600);
  QVERIFY(t.stage.missingNames().isEmpty());
  QVERIFY(t.stage.renderToFile(QCoreApplication::applicationDirPath() + "/double_chance_after_draw.png"));
}

// Creates the application object, which applicationDirPath needs, and runs the slots. The class
// has Q_OBJECT in a .cpp file, so the moc output must be included after it or its meta-object code
// would be missing at link time.
QTEST_MAIN(TestDoubleChanceDraw)
#include "tst_double_chance_draw.moc"

// The launchers of the ten timed games against the scripted server.
#include "tests/support/terminal/every_game.h"
#include "games/all_games.h"
#include "shell/launchers/launchers.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/shell/lobby/lobby_fixture.h"

#include <QTest>

#include <functional>

using namespace testsupport;
using testsupport::GameGroups;
using shell::Numbers;
using shell::TerminalState;
using Check = std::function<void(GameGroups&, TerminalState&)>;
// Lets a std::function travel through a QTest data column and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Check)

namespace {

// Pairs each game's prefix with the name of its lobby icon. A new timed game needs a row here and
// a branch in countdownOf before the tests can start it.
const QString kIcons[][2] = {
    {"fortune", "funtarget_icon"}, {"double", "Tamba_DoubleChance"}, {"joker", "Tamba_Jeetojoker"},
    {"ace", "Tamba_sixteenCard"},  {"card52", "Tamba_fiftytwoCard"}, {"kr", "kheloRashi_icon"},
    {"LJ", "Tamba_Sorat"},         {"hrs", "Tamba_Horse"},           {"pingpong", "pingPong_btn"},
    {"ab", "andarBahar_Icon"}};

// A prefix that is not listed gives an empty name.
QString iconOf(const QString& prefix) {
  for (const auto& row : kIcons)
    if (row[0] == prefix) return row[1];
  return {};
}

// The countdowns are separate members of the groups, so the prefix is matched by hand. The last
// line takes any other prefix as andar bahar, so a misspelt one ends up at that timer.
shell::Countdown& countdownOf(GameGroups& g, const QString& prefix) {
  if (prefix == "fortune") return g.fortune.fortuneTimer;
  if (prefix == "double") return g.doubles.double_chance_timer;
  if (prefix == "joker") return g.joker.jeetoJoker_timer;
  if (prefix == "ace") return g.ace.jeetoace_timer;
  if (prefix == "card52") return g.card52.card52_timer;
  if (prefix == "kr") return g.kr.kr_timer;
  if (prefix == "LJ") return g.lj.LJTimer;
  if (prefix == "hrs") return g.hrs.hrs_gameTimer;
  if (prefix == "pingpong") return g.pingpong.pingpongTimer;
  return g.ab.ab_timer;
}

// The launchers with the table's own entries: a bare host with the lobby installed alone.
struct Fixture {
  TestTerminal t{false};
  // Bound to the groups of the host in t, so t has to be declared before it.
  GameGroups& groups = testsupport::gameGroups(*t.host);
  Fixture() {
    games::defineAllGames(*t.host);
    shell::installLobby(*t.host);
    // Brings every group to its start values before the lobby opens. Each entry needs a resetState
    // here, since calling an empty std::function throws.
    for (const auto& e : t.host->games()) e.resetState();
    enterLobby(t);
  }
  // Presses the game's icon and answers its start request.
  void start(const QString& prefix, const QJsonObject& reply) {
    // A failing QVERIFY returns from this helper and not from the test, which then runs on; the
    // failure is still recorded.
    QVERIFY(t.press(iconOf(prefix)));
    QVERIFY(t.answerLast("start", json(reply)));
  }
};

}  // namespace

// Each test builds its own Fixture, presses a lobby icon and answers the start request by hand.
// What it checks is the game's group, the shared terminal state, the countdown and the screen
// shown, so a reply can be followed from the press to its last effect.
class TestLaunchers : public QObject {
  Q_OBJECT
 private slots:
  void keyMapFillsTheGroup_data();
  void keyMapFillsTheGroup();
  void countdownLength_data();
  void countdownLength();
  void nextDrawCuts_data();
  void nextDrawCuts();
  void refusals_data();
  void refusals();
  void unreadableReplies_data();
  void unreadableReplies();
  void shortAndMissingLimitsEnterTheGame_data();
  void shortAndMissingLimitsEnterTheGame();
  void historyValuesEnterTheGame_data();
  void historyValuesEnterTheGame();
  void transportErrors_data();
  void transportErrors();
  void repliesAfterTheLobbyAreDropped();
  void jokerHistoryReplacedWhole();
  void gameHooksDriveTheCountdown();
  void aNewStartStopsTheOldCountdown();
  void entriesResetAndTakeReplies();
  void aGamesOwnEntryTakesItsReply();
};

// One row per game, with a check of that game's own field names. The lambdas copy the expected
// lists because they run later, in keyMapFillsTheGroup, when the locals here are gone.
void TestLaunchers::keyMapFillsTheGroup_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("field");  // the request's game id
  QTest::addColumn<Check>("check");
  // The two lists differ so that a history stored in the bonus field, or the other way round, is
  // noticed.
  const Numbers hist{3, 1, 4}, bonus{1, 2, 1};
  const QStringList times{"10:30", "10:32", "10:34"};
  // 150 seconds left of a 180-second cycle means 30 have gone. The draw time is cut down to hours
  // and minutes: 2026-12-27 21:05:09 becomes 21:05.
  QTest::newRow("fun target") << "fortune"
                              << "118" << Check([=](GameGroups& g, TerminalState& s) {
                                   auto& f = g.fortune;
                                   QCOMPARE(f.fortune_win_position, 7.0);
                                   QCOMPARE(f.fortune_joker, 2.0);
                                   QCOMPARE(f.fortune_history, hist);
                                   QCOMPARE(f.fortune_history_bonus, bonus);
                                   QCOMPARE(f.fortune_history_time, times);
                                   QCOMPARE(f.fortune_maxValues.size(), 10);
                                   QCOMPARE(f.fortune_gamePlay, 4321.0);
                                   QCOMPARE(f.fortune_time_left, 150.0);
                                   QCOMPARE(f.fortune_time_remaining, 150.0);
                                   QCOMPARE(s.next_draw_time, QString("21:05"));
                                 });
  // This game has three histories and three limit lists, each with values of its own, so two
  // swapped keys would show. The winning number 37 goes with the digits 3 and 7 in the two
  // position fields.
  QTest::newRow("double chance") << "double"
                                 << "30" << Check([=](GameGroups& g, TerminalState& s) {
                                      auto& d = g.doubles;
                                      QCOMPARE(d.double_win_position, 37.0);
                                      QCOMPARE(d.double_pos_1, 3.0);
                                      QCOMPARE(d.double_pos_2, 7.0);
                                      QCOMPARE(d.double_history_andar, hist);
                                      QCOMPARE(d.double_history_bahar, bonus);
                                      // The extra brackets are needed: the preprocessor does not
                                      // see braces as grouping and would split the list at its
                                      // commas into further macro arguments.
                                      QCOMPARE(d.double_history_doubles, (Numbers{31, 12, 44}));
                                      QCOMPARE(d.double_history_time, times);
                                      QCOMPARE(d.double_history_bonus, bonus);
                                      QCOMPARE(d.doubles_andarMaxValues.first(), 10.0);
                                      QCOMPARE(d.doubles_baharMaxValues.first(), 20.0);
                                      QCOMPARE(d.doubles_maxValues.size(), 100);
                                      QCOMPARE(d.double_game_count, 4321.0);
                                      QCOMPARE(d.double_time_left, 150.0);
                                      QCOMPARE(s.next_draw_time, QString("21:05"));
                                    });
  // The history comes as a list of objects, one per draw, and is spread over three lists; the
  // reply has two draws, hence the shorter lists. The draw time keeps its seconds and goes to
  // next_draw_time2.
  QTest::newRow("jeeto joker") << "joker"
                               << "31" << Check([=](GameGroups& g, TerminalState& s) {
                                    auto& j = g.joker;
                                    QCOMPARE(j.joker_win_position, 7.0);
                                    QCOMPARE(j.joker_history, (Numbers{11, 23}));
                                    QCOMPARE(j.joker_history_time, (QStringList{"10:30", "10:32"}));
                                    QCOMPARE(j.joker_history_bonus, (Numbers{1, 2}));
                                    QCOMPARE(j.joker_maxValues.size(), 19);
                                    QCOMPARE(j.joker_game_count, 4321.0);
                                    QCOMPARE(j.joker_time_left, 90.0);
                                    QCOMPARE(j.jokerTime_remaining, 90.0);
                                    QCOMPARE(s.next_draw_time2, QString("21:05:09"));
                                  });
  // The draw time keeps its seconds and goes to next_draw_time3, a field that the 52 card game
  // fills as well.
  QTest::newRow("16 card") << "ace"
                           << "67" << Check([=](GameGroups& g, TerminalState& s) {
                                auto& a = g.ace;
                                QCOMPARE(a.ace_win_position, 7.0);
                                QCOMPARE(a.ace_history, hist);
                                QCOMPARE(a.ace_history_bonus, bonus);
                                QCOMPARE(a.ace_history_time, times);
                                QCOMPARE(a.ace_maxValues.size(), 16);
                                QCOMPARE(a.ace_game_count, 4321.0);
                                QCOMPARE(a.ace_time_left, 150.0);
                                QCOMPARE(s.next_draw_time3, QString("21:05:09"));
                              });
  // No winning position is checked for this game, and the seconds are read from
  // card52_time_remaining.
  QTest::newRow("52 card") << "card52"
                           << "68" << Check([=](GameGroups& g, TerminalState& s) {
                                auto& c = g.card52;
                                QCOMPARE(c.card52_history, hist);
                                QCOMPARE(c.card52_history_time, times);
                                QCOMPARE(c.card52_history_bonus, bonus);
                                QCOMPARE(c.card52_maxValues.size(), 52);
                                QCOMPARE(c.card52_game_count, 4321.0);
                                QCOMPARE(c.card52_time_remaining, 150.0);
                                QCOMPARE(s.next_draw_time3, QString("21:05:09"));
                              });
  // With a cycle of 120 seconds and 30 gone, 90 are left. The draw time is cut to hours and
  // minutes, as for fun target.
  QTest::newRow("khelo rashi") << "kr"
                               << "102" << Check([=](GameGroups& g, TerminalState& s) {
                                    auto& k = g.kr;
                                    QCOMPARE(k.kr_win_position, 7.0);
                                    QCOMPARE(k.kr_history, hist);
                                    QCOMPARE(k.kr_history_time, times);
                                    QCOMPARE(k.kr_history_bonus, bonus);
                                    QCOMPARE(k.kr_maxValues.size(), 12);
                                    QCOMPARE(k.kr_game_count, 4321.0);
                                    QCOMPARE(k.kr_time_left, 90.0);
                                    QCOMPARE(s.next_draw_time, QString("21:05"));
                                  });
  // The game count goes to the shared state's game_count and not to the group. The draw time goes
  // to next_draw_time with its seconds.
  QTest::newRow("titli sorat") << "LJ"
                               << "100" << Check([=](GameGroups& g, TerminalState& s) {
                                    auto& l = g.lj;
                                    QCOMPARE(l.LJ_win_position, 7.0);
                                    QCOMPARE(l.LJ_history, hist);
                                    QCOMPARE(l.LJ_history_time, times);
                                    QCOMPARE(l.LJ_history_bonus, bonus);
                                    QCOMPARE(l.LJ_maxValues.size(), 12);
                                    QCOMPARE(s.game_count, 4321.0);
                                    QCOMPARE(l.LJ_time_remaining, 90.0);
                                    QCOMPARE(s.next_draw_time, QString("21:05:09"));
                                  });
  // The draw time is kept whole, date included, which is why nextDrawCuts expects this game to
  // accept any text.
  QTest::newRow("horse race") << "hrs"
                              << "69" << Check([=](GameGroups& g, TerminalState& s) {
                                   auto& h = g.hrs;
                                   QCOMPARE(h.hrs_win_position, 7.0);
                                   QCOMPARE(h.hrs_history, hist);
                                   QCOMPARE(h.hrs_historyBonus, bonus);
                                   QCOMPARE(h.hrs_history_time, times);
                                   QCOMPARE(h.hrs_maxValues.size(), 12);
                                   QCOMPARE(h.hrs_game_count, 4321.0);
                                   QCOMPARE(h.hrs_timeLeft, 90.0);
                                   QCOMPARE(h.hrs_remTime, 90.0);
                                   QCOMPARE(s.next_draw_time, QString("2026-12-27 21:05:09"));
                                 });
  // Like titli sorat, this game writes its count to the shared state, though its cycle is 180
  // seconds.
  QTest::newRow("ping pong") << "pingpong"
                             << "205" << Check([=](GameGroups& g, TerminalState& s) {
                                  auto& p = g.pingpong;
                                  QCOMPARE(p.pingpong_win_position, 7.0);
                                  QCOMPARE(p.pingpong_history, hist);
                                  QCOMPARE(p.pingpong_history_bonus, bonus);
                                  QCOMPARE(p.pingpong_history_time, times);
                                  QCOMPARE(p.pingpong_maxValues.size(), 12);
                                  QCOMPARE(s.game_count, 4321.0);
                                  QCOMPARE(p.pingpong_time_left, 150.0);
                                  QCOMPARE(s.next_draw_time, QString("21:05"));
                                });
  // The histories hold card names and sides, so they stay JSON arrays and are not turned into
  // numbers. The cycle length comes with the reply: game_time 90 less 30 gone leaves 60.
  QTest::newRow("andar bahar") << "ab"
                               << "94" << Check([=](GameGroups& g, TerminalState& s) {
                                    auto& a = g.ab;
                                    QCOMPARE(a.ab_history_val, (QJsonArray{"AH", "7S"}));
                                    QCOMPARE(a.ab_sidehistory_val, (QJsonArray{"A", "B"}));
                                    QCOMPARE(a.ab_history_time, times);
                                    QCOMPARE(a.ab_history_bonus, bonus);
                                    QCOMPARE(s.game_time, 90.0);
                                    QCOMPARE(s.game_count, 4321.0);
                                    QCOMPARE(a.ab_time_left, 60.0);
                                    QCOMPARE(a.ab_time_remaining, 60.0);
                                    QCOMPARE(s.next_draw_time, QString("21:05"));
                                  });
}

// Follows one start from the icon to the game's screen: the request's fields first, then the
// reply's values in the group, the new balance, the running countdown and the screen.
void TestLaunchers::keyMapFillsTheGroup() {
  QFETCH(QString, prefix);
  QFETCH(QString, field);
  QFETCH(Check, check);
  Fixture f;
  QVERIFY(f.t.press(iconOf(prefix)));
  const auto& req = f.t.http.requests().at(f.t.lastRequest("start"));
  QCOMPARE(req.field("game_id"), field);
  QCOMPARE(req.field("uid"), QString("1001"));
  // Andar bahar alone sends the printer field.
  QCOMPARE(req.hasField("printer"), prefix == "ab");
  QVERIFY(f.t.answerLast("start", json(startReply(prefix))));
  // A failing comparison inside the check leaves just the lambda, so the lines below run even
  // then.
  check(f.groups, f.t.state());
  // The reply's credit takes the place of the 1500 that the player had in the lobby.
  QCOMPARE(f.t.state().game_balance, 875.5);
  QVERIFY(countdownOf(f.groups, prefix).running());
  QCOMPARE(f.t.host->shown(), f.t.host->gameById(field)->screen);
}

// The length is the cycle less the seconds gone, held between 1 tick and the full cycle. Each row
// gives one elapsed value and the ticks it must lead to.
void TestLaunchers::countdownLength_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("elapsedKey");
  QTest::addColumn<double>("elapsed");
  QTest::addColumn<int>("ticks");
  QTest::newRow("fresh period") << "fortune"
                                << "fortune_time" << 0.0 << 180;
  QTest::newRow("last second") << "fortune"
                               << "fortune_time" << 179.0 << 1;
  // The cycle is the reply's game_time of 90, so 90 - 30 leaves 60 ticks.
  QTest::newRow("andar bahar from game_time") << "ab"
                                              << "ab_time" << 30.0 << 60;
  // 120 - 120 would be 0 ticks; the length is raised to 1 so that the countdown still runs and
  // completes.
  QTest::newRow("elapsed equals cycle") << "joker"
                                        << "time" << 120.0 << 1;
  // 120 - 500 is negative and is raised to 1 in the same way.
  QTest::newRow("elapsed beyond cycle") << "hrs"
                                        << "time" << 500.0 << 1;
  // A negative elapsed time counts as none gone: 180 ticks, where plain subtraction would give
  // 200.
  QTest::newRow("elapsed below zero") << "pingpong"
                                      << "fortune_time" << -20.0 << 180;
}

void TestLaunchers::countdownLength() {
  QFETCH(QString, prefix);
  QFETCH(QString, elapsedKey);
  QFETCH(double, elapsed);
  QFETCH(int, ticks);
  Fixture f;
  QJsonObject r = startReply(prefix);
  r[elapsedKey] = elapsed;
  f.start(prefix, r);
  auto& cd = countdownOf(f.groups, prefix);
  QCOMPARE(cd.timer()->repeatCount(), ticks);
  int completions = 0;
  // Set after the start, and still called at the end, because the countdown object keeps its
  // handlers apart from the timer it runs on.
  cd.onComplete = [&] { ++completions; };
  // Stops one millisecond short of the last tick, so an early completion shows up; the next
  // millisecond must then bring it. For 60 ticks that is 59999 ms, then 60000.
  f.t.advance(qint64(ticks) * 1000 - 1);
  QCOMPARE(completions, 0);
  f.t.advance(1);
  QCOMPARE(completions, 1);
  f.t.advance(10000);
  QCOMPARE(completions, 1);  // never runs on
  QVERIFY(!cd.running());
}

// A row with taken false expects the whole reply to be refused because of its draw time alone; the
// rest of the reply is good.
void TestLaunchers::nextDrawCuts_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("nextDraw");
  QTest::addColumn<bool>("taken");
  // This text has 15 characters, one short of the 16 that reach the end of the minutes.
  QTest::newRow("fun target, too short to cut") << "fortune"
                                                << "2026-12-27 21:0" << false;
  // Its 16 characters end at the minutes, while this game cuts through to the seconds and needs
  // 19.
  QTest::newRow("jeeto joker, no seconds to cut") << "joker"
                                                  << "2026-12-27 21:05" << false;
  QTest::newRow("horse race keeps any text") << "hrs"
                                             << "soon" << true;
  // This game does without the key: the start is accepted and next_draw_time keeps its earlier
  // text.
  QTest::newRow("horse race without one keeps the last") << "hrs"
                                                         << "<none>" << true;
  QTest::newRow("16 card without one") << "ace"
                                       << "<none>" << false;
  QTest::newRow("khelo rashi, a number") << "kr"
                                         << "<number>" << false;
}

void TestLaunchers::nextDrawCuts() {
  QFETCH(QString, prefix);
  QFETCH(QString, nextDraw);
  QFETCH(bool, taken);
  Fixture f;
  QJsonObject r = startReply(prefix);
  // The two marked texts are not sent as they stand: one removes the key, the other puts a JSON
  // number where text is expected.
  if (nextDraw == "<none>")
    r.remove("next_draw");
  else if (nextDraw == "<number>")
    r["next_draw"] = 2105;
  else
    r["next_draw"] = nextDraw;
  // A known text put in beforehand tells a field left alone from one written with an empty text.
  f.t.state().next_draw_time = "before";
  f.start(prefix, r);
  QCOMPARE(countdownOf(f.groups, prefix).running(), taken);
  // The new text is expected just when the reply is taken and has a draw time. The one row taken
  // without a draw time must leave the earlier text.
  QCOMPARE(f.t.state().next_draw_time, taken && nextDraw != "<none>" ? nextDraw : QString("before"));
}

// Two things are tested: which messages lead to which status line or screen, and that nothing but
// the JSON value true counts as an accepted status. For the login row the status line is not
// looked at.
void TestLaunchers::refusals_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QJsonValue>("status");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("statusLine");  // empty: no change
  QTest::addColumn<QString>("screen");
  QTest::newRow("game blocked") << "fortune" << QJsonValue(false) << "Game blocked"
                                << "Could Not Connect To Server"
                                << "lobby";
  // The same refusal gives this game a status line of its own, unlike the rows before and after
  // it.
  QTest::newRow("game blocked, ping pong") << "pingpong" << QJsonValue(false) << "Game blocked"
                                           << "Please Contact Admin."
                                           << "lobby";
  QTest::newRow("game blocked, andar bahar") << "ab" << QJsonValue(false) << "Game blocked"
                                             << "Could Not Connect To Server"
                                             << "lobby";
  // Blocking the user ends the session and not just the game, so the login screen is shown.
  QTest::newRow("user blocked") << "double" << QJsonValue(false) << "User blocked"
                                << ""
                                << "login";
  // A message without a special meaning is shown to the player as it came.
  QTest::newRow("another text") << "kr" << QJsonValue(false) << "Draw closed"
                                << "Draw closed"
                                << "lobby";
  // The text true is no boolean, so the reply is not accepted. With an empty message the status
  // line also stays as it was.
  QTest::newRow("status as text true") << "joker" << QJsonValue("true") << ""
                                       << ""
                                       << "lobby";
  // The number 1 is not converted to true either.
  QTest::newRow("status 1") << "card52" << QJsonValue(1) << ""
                            << ""
                            << "lobby";
  QTest::newRow("status missing") << "hrs" << QJsonValue(QJsonValue::Undefined) << ""
                                  << ""
                                  << "lobby";
}

void TestLaunchers::refusals() {
  QFETCH(QString, prefix);
  QFETCH(QJsonValue, status);
  QFETCH(QString, message);
  QFETCH(QString, statusLine);
  QFETCH(QString, screen);
  Fixture f;
  // Gives the status line a known text, so that a refusal without a message can be seen to leave
  // it alone.
  f.t.find("error_txt").setText("before");
  QJsonObject r = startReply(prefix);
  if (status.isUndefined())
    r.remove("status");
  else
    r["status"] = status;
  r["message"] = message;
  f.start(prefix, r);
  QCOMPARE(f.t.host->shown(), screen);
  // The status line is looked up on the lobby, so it is compared just for the rows that stay
  // there.
  if (screen == "lobby") QCOMPARE(f.t.find("error_txt").text(), statusLine.isEmpty() ? QString("before") : statusLine);
  QVERIFY(!countdownOf(f.groups, prefix).running());
  // The reply carries a credit of its own, so the lobby's 1500 shows that a refused start takes
  // none of it.
  QCOMPARE(f.t.state().game_balance, 1500.0);
}

// What an unreadable reply leads to depends on the game: fun target, 52 card and ping pong drop it
// and stay in the lobby, while the others here go to the login screen.
void TestLaunchers::unreadableReplies_data() {
  QTest::addColumn<QString>("prefix");
  // Besides a plain key to remove, the column can hold a small instruction: text:KEY puts a word
  // into a number list and value:KEY=TEXT sends that text as the value.
  QTest::addColumn<QString>("removeKey");  // "" with `text` as the whole body
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("screen");
  QTest::newRow("not json, fun target drops") << "fortune"
                                              << ""
                                              << "<html>"
                                              << "lobby";
  QTest::newRow("not json, 52 card drops") << "card52"
                                           << ""
                                           << "oops"
                                           << "lobby";
  QTest::newRow("not json, ping pong drops") << "pingpong"
                                             << ""
                                             << "{"
                                             << "lobby";
  // An empty array is valid JSON but no object, so it counts as unreadable too.
  QTest::newRow("not json, double chance to login") << "double"
                                                    << ""
                                                    << "[]"
                                                    << "login";
  QTest::newRow("no next draw, 16 card") << "ace"
                                         << "next_draw"
                                         << ""
                                         << "login";
  QTest::newRow("no history, jeeto joker") << "joker"
                                           << "history"
                                           << ""
                                           << "login";
  QTest::newRow("no credit, khelo rashi") << "kr"
                                          << "credit"
                                          << ""
                                          << "login";
  QTest::newRow("no elapsed, titli sorat") << "LJ"
                                           << "time"
                                           << ""
                                           << "login";
  QTest::newRow("no game_time, andar bahar") << "ab"
                                             << "game_time"
                                             << ""
                                             << "login";
  // A short limit list is accepted, as the next test shows, but an entry that is no number makes
  // the whole reply unreadable.
  QTest::newRow("text in a limit list, 52 card drops") << "card52"
                                                       << "text:max_limit"
                                                       << ""
                                                       << "lobby";
  QTest::newRow("text in a limit list, double") << "double"
                                                << "text:double_limit"
                                                << ""
                                                << "login";
  // JSON has no infinite numbers, so the value goes out as the text inf. A cycle without an end
  // would give the countdown no usable length.
  QTest::newRow("endless cycle, andar bahar") << "ab"
                                              << "value:game_time=inf"
                                              << ""
                                              << "login";
  QTest::newRow("elapsed not a number, ping pong drops") << "pingpong"
                                                         << "value:fortune_time=nan"
                                                         << ""
                                                         << "lobby";
  // A finite value below zero counts as nothing gone, as in countdownLength. Minus infinity must
  // be refused and not held to zero like those.
  QTest::newRow("elapsed endless, horse race") << "hrs"
                                               << "value:time=-inf"
                                               << ""
                                               << "login";
}

void TestLaunchers::unreadableReplies() {
  QFETCH(QString, prefix);
  QFETCH(QString, removeKey);
  QFETCH(QString, text);
  QFETCH(QString, screen);
  Fixture f;
  const GameGroups& g = f.groups;
  // A copy and not a reference, so that it can be compared with the group after the reply.
  const Numbers fortuneBefore = g.fortune.fortune_history;
  QVERIFY(f.t.press(iconOf(prefix)));
  QString body = text;
  if (body.isEmpty()) {
    QJsonObject r = startReply(prefix);
    // Examples of the cutting: text:max_limit gives the key max_limit, and value:time=-inf gives
    // the key time with the text -inf.
    if (removeKey.startsWith("short:"))
      r[removeKey.mid(6)] = filled(3, 1);
    else if (removeKey.startsWith("text:"))
      r[removeKey.mid(5)] = QJsonArray{1, "two", 3};
    else if (removeKey.startsWith("value:"))
      r[removeKey.mid(6).section('=', 0, 0)] = removeKey.section('=', 1);
    else
      r.remove(removeKey);
    body = json(r);
  }
  QVERIFY(f.t.answerLast("start", body));
  QCOMPARE(f.t.host->shown(), screen);
  QVERIFY(!countdownOf(f.groups, prefix).running());
  QCOMPARE(f.t.state().game_balance, 1500.0);  // nothing half-written
  // Fun target's history is compared in every row; it tells most in that game's own row, where a
  // half-read reply would have changed it.
  QCOMPARE(g.fortune.fortune_history, fortuneBefore);
}

// Double chance has three limit lists, so its rows use the reply's key as the name, while the
// other games use their prefix. Any other name gives the horse race's list.
Numbers& limitsOf(GameGroups& g, const QString& key) {
  if (key == "fortune") return g.fortune.fortune_maxValues;
  if (key == "andar_limit") return g.doubles.doubles_andarMaxValues;
  if (key == "bahar_limit") return g.doubles.doubles_baharMaxValues;
  if (key == "double_limit") return g.doubles.doubles_maxValues;
  if (key == "joker") return g.joker.joker_maxValues;
  return g.hrs.hrs_maxValues;
}

// A limit list shorter than the board, or none, is no fault of the reply: the positions it does
// not cover have no limit (and refuse stakes on the board), and the game is entered as usual.
void TestLaunchers::shortAndMissingLimitsEnterTheGame_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QJsonValue>("limits");
  // An undefined value stands for a key that is not sent at all, as opposed to the null in the
  // bahar row, which is sent.
  const QJsonValue absent = QJsonValue(QJsonValue::Undefined);
  QTest::newRow("fun target, three of ten") << "fortune"
                                            << "max_limit"
                                            << "fortune" << QJsonValue(filled(3, 50));
  // One entry short of the board catches a length check that is off by one; the 99 of 100 below
  // does the same.
  QTest::newRow("jeeto joker, 18 of 19") << "joker"
                                         << "max_limit"
                                         << "joker" << QJsonValue(filled(18, 40));
  QTest::newRow("double chance, 99 of 100") << "double"
                                            << "double_limit"
                                            << "double_limit" << QJsonValue(filled(99, 30));
  QTest::newRow("double chance, no andar limits") << "double"
                                                  << "andar_limit"
                                                  << "andar_limit" << absent;
  QTest::newRow("double chance, null bahar limits") << "double"
                                                    << "bahar_limit"
                                                    << "bahar_limit" << QJsonValue();
  QTest::newRow("horse race, no limits") << "hrs"
                                         << "max_limit"
                                         << "hrs" << absent;
  QTest::newRow("horse race, empty list") << "hrs"
                                          << "max_limit"
                                          << "hrs" << QJsonValue(QJsonArray());
}

void TestLaunchers::shortAndMissingLimitsEnterTheGame() {
  QFETCH(QString, prefix);
  QFETCH(QString, key);
  QFETCH(QString, field);
  QFETCH(QJsonValue, limits);
  Numbers expected;  // the list as sent, or none
  // toArray gives an empty array for an undefined or null value, so those rows expect an empty
  // list.
  for (const QJsonValue& v : limits.toArray()) expected << v.toDouble();
  Fixture f;
  // Five entries of 999 match none of the rows, so old limits left in place, or merged with the
  // new ones, fail the comparison.
  limitsOf(f.groups, field) = Numbers(5, 999);  // an earlier visit's limits go
  QJsonObject r = startReply(prefix);
  if (limits.isUndefined())
    r.remove(key);
  else
    r[key] = limits;
  f.start(prefix, r);
  QCOMPARE(f.t.host->shown(), shell::launchers(*f.t.host).row(prefix)->screen);
  // The list must be stored at the length it was sent, neither filled up to the board's size nor
  // cut.
  QCOMPARE(limitsOf(f.groups, field), expected);
  QVERIFY(countdownOf(f.groups, prefix).running());
  QCOMPARE(f.t.state().game_balance, 875.5);
}

// History is only shown: no value in it makes a start reply unreadable, so none shows the login
// screen. A draw not made (null), and any entry that is no number, is kept as NaN.
void TestLaunchers::historyValuesEnterTheGame_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QJsonValue>("list");
  // The bad entry stands between two good ones, so the reader has to get past it and cannot just
  // stop at the end.
  const QJsonValue withNull(QJsonArray{3, QJsonValue(), 4});
  const QJsonValue withText(QJsonArray{3, "x", 4});
  QTest::newRow("double chance, null digit") << "double" << "double_history_andar" << withNull;
  QTest::newRow("double chance, text number") << "double" << "double_history" << withText;
  QTest::newRow("double chance, multiplier 20") << "double" << "history_bonus" << QJsonValue(QJsonArray{20, 1, 1});
  QTest::newRow("double chance, null multiplier") << "double" << "history_bonus" << withNull;
  // Times are texts, so a null among them is a different case from a null among numbers.
  QTest::newRow("double chance, null time") << "double" << "history_time" << QJsonValue(QJsonArray{"10:30", QJsonValue()});
  QTest::newRow("titli sorat, null draw") << "LJ" << "history" << withNull;
  QTest::newRow("titli sorat, null bonus") << "LJ" << "fortune_history_bonus" << withNull;
  QTest::newRow("titli sorat, null time") << "LJ" << "fortune_history_time" << QJsonValue(QJsonArray{QJsonValue()});
  QTest::newRow("horse race, null draw") << "hrs" << "history" << withNull;
  QTest::newRow("ping pong, text draw") << "pingpong" << "fortune_history" << withText;
  QTest::newRow("khelo rashi, null draw") << "kr" << "history" << withNull;
}

// Each row spoils one list of a good reply. The test asks whether the game is entered and its
// countdown runs; the stored values are not compared.
void TestLaunchers::historyValuesEnterTheGame() {
  QFETCH(QString, prefix);
  QFETCH(QString, key);
  QFETCH(QJsonValue, list);
  Fixture f;
  QJsonObject r = startReply(prefix);
  r[key] = list;
  f.start(prefix, r);
  QCOMPARE(f.t.host->shown(), shell::launchers(*f.t.host).row(prefix)->screen);
  QVERIFY(countdownOf(f.groups, prefix).running());
}

// The popup column says whether the error box opens. Andar bahar is the one game here that stays
// silent.
void TestLaunchers::transportErrors_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<bool>("refused");
  QTest::addColumn<bool>("popup");
  QTest::newRow("transport error") << "fortune" << false << true;
  QTest::newRow("refused connection") << "LJ" << true << true;
  QTest::newRow("andar bahar shows nothing") << "ab" << false << false;
}

void TestLaunchers::transportErrors() {
  QFETCH(QString, prefix);
  QFETCH(bool, refused);
  QFETCH(bool, popup);
  Fixture f;
  QVERIFY(f.t.press(iconOf(prefix)));
  // Keeps the request's index so that the error goes to this very request.
  const int i = f.t.lastRequest("start");
  // The scripted server has two ways to fail, a refused connection and an error on the way, and
  // both must lead to the same popup.
  QVERIFY(refused ? f.t.http.refuse("no", i) : f.t.http.fail("down", i));
  QCOMPARE(f.t.find("errorPopup").visible(), popup);
  QCOMPARE(f.t.host->shown(), QString("lobby"));
  // Closing the error box quits the terminal, so okBtn here is more than a way back to the lobby.
  if (popup) {
    QVERIFY(f.t.press("okBtn"));
    QVERIFY(f.t.kiosk.quitted);
  }
}

void TestLaunchers::repliesAfterTheLobbyAreDropped() {
  Fixture f;
  // Khelo Rashi first, then Fun Target twice; Fun Target's first reply leaves the lobby.
  QVERIFY(f.t.press("kheloRashi_icon"));
  // The index is noted at once, because lastRequest will point to the later presses by the time
  // this reply is sent.
  const int kr = f.t.lastRequest("start");
  QVERIFY(f.t.press("funtarget_icon"));
  QVERIFY(f.t.press("funtarget_icon"));
  QCOMPARE(f.t.http.indexesOf("start").size(), 3);
  const int ft2 = f.t.lastRequest("start");
  // The two presses of the same icon follow each other directly, so the first one's request sits
  // just before ft2.
  QVERIFY(f.t.http.answer(json(startReply("fortune")), ft2 - 1));
  QCOMPARE(f.t.host->shown(), QString("fortune"));
  // The address of the timer tells whether a later reply built a new countdown, even one with the
  // same length.
  const auto* firstTimer = f.groups.fortune.fortuneTimer.timer().get();

  QJsonObject second = startReply("fortune");
  // With 100 seconds gone, a reply that was taken would leave 80 seconds. The group must keep the
  // first reply's 150.
  second["fortune_time"] = 100;
  QVERIFY(f.t.http.answer(json(second), ft2));
  QCOMPARE(f.groups.fortune.fortuneTimer.timer().get(), firstTimer);
  QCOMPARE(f.groups.fortune.fortune_time_left, 150.0);

  // A late Khelo Rashi reply no longer starts a hidden countdown under Fun Target.
  QVERIFY(f.t.http.answer(json(startReply("kr")), kr));
  QVERIFY(!f.groups.kr.kr_timer.running());
  QCOMPARE(f.t.host->shown(), QString("fortune"));

  // Nor does a late refusal, or a late network error.
  f.t.host->show(shell::screens::lobby);
  QVERIFY(f.t.press("andarBahar_Icon"));
  QVERIFY(f.t.press("Tamba_Horse"));
  const int hrs = f.t.lastRequest("start");
  f.t.host->show(games::screens::fortune);
  // This message would bring up the login screen if it were acted on, so staying on fun target
  // proves that it was dropped. The index hrs - 1 is the andar bahar request.
  QJsonObject blocked{{"status", false}, {"message", "User blocked"}};
  QVERIFY(f.t.http.answer(json(blocked), hrs - 1));
  QCOMPARE(f.t.host->shown(), QString("fortune"));
  QVERIFY(f.t.http.fail("down", hrs));
  // Goes back to the lobby because the popup belongs to that screen; it must not have been opened
  // unseen.
  f.t.host->show(shell::screens::lobby);
  QVERIFY(!f.t.find("errorPopup").visible());
}

// Starts with eight old draws and receives three. Were the lists written entry by entry over the
// old ones, five of the old draws would remain behind the new.
void TestLaunchers::jokerHistoryReplacedWhole() {
  Fixture f;
  f.groups.joker.joker_history = Numbers(8, 99);
  f.groups.joker.joker_history_time = QStringList(8, "09:00");
  f.groups.joker.joker_history_bonus = Numbers(8, 5);
  QJsonObject r = startReply("joker");
  QJsonArray three;
  for (int i = 0; i < 3; ++i)
    three.append(QJsonObject{{"win_no", 11 + i}, {"draw_time", "10:0" + QString::number(i)}, {"bonus", 1}});
  r["history"] = three;
  f.start("joker", r);
  QCOMPARE(f.groups.joker.joker_history, (Numbers{11, 12, 13}));
  QCOMPARE(f.groups.joker.joker_history_time, (QStringList{"10:00", "10:01", "10:02"}));
  QCOMPARE(f.groups.joker.joker_history_bonus, (Numbers{1, 1, 1}));
}

void TestLaunchers::gameHooksDriveTheCountdown() {
  Fixture f;
  auto& g = f.groups.fortune;
  // Without a game handler a tick keeps the seconds remaining.
  f.start("fortune", startReply("fortune"));
  // Three ticks from 150 leave 147.
  f.t.advance(3000);
  QCOMPARE(g.fortune_time_remaining, 147.0);

  // A game's handler, set later, runs from the next tick on.
  QList<int> ticks;
  g.fortuneTimer.onTick = [&](int n) { ticks << n; };
  f.t.advance(2000);
  // The handler receives the number of ticks since the start: three passed before it was set, so
  // its first two are 4 and 5.
  QCOMPARE(ticks, (QList<int>{4, 5}));
  // A game's handler takes the place of the built-in step, so the remaining seconds stand still
  // unless the handler counts them down.
  QCOMPARE(g.fortune_time_remaining, 147.0);
  // The handler refers to the local list, which is destroyed before the fixture, so it is taken
  // off first.
  g.fortuneTimer.onTick = nullptr;
}

// Two countdowns of the same game must not tick side by side, or the seconds would run down twice
// as fast.
void TestLaunchers::aNewStartStopsTheOldCountdown() {
  Fixture f;
  auto& g = f.groups.kr;
  int ticks = 0;
  // Set before the first start, this handler has to survive both starts, since each of them gives
  // the countdown a new timer.
  g.kr_timer.onTick = [&](int) { ++ticks; };
  f.start("kr", startReply("kr"));
  // Holds on to the first timer, so that it can still be examined after the second start has put
  // another in its place.
  auto old = g.kr_timer.timer();
  f.t.advance(2000);
  QCOMPARE(ticks, 2);
  // The icon can be pressed in the lobby, so a second start has to go back there first. Leaving
  // the game's screen does not by itself count as stopping the countdown here.
  f.t.host->show(shell::screens::lobby);
  QJsonObject r = startReply("kr");
  r["time"] = 100;
  f.start("kr", r);
  QVERIFY(!old->running());
  // The old timer must lose its tick handler as well as stop, so that it cannot drive the group if
  // it is run again.
  QVERIFY(!old->hasTick(g.kr_timer.tickName()));
  // 120 seconds less the 100 gone, where the first start had 90 left.
  QCOMPARE(g.kr_time_left, 20.0);
  f.t.advance(1000);
  QCOMPARE(ticks, 3);  // one tick a second, from the new countdown only
}

// Covers the two callbacks that the launch table puts into a game's entry: takeStartReply, for a
// restart inside the game, and resetState, for going back to the start values.
void TestLaunchers::entriesResetAndTakeReplies() {
  Fixture f;
  QCOMPARE(f.t.host->games().size() >= 10, true);
  const shell::GameEntry* e = f.t.host->gameById("118");
  QVERIFY(e);
  QCOMPARE(e->screen, QString("fortune"));
  QCOMPARE(e->claimField, QString("fortune_claim_txt"));
  bool hooked = false;
  f.groups.fortune.fortuneTimer.onComplete = [&] { hooked = true; };

  // A game's own restart takes its reply without changing the screen.
  QVERIFY(e->takeStartReply(startReply("fortune")));
  QCOMPARE(f.t.host->shown(), QString("lobby"));
  QVERIFY(f.groups.fortune.fortuneTimer.running());
  QJsonObject bad = startReply("fortune");
  bad.remove("fortune_time");
  // An unreadable reply is reported by the return value, so callers have to check it.
  QVERIFY(!e->takeStartReply(bad));

  // The reset stops the countdown and clears the history, and fortune_joker goes back to 1, not 0.
  e->resetState();
  QVERIFY(!f.groups.fortune.fortuneTimer.running());
  QVERIFY(f.groups.fortune.fortune_history.isEmpty());
  QCOMPARE(f.groups.fortune.fortune_joker, 1.0);
  QVERIFY(f.groups.fortune.fortuneTimer.onComplete);  // the game's handlers stay hooked
  // 200 seconds is well past the 150 that the countdown had left, so a timer that was not really
  // stopped would have completed by now.
  f.t.advance(200000);
  QVERIFY(!hooked);
  // The fixture has already reset the horse race, whose timer then has a repeat count of 0. The -1
  // makes the comparison fail if the entry has no resetState.
  QCOMPARE(f.t.host->gameById("69")->resetState ? f.groups.hrs.hrs_gameTimer.timer()->repeatCount() : -1, 0);

  // Khelo Rashi's group goes back to its start values, the numbers the screen keeps included.
  auto& kr = f.groups.kr;
  // Three different fields get the same value, so any one that the reset leaves out still reads 5
  // below.
  kr.kr_previous_total = kr.kr_bonus = kr.kr_game_count = 5;
  kr.kr_history = {1, 2};
  f.t.host->gameById("102")->resetState();
  QCOMPARE(kr.kr_previous_total, 0.0);
  QCOMPARE(kr.kr_bonus, 0.0);
  QCOMPARE(kr.kr_game_count, 0.0);
  QVERIFY(kr.kr_history.isEmpty());
  // After a reset Khelo Rashi's timer has one repeat, unlike the horse race's 0, and is not
  // running.
  QCOMPARE(kr.kr_timer.timer()->repeatCount(), 1);
  QVERIFY(!kr.kr_timer.running());
}

void TestLaunchers::aGamesOwnEntryTakesItsReply() {
  // With every game installed, a game that registered its own entry takes the reply itself.
  TestTerminal t;
  int taken = 0;
  // Copies the registered entry, so that screen, id and prefix stay the same. The same prefix
  // makes registerGame replace the entry and not add another.
  shell::GameEntry own = *t.host->gameById("69");
  // The comma operator counts the call first and then returns the reply's status as the result.
  own.takeStartReply = [&](const QJsonObject& r) { return ++taken, r.value("status").toBool(); };
  t.host->registerGame(own);
  enterLobby(t);
  QVERIFY(t.press("Tamba_Horse"));
  QVERIFY(t.answerLast("start", json(startReply("hrs"))));
  // The reply must reach the game once, not once from the entry and again from the launcher.
  QCOMPARE(taken, 1);
  QCOMPARE(t.host->shown(), QString("hrs"));
  // The launch table's own reader would have started this countdown. It stands still, so the
  // entry's reader ran instead, while the launcher still changed the screen.
  QVERIFY(!testsupport::gameGroups(*t.host).hrs.hrs_gameTimer.running());

  // An entry that cannot take the reply counts as an unreadable reply.
  own.takeStartReply = [](const QJsonObject&) { return false; };
  t.host->registerGame(own);
  t.host->show(shell::screens::lobby);
  QVERIFY(t.press("Tamba_Horse"));
  QVERIFY(t.answerLast("start", json(startReply("hrs"))));
  // The horse race is one of the games whose unreadable replies lead to login, so a false from its
  // entry has to end there too.
  QCOMPARE(t.host->shown(), QString("login"));
}

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"

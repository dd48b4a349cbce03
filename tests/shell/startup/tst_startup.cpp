// The start-up: what every showing of the login screen puts back, makes and connects.
#include "platform/timing/repeat_timer.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "shell/startup/sounds/shared_sounds.h"
#include "tests/support/terminal/test_terminal.h"

#include <QtTest>

using testsupport::TestTerminal;

// Every slot builds its own TestTerminal, shows the login screen through its host and reads the
// outcome from what the terminal records: kiosk calls, scanner sockets, sounds and requests.
// Nothing is shared between slots, so they can run alone or in any order.
class TestStartUp : public QObject {
  Q_OBJECT

 private slots:
  void kioskAndScannerEveryRun();
  void gamesResetInOrder();
  void runningCountdownStoppedBeforePlaceholder();
  void sharedSoundsMade();
  void loginScreenPlacedState();
  void registrationWindow();
};

void TestStartUp::kioskAndScannerEveryRun() {
  TestTerminal t;
  // Each count is compared with the number of the run, so one showing must add exactly one call of
  // each kind. A start-up that did its work at the first showing alone would fail at run 2, with 1
  // against 2.
  for (int run = 1; run <= 3; ++run) {
    t.host->show(shell::screens::login);
    QCOMPARE(t.kiosk.awakeCalls, run);
    QCOMPARE(t.kiosk.securityCalls, run);
    QCOMPARE(t.kiosk.fitCalls, run);
    QCOMPARE(t.scannerSockets.size(), run);  // a new connection each run
    QVERIFY(!t.scanner->scannerConnected());
  }
  QCOMPARE(t.state().server_ip, QString("127.0.0.1"));
  // Changed between two showings, so the test passes only if the start-up reads the setting again
  // instead of keeping the address of the first run.
  t.settings.set("classic-server", "10.0.0.9");
  t.host->show(shell::screens::login);
  QCOMPARE(t.state().server_ip, QString("10.0.0.9"));
  QCOMPARE(t.state().andar_bahar_classic_server_port, 1947.0);
  QCOMPARE(t.state().idPositions.size(), 17);
}

void TestStartUp::gamesResetInOrder() {
  TestTerminal t;
  QStringList order;
  // Registered out of order, plus one the start-up does not name: each is reset once per run,
  // in the start-up's order, the unnamed one last.
  for (const char* p : {"ab", "extra", "kr", "pingpong", "hrs", "LJ", "card52", "ace", "double", "joker", "fortune"}) {
    shell::GameEntry g;
    g.prefix = QString::fromLatin1(p);
    g.screen = g.prefix;
    // The prefix is copied because g ends with each turn of the loop. The list and the terminal
    // are held by reference, so both must outlive the showings that run this callback.
    g.resetState = [&order, prefix = g.prefix, &t] {
      order << prefix;
      // These three checks look at the state in the middle of the start-up: the field must already
      // be back at its starting value when that game's turn comes. Checking after show() could not
      // tell which came first. A failed QCOMPARE here leaves the callback, not the test.
      if (prefix == "joker") QCOMPARE(t.state().next_draw_time2, QString());
      if (prefix == "hrs") QCOMPARE(t.state().time_fix, 0.0);
      if (prefix == "ab") QCOMPARE(t.state().game_time, 90.0);
    };
    t.host->registerGame(g);
  }
  // Values unlike the starting ones, so the checks in the callbacks cannot pass on untouched
  // state. They are set before the first showing; the second checks the order again.
  t.state().next_draw_time2 = "x";
  t.state().time_fix = 7;
  t.state().game_time = 40;
  t.host->show(shell::screens::login);
  const QStringList expected{"fortune", "joker",    "double", "ace", "card52", "LJ",
                             "hrs",     "pingpong", "kr",     "ab",  "extra"};
  QCOMPARE(order, expected);
  // Without this the list would hold both runs, 22 names against the 11 expected.
  order.clear();
  t.host->show(shell::screens::login);
  QCOMPARE(order, expected);
}

void TestStartUp::runningCountdownStoppedBeforePlaceholder() {
  // A game's countdown still running when the login screen is shown: its reset (run by the
  // start-up) stops it, so its ticks end there.
  TestTerminal t;
  std::shared_ptr<platform::RepeatTimer> countdown = t.scheduler.makeTimer(1000, 120);
  int ticks = 0;
  // Only this first timer gets a tick handler, so ticks counts the old countdown and not the timer
  // that replaces it.
  countdown->onTick("tick", [&ticks](int) { ++ticks; });
  countdown->start();
  shell::GameEntry g;
  g.prefix = "fortune";
  g.screen = games::screens::fortune;
  // countdown is captured by reference, so the reset reaches the timer that is running. It must
  // stop it before the assignment, after which this variable no longer leads to the old timer.
  g.resetState = [&countdown, &t] {
    countdown->stop();
    countdown = t.scheduler.makeTimer(1, 1);
  };
  t.host->registerGame(g);
  t.advance(3000);
  QCOMPARE(ticks, 3);
  t.host->show(shell::screens::login);
  // At one tick per 1000 ms, a countdown left running would add ten ticks here and make 13.
  t.advance(10000);
  QCOMPARE(ticks, 3);
  // This looks at the replacement made in the reset, which has not been started.
  QVERIFY(!countdown->running());
}

void TestStartUp::sharedSoundsMade() {
  TestTerminal t;
  QStringList played;
  // Set before the first showing, so a sound played by the start-up itself would also land in the
  // list and upset the last check.
  t.sounds.setObserver([&played](const platform::SoundEvent& e) {
    if (e.kind == platform::SoundEvent::Kind::Play) played << e.name;
  });
  // The reference is taken before the start-up and used after it: the same object is filled in
  // place. The empty clickSnd shows that asking for the sounds does not make them.
  auto& s = shell::sharedSounds(*t.host);
  QVERIFY(!s.clickSnd);
  t.host->show(shell::screens::login);
  // The table points at the owning pointers and takes no ownership. A sound name does not identify
  // a field: timer_snd and tripple_snd share one, as do fortune_noMre_bets_snd and no_more_bets.
  const std::pair<const std::unique_ptr<platform::Sound>*, const char*> table[] = {
      {&s.clickSnd, "click_snd"},
      {&s.you_winsound, "finalbell"},
      {&s.selectSnd, "selectSound"},
      {&s.clear_sound, "clearsnd"},
      {&s.click_sound, "clicksnd"},
      {&s.coin_snd, "coin_sound"},
      {&s.bet_snd, "bet_sound"},
      {&s.timer_snd, "tripple_sound"},
      {&s.win_snd, "win_sound"},
      {&s.for_wheel_end_snd, "for_wheel_end"},
      {&s.tripple_snd, "tripple_sound"},
      {&s.tripple_coin_snd, "tripple_coin"},
      {&s.fortune_timer_snd, "tic_sound"},
      {&s.coin_clickSnd, "coin_click_snd"},
      {&s.ticket1, "got_my_ticket"},
      {&s.cling_snd, "cling_sound"},
      {&s.fortune_noMre_bets_snd, "no_more_sound"},
      {&s.place_your_bets, "place_bet_sound"},
      {&s.no_more_bets, "no_more_sound"},
  };
  for (const auto& [field, name] : table) {
    QVERIFY2(*field, name);
    QCOMPARE((*field)->name(), QString::fromLatin1(name));
  }
  platform::Sound* click = s.clickSnd.get();
  t.host->show(shell::screens::login);
  QCOMPARE(s.clickSnd.get(), click);  // kept, so a game never holds a dead one
  t.click("submit_btn");
  // Exactly one play after two showings: a click connected again at each showing would give two
  // entries.
  QCOMPARE(played, QStringList{"click_snd"});
}

void TestStartUp::loginScreenPlacedState() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  QCOMPARE(t.find("hindi").text(), QString("hello"));
  QVERIFY(!t.find("version_available").visible());
  QVERIFY(!t.find("registerWindow").visible());
  // wired() is asked for the handler's name, so the link is checked without running a download or
  // a login.
  QVERIFY(t.find("version_available").wired(platform::Input::Click, "downloadnewversion"));
  QVERIFY(t.find("remember_btn").wired(platform::Input::Click, "remember_password_fn"));
  QVERIFY(t.find("submit_btn").wired(platform::Input::Click, "login_fn"));
  t.click("remember_btn");
  // The look goes to 2 on the first click and back to 1 on the second, so the handler toggles.
  QCOMPARE(t.find("remember_btn").look(), 2);
  t.click("remember_btn");
  QCOMPARE(t.find("remember_btn").look(), 1);
}

void TestStartUp::registrationWindow() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  QVERIFY(t.press("createAccount"));
  QVERIFY(t.find("registerWindow").visible());
  QVERIFY(!t.find("registerWindow.error").visible());
  // Only the name is typed. Registering then shows the error, and the request count below proves
  // that the form was refused on the terminal itself.
  t.type("nameTxt", "newbie");
  QVERIFY(t.press("registerBtn"));
  QVERIFY(t.find("registerWindow.error").visible());
  QCOMPARE(t.http.count(), 0);  // nothing is sent
  QVERIFY(t.press("errorOK"));
  // Confirming the error closes the whole registration window, not just the message.
  QVERIFY(!t.find("registerWindow").visible());
  QVERIFY(t.press("createAccount"));  // opened again as it was left
  QVERIFY(t.find("registerWindow.error").visible());
  QCOMPARE(t.find("nameTxt").text(), QString("newbie"));
  QVERIFY(t.press("registerClose"));
  QVERIFY(!t.find("registerWindow").visible());
  t.host->show(shell::screens::login);  // a new showing starts it afresh
  QVERIFY(t.press("createAccount"));
  QVERIFY(!t.find("registerWindow.error").visible());
  QCOMPARE(t.find("nameTxt").text(), QString());
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"

// The host: showing screens (placed state, then the set-up), placeholder screens, the screen
// guard, composed names, the game registry and the stop-all-sounds hook.
#include "shell/host/host.h"

#include <QCoreApplication>
#include <QTest>

using namespace shell;

namespace {
// Two game screens as their games name them.
const QString fortune = QStringLiteral("fortune");
const QString kr = QStringLiteral("kr");
}  // namespace

// Each test gets a new scheduler, stage and host from init, so screens, games and hooks added by
// one test do not reach the next.
class TstHost : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void setUpRunsOnThePlacedStateEachShow();
  void namedScreensShowTheirTitle();
  void setUpWithoutDesignKeepsThePlaceholder();
  void screenGuardAnswersForTheScreenShown();
  void findsComposedNames();
  void gameRegistry();
  void stopAllSoundsRunsTheHook();
  void partsAreOnePerHostAndEndNewestFirst();

 private:
  // Declared in the order of need: the stage uses the scheduler and the host uses both. Members
  // are destroyed in reverse, so the host would go first here too.
  std::unique_ptr<platform::VirtualScheduler> sched_;
  std::unique_ptr<platform::Stage> stage_;
  std::unique_ptr<Host> host_;
};

// Names the two game screens on top of login and lobby, which the host knows from the start;
// namedScreensShowTheirTitle relies on this order.
void TstHost::init() {
  sched_ = std::make_unique<platform::VirtualScheduler>();
  stage_ = std::make_unique<platform::Stage>(*sched_);
  host_ = std::make_unique<Host>(*sched_, *stage_);
  host_->nameScreen(fortune, "Fun Target");
  host_->nameScreen(kr, "Khelo Rashi");
}

// Takes the three apart in the reverse of their building. Objects given to deleteLater wait for an
// event loop, which does not run between tests, so their deferred deletes are sent by hand.
void TstHost::cleanup() {
  host_.reset();
  stage_.reset();
  sched_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstHost::setUpRunsOnThePlacedStateEachShow() {
  QStringList seen;
  host_->addScreen(
      screens::lobby,
      [](platform::Node& root) {
        auto* t = root.add("balance_txt");
        t->setText("placed");
        auto* b = root.add("btn");
        b->addLook({"off", QRectF(0, 0, 10, 10), {}});
        b->addLook({"on", QRectF(0, 0, 10, 10), {}});
      },
      [&] {
        // The set-up finds the controls up and placed, and wires them anew.
        seen << host_->find("balance_txt").text() + "/" + host_->find("btn").lookLabel() + "/" +
                    (host_->find("btn").wired(platform::Input::Press, "go") ? "wired" : "bare");
        // The screen already counts as shown while its set-up runs, so code called from there can
        // ask for it.
        QCOMPARE(host_->shown(), screens::lobby);
        // This line and the two after it change the text, the look and the wiring. If any change
        // outlived a show, the next entry in seen would differ from placed/off/bare.
        host_->find("balance_txt").setText("set up");
        host_->find("btn").gotoLook("on");
        host_->find("btn").on(platform::Input::Press, "go", [](const platform::InputEvent&) {});
      });
  host_->show(screens::lobby);
  QCOMPARE(host_->find("balance_txt").text(), QStringLiteral("set up"));
  host_->show(screens::login);
  host_->show(screens::lobby);
  host_->show(screens::lobby);  // shown again while shown: torn down and set up again
  // The lobby is shown three times, once after login and once over itself, and each set-up must
  // find the same placed state.
  QCOMPARE(seen, QStringList(3, "placed/off/bare"));
}

void TstHost::namedScreensShowTheirTitle() {
  QVERIFY(stage_->hasDesign(screens::login));
  host_->show(screens::login);
  QCOMPARE(host_->find("screen_name").text(), QStringLiteral("Login"));
  QCOMPARE(host_->screenTitle(fortune), QStringLiteral("Fun Target"));
  // A screen without a title answers with its own id.
  QCOMPARE(host_->screenTitle("unnamed"), QStringLiteral("unnamed"));
  // The order is the host's own two screens first, then the others as they were named.
  QCOMPARE(host_->screenIds(), (QStringList{screens::login, screens::lobby, fortune, kr}));
  // Naming a screen again keeps its place and takes the new title.
  host_->nameScreen(fortune, "Fun Target");
  QCOMPARE(host_->screenIds().size(), 4);
}

// A null design leaves the title screen in place while the set-up still runs. setSetUp replaces
// the first set-up: the count goes from 1 to 11, where running both would give 12.
void TstHost::setUpWithoutDesignKeepsThePlaceholder() {
  int setUps = 0;
  host_->addScreen(kr, nullptr, [&] { ++setUps; });
  host_->show(kr);
  QCOMPARE(setUps, 1);
  QCOMPARE(host_->find("screen_name").text(), QStringLiteral("Khelo Rashi"));
  host_->setSetUp(kr, [&] { setUps += 10; });
  host_->show(kr);
  QCOMPARE(setUps, 11);
}

void TstHost::screenGuardAnswersForTheScreenShown() {
  host_->show(fortune);
  QStringList acted;
  // A reply arriving later acts only on its own screen.
  host_->scheduler().delay(500, [&] {
    if (host_->isShown(fortune)) acted << "fortune";
  });
  host_->scheduler().delay(1500, [&] {
    if (host_->isShown(fortune)) acted << "late fortune";
  });
  // Reaches the delay at 500 ms while Fun Target is up. The one at 1500 ms falls in the next
  // advance, when the lobby has taken its place.
  sched_->advance(1000);
  host_->show(screens::lobby);
  sched_->advance(1000);
  QCOMPARE(acted, QStringList{"fortune"});
  QVERIFY(host_->isShown(screens::lobby));
  QVERIFY(!host_->isShown(fortune));
}

void TstHost::findsComposedNames() {
  host_->addScreen(fortune,
                   [](platform::Node& root) {
                     for (int v : {1, 5, 10, 50})
                       root.add(QStringLiteral("fortune_coin_%1").arg(v))->setText(QString::number(v));
                     root.add("Asingle_hst_0")->add("cell")->setText("row 0");
                   },
                   {});
  host_->show(fortune);
  // find with a number appends it to the name, so this looks up fortune_coin_50.
  QCOMPARE(host_->find("fortune_coin_", 50).text(), QStringLiteral("50"));
  // A name that is not there gives a handle that tests false, and the stage notes it as
  // screen:name, which the last check reads.
  QVERIFY(!host_->find("fortune_coin_", 2));
  // A dot steps into a child: cell is looked up inside Asingle_hst_0.
  QCOMPARE(host_->find("Asingle_hst_0.cell").text(), QStringLiteral("row 0"));
  QVERIFY(stage_->missingNames().contains("fortune:fortune_coin_2"));
}

void TstHost::gameRegistry() {
  int resets = 0;
  host_->registerGame({"fortune", fortune, "118", "fortune_claim_txt", [&] { ++resets; }, {}});
  host_->registerGame({"kr", kr, "", "kr_claim_txt", {}, {}});
  QCOMPARE(host_->games().size(), size_t(2));
  QCOMPARE(host_->gameOf(fortune)->prefix, QStringLiteral("fortune"));
  QCOMPARE(host_->gameById("118")->screen, fortune);
  QVERIFY(!host_->gameById(""));  // a game without a server id is not found by an empty id
  QVERIFY(!host_->gameById("999"));
  QVERIFY(!host_->gameOf(screens::lobby));
  // The entry keeps its callback, so the reset reaches the counter in this test.
  host_->gameOf(fortune)->resetState();
  QCOMPARE(resets, 1);
  // Registering a prefix again replaces its entry.
  host_->registerGame({"fortune", fortune, "119", "fortune_claim_txt", {}, {}});
  QCOMPARE(host_->games().size(), size_t(2));
  // Replacing the entry also drops its old server id; the id 118 must not lead to the game any
  // more.
  QVERIFY(!host_->gameById("118"));
  QCOMPARE(host_->gameById("119")->prefix, QStringLiteral("fortune"));
}

void TstHost::stopAllSoundsRunsTheHook() {
  host_->stopAllSounds();  // no hook yet: nothing happens
  int stops = 0;
  host_->setStopAllSounds([&] { ++stops; });
  host_->stopAllSounds();
  QCOMPARE(stops, 1);
}

namespace {
// Kept outside the host because the destructors below write to it while the host is being
// destroyed.
QStringList ended;
struct Groups {
  ~Groups() { ended << "groups"; }
  int value = 0;
};
// Holds a reference to Groups and reads it in its destructor, so Groups must outlive it.
struct Users {
  explicit Users(Groups& g) : groups(g) {}
  ~Users() { ended << "users:" + QString::number(groups.value); }  // still reads the groups it uses
  Groups& groups;
};
}  // namespace

void TstHost::partsAreOnePerHostAndEndNewestFirst() {
  ended.clear();
  // findInstance looks without creating, while instance makes the part at the first call and
  // returns that same one later.
  QVERIFY(!host_->findInstance<Groups>());
  Groups& g = host_->instance<Groups>();
  g.value = 7;
  QCOMPARE(&host_->instance<Groups>(), &g);
  // The argument goes to the constructor of Users. Made second, it has to be destroyed first.
  host_->instance<Users>(g);
  QCOMPARE(host_->findInstance<Groups>(), &g);
  // Ends the host early to see the order. The 7 in users:7 proves Groups was still alive then;
  // cleanup's reset of the empty pointer does nothing.
  host_.reset();
  QCOMPARE(ended, QStringList({"users:7", "groups"}));
}

QTEST_MAIN(TstHost)
#include "tst_host.moc"

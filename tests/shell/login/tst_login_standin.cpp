// Signing in on the real network stack against the stand-in game server: the demo account
// reaches the lobby, a wrong password stays on the login screen with the server's text.
#include "app/install/terminal_install.h"
#include "platform/display/stage.h"
#include "platform/display/widget_node.h"
#include "platform/kiosk/kiosk.h"
#include "platform/net/qt_http_client.h"
#include "platform/sound/sound_library.h"
#include "platform/storage/local_store.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/timing/scheduler.h"
#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "tests/tools/standin/standin_process.h"

#include <QTemporaryDir>
#include <QtTest>

class TestLoginStandin : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QString error;
    QVERIFY2(standin_.start(&error), qPrintable(error));
  }
  void signIn_data();
  void signIn();

 private:
  testsupport::StandinProcess standin_;
};

void TestLoginStandin::signIn_data() {
  QTest::addColumn<QString>("password");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("demo account") << "demo123" << true;
  QTest::newRow("wrong password") << "nope" << false;
}

void TestLoginStandin::signIn() {
  QFETCH(QString, password);
  QFETCH(bool, accepted);
  QTemporaryDir stores;
  platform::LocalStore::forgetAll();
  platform::LocalStore::setFolder(stores.path());
  platform::VirtualScheduler scheduler;
  platform::Stage stage(scheduler);
  platform::QtHttpClient http;
  platform::SoundLibrary sounds(platform::SoundLibrary::Output::Silent);
  platform::MemoryProtectedStore secrets;
  platform::RecordingKiosk kiosk;
  shell::Services services;
  services.http = &http;
  services.sounds = &sounds;
  services.secrets = &secrets;
  services.kiosk = &kiosk;
  services.random = [] { return 0.5; };
  shell::Host host(scheduler, stage, services);
  QString base = standin_.gameUrl("/").toString();
  base.chop(1);
  shell::GameServer server(http, base, host.state());
  host.services().server = &server;
  app::installTerminal(host);

  host.show(shell::screens::login);
  host.find("username_txt").setText("demo");
  host.find("password_txt").setText(password);
  auto submit = host.find("submit_btn");
  stage.deliverPointer(submit.node(), platform::Input::Click, submit.node()->scenePos());
  if (accepted) {
    QTRY_COMPARE(host.shown(), shell::screens::lobby);
    QVERIFY(!host.state().api.isEmpty());
    QCOMPARE(host.state().user_name, QString("demo"));
  } else {
    QTRY_VERIFY(host.find("submit_btn").wired(platform::Input::Click, "login_fn"));
    QCOMPARE(host.shown(), shell::screens::login);
    QVERIFY(!host.find("error_txt").text().isEmpty());
    QVERIFY(host.find("error_txt").text() != "Loading ... ");
    QVERIFY(host.state().api.isEmpty());
  }
  platform::LocalStore::forgetAll();
}

QTEST_MAIN(TestLoginStandin)
#include "tst_login_standin.moc"

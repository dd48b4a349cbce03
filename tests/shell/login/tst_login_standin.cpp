// Signing in on the real network stack against the stand-in game server: the demo account
// reaches the lobby, a wrong password stays on the login screen with the server's text.
#include "platform/storage/memory_protected_store.h"
#include "tests/shell/login/standin_login_host.h"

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
  platform::MemoryProtectedStore secrets;
  StandinLoginHost t(standin_, secrets);
  auto& host = *t.host;

  host.show(shell::screens::login);
  host.find("username_txt").setText("demo");
  host.find("password_txt").setText(password);
  t.click("submit_btn");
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
}

QTEST_MAIN(TestLoginStandin)
#include "tst_login_standin.moc"

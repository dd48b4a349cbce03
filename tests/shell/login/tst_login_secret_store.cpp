// Signing in with "Remember me" against the stand-in, with the desktop's secret store in a state
// where it could keep the password only behind a system dialog: no store at all, one without a
// default collection (run under scripts/keyring-session --none / --no-default), or with
// KEYCHAIN_LOCKED=1 one whose default collection locks after a remembered login. No dialog is
// asked for, every login completes at once, the password is simply not remembered, and the
// trace says so once.
#include "platform/storage/keychain_store.h"
#include "platform/trace/trace.h"
#include "tests/platform/storage/keychain_wait.h"
#include "tests/shell/login/standin_login_host.h"

#include <QtTest>

namespace {
QStringList traced;
void collect(const QString& line) { traced << line; }
int notRemembered() { return traced.filter(QStringLiteral("not remembered")).size(); }
}  // namespace

class TestLoginSecretStore : public QObject {
  Q_OBJECT

 private slots:
  void rememberedLoginWithoutADialog();
};

void TestLoginSecretStore::rememberedLoginWithoutADialog() {
  testsupport::StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  PromptWatch watch;
  QVERIFY(watch.started());
  platform::setTraceSink(&collect);

  platform::KeychainStore secrets;
  StandinLoginHost t(standin, secrets);
  auto& host = *t.host;
  auto click = [&](const char* name) { t.click(name); };
  // Signs in as typed with the remember box as given; the time until the lobby shows.
  auto signIn = [&](bool remember) -> qint64 {
    host.find("username_txt").setText("demo");
    host.find("password_txt").setText("demo123");
    if ((host.find("remember_btn").look() == 2) != remember) click("remember_btn");
    QElapsedTimer clock;
    clock.start();
    click("submit_btn");
    if (!QTest::qWaitFor([&] { return host.isShown(shell::screens::lobby); }, 5000)) return -1;
    const qint64 took = clock.elapsed();
    QTest::qWait(500);  // the secret store's answer to the submit
    return took;
  };
  auto loginScreenPassword = [&] {
    host.show(shell::screens::login);
    QTest::qWait(800);  // the remembered password would have come by now
    return host.find("password_txt").text();
  };

  host.show(shell::screens::login);
  if (qEnvironmentVariable("KEYCHAIN_LOCKED") == "1") {
    // Remembered while the store is open; then the desktop locks it.
    QVERIFY(signIn(true) >= 0);
    QCOMPARE(loginScreenPassword(), QString("demo123"));
    QCOMPARE(notRemembered(), 0);
    QVERIFY(lockDefaultCollection());
    QCOMPARE(loginScreenPassword(), QString());
  }

  const qint64 remembered = signIn(true);
  QVERIFY2(remembered >= 0 && remembered < 1000, qPrintable(QString::number(remembered)));
  QCOMPARE(loginScreenPassword(), QString());  // not remembered
  QCOMPARE(host.find("username_txt").text(), QString("demo"));
  QCOMPARE(host.find("remember_btn").look(), 2);
  const qint64 forgotten = signIn(false);
  QVERIFY2(forgotten >= 0 && forgotten < 1000, qPrintable(QString::number(forgotten)));

  QCOMPARE(notRemembered(), 1);
  QVERIFY(!traced.join('\n').contains("demo123"));
  QCOMPARE(watch.prompts(), QStringList());
  platform::setTraceSink(nullptr);
}

QTEST_MAIN(TestLoginSecretStore)
#include "tst_login_secret_store.moc"

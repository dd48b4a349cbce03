// Runs under scripts/keyring-session with a secret store that cannot keep a secret without a
// dialog: none on the bus (--none), one without a default collection (--no-default), or, with
// KEYCHAIN_LOCKED=1, one holding the remembered password of an earlier run in a default
// collection then locked.
// Every call ends Unavailable at once, without a prompt, and the trace says why once.
#include <QtTest>

#include "keychain_wait.h"
#include "platform/storage/keychain_store.h"
#include "platform/trace/trace.h"

using platform::KeychainStore;
using Outcome = platform::ProtectedResult::Outcome;

namespace {
QStringList traced;
void collect(const QString& line) { traced << line; }
}  // namespace

class TestKeychainAbsent : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    traced.clear();
    platform::setTraceSink(&collect);
  }
  void cleanup() { platform::setTraceSink(nullptr); }

  // With KEYCHAIN_WRITE_ONLY set: stores it as the remembered password, for a later run.
  void rememberOnly() {
    const QString secret = qEnvironmentVariable("KEYCHAIN_WRITE_ONLY");
    if (secret.isEmpty()) QSKIP("only as the earlier run of the locked case");
    KeychainStore store(5000);
    auto written = answerOf([&](auto cb) { store.write("zentavo_remember", "password", secret, cb); });
    QVERIFY(written);
    QVERIFY2(written->ok(), qPrintable(written->reason));
  }

  void passwordIsNotRemembered() {
    if (qEnvironmentVariableIsSet("KEYCHAIN_WRITE_ONLY")) QSKIP("the earlier run only remembers");
    const QString secret = "Unf0rgettable-Secret";
    PromptWatch watch;
    QVERIFY(watch.started());
    KeychainStore store(5000);
    if (qEnvironmentVariable("KEYCHAIN_LOCKED") == "1") {
      // The earlier run is another process, as after a restart.
      QProcess earlier;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("KEYCHAIN_WRITE_ONLY", "earlier");
      env.remove("KEYCHAIN_LOCKED");
      earlier.setProcessEnvironment(env);
      earlier.start(QCoreApplication::applicationFilePath(), {"rememberOnly"});
      QVERIFY(earlier.waitForFinished(20000));
      QCOMPARE(earlier.exitCode(), 0);
      QVERIFY(lockDefaultCollection());
    }
    QElapsedTimer clock;
    clock.start();
    // In the login's order: read when the login screen shows, write or remove at the submit.
    auto read = answerOf([&](auto cb) { store.read("zentavo_remember", "password", cb); });
    QVERIFY(read);
    QCOMPARE(read->outcome, Outcome::Unavailable);
    QVERIFY(read->secret.isEmpty());

    auto written = answerOf([&](auto cb) { store.write("zentavo_remember", "password", secret, cb); });
    QVERIFY(written);
    QCOMPARE(written->outcome, Outcome::Unavailable);
    QVERIFY(!written->reason.isEmpty());
    QVERIFY(!written->reason.contains(secret));

    auto removed = answerOf([&](auto cb) { store.remove("zentavo_remember", "password", cb); });
    QVERIFY(removed);
    QCOMPARE(removed->outcome, Outcome::Unavailable);
    // The store said so; no waiting for the time-out (answerOf adds 50 ms a call).
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));

    // Why, said once for all three calls, and never the password.
    QCOMPARE(traced.size(), 1);
    QVERIFY2(traced.first().contains(written->reason), qPrintable(traced.first()));
    QVERIFY(!traced.join('\n').contains(secret));
    QCOMPARE(watch.prompts(), QStringList());

    // The session's home holds every settings and data folder the process could write to.
    QVERIFY(!anyFileHolds(qEnvironmentVariable("HOME"), secret.toUtf8()));
  }
};

QTEST_GUILESS_MAIN(TestKeychainAbsent)
#include "tst_keychain_absent.moc"

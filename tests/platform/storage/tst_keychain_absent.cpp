// Runs under scripts/keyring-session --none: a private bus on which no secret store answers.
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

  void passwordIsNotRemembered() {
    const QString secret = "Unf0rgettable-Secret";
    KeychainStore store(5000);
    QElapsedTimer clock;
    clock.start();
    auto written = answerOf([&](auto cb) { store.write("zentavo_remember", "password", secret, cb); });
    QVERIFY(written);
    QCOMPARE(written->outcome, Outcome::Unavailable);
    QVERIFY(!written->reason.isEmpty());
    QVERIFY(!written->reason.contains(secret));
    QVERIFY(clock.elapsed() < 5000);  // the absent store said so; no waiting for the time-out

    // The trace says why, and never holds the password.
    QVERIFY(traced.join('\n').contains("zentavo_remember/password"));
    QVERIFY(!traced.join('\n').contains(secret));

    auto read = answerOf([&](auto cb) { store.read("zentavo_remember", "password", cb); });
    QVERIFY(read);
    QCOMPARE(read->outcome, Outcome::Unavailable);
    QVERIFY(read->secret.isEmpty());

    // The session's home holds every settings and data folder the process could write to.
    QVERIFY(!anyFileHolds(qEnvironmentVariable("HOME"), secret.toUtf8()));
  }

  void removeReportsTheAbsentStore() {
    KeychainStore store(5000);
    auto removed = answerOf([&](auto cb) { store.remove("zentavo_remember", "password", cb); });
    QVERIFY(removed);
    QCOMPARE(removed->outcome, Outcome::Unavailable);
  }
};

QTEST_GUILESS_MAIN(TestKeychainAbsent)
#include "tst_keychain_absent.moc"

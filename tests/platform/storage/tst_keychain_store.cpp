// Runs under scripts/keyring-session: a private bus with an unlocked secret store.
#include <QtTest>

#include "keychain_wait.h"
#include "platform/storage/keychain_store.h"

using platform::KeychainStore;
using platform::ProtectedResult;
using Outcome = platform::ProtectedResult::Outcome;

// Each call goes through answerOf, which gives an empty optional when no answer comes within 15 s
// or when a second one follows within 50 ms. That is why the tests check the optional before they
// look into it.
class TestKeychainStore : public QObject {
  Q_OBJECT

 private slots:
  void storeReadBackDelete_data() {
    QTest::addColumn<QString>("secret");
    QTest::newRow("plain") << "pa55word";
    // A blank must come back untrimmed. For this row the search through the files is skipped,
    // since one blank would turn up in almost any file.
    QTest::newRow("single blank") << " ";
    QTest::newRow("symbols and non-latin") << QString::fromUtf8("p@ss wörd \"ü\" ✓");
  }
  void storeReadBackDelete() {
    QFETCH(QString, secret);
    KeychainStore store;
    auto written = answerOf([&](auto cb) { store.write("zentavo_remember", "password", secret, cb); });
    QVERIFY(written);
    QVERIFY2(written->ok(), qPrintable(written->reason));

    auto read = answerOf([&](auto cb) { store.read("zentavo_remember", "password", cb); });
    QVERIFY(read);
    QCOMPARE(read->outcome, Outcome::Done);
    QCOMPARE(read->secret, secret);

    // Not in clear in any file of the session's home, the secret store's own files included.
    if (secret.trimmed().size() > 3) QVERIFY(!anyFileHolds(qEnvironmentVariable("HOME"), secret.toUtf8()));

    auto removed = answerOf([&](auto cb) { store.remove("zentavo_remember", "password", cb); });
    QVERIFY(removed);
    QCOMPARE(removed->outcome, Outcome::Done);

    // Reading after the removal must say NotFound with an empty secret, not Done with an empty
    // one.
    auto gone = answerOf([&](auto cb) { store.read("zentavo_remember", "password", cb); });
    QVERIFY(gone);
    QCOMPARE(gone->outcome, Outcome::NotFound);
    QVERIFY(gone->secret.isEmpty());
  }

  // The third write replaces the first, as both store and key match: "three" is read there, while
  // "two" under the same key in other_store is untouched. Removing an entry that does not exist
  // counts as Done.
  void entriesAreKeptApartByStoreAndKey() {
    KeychainStore store;
    QVERIFY(answerOf([&](auto cb) { store.write("zentavo_remember", "password", "one", cb); })->ok());
    QVERIFY(answerOf([&](auto cb) { store.write("other_store", "password", "two", cb); })->ok());
    QVERIFY(answerOf([&](auto cb) { store.write("zentavo_remember", "password", "three", cb); })->ok());
    QCOMPARE(answerOf([&](auto cb) { store.read("zentavo_remember", "password", cb); })->secret, QString("three"));
    QCOMPARE(answerOf([&](auto cb) { store.read("other_store", "password", cb); })->secret, QString("two"));
    QCOMPARE(answerOf([&](auto cb) { store.read("zentavo_remember", "username", cb); })->outcome, Outcome::NotFound);
    QCOMPARE(answerOf([&](auto cb) { store.remove("zentavo_remember", "username", cb); })->outcome, Outcome::Done);
  }

  void noAnswerAfterTheStoreIsGone() {
    int answers = 0;
    auto* store = new KeychainStore;
    store->read("zentavo_remember", "password", [&](const ProtectedResult&) { ++answers; });
    // Deleted before the event loop runs again, so the read is still open. The wait gives a late
    // answer time to show up.
    delete store;
    QTest::qWait(500);
    QCOMPARE(answers, 0);
  }
};

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "tst_keychain_store.moc"

/*
 * Checks that string values set in a named store come back after a flush and a fresh open, and
 * that damaged files, blocked folders and unusable names lose nothing silently. Each test row
 * works in its own temporary folder and collects the trace lines written meanwhile. Opening a name
 * twice gives the same store until forgetAll drops the stores held in memory, so forgetAll
 * followed by open plays the part of a restart. Changes not flushed before that are gone.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/storage/local_store.h"
#include "platform/trace/trace.h"

using platform::LocalStore;

namespace {
// Shared by the sink function and the tests. It is emptied before each row, so a test sees only
// its own lines.
QStringList traced;
void collect(const QString& line) { traced << line; }
}  // namespace

class TestLocalStore : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every data row as well. The folder has to be set before a test opens its first
  // store, and resetting dir_ deletes the folder of the row before.
  void init() {
    dir_.reset(new QTemporaryDir);
    LocalStore::setFolder(dir_->path());
    traced.clear();
    platform::setTraceSink(&collect);
  }
  // Without forgetAll the next row would be handed a store still filled from this one.
  void cleanup() {
    platform::setTraceSink(nullptr);
    LocalStore::forgetAll();
  }

  void survivesRestart_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("word") << "true";
    QTest::newRow("single blank") << " ";
    // An empty value is still a value: contains must be true for it after the restart.
    QTest::newRow("empty") << "";
    QTest::newRow("quotes and braces") << "a\"b}{\\n";
    QTest::newRow("non-latin") << QString::fromUtf8("नमस्ते ✓");
  }
  void survivesRestart() {
    QFETCH(QString, value);
    LocalStore::open("zentavo_remember").setValue("username", value);
    // Opened by name again on purpose: this must be the store that holds the change, or the flush
    // would write nothing of it.
    QVERIFY(LocalStore::open("zentavo_remember").flush());
    LocalStore::forgetAll();
    const LocalStore& again = LocalStore::open("zentavo_remember");
    QVERIFY(again.contains("username"));
    QCOMPARE(again.value("username"), value);
    // Reading a file in is not a change, so nothing waits to be written.
    QVERIFY(!again.pending());
  }

  void changesWaitForFlush() {
    LocalStore& remember = LocalStore::open("zentavo_remember");
    remember.setValue("remember", "true");
    QVERIFY(remember.flush());
    // Neither this change nor the removal after it reaches the file, which keeps "true" from the
    // flush above.
    remember.setValue("remember", "false");
    remember.remove("remember");
    QVERIFY(remember.pending());
    LocalStore::forgetAll();  // ended without a flush: the written value is what is left
    QCOMPARE(LocalStore::open("zentavo_remember").value("remember"), QString("true"));
  }

  void flushAllWritesEveryPendingStore() {
    LocalStore::open("zentavo_remember").setValue("remember", "false");
    LocalStore::open("zentavo_lastlogin").setValue("store_id", "a1700000000000b7");
    QVERIFY(LocalStore::flushAll());
    QVERIFY(!LocalStore::open("zentavo_remember").pending());
    LocalStore::forgetAll();
    QCOMPARE(LocalStore::open("zentavo_remember").value("remember"), QString("false"));
    QCOMPARE(LocalStore::open("zentavo_lastlogin").value("store_id"), QString("a1700000000000b7"));
  }

  void missingStoreIsEmptyWithoutTrace() {
    const LocalStore& store = LocalStore::open("zentavo_lastlogin");
    QVERIFY(!store.contains("zentavo_remember"));
    // The second argument is what value gives back for a key that is not there.
    QCOMPARE(store.value("store_id", "none"), QString("none"));
    QVERIFY(traced.isEmpty());
  }

  void unreadableStoreIsEmptyAndTraced_data() {
    QTest::addColumn<QByteArray>("content");
    // The length is given because the first byte is zero and would otherwise end the text: 3 bytes
    // and the 7 letters of "garbage" make 10.
    QTest::newRow("garbage") << QByteArray("\x00\xff\x13garbage", 10);
    QTest::newRow("truncated") << QByteArray("{\"remember\": \"tr");
    // Sound JSON, but a list rather than an object with keys, so it counts as unreadable too.
    QTest::newRow("array") << QByteArray("[\"remember\", \"true\"]");
    QTest::newRow("empty file") << QByteArray();
  }
  void unreadableStoreIsEmptyAndTraced() {
    QFETCH(QByteArray, content);
    QFile file(QDir(dir_->path()).filePath("zentavo_remember.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    LocalStore& store = LocalStore::open("zentavo_remember");
    QVERIFY(!store.contains("remember"));
    QVERIFY(!traced.isEmpty());
    QVERIFY(traced.join('\n').contains("zentavo_remember"));

    // The next write replaces the broken store with a sound one.
    store.setValue("remember", "true");
    QVERIFY(store.flush());
    LocalStore::forgetAll();
    QCOMPARE(LocalStore::open("zentavo_remember").value("remember"), QString("true"));
  }

  void storeThatIsAFolderIsEmpty() {
    // A folder takes the very name of the store's file, so the store can neither be read from
    // there nor written.
    QVERIFY(QDir(dir_->path()).mkdir("zentavo_remember.json"));
    LocalStore& store = LocalStore::open("zentavo_remember");
    QVERIFY(!store.contains("remember"));
    QVERIFY(!traced.isEmpty());
    store.setValue("remember", "true");
    QVERIFY(!store.flush());  // reported, not claimed as written
    QVERIFY(store.pending());
  }

  void keysOfOtherTypesAreSkipped() {
    QFile file(QDir(dir_->path()).filePath("zentavo_remember.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only text values are taken. The true and the 5 are not turned into text, and they do not
    // spoil the username beside them.
    file.write(R"({"remember": true, "username": "asha", "n": 5})");
    file.close();
    const LocalStore& store = LocalStore::open("zentavo_remember");
    QCOMPARE(store.value("username"), QString("asha"));
    QVERIFY(!store.contains("remember"));
    QVERIFY(!store.contains("n"));
  }

  void failedWriteStaysPending() {
    const QString blocked = QDir(dir_->path()).filePath("blocked");
    QFile plain(blocked);
    QVERIFY(plain.open(QIODevice::WriteOnly));  // a file where the folder should be
    plain.close();
    // The store's folder would lie below a plain file, so it cannot be created and the write has
    // to fail.
    LocalStore::setFolder(QDir(blocked).filePath("stores"));
    LocalStore& store = LocalStore::open("zentavo_lastlogin");
    store.setValue("store_id", "x");
    QVERIFY(!store.flush());
    QVERIFY(store.pending());
    // One store that cannot be written makes the result for all of them false.
    QVERIFY(!LocalStore::flushAll());
    QVERIFY(!traced.isEmpty());
  }

  void onlyOwnerMayReadTheFile() {
    LocalStore& store = LocalStore::open("zentavo_remember");
    store.setValue("username", "asha");
    QVERIFY(store.flush());
    const auto perms = QFile(store.filePath()).permissions();
    QVERIFY(perms.testFlag(QFileDevice::ReadOwner));
    QVERIFY(!perms.testFlag(QFileDevice::ReadGroup));
    QVERIFY(!perms.testFlag(QFileDevice::ReadOther));
    // Only the store itself is left in the folder: no temporary file.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"zentavo_remember.json"});
  }

  void namesThatAreNoFileNamesStayInMemory_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("climbs up") << "../outside";
    QTest::newRow("sub folder") << "a/b";
    QTest::newRow("absolute") << "/tmp/x";
    QTest::newRow("empty") << "";
    QTest::newRow("hidden") << ".hidden";
  }
  void namesThatAreNoFileNamesStayInMemory() {
    QFETCH(QString, name);
    // The folder is one level down and not yet created, so a file written for "../outside" would
    // land in dir_ and show in the listing at the end. That listing must be empty: not even
    // "inner" may be created.
    const QString inner = QDir(dir_->path()).filePath("inner");
    LocalStore::setFolder(inner);
    LocalStore& store = LocalStore::open(name);
    store.setValue("k", "v");
    // Succeeds although there is no file to write: such a store works in memory and has an empty
    // filePath.
    QVERIFY(store.flush());
    QCOMPARE(store.value("k"), QString("v"));
    QVERIFY(store.filePath().isEmpty());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_local_store.moc"

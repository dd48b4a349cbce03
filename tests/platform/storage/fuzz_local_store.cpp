// A local store read from any file: what it takes reads back the same after it is written out
// and read again, and a change written over a damaged file survives a restart.
#include "platform/storage/local_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

QHash<QString, QString> snapshot(const platform::LocalStore& store, const QStringList& keys) {
  QHash<QString, QString> out;
  for (const QString& k : keys)
    if (store.contains(k)) out.insert(k, store.value(k));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  platform::LocalStore::setFolder(dir.path());
  {
    QFile file(dir.filePath(QStringLiteral("fuzz.json")));
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  // Keys the input may hold: every quoted text in it, and one of our own.
  QStringList keys{QStringLiteral("written")};
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const QString& part : text.split(QLatin1Char('"'))) keys << part;

  platform::LocalStore& first = platform::LocalStore::open(QStringLiteral("fuzz"));
  first.setValue(QStringLiteral("written"), text.left(64));
  const QHash<QString, QString> before = snapshot(first, keys);
  check(first.flush());

  platform::LocalStore::forgetAll();
  const platform::LocalStore& again = platform::LocalStore::open(QStringLiteral("fuzz"));
  check(snapshot(again, keys) == before);
  platform::LocalStore::forgetAll();
  return 0;
}

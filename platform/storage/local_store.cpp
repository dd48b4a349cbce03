/*
 * Keeps text values in memory per store and exchanges them with a JSON file. open() creates a
 * store on first use and loads it at once; the setters then touch only memory and mark the store
 * pending, and flush() writes the whole store back. The opened stores and the folder override are
 * shared by the whole process, and paths are worked out from the current folder on each use.
 */
#include "platform/storage/local_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <map>
#include <memory>

#include "platform/trace/trace.h"

namespace platform {
namespace {

// Keyed by name; std::map keeps references stable and flushAll in a fixed order.
std::map<QString, std::unique_ptr<LocalStore>>& opened() {
  static std::map<QString, std::unique_ptr<LocalStore>> stores;
  return stores;
}

QString& folderOverride() {
  static QString folder;
  return folder;
}

// A store name becomes a file name: nothing that could climb out of the folder.
bool plainName(const QString& name) {
  // One to 100 characters, not starting with a dot or dash. login.v2 passes; .hidden, a/b and a..b
  // do not.
  static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,99}$"));
  return ok.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

// A store holds at most this much; anything bigger is not one of ours.
constexpr qint64 maxStoreBytes = 1 << 20;

}  // namespace

LocalStore& LocalStore::open(const QString& name) {
  auto& stores = opened();
  auto it = stores.find(name);
  if (it == stores.end()) {
    // Built with new because the constructor is private, which std::make_unique could not call.
    it = stores.emplace(name, std::unique_ptr<LocalStore>(new LocalStore(name))).first;
  }
  return *it->second;
}

bool LocalStore::flushAll() {
  bool all = true;
  for (auto& [name, store] : opened()) {
    // A failed store does not end the loop, so the others still get written.
    if (store->pending() && !store->flush()) all = false;
  }
  return all;
}

void LocalStore::setFolder(const QString& folder) {
  folderOverride() = folder;
  // Stores opened earlier hold values from the old folder, and a kept one would write them into
  // the new folder at its next flush.
  forgetAll();
}

QString LocalStore::folder() {
  if (!folderOverride().isEmpty()) return folderOverride();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void LocalStore::forgetAll() { opened().clear(); }

LocalStore::LocalStore(const QString& name) : name_(name) {
  if (!plainName(name)) {
    // Skips load() and makes filePath() empty, so no path is ever built from the rejected name.
    persistent_ = false;
    trace("storage", QStringLiteral("store name \"%1\" is not a plain file name; kept in memory only").arg(name));
    return;
  }
  load();
}

QString LocalStore::filePath() const {
  if (!persistent_) return {};
  return QDir(folder()).filePath(name_ + QStringLiteral(".json"));
}

// Each early return leaves the store empty but not pending, so an unreadable file stays untouched
// on disk until a change is flushed over it.
void LocalStore::load() {
  QFile file(filePath());
  if (!file.exists()) return;  // a store never written is simply empty
  // Checked before readAll(), so an oversized file is not pulled into memory.
  if (file.size() > maxStoreBytes) {
    trace("storage", QStringLiteral("store %1 is too large (%2 bytes); counted as empty").arg(name_).arg(file.size()));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    trace("storage", QStringLiteral("store %1 cannot be read (%2); counted as empty").arg(name_, file.errorString()));
    return;
  }
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) {
    trace("storage", QStringLiteral("store %1 is unreadable (%2); counted as empty")
                         .arg(name_, error.error != QJsonParseError::NoError ? error.errorString()
                                                                             : QStringLiteral("not an object")));
    return;
  }
  const QJsonObject object = doc.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it.value().isString()) {
      // Goes straight into values_, since setValue() would mark the store pending just for being
      // loaded. From {"a": "1", "b": 2} only a is kept.
      values_.insert(it.key(), it.value().toString());
    } else {
      trace("storage", QStringLiteral("store %1: key %2 holds no text; skipped").arg(name_, it.key()));
    }
  }
}

QString LocalStore::value(const QString& key, const QString& fallback) const { return values_.value(key, fallback); }

void LocalStore::setValue(const QString& key, const QString& value) {
  auto it = values_.find(key);
  // Setting the same value again causes no write. A missing key set to empty text is still a
  // change, because contains() then answers differently.
  if (it != values_.end() && *it == value) return;
  values_.insert(key, value);
  pending_ = true;
}

void LocalStore::remove(const QString& key) {
  if (values_.remove(key) > 0) pending_ = true;
}

void LocalStore::clear() {
  if (values_.isEmpty()) return;
  values_.clear();
  pending_ = true;
}

bool LocalStore::flush() {
  if (!pending_) return true;
  // A memory-only store has nowhere to write; clearing the mark keeps flushAll() from coming back
  // to it.
  if (!persistent_) {
    pending_ = false;
    return true;
  }
  const QString dir = folder();
  // QSaveFile does not create missing folders, and on a first run this one may not exist.
  if (!QDir().mkpath(dir)) {
    trace("storage", QStringLiteral("store folder %1 cannot be made; store %2 not written").arg(dir, name_));
    return false;
  }
  QJsonObject object;
  for (auto it = values_.begin(); it != values_.end(); ++it) object.insert(it.key(), it.value());

  QSaveFile file(filePath());
  if (!file.open(QIODevice::WriteOnly)) {
    trace("storage", QStringLiteral("store %1 cannot be written (%2)").arg(name_, file.errorString()));
    return false;
  }
  // Set before any content is written, so the values go into a file meant for its owner alone.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
  // QSaveFile writes to a temporary file and replaces the real one only here. An earlier write
  // error also makes commit() fail, which is why the result of write() is not checked.
  if (!file.commit()) {
    trace("storage", QStringLiteral("store %1 cannot be written (%2)").arg(name_, file.errorString()));
    return false;
  }
  // Reached only after a successful commit; each failure above leaves the mark set for another
  // try.
  pending_ = false;
  return true;
}

}  // namespace platform

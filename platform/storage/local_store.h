#pragma once
// Named key-value stores that survive restarts: one JSON file per store under the user's
// application data folder. Changes stay in memory until flush(); flushAll() writes every store
// with changes and is called on the way out. Writes are atomic, so a crash leaves either the old
// or the new store, never half of one.
#include <QHash>
#include <QString>

namespace platform {

class LocalStore {
 public:
  // The one instance of the named store, read from disk the first time it is asked for.
  // A name that is not a plain file name gives a store that lives in memory only.
  static LocalStore& open(const QString& name);
  // Writes out every store that holds changes; false when any write failed.
  static bool flushAll();
  // The folder the stores live in; empty means the application data folder. Changing it drops
  // the opened stores without writing them (tests use it to start from a fresh folder).
  static void setFolder(const QString& folder);
  static QString folder();
  // Drops every opened store without writing it, as a process end without flush would.
  // References from open() are invalid afterwards.
  static void forgetAll();

  QString name() const { return name_; }
  QString value(const QString& key, const QString& fallback = {}) const;
  bool contains(const QString& key) const { return values_.contains(key); }
  void setValue(const QString& key, const QString& value);
  void remove(const QString& key);
  void clear();
  bool pending() const { return pending_; }
  // Writes the store out now; true when it is on disk (or there was nothing to write).
  // On failure the changes stay pending so a later flush tries again.
  bool flush();
  QString filePath() const;

  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

 private:
  explicit LocalStore(const QString& name);
  void load();

  QString name_;
  bool persistent_ = true;
  bool pending_ = false;
  QHash<QString, QString> values_;
};

}  // namespace platform

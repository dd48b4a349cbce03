#pragma once
// ProtectedStore held in memory, for tests of the code that remembers the login: it answers
// on the next turn of the event loop, like the real store.
#include <QHash>

#include "platform/storage/protected_store.h"

namespace platform {

class MemoryProtectedStore : public ProtectedStore {
  Q_OBJECT
 public:
  using ProtectedStore::ProtectedStore;

  bool contains(const QString& store, const QString& key) const { return entries_.contains(entry(store, key)); }
  int calls() const { return calls_; }

  void write(const QString& store, const QString& key, const QString& secret, Callback done) override;
  void read(const QString& store, const QString& key, Callback done) override;
  void remove(const QString& store, const QString& key, Callback done) override;

 private:
  static QString entry(const QString& store, const QString& key) { return store + QLatin1Char('/') + key; }
  void answer(Callback done, ProtectedResult result);

  int calls_ = 0;
  QHash<QString, QString> entries_;
};

}  // namespace platform

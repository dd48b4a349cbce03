/*
 * Stands in for a secret store with a hash of entries. Each operation takes effect during the
 * call, and only its callback waits for the event loop, so contains() sees a write or removal
 * before the caller hears of it.
 */
#include "platform/storage/memory_protected_store.h"

#include <QMetaObject>

namespace platform {

// Counts the call at once, then queues the callback, so it never runs inside the request itself.
// If this object is destroyed first, the callback is dropped.
void MemoryProtectedStore::answer(Callback done, ProtectedResult result) {
  ++calls_;
  QMetaObject::invokeMethod(
      this,
      [done = std::move(done), result] {
        if (done) done(result);
      },
      Qt::QueuedConnection);
}

void MemoryProtectedStore::write(const QString& store, const QString& key, const QString& secret, Callback done) {
  entries_.insert(entry(store, key), secret);
  ProtectedResult result;
  result.outcome = ProtectedResult::Outcome::Done;
  answer(std::move(done), result);
}

void MemoryProtectedStore::read(const QString& store, const QString& key, Callback done) {
  ProtectedResult result;
  if (auto it = entries_.constFind(entry(store, key)); it != entries_.constEnd()) {
    result.outcome = ProtectedResult::Outcome::Done;
    // Copied now, so a write made before the answer arrives does not change it.
    result.secret = *it;
  } else {
    result.outcome = ProtectedResult::Outcome::NotFound;
  }
  answer(std::move(done), result);
}

void MemoryProtectedStore::remove(const QString& store, const QString& key, Callback done) {
  entries_.remove(entry(store, key));
  ProtectedResult result;
  // Done even when nothing was stored, matching how KeychainStore answers a removal.
  result.outcome = ProtectedResult::Outcome::Done;
  answer(std::move(done), result);
}

}  // namespace platform

#pragma once
// ProtectedStore on the desktop's secret store through QtKeychain. A kiosk never shows a system
// dialog, so a call goes to the store only when its default collection is there and unlocked
// (asked first in calls that raise no prompt); a missing or locked collection, or no store at
// all, ends the call Unavailable at once, traced once while the store stays that way. Nothing
// falls back to a file.
#include "platform/storage/protected_store.h"

#include <memory>

namespace platform {

class KeychainStore : public ProtectedStore {
  Q_OBJECT
 public:
  // A call that gets no answer within timeoutMs ends Unavailable.
  explicit KeychainStore(int timeoutMs = 3000, QObject* parent = nullptr);

  void write(const QString& store, const QString& key, const QString& secret, Callback done) override;
  void read(const QString& store, const QString& key, Callback done) override;
  void remove(const QString& store, const QString& key, Callback done) override;

  struct Call;

 private:
  void run(std::shared_ptr<Call> call);
  void unavailable(const QString& reason);

  int timeoutMs_;
  QString lastReason_;  // the last unavailability traced; empty once the store answers again
};

}  // namespace platform

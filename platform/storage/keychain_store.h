#pragma once
// ProtectedStore on the desktop's secret store through QtKeychain. Where no secret store
// answers, calls end Unavailable with the reason traced; nothing falls back to a file.
#include "platform/storage/protected_store.h"

namespace platform {

class KeychainStore : public ProtectedStore {
  Q_OBJECT
 public:
  // A call that gets no answer within timeoutMs ends Unavailable (a locked store asking for
  // a prompt no one sees must not hold the login screen).
  explicit KeychainStore(int timeoutMs = 10000, QObject* parent = nullptr);

  void write(const QString& store, const QString& key, const QString& secret, Callback done) override;
  void read(const QString& store, const QString& key, Callback done) override;
  void remove(const QString& store, const QString& key, Callback done) override;

 private:
  int timeoutMs_;
};

}  // namespace platform

#include "platform/storage/keychain_store.h"

#include <QPointer>
#include <QTimer>

#include <memory>

#include <qt6keychain/keychain.h>

#include "platform/trace/trace.h"

namespace platform {
namespace {

const char* verb(const QKeychain::Job* job) {
  if (qobject_cast<const QKeychain::ReadPasswordJob*>(job)) return "read";
  if (qobject_cast<const QKeychain::WritePasswordJob*>(job)) return "write";
  return "remove";
}

// Runs one job and answers exactly once: with the job's result or with a time-out.
void run(QKeychain::Job* job, ProtectedStore* owner, int timeoutMs, ProtectedStore::Callback done) {
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // never a plain-text copy
  auto answered = std::make_shared<bool>(false);
  QPointer<ProtectedStore> alive(owner);
  const QString entry = job->service() + QLatin1Char('/') + job->key();

  auto finish = [answered, alive, done](const ProtectedResult& result) {
    if (*answered) return;
    *answered = true;
    if (alive && done) done(result);
  };

  QObject::connect(job, &QKeychain::Job::finished, owner, [finish, entry](QKeychain::Job* j) {
    ProtectedResult result;
    switch (j->error()) {
      case QKeychain::NoError:
        result.outcome = ProtectedResult::Outcome::Done;
        if (auto* r = qobject_cast<QKeychain::ReadPasswordJob*>(j)) result.secret = r->textData();
        break;
      case QKeychain::EntryNotFound:
        result.outcome = qobject_cast<QKeychain::DeletePasswordJob*>(j) ? ProtectedResult::Outcome::Done
                                                                        : ProtectedResult::Outcome::NotFound;
        break;
      default:
        result.outcome = ProtectedResult::Outcome::Unavailable;
        result.reason = QStringLiteral("secret store: %1 (error %2)").arg(j->errorString()).arg(int(j->error()));
        trace("storage",
              QStringLiteral("protected %1 of %2 failed: %3").arg(QLatin1String(verb(j)), entry, result.reason));
        break;
    }
    finish(result);
  });

  QTimer::singleShot(timeoutMs, owner, [finish, entry, timeoutMs] {
    ProtectedResult result;
    result.reason = QStringLiteral("secret store did not answer within %1 ms").arg(timeoutMs);
    trace("storage", QStringLiteral("protected entry %1: %2").arg(entry, result.reason));
    finish(result);
  });
  job->start();
}

}  // namespace

KeychainStore::KeychainStore(int timeoutMs, QObject* parent) : ProtectedStore(parent), timeoutMs_(timeoutMs) {}

void KeychainStore::write(const QString& store, const QString& key, const QString& secret, Callback done) {
  auto* job = new QKeychain::WritePasswordJob(store);
  job->setKey(key);
  job->setTextData(secret);
  run(job, this, timeoutMs_, std::move(done));
}

void KeychainStore::read(const QString& store, const QString& key, Callback done) {
  auto* job = new QKeychain::ReadPasswordJob(store);
  job->setKey(key);
  run(job, this, timeoutMs_, std::move(done));
}

void KeychainStore::remove(const QString& store, const QString& key, Callback done) {
  auto* job = new QKeychain::DeletePasswordJob(store);
  job->setKey(key);
  run(job, this, timeoutMs_, std::move(done));
}

}  // namespace platform

/*
 * Carries out each read, write or removal as an asynchronous QtKeychain job guarded by a probe and
 * a deadline. The public methods only describe the job in a shared Call; run() starts the timer,
 * probes the store and makes the job if the probe reports no obstacle. Timer, probe and job can
 * all try to end the same Call, and the first to reach finish() decides the result.
 */
#include "platform/storage/keychain_store.h"

#include "platform/storage/secret_service_probe.h"
#include "platform/trace/trace.h"

#include <QTimer>

#include <qt6keychain/keychain.h>

namespace platform {

// One call: the job is made only once the store is known to answer without a prompt, and the
// callback runs exactly once, with the job's result, the store's unavailability or the time-out.
struct KeychainStore::Call {
  const char* verb;
  QString entry;
  std::function<QKeychain::Job*()> makeJob;
  Callback done;
  // Set by the first finish(); later answers see it and are dropped.
  bool answered = false;

  void finish(const ProtectedResult& result) {
    if (answered) return;
    answered = true;
    if (done) done(result);
  }
};

namespace {

// Wraps the verb's own factory with the settings all jobs share. Nothing is allocated until
// makeJob runs, so a call that ends at the probe leaves no job behind, and a job that does run
// deletes itself when finished.
std::shared_ptr<KeychainStore::Call> call(const char* verb, const QString& store, const QString& key,
                                          std::function<QKeychain::Job*()> make, ProtectedStore::Callback done) {
  auto c = std::make_shared<KeychainStore::Call>();
  c->verb = verb;
  c->entry = store + QLatin1Char('/') + key;
  c->makeJob = [make = std::move(make), key] {
    QKeychain::Job* job = make();
    job->setKey(key);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);  // never a plain-text copy
    return job;
  };
  c->done = std::move(done);
  return c;
}

ProtectedResult resultOf(QKeychain::Job* j, const QString& entry, const char* verb) {
  ProtectedResult result;
  switch (j->error()) {
    case QKeychain::NoError:
      result.outcome = ProtectedResult::Outcome::Done;
      if (auto* r = qobject_cast<QKeychain::ReadPasswordJob*>(j)) result.secret = r->textData();
      break;
    case QKeychain::EntryNotFound:
      // Removing an entry that is not there counts as Done, since the wanted state already holds.
      // For a read the same error means NotFound.
      result.outcome = qobject_cast<QKeychain::DeletePasswordJob*>(j) ? ProtectedResult::Outcome::Done
                                                                      : ProtectedResult::Outcome::NotFound;
      break;
    default:
      result.outcome = ProtectedResult::Outcome::Unavailable;
      result.reason = QStringLiteral("secret store: %1 (error %2)").arg(j->errorString()).arg(int(j->error()));
      trace("storage", QStringLiteral("protected %1 of %2 failed: %3").arg(QLatin1String(verb), entry, result.reason));
      break;
  }
  return result;
}

}  // namespace

KeychainStore::KeychainStore(int timeoutMs, QObject* parent) : ProtectedStore(parent), timeoutMs_(timeoutMs) {}

void KeychainStore::write(const QString& store, const QString& key, const QString& secret, Callback done) {
  run(call(
      "write", store, key,
      [store, secret] {
        auto* job = new QKeychain::WritePasswordJob(store);
        job->setTextData(secret);
        return job;
      },
      std::move(done)));
}

void KeychainStore::read(const QString& store, const QString& key, Callback done) {
  run(call(
      "read", store, key, [store] { return new QKeychain::ReadPasswordJob(store); }, std::move(done)));
}

void KeychainStore::remove(const QString& store, const QString& key, Callback done) {
  run(call(
      "remove", store, key, [store] { return new QKeychain::DeletePasswordJob(store); }, std::move(done)));
}

// Traces a reason only when it differs from the last one. Ten calls against a locked collection
// give one line; after a successful probe clears lastReason_, the next failure is traced again.
void KeychainStore::unavailable(const QString& reason) {
  if (reason == lastReason_) return;
  lastReason_ = reason;
  trace("storage", QStringLiteral("%1: no secret is kept, the password is not remembered").arg(reason));
}

void KeychainStore::run(std::shared_ptr<Call> c) {
  // Started before the probe, so one deadline covers both the probe and the job. The time-out does
  // not cancel a job already running; its late result is dropped by finish().
  QTimer::singleShot(timeoutMs_, this, [c, timeoutMs = timeoutMs_] {
    if (c->answered) return;
    ProtectedResult result;
    result.reason = QStringLiteral("secret store did not answer within %1 ms").arg(timeoutMs);
    trace("storage", QStringLiteral("protected %1 of %2: %3").arg(QLatin1String(c->verb), c->entry, result.reason));
    c->finish(result);
  });
  probeDefaultCollection(this, timeoutMs_, [this, c](const QString& notReady) {
    // The deadline may have passed during the probe; starting the job now would change the store
    // after the caller was told it had failed.
    if (c->answered) return;
    // An empty string from the probe means ready; otherwise it holds the reason.
    if (!notReady.isEmpty()) {
      unavailable(notReady);
      ProtectedResult result;
      result.reason = notReady;
      c->finish(result);
      return;
    }
    lastReason_.clear();
    QKeychain::Job* job = c->makeJob();
    // Connected before start(), so a quick finish is not lost. The store is the context object, so
    // the handler does not run once the store is gone.
    connect(job, &QKeychain::Job::finished, this,
            [c](QKeychain::Job* j) { c->finish(resultOf(j, c->entry, c->verb)); });
    job->start();
  });
}

}  // namespace platform

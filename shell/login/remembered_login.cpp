/*
 * Keeps the user name and the remember mark in a local store and the password in the protected
 * store. Saving and clearing update the local store first and write it out before they turn to the
 * protected one, which may be absent.
 */
#include "shell/login/remembered_login.h"

#include "platform/storage/local_store.h"
#include "platform/storage/protected_store.h"
#include "platform/trace/trace.h"

namespace shell {

namespace {

const QString kRemember = QStringLiteral("remember");
const QString kUsername = QStringLiteral("username");
const QString kPassword = QStringLiteral("password");

}  // namespace

RememberedLogin::~RememberedLogin() = default;

bool RememberedLogin::remembered() const {
  // Just the exact text "true" counts, so a missing mark reads as not remembered.
  return platform::LocalStore::open(kRememberStore).value(kRemember) == QLatin1String("true");
}

QString RememberedLogin::username() const { return platform::LocalStore::open(kRememberStore).value(kUsername); }

void RememberedLogin::readPassword(std::function<void(const QString&)> done) const {
  if (!secrets_) return;
  // The store may answer after this object is gone. The weak pointer expires together with alive_,
  // and the answer is then dropped without calling `done`. A failed read is dropped the same way,
  // so callers must not wait for a call.
  std::weak_ptr<int> alive = alive_;
  // An unavailable store has said why in the trace itself.
  secrets_->read(kRememberStore, kPassword, [alive, done = std::move(done)](const platform::ProtectedResult& r) {
    if (!alive.expired() && r.ok()) done(r.secret);
  });
}

void RememberedLogin::save(const QString& username, const QString& password) {
  auto& store = platform::LocalStore::open(kRememberStore);
  store.setValue(kUsername, username);
  store.setValue(kRemember, QStringLiteral("true"));
  store.remove(kPassword);  // never in the plain store
  if (!store.flush()) platform::trace("login", QStringLiteral("remembered login not written out"));
  if (!secrets_) {
    platform::trace("login", QStringLiteral("password not remembered: no protected store"));
    return;
  }
  secrets_->write(kRememberStore, kPassword, password, [](const platform::ProtectedResult&) {});
}

void RememberedLogin::clear() {
  auto& store = platform::LocalStore::open(kRememberStore);
  store.setValue(kRemember, QStringLiteral("false"));
  store.setValue(kUsername, QStringLiteral(" "));
  store.remove(kPassword);
  if (!store.flush()) platform::trace("login", QStringLiteral("forgotten login not written out"));
  if (!secrets_) return;
  secrets_->remove(kRememberStore, kPassword, [](const platform::ProtectedResult&) {});
}

}  // namespace shell

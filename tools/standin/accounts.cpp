/*
 * Keeps accounts and login tokens in memory and looks accounts up by name, uid or token. A token
 * maps to a uid, not to an account, so byToken() goes on through byUid() and reads the account as
 * it is now. Password and pin share their account's one salt; a check hashes the given text the
 * same way and compares. The lookups return pointers into the list, so they must not be kept
 * across reset().
 */
#include "tools/standin/accounts.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace standin {

namespace {

QByteArray randomBytes(int n) {
  QByteArray bytes(n, Qt::Uninitialized);
  // bounded(256) leaves out 256, so each byte is 0 to 255. The array starts uninitialized, so the
  // loop has to fill all of it.
  for (char& b : bytes) b = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return bytes;
}

QByteArray hashed(const QByteArray& salt, const QString& secret) {
  return QCryptographicHash::hash(salt + secret.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace

Accounts::Accounts() { reset(); }

void Accounts::reset() {
  accounts_.clear();
  tokens_.clear();
  add(1001, QStringLiteral("demo"), QStringLiteral("demo123"), QStringLiteral("1234"), 10000);
  add(1002, QStringLiteral("player2"), QStringLiteral("player2pw"), QStringLiteral("4321"), 5000);
}

void Accounts::add(int uid, const QString& username, const QString& password, const QString& pin, double balance) {
  Account a;
  a.uid = uid;
  a.username = username;
  a.agentName = QStringLiteral("Agent %1").arg(uid);
  a.stock = QStringLiteral("ST%1").arg(uid);
  a.balance = balance;
  // The salt comes first, as both hashes below read it.
  a.salt = randomBytes(16);
  a.passwordHash = hashed(a.salt, password);
  a.pinHash = hashed(a.salt, pin);
  accounts_.append(a);
}

Account* Accounts::find(const QString& username) {
  for (Account& a : accounts_)
    if (a.username == username) return &a;
  return nullptr;
}

Account* Accounts::byUid(int uid) {
  for (Account& a : accounts_)
    if (a.uid == uid) return &a;
  return nullptr;
}

const Account* Accounts::byUid(int uid) const {
  for (const Account& a : accounts_)
    if (a.uid == uid) return &a;
  return nullptr;
}

Account* Accounts::byToken(const QString& token) {
  const auto it = tokens_.find(token);
  return it == tokens_.end() ? nullptr : byUid(*it);
}

bool Accounts::passwordMatches(const Account& account, const QString& password) const {
  return hashed(account.salt, password) == account.passwordHash;
}

bool Accounts::pinMatches(const Account& account, const QString& pin) const {
  return hashed(account.salt, pin) == account.pinHash;
}

void Accounts::setPassword(Account& account, const QString& password) {
  account.passwordHash = hashed(account.salt, password);
}

QString Accounts::issueToken(const Account& account) {
  // 24 random bytes give a token of 48 hex characters.
  const QString token = QString::fromLatin1(randomBytes(24).toHex());
  tokens_.insert(token, account.uid);
  return token;
}

}  // namespace standin

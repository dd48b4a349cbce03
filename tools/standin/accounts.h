#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace standin {

struct Account {
  int uid = 0;
  QString username;
  QString agentName;  // the login reply's `name`
  QString stock;      // the login reply's `stocke`
  double balance = 0;
  QByteArray salt;
  QByteArray passwordHash;
  QByteArray pinHash;
};

// The stand-in's accounts with their secrets kept only as salted hashes, and the login tokens.
class Accounts {
 public:
  Accounts();

  // Back to the two built-in accounts with their start balances; every token is forgotten.
  void reset();

  Account* find(const QString& username);
  Account* byUid(int uid);
  const Account* byUid(int uid) const;
  Account* byToken(const QString& token);

  bool passwordMatches(const Account& account, const QString& password) const;
  bool pinMatches(const Account& account, const QString& pin) const;
  void setPassword(Account& account, const QString& password);

  // A fresh token for each login; earlier tokens of the account stay valid.
  QString issueToken(const Account& account);

 private:
  void add(int uid, const QString& username, const QString& password, const QString& pin, double balance);

  QList<Account> accounts_;
  QHash<QString, int> tokens_;  // token -> uid
};

}  // namespace standin

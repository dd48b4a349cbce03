#pragma once

#include "tools/standin/accounts.h"

#include <QJsonArray>
#include <QList>
#include <QString>

namespace standin {

// Points sent from one account to another wait here until the receiver accepts them (they
// reach the receiver) or either side rejects them (they go back to the sender).
class Transfers {
 public:
  explicit Transfers(Accounts& accounts) : accounts_(accounts) {}

  void reset();

  // Each returns the refusal text, or an empty text when done.
  QString send(Account& from, const QString& toName, const QString& amountText, const QString& pin);
  QString accept(Account& by, const QJsonArray& ids);
  QString reject(Account& by, const QJsonArray& ids);

  QJsonArray received(const Account& account) const;
  QJsonArray sent(const Account& account) const;

 private:
  struct Transfer {
    int id = 0;
    int fromUid = 0;
    int toUid = 0;
    double amount = 0;
  };

  // The pending transfers named by `ids` that `allowed` admits, or nothing when any id is not.
  template <typename Allowed>
  QList<qsizetype> pick(const QJsonArray& ids, Allowed allowed) const;
  QJsonArray listOf(const Account& account, bool receivedSide) const;

  Accounts& accounts_;
  QList<Transfer> pending_;
  int nextId_ = 501;
};

}  // namespace standin

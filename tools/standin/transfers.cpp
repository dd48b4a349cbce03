/*
 * Holds points in escrow between two accounts. send takes the amount from the sender at once and
 * queues an entry; accept pays queued entries to the receiver, reject pays them back, and both
 * remove what they settled. They resolve all ids through pick before touching a balance, so one
 * bad id leaves everything unchanged. received and sent are two views of the same queue.
 */
#include "tools/standin/transfers.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace standin {

// Pending amounts are dropped, not refunded.
void Transfers::reset() {
  pending_.clear();
  nextId_ = 501;
}

QString Transfers::send(Account& from, const QString& toName, const QString& amountText, const QString& pin) {
  if (!accounts_.pinMatches(from, pin)) return QStringLiteral("Invalid transfer pin");
  Account* to = accounts_.find(toName.trimmed());
  if (!to) return QStringLiteral("Account not found");
  if (to->uid == from.uid) return QStringLiteral("Cannot transfer to your own account");
  bool ok = false;
  const double amount = amountText.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(amount) || amount <= 0) return QStringLiteral("Invalid amount");
  if (amount > from.balance) return QStringLiteral("Insufficient balance");
  // Taken now rather than on acceptance: with 100 points, a send of 60 leaves 40, so a second 60
  // is refused.
  from.balance -= amount;
  pending_.append({nextId_++, from.uid, to->uid, amount});
  return {};
}

template <typename Allowed>
QList<qsizetype> Transfers::pick(const QJsonArray& ids, Allowed allowed) const {
  QList<qsizetype> picked;
  for (const QJsonValue& v : ids) {
    bool ok = v.isDouble();
    // Ids may come as numbers or numeric strings. A fractional number turns into 0, which matches
    // nothing because ids start at 501.
    const int id = v.isString() ? v.toString().toInt(&ok) : v.toInt();
    const auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Transfer& t) { return t.id == id; });
    if (!ok || it == pending_.end() || !allowed(*it)) return {};
    const qsizetype index = it - pending_.begin();
    // A repeated id counts once, or its amount would be paid twice.
    if (!picked.contains(index)) picked.append(index);
  }
  return picked;
}

QString Transfers::accept(Account& by, const QJsonArray& ids) {
  QList<qsizetype> picked = pick(ids, [&](const Transfer& t) { return t.toUid == by.uid; });
  if (picked.isEmpty()) return QStringLiteral("No such transfer");
  // Highest index first, so a removal does not shift the ones still to come: after removing 2,
  // index 0 is still right.
  std::sort(picked.begin(), picked.end(), std::greater<>());
  for (qsizetype i : picked) {
    by.balance += pending_[i].amount;
    pending_.removeAt(i);
  }
  return {};
}

QString Transfers::reject(Account& by, const QJsonArray& ids) {
  QList<qsizetype> picked = pick(ids, [&](const Transfer& t) { return t.toUid == by.uid || t.fromUid == by.uid; });
  if (picked.isEmpty()) return QStringLiteral("No such transfer");
  std::sort(picked.begin(), picked.end(), std::greater<>());
  for (qsizetype i : picked) {
    if (Account* sender = accounts_.byUid(pending_[i].fromUid)) sender->balance += pending_[i].amount;
    pending_.removeAt(i);
  }
  return {};
}

QJsonArray Transfers::listOf(const Account& account, bool receivedSide) const {
  QJsonArray list;
  for (const Transfer& t : pending_) {
    const int mine = receivedSide ? t.toUid : t.fromUid;
    if (mine != account.uid) continue;
    const Account* other = accounts_.byUid(receivedSide ? t.fromUid : t.toUid);
    list.append(QJsonObject{
        {QStringLiteral("username"), other ? other->username : QString()},
        {QStringLiteral("amount"), t.amount},
        {QStringLiteral("type"), receivedSide ? QStringLiteral("Received") : QStringLiteral("Sent")},
        {QStringLiteral("id"), t.id},
    });
  }
  return list;
}

QJsonArray Transfers::received(const Account& account) const { return listOf(account, true); }

QJsonArray Transfers::sent(const Account& account) const { return listOf(account, false); }

}  // namespace standin

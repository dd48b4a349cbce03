#pragma once
// Protected storage for secrets (the remembered password): the desktop's secret store, never a
// file. Every call answers once, later, on the UI thread, through its callback; a callback is
// dropped when the store object is gone first.
#include <QObject>
#include <QString>

#include <functional>

namespace platform {

struct ProtectedResult {
  enum class Outcome { Done, NotFound, Unavailable };
  Outcome outcome = Outcome::Unavailable;
  QString secret;  // read only, on Done
  QString reason;  // why on Unavailable, for the trace; never holds the secret

  bool ok() const { return outcome == Outcome::Done; }
};

class ProtectedStore : public QObject {
  Q_OBJECT
 public:
  using Callback = std::function<void(const ProtectedResult&)>;

  using QObject::QObject;
  // Entries are named by store and key, e.g. ("zentavo_remember", "password").
  virtual void write(const QString& store, const QString& key, const QString& secret, Callback done) = 0;
  virtual void read(const QString& store, const QString& key, Callback done) = 0;
  // Removing an entry that does not exist counts as done.
  virtual void remove(const QString& store, const QString& key, Callback done) = 0;
};

}  // namespace platform

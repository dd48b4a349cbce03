#pragma once
// Runs one protected-store call to its answer for the keychain tests.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QtTest>

#include <optional>

#include "platform/storage/protected_store.h"

template <typename Call>
std::optional<platform::ProtectedResult> answerOf(Call call, int timeoutMs = 15000) {
  std::optional<platform::ProtectedResult> result;
  int answers = 0;
  call([&](const platform::ProtectedResult& r) {
    result = r;
    ++answers;
  });
  if (!QTest::qWaitFor([&] { return answers > 0; }, timeoutMs)) return std::nullopt;
  QTest::qWait(50);  // a second answer would show up here
  if (answers > 1) return std::nullopt;
  return result;
}

// True when some file below `root` holds `needle` in clear.
inline bool anyFileHolds(const QString& root, const QByteArray& needle) {
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle)) return true;
  }
  return false;
}

// Watches the session bus for anything that would put a dialog on screen: an unlock, a new
// collection or a prompt asked of the secret store, or a prompter started.
class PromptWatch {
 public:
  PromptWatch() {
    monitor_.setProcessChannelMode(QProcess::MergedChannels);
    monitor_.start(QStringLiteral("dbus-monitor"), {QStringLiteral("--session")});
    started_ = monitor_.waitForStarted(5000);
    QTest::qWait(300);  // the monitor is in place before the calls under test
  }
  ~PromptWatch() {
    monitor_.kill();
    monitor_.waitForFinished(2000);
  }
  bool started() const { return started_; }
  // The bus messages seen so far that ask for a prompt.
  QStringList prompts() {
    QTest::qWait(300);
    seen_ += QString::fromUtf8(monitor_.readAll());
    QStringList found;
    for (const QString& line : seen_.split(QLatin1Char('\n'))) {
      if (line.contains(QLatin1String("member=Unlock")) || line.contains(QLatin1String("member=Prompt")) ||
          line.contains(QLatin1String("member=CreateCollection")) || line.contains(QLatin1String("BeginPrompting")))
        found << line.trimmed();
    }
    return found;
  }

 private:
  QProcess monitor_;
  bool started_ = false;
  QString seen_;
};

// Locks the secret store's default collection, as a desktop does after a while or at a screen
// lock; true when it is locked.
inline bool lockDefaultCollection() {
  auto bus = QDBusConnection::sessionBus();
  const QString service = QStringLiteral("org.freedesktop.secrets");
  QDBusMessage alias =
      QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/secrets"),
                                     QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
  alias << QStringLiteral("default");
  const QDBusMessage path = bus.call(alias);
  if (path.type() != QDBusMessage::ReplyMessage || path.arguments().isEmpty()) return false;
  QDBusMessage lock =
      QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/secrets"),
                                     QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
  lock << QVariant::fromValue(QList<QDBusObjectPath>{qdbus_cast<QDBusObjectPath>(path.arguments().first())});
  return bus.call(lock).type() == QDBusMessage::ReplyMessage;
}

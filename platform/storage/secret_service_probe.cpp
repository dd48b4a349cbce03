/*
 * Two D-Bus calls are chained on the session bus: ReadAlias turns the alias "default" into a
 * collection path, then a property read on that path fetches its Locked flag. The second call is
 * built inside the first one's reply handler, so a failure at either step ends the chain there
 * with a reason text. Each way through calls done a single time, and an empty text stands for an
 * unlocked collection.
 */
#include "platform/storage/secret_service_probe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.secrets");

// The watcher is a child of context, and context is also the receiver of the connection, so
// destroying context drops both and then is not called. A timeout ends here too, as a reply of
// error type.
void callThen(QObject* context, const QDBusMessage& call, int timeoutMs,
              std::function<void(const QDBusMessage& reply)> then) {
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, timeoutMs), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [then = std::move(then)](QDBusPendingCallWatcher* w) {
                     w->deleteLater();
                     then(w->reply());
                   });
}

}  // namespace

void probeDefaultCollection(QObject* context, int timeoutMs, std::function<void(const QString&)> done) {
  // With no bus, done runs before this function returns; the other answers arrive later through
  // the event loop.
  if (!QDBusConnection::sessionBus().isConnected()) {
    done(QStringLiteral("no session bus"));
    return;
  }
  QDBusMessage alias =
      QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/secrets"),
                                     QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
  alias << QStringLiteral("default");
  callThen(context, alias, timeoutMs, [context, timeoutMs, done](const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
      done(QStringLiteral("no secret store answered (%1)").arg(reply.errorMessage()));
      return;
    }
    const QString path = qdbus_cast<QDBusObjectPath>(reply.arguments().first()).path();
    // The service answers with the path "/" when no collection carries the alias, so a well-formed
    // reply can still mean there is none.
    if (path.isEmpty() || path == QLatin1String("/")) {
      done(QStringLiteral("the secret store has no default collection"));
      return;
    }
    QDBusMessage locked = QDBusMessage::createMethodCall(
        kService, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    locked << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    callThen(context, locked, timeoutMs, [done](const QDBusMessage& r) {
      if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) {
        done(QStringLiteral("the secret store's default collection did not answer (%1)").arg(r.errorMessage()));
        return;
      }
      const bool isLocked = qdbus_cast<QDBusVariant>(r.arguments().first()).variant().toBool();
      done(isLocked ? QStringLiteral("the secret store's default collection is locked") : QString());
    });
  });
}

}  // namespace platform

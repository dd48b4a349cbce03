/*
 * Turns an asynchronous network reply into a plain value by running a local event loop until it
 * finishes or time runs out.
 */
#include "tests/support/standin/network_reply.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

namespace testsupport {

QJsonObject Reply::json() const { return QJsonDocument::fromJson(body).object(); }

Reply awaitReply(QNetworkReply* reply, int waitMs) {
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
  // A reply that has already finished will not signal again, and entering the loop would then wait
  // out the whole `waitMs`.
  if (!reply->isFinished()) loop.exec();
  Reply r;
  if (!reply->isFinished()) {
    reply->abort();
    // Set by hand, since abort leaves the reply with a cancelled error, not a timeout.
    r.error = QNetworkReply::TimeoutError;
  } else {
    r.error = reply->error();
  }
  r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  r.body = reply->readAll();
  reply->deleteLater();
  return r;
}

}  // namespace testsupport

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkReply>

namespace testsupport {

// A finished HTTP reply as the tests look at it.
struct Reply {
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  int httpStatus = 0;
  QByteArray body;
  QJsonObject json() const;
};

// Waits for `reply` (at most `waitMs`, then it is aborted as a timeout), reads it and lets it go.
Reply awaitReply(QNetworkReply* reply, int waitMs = 15000);

}  // namespace testsupport

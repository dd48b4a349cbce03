#include "platform/net/qt_http_client.h"

#include "platform/net/form_encoding.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

namespace {

bool isPlainHttp(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Errors where Qt itself declined the request rather than failing to carry it.
bool isRefusal(QNetworkReply::NetworkError e) {
  switch (e) {
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
      return true;
    default:
      return false;
  }
}

}  // namespace

QtHttpClient::QtHttpClient(int transferTimeoutMs, QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), timeoutMs_(transferTimeoutMs) {}

QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::postForm(const QUrl& url, const FormFields& fields, HttpHandlers handlers) {
  post(url, QByteArrayLiteral("application/x-www-form-urlencoded"), formEncode(fields), std::move(handlers));
}

void QtHttpClient::postJson(const QUrl& url, const QByteArray& json, HttpHandlers handlers) {
  post(url, QByteArrayLiteral("application/json"), json, std::move(handlers));
}

void QtHttpClient::refuseLater(const QString& error, HttpHandlers handlers) {
  QMetaObject::invokeMethod(
      this,
      [error, h = std::move(handlers)] {
        if (h.refused) h.refused(error);
      },
      Qt::QueuedConnection);
}

void QtHttpClient::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, HttpHandlers handlers) {
  if (!isPlainHttp(url)) {
    refuseLater(QStringLiteral("Invalid address: ") + url.toDisplayString(QUrl::RemoveQuery), std::move(handlers));
    return;
  }
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
  request.setTransferTimeout(timeoutMs_);
  QNetworkReply* reply = manager_->post(request, body);
  connect(reply, &QNetworkReply::finished, this, [reply, url, h = std::move(handlers)] {
    reply->deleteLater();
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError && status >= 200 && status < 300) {
      if (h.reply) h.reply(QString::fromUtf8(reply->readAll()));
      return;
    }
    // The query may hold the login token; error texts go to the trace, so it is cut out.
    QString text = reply->errorString();
    for (const auto form : {QUrl::PrettyDecoded, QUrl::FullyEncoded, QUrl::FullyDecoded})
      text.replace(url.toString(form), url.toString(form | QUrl::RemoveQuery));
    if (error == QNetworkReply::OperationCanceledError) text = QStringLiteral("Request timed out");
    if (status != 0 && (status < 200 || status >= 300)) {
      // The peer's own error text when it sent one (the print agent explains itself).
      const QString said = QString::fromUtf8(reply->readAll()).trimmed();
      text = !said.isEmpty() ? said.left(500)
                             : QStringLiteral("HTTP status %1 %2")
                                   .arg(status)
                                   .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                   .trimmed();
    }
    if (isRefusal(error)) {
      if (h.refused) h.refused(text);
    } else if (h.transportError) {
      h.transportError(text);
    }
  });
}

}  // namespace platform

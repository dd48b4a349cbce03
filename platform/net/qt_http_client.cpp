#include "platform/net/qt_http_client.h"

#include "platform/net/form_encoding.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cstring>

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

// The query may hold the login token and error texts go to the trace, so every spelling of it is
// cut out. Only the query's own getter may decode fully; the whole address may not.
QString withoutQuery(QString text, const QUrl& url) {
  for (const auto form : {QUrl::PrettyDecoded, QUrl::FullyEncoded})
    text.replace(url.toString(form), url.toString(form | QUrl::RemoveQuery));
  for (const auto form : {QUrl::PrettyDecoded, QUrl::FullyEncoded, QUrl::FullyDecoded}) {
    const QString query = url.query(form);
    if (!query.isEmpty()) text.replace(query, QString());
  }
  return text;
}

// A request body that can be read only once. When a connection closes before the first byte of
// the reply, Qt rewinds the body and sends the request again, though the server may have done
// the call already; this body refuses the rewind, so Qt ends the request with ContentReSendError.
// It must be random-access: Qt copies a sequential body into a buffer of its own, and rewinds a
// QBuffer without asking it.
class OneShotBody final : public QIODevice {
 public:
  OneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data)) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return false; }
  qint64 size() const override { return data_.size(); }
  bool seek(qint64 pos) override { return (!consumed_ || pos == this->pos()) && QIODevice::seek(pos); }
  bool reset() override { return seek(0); }

 protected:
  qint64 readData(char* out, qint64 maxSize) override {
    const qint64 n = qMin(maxSize, data_.size() - pos());
    if (n <= 0) return 0;
    std::memcpy(out, data_.constData() + pos(), size_t(n));
    consumed_ = true;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray data_;
  bool consumed_ = false;
};

}  // namespace

QtHttpClient::QtHttpClient(int transferTimeoutMs, QObject* parent, int deadlineMs)
    : QObject(parent),
      timeoutMs_(transferTimeoutMs),
      deadlineMs_(deadlineMs) {}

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
  request.setRawHeader("Connection", "close");
  request.setTransferTimeout(timeoutMs_);
  // A manager of its own gives the request a connection of its own: a kept-alive connection the
  // server is closing just then would fail the request, as it can no longer be sent again. The
  // manager goes once the request has ended.
  auto* manager = new QNetworkAccessManager(this);
  QNetworkReply* reply = manager->post(request, new OneShotBody(body, manager));
  // The transfer timeout restarts with every byte; this one does not. The reply is the timer's
  // context, so the timer goes with it.
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, reply, [reply] {
    reply->setProperty("deadlinePassed", true);
    reply->abort();
  });
  deadline->start(deadlineMs_);
  connect(reply, &QNetworkReply::finished, this, [manager, reply, url, h = std::move(handlers)] {
    manager->deleteLater();
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError && status >= 200 && status < 300) {
      if (h.reply) h.reply(QString::fromUtf8(reply->readAll()));
      return;
    }
    QString text = reply->errorString();
    if (error == QNetworkReply::OperationCanceledError)
      text = reply->property("deadlinePassed").toBool() ? QStringLiteral("Request took too long")
                                                        : QStringLiteral("Request timed out");
    if (error == QNetworkReply::ContentReSendError) text = QStringLiteral("Connection closed before the reply");
    if (status != 0 && (status < 200 || status >= 300)) {
      // The peer's own error text when it sent one (the print agent explains itself).
      const QString said = QString::fromUtf8(reply->readAll()).trimmed();
      // An error page may echo the request, so the query is cut out before the text is cut short.
      text = !said.isEmpty() ? withoutQuery(said, url).left(500)
                             : QStringLiteral("HTTP status %1 %2")
                                   .arg(status)
                                   .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                   .trimmed();
    }
    text = withoutQuery(text, url);
    if (isRefusal(error)) {
      if (h.refused) h.refused(text);
    } else if (h.transportError) {
      h.transportError(text);
    }
  });
}

}  // namespace platform

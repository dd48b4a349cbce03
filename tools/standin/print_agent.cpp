/*
 * Takes a print request through its checks (path, method, JSON shape, failure switch) and then
 * keeps the ticket three times: as a file, as a log line and in the list that tickets() returns.
 * The failure switch and that list are the state a test can set and clear; the files and the
 * running number outlast a reset.
 */
#include "tools/standin/print_agent.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

namespace standin {

namespace {

const QString kDefaultFailText = QStringLiteral("Printer not ready");

// A ticket id may hold anything; only letters, digits, '-' and '_' reach a file name.
QString fileSafe(const QString& code) {
  // For example "A/12#3" becomes "A123". The result may be empty or equal for two ids; the running
  // number in front still tells the files apart.
  QString safe = code;
  safe.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")));
  return safe.left(40);
}

}  // namespace

PrintAgent::PrintAgent(QString stateDir) : dir_(std::move(stateDir)), failText_(kDefaultFailText) {
  // Opening a file for writing does not make missing folders, so the subfolder must exist before
  // the first ticket.
  QDir().mkpath(dir_ + QStringLiteral("/tickets"));
}

void PrintAgent::setFailing(bool on, const QString& text) {
  failing_ = on;
  failText_ = text.isEmpty() ? kDefaultFailText : text;
}

void PrintAgent::reset() {
  failing_ = false;
  failText_ = kDefaultFailText;
  tickets_ = {};
}

HttpReply PrintAgent::handle(const HttpRequest& request) {
  if (request.path != QLatin1String("/print")) return HttpReply::text(404, "Not found");
  if (request.method != "POST") return HttpReply::text(405, "Use POST");
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
  const QJsonObject o = doc.object();
  const QJsonValue code = o.value(QStringLiteral("code"));
  // Broken JSON gives an empty object, so the lookups above do no harm. A missing code is neither
  // string nor number and is refused here too.
  if (error.error != QJsonParseError::NoError || !o.value(QStringLiteral("content")).isString() ||
      !(code.isString() || code.isDouble()))
    return HttpReply::text(400, "Expected a JSON object with content and code");
  // Comes after the format check, so a malformed request gets 400 even while the agent is told to
  // fail.
  if (failing_) return HttpReply::text(500, failText_.toUtf8());

  // With 17 digits a numeric id such as 1200045 stays "1200045"; the default of 6 would turn it
  // into 1.20004e+06 or the like.
  const QString codeText = code.isString() ? code.toString() : QString::number(code.toDouble(), 'g', 17);
  const QString content = o.value(QStringLiteral("content")).toString();
  const QString name = QStringLiteral("ticket-%1-%2.txt").arg(next_++, 5, 10, QLatin1Char('0')).arg(fileSafe(codeText));
  const QString path = dir_ + QStringLiteral("/tickets/") + name;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0)
    return HttpReply::text(500, "Could not keep the ticket");
  file.close();

  const QString when = QDateTime::currentDateTime().toString(Qt::ISODate);
  QFile log(dir_ + QStringLiteral("/print.log"));
  // The ticket file already exists at this point, so a log that cannot be opened does not turn the
  // reply into an error.
  if (log.open(QIODevice::Append))
    log.write(QStringLiteral("%1 printed %2 as %3\n").arg(when, codeText, name).toUtf8());
  std::fprintf(stderr, "[print] ticket %s kept as %s\n", qPrintable(codeText), qPrintable(path));

  tickets_.append(QJsonObject{{QStringLiteral("code"), codeText},
                              {QStringLiteral("content"), content},
                              {QStringLiteral("file"), path},
                              {QStringLiteral("time"), when}});
  return HttpReply::text(200, QStringLiteral("Printed ticket %1").arg(codeText).toUtf8());
}

}  // namespace standin

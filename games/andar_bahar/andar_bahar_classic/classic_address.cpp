/*
 * Turns the address setting into the init base and socket host, taking plain HTTP when no scheme
 * is given.
 */
#include "games/andar_bahar/andar_bahar_classic/classic_address.h"

#include <QUrl>

namespace games::classic {

ClassicAddress classicAddress(const QString& setting) {
  QString text = setting.trimmed();
  while (text.endsWith(QLatin1Char('/'))) text.chop(1);
  const bool tls = text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
  const bool http = tls || text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
  ClassicAddress a;
  a.tls = tls;
  a.initBase = http ? text : QStringLiteral("http://") + text;
  // Parsed only once a scheme is in front, since QUrl reads a bare name as a path.
  a.socketHost = QUrl(a.initBase).host();
  return a;
}

}  // namespace games::classic

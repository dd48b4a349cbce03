/*
 * Looks a name up in four places and takes the first hit: overrides set at run time, command-line
 * arguments, the environment, the caller's fallback. number() and flag() parse what value()
 * returns, and no result is cached, so a later set() shows at once.
 */
#include "platform/settings/settings.h"

#include <QProcessEnvironment>

namespace platform {

Settings::Settings(const QStringList& arguments) : args_(arguments) {}

void Settings::set(const QString& name, const QString& value) { overrides_ << name + QLatin1Char('=') + value; }

QString Settings::value(const QString& name, const QString& fallback) const {
  // Newest first, so a repeated set() wins; the '=' in the test keeps print from matching
  // print-page.
  for (auto it = overrides_.crbegin(); it != overrides_.crend(); ++it)
    if (it->startsWith(name + QLatin1Char('='))) return it->mid(name.size() + 1);
  const QString opt = QStringLiteral("--") + name;
  for (int i = 0; i < args_.size(); ++i) {
    if (args_[i].startsWith(opt + QLatin1Char('='))) return args_[i].mid(opt.size() + 1);
    if (args_[i] == opt) {
      // A value that itself starts with -- needs the = form, while -5 passes here. A bare option
      // reads as 1, which flag() takes as true.
      if (i + 1 < args_.size() && !args_[i + 1].startsWith(QStringLiteral("--"))) return args_[i + 1];
      return QStringLiteral("1");
    }
  }
  QString env = QStringLiteral("TERMINAL_") + name.toUpper();
  env.replace(QLatin1Char('-'), QLatin1Char('_'));
  const auto sys = QProcessEnvironment::systemEnvironment();
  if (sys.contains(env)) return sys.value(env);
  return fallback;
}

int Settings::number(const QString& name, int fallback) const {
  bool ok = false;
  const int n = value(name).toInt(&ok);
  return ok ? n : fallback;
}

bool Settings::flag(const QString& name, bool fallback) const {
  const QString v = value(name).toLower();
  // An empty value counts as unset, even when it was given explicitly.
  if (v.isEmpty()) return fallback;
  return v != QLatin1String("0") && v != QLatin1String("false") && v != QLatin1String("no");
}

}  // namespace platform

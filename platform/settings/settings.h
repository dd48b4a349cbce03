#pragma once
// Settings: command-line options (--name=value or --name value), with environment variables
// (TERMINAL_NAME, upper case, '-' as '_') as the fallback, then the built-in default.
#include <QString>
#include <QStringList>

namespace platform {

class Settings {
 public:
  Settings() = default;
  explicit Settings(const QStringList& arguments);
  QString value(const QString& name, const QString& fallback = {}) const;
  int number(const QString& name, int fallback) const;
  bool flag(const QString& name, bool fallback = false) const;
  void set(const QString& name, const QString& value);  // tests and overrides

 private:
  QStringList args_;
  QStringList overrides_;  // name=value pairs, newest last
};

}  // namespace platform

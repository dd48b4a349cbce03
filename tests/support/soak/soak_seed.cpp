/*
 * Settles the seed when constructed, prints it, and on destruction prints the repeat command if
 * the current test has failed.
 */
#include "tests/support/soak/soak_seed.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

namespace testsupport {

namespace {

// Where a held stand-in clock starts: a fixed second, so a seed meets the same periods.
constexpr qint64 kHeldClockAt = 1893488400;

// Gives "function" or "function:tag", the form a Qt Test program takes on its command line to run
// one function or one data row.
QString where() {
  const char* tag = QTest::currentDataTag();
  return QString::fromLatin1(QTest::currentTestFunction()) + (tag ? QStringLiteral(":") + QLatin1String(tag) : QString());
}

}  // namespace

SoakSeed::SoakSeed(const char* variable, quint32 seed) : variable_(variable), seed_(seed) {
  if (qEnvironmentVariableIsSet(variable)) {
    bool ok = false;
    seed_ = qEnvironmentVariable(variable).toUInt(&ok);
    // A bad value ends the program instead of falling back to the default seed, which would run
    // something other than what was asked for.
    if (!ok) qFatal("%s=%s: a seed is a whole number from 0 to 4294967295", variable, qgetenv(variable).constData());
  }
  qInfo("%s=%u", variable_, seed_);
}

SoakSeed::~SoakSeed() {
  // Qt Test is asked about the current test here, so the object has to be destroyed while that
  // test is still running, as a local of the test function is.
  if (!QTest::currentTestFailed()) return;
  qWarning("failed; it repeats with: %s=%u %s '%s'", variable_, seed_,
           qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()), qPrintable(where()));
}

QStringList SoakSeed::standinArguments() const {
  return {QStringLiteral("--seed"), QString::number(seed_), QStringLiteral("--clock-at"),
          QString::number(kHeldClockAt)};
}

}  // namespace testsupport

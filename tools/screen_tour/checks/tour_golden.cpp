// Compares the tour's pictures with the kept references, or keeps the pictures as the new ones.
//   tour_golden --references DIR --pictures DIR [--tolerance PERCENT] [--masks DIR] [--accept]
#include "tools/screen_tour/checks/golden.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

// Exits with 0 when the references were kept or the comparison lists no failures, 1 when keeping
// them fails or a failure is listed, and 2 for a missing folder or an unreadable tolerance.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({QStringLiteral("references"), QStringLiteral("The kept references."), QStringLiteral("DIR")});
  parser.addOption({QStringLiteral("pictures"), QStringLiteral("The tour's pictures."), QStringLiteral("DIR")});
  parser.addOption({QStringLiteral("tolerance"), QStringLiteral("Share of a picture that may change, in percent."),
                    QStringLiteral("PERCENT"), QStringLiteral("0.75")});
  parser.addOption({QStringLiteral("masks"), QStringLiteral("Where the changes of failed pictures go."),
                    QStringLiteral("DIR")});
  parser.addOption({QStringLiteral("accept"), QStringLiteral("Keep the pictures as the references.")});
  parser.process(app);
  const QString refs = parser.value(QStringLiteral("references"));
  const QString pics = parser.value(QStringLiteral("pictures"));
  // showHelp ends the process with the given code, so both folders are set for everything below.
  if (refs.isEmpty() || pics.isEmpty()) parser.showHelp(2);
  // Accepting returns before the tolerance is read, so neither it nor the masks folder matters
  // here.
  if (parser.isSet(QStringLiteral("accept"))) {
    QString error;
    if (!tourcheck::acceptAll(refs, pics, &error)) {
      std::fprintf(stderr, "tour_golden: %s\n", qPrintable(error));
      return 1;
    }
    std::printf("tour_golden: references kept in %s\n", qPrintable(refs));
    return 0;
  }
  bool number = false;
  const double tolerance = parser.value(QStringLiteral("tolerance")).toDouble(&number) / 100;
  if (!number) parser.showHelp(2);
  const tourcheck::GoldenReport report =
      tourcheck::compareAll(refs, pics, tolerance, parser.value(QStringLiteral("masks")));
  // Failures go to stderr one by one, the totals to stdout.
  for (const QString& line : report.failures) std::fprintf(stderr, "tour_golden: %s\n", qPrintable(line));
  std::printf("tour_golden: %lld compared, %lld failed\n", qlonglong(report.compared.size()),
              qlonglong(report.failures.size()));
  return report.failures.isEmpty() ? 0 : 1;
}

// Stands in for the screen tour in the test of its CTest check: takes the tour's arguments and
// writes one stage-sized picture, a panel in the shade TOUR_STUB_SHADE (0-255) on a fixed
// backdrop, and an empty list of text faults.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const qsizetype at = args.indexOf(QStringLiteral("--out"));
  if (at < 0 || at + 1 >= args.size() || !QDir().mkpath(args[at + 1])) {
    std::fprintf(stderr, "tour_stub: --out DIR\n");
    return 2;
  }
  const QDir out(args[at + 1]);
  const int shade = qEnvironmentVariableIntValue("TOUR_STUB_SHADE");
  QImage picture(1366, 768, QImage::Format_RGB32);
  QPainter p(&picture);
  QLinearGradient backdrop(0, 0, 1366, 768);
  backdrop.setColorAt(0, QColor(20, 30, 90));
  backdrop.setColorAt(1, QColor(200, 160, 40));
  p.fillRect(picture.rect(), backdrop);
  p.fillRect(QRect(100, 100, 300, 200), QColor(shade, shade, shade));  // 5.7 % of the stage
  p.end();
  QFile faults(out.filePath(QStringLiteral("text-faults.txt")));
  if (!picture.save(out.filePath(QStringLiteral("stub-01-entry.png"))) || !faults.open(QIODevice::WriteOnly)) return 1;
  return 0;
}

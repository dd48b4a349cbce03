// The diamond lattice of a backdrop is stroked band by band (a translucent stroke of the whole
// lattice is slow to fill); what it draws must be what one stroke of the whole lattice draws: no
// row blended twice where bands meet, none left out, at the scales a display shows it at.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include "art/background.h"

namespace {

// The lattice as one path, stroked once: the lines through the box's top and bottom edges a step
// apart, down and up to the right.
void wholeLattice(QPainter& p, const QRectF& box, const QColor& c) {
  const qreal step = std::max(16.0, std::min(box.width(), box.height()) / 14);
  p.setPen(QPen(c, std::max(1.0, step / 24)));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  for (qreal t = -box.height(); t < box.width() + box.height(); t += step) {
    path.moveTo(box.left() + t, box.top());
    path.lineTo(box.left() + t + box.height(), box.bottom());
    path.moveTo(box.left() + t, box.bottom());
    path.lineTo(box.left() + t + box.height(), box.top());
  }
  p.drawPath(path);
}

QImage drawn(const QRectF& box, QPointF scale, qreal alpha, bool whole) {
  QImage img((box.size() * std::max(scale.x(), scale.y())).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale.x(), scale.y());
  p.translate(-box.topLeft());
  const QColor gold(255, 200, 60);
  if (whole) {
    art::drawBackground(p, box, {Qt::black, Qt::black, art::BackgroundPattern::None, gold, alpha, false});
    p.setClipRect(box);
    QColor c = gold;
    c.setAlphaF(float(alpha));
    wholeLattice(p, box, c);
  } else {
    art::drawBackground(p, box, {Qt::black, Qt::black, art::BackgroundPattern::Diamonds, gold, alpha, false});
  }
  return img;
}

}  // namespace

class TstBackground : public QObject {
  Q_OBJECT
 private slots:
  void latticeDrawsWhatOneStrokeDraws_data();
  void latticeDrawsWhatOneStrokeDraws();
};

void TstBackground::latticeDrawsWhatOneStrokeDraws_data() {
  QTest::addColumn<QRectF>("box");
  QTest::addColumn<QPointF>("scale");
  QTest::addColumn<qreal>("alpha");
  const QRectF horseRace(0, 64, 944, 704), stage(0, 0, 1366, 768);
  QTest::newRow("a game's backdrop at 1x") << horseRace << QPointF(1, 1) << 0.06;
  QTest::newRow("the same at 4K") << horseRace << QPointF(2.8125, 2.8125) << 0.06;
  QTest::newRow("a whole stage at 1080p") << stage << QPointF(1.40556, 1.40625) << 0.06;
  QTest::newRow("off the pixel grid") << QRectF(3.3, 7.7, 500.5, 301.25) << QPointF(1.73, 1.73) << 0.5;
  QTest::newRow("opaque, one stroke") << horseRace << QPointF(1, 1) << 1.0;
}

void TstBackground::latticeDrawsWhatOneStrokeDraws() {
  QFETCH(QRectF, box);
  QFETCH(QPointF, scale);
  QFETCH(qreal, alpha);
  const QImage want = drawn(box, scale, alpha, true), got = drawn(box, scale, alpha, false);
  qsizetype inked = 0, off = 0;
  int worst = 0;
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      const QRgb a = want.pixel(x, y), b = got.pixel(x, y);
      if (qRed(a) > 0) ++inked;
      const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      worst = std::max(worst, d);
      if (d > 4) ++off;  // blending rounds a level or so; a row blended twice is off by far more
    }
  QVERIFY2(inked > want.width() * want.height() / 50, "the lattice drew nearly nothing");
  QVERIFY2(off == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(off).arg(worst)));
}

QTEST_MAIN(TstBackground)
#include "tst_background.moc"

// Every primitive of the art catalogue paints something visible into its box.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "art/catalogue.h"

class TstArtPrimitives : public QObject {
  Q_OBJECT
 private slots:
  void paintsVisibleShape_data();
  void paintsVisibleShape();
};

void TstArtPrimitives::paintsVisibleShape_data() {
  QTest::addColumn<int>("index");
  const auto samples = art::artSamples();
  QVERIFY(!samples.isEmpty());
  for (int i = 0; i < samples.size(); ++i)
    QTest::newRow(qPrintable(samples[i].group + QLatin1Char('/') + samples[i].name)) << i;
}

void TstArtPrimitives::paintsVisibleShape() {
  QFETCH(int, index);
  // The row carries only an index and the list is fetched anew, so artSamples must give the same
  // order on each call.
  const art::ArtSample sample = art::artSamples().at(index);
  QImage img(sample.size.toSize(), QImage::Format_ARGB32_Premultiplied);
  // Starting from full transparency means that any alpha found later was painted by the sample.
  img.fill(Qt::transparent);
  {
    // The block ends the painter before the pixels are read.
    QPainter p(&img);
    sample.paint(p, QRectF(QPointF(0, 0), sample.size));
  }
  // Visible: a real share of the box is covered, and in more than one colour.
  qsizetype covered = 0;
  QSet<QRgb> colours;
  for (int y = 0; y < img.height(); y += 2) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); x += 2) {
      if (qAlpha(line[x]) > 128) {
        ++covered;
        // The check below needs only more than one colour, so the set stops at 8 and a gradient
        // cannot swell it.
        if (colours.size() < 8) colours.insert(line[x]);
      }
    }
  }
  // Rounded up to match the loops: a width of 5 is sampled at 0, 2 and 4, and (5 + 1) / 2 is 3.
  const qsizetype samplesTaken = qsizetype((img.width() + 1) / 2) * ((img.height() + 1) / 2);
  // 5% in whole numbers: of 400 samples, 20 covered fail and 21 pass.
  QVERIFY2(covered * 20 > samplesTaken, "less than 5% of the box painted");
  QVERIFY2(colours.size() > 1, "a single flat colour");
}

QTEST_MAIN(TstArtPrimitives)
#include "tst_art_primitives.moc"

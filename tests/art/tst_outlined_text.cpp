// Outlined text is drawn in pieces (each glyph's contours a fill of their own); what it draws
// must be what one fill of the whole text draws: no contour lost or doubled, holes kept, a
// translucent outline blended once.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

constexpr QSize kDesign{360, 70};
const QRectF kBox(8, 6, 344, 58);
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop;

QImage canvas(qreal scale) {
  QImage img((QSizeF(kDesign) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// The whole text as one path: stroked once for the outline, filled once (the shadow likewise).
QImage wholePath(const QString& text, const QFont& font, const QColor& outline, qreal width, qreal scale) {
  QImage img = canvas(scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  QPainterPath path;
  path.addText(QPointF(kBox.left(), kBox.top() + QFontMetricsF(font).ascent()), font, text);
  if (width > 0) {
    p.setPen(QPen(outline, width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  } else if (outline.alpha() > 0) {
    const qreal d = std::max(1.0, font.pixelSize() / 18.0);
    p.fillPath(path.translated(d, d), outline);
  }
  p.fillPath(path, art::colour::white);
  return img;
}

QImage outlined(const QString& text, const QFont& font, const QColor& outline, qreal width, qreal scale) {
  QImage img = canvas(scale);
  QPainter p(&img);
  p.scale(scale, scale);
  art::drawOutlinedText(p, kBox, text, font, art::colour::white, outline, width, kFlags);
  return img;
}

struct Difference {
  qsizetype clear = 0;  // pixels off by more than the eye tells apart (24 of 255 in a channel)
  qsizetype inked = 0;  // pixels the whole path covers at all
};

Difference compare(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (qAlpha(la[x]) > 0) ++d.inked;
      const int off = std::max({std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                                std::abs(qBlue(la[x]) - qBlue(lb[x])), std::abs(qAlpha(la[x]) - qAlpha(lb[x]))});
      if (off > 24) ++d.clear;
    }
  }
  return d;
}

}  // namespace

class TstOutlinedText : public QObject {
  Q_OBJECT
 private slots:
  void drawsWhatTheWholePathDraws_data();
  void drawsWhatTheWholePathDraws();
};

void TstOutlinedText::drawsWhatTheWholePathDraws_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<QColor>("outline");
  QTest::addColumn<qreal>("width");
  QTest::addColumn<qreal>("scale");
  QTest::addColumn<bool>("exact");  // translucent outlines and plain fills: one blend, as one fill
  const QColor opaque = art::colour::textOutline;
  const QColor translucent = art::withAlpha(art::colour::textOutline, 0.5);
  const QString sentence = QStringLiteral("Place your chips on the board");
  QTest::newRow("sentence, heavy outline") << sentence << 16 << opaque << 4.0 << 1.0 << false;
  QTest::newRow("sentence, heavy outline at 4x") << sentence << 16 << opaque << 4.0 << 4.0 << false;
  QTest::newRow("holes and dots") << QStringLiteral("@80%ij") << 40 << opaque << 3.0 << 1.0 << false;
  QTest::newRow("kerned pair") << QStringLiteral("AVATAR Ty") << 36 << opaque << 2.0 << 2.0 << false;
  QTest::newRow("translucent outline") << sentence << 16 << translucent << 4.0 << 1.0 << true;
  QTest::newRow("translucent outline at 3x") << QStringLiteral("@80%ij") << 30 << translucent << 3.0 << 3.0 << true;
  QTest::newRow("shadow") << QStringLiteral("BALANCE 1,250") << 24 << opaque << 0.0 << 1.0 << true;
  QTest::newRow("fill only at 2x") << QStringLiteral("@80%ij") << 40 << QColor(0, 0, 0, 0) << 0.0 << 2.0 << true;
}

void TstOutlinedText::drawsWhatTheWholePathDraws() {
  QFETCH(QString, text);
  QFETCH(int, pixels);
  QFETCH(QColor, outline);
  QFETCH(qreal, width);
  QFETCH(qreal, scale);
  QFETCH(bool, exact);
  const QFont font = art::font(art::FontRole::Title, pixels);
  const QImage reference = wholePath(text, font, outline, width, scale);
  // Twice: the second draw comes from the kept outlines.
  for (int pass = 0; pass < 2; ++pass) {
    const Difference d = compare(reference, outlined(text, font, outline, width, scale));
    QVERIFY2(d.inked > 0, "the reference drew nothing");
    if (exact)
      QCOMPARE(d.clear, 0);
    else  // only where two glyphs' outlines meet, a few edge pixels each
      QVERIFY2(d.clear * 200 <= d.inked, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(d.clear).arg(d.inked)));
  }
}

QTEST_MAIN(TstOutlinedText)
#include "tst_outlined_text.moc"

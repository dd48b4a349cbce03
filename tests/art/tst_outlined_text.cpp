// Outlined text is drawn in pieces (each glyph's contours a fill of their own); what it draws
// must be what one fill of the whole text draws: no contour lost or doubled, holes kept, a
// translucent outline blended once. It is laid out at one size and scaled, from glyph outlines
// kept for the process: the text must stand where Qt lays it out at the size asked for, and a
// fitted font must still fit its box.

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

// Qt's outline of the text at the layout size, scaled to the font's.
QPainterPath qtTextPath(const QFont& font, const QString& text) {
  QFont layout = font;
  layout.setPixelSize(art::kTextLayoutPixels);
  const qreal k = qreal(font.pixelSize()) / art::kTextLayoutPixels;
  QPainterPath path;
  path.addText(QPointF(0, 0), layout, text);
  return QTransform::fromScale(k, k).map(path);
}

// The whole text as one path: stroked once for the outline, filled once (the shadow likewise).
QImage wholePath(const QString& text, const QFont& font, const QColor& outline, qreal width, qreal scale) {
  QImage img = canvas(scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  QFont layout = font;
  layout.setPixelSize(art::kTextLayoutPixels);
  const qreal ascent = QFontMetricsF(layout).ascent() * font.pixelSize() / art::kTextLayoutPixels;
  const QPainterPath path = qtTextPath(font, text).translated(kBox.left(), kBox.top() + ascent);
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
  void standsWhereQtLaysItOut_data();
  void standsWhereQtLaysItOut();
  void fittedTextFitsItsBox_data();
  void fittedTextFitsItsBox();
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

namespace {
void textCases() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("role");
  QTest::addColumn<int>("pixels");
  const int title = int(art::FontRole::Title), condensed = int(art::FontRole::Condensed),
            symbol = int(art::FontRole::Symbol);
  QTest::newRow("sentence 16") << QStringLiteral("Place your chips on the board") << title << 16;
  QTest::newRow("sentence 23") << QStringLiteral("Place your chips on the board") << title << 23;
  QTest::newRow("kerned 37") << QStringLiteral("AVATAR Ty WAVE") << title << 37;
  QTest::newRow("digits 120") << QStringLiteral("1,234,567.89") << title << 120;
  QTest::newRow("condensed 19") << QStringLiteral("NEXT DRAW 12:45 PM") << condensed << 19;
  QTest::newRow("suits 44") << QStringLiteral("A\u2660 K\u2665 Q\u2666 J\u2663") << symbol << 44;
  QTest::newRow("zodiac 31") << QStringLiteral("\u2648\u2649\u264A\u264B LEO") << symbol << 31;
  QTest::newRow("tiny 5") << QStringLiteral("x 10") << title << 5;
}
}  // namespace

void TstOutlinedText::standsWhereQtLaysItOut_data() { textCases(); }

// Drawn from the kept glyphs at the layout size, the text covers what Qt's own outline of it at
// the asked size covers, within a fraction of a pixel (Qt rounds each advance to 1/64 px there).
void TstOutlinedText::standsWhereQtLaysItOut() {
  QFETCH(QString, text);
  QFETCH(int, role);
  QFETCH(int, pixels);
  const QFont font = art::font(art::FontRole(role), pixels);
  QPainterPath atSize;
  atSize.addText(QPointF(0, 0), font, text);
  const QRectF want = atSize.boundingRect();
  QImage img(QSize(int(want.right()) + 40, int(pixels * 3)), QImage::Format_ARGB32_Premultiplied);
  for (int pass = 0; pass < 2; ++pass) {
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QFontMetricsF fm(font);
    art::drawOutlinedText(p, QRectF(0, 0, img.width(), fm.ascent()), text, font, art::colour::white, QColor(0, 0, 0, 0),
                          0, Qt::AlignLeft | Qt::AlignTop);
    p.end();
    QRect inked;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) > 128) inked |= QRect(x, y, 1, 1);
    const QRectF wantInk = want.translated(0, fm.ascent());
    const qreal slack = 1.5 + pixels / 100.0;
    QVERIFY2(!inked.isEmpty(), "nothing drawn");
    QVERIFY2(std::abs(inked.left() - wantInk.left()) <= slack && std::abs(inked.right() + 1 - wantInk.right()) <= slack &&
                 std::abs(inked.top() - wantInk.top()) <= slack && std::abs(inked.bottom() + 1 - wantInk.bottom()) <= slack,
             qPrintable(QStringLiteral("inked %1,%2 %3x%4, Qt's %5,%6 %7x%8")
                            .arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())
                            .arg(wantInk.x()).arg(wantInk.y()).arg(wantInk.width()).arg(wantInk.height())));
  }
}

void TstOutlinedText::fittedTextFitsItsBox_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("role");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<QSizeF>("box");
  const int heading = int(art::FontRole::Heading), condensed = int(art::FontRole::Condensed),
            display = int(art::FontRole::Display);
  QTest::newRow("fits already") << QStringLiteral("BET") << heading << 26 << QSizeF(200, 60);
  QTest::newRow("too wide") << QStringLiteral("PLACE YOUR CHIPS") << heading << 40 << QSizeF(150, 60);
  QTest::newRow("too tall") << QStringLiteral("7") << display << 64 << QSizeF(200, 30);
  QTest::newRow("both") << QStringLiteral("1,000,000") << display << 90 << QSizeF(120, 40);
  QTest::newRow("condensed, narrow") << QStringLiteral("NO MORE BETS") << condensed << 33 << QSizeF(61, 50);
  QTest::newRow("long label, small box") << QStringLiteral("Accounts are opened by your agent.") << heading << 26
                                         << QSizeF(97, 18);
}

// The fitted size is the largest whole size whose text, as Qt measures it there, fits the box
// (a hair of slack: the fit is measured at the layout size and scaled); the asked size is never
// grown; the text drawn in it stays inside the box.
void TstOutlinedText::fittedTextFitsItsBox() {
  QFETCH(QString, text);
  QFETCH(int, role);
  QFETCH(int, pixels);
  QFETCH(QSizeF, box);
  const QFont asked = art::font(art::FontRole(role), pixels);
  const QFont fitted = art::fittedFont(asked, text, box);
  const auto fits = [&](int px) {
    const QFontMetricsF fm(art::font(art::FontRole(role), px));
    return fm.horizontalAdvance(text) <= box.width() + 0.05 * px &&
           fm.ascent() + fm.descent() * 0.3 <= box.height() + 0.05 * px;
  };
  QVERIFY(fitted.pixelSize() <= pixels);
  QVERIFY(fitted.pixelSize() >= 1);
  QVERIFY2(fits(fitted.pixelSize()), qPrintable(QString::number(fitted.pixelSize())));
  if (fitted.pixelSize() < pixels) QVERIFY2(!fits(fitted.pixelSize() + 2), qPrintable(QString::number(fitted.pixelSize())));
  QCOMPARE(fitted.families(), asked.families());
  QCOMPARE(fitted.weight(), asked.weight());
  // Qt's own measure at the fitted size cuts each advance to 1/64 px.
  QVERIFY(std::abs(art::textAdvance(fitted, text) - QFontMetricsF(fitted).horizontalAdvance(text)) <=
          text.size() / 64.0 + 0.1);
}

QTEST_MAIN(TstOutlinedText)
#include "tst_outlined_text.moc"

// Renders every art primitive onto one contact sheet PNG.
//   art_sheet [output.png] [--scale S] [--group NAME] [--timing]
// --timing prints the mean time each primitive takes to paint at its sample size.
// Runs without a display: QT_QPA_PLATFORM=offscreen is set when nothing else is chosen.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

#include "art/catalogue.h"
#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

// These measures are in layout units, before --scale: at scale 0.5 the sheet comes out 800 pixels
// wide.
constexpr qreal kSheetWidth = 1600;
constexpr qreal kGap = 18;
constexpr qreal kCaption = 18;
constexpr qreal kHeading = 40;

// `sample` points into the list given to layout(), so that list must stay alive and unchanged
// while placements are in use.
struct Placed {
  const art::ArtSample* sample;
  QRectF box;
};

// Flows the samples into rows, starting a new row at each group; returns the sheet height.
qreal layout(const QList<art::ArtSample>& samples, QList<Placed>& placed, QList<QPair<QString, qreal>>& headings) {
  qreal x = kGap, y = kGap, rowH = 0;
  QString group;
  for (const auto& s : samples) {
    // Only the previous sample's group is compared, so a group's samples must stand together in
    // the list or its heading is repeated.
    if (s.group != group) {
      if (!group.isEmpty()) y += rowH + kCaption + kGap;
      group = s.group;
      headings.append({group, y});
      y += kHeading;
      x = kGap;
      rowH = 0;
    }
    // The right limit is 1600 - 18 = 1582. With samples 700 wide, the first two start at 18 and
    // 736, and the third would end at 1454 + 700 = 2154, so it wraps. The `x > kGap` test keeps a
    // sample wider than the sheet from leaving an empty row before it.
    if (x + s.size.width() > kSheetWidth - kGap && x > kGap) {
      y += rowH + kCaption + kGap;
      x = kGap;
      rowH = 0;
    }
    placed.append({&s, QRectF(QPointF(x, y), s.size)});
    x += s.size.width() + kGap;
    rowH = std::max(rowH, s.size.height());
  }
  // The loop closes a row only when another follows, so the last one is added here. An empty list
  // still gives 18 + 0 + 18 + 18 = 54.
  return y + rowH + kCaption + kGap;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QString out = QStringLiteral("art_sheet.png");
  QString only;
  qreal scale = 1.0;
  bool timing = false;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--scale") && i + 1 < args.size())
      scale = std::clamp(args[++i].toDouble(), 0.25, 4.0);
    else if (args[i] == QLatin1String("--timing"))
      timing = true;
    else if (args[i] == QLatin1String("--group") && i + 1 < args.size())
      only = args[++i];
    else
      out = args[i];
  }

  QList<art::ArtSample> samples = art::artSamples();
  // Filtering comes before layout(), since removing samples later would leave the placements'
  // pointers dangling.
  if (!only.isEmpty())
    samples.removeIf([&](const art::ArtSample& s) { return s.group.compare(only, Qt::CaseInsensitive) != 0; });

  if (timing) {
    QTextStream report(stdout);
    for (const auto& s : samples) {
      QImage scratch(s.size.toSize(), QImage::Format_ARGB32_Premultiplied);
      const auto paintOnce = [&] {
        scratch.fill(Qt::transparent);
        QPainter sp(&scratch);
        s.paint(sp, QRectF(QPointF(0, 0), s.size));
      };
      paintOnce();  // fonts and glyph caches warm up on the first paint
      const int runs = 10;
      QElapsedTimer t;
      t.start();
      for (int i = 0; i < runs; ++i) paintOnce();
      // The mean covers clearing the scratch image and setting up its painter too: 25,000,000 ns
      // over 10 runs prints as 2.50 ms. Samples are timed at their own size, whatever --scale
      // says.
      report << QStringLiteral("%1 ms  %2 / %3\n").arg(t.nsecsElapsed() / 1e6 / runs, 7, 'f', 2).arg(s.group, s.name);
    }
  }

  QList<Placed> placed;
  QList<QPair<QString, qreal>> headings;
  const qreal height = layout(samples, placed, headings);

  QImage sheet(QSize(int(kSheetWidth * scale), int(height * scale)), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0x2a, 0x2d, 0x38));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);

  for (const auto& [name, y] : headings) {
    art::drawOutlinedText(p, QRectF(kGap, y, kSheetWidth, kHeading - 6), name, art::font(art::FontRole::Heading),
                          art::colour::gold, QColor(0, 0, 0, 0), 0, Qt::AlignLeft | Qt::AlignVCenter);
  }

  QTextStream err(stderr);
  for (const Placed& pl : placed) {
    // A lighter cell shows what a primitive leaves transparent.
    p.fillRect(pl.box, QColor(0x33, 0x36, 0x44));
    // A primitive may change the painter's pen, transform or clip; restoring keeps that out of the
    // captions and later cells.
    p.save();
    pl.sample->paint(p, pl.box);
    p.restore();
    const QRectF cap(pl.box.left(), pl.box.bottom() + 2, std::max(pl.box.width(), 120.0), kCaption - 2);
    p.setPen(art::colour::silver);
    p.setFont(art::font(art::FontRole::Small, 12));
    p.drawText(cap, Qt::AlignLeft | Qt::AlignVCenter, pl.sample->name);
  }
  // The painter has to let go of the image before it is saved.
  p.end();

  if (!sheet.save(out)) {
    err << "cannot write " << out << "\n";
    return 1;
  }
  QTextStream(stdout) << out << " (" << sheet.width() << " x " << sheet.height() << ", " << placed.size()
                      << " primitives)\n";
  return 0;
}

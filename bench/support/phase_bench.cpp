/*
 * Measures what a game phase costs to draw, against a plain scaled picture as the floor. For each
 * size runPhaseBench plays the phase several times through phaseFrames, each time on a fresh
 * terminal, and then times blitFrames with a picture taken at the end of the very first run, so
 * the phase has to come before the floor. Both reduce their frame times with summarise, and median
 * picks the run to print. A benchmark's own begin function reaches its phase with enter and
 * runUntil.
 */
#include "bench/support/phase_bench.h"

#include "platform/display/stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace benchsupport {

namespace {

struct Options {
  int runs = 3;
  int frames = 0;  // 0: the phase's own
  QList<QSize> sizes{{1366, 768}, {1920, 1080}, {3840, 2160}};
  QString shots;  // a folder: pictures of the phase every tenth frame of the first run
};

// Options come in pairs: each turn reads a name with the value after it, and the extra step at the
// end skips that value. A number without its value fails, since an empty text does not convert.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    const QString v = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
    bool ok = true;
    if (a == QLatin1String("--runs")) {
      o.runs = v.toInt(&ok);
    } else if (a == QLatin1String("--frames")) {
      o.frames = v.toInt(&ok);
    } else if (a == QLatin1String("--shots")) {
      o.shots = v;
    } else if (a == QLatin1String("--sizes")) {
      o.sizes.clear();
      for (const QString& s : v.split(QLatin1Char(','))) {
        const QStringList wh = s.split(QLatin1Char('x'));
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        // Both parts must be there and above zero: 1920x1080 passes, while 1920 alone, 0x1080 or
        // an empty item between commas ends in the usage line.
        if (wh.size() != 2 || size.isEmpty()) ok = false;
        o.sizes << size;
      }
    } else {
      ok = false;
    }
    if (!ok || (o.runs < 1 || o.frames < 0)) {
      std::fprintf(stderr, "usage: %s [--runs N] [--frames N] [--sizes WxH,...]\n", argv[0]);
      return false;
    }
    ++i;
  }
  return true;
}

struct Frames {
  double mean = 0;   // the busiest second's mean frame
  double worst = 0;  // the worst frame
  double cpu = 0;    // the CPU of every thread of the process per frame over that second
};

// `cpu` may be empty (not measured).
Frames summarise(const std::vector<double>& ms, const std::vector<double>& cpu = {}) {
  Frames f;
  // The window slides over the run and shrinks to the whole run when that is shorter. With a
  // window of 2, times of 10, 20 and 30 ms give sums of 30 and then 50, so the mean kept is 25.
  const size_t window = std::min<size_t>(ms.size(), platform::kFrameRate);
  double sum = 0, cpuSum = 0;
  for (size_t i = 0; i < ms.size(); ++i) {
    sum += ms[i];
    if (!cpu.empty()) cpuSum += cpu[i];
    if (i >= window) {
      sum -= ms[i - window];
      if (!cpu.empty()) cpuSum -= cpu[i - window];
    }
    if (i + 1 >= window && sum / double(window) > f.mean) {
      f.mean = sum / double(window);
      // Taken from the same window as the slowest mean, so it is not a maximum of its own.
      f.cpu = cpuSum / double(window);
    }
    f.worst = std::max(f.worst, ms[i]);
  }
  return f;
}

// Orders whole runs by their mean, so the worst frame and the CPU printed belong to that one run.
// An even count takes the upper middle: of four runs, the third fastest. The list must not be
// empty, which parse ensures by refusing fewer than one run.
Frames median(std::vector<Frames> runs) {
  std::sort(runs.begin(), runs.end(), [](const Frames& a, const Frames& b) { return a.mean < b.mean; });
  return runs[runs.size() / 2];
}

// CPU time of the whole process, every thread (Qt's raster pool among them), in milliseconds.
double processCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double elapsedMs(const QElapsedTimer& c) { return double(c.nsecsElapsed()) / 1e6; }

// The floor: one pre-rendered picture of the design size drawn over the whole widget, scaled.
class Blit : public QWidget {
 public:
  explicit Blit(QPixmap picture) : picture_(std::move(picture)) {
    // The picture covers the whole widget, so Qt need not clear the background first; that would
    // add to the floor.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture_);
  }

 private:
  QPixmap picture_;
};

Frames blitFrames(const QPixmap& picture, QSize size, int frames) {
  Blit w(picture);
  w.resize(size);
  w.show();
  // The first paint after showing happens here, outside the timed frames.
  QApplication::processEvents();
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    QElapsedTimer c;
    c.start();
    // This only queues a paint; the event processing that follows carries it out inside the timed
    // span.
    w.update();
    QApplication::processEvents();
    ms.push_back(elapsedMs(c));
  }
  return summarise(ms);
}

// One run of the phase at `size`; false when the phase was not reached.
bool phaseFrames(const Phase& phase, QSize size, int frames, Frames& out, QPixmap* picture, const QString& shots) {
  testsupport::TestTerminal t;
  // Declared after the terminal so that it is destroyed first, while the stage it shows still
  // exists.
  platform::StageView view(t.stage);
  view.resize(size);
  view.show();
  QApplication::processEvents();
  if (!phase.begin(t)) return false;
  // Paints whatever reaching the phase left pending, so the first timed frame is not charged for
  // it.
  QApplication::processEvents();
  std::vector<double> ms, cpu;
  for (int i = 0; i < frames; ++i) {
    QElapsedTimer c;
    c.start();
    const double cpuBefore = processCpuMs();
    const std::uint64_t f = t.scheduler.framesShown();
    // Virtual time moves in 1 ms steps until the scheduler counts another frame. The limit of 100
    // steps keeps the loop from hanging when no frame comes.
    for (int us = 0; t.scheduler.framesShown() == f && us < 100'000; us += 1000) t.scheduler.advanceUs(1000);
    QApplication::processEvents();
    ms.push_back(elapsedMs(c));
    cpu.push_back(processCpuMs() - cpuBefore);
    if (!shots.isEmpty() && i % 10 == 0)
      t.stage.renderToFile(shots + QStringLiteral("/frame-%1.png").arg(i, 3, 10, QLatin1Char('0')), size);
  }
  // Taken after the phase: a picture of the stage drops the items' cached drawings, and the
  // phase's first frame would pay for drawing them again.
  if (picture && picture->isNull()) *picture = QPixmap::fromImage(t.stage.render());
  out = summarise(ms, cpu);
  return true;
}

}  // namespace

QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

QJsonArray equalLimits(int cells) {
  QJsonArray a;
  for (int i = 0; i < cells; ++i) a.append(5000);
  return a;
}

// The start reply has to be accepted before the screen is shown; an unknown game or a refused
// reply returns false with no screen change.
bool enter(testsupport::TestTerminal& t, const QString& gameId, const QString& screen, const QJsonObject& start) {
  t.state().user_name = QStringLiteral("player1");
  const auto* e = t.host->gameById(gameId);
  if (!e || !e->takeStartReply(start)) return false;
  t.host->show(screen);
  return t.host->isShown(screen);
}

// The condition is tested before each 100 ms step and once more at the end, so a limit of 250 runs
// three steps. A win request that could not be answered is tried again on the next step.
bool runUntil(testsupport::TestTerminal& t, const QString& winReply, const std::function<bool()>& ready,
              qint64 limitMs) {
  bool answered = false;
  for (qint64 ms = 0; ms < limitMs; ms += 100) {
    if (ready()) return true;
    if (!answered && t.lastRequest(QStringLiteral("win")) >= 0) answered = t.answerLast(QStringLiteral("win"), winReply);
    t.advance(100);
    QApplication::processEvents();  // painted as it goes, so the phase starts on warm caches
  }
  return ready();
}

int runPhaseBench(int argc, char** argv, const Phase& phase) {
  // Qt picks its platform while the application object is built, so the default must be set before
  // that; a value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Options o;
  if (!parse(argc, argv, o)) return 2;
  const int frames = o.frames > 0 ? o.frames : phase.frames;
  QPixmap picture;
  for (const QSize size : o.sizes) {
    std::vector<Frames> runs;
    for (int r = 0; r < o.runs; ++r) {
      Frames f;
      if (!phaseFrames(phase, size, frames, f, &picture, size == o.sizes.first() && r == 0 ? o.shots : QString())) {
        std::fprintf(stderr, "%s: the phase was not reached\n", argv[0]);
        return 1;
      }
      runs.push_back(f);
    }
    std::vector<Frames> blits;
    for (int r = 0; r < o.runs; ++r) blits.push_back(blitFrames(picture, size, frames));
    const Frames game = median(runs);
    const Frames floor = median(blits);
    // The ratio divides the two median means, so 12 ms over a floor of 8 ms prints 1.5x; a floor
    // of zero prints 0.0x instead of dividing.
    std::printf("%dx%d mean %.1f ms worst %.1f ms ratio %.1fx cpu %.1f ms\n", size.width(), size.height(), game.mean,
                game.worst, floor.mean > 0 ? game.mean / floor.mean : 0.0, game.cpu);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace benchsupport

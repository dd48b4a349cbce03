// The tour's two checks on small fixtures: the texts of a screen (size, fit, overlap, what a
// shade hides), those painted inside art among them, and the pictures against their references (what a changed screen
// shows, what rounding does not), and the exceptions list that must give each exception its reason.
#include "art/card.h"
#include "art/paint_kit.h"
#include "platform/display/stage.h"
#include "platform/timing/scheduler.h"
#include "shell/design/controls.h"
#include "tools/screen_tour/checks/golden.h"
#include "tools/screen_tour/checks/text_check.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace platform;
using tourcheck::TextFault;

// Lets a test table carry a builder in a QVariant. The macro specialises a global template, so it
// has to stay outside the namespaces.
Q_DECLARE_METATYPE(std::function<void(platform::Node&)>)

namespace {

using Build = std::function<void(Node&)>;

// The box is in the parent's coordinates. Its corner becomes the node's position and only its size
// goes into the text style, so a later setScale() shrinks the letters and their box together.
Node* text(Node& root, const QString& name, const QRectF& box, int px, const QString& value) {
  auto* n = root.add(name);
  n->setPos(box.topLeft());
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(px);
  n->setTextStyle({QRectF(QPointF(0, 0), box.size()), f, Qt::white, Qt::AlignCenter});
  n->setText(value);
  return n;
}

// A control whose look paints `value` inside its art, at `px` pixels in `box`.
Node* painted(Node& root, const QString& name, QPointF at, const QRectF& box, int px, const QString& value,
              qreal scale = 1) {
  // Here the box is in the node's own coordinates, unlike in text(), and the look's area is 4 px
  // larger on each side, which leaves room for the outline.
  auto* n = root.add(name);
  n->setPos(at);
  n->setScale(scale);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(px);
  // The captures are copies because the look is painted after this function has returned.
  n->addLook({{}, box.adjusted(-4, -4, 4, 4), [box, f, value](QPainter& p) {
                art::drawOutlinedText(p, box, value, f, Qt::white, Qt::black, 1);
              }});
  n->gotoLook(1);
  return n;
}

// Gives the findings as one sorted line, such as "overlap a b", so the order in which the check
// meets the nodes does not matter. The two names of an overlap keep the check's own order. No
// findings give an empty string.
QString described(const std::vector<tourcheck::TextFinding>& found) {
  QStringList out;
  for (const auto& f : found)
    out << tourcheck::faultName(f.fault) + QLatin1Char(' ') + f.name +
               (f.other.isEmpty() ? QString() : QLatin1Char(' ') + f.other);
  out.sort();
  return out.join(QLatin1String(", "));
}

// Paints on a picture of the stage's size with a fixed background, so two pictures differ only by
// what `paint` draws. Antialiasing makes a shift of half a pixel show as softer edges.
QImage screen(const std::function<void(QPainter&)>& paint) {
  QImage img(1366, 768, QImage::Format_RGB32);
  img.fill(QColor(20, 26, 70));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return img;
}

// The panel covers 300 x 120 of 1366 x 768 pixels, about 3.4 % of the stage, so losing or adding
// one is well above the 0.75 % tolerance used below.
void panel(QPainter& p, QPointF at) {
  p.setPen(QPen(QColor(255, 197, 49), 4));
  p.setBrush(QColor(11, 16, 38));
  p.drawRoundedRect(QRectF(at, QSizeF(300, 120)), 18, 18);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(36);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(at, QSizeF(300, 120)), Qt::AlignCenter, QStringLiteral("75.00"));
}

}  // namespace

class TstTourChecks : public QObject {
  Q_OBJECT
 private slots:
  void readsTheTextsShown_data();
  void readsTheTextsShown();
  void picturesAgainstReferences_data();
  void picturesAgainstReferences();
  void comparesAFolderWithItsReferences();
  void exceptionsGiveTheirReason();
};

// Each row gives a builder and the exact line that described() must return for its screen; an
// empty line means no findings at all.
void TstTourChecks::readsTheTextsShown_data() {
  QTest::addColumn<Build>("build");
  QTest::addColumn<QString>("found");
  // Exactly 16 px passes here and 15 px fails in the next row, which pins the limit from both
  // sides.
  QTest::newRow("large enough, apart") << Build([](Node& r) {
    text(r, "a", {10, 10, 200, 30}, 16, "BALANCE");
    text(r, "b", {10, 50, 200, 30}, 20, "100.00");
  }) << "";
  QTest::newRow("under 16 px") << Build([](Node& r) { text(r, "a", {10, 10, 200, 30}, 15, "05.42"); }) << "small a";
  // 24 px at scale 0.5 is drawn at 12 px: the size that counts is the one on the stage, not the
  // font's.
  QTest::newRow("shrunk by its scale") << Build([](Node& r) {
    text(r, "a", {10, 10, 200, 40}, 24, "SCAN")->setScale(0.5);
  }) << "small a";
  QTest::newRow("wider than its box") << Build([](Node& r) {
    text(r, "a", {10, 10, 120, 30}, 20, "Your Bet has been Accepted");
  }) << "clipped a";
  QTest::newRow("taller than its box") << Build([](Node& r) {
    text(r, "a", {10, 10, 200, 12}, 20, "88");
  }) << "clipped a";
  // The text is centred at x = 1400 while the stage ends at 1366, so it fits its own box and still
  // counts as clipped.
  QTest::newRow("off the stage") << Build([](Node& r) {
    text(r, "a", {1300, 10, 200, 30}, 20, "AUTO CLAIM");
  }) << "clipped a";
  QTest::newRow("one over another") << Build([](Node& r) {
    text(r, "a", {100, 100, 260, 40}, 24, "THE JOKER CARD");
    text(r, "b", {120, 110, 200, 40}, 24, "LET'S PLAY!");
  }) << "overlap a b";
  // The boxes share the strip from y = 130 to 140, but the letters are centred at y = 120 and 150
  // and do not touch. Comparing boxes alone would report an overlap.
  QTest::newRow("boxes meet, letters apart") << Build([](Node& r) {
    text(r, "a", {100, 100, 300, 40}, 20, "TOTAL");
    text(r, "b", {100, 130, 300, 40}, 20, "75.00");
  }) << "";
  // All three texts are 12 px and would read as small if they counted. The last one is visible
  // itself and is left out because of its parent.
  QTest::newRow("hidden and see-through") << Build([](Node& r) {
    text(r, "a", {100, 100, 200, 40}, 12, "hidden")->setVisible(false);
    text(r, "b", {100, 100, 200, 40}, 12, "faded")->setOpacity(0);
    auto* parent = r.add("panel");
    parent->setVisible(false);
    text(*parent, "c", {100, 100, 200, 40}, 12, "inside a hidden panel");
  }) << "";
  // Order matters: "a" is added before the shade and is ignored, though it is only 12 px. "b"
  // comes after it at the same place and must not count as overlapping what the shade hides.
  QTest::newRow("beneath a shade") << Build([](Node& r) {
    text(r, "a", {100, 100, 200, 40}, 12, "05.42");
    shell::ui::addShade(r, "shade");
    text(r, "b", {100, 100, 200, 40}, 24, "PASSWORD");
  }) << "";
  // The notice covers x from 50 to 470. "a" ends at 300 and is wholly hidden, so the message above
  // it is no overlap. "b" runs from 400 to 600 and sticks out, so its 12 px letters are still
  // judged.
  QTest::newRow("under a notice, and at its edge") << Build([](Node& r) {
    text(r, "a", {100, 100, 200, 40}, 24, "42");
    text(r, "b", {400, 100, 200, 40}, 12, "the notice covers half of this");
    auto* notice = r.add("notice");
    notice->setPos(50, 50);
    notice->addLook({{}, QRectF(0, 0, 420, 140), [](QPainter& p) { p.fillRect(QRectF(0, 0, 420, 140), Qt::black); }});
    notice->gotoLook(1);
    shell::ui::markCover(*notice, QRectF(0, 0, 420, 140));
    text(*notice, "msg", {20, 40, 380, 60}, 24, "Win points : 4300");
  }) << "small b";
  // The first label is drawn at 24 x 0.5 = 12 px. A finding in art is named by its node and the
  // painted words, with underscores for spaces so that it stays one word.
  QTest::newRow("painted in art, under 16 px") << Build([](Node& r) {
    painted(r, "label", {100, 100}, {0, 0, 300, 40}, 24, "CLAIM A TICKET", 0.5);
    painted(r, "big", {100, 300}, {0, 0, 300, 40}, 24, "PICK YOUR SIGN");
  }) << "small label:CLAIM_A_TICKET";
  QTest::newRow("painted in art, over a text") << Build([](Node& r) {
    painted(r, "ribbon", {100, 100}, {0, 0, 260, 40}, 24, "LET'S PLAY!");
    text(r, "a", {120, 100, 260, 40}, 24, "THE JOKER CARD");
  }) << "overlap ribbon:LET'S_PLAY! a";
  // Only the button is reported. The gate's words are too small a matter of the stage to count:
  // they lie near x = -400, wholly outside it, and are not read at all.
  QTest::newRow("painted wider than its box, and off the stage") << Build([](Node& r) {
    painted(r, "button", {100, 100}, {0, 0, 60, 40}, 24, "ANY 10");
    painted(r, "gate", {-400, 100}, {0, 0, 60, 40}, 24, "12");
  }) << "clipped button:ANY_10";
  // Three things that must give no finding in spite of their small size: marks without letters or
  // digits, the face that drawCard paints, and a 10 px look added before the shade.
  QTest::newRow("painted marks, a card's face and a shaded look") << Build([](Node& r) {
    painted(r, "suit", {100, 100}, {0, 0, 60, 40}, 10, QStringLiteral("\u2665\u2605"));
    auto* card = r.add("card");
    card->setPos(300, 100);
    card->addLook({{}, QRectF(0, 0, 40, 54), [](QPainter& p) { art::drawCard(p, QRectF(0, 0, 40, 54), {}); }});
    card->gotoLook(1);
    painted(r, "under", {600, 100}, {0, 0, 200, 40}, 10, "05.42");
    shell::ui::addShade(r, "shade");
  }) << "";
  // At 10 px this would be small if it had any letters.
  QTest::newRow("an empty text reads nothing") << Build([](Node& r) {
    text(r, "a", {100, 100, 200, 40}, 10, "");
  }) << "";
}

void TstTourChecks::readsTheTextsShown() {
  QFETCH(Build, build);
  QFETCH(QString, found);
  VirtualScheduler scheduler;
  Stage stage(scheduler);
  stage.addDesign("screen", build);
  stage.show("screen");
  // The whole line is compared, so an extra finding fails the row just as a missing one does.
  QCOMPARE(described(tourcheck::checkTexts(stage)), found);
}

// Each row repaints the screen whose reference holds one panel at (500, 300), and says whether the
// result must still count as the same.
void TstTourChecks::picturesAgainstReferences_data() {
  QTest::addColumn<std::function<void(QPainter&)>>("changed");
  QTest::addColumn<bool>("passes");
  using Paint = std::function<void(QPainter&)>;
  QTest::newRow("the same screen") << Paint([](QPainter& p) { panel(p, {500, 300}); }) << true;
  // Only the blended edge pixels change here, which has to stay within the tolerance.
  QTest::newRow("half a pixel over") << Paint([](QPainter& p) { panel(p, {500.5, 300.5}); }) << true;
  QTest::newRow("the panel moved") << Paint([](QPainter& p) { panel(p, {560, 340}); }) << false;
  QTest::newRow("the panel gone") << Paint([](QPainter&) {}) << false;
  QTest::newRow("a second panel") << Paint([](QPainter& p) {
    panel(p, {500, 300});
    panel(p, {100, 600});
  }) << false;
}

void TstTourChecks::picturesAgainstReferences() {
  QFETCH(std::function<void(QPainter&)>, changed);
  QFETCH(bool, passes);
  const QImage reference = tourcheck::goldenOf(screen([](QPainter& p) { panel(p, {500, 300}); }));
  // The reference is kept at a quarter of the stage's size: 768 / 4 is 192 and 1366 / 4 is 341.5,
  // rounded up to 342.
  QCOMPARE(reference.size(), QSize(342, 192));
  const double d = tourcheck::difference(reference, screen(changed));
  QCOMPARE(d <= 0.0075, passes);
  // A picture that is not of the stage's size counts as wholly different, whatever it shows.
  QCOMPARE(tourcheck::difference(reference, QImage(683, 384, QImage::Format_RGB32)), 1.0);
}

// Walks one reference folder through its life: accept two pictures, find them equal, change the
// set, see each change reported, then accept again. The steps build on each other's files, so
// their order matters.
void TstTourChecks::comparesAFolderWithItsReferences() {
  QTemporaryDir pictures, references;
  const QImage a = screen([](QPainter& p) { panel(p, {500, 300}); });
  QVERIFY(a.save(pictures.filePath("game-01-entry.png")));
  QVERIFY(a.save(pictures.filePath("game-02-win.png")));
  QString error;
  QVERIFY2(tourcheck::acceptAll(references.path(), pictures.path(), &error), qPrintable(error));
  QVERIFY(tourcheck::compareAll(references.path(), pictures.path(), 0.0075, {}).failures.isEmpty());
  // A changed picture, a new one and a lost one each fail.
  QVERIFY(screen([](QPainter& p) { panel(p, {700, 100}); }).save(pictures.filePath("game-02-win.png")));
  QVERIFY(a.save(pictures.filePath("game-03-claim.png")));
  QVERIFY(QFile::remove(pictures.filePath("game-01-entry.png")));
  const auto report = tourcheck::compareAll(references.path(), pictures.path(), 0.0075, pictures.filePath("changed"));
  // The total and the three single matches together prove that each file is reported once and
  // nothing else is.
  QCOMPARE(report.failures.size(), 3);
  QVERIFY(report.failures.filter("game-01-entry.png").size() == 1);
  QVERIFY(report.failures.filter("game-02-win.png").size() == 1);
  QVERIFY(report.failures.filter("game-03-claim.png").size() == 1);
  QVERIFY(QFile::exists(pictures.filePath("changed/game-02-win.png")));
  // Accepting keeps the new set and drops the lost picture's reference.
  QVERIFY(tourcheck::acceptAll(references.path(), pictures.path(), &error));
  QVERIFY(!QFile::exists(references.filePath("game-01-entry.png")));
  QVERIFY(tourcheck::compareAll(references.path(), pictures.path(), 0.0075, {}).failures.isEmpty());
}

// An exception line holds a screen pattern, a fault name, the names concerned and, after "#", the
// reason.
void TstTourChecks::exceptionsGiveTheirReason() {
  QTemporaryDir dir;
  // Truncates the file, so each call replaces the list written before it.
  auto write = [&](const QByteArray& body) {
    QFile f(dir.filePath("exceptions.txt"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(body);
    return dir.filePath("exceptions.txt");
  };
  std::vector<tourcheck::TextException> list;
  QString error;
  QVERIFY(!tourcheck::readExceptions(write("game-* small hst_time_0\n"), &list, &error));
  // This line has a reason; it is refused because "tiny" is not a fault name.
  QVERIFY(!tourcheck::readExceptions(write("game-* tiny hst_time_0  # a fault no one knows\n"), &list, &error));
  // Emptied so that the count of 1 below comes from the next file alone, whatever the refused
  // reads left behind.
  list.clear();
  QVERIFY2(tourcheck::readExceptions(write("# comment\n\ngame-*-win overlap win_txt no_txt  # the pop-up is drawn "
                                           "over a shade of its own\n"),
                                     &list, &error),
           qPrintable(error));
  QCOMPARE(list.size(), size_t(1));
  const tourcheck::TextFinding over{TextFault::Overlap, "win_txt", "no_txt", {}};
  QVERIFY(tourcheck::excepted(list, "game-06-win", over));
  // The refusals that follow vary the screen, the second name and the kind of fault in turn: an
  // exception covers a finding only when all of them agree.
  QVERIFY(!tourcheck::excepted(list, "game-07-claim", over));
  QVERIFY(!tourcheck::excepted(list, "game-06-win", {TextFault::Overlap, "win_txt", "txt_msg", {}}));
  QVERIFY(!tourcheck::excepted(list, "game-06-win", {TextFault::Small, "win_txt", {}, {}}));
}

// Fonts and text painting need a GUI application object, which this main creates.
QTEST_MAIN(TstTourChecks)
#include "tst_tour_checks.moc"

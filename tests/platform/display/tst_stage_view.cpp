// The stage in its view, driven by real Qt input: mouse presses through the viewport, keys into
// text fields, no context menu, and the design stretched to the window.
#include "platform/display/stage.h"
#include "platform/display/widget_node.h"
#include "platform/timing/scheduler.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QScreen>
#include <QMenu>
#include <QPixmapCache>
#include <QTest>

#include <map>

using namespace platform;

namespace {

Look box(const QColor& colour, QRectF r) {
  return Look{{}, r, [colour, r](QPainter& p) { p.fillRect(r, colour); }};
}

bool anyMenuShown() {
  if (QApplication::activePopupWidget()) return true;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(w) && w->isVisible()) return true;
  return false;
}

}  // namespace

class TstStageView : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void mousePressReachesTheControl_data();
  void mousePressReachesTheControl();
  void pressThatChangesScreenStaysOnTheOldScreen();
  void rightPressOpensNoMenu();
  void viewStretchesFromTopLeft_data();
  void viewStretchesFromTopLeft();
  void textInputTakesKeysAndEnter();
  void keysInATextFieldStayThere();
  void textInputWrittenByCode();
  void backdropSparesTheBackgroundFill_data();
  void backdropSparesTheBackgroundFill();
  void cachedTextFieldShowsWhatChanges();
  void textWrittenShowsInTheNextPicture();
  void pictureAfterPaintLeavesTheChangeOnTheView();
  void pictureAfterPaintWithoutAView();
  void pixmapCacheFollowsTheDisplay();
  void largeLookDrawnAtOneScale_data();
  void largeLookDrawnAtOneScale();
  void sharedLookDrawnOnceAcrossVisits();
  void backdropKeptAcrossVisitsByScreen();
  void backdropCopiedPixelForPixel_data();
  void backdropCopiedPixelForPixel();
  void keptPictureReadBackByTheNextStart();
  void lookDrawnAtTheDisplaysScale_data();
  void lookDrawnAtTheDisplaysScale();
  void captureKeepsTheDisplaysPictures_data();
  void captureKeepsTheDisplaysPictures();
  void partialRepaintMatchesFullRepaint_data();
  void partialRepaintMatchesFullRepaint();

 private:
  QPoint at(const QString& name, QPointF offset = {10, 10}) {
    return view_->mapFromScene(stage_->find(name).node()->mapToScene(offset));
  }
  TextInput* input(const QString& name) { return dynamic_cast<TextInput*>(stage_->find(name).node()); }

  std::unique_ptr<VirtualScheduler> sched_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<StageView> view_;
};

void TstStageView::init() {
  sched_ = std::make_unique<VirtualScheduler>();
  stage_ = std::make_unique<Stage>(*sched_);
  stage_->addDesign("login", [](Node& root) {
    root.add("background")->addLook(box(Qt::darkBlue, QRectF(0, 0, 1366, 768)));
    auto* btn = root.add("submit");
    btn->addLook(box(Qt::red, QRectF(0, 0, 200, 60)));
    btn->setPos(600, 400);
    auto* caption = btn->add("caption");  // a decoration above the button
    caption->setTextStyle({QRectF(0, 0, 200, 60), QFont(), Qt::white});
    caption->setText("Submit");
    caption->setMouseEnabled(false);
    auto* user = root.add<TextInput>("user_txt", QSizeF(300, 40));
    user->setPos(500, 200);
    auto* pass = root.add<TextInput>("pass_txt", QSizeF(300, 40), TextInputStyle{}, true);
    pass->setPos(500, 260);
  });
  stage_->addDesign("lobby", [](Node& root) {
    auto* other = root.add("lobby_btn");
    other->addLook(box(Qt::green, QRectF(0, 0, 1366, 768)));
  });
  stage_->show("login");
  view_ = std::make_unique<StageView>(*stage_);
  view_->resize(1366, 768);
  view_->show();
  view_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(view_.get()));
}

void TstStageView::cleanup() {
  view_.reset();
  stage_.reset();
  sched_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstStageView::mousePressReachesTheControl_data() {
  QTest::addColumn<QSize>("window");
  QTest::newRow("design size") << QSize(1366, 768);
  QTest::newRow("square window") << QSize(800, 800);
  QTest::newRow("wide window") << QSize(1920, 600);
}

void TstStageView::mousePressReachesTheControl() {
  QFETCH(QSize, window);
  view_->resize(window);
  QTRY_COMPARE(view_->viewport()->size(), window);
  QStringList log;
  stage_->find("submit").on(Input::Press, "p", [&](const InputEvent& e) {
    log << QStringLiteral("press %1").arg(e.target ? e.target->name() : QString());
  });
  stage_->find("submit").on(Input::Release, "r", [&](const InputEvent&) { log << "release"; });
  stage_->find("submit").on(Input::Click, "c", [&](const InputEvent&) { log << "click"; });
  stage_->screenControl().on(Input::Press, "p", [&](const InputEvent& e) {
    log << QStringLiteral("screen %1").arg(e.target ? e.target->name() : QStringLiteral("-"));
  });
  // Through the caption, which takes no mouse, onto the button.
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at("submit", {100, 30}));
  QCOMPARE(log, (QStringList{"press submit", "screen submit", "release", "click"}));

  // On the background: the screen hears it with the background as the target.
  log.clear();
  QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, at("background", {50, 700}));
  QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, at("background", {50, 700}));
  QCOMPARE(log, QStringList{"screen background"});

  // Pressed on the button, released elsewhere: no click.
  log.clear();
  QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, at("submit"));
  QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, at("background", {50, 700}));
  QCOMPARE(log, (QStringList{"press submit", "screen submit", "release"}));
}

void TstStageView::pressThatChangesScreenStaysOnTheOldScreen() {
  QStringList log;
  stage_->find("submit").on(Input::Press, "p", [&](const InputEvent&) {
    log << "submit";
    stage_->show("lobby");
    stage_->screenControl().on(Input::Press, "p", [&](const InputEvent&) { log << "lobby screen"; });
    stage_->find("lobby_btn").on(Input::Click, "c", [&](const InputEvent&) { log << "lobby click"; });
  });
  stage_->onDisplay(Input::Press, "p", [&](const InputEvent&) { log << "display"; });
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at("submit"));
  QCOMPARE(log, QStringList{"submit"});
  QCOMPARE(stage_->shown(), QStringLiteral("lobby"));
  // The next press belongs to the new screen.
  log.clear();
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QCOMPARE(log, (QStringList{"lobby screen", "display", "lobby click"}));
}

void TstStageView::rightPressOpensNoMenu() {
  int rightPresses = 0;
  stage_->onDisplay(Input::RightPress, "r", [&](const InputEvent&) { ++rightPresses; });
  const QPoint points[] = {at("background", {50, 700}), at("submit"), at("user_txt")};
  for (const QPoint& p : points) {
    QTest::mouseClick(view_->viewport(), Qt::RightButton, {}, p);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, p, view_->viewport()->mapToGlobal(p));
    QApplication::sendEvent(view_->viewport(), &menu);
    QTest::qWait(20);
    QVERIFY2(!anyMenuShown(), qPrintable(QStringLiteral("menu at %1,%2").arg(p.x()).arg(p.y())));
  }
  QCOMPARE(stage_->shown(), QStringLiteral("login"));
  QVERIFY(rightPresses >= 2);  // the background and the button pass it up to the display
}

void TstStageView::viewStretchesFromTopLeft_data() {
  QTest::addColumn<QSize>("window");
  QTest::newRow("design") << QSize(1366, 768);
  QTest::newRow("4:3") << QSize(1024, 768);
  QTest::newRow("16:10 larger") << QSize(1920, 1200);
  QTest::newRow("tall") << QSize(600, 900);
}

void TstStageView::viewStretchesFromTopLeft() {
  QFETCH(QSize, window);
  view_->resize(window);
  QTRY_COMPARE(view_->viewport()->size(), window);
  QCOMPARE(view_->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
  const QPoint far = view_->mapFromScene(QPointF(kDesignSize.width(), kDesignSize.height()));
  QVERIFY2(qAbs(far.x() - window.width()) <= 1 && qAbs(far.y() - window.height()) <= 1,
           qPrintable(QStringLiteral("%1,%2").arg(far.x()).arg(far.y())));
  // What is painted fills the window: the bottom-right pixel is the background, not a border.
  const QImage shot = view_->viewport()->grab().toImage();
  QCOMPARE(shot.size(), window);
  QCOMPARE(shot.pixelColor(window.width() - 2, window.height() - 2), QColor(Qt::darkBlue));
  QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::darkBlue));
}

void TstStageView::textInputTakesKeysAndEnter() {
  TextInput* pass = input("pass_txt");
  QVERIFY(pass);
  QCOMPARE(pass->edit()->echoMode(), QLineEdit::Password);
  QCOMPARE(input("user_txt")->edit()->echoMode(), QLineEdit::Normal);
  QStringList entered;
  pass->on(Input::KeyDown, "enter", [&](const InputEvent& e) {
    if (e.key == Qt::Key_Return || e.key == Qt::Key_Enter) entered << pass->text();
  });
  int presses = 0;
  pass->on(Input::Press, "p", [&](const InputEvent&) { ++presses; });
  // A press on the field gives it the keyboard, and its handler hears the press once.
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at("pass_txt"));
  QTRY_VERIFY(pass->focused());
  QCOMPARE(presses, 1);
  QTest::keyClicks(view_.get(), "s3cret");
  QCOMPARE(pass->text(), QStringLiteral("s3cret"));
  QTest::keyClick(view_.get(), Qt::Key_Return);
  QCOMPARE(entered, QStringList{"s3cret"});
  QTest::keyClick(view_.get(), Qt::Key_Backspace);
  QCOMPARE(pass->text(), QStringLiteral("s3cre"));
  // The mask hides what was typed when drawn.
  QCOMPARE(pass->edit()->displayText(), QString(5, pass->edit()->displayText().at(0)));
  QVERIFY(!pass->edit()->displayText().contains('s'));
}

void TstStageView::keysInATextFieldStayThere() {
  QStringList displayKeys, screenKeys;
  stage_->onDisplay(Input::KeyDown, "keypad", [&](const InputEvent& e) { displayKeys << e.text; });
  stage_->screenControl().on(Input::KeyDown, "keys", [&](const InputEvent& e) { screenKeys << e.text; });
  TextInput* user = input("user_txt");
  user->setFocused();
  QTRY_VERIFY(user->focused());
  QTest::keyClicks(view_.get(), "ab1");
  QTest::keyClick(view_.get(), Qt::Key_Return);
  QCOMPARE(user->text(), QStringLiteral("ab1"));
  QVERIFY2(displayKeys.isEmpty(), qPrintable(displayKeys.join(',')));
  QVERIFY(screenKeys.isEmpty());

  // Once the field lets go of the keyboard, keys reach the screen and then the display.
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at("background", {50, 700}));
  stage_->scene()->setFocusItem(nullptr);
  QVERIFY(!user->focused());
  QTest::keyClicks(view_.get(), "7");
  QCOMPARE(screenKeys, QStringList{"7"});
  QCOMPARE(displayKeys, QStringList{"7"});
  QCOMPARE(user->text(), QStringLiteral("ab1"));
}

void TstStageView::textInputWrittenByCode() {
  Control user = stage_->find("user_txt");
  user.setText("player1");
  QCOMPARE(input("user_txt")->edit()->text(), QStringLiteral("player1"));
  QCOMPARE(user.text(), QStringLiteral("player1"));
  input("user_txt")->setMaxLength(4);
  QCOMPARE(user.text(), QStringLiteral("play"));
  // Shown again, the field is empty: typed text is not kept across screens.
  stage_->show("lobby");
  stage_->show("login");
  QCOMPARE(stage_->find("user_txt").text(), QString());
  QVERIFY(!user);
}

void TstStageView::backdropSparesTheBackgroundFill_data() {
  QTest::addColumn<QRectF>("bounds");
  QTest::addColumn<bool>("opaque");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<double>("alpha");
  QTest::addColumn<bool>("covers");
  const QRectF whole(0, 0, 1366, 768);
  QTest::newRow("opaque, whole stage") << whole << true << true << 1.0 << true;
  QTest::newRow("not opaque") << whole << false << true << 1.0 << false;
  QTest::newRow("hidden") << whole << true << false << 1.0 << false;
  QTest::newRow("see-through") << whole << true << true << 0.5 << false;
  QTest::newRow("part of the stage") << QRectF(0, 0, 1366, 700) << true << true << 1.0 << false;
}

// Under a backdrop that paints every pixel the scene's own background is not filled; anywhere
// else it still is, so nothing of an earlier frame shows through.
void TstStageView::backdropSparesTheBackgroundFill() {
  QFETCH(QRectF, bounds);
  QFETCH(bool, opaque);
  QFETCH(bool, visible);
  QFETCH(double, alpha);
  QFETCH(bool, covers);
  stage_->addDesign("backdrop", [&](Node& root) {
    auto* bg = root.add("bg");
    bg->addLook(box(Qt::darkGreen, bounds));
    bg->setOpaque(opaque);
    bg->setVisible(visible);
    bg->setOpacity(alpha);
  });
  stage_->show("backdrop");
  QCOMPARE(stage_->backdropCovers(stage_->scene()->sceneRect()), covers);
  QVERIFY(stage_->backdropCovers(QRectF(10, 10, 50, 50)) == (covers || (opaque && visible && alpha == 1.0)));
  const QImage shot = view_->viewport()->grab().toImage();
  const QColor expected = !visible ? QColor(Qt::black) : alpha < 1 ? shot.pixelColor(5, 5) : QColor(Qt::darkGreen);
  QCOMPARE(shot.pixelColor(5, 5), expected);
  QCOMPARE(shot.pixelColor(5, 760), bounds.height() < 768 || !visible ? QColor(Qt::black) : expected);
}

// The field's drawing is cached so an animation beside it does not draw it again; what is
// written or typed into it still shows.
void TstStageView::cachedTextFieldShowsWhatChanges() {
  const QRect field = QRect(at("user_txt", {0, 0}), QSize(300, 40));
  const QImage before = view_->viewport()->grab(field).toImage();
  stage_->find("user_txt").setText("WWWW");
  QTRY_VERIFY(view_->viewport()->grab(field).toImage() != before);
  const QImage written = view_->viewport()->grab(field).toImage();
  input("user_txt")->setFocused();
  QTRY_VERIFY(input("user_txt")->focused());
  QTest::keyClicks(view_.get(), "MM");
  QTRY_VERIFY(view_->viewport()->grab(field).toImage() != written);
}

// A picture of the stage taken in the same step as the write (no event loop in between) already
// shows the written text, as the window does once it paints.
void TstStageView::textWrittenShowsInTheNextPicture() {
  const QRect field = stage_->find("user_txt").node()->sceneBoundingRect().toAlignedRect();
  const QImage empty = stage_->render().copy(field);
  for (const QString& text : {QStringLiteral("680000123456"), QStringLiteral("WW"), QString()}) {
    stage_->find("user_txt").setText(text);
    const QImage now = stage_->render().copy(field);
    QCoreApplication::processEvents();
    const QImage settled = stage_->render().copy(field);
    QCOMPARE(now, settled);
    QCOMPARE(now == empty, text.isEmpty());
  }
}

// A picture wanted in the step that changed the stage is taken once the view has painted the
// change, and the view still shows it.
void TstStageView::pictureAfterPaintLeavesTheChangeOnTheView() {
  const QRect area = view_->mapFromScene(stage_->find("submit").node()->sceneBoundingRect()).boundingRect();
  QTRY_VERIFY(!view_->viewport()->grab(area).toImage().isNull());
  const QImage viewBefore = view_->viewport()->grab(area).toImage();
  const QImage pictureBefore = stage_->render().copy(area);
  stage_->find("submit.caption").setText("Paid 10");
  QImage picture;
  stage_->afterPaint([&] { picture = stage_->render(); });
  QVERIFY(picture.isNull());
  QTRY_VERIFY(!picture.isNull());
  QVERIFY(picture.copy(area) != pictureBefore);
  QTRY_VERIFY(view_->viewport()->grab(area).toImage() != viewBefore);
}

void TstStageView::pictureAfterPaintWithoutAView() {
  view_.reset();
  int taken = 0;
  stage_->afterPaint([&] { ++taken; });
  QCOMPARE(taken, 0);
  sched_->advance(1000 / kFrameRate);
  QCOMPARE(taken, 1);
  sched_->advance(1000);
  QCOMPARE(taken, 1);
}

void TstStageView::pixmapCacheFollowsTheDisplay() {
  QPixmapCache::setCacheLimit(10240);
  view_->resize(3840, 2160);
  QTRY_COMPARE(view_->viewport()->size(), QSize(3840, 2160));
  const int big = QPixmapCache::cacheLimit();
  // Room for several full screens of cached looks at this size.
  QVERIFY2(big >= 3 * 3840 * 2160 * 4 / 1024, qPrintable(QString::number(big)));
  view_->resize(1366, 768);
  QTRY_COMPARE(view_->viewport()->size(), QSize(1366, 768));
  QCOMPARE(QPixmapCache::cacheLimit(), big);  // never lowered under looks already cached
}

void TstStageView::largeLookDrawnAtOneScale_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<bool>("fillsOnly");
  QTest::newRow("design") << QSize(1366, 768) << false;
  QTest::newRow("1080p, x and y apart") << QSize(1920, 1080) << false;
  QTest::newRow("4:3") << QSize(1024, 768) << false;
  QTest::newRow("fills only, design") << QSize(1366, 768) << true;
  QTest::newRow("fills only, 1080p") << QSize(1920, 1080) << true;
  QTest::newRow("fills only, 4:3") << QSize(1024, 768) << true;
}

// A look too large for a picture of its own is drawn into the control's cache; on a display of
// other proportions its art still sees one scale (strokes under unequal scales are the
// rasterizer's slow path), and what shows fills the look's place stretched. Art of fills alone is
// drawn straight under the display's own scales, with no picture between.
void TstStageView::largeLookDrawnAtOneScale() {
  QFETCH(QSize, window);
  QFETCH(bool, fillsOnly);
  QList<QTransform> seen;
  const QRectF r(0, 0, 1000, 700);
  stage_->addDesign("wide", [&seen, r, fillsOnly](Node& root) {
    Look panel{{}, r, [&seen, r](QPainter& p) {
                 seen << p.worldTransform();
                 p.fillRect(r, Qt::darkGreen);
               }};
    panel.fillsOnly = fillsOnly;
    root.add("panel")->addLook(panel);
  });
  stage_->show("wide");
  view_->resize(window);
  QTRY_COMPARE(view_->viewport()->size(), window);
  const QImage shot = view_->viewport()->grab().toImage();
  QVERIFY(!seen.isEmpty());
  const qreal sx = window.width() / 1366.0, sy = window.height() / 768.0;
  for (const QTransform& t : seen) {
    if (!fillsOnly) {
      QCOMPARE(t.m11(), t.m22());
    } else {
      QVERIFY2(qAbs(t.m11() - sx) < 1e-9 && qAbs(t.m22() - sy) < 1e-9,
               qPrintable(QStringLiteral("drawn at %1 x %2").arg(t.m11()).arg(t.m22())));
    }
  }
  const QPointF corner(r.right() * window.width() / 1366.0, r.bottom() * window.height() / 768.0);
  QCOMPARE(shot.pixelColor((corner - QPointF(3, 3)).toPoint()), QColor(Qt::darkGreen));
  QCOMPARE(shot.pixelColor((corner + QPointF(3, 3)).toPoint()), QColor(Qt::black));
}

// A shared look is drawn once for every visit to its screen and shows from its kept picture; a
// look of its own is drawn again on each visit.
void TstStageView::sharedLookDrawnOnceAcrossVisits() {
  int sharedDraws = 0;
  int ownDraws = 0;
  const QRectF r(0, 0, 200, 100);
  stage_->addDesign("tiles", [&, r](Node& root) {
    Look tile{{}, r, [&sharedDraws, r](QPainter& p) {
                ++sharedDraws;
                p.fillRect(r, Qt::red);
              }};
    tile.shared = QStringLiteral("test/tile");
    root.add("tile")->addLook(tile);
    auto* own = root.add("own");
    own->setPos(400, 0);
    own->addLook(Look{{}, r, [&ownDraws, r](QPainter& p) {
                        ++ownDraws;
                        p.fillRect(r, Qt::blue);
                      }});
  });
  QImage shot;
  for (int visit = 0; visit < 3; ++visit) {
    stage_->show("tiles");
    shot = view_->viewport()->grab().toImage();
    stage_->show("lobby");
    view_->viewport()->grab();
  }
  QCOMPARE(sharedDraws, 1);
  QCOMPARE(ownDraws, 3);
  QCOMPARE(shot.pixelColor(100, 50), QColor(Qt::red));
  QCOMPARE(shot.pixelColor(500, 50), QColor(Qt::blue));
}

// A screen's backdrop is drawn once for all its visits; another screen's backdrop of the same
// name and size is its own art.
void TstStageView::backdropCopiedPixelForPixel_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<bool>("copied");
  QTest::newRow("design") << QSize(1366, 768) << true;
  QTest::newRow("1080p, x and y apart by a hair") << QSize(1920, 1080) << true;
  QTest::newRow("4K") << QSize(3840, 2160) << true;
  QTest::newRow("4:3, stretched") << QSize(1024, 768) << false;
}

// A backdrop is drawn beneath every repaint; on a display whose x and y scales differ by a hair
// its picture shows pixel for pixel, not resampled (which blurs fine stripes into blends). On a
// display of other proportions it is still stretched to fill the stage.
void TstStageView::backdropCopiedPixelForPixel() {
  QFETCH(QSize, window);
  QFETCH(bool, copied);
  const QRectF r(0, 0, 1366, 768);
  stage_->addDesign("striped", [r](Node& root) {
    auto* back = root.add("back");
    back->addLook(Look{{}, r, [r](QPainter& p) {
                         p.fillRect(r, Qt::black);
                         for (qreal x = 0; x < r.width(); x += 3) p.fillRect(QRectF(x, 0, 1.5, r.height()), Qt::white);
                       }});
    back->setOpaque(true);
  });
  stage_->show("striped");
  view_->resize(window);
  QTRY_COMPARE(view_->viewport()->size(), window);
  const QImage shot = view_->viewport()->grab().toImage();
  // The picture as the display draws it: at the one scale the display shows it at.
  const QTransform t = view_->viewportTransform();
  const qreal scale = std::round(std::sqrt(t.m11() * t.m22()) * 1e4) / 1e4;
  QImage picture((r.size() * scale).toSize() + QSize(1, 1), QImage::Format_RGB32);
  picture.fill(Qt::black);
  {
    QPainter q(&picture);
    q.setRenderHint(QPainter::Antialiasing);
    q.scale(scale, scale);
    stage_->find("back").node()->shownLook()->paint(q);
  }
  int differing = 0;
  for (int y = 0; y < window.height(); y += 7)
    for (int x = 0; x < window.width(); ++x)
      if (shot.pixel(x, y) != picture.pixel(std::min(x, picture.width() - 1), std::min(y, picture.height() - 1))) ++differing;
  if (copied)
    QCOMPARE(differing, 0);
  else
    QVERIFY(differing > 0);
  // Filled to the far corner either way.
  QCOMPARE(QColor(shot.pixel(window.width() - 1, window.height() - 1)).alpha(), 255);
}

void TstStageView::backdropKeptAcrossVisitsByScreen() {
  std::map<QString, int> draws;
  const QRectF r(0, 0, 1366, 768);
  for (const auto& [screen, colour] : {std::pair{QStringLiteral("red_room"), QColor(Qt::red)},
                                       std::pair{QStringLiteral("blue_room"), QColor(Qt::blue)}})
    stage_->addDesign(screen, [&draws, r, screen, colour](Node& root) {
      auto* bg = root.add("bg");
      bg->setOpaque(true);
      bg->addLook(Look{{}, r, [&draws, r, screen, colour](QPainter& p) {
                         ++draws[screen];
                         p.fillRect(r, colour);
                       }});
    });
  for (int visit = 0; visit < 3; ++visit)
    for (const auto& [screen, colour] : {std::pair{QStringLiteral("red_room"), QColor(Qt::red)},
                                         std::pair{QStringLiteral("blue_room"), QColor(Qt::blue)}}) {
      stage_->show(screen);
      QCOMPARE(view_->viewport()->grab().toImage().pixelColor(683, 384), colour);
    }
  QCOMPARE(draws["red_room"], 1);
  QCOMPARE(draws["blue_room"], 1);
}

// A backdrop under the kept prefix is drawn by the first start and read back by the next, pixel
// for pixel; a kept file cut short is drawn and written again, other screens keep nothing, and a
// picture read back no longer depends on its file once shown.
void TstStageView::keptPictureReadBackByTheNextStart() {
  QTemporaryDir folder;
  const auto reset = qScopeGuard([] { setPictureFolder({}, {}); });
  std::map<QString, int> draws;
  const QRectF r(0, 0, 1366, 768);
  for (const QString& screen : {QStringLiteral("start"), QStringLiteral("other")})
    stage_->addDesign(screen, [&draws, r, screen](Node& root) {
      auto* bg = root.add("bg");
      bg->setOpaque(true);
      bg->addLook(Look{{}, r, [&draws, r, screen](QPainter& p) {
                         ++draws[screen];
                         QLinearGradient g(r.topLeft(), r.bottomRight());
                         g.setColorAt(0, Qt::red);
                         g.setColorAt(1, screen == QLatin1String("start") ? Qt::blue : Qt::green);
                         p.fillRect(r, g);
                       }});
    });
  // A start of a new process: no picture held in memory.
  const auto start = [&](const QString& screen) {
    setPictureFolder(folder.path(), QStringLiteral("start/"));
    stage_->show(screen);
    const QImage shot = view_->viewport()->grab().toImage();
    QCoreApplication::processEvents();  // what is written after the frame
    return shot;
  };
  const QImage first = start("start");
  QCOMPARE(draws["start"], 1);
  QCOMPARE(start("start"), first);
  QCOMPARE(draws["start"], 1);

  const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.pic")}, QDir::Files);
  QCOMPARE(files.size(), 1);
  QFile kept(folder.filePath(files.first()));
  QVERIFY(kept.resize(kept.size() - 1));
  QCOMPARE(start("start"), first);
  QCOMPARE(draws["start"], 2);
  QCOMPARE(start("start"), first);
  QCOMPARE(draws["start"], 2);

  start("other");
  start("other");
  QCOMPARE(draws["other"], 2);
  QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.pic")}, QDir::Files), files);

  // A picture read back lets its file go after the frame that shows it: the file cut in place
  // afterwards does not reach the picture, shown again from memory.
  QCOMPARE(start("start"), first);
  QVERIFY(kept.resize(64));
  stage_->show("other");
  stage_->show("start");
  QCOMPARE(view_->viewport()->grab().toImage(), first);
  QCOMPARE(draws["start"], 2);
}

void TstStageView::lookDrawnAtTheDisplaysScale_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<qreal>("own");      // the control's scale on the stage
  QTest::addColumn<qreal>("drawn");    // the scale its picture is drawn at
  QTest::addColumn<qreal>("grown");    // its scale after a tween's step
  QTest::addColumn<qreal>("redrawn");  // the scale drawn at then
  const qreal uhd = std::sqrt(3840.0 / 1366 * 2160.0 / 768);
  QTest::newRow("design") << QSize(1366, 768) << 1.0 << 1.0 << 1.2 << 1.25;
  QTest::newRow("design, shrunk") << QSize(1366, 768) << 0.6 << 0.75 << 0.8 << 1.0;
  QTest::newRow("4K") << QSize(3840, 2160) << 1.0 << uhd << 1.1 << uhd * 1.25;
  QTest::newRow("4K, shrunk") << QSize(3840, 2160) << 0.6 << uhd * 0.75 << 0.8 << uhd;
}

// A look's picture is drawn at the display's scale times the control's own in quarter steps (on
// a 4K display 2.81, not 3 and shrunk), kept while the scale stays within its step and drawn
// again when it moves past it.
void TstStageView::lookDrawnAtTheDisplaysScale() {
  QFETCH(QSize, window);
  QFETCH(qreal, own);
  QFETCH(qreal, drawn);
  QFETCH(qreal, grown);
  QFETCH(qreal, redrawn);
  QList<qreal> scales;
  const QRectF r(0, 0, 120, 80);
  stage_->addDesign("badge", [&scales, r](Node& root) {
    auto* badge = root.add("badge");
    badge->setPos(300, 200);
    badge->addLook(Look{{}, r, [&scales, r](QPainter& p) {
                          scales << p.worldTransform().m11();
                          p.fillRect(r, Qt::darkMagenta);
                        }});
  });
  stage_->show("badge");
  view_->resize(window);
  QTRY_COMPARE(view_->viewport()->size(), window);
  Node* badge = stage_->find("badge").node();
  badge->setScale(own);
  view_->viewport()->grab();
  QCOMPARE(scales.size(), 1);
  QVERIFY2(std::abs(scales.last() - drawn) < 1e-3, qPrintable(QString::number(scales.last())));
  badge->setScale(own * 0.98);  // within the step: the picture is kept
  view_->viewport()->grab();
  QCOMPARE(scales.size(), 1);
  badge->setScale(grown);
  const QImage shot = view_->viewport()->grab().toImage();
  QCOMPARE(scales.size(), 2);
  QVERIFY2(std::abs(scales.last() - redrawn) < 1e-3, qPrintable(QString::number(scales.last())));
  const QPointF centre = view_->mapFromScene(badge->mapToScene(r.center()));
  QCOMPARE(shot.pixelColor(centre.toPoint()), QColor(Qt::darkMagenta));
}

void TstStageView::captureKeepsTheDisplaysPictures_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<int>("captureDraws");  // looks drawn by a capture at the design size
  QTest::newRow("design size") << QSize(1366, 768) << 0;
  QTest::newRow("1080p") << QSize(1920, 1080) << 1;
  QTest::newRow("4K") << QSize(3840, 2160) << 1;
}

// A capture of the stage at the design size (a photo finish) draws the looks at its own scale
// where the display shows another, and the display's pictures stay: its next frames draw no look
// again. The capture and the view both show what the look is now.
void TstStageView::captureKeepsTheDisplaysPictures() {
  QFETCH(QSize, window);
  QFETCH(int, captureDraws);
  int draws = 0;
  const QRectF r(0, 0, 120, 80);
  stage_->addDesign("badge", [&draws, r](Node& root) {
    root.add("back")->addLook(box(Qt::darkBlue, QRectF(0, 0, 1366, 768)));
    auto* badge = root.add("badge");
    badge->setPos(300, 200);
    for (const QColor& c : {QColor(Qt::darkMagenta), QColor(Qt::darkGreen)})
      badge->addLook(Look{{}, r, [&draws, r, c](QPainter& p) {
                            ++draws;
                            p.fillRect(r, c);
                          }});
    badge->gotoLook(1);
  });
  stage_->show("badge");
  view_->resize(window);
  QTRY_COMPARE(view_->viewport()->size(), window);
  const QPoint centre = view_->mapFromScene(QPointF(360, 240));
  QCOMPARE(view_->viewport()->grab().toImage().pixelColor(centre), QColor(Qt::darkMagenta));
  QCOMPARE(draws, 1);
  QCOMPARE(stage_->render().pixelColor(360, 240), QColor(Qt::darkMagenta));
  QCOMPARE(draws, 1 + captureDraws);
  QCOMPARE(view_->viewport()->grab().toImage().pixelColor(centre), QColor(Qt::darkMagenta));
  QCOMPARE(draws, 1 + captureDraws);
  // A look changed after the capture shows on both.
  stage_->find("badge").gotoLook(2);
  QCOMPARE(view_->viewport()->grab().toImage().pixelColor(centre), QColor(Qt::darkGreen));
  QCOMPARE(stage_->render().pixelColor(360, 240), QColor(Qt::darkGreen));
  const int drawn = draws;
  stage_->find("badge").gotoLook(1);
  QCOMPARE(view_->viewport()->grab().toImage().pixelColor(centre), QColor(Qt::darkMagenta));
  QCOMPARE(draws, drawn);  // the display's picture of look 1 was kept through both captures
}

void TstStageView::partialRepaintMatchesFullRepaint_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<QSize>("window");
  for (const QSize window : {QSize(1366, 768), QSize(1920, 1080)}) {
    const QString at = QStringLiteral(" %1x%2").arg(window.width()).arg(window.height());
    QTest::newRow(qPrintable("look of the same bounds" + at)) << "same" << window;
    QTest::newRow(qPrintable("look of smaller bounds" + at)) << "smaller" << window;
    QTest::newRow(qPrintable("look of larger bounds" + at)) << "larger" << window;
    QTest::newRow(qPrintable("moved" + at)) << "moved" << window;
    QTest::newRow(qPrintable("hidden" + at)) << "hidden" << window;
    QTest::newRow(qPrintable("child's look" + at)) << "child" << window;
  }
}

// What the view shows after a frame's change, painted only where the change lies, is what a
// repaint of the whole view shows: the region repainted covers the control's old and new
// places, and a control inside it that did not change keeps its drawing.
void TstStageView::partialRepaintMatchesFullRepaint() {
  QFETCH(QString, change);
  QFETCH(QSize, window);
  stage_->addDesign("frames", [](Node& root) {
    root.add("back")->addLook(box(Qt::darkBlue, QRectF(0, 0, 1366, 768)));
    auto* panel = root.add("panel");
    panel->setPos(300, 200);
    panel->addLook(box(Qt::red, QRectF(0, 0, 300, 200)));
    panel->addLook(box(Qt::yellow, QRectF(0, 0, 300, 200)));
    panel->addLook(box(Qt::green, QRectF(40, 40, 100, 60)));
    panel->addLook(box(Qt::cyan, QRectF(-60, -30, 500, 320)));
    auto* inside = panel->add("inside");
    inside->setPos(200, 120);
    inside->addLook(box(Qt::white, QRectF(0, 0, 80, 50)));
    inside->addLook(box(Qt::magenta, QRectF(0, 0, 80, 50)));
    // A shade over the whole stage inside the panel, as a pop-up's dim.
    auto* shade = panel->add("shade");
    shade->setFlag(QGraphicsItem::ItemStacksBehindParent);
    shade->addLook(Look{{}, QRectF(-300, -200, 1366, 768), [](QPainter& p) {
                          p.fillRect(QRectF(-300, -200, 1366, 768), QColor(0, 0, 0, 100));
                        }});
  });
  stage_->show("frames");
  view_->resize(window);
  QTRY_COMPARE(view_->viewport()->size(), window);
  const auto shown = [this] {
    return view_->screen()->grabWindow(view_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const auto settle = [this] {
    bool painted = false;
    stage_->afterPaint([&painted] { painted = true; });
    QTRY_VERIFY(painted);
  };
  view_->viewport()->update();
  settle();
  const QImage before = shown();
  auto panel = stage_->find("panel");
  if (change == "same") panel.gotoLook(2);
  if (change == "smaller") panel.gotoLook(3);
  if (change == "larger") panel.gotoLook(4);
  if (change == "moved") panel.node()->setPos(700, 400);
  if (change == "hidden") panel.setVisible(false);
  if (change == "child") stage_->find("inside").gotoLook(2);
  settle();
  const QImage partial = shown();
  QVERIFY(partial != before);
  view_->viewport()->update();
  settle();
  QCOMPARE(partial, shown());
  // And a second change back to the first look is whole again.
  if (change == "smaller" || change == "larger" || change == "same") {
    panel.gotoLook(1);
    settle();
    const QImage back = shown();
    view_->viewport()->update();
    settle();
    QCOMPARE(back, shown());
  }
}

QTEST_MAIN(TstStageView)
#include "tst_stage_view.moc"

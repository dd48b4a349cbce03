// The shared clips on a screen of their own: the coin shower and both message boxes.
#include "shell/clips/coin_shower.h"
#include "shell/clips/message_box.h"
#include "tests/support/terminal/test_terminal.h"

#include <QtTest>

using namespace shell::clips;
using testsupport::TestTerminal;

namespace {

// The division rounds down and the added 1 makes each step at least one whole frame: at a rate of
// 30, 1000 / 30 gives 33, so a step is 34 ms where a frame lasts 33.3.
constexpr qint64 kFrameMs = 1000 / platform::kFrameRate + 1;

// Moves the clock by at least n frames, and slightly more for a large n, since the extra part of
// each step adds up. Tests that count frames leave a margin for it.
void frames(TestTerminal& t, int n) { t.advance(n * kFrameMs); }

// Builds a fresh terminal whose one screen holds all three clips, so each test starts with them
// hidden and no run carries over.
struct ClipScreen {
  TestTerminal t{false};
  ClipScreen() {
    t.host->addScreen("clips",
                      [](platform::Node& root) {
                        addCoinShower(root, QRectF(0, 0, 1366, 768));
                        addContentsMessageBox(root, "fortune_msg", QRectF(433, 300, 500, 160));
                        addTextMessageBox(root, "fruit_msg", QRectF(433, 500, 500, 120));
                      },
                      {});
    t.host->show("clips");
  }
};

}  // namespace

class TestClips : public QObject {
  Q_OBJECT

 private slots:
  void coinShowerPlaysToLastLookAndReplays();
  void messageBoxes_data();
  void messageBoxes();
  void contentLooksByLabel_data();
  void contentLooksByLabel();
};

void TestClips::coinShowerPlaysToLastLookAndReplays() {
  ClipScreen s;
  auto shower = s.t.find("winCoins");
  QVERIFY(!shower.visible());
  QCOMPARE(shower.look(), 1);
  for (int win = 0; win < 2; ++win) {  // two wins: the second replays from look 2
    playCoinShower(shower);
    QVERIFY(shower.visible());
    QCOMPARE(shower.look(), 2);
    // Twenty steps must fall short of the end and the thirty after them must pass it. Both numbers
    // depend on kCoinShowerLooks, so a change of the clip's length may need new ones.
    frames(s.t, 20);
    QVERIFY(shower.playing());
    frames(s.t, 30);
    QCOMPARE(shower.look(), kCoinShowerLooks);
    QVERIFY(!shower.playing());
    QVERIFY(shower.visible());  // stays on its last look
    // ...where every coin has fallen out: nothing is left frozen over the screen.
    const QImage shot = s.t.stage.render(QSize(683, 384));
    // Counts pixels with a grey above 16 of 255, so near-black ones pass. Zero also needs the
    // screen behind to be dark and both message boxes hidden.
    int lit = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) lit += qGray(shot.pixel(x, y)) > 16;
    QCOMPARE(lit, 0);
  }
}

void TestClips::messageBoxes_data() {
  QTest::addColumn<QString>("box");
  QTest::newRow("content looks") << "fortune_msg";
  QTest::newRow("one text") << "fruit_msg";
}

void TestClips::messageBoxes() {
  QFETCH(QString, box);
  ClipScreen s;
  auto b = s.t.find(box);
  // The two kinds of box take different calls: the one with content looks needs a label to choose
  // the look, the other just the text.
  const auto show = [&](const QString& text) {
    if (box == "fortune_msg")
      showMessage(b, "dynamic", text);
    else
      showTextMessage(b, text);
  };
  const auto text = [&] { return (box == "fortune_msg" ? b.child("contents.txt_msg") : b.child("msg")).text(); };
  QVERIFY(!b.visible());

  show("Place your bets.");
  QVERIFY(b.visible());
  QCOMPARE(text(), QString("Place your bets."));
  frames(s.t, 40);
  QVERIFY(b.visible());
  show("No more bets.");  // replaces the notice and restarts its time
  QCOMPARE(text(), QString("No more bets."));
  // The second notice started 40 steps after the first, so this point is kMessageBoxLooks + 30
  // steps from the first show. Without the restart the box would be gone by now.
  frames(s.t, kMessageBoxLooks - 10);
  QVERIFY(b.visible());
  // Brings the second run to kMessageBoxLooks + 2 steps, just past its end.
  frames(s.t, 12);
  QVERIFY(!b.visible());  // went by itself, back on look 1
  QVERIFY(!b.playing());
  QCOMPARE(b.look(), 1);

  show("Again");
  hideMessage(b);  // hidden at once; the run goes on unseen
  QVERIFY(!b.visible());
  frames(s.t, 5);
  QVERIFY(!b.visible());
  // The run of the hidden notice may still be going, so a new show has to make the box visible
  // again and not just change its text.
  show("Shown again");
  QVERIFY(b.visible());
}

void TestClips::contentLooksByLabel_data() {
  QTest::addColumn<QString>("look");
  QTest::addColumn<QString>("textName");  // the text that look shows, if any
  QTest::newRow("dynamic") << "dynamic"
                           << "txt_msg";
  QTest::newRow("bet_accepted") << "bet_accepted"
                                << "txt_id";
  for (const char* fixed : {"place_chip", "top_up", "last_chance", "no_more"})
    QTest::newRow(fixed) << fixed << QString();
}

void TestClips::contentLooksByLabel() {
  QFETCH(QString, look);
  QFETCH(QString, textName);
  ClipScreen s;
  auto b = s.t.find("fortune_msg");
  showMessage(b, look, "BET ACCEPTED WITH ID: 118000123");
  QCOMPARE(b.child("contents").lookLabel(), look);
  // Each text child must show in its own look and nowhere else. The fixed looks have an empty
  // textName, so both comparisons expect false for them.
  QCOMPARE(b.child("contents.txt_msg").visible(), textName == "txt_msg");
  QCOMPARE(b.child("contents.txt_id").visible(), textName == "txt_id");
  if (!textName.isEmpty()) QCOMPARE(b.child("contents." + textName).text(), QString("BET ACCEPTED WITH ID: 118000123"));
}

QTEST_MAIN(TestClips)
#include "tst_clips.moc"

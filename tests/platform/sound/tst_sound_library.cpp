/*
 * Checks the sound library from three sides: its table of names, the files behind the names, and
 * the events it reports for play and stop calls. Most library tests ask for silent output, so they
 * run the same on a machine without an audio device, and an observer or the trace shows what
 * happened. The file tests read the compiled-in resources directly and then load them with Qt's
 * effect player. The trace sink is set and removed around each test.
 */
#include <QFile>
#include <QSoundEffect>
#include <QtEndian>
#include <QtTest>

#include "platform/sound/sound_library.h"
#include "platform/sound/sound_names.h"
#include "platform/trace/trace.h"

using platform::Sound;
using platform::SoundEvent;
using platform::SoundLibrary;
using Kind = platform::SoundEvent::Kind;

namespace {
// Shared by all tests in the class, so init() empties it before each test function and each data
// row.
QStringList traced;
void collect(const QString& line) { traced << line; }

// Gives an event as one line of text, so a whole sequence can be compared as a string list. The
// switch has no default, which lets a compiler warn when a new kind is not handled.
QString describe(const SoundEvent& e) {
  switch (e.kind) {
    case Kind::Play:
      return QStringLiteral("play %1 x%2").arg(e.name).arg(e.loops);
    case Kind::Stop:
      return QStringLiteral("stop %1").arg(e.name);
    case Kind::StopAll:
      return QStringLiteral("stop all");
  }
  return {};
}
}  // namespace

class TestSoundLibrary : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    traced.clear();
    platform::setTraceSink(&collect);
  }
  void cleanup() { platform::setTraceSink(nullptr); }

  // Every name the games ask for is in the library.
  void gameNamesAreKnown_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"click_snd",         "finalbell",
                          "selectSound",       "clearsnd",
                          "clicksnd",          "coin_sound",
                          "bet_sound",         "tripple_sound",
                          "win_sound",         "for_wheel_end",
                          "tripple_coin",      "tic_sound",
                          "coin_click_snd",    "got_my_ticket",
                          "cling_sound",       "no_more_sound",
                          "place_bet_sound",   "spin_win_sound",
                          "tripple_wheel",     "all_wheel_sound",
                          "SlotReelSound",     "race_sound",
                          "winnerSound",       "horse_start_sound",
                          "soundCamera",       "soundGateOpen",
                          "snd_pingpong_anim", "slotWinSound",
                          "titli_snd_lion",    "titli_snd_elephant",
                          "sfx_place_bets",    "sfx_last_chance",
                          "sfx_nomoregames",   "abc_snd_lastChance",
                          "abc_snd_nomore",    "ab_btn_snd",
                          "ab_select_cn_snd",  "abc_snd_chipSelection",
                          "ab_chipPlace",      "andar_snd",
                          "bahar_snd",         "abc_snd_cardSwipe",
                          "ab_hse_snd",        "ab_youwinsn"}) {
      // One row for each name, so a failure says which sound is missing.
      QTest::newRow(n) << QString::fromLatin1(n);
    }
  }
  void gameNamesAreKnown() {
    QFETCH(QString, name);
    SoundLibrary library(SoundLibrary::Output::Silent);
    QVERIFY(library.knows(name));
    // The library's answer and the public name list must agree, as the file tests take their rows
    // from that list.
    QVERIFY(platform::soundNames().contains(name));
  }

  // Each file is compiled in, is a small mono 16-bit PCM WAV and holds sound, not silence.
  void filesAreSmallPcmWaves_data() {
    QTest::addColumn<QString>("name");
    // Rows come from the library's own list, so a sound added there is checked without a change
    // here.
    for (const QString& n : platform::soundNames()) QTest::newRow(qPrintable(n)) << n;
  }
  void filesAreSmallPcmWaves() {
    QFETCH(QString, name);
    QFile file(platform::soundFile(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray wav = file.readAll();
    // A plain PCM WAV has 44 bytes before its samples: 12 for the RIFF header, 24 for the format
    // chunk and 8 for the data chunk's header. A file of that size would hold no sound.
    QVERIFY(wav.size() > 44);
    QVERIFY(wav.size() < 160 * 1024);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
    // Chunks are searched for by name, so another chunk may stand in front of them.
    const int at = wav.indexOf("fmt ");
    QVERIFY(at > 0);
    // Skips the chunk's 4-byte name and 4-byte size. The fields are little-endian on every
    // machine, hence the conversions below.
    const auto* fmt = reinterpret_cast<const uchar*>(wav.constData() + at + 8);
    QCOMPARE(qFromLittleEndian<quint16>(fmt), quint16(1));        // PCM
    QCOMPARE(qFromLittleEndian<quint16>(fmt + 2), quint16(1));    // mono
    QCOMPARE(qFromLittleEndian<quint16>(fmt + 14), quint16(16));  // bits
    const int data = wav.indexOf("data");
    QVERIFY(data > 0);
    int peak = 0;
    // Steps through 16-bit samples after the data chunk's name and size; the i + 1 test keeps an
    // odd last byte from being read as half a sample.
    for (int i = data + 8; i + 1 < wav.size(); i += 2) {
      // Widened to int first, since the lowest sample, -32768, has no positive match in 16 bits.
      peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + i))));
    }
    // About a quarter of the full 32768, so a file with only faint noise fails as well.
    QVERIFY2(peak > 8000, qPrintable(QString::number(peak)));
  }

  // Qt's own effect player accepts each file (it decodes without an output device).
  void filesLoadAsEffects() {
    for (const QString& name : platform::soundNames()) {
      QSoundEffect effect;
      // The resource path starts with ':', so putting "qrc" in front makes it a URL.
      effect.setSource(QUrl(QStringLiteral("qrc") + platform::soundFile(name)));
      // Loading may finish later, so the test first waits for a final status and only then asks
      // whether it is Ready or an error.
      QTRY_VERIFY2(effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null, qPrintable(name));
      QVERIFY2(effect.status() == QSoundEffect::Ready, qPrintable(name));
    }
  }

  void observerSeesPlaysAndStops() {
    SoundLibrary library(SoundLibrary::Output::Silent);
    QStringList seen;
    library.setObserver([&](const SoundEvent& e) { seen << describe(e); });
    auto click = library.create("click_snd");
    auto race = library.create("race_sound");
    click->play();
    race->play(9);
    // The second play of the same sound is reported as an event of its own, with endless shown as
    // -1.
    race->play(Sound::endless);
    click->play(0);  // no loop count given: once
    library.playFresh("got_my_ticket");
    race->stop();
    // Gives a single event for the whole library, not one for each sound.
    library.stopAll();
    QCOMPARE(seen, (QStringList{"play click_snd x1", "play race_sound x9", "play race_sound x-1", "play click_snd x1",
                                "play got_my_ticket x1", "stop race_sound", "stop all"}));
  }

  void instancesAreFresh() {
    SoundLibrary library(SoundLibrary::Output::Silent);
    auto a = library.create("coin_sound");
    auto b = library.create("coin_sound");
    QVERIFY(a.get() != b.get());
    // Separate objects under one name, so two callers can each play and stop their own.
    QCOMPARE(a->name(), b->name());
  }

  void unknownNameIsSilentAndTracedOnce() {
    SoundLibrary library(SoundLibrary::Output::Silent);
    QVERIFY(!library.knows("no_such_sound"));
    // An unknown name still yields a usable object, so callers need no null check. Two creates,
    // two plays and a stop together leave one trace line.
    auto a = library.create("no_such_sound");
    auto b = library.create("no_such_sound");
    a->play();
    b->play(3);
    library.stopAll();
    QCOMPARE(traced.filter("no_such_sound").size(), 1);
  }

  // A sound that outlives its library, and a library that outlives its sounds, are both safe.
  void lifetimesInEitherOrder() {
    // Declared outside the block so that it outlives the library. The other sound is destroyed
    // before the library, as locals go in reverse order, which covers the opposite case.
    std::unique_ptr<Sound> orphan;
    {
      SoundLibrary library(SoundLibrary::Output::Silent);
      orphan = library.create("bell");
      auto shortLived = library.create("finalbell");
      shortLived->play();
    }
    // These calls come after the library is gone and must do nothing harmful.
    orphan->play();
    orphan->stop();
    QVERIFY(!orphan->playing());
  }

  // On the machine's real output: where there is no audio device the library says so once and
  // still plays (silently) through the same calls.
  void detectedOutput() {
    SoundLibrary first;
    SoundLibrary second;
    // Both libraries look at the same machine, so they must come to the same answer about its
    // output.
    QCOMPARE(first.silent(), second.silent());
    int plays = 0;
    first.setObserver([&](const SoundEvent& e) { plays += e.kind == Kind::Play; });
    auto bell = first.create("finalbell");
    bell->play(2);
    first.playFresh("got_my_ticket");
    first.playFresh("got_my_ticket");
    first.stopAll();
    // One play with two loops counts once, the two fresh plays add two, and the stop is not
    // counted: 1 + 2 = 3.
    QCOMPARE(plays, 3);
    // Read straight after stopAll with no wait, so the stop must take effect within the call, with
    // or without a device.
    QVERIFY(!bell->playing());
    if (first.silent()) {
      // This process may have said it before this test; never twice.
      QVERIFY(traced.filter("no audio output").size() <= 1);
    }
  }
};

QTEST_MAIN(TestSoundLibrary)
#include "tst_sound_library.moc"

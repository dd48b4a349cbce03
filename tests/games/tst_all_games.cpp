// The list of every game: each definition is whole and unique, the host names every game's
// screen, and the shell and the program name no game (the definitions are the one place).
#include "games/all_games.h"
#include "shell/host/host.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using shell::GameDefinition;

class TstAllGames : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void definitionsAreWholeAndUnique();
  void placeholderScreensShowTheirName_data();
  void placeholderScreensShowTheirName();
  void shellAndAppNameNoGame();

 private:
  std::unique_ptr<platform::VirtualScheduler> sched_;
  std::unique_ptr<platform::Stage> stage_;
  std::unique_ptr<shell::Host> host_;
};

void TstAllGames::init() {
  sched_ = std::make_unique<platform::VirtualScheduler>();
  stage_ = std::make_unique<platform::Stage>(*sched_);
  host_ = std::make_unique<shell::Host>(*sched_, *stage_);
  games::defineAllGames(*host_);
}

void TstAllGames::cleanup() {
  host_.reset();
  stage_.reset();
  sched_.reset();
}

void TstAllGames::definitionsAreWholeAndUnique() {
  const auto all = games::allGames();
  QCOMPARE(all.size(), size_t(11));
  QSet<QString> prefixes, screens, ids, icons;
  int launched = 0;
  for (const GameDefinition& g : all) {
    QVERIFY2(!g.prefix.isEmpty() && !g.screen.isEmpty() && !g.title.isEmpty(), qPrintable(g.prefix));
    QVERIFY2(!g.tile.icon.isEmpty() && g.tile.draw && g.install, qPrintable(g.prefix));
    // A game the lobby starts through the server has an id the server knows it by.
    QCOMPARE(g.gameId.isEmpty(), !g.launchRow);
    launched += g.launchRow ? 1 : 0;
    prefixes << g.prefix;
    screens << g.screen;
    icons << g.tile.icon;
    if (!g.gameId.isEmpty()) ids << g.gameId;
  }
  QCOMPARE(launched, 10);
  QCOMPARE(prefixes.size(), 11);
  QCOMPARE(screens.size(), 11);
  QCOMPARE(icons.size(), 11);
  QCOMPARE(ids.size(), 10);
}

void TstAllGames::placeholderScreensShowTheirName_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("title");
  QTest::newRow("login") << "login"
                         << "Login";
  QTest::newRow("fortune") << "fortune"
                           << "Fun Target";
  QTest::newRow("double") << "double"
                          << "Double Chance";
  QTest::newRow("abc") << "abc"
                       << "Andar Bahar Classic";
  QTest::newRow("LJ") << "LJ"
                      << "Titli Sorat";
}

void TstAllGames::placeholderScreensShowTheirName() {
  QFETCH(QString, screen);
  QFETCH(QString, title);
  QCOMPARE(host_->screenIds().size(), 13);
  QVERIFY(stage_->hasDesign(screen));
  host_->show(screen);
  QCOMPARE(host_->find("screen_name").text(), title);
  // The name is drawn: the middle of the screen is not the plain background any more.
  const QImage img = stage_->render();
  const QImage blank = [&] {
    host_->find("screen_name").setText({});
    return stage_->render();
  }();
  QVERIFY(img != blank);
}

void TstAllGames::shellAndAppNameNoGame() {
  // A game is named by a text of its own: its prefix, screen id, server id, lobby icon or claim
  // field, whole or as the start of a control name ("fortune_..."), or its title anywhere.
  QStringList literals, titles;
  for (const GameDefinition& g : games::allGames()) {
    literals << g.prefix << g.screen << g.tile.icon;
    if (!g.gameId.isEmpty()) literals << g.gameId;
    if (!g.claimField.isEmpty()) literals << g.claimField;
    titles << g.title;
  }
  literals.removeDuplicates();
  QStringList patterns;
  for (const QString& l : literals) patterns << QStringLiteral("\"%1(_[^\"]*)?\"").arg(QRegularExpression::escape(l));
  for (const QString& t : titles) patterns << QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(t));
  const QRegularExpression naming(patterns.join(QLatin1Char('|')));
  QVERIFY(naming.isValid());

  QStringList found;
  int files = 0;
  for (const char* root : {"shell", "app"}) {
    QDirIterator it(QStringLiteral(TERMINAL_SOURCE_DIR "/") + QLatin1String(root), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile f(path);
      QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
      ++files;
      int lineNo = 0;
      for (const QByteArray& line : f.readAll().split('\n')) {
        ++lineNo;
        const auto m = naming.match(QString::fromUtf8(line));
        if (m.hasMatch())
          found << QStringLiteral("%1:%2: %3").arg(path.mid(sizeof(TERMINAL_SOURCE_DIR))).arg(lineNo).arg(m.captured());
      }
    }
  }
  QVERIFY(files > 50);  // the tree was read
  QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstAllGames)
#include "tst_all_games.moc"

// A history value never ends a game nor signs a player out: every game whose start reply brings
// past draws opens with a draw not made (null), an entry that is no number, or a times list
// shorter than the draws, and its strip shows the other draws as it shows them from a clean list
// (a draw that cannot be shown hides its item, or ends the strip where the game's strip ends).
#include "games/sign_wheels/khelo_rashi/history_pane.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/shell/lobby/lobby_fixture.h"
#include "tests/support/terminal/test_terminal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <functional>

using testsupport::TestTerminal;

namespace {

enum class Fault { NullEntry, TextEntry, ShortTimes };

// What one game's strip shows, item by item; an item that shows no draw is an empty text.
using Strip = std::function<QStringList(TestTerminal&)>;

struct HistoryGame {
  QString prefix;
  QString drawsKey;  // the start reply's list of past results
  QString timesKey;  // its list of their times; empty where each draw carries its own
  QJsonArray draws;  // three past results, each one the strip shows
  Strip strip;
  // The clean list's entries still shown after each fault.
  QList<int> afterNull{0, 2};
  QList<int> afterText{0, 2};
  QList<int> afterShortTimes{0, 1, 2};
};

QString lookOf(TestTerminal& t, const QString& name, bool hiddenIsEmpty, int emptyLook = 0) {
  const platform::Control c = t.find(name);
  if ((hiddenIsEmpty && !c.visible()) || c.look() == emptyLook) return {};
  return QString::number(c.look());
}

Strip texts(const QString& pattern, int n) {
  return [pattern, n](TestTerminal& t) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << t.find(pattern.arg(i)).text();
    return out;
  };
}

Strip looks(const QString& pattern, int n, bool hiddenIsEmpty, int emptyLook = 0) {
  return [=](TestTerminal& t) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << lookOf(t, pattern.arg(i), hiddenIsEmpty, emptyLook);
    return out;
  };
}

QList<HistoryGame> everyGame() {
  QList<HistoryGame> out;
  out << HistoryGame{"fortune", "fortune_history", "fortune_history_time", {3, 1, 4}, texts("hst_%1", 10)};
  out << HistoryGame{"double", "double_history", "history_time", {31, 12, 44}, texts("double_hst_%1", 8)};
  {
    // Each draw an object; the strip stops at the first slot without a time, and a code not on
    // the board leaves its cell as it was.
    HistoryGame g{"joker", "history", {}, {12, 23, 42}, looks("history_obj%1", 8, false, 1)};
    g.afterNull = {0};
    g.afterShortTimes = {0, 1};
    out << g;
  }
  out << HistoryGame{"ace", "history", "history_time", {14, 11, 40}, looks("aceHst%1", 10, true)};
  out << HistoryGame{"card52", "history", "times", {3, 17, 40}, looks("card52Hst%1", 20, true)};
  out << HistoryGame{"kr", "history", "history_time", {3, 1, 4}, [](TestTerminal& t) {
                       QStringList icons;
                       for (const QWidget* icon : games::historyIcons(t.find(QStringLiteral("kr_hist_pannel"))))
                         icons << QString::number(games::historyIconLook(icon));
                       return icons;
                     }};
  // The twelve boards end the strip where a draw has no time.
  for (auto [prefix, draws, times, cell, n] :
       {std::tuple{"LJ", "history", "fortune_history_time", "his_%1", 9},
        std::tuple{"hrs", "history", "history_time", "history_box_%1", 10},
        std::tuple{"pingpong", "fortune_history", "time_history", "pingpong_his%1", 8}}) {
    HistoryGame g{prefix, draws, times, {3, 1, 4}, looks(cell, n, true)};
    g.afterShortTimes = {0, 1};
    out << g;
  }
  {
    // Any entry that does not read ends Andar Bahar's strip; its times are not shown.
    HistoryGame g{"ab", "history_cards", "time_history", {7, 13, 40}, looks("hist_crd%1", 5, false, 1)};
    g.afterNull = g.afterText = {0};
    out << g;
  }
  return out;
}

QJsonObject startReply(const HistoryGame& g, Fault fault, bool clean) {
  QJsonObject r = testsupport::startReply(g.prefix);
  QJsonArray draws = g.draws;
  if (g.timesKey.isEmpty()) {
    // One object a draw.
    QJsonArray objects;
    for (int i = 0; i < draws.size(); ++i)
      objects.append(QJsonObject{{"win_no", draws[i]}, {"draw_time", QStringLiteral("10:3%1").arg(i)}, {"bonus", 1}});
    if (!clean) {
      if (fault == Fault::NullEntry) objects[1] = QJsonValue();
      if (fault == Fault::TextEntry) objects[1] = QJsonObject{{"win_no", "x"}, {"draw_time", "10:31"}, {"bonus", "x"}};
      if (fault == Fault::ShortTimes) objects[2] = QJsonObject{{"win_no", draws[2]}, {"bonus", 1}};
    }
    r[g.drawsKey] = objects;
    return r;
  }
  QJsonArray times{"10:30", "10:32", "10:34"};
  if (!clean) {
    if (fault == Fault::NullEntry) draws[1] = QJsonValue();
    if (fault == Fault::TextEntry) draws[1] = "x";
    if (fault == Fault::ShortTimes) times.removeLast();
  }
  r[g.drawsKey] = draws;
  r[g.timesKey] = times;
  if (g.prefix == QLatin1String("ab")) r["history_sides"] = QJsonArray{1, 2, 1};
  return r;
}

const shell::LaunchRow* rowOf(TestTerminal& t, const QString& prefix) {
  for (const shell::LaunchRow& r : shell::launchers(*t.host).table())
    if (r.prefix == prefix) return &r;
  return nullptr;
}

QStringList shown(const QStringList& items) {
  QStringList out;
  for (const QString& s : items)
    if (!s.isEmpty()) out << s;
  return out;
}

// Enters the game from the lobby with this start reply; what its strip shows, or why not.
bool enter(TestTerminal& t, const HistoryGame& g, const QJsonObject& reply, QStringList& strip) {
  testsupport::enterLobby(t);
  const shell::LaunchRow* row = rowOf(t, g.prefix);
  if (!row || !t.press(row->icon) || !t.answerLast(QStringLiteral("start"), testsupport::json(reply))) return false;
  if (!t.host->isShown(row->screen) || !row->countdown->running()) return false;
  strip = shown(g.strip(t));
  return true;
}

}  // namespace

class TestEveryGameHistory : public QObject {
  Q_OBJECT
 private slots:
  void historyValuesNeverCloseTheGame_data();
  void historyValuesNeverCloseTheGame();
};

void TestEveryGameHistory::historyValuesNeverCloseTheGame_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<int>("fault");
  for (const HistoryGame& g : everyGame()) {
    QTest::newRow(qPrintable(g.prefix + " null entry")) << g.prefix << int(Fault::NullEntry);
    QTest::newRow(qPrintable(g.prefix + " entry not a number")) << g.prefix << int(Fault::TextEntry);
    QTest::newRow(qPrintable(g.prefix + " times list short")) << g.prefix << int(Fault::ShortTimes);
  }
}

void TestEveryGameHistory::historyValuesNeverCloseTheGame() {
  QFETCH(QString, game);
  QFETCH(int, fault);
  HistoryGame g;
  for (const HistoryGame& each : everyGame())
    if (each.prefix == game) g = each;
  const Fault f = Fault(fault);

  QStringList clean;
  {
    TestTerminal t;
    QVERIFY(enter(t, g, startReply(g, f, true), clean));
    QCOMPARE(clean.size(), 3);  // every draw of the clean list is shown
  }
  TestTerminal t;
  QStringList strip;
  QVERIFY2(enter(t, g, startReply(g, f, false), strip),
           qPrintable(QStringLiteral("the game was not opened: %1 is shown").arg(t.host->shown())));
  const QList<int> kept = f == Fault::NullEntry ? g.afterNull : f == Fault::TextEntry ? g.afterText : g.afterShortTimes;
  QStringList expected;
  for (int i : kept) expected << clean.at(i);
  QCOMPARE(strip, expected);
}

QTEST_MAIN(TestEveryGameHistory)
#include "tst_every_game_history.moc"

#pragma once
// The Classic table on the test terminal: entered from the lobby with a signed-in user, its init
// request answered and its socket driven by the test.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "tests/support/terminal/test_terminal.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

QString compactJson(const QJsonObject& o);

// A server phase state: "Initial_start" with `time`, "Start_game" without (time < 0).
QJsonObject phaseMessage(int round, int winRound, int home, int time = -1, int roundTime = 30,
                         const QJsonArray& dealt = {}, const QJsonArray& round1 = {0, 0});
QJsonObject dealMessage(const QJsonArray& cards, int home, double win, const QString& winningSide = {});
QString initReply(double credit, double playId = 7001, double userId = 500042);

class ClassicTable {
 public:
  explicit ClassicTable(double balance = 1000);

  TestTerminal t;
  games::AndarBaharClassic* table = nullptr;

  void enter();
  FakeTextSocket& socket() { return *t.tableSockets.last(); }
  // The newest init request's index, or -1.
  int initRequest() const { return t.lastRequest(QStringLiteral("init")); }
  bool answerInit(double credit = 1000, double playId = 7001, double userId = 500042);
  void connect() { socket().acceptConnection(); }
  void deliver(const QJsonObject& message) { socket().deliver(compactJson(message)); }
  // Init reply in, socket connected, a round-1 "Start_game" of `roundTime` seconds: betting open.
  void openRound1(int home = 1, int winRound = 1, int roundTime = 30);
  void tick(int seconds = 1) { t.advance(1000LL * seconds); }
  // Until the countdown has ended.
  void runOut() { tick(state().Round_Time + 1); }
  const games::ClassicState& state() const { return table->state(); }
  QString text(const QString& name) { return t.find(name).text(); }
  // The sent socket messages whose action is `action`, parsed.
  QList<QJsonObject> sent(const QString& action);
  bool bettingOpen() {
    return t.find(QStringLiteral("Andar")).wired(platform::Input::Press, QStringLiteral("betting"));
  }
  bool stake(const QString& box, int coin);
};

}  // namespace testsupport

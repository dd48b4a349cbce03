/*
 * Builds the server's phase, deal and init messages as JSON and drives a Classic table through
 * them on the test terminal. The constructor fills the terminal's state before the table is
 * entered. openRound1 shows the order the steps take: enter from the lobby, answer the init
 * request, accept the socket, then deliver the phase message. Messages sent the other way are read
 * back from the newest socket.
 */
#include "tests/games/andar_bahar/andar_bahar_classic/classic_fixture.h"

#include "shell/host/screens.h"

#include <QJsonDocument>

namespace testsupport {

QString compactJson(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

QJsonObject phaseMessage(int round, int winRound, int home, int time, int roundTime, const QJsonArray& dealt,
                         const QJsonArray& round1) {
  // A time of 0 still counts as given: it makes an "Initial_start" that carries "time": 0.
  QJsonObject m{{"message", time < 0 ? "Start_game" : "Initial_start"},
                {"Round_Time", roundTime},
                {"game_Round", round},
                {"win_Round", winRound},
                {"home_card", home},
                {"DistributedCards", dealt},
                {"round1_bet_values", round1},
                {"history", QJsonArray{13, 40, 27, 2, 9}},
                {"abhistory", QJsonArray{0, 1, 2, 0, 1}}};
  if (time >= 0) m.insert("time", time);
  return m;
}

QJsonObject dealMessage(const QJsonArray& cards, int home, double win, const QString& winningSide) {
  QJsonObject m{{"message", winningSide.isEmpty() ? "First_Round_distribute" : "win_values"},
                {"win_amount", win},
                {"distributing_cards", cards},
                {"home_card", home}};
  if (!winningSide.isEmpty()) {
    m.insert("winning_side", winningSide);
    // The house card goes in front and the oldest entry drops out: 13, 40, 27, 2, 9 of the phase
    // message becomes home, 13, 40, 27, 2.
    m.insert("history", QJsonArray{home, 13, 40, 27, 2});
    m.insert("abhistory", QJsonArray{1, 0, 1, 2, 0});
  }
  return m;
}

QString initReply(double credit, double playId, double userId) {
  return compactJson({{"status", true}, {"credit", credit}, {"play_id", playId}, {"user_id", userId}});
}

ClassicTable::ClassicTable(double balance) {
  table = t.host->findInstance<games::AndarBaharClassic>();
  t.state().uid = 42;
  t.state().api = QStringLiteral("tok&en");
  t.state().user_name = QStringLiteral("player1");
  t.state().agent_id = QStringLiteral("agent7");
  t.state().stock_id = QStringLiteral("stock9");
  t.state().server_ip = QStringLiteral("classic.test");
  t.host->show(shell::screens::lobby);
  t.state().game_balance = balance;
}

void ClassicTable::enter() {
  t.host->show(shell::screens::lobby);
  const double balance = t.state().game_balance;
  t.press(QStringLiteral("AB_Prime_icon"));
  t.state().game_balance = balance;  // the lobby's credit request stays unanswered
}

bool ClassicTable::answerInit(double credit, double playId, double userId) {
  return t.http.answer(initReply(credit, playId, userId), initRequest());
}

void ClassicTable::openRound1(int home, int winRound, int roundTime) {
  enter();
  // Replying with the balance as it stands keeps the amount the table was built with; the default
  // reply would turn a balance of 3 into 1000.
  answerInit(t.state().game_balance);
  connect();
  deliver(phaseMessage(1, winRound, home, -1, roundTime));
}

QList<QJsonObject> ClassicTable::sent(const QString& action) {
  QList<QJsonObject> out;
  for (const QString& m : socket().sent()) {
    // Text that is not a JSON object parses to an empty one, which matches no action.
    const QJsonObject o = QJsonDocument::fromJson(m.toUtf8()).object();
    if (o.value("action") == action) out << o;
  }
  return out;
}

bool ClassicTable::stake(const QString& box, int coin) {
  return t.press(QStringLiteral("ab_coin_%1").arg(coin)) && t.press(box);
}

}  // namespace testsupport

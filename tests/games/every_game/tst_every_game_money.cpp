// The money rules every game keeps, as tables whose rows are the games: a ticket whose bet reply
// lands late (before the result, after it, during the draw's show, at the next period, after it)
// leaves the shown balance equal to the server's once the game is idle and never wipes the win
// of the draw; every answer to a next-period start request either starts the period or leaves
// the game, never a screen with no countdown and nothing asked; and the stake limits a reply
// brings, or fails to bring, never leave the board without limits in force. A win's pop-up that
// stays into the next betting covers nothing the player presses to bet or claim, and the coin
// shower of a win falls for the same time in every game.
//
// The server is scripted: it takes a ticket's stakes when the bet request arrives, and every
// credit it sends (result, restart) is its balance at that moment.
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "platform/display/widget_node.h"
#include "platform/timing/scheduler.h"
#include "shell/clips/coin_shower.h"
#include "shell/design/controls.h"
#include "shell/design/game_kit.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "tests/support/fixtures/card_wheel_fixture.h"
#include "tests/support/fixtures/double_chance_fixture.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/support/terminal/test_terminal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

using testsupport::TestTerminal;

namespace {

QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

QJsonArray same(int n, double v) {
  QJsonArray a;
  for (int i = 0; i < n; ++i) a.append(v);
  return a;
}

// What differs between the games for these rules.
struct MoneyGame {
  QString id;
  std::function<void(TestTerminal&)> stake;  // stakes enough for a ticket, betting open
  QString buy;
  QString balance;                            // the balance text
  std::function<QString(TestTerminal&)> win;  // the text that shows the draw's win
  std::function<QString(TestTerminal&, double won, double credit)> result;
  std::function<QString(TestTerminal&)> accepted;
  bool restarts = false;  // the next period comes from a start request of the game
  // The stake limits: the lists' keys in every reply, one stake on a single cell and that
  // cell's entry in the lists. Andar Bahar has none.
  QStringList limitKeys{QStringLiteral("max_limit")};
  std::function<void(TestTerminal&)> stakeOne;
  int limitEntry = 2;
  QString claim;       // the claim button
  QString claimField;  // its ticket id field, where the launcher names none
  // The result reply's list of past draws and their times (none: each draw carries its own).
  QString historyKey = QStringLiteral("history");
  QString historyTimesKey;
};

void clicks(TestTerminal& t, const QString& name, int n) {
  for (int i = 0; i < n; ++i) t.click(name);
}

QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }

const games::CardWheelTable& cardTable(TestTerminal& t, const QString& prefix) {
  return games::findCardWheel(*t.host, prefix)->table();
}

MoneyGame cardWheel(const QString& id, const QString& prefix, const QString& historyTimes) {
  MoneyGame g;
  g.id = id;
  g.historyTimesKey = historyTimes;
  g.stake = [prefix](TestTerminal& t) { t.click(cardtest::cellName(cardTable(t, prefix), 0)); };
  g.buy = QStringLiteral("%buy");
  g.balance = QStringLiteral("%balance");
  g.claim = QStringLiteral("%claim");
  g.win = [prefix](TestTerminal& t) { return text(t, cardTable(t, prefix).names.win); };
  g.result = [prefix](TestTerminal& t, double won, double credit) {
    return cardtest::resultReply(cardTable(t, prefix), 0, won, credit);
  };
  g.accepted = [prefix](TestTerminal& t) {
    const auto& table = cardTable(t, prefix);
    return cardtest::accepted(table, QStringLiteral("31000042"), cardtest::limits(table, 0));
  };
  g.stakeOne = g.stake;
  g.limitEntry = -1;  // the table's offset of its first cell, known once entered
  return g;
}

QList<MoneyGame> everyGame() {
  QList<MoneyGame> out;
  {
    MoneyGame g;
    g.id = QStringLiteral("118");
    g.stake = [](TestTerminal& t) { clicks(t, QStringLiteral("fortune_bet2"), 5); };
    g.buy = QStringLiteral("fortune_bet_btn");
    g.historyTimesKey = QStringLiteral("fortune_history_time");
    g.claim = QStringLiteral("fortune_claim_btn");
    g.balance = QStringLiteral("balance_txt");
    g.win = [](TestTerminal& t) { return text(t, QStringLiteral("fortune_totalwin")); };
    g.result = [](TestTerminal&, double won, double credit) {
      return json({{"status", true},
                   {"credit", credit},
                   {"winNumber", 2},
                   {"next_draw", "2024-05-01 13:11:00"},
                   {"double_bonus", 1},
                   {"winAmount", won},
                   {"max_limit", same(10, 5000)},
                   {"history", QJsonArray{2, 4, 2}},
                   {"fortune_history_time", QJsonArray{"13:08", "13:05", "00:02"}},
                   {"fortune_history_bonus", QJsonArray{1, 1, 3}}});
    };
    g.accepted = [](TestTerminal&) {
      return json({{"status", true}, {"unique_id", "118000042"}, {"max_limit", same(10, 5000)}});
    };
    out << g;
  }
  {
    MoneyGame g;
    g.id = QStringLiteral("30");
    g.stake = [](TestTerminal& t) {
      testsupport::dc::hold(t, QStringLiteral("point_1"), 80);
      testsupport::dc::hold(t, QStringLiteral("point_2"), 80);
    };
    g.buy = QStringLiteral("double_buy_btn");
    g.historyKey = QStringLiteral("double_history");
    g.historyTimesKey = QStringLiteral("history_time");
    g.claim = QStringLiteral("double_claim_btn");
    g.balance = QStringLiteral("double_balance_txt");
    g.win = [](TestTerminal& t) { return text(t, QStringLiteral("doublewin_popup.win_txt")); };
    g.result = [](TestTerminal&, double won, double credit) { return testsupport::dc::resultReply(1, won, credit, 1); };
    g.accepted = [](TestTerminal&) { return testsupport::dc::accepted(); };
    g.limitKeys = QStringList{"double_limit", "andar_limit", "bahar_limit"};
    g.stakeOne = [](TestTerminal& t) { testsupport::dc::hold(t, QStringLiteral("point_2"), 80); };
    out << g;
  }
  out << cardWheel(QStringLiteral("31"), QStringLiteral("joker"), {})
      << cardWheel(QStringLiteral("67"), QStringLiteral("ace"), QStringLiteral("history_time"))
      << cardWheel(QStringLiteral("68"), QStringLiteral("card52"), QStringLiteral("times"));
  {
    MoneyGame g;
    g.id = QStringLiteral("102");
    g.stake = [](TestTerminal& t) { clicks(t, QStringLiteral("kr_betpos2"), 5); };
    g.buy = QStringLiteral("kr_bet_btn");
    g.historyTimesKey = QStringLiteral("history_time");
    g.claim = QStringLiteral("kr_claim_btn");
    g.balance = QStringLiteral("kr_balance_txt");
    g.win = [](TestTerminal& t) { return text(t, QStringLiteral("kr_total_win_txt")); };
    g.result = [](TestTerminal&, double won, double credit) {
      return json({{"status", true},
                   {"credit", credit},
                   {"winNumber", 2},
                   {"game_play", 41},
                   {"next_draw", "2024-05-01 13:10:00"},
                   {"bonus", 1},
                   {"won", won},
                   {"max_limit", same(12, 5000)},
                   {"history", QJsonArray{2, 4, 2}},
                   {"history_time", QJsonArray{"13:08", "13:05", "00:02"}},
                   {"history_bonus", QJsonArray{1, 1, 1}}});
    };
    g.accepted = [](TestTerminal&) {
      return json({{"status", true}, {"unique_id", "102000042"}, {"msg", "ok"}, {"max_limit", same(12, 5000)}});
    };
    out << g;
  }
  auto twelve = [](const QString& id, const QString& prefix, const QString& buy, const QString& balance,
                   const QString& win, bool restarts, const QString& claim) {
    MoneyGame g;
    g.claim = claim;
    g.id = id;
    g.stake = [prefix](TestTerminal& t) { clicks(t, prefix.arg(2), 5); };
    g.buy = buy;
    g.balance = balance;
    g.win = [win](TestTerminal& t) { return text(t, win); };
    g.accepted = [id](TestTerminal&) {
      return json({{"status", true}, {"unique_id", id + "000042"}, {"max_limit", same(12, 5000)}});
    };
    g.restarts = restarts;
    return g;
  };
  {
    MoneyGame g =
        twelve(QStringLiteral("100"), QStringLiteral("bet%1"), QStringLiteral("LJ_bet_btn"),
               QStringLiteral("Balance_txt"), QStringLiteral("total_win_txt"), true, QStringLiteral("LJ_claim_btn"));
    g.historyTimesKey = QStringLiteral("fortune_history_time");
    g.result = [](TestTerminal&, double won, double credit) {
      return json({{"status", true},
                   {"credit", credit},
                   {"winNumber", 2},
                   {"game_play", 8},
                   {"next_draw", "2024-05-01 13:11:00"},
                   {"max_limit", same(12, 5000)},
                   {"history", QJsonArray{2, 4, 11}},
                   {"fortune_history_time", QJsonArray{"13:08", "13:05", "00:02"}},
                   {"fortune_history_bonus", QJsonArray{1, 1, 2}},
                   {"won", won},
                   {"bonus", 1}});
    };
    out << g;
  }
  {
    MoneyGame g = twelve(QStringLiteral("205"), QStringLiteral("pingpong_bet%1"), QStringLiteral("pingpong_btn_bet"),
                         QStringLiteral("pingpong_balance_txt"), QStringLiteral("pingpong_total_win_txt"), false,
                         QStringLiteral("pingpong_claim_btn"));
    g.historyTimesKey = QStringLiteral("time_history");
    g.result = [](TestTerminal&, double won, double credit) {
      return json({{"status", true},
                   {"credit", credit},
                   {"winNumber", 2},
                   {"game_play", 8},
                   {"next_draw", "2024-05-01 13:11:00"},
                   {"max_limit", same(12, 5000)},
                   {"history", QJsonArray{2, 4, 11}},
                   {"time_history", QJsonArray{"13:08", "13:05", "00:02"}},
                   {"bonus_history", QJsonArray{1, 1, 2}},
                   {"winAmount", won}});
    };
    out << g;
  }
  {
    MoneyGame g = twelve(QStringLiteral("69"), QStringLiteral("bet%1"), QStringLiteral("bet_btn"),
                         QStringLiteral("hrse_balance_txt"), QStringLiteral("horse_baground.winner_icon.youwon_txt"),
                         true, QStringLiteral("hrs_Claim_btn"));
    g.historyTimesKey = QStringLiteral("history_time");
    g.result = [](TestTerminal&, double won, double credit) {
      QJsonArray pos, times;
      for (int i = 0; i < 12; ++i) {
        QJsonArray legs;
        for (int l = 0; l < 5; ++l) legs.append(100 + (l + 1) * (40 + i * 3));
        pos.append(legs);
        times.append(QJsonArray{9, 9, 9, 9, 9});
      }
      return json({{"status", true},
                   {"credit", credit},
                   {"winNumber", 2},
                   {"next_draw", "2024-05-01 13:10:00"},
                   {"won", won},
                   {"bonus", 1},
                   {"history", QJsonArray{2, 4, 11}},
                   {"history_bonus", QJsonArray{1, 1, 1}},
                   {"history_time", QJsonArray{"13:08", "13:06", "13:04"}},
                   {"max_limit", same(12, 5000)},
                   {"pos", pos},
                   {"times", times}});
    };
    out << g;
  }
  {
    MoneyGame g;
    g.id = QStringLiteral("94");
    g.stake = [](TestTerminal& t) {
      t.click(QStringLiteral("ab_coin_50"));
      t.click(QStringLiteral("ab_card4"));
    };
    g.buy = QStringLiteral("ab_bet_btn");
    g.historyKey = QStringLiteral("history_cards");
    g.claim = QStringLiteral("ab_claim_btn");
    g.claimField = QStringLiteral("ab_Claim_txt");
    g.balance = QStringLiteral("ab_Balance_txt");
    g.win = [](TestTerminal& t) { return text(t, QStringLiteral("ab_total_win_txt")); };
    g.result = [](TestTerminal&, double won, double credit) {
      return json({{"status", true},
                   {"credit", credit},
                   {"next_draw", "2024-05-01 13:10:30"},
                   {"game_play", 4813},
                   {"history_cards", QJsonArray{7, 13, 40}},
                   {"history_sides", QJsonArray{2, 1, 2}},
                   {"winAmount", won},
                   {"winNumber", 7},
                   {"shuffled_cards", QJsonArray{20, 7}}});
    };
    g.accepted = [](TestTerminal&) { return json({{"status", true}, {"unique_id", "94000042"}}); };
    g.restarts = true;
    g.limitKeys.clear();
    out << g;
  }
  for (MoneyGame& g : out)
    if (!g.stakeOne) g.stakeOne = g.stake;
  return out;
}

MoneyGame gameOf(const QString& id) {
  for (const MoneyGame& g : everyGame())
    if (g.id == id) return g;
  return {};
}

// A game's own names stand behind "%buy", "%balance" and "%claim" where its table names them.
QString named(TestTerminal& t, const MoneyGame& g, const QString& name) {
  if (!name.startsWith(QLatin1Char('%'))) return name;
  for (const QString& prefix : {QStringLiteral("joker"), QStringLiteral("ace"), QStringLiteral("card52")}) {
    auto* w = games::findCardWheel(*t.host, prefix);
    if (!w || w->table().gameId() != g.id) continue;
    const auto& n = w->table().names;
    return name == QLatin1String("%buy") ? n.buy : name == QLatin1String("%claim") ? n.claim : n.balance;
  }
  return name;
}

// The list entry of the cell `stakeOne` stakes.
int limitEntryOf(TestTerminal& t, const MoneyGame& g) {
  if (g.limitEntry >= 0) return g.limitEntry;
  for (const QString& prefix : {QStringLiteral("joker"), QStringLiteral("ace"), QStringLiteral("card52")}) {
    auto* w = games::findCardWheel(*t.host, prefix);
    if (w && w->table().gameId() == g.id) return w->table().stakeOffset;
  }
  return -1;
}

// A reply text with `alter` applied to its object.
QString altered(const QString& text, const std::function<void(QJsonObject&)>& alter) {
  if (!alter) return text;
  QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
  alter(o);
  return json(o);
}

double shownNumber(const QString& s) {
  QString digits = s;
  digits.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
  return digits.toDouble();
}

// The scripted server and the game under test.
class Table {
 public:
  Table(TestTerminal& t, MoneyGame g) : t_(t), g_(std::move(g)) {}

  const shell::LaunchRow* row() const {
    for (const shell::LaunchRow& r : shell::launchers(*t_.host).table())
      if (r.gameId == g_.id) return &r;
    return nullptr;
  }
  QString screen() const { return t_.host->gameById(g_.id)->screen; }
  bool shown() const { return t_.host->isShown(screen()); }
  bool restarts() const { return g_.restarts; }

  QJsonObject startReply(int elapsed) const {
    QJsonObject start = testsupport::startReply(row()->prefix);
    start[QStringLiteral("credit")] = server;
    start[row()->elapsedKey] = elapsed;
    return start;
  }
  int cycle() const {
    const QJsonObject start = testsupport::startReply(row()->prefix);
    return row()->cycle > 0 ? row()->cycle : start.value(QStringLiteral("game_time")).toInt();
  }

  // Enters with `left` seconds of the period to go.
  bool enter(int left) {
    t_.state().print_enabled = false;
    t_.state().autoClaim_enabled = false;
    t_.state().user_name = QStringLiteral("player1");
    t_.host->show(shell::screens::lobby);
    const shell::GameEntry* e = t_.host->gameById(g_.id);
    if (!e || !row()) return false;
    QJsonObject start = startReply(cycle() - left);
    if (alterStart) alterStart(start);
    if (!e->takeStartReply(start)) return false;
    t_.host->show(e->screen);
    return shown();
  }

  // Stakes and buys; the server takes the ticket's stakes as the request arrives.
  bool buy() {
    const double before = t_.state().game_balance;
    g_.stake(t_);
    ticket = before - t_.state().game_balance;
    if (ticket <= 0) return false;
    t_.click(named(t_, g_, g_.buy));
    bet = t_.lastRequest(QStringLiteral("bet"));
    if (bet < 0) return false;
    server -= ticket;
    return true;
  }

  // Answers every open request but the held bet (and a restart held by the test); the win is
  // `won`, the credit the server's balance.
  void serve() {
    for (int i = 0; i < t_.http.count(); ++i) {
      const auto& r = t_.http.requests()[i];
      if (r.done || i == bet) continue;
      if (r.path.endsWith(QLatin1String("/time"))) {
        t_.http.fail(QStringLiteral("down"), i);
      } else if (r.path.endsWith(QLatin1String("/win"))) {
        t_.http.answer(altered(g_.result(t_, won, server), alterResult), i);
        resultIn = true;
      } else if (r.path.endsWith(QLatin1String("/start"))) {
        if (holdRestart) {
          restart = i;
          continue;
        }
        t_.http.answer(json(startReply(2)), i);
        restarted = true;
      }
    }
  }

  // Advances in small steps, serving as it goes, until `done` holds or `ms` have passed.
  bool runUntil(qint64 ms, const std::function<bool()>& done = {}) {
    for (qint64 spent = 0; spent < ms; spent += kStep) {
      serve();
      if (done && done()) return true;
      t_.advance(kStep);
      now += kStep;
      if (onStep) onStep();
    }
    serve();
    return done && done();
  }

  // Types a ticket id into the game's claim field and presses its claim button; the index of
  // the claim request, or -1 when none went out.
  int claim() {
    const int before = t_.lastRequest(QStringLiteral("take"));
    t_.type(g_.claimField.isEmpty() ? row()->claimField : g_.claimField, g_.id + QStringLiteral("000077"));
    t_.click(named(t_, g_, g_.claim));
    const int take = t_.lastRequest(QStringLiteral("take"));
    return take > before ? take : -1;
  }

  // The server pays a claim as it arrives; its reply, kept for later, carries the balance of
  // that moment under every game's key.
  QString payClaim(double win) {
    server += win;
    return json({{"status", true},
                 {"total_won", win},
                 {"won", win},
                 {"balance", server},
                 {"credit", server},
                 {"game_play", 4322},
                 {"msg", "Ticket claimed"}});
  }

  // Runs the draw from entry to the idle betting phase that follows it.
  void runToIdle() {
    const qint64 toEnd = kLeftAtEntry * 1000;
    if (restarts())
      runUntil(toEnd + 60000, [&] { return restarted || !shown(); });
    else
      runUntil(std::max<qint64>(0, toEnd + 30000 - now));
    runUntil(3000);
  }

  static constexpr int kLeftAtEntry = 40;

  void landBet() {
    if (bet < 0 || t_.http.requests()[bet].done) return;
    t_.http.answer(altered(g_.accepted(t_), alterBet), bet);
  }

  static constexpr qint64 kStep = 100;
  qint64 now = 0;  // virtual time run since entry
  double server = 1000;
  double ticket = 0;
  double won = 0;
  int bet = -1;
  int restart = -1;
  bool holdRestart = false;
  bool resultIn = false;
  bool restarted = false;
  std::function<void()> onStep;
  std::function<void(QJsonObject&)> alterStart, alterResult, alterBet;

 private:
  TestTerminal& t_;
  MoneyGame g_;
};

// When the bet reply lands.
enum class Lands { BeforeResult, AfterResult, DuringShow, AtNextPeriod, AfterNextPeriod };

constexpr int kLeftAtEntry = Table::kLeftAtEntry;

// Runs one draw with a ticket whose reply lands at `when`, to the idle betting phase that
// follows it.
bool playDraw(Table& table, Lands when) {
  if (!table.enter(kLeftAtEntry)) return false;
  if (!table.buy()) return false;
  const qint64 toEnd = kLeftAtEntry * 1000;
  switch (when) {
    case Lands::BeforeResult:
      table.runUntil(toEnd - 7000);
      break;
    case Lands::AfterResult:
      table.runUntil(toEnd, [&] { return table.resultIn; });
      break;
    case Lands::DuringShow:
      table.runUntil(toEnd + 1500);
      break;
    case Lands::AtNextPeriod:
    case Lands::AfterNextPeriod:
      // The restart's reply, or for a game that counts on by itself, its next betting phase.
      if (table.restarts())
        table.runUntil(toEnd + 60000, [&] { return table.restarted; });
      else
        table.runUntil(toEnd + 25000);
      if (when == Lands::AfterNextPeriod) table.runUntil(10000);
      break;
  }
  table.landBet();
  // Idle: the show over, the next period under way.
  if (table.restarts())
    table.runUntil(toEnd + 60000, [&] { return table.restarted || !table.shown(); });
  else
    table.runUntil(std::max<qint64>(0, toEnd + 30000 - table.now));
  table.runUntil(3000);
  return true;
}

}  // namespace

class TestEveryGameMoney : public QObject {
  Q_OBJECT

 private slots:
  void lateBetReplyKeepsBalance_data();
  void lateBetReplyKeepsBalance();
  void lateBetReplyKeepsWin_data();
  void lateBetReplyKeepsWin();
  void everyRestartReplyHasAPath_data();
  void everyRestartReplyHasAPath();
  void limitsListsInForce_data();
  void limitsListsInForce();
  void claimsKeepBalance_data();
  void claimsKeepBalance();
  void coinShowerFallsAsLongEverywhere_data();
  void coinShowerFallsAsLongEverywhere();
  void winPopupLeavesTheBoardInPlay_data();
  void winPopupLeavesTheBoardInPlay();
  void resultHistoryNeverEndsTheGame_data();
  void resultHistoryNeverEndsTheGame();
};

void TestEveryGameMoney::lateBetReplyKeepsBalance_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<int>("when");
  const QList<QPair<const char*, Lands>> moments{{"before the result", Lands::BeforeResult},
                                                 {"after the result", Lands::AfterResult},
                                                 {"during the show", Lands::DuringShow},
                                                 {"at the next period", Lands::AtNextPeriod},
                                                 {"after the next period", Lands::AfterNextPeriod}};
  for (const MoneyGame& g : everyGame())
    for (const auto& [name, when] : moments)
      QTest::newRow(qPrintable(g.id + QStringLiteral(" ") + QLatin1String(name))) << g.id << int(when);
}

void TestEveryGameMoney::lateBetReplyKeepsBalance() {
  QFETCH(QString, game);
  QFETCH(int, when);
  TestTerminal t;
  const MoneyGame g = gameOf(game);
  Table table(t, g);
  QVERIFY(playDraw(table, Lands(when)));
  QVERIFY2(table.shown(), "the game is still played");
  QVERIFY(t.http.requests()[table.bet].done);
  QCOMPARE(t.state().game_balance, table.server);
  QCOMPARE(shownNumber(text(t, named(t, g, g.balance))), table.server);
}

void TestEveryGameMoney::lateBetReplyKeepsWin_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<int>("when");
  for (const MoneyGame& g : everyGame()) {
    QTest::newRow(qPrintable(g.id + QStringLiteral(" before the result"))) << g.id << int(Lands::BeforeResult);
    QTest::newRow(qPrintable(g.id + QStringLiteral(" after the result"))) << g.id << int(Lands::AfterResult);
    QTest::newRow(qPrintable(g.id + QStringLiteral(" during the show"))) << g.id << int(Lands::DuringShow);
  }
}

void TestEveryGameMoney::lateBetReplyKeepsWin() {
  QFETCH(QString, game);
  QFETCH(int, when);
  TestTerminal t;
  const MoneyGame g = gameOf(game);
  Table table(t, g);
  table.won = 50;
  bool winShown = false;
  table.onStep = [&] {
    if (table.shown() && g.win(t).contains(QStringLiteral("50"))) winShown = true;
  };
  QVERIFY(playDraw(table, Lands(when)));
  QVERIFY2(winShown, "the draw's win was shown");
}

void TestEveryGameMoney::everyRestartReplyHasAPath_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QString>("answer");  // reply text, or "!fail" / "!refuse"
  QTest::addColumn<bool>("stays");
  const QList<std::tuple<const char*, QString, bool>> answers{
      {"true", QString(), true},
      {"false", json({{"status", false}, {"message", "no"}}), false},
      {"wait", json({{"status", "wait"}}), false},
      {"other", json({{"status", 1}}), false},
      {"unreadable", QStringLiteral("<html>"), false},
      {"transport error", QStringLiteral("!fail"), false},
      {"refused", QStringLiteral("!refuse"), false}};
  for (const MoneyGame& g : everyGame()) {
    if (!g.restarts) continue;
    for (const auto& [name, answer, stays] : answers)
      QTest::newRow(qPrintable(g.id + QStringLiteral(" ") + QLatin1String(name))) << g.id << answer << stays;
  }
}

void TestEveryGameMoney::everyRestartReplyHasAPath() {
  QFETCH(QString, game);
  QFETCH(QString, answer);
  QFETCH(bool, stays);
  TestTerminal t;
  const MoneyGame g = gameOf(game);
  Table table(t, g);
  table.holdRestart = true;
  QVERIFY(table.enter(kLeftAtEntry));
  table.runUntil((kLeftAtEntry + 60) * 1000, [&] { return table.restart >= 0; });
  QVERIFY2(table.restart >= 0, "the next period is asked");
  if (answer.isEmpty())
    QVERIFY(t.http.answer(json(table.startReply(2)), table.restart));
  else if (answer == QLatin1String("!fail"))
    QVERIFY(t.http.fail(QStringLiteral("down"), table.restart));
  else if (answer == QLatin1String("!refuse"))
    QVERIFY(t.http.refuse(QStringLiteral("refused"), table.restart));
  else
    QVERIFY(t.http.answer(answer, table.restart));
  QCOMPARE(table.shown(), stays);
  if (!stays) {
    QCOMPARE(t.host->shown(), shell::screens::lobby);
    return;
  }
  // Not frozen: the new period runs to its result request.
  const auto asked = t.http.indexesOf(QStringLiteral("win")).size();
  table.holdRestart = false;
  table.runUntil(table.cycle() * 1000, [&] { return t.http.indexesOf(QStringLiteral("win")).size() > asked; });
  QVERIFY(t.http.indexesOf(QStringLiteral("win")).size() > asked);
}

// A start reply's missing or short limit list leaves the cells it does not cover without a
// limit, and they refuse stakes; a result or an accepted bet's reply without a usable list keeps
// the limits in force, so the next stake is taken.
void TestEveryGameMoney::limitsListsInForce_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QString>("reply");    // start, result or bet
  QTest::addColumn<QJsonValue>("list");  // undefined: the key left out; a number: a start list that long
  QTest::addColumn<bool>("taken");
  const QJsonValue absent(QJsonValue::Undefined);
  for (const MoneyGame& g : everyGame()) {
    if (g.limitKeys.isEmpty()) continue;
    auto row = [&g](const char* name) { return (g.id + QStringLiteral(" ") + QLatin1String(name)).toLocal8Bit(); };
    QTest::newRow(row("start, no list").constData()) << g.id << "start" << absent << false;
    QTest::newRow(row("start, null").constData()) << g.id << "start" << QJsonValue() << false;
    QTest::newRow(row("start, list short of the cell").constData()) << g.id << "start" << QJsonValue(0) << false;
    QTest::newRow(row("start, list just covering the cell").constData()) << g.id << "start" << QJsonValue(1) << true;
    for (const char* reply : {"result", "bet"}) {
      const QString r = QLatin1String(reply);
      QTest::newRow(qPrintable(g.id + " " + r + ", no list")) << g.id << r << absent << true;
      QTest::newRow(qPrintable(g.id + " " + r + ", null")) << g.id << r << QJsonValue() << true;
      QTest::newRow(qPrintable(g.id + " " + r + ", a text entry"))
          << g.id << r << QJsonValue(QJsonArray{5000, "x", 5000}) << true;
      QTest::newRow(qPrintable(g.id + " " + r + ", not a list")) << g.id << r << QJsonValue(5000) << true;
    }
  }
}

void TestEveryGameMoney::limitsListsInForce() {
  QFETCH(QString, game);
  QFETCH(QString, reply);
  QFETCH(QJsonValue, list);
  QFETCH(bool, taken);
  TestTerminal t;
  const MoneyGame g = gameOf(game);
  Table table(t, g);
  const int entry = limitEntryOf(t, g);
  QVERIFY(entry >= 0);
  auto withList = [&](QJsonObject& o) {
    for (const QString& key : g.limitKeys) {
      if (list.isUndefined()) {
        o.remove(key);
      } else if (reply == QLatin1String("start") && list.isDouble()) {
        // Only the entries before the staked cell's, and that one too when the list covers it.
        QJsonArray shortList;
        for (int i = 0; i < entry + list.toInt(); ++i) shortList.append(5000);
        o[key] = shortList;
      } else {
        o[key] = list;
      }
    }
  };
  if (reply == QLatin1String("start")) table.alterStart = withList;
  if (reply == QLatin1String("result")) table.alterResult = withList;
  if (reply == QLatin1String("bet")) table.alterBet = withList;

  QVERIFY(table.enter(kLeftAtEntry));
  if (reply == QLatin1String("bet")) {
    QVERIFY(table.buy());
    table.landBet();
  } else if (reply == QLatin1String("result")) {
    // The draw runs to its result and show; the next period opens.
    const qint64 toEnd = kLeftAtEntry * 1000;
    if (table.restarts())
      table.runUntil(toEnd + 60000, [&] { return table.restarted || !table.shown(); });
    else
      table.runUntil(toEnd + 30000);
    table.runUntil(3000);
    QVERIFY(table.resultIn);
  }
  QVERIFY2(table.shown(), "the game is still played");
  const double before = t.state().game_balance;
  g.stakeOne(t);
  QVERIFY2((t.state().game_balance < before) == taken,
           qPrintable(QStringLiteral("balance %1 before the stake, %2 after").arg(before).arg(t.state().game_balance)));
}

// How a claim goes: paid, refused or lost on its way; or paid while a ticket bought after it is
// in flight, its reply landing before or after the bet's.
enum class Claim { Paid, Refused, TransportFails, PaidBeforeBetReply, PaidAfterBetReply };

void TestEveryGameMoney::claimsKeepBalance_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<int>("claim");
  const QList<QPair<const char*, Claim>> claims{{"claim paid", Claim::Paid},
                                                {"claim refused", Claim::Refused},
                                                {"claim lost", Claim::TransportFails},
                                                {"claim paid before a later ticket's reply", Claim::PaidBeforeBetReply},
                                                {"claim paid after a later ticket's reply", Claim::PaidAfterBetReply}};
  for (const MoneyGame& g : everyGame())
    for (const auto& [name, claim] : claims)
      QTest::newRow(qPrintable(g.id + QStringLiteral(" ") + QLatin1String(name))) << g.id << int(claim);
}

void TestEveryGameMoney::claimsKeepBalance() {
  QFETCH(QString, game);
  QFETCH(int, claim);
  const Claim how = Claim(claim);
  TestTerminal t;
  const MoneyGame g = gameOf(game);
  Table table(t, g);
  QVERIFY(table.enter(kLeftAtEntry));
  const int take = table.claim();
  QVERIFY2(take >= 0, "the claim is sent");
  switch (how) {
    case Claim::Paid:
      QVERIFY(t.http.answer(table.payClaim(50), take));
      break;
    case Claim::PaidBeforeBetReply:
    case Claim::PaidAfterBetReply: {
      // The server pays the claim before the ticket bought after it reaches it.
      const QString paid = table.payClaim(50);
      QVERIFY(table.buy());
      if (how == Claim::PaidAfterBetReply) table.landBet();
      QVERIFY(t.http.answer(paid, take));
      break;
    }
    case Claim::Refused:
      QVERIFY(t.http.answer(json({{"status", false}, {"msg", "Ticket already claimed"}}), take));
      break;
    case Claim::TransportFails: {
      const int credits = t.http.indexesOf(QStringLiteral("credit")).size();
      QVERIFY(t.http.fail(QStringLiteral("Connection closed"), take));
      // The game is left; the lobby asks the server's balance and shows it.
      QCOMPARE(t.host->shown(), shell::screens::lobby);
      const auto asked = t.http.indexesOf(QStringLiteral("credit"));
      QVERIFY(asked.size() > credits);
      QVERIFY(t.http.answer(json({{"status", true}, {"credit", table.server}}), asked.last()));
      QCOMPARE(t.state().game_balance, table.server);
      return;
    }
  }
  QVERIFY2(table.shown(), "the game is still played");
  // At once, not only once the next result's credit has replaced the balance.
  QCOMPARE(t.state().game_balance, table.server);
  table.landBet();
  QCOMPARE(t.state().game_balance, table.server);
  table.runToIdle();
  QVERIFY2(table.shown(), "the game is still played");
  QCOMPARE(t.state().game_balance, table.server);
  QCOMPARE(shownNumber(text(t, named(t, g, g.balance))), table.server);
}

// A result's history is only shown: a draw not made (null), an entry that is no number or a
// times list shorter than the draws leaves the draw's win, its show and the balance as they are.
void TestEveryGameMoney::resultHistoryNeverEndsTheGame_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QString>("fault");
  for (const MoneyGame& g : everyGame())
    for (const char* fault : {"null entry", "entry not a number", "times list short"})
      QTest::newRow(qPrintable(g.id + QStringLiteral(" ") + QLatin1String(fault))) << g.id << QString(fault);
}

void TestEveryGameMoney::resultHistoryNeverEndsTheGame() {
  QFETCH(QString, game);
  QFETCH(QString, fault);
  TestTerminal t;
  const MoneyGame g = gameOf(game);
  Table table(t, g);
  table.won = 50;
  table.alterResult = [&](QJsonObject& o) {
    QJsonArray draws = o.value(g.historyKey).toArray();
    QVERIFY(draws.size() >= 3);
    if (fault == QLatin1String("null entry")) {
      draws[1] = QJsonValue();
    } else if (fault == QLatin1String("entry not a number")) {
      draws[1] = QStringLiteral("x");
    } else if (g.historyTimesKey.isEmpty()) {
      QJsonObject last = draws.last().toObject();
      last.remove(QStringLiteral("draw_time"));
      draws[draws.size() - 1] = last;
    } else {
      QJsonArray times = o.value(g.historyTimesKey).toArray();
      times.removeLast();
      o[g.historyTimesKey] = times;
    }
    o[g.historyKey] = draws;
  };
  bool winShown = false;
  table.onStep = [&] {
    if (table.shown() && g.win(t).contains(QStringLiteral("50"))) winShown = true;
  };
  QVERIFY(table.enter(kLeftAtEntry));
  QVERIFY(table.buy());
  table.landBet();
  table.runToIdle();
  QVERIFY(table.resultIn);
  QVERIFY2(table.shown(), "the game is still played");
  QVERIFY2(winShown, "the draw's win was shown");
  QCOMPARE(t.state().game_balance, table.server);
}

void TestEveryGameMoney::coinShowerFallsAsLongEverywhere_data() {
  QTest::addColumn<QString>("game");
  for (const MoneyGame& g : everyGame()) QTest::newRow(qPrintable(g.id)) << g.id;
}

// One clip, one fall: from its start to its rest on the last look, whichever game plays it.
void TestEveryGameMoney::coinShowerFallsAsLongEverywhere() {
  QFETCH(QString, game);
  TestTerminal t;
  Table table(t, gameOf(game));
  table.won = 50;
  // Every fall of the draw: a game that played the clip again would fall for longer.
  QList<qint64> falls;
  qint64 started = -1;
  table.onStep = [&] {
    platform::Node* coins = table.shown() ? t.find(QStringLiteral("winCoins")).node() : nullptr;
    const bool falling = coins && coins->isVisible() && coins->playing();
    if (started < 0 && falling) started = table.now;
    if (started >= 0 && !falling) {
      falls << table.now - started;
      started = -1;
    }
  };
  QVERIFY(playDraw(table, Lands::BeforeResult));
  const qint64 fall = (shell::clips::kCoinShowerLooks - 1) * 1000 / platform::kFrameRate;
  QCOMPARE(falls.size(), 1);
  QVERIFY2(std::abs(falls.first() - fall) <= Table::kStep,
           qPrintable(QStringLiteral("fell for %1 ms, the clip's %2").arg(falls.first()).arg(fall)));
}

void TestEveryGameMoney::winPopupLeavesTheBoardInPlay_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QString>("popup");
  const QMap<QString, QString> popups{{"118", "fortune_win_popup"}, {"30", "doublewin_popup"},
                                      {"31", "joker_popup"},        {"67", "acewin_popup"},
                                      {"68", "card52_popup"},       {"102", "krwin_popup"},
                                      {"100", "LJ_youWin_popup"},   {"205", "pingpong_win_popup"},
                                      {"69", "winner_icon"},        {"94", "ab_youwin"}};
  for (const MoneyGame& g : everyGame()) QTest::newRow(qPrintable(g.id)) << g.id << popups.value(g.id);
}

// Whatever each game's own lifetime of its win display, a pop-up still up once betting opens
// lies over nothing the player presses then: cells, chips, buttons, the claim row.
void TestEveryGameMoney::winPopupLeavesTheBoardInPlay() {
  QFETCH(QString, game);
  QFETCH(QString, popup);
  QVERIFY2(!popup.isEmpty(), "the game's win pop-up is named");
  TestTerminal t;
  const MoneyGame g = gameOf(game);
  Table table(t, g);
  table.won = 50;
  auto pressable = [](const platform::Node* n) {
    return n->handles(platform::Input::Press) || n->handles(platform::Input::Click) ||
           n->handles(platform::Input::Release) || dynamic_cast<const platform::TextInput*>(n) != nullptr;
  };
  bool popupShown = false, openWithPopup = false;
  QStringList covered;
  table.onStep = [&] {
    if (!table.shown()) return;
    platform::Node* p = t.find(popup).node();
    if (!p || !p->isVisible()) return;
    popupShown = true;
    // Betting hooks the buy button with the rest of the board.
    const platform::Node* buy = t.find(named(t, g, g.buy)).node();
    if (!buy || !pressable(buy)) return;
    openWithPopup = true;
    const QVariant cover = p->data(shell::ui::kCoverKey);
    const QRectF over = cover.isValid() ? p->mapRectToScene(cover.toRectF()) : p->sceneBoundingRect();
    std::function<void(platform::Node*)> walk = [&](platform::Node* n) {
      if (!n->isVisible() || n == p) return;
      const QRectF both = over.intersected(n->sceneBoundingRect());
      if (pressable(n) && both.width() > 4 && both.height() > 4 && !covered.contains(n->name())) covered << n->name();
      for (platform::Node* c : n->children()) walk(c);
    };
    walk(t.stage.screenRoot());
  };
  QVERIFY(playDraw(table, Lands::BeforeResult));
  QVERIFY2(popupShown, "the draw's win showed its pop-up");
  QVERIFY2(covered.isEmpty(), qPrintable(popup + QStringLiteral(" lies over ") + covered.join(QStringLiteral(", "))));
  // Which games keep it into the betting is their own; it shows only in the message.
  if (!openWithPopup) qInfo("%s: the pop-up ends before betting opens", qPrintable(game));
}

QTEST_MAIN(TestEveryGameMoney)
#include "tst_every_game_money.moc"

/*
 * Builds the JSON replies for the card wheel games from their CardWheelTable, so one test body can
 * run over every table. Tests name cards by slot; codeOf turns a slot into the code that table's
 * replies use, and the start reply, the result reply and the history all go through it. enter
 * feeds a start reply to the game's entry and then shows its screen, after which resultReply and
 * accepted supply texts to answer requests with.
 */
#include "tests/games/card_wheels/card_wheel_fixture.h"
#include "tests/support/terminal/every_game.h"

#include "games/card_wheels/fifty_two_card/fifty_two_card.h"
#include "games/card_wheels/jeeto_joker/jeeto_joker.h"
#include "games/card_wheels/sixteen_card/sixteen_card.h"
#include "shell/host/screens.h"

#include <QJsonDocument>

namespace cardtest {

QList<const CardWheelTable*> allGames() {
  return {&games::jeetoJokerTable(), &games::sixteenCardTable(), &games::fiftyTwoCardTable()};
}

QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// Tests only for joker and ace; a table with another prefix gets the card52 screen, and gameIdOf
// falls through the same way, so a new table needs a branch in both.
QString screenOf(const CardWheelTable& t) {
  if (t.prefix == QLatin1String("joker")) return games::screens::joker;
  return t.prefix == QLatin1String("ace") ? games::screens::ace : games::screens::card52;
}

QString gameIdOf(const CardWheelTable& t) {
  if (t.prefix == QLatin1String("joker")) return QStringLiteral("31");
  return t.prefix == QLatin1String("ace") ? QStringLiteral("67") : QStringLiteral("68");
}

int periodOf(const CardWheelTable& t) { return t.prefix == QLatin1String("joker") ? 120 : 180; }

int codeOf(const CardWheelTable& t, int slot) {
  switch (t.resultCode) {
    case games::ResultCode::SuitRankCode:
      return t.codes.value(slot);
    case games::ResultCode::CardNumber:
      return games::cardNumber(t.cells.value(slot));
    case games::ResultCode::Slot:
      return slot;
  }
  return slot;
}

// The list has stakeOffset entries ahead of the cells' own, so the limit of cell i sits at
// stakeOffset + i.
QJsonArray limits(const CardWheelTable& t, double each) {
  QJsonArray a;
  for (int i = 0; i < t.stakeOffset + t.cells.size(); ++i) a.append(each);
  return a;
}

namespace {

// Writes the same draws, newest first, in the layout the table's history kind asks for: one object
// a draw, or parallel lists that share an index.
void addHistory(QJsonObject& o, const CardWheelTable& t, const QList<int>& drawn) {
  QJsonArray results, times, bonus, objects;
  for (int i = 0; i < drawn.size(); ++i) {
    results.append(codeOf(t, drawn[i]));
    // Steps back two minutes a draw: 13:50, 13:48, 13:46 and so on.
    times.append(QStringLiteral("13:%1").arg(50 - i * 2, 2, 10, QLatin1Char('0')));
    // The second draw alone carries a bonus of 2, so a strip that mixes up its entries can be told
    // from a right one.
    bonus.append(i == 1 ? 2 : 1);
    objects.append(QJsonObject{{"win_no", codeOf(t, drawn[i])}, {"draw_time", times.last()}, {"bonus", bonus.last()}});
  }
  switch (t.history) {
    case games::HistoryKind::SlotObjects:
      o.insert("history", objects);
      break;
    case games::HistoryKind::CardNumbers:
      o.insert("history", results);
      o.insert("history_bonus", bonus);
      o.insert("history_time", times);
      break;
    case games::HistoryKind::SlotsTimed:
      o.insert("history", results);
      o.insert("times", times);
      o.insert("history_bonus", bonus);
      break;
  }
}

}  // namespace

QJsonObject startReply(const CardWheelTable& t, int elapsed, double credit, double limit, int lastSlot) {
  QJsonObject o{{"status", true},
                {"credit", credit},
                {"win_position", codeOf(t, lastSlot)},
                {"max_limit", limits(t, limit)},
                {"game_play", 41},
                {"next_draw", "2024-05-01 21:05:00"},
                {"time", elapsed}};
  addHistory(o, t, {lastSlot, 1, 2, 3});
  return o;
}

bool enter(TestTerminal& term, const CardWheelTable& t, const QJsonObject& reply) {
  const auto* e = term.host->gameById(gameIdOf(t));
  // A refused reply returns before show, so the terminal stays on the screen it had.
  if (!e || !e->takeStartReply(reply)) return false;
  term.host->show(screenOf(t));
  return true;
}

bool enter(TestTerminal& term, const CardWheelTable& t, int elapsed, double credit, double limit, int lastSlot) {
  return enter(term, t, startReply(t, elapsed, credit, limit, lastSlot));
}

// The drawn slot also heads the history, and the multiplier goes under the key the table names.
QString resultReply(const CardWheelTable& t, int slot, double win, double credit, double multiplier) {
  QJsonObject o{{"status", true},
                {"credit", credit},
                {"winNumber", codeOf(t, slot)},
                {"game_play", 42},
                {"next_draw", "2024-05-01 21:05:00"},
                {"winAmount", win},
                {t.multiplierKey, multiplier},
                {"max_limit", limits(t, 5000)}};
  addHistory(o, t, {slot, 0, 1});
  return json(o);
}

QString accepted(const CardWheelTable& t, const QString& id, const QJsonArray& details) {
  return json({{"status", true},
               {"unique_id", id},
               {"max_limit", limits(t, 5000)},
               {"bet_details", details},
               {"draw_time", "2024-05-01 21:05:00"},
               {"bet_time", "2024-05-01 21:03:10"},
               {"total_bet", "35"}});
}

QString cellName(const CardWheelTable& t, int slot) { return t.cells.value(slot).name; }

void runSpin(TestTerminal& term) {
  // Each step is 1000 / 30 + 1 = 34 ms, just over a thirtieth of a second; 300 of them run 10,200
  // ms.
  for (int i = 0; i < 300; ++i) term.advance(1000 / 30 + 1);
}

}  // namespace cardtest

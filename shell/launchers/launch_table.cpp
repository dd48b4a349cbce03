#include "shell/launchers/launch_table.h"

#include "shell/host/screens.h"

#include <cmath>

namespace shell {

namespace {

// The last result split into its tens and units digits.
KeyBinding digitsKey(const QString& key, double& whole, double& tens, double& units) {
  return [key, &whole, &tens, &units](const ServerReply& reply) -> Commit {
    const double v = reply.number(key);
    const double t = std::floor(v / 10);
    const double u = std::fmod(v, 10);
    return [&whole, &tens, &units, v, t, u] {
      whole = v;
      tens = t;
      units = u;
    };
  };
}

// Jeeto Joker's history: a list of draws, each with its number, time and bonus. The three lists
// are replaced whole, so nothing of an earlier visit shows as a recent draw.
KeyBinding jokerHistoryKey(JokerGroup& g) {
  return [&g](const ServerReply& reply) -> Commit {
    const DrawSlots past = readDrawSlots(reply, QStringLiteral("history"));
    return [&g, past] {
      g.joker_history = past.draws;
      g.joker_history_time = past.times;
      g.joker_history_bonus = past.bonuses;
    };
  };
}

// A row bound to its game's group: the countdown the launcher replaces and the group's reset.
template <class Group>
LaunchRow& addRow(std::vector<LaunchRow>& table, Group& group, Countdown& countdown) {
  LaunchRow& row = table.emplace_back();
  row.countdown = &countdown;
  row.resetGroup = [&group](platform::Scheduler& scheduler) { group.reset(scheduler); };
  return row;
}

const QString kWin = QStringLiteral("win_position");
const QString kLimit = QStringLiteral("max_limit");
const QString kPlay = QStringLiteral("game_play");

}  // namespace

QString cutNextDraw(const QString& nextDraw, DrawCut cut) {
  switch (cut) {
    case DrawCut::Whole:
      return nextDraw;
    case DrawCut::HourMinute:
      if (nextDraw.size() < 16) throw ReplyError(QStringLiteral("next_draw too short: ") + nextDraw);
      return nextDraw.mid(11, 5);
    case DrawCut::HourMinuteSecond:
      if (nextDraw.size() < 19) throw ReplyError(QStringLiteral("next_draw too short: ") + nextDraw);
      return nextDraw.mid(11, 8);
  }
  return nextDraw;
}

std::vector<LaunchRow> launchTable(GameGroups& groups, TerminalState& state) {
  std::vector<LaunchRow> t;
  t.reserve(10);  // rows are filled through references

  {
    auto& g = groups.fortune;
    LaunchRow& s = addRow(t, g, g.fortuneTimer);
    s.prefix = QStringLiteral("fortune");
    s.screen = screens::fortune;
    s.gameId = QStringLiteral("118");
    s.icon = QStringLiteral("funtarget_icon");
    s.claimField = QStringLiteral("fortune_claim_txt");
    s.cycle = 180;
    s.elapsedKey = QStringLiteral("fortune_time");
    s.nextDraw = &state.next_draw_time;
    s.dropUnreadable = true;
    s.keys = {numberKey(kWin, g.fortune_win_position),
              numberKey(QStringLiteral("last_bonus"), g.fortune_joker),
              drawsKey(QStringLiteral("fortune_history"), g.fortune_history),
              drawsKey(QStringLiteral("fortune_history_bonus"), g.fortune_history_bonus),
              drawTimesKey(QStringLiteral("fortune_history_time"), g.fortune_history_time),
              limitsKey(kLimit, g.fortune_maxValues),
              numberKey(kPlay, g.fortune_gamePlay)};
  }
  {
    auto& g = groups.doubles;
    LaunchRow& s = addRow(t, g, g.double_chance_timer);
    s.prefix = QStringLiteral("double");
    s.screen = screens::doubles;
    s.gameId = QStringLiteral("30");
    s.icon = QStringLiteral("Tamba_DoubleChance");
    s.claimField = QStringLiteral("double_claim_txt");
    s.cycle = 180;
    s.elapsedKey = QStringLiteral("time");
    s.nextDraw = &state.next_draw_time;
    s.keys = {digitsKey(kWin, g.double_win_position, g.double_pos_1, g.double_pos_2),
              drawsKey(QStringLiteral("double_history_andar"), g.double_history_andar),
              drawsKey(QStringLiteral("double_history_bahar"), g.double_history_bahar),
              drawsKey(QStringLiteral("double_history"), g.double_history_doubles),
              drawTimesKey(QStringLiteral("history_time"), g.double_history_time),
              drawsKey(QStringLiteral("history_bonus"), g.double_history_bonus),
              limitsKey(QStringLiteral("andar_limit"), g.doubles_andarMaxValues),
              limitsKey(QStringLiteral("bahar_limit"), g.doubles_baharMaxValues),
              limitsKey(QStringLiteral("double_limit"), g.doubles_maxValues),
              numberKey(kPlay, g.double_game_count)};
  }
  {
    auto& g = groups.joker;
    LaunchRow& s = addRow(t, g, g.jeetoJoker_timer);
    s.prefix = QStringLiteral("joker");
    s.screen = screens::joker;
    s.gameId = QStringLiteral("31");
    s.icon = QStringLiteral("Tamba_Jeetojoker");
    s.claimField = QStringLiteral("jokerClaim_txt");
    s.cycle = 120;
    s.elapsedKey = QStringLiteral("time");
    s.nextDraw = &state.next_draw_time2;
    s.cut = DrawCut::HourMinuteSecond;
    s.keys = {numberKey(kWin, g.joker_win_position), jokerHistoryKey(g), limitsKey(kLimit, g.joker_maxValues),
              numberKey(kPlay, g.joker_game_count)};
  }
  {
    auto& g = groups.ace;
    LaunchRow& s = addRow(t, g, g.jeetoace_timer);
    s.prefix = QStringLiteral("ace");
    s.screen = screens::ace;
    s.gameId = QStringLiteral("67");
    s.icon = QStringLiteral("Tamba_sixteenCard");
    s.claimField = QStringLiteral("aceClaim_txt");
    s.cycle = 180;
    s.elapsedKey = QStringLiteral("time");
    s.nextDraw = &state.next_draw_time3;
    s.cut = DrawCut::HourMinuteSecond;
    s.keys = {numberKey(kWin, g.ace_win_position),
              drawsKey(QStringLiteral("history"), g.ace_history),
              drawsKey(QStringLiteral("history_bonus"), g.ace_history_bonus),
              drawTimesKey(QStringLiteral("history_time"), g.ace_history_time),
              limitsKey(kLimit, g.ace_maxValues),
              numberKey(kPlay, g.ace_game_count)};
  }
  {
    auto& g = groups.card52;
    LaunchRow& s = addRow(t, g, g.card52_timer);
    s.prefix = QStringLiteral("card52");
    s.screen = screens::card52;
    s.gameId = QStringLiteral("68");
    s.icon = QStringLiteral("Tamba_fiftytwoCard");
    s.claimField = QStringLiteral("card52Claim_txt");
    s.cycle = 180;
    s.elapsedKey = QStringLiteral("time");
    s.nextDraw = &state.next_draw_time3;
    s.cut = DrawCut::HourMinuteSecond;
    s.dropUnreadable = true;
    s.keys = {numberKey(kWin, g.card52_win_position),
              drawsKey(QStringLiteral("history"), g.card52_history),
              drawTimesKey(QStringLiteral("times"), g.card52_history_time),
              drawsKey(QStringLiteral("history_bonus"), g.card52_history_bonus),
              limitsKey(kLimit, g.card52_maxValues),
              numberKey(kPlay, g.card52_game_count)};
  }
  {
    auto& g = groups.kr;
    LaunchRow& s = addRow(t, g, g.kr_timer);
    s.prefix = QStringLiteral("kr");
    s.screen = screens::kr;
    s.gameId = QStringLiteral("102");
    s.icon = QStringLiteral("kheloRashi_icon");
    s.claimField = QStringLiteral("kr_Claim_txt");
    s.cycle = 120;
    s.elapsedKey = QStringLiteral("time");
    s.nextDraw = &state.next_draw_time;
    s.keys = {numberKey(kWin, g.kr_win_position),
              drawsKey(QStringLiteral("history"), g.kr_history),
              drawTimesKey(QStringLiteral("history_time"), g.kr_history_time),
              drawsKey(QStringLiteral("history_bonus"), g.kr_history_bonus),
              limitsKey(kLimit, g.kr_maxValues),
              numberKey(kPlay, g.kr_game_count)};
  }
  {
    auto& g = groups.lj;
    LaunchRow& s = addRow(t, g, g.LJTimer);
    s.prefix = QStringLiteral("LJ");
    s.screen = screens::lj;
    s.gameId = QStringLiteral("100");
    s.icon = QStringLiteral("Tamba_Sorat");
    s.claimField = QStringLiteral("claim_txt");
    s.cycle = 120;
    s.elapsedKey = QStringLiteral("time");
    s.nextDraw = &state.next_draw_time;
    s.cut = DrawCut::HourMinuteSecond;
    s.keys = {numberKey(kWin, g.LJ_win_position),
              drawsKey(QStringLiteral("history"), g.LJ_history),
              drawTimesKey(QStringLiteral("fortune_history_time"), g.LJ_history_time),
              drawsKey(QStringLiteral("fortune_history_bonus"), g.LJ_history_bonus),
              limitsKey(kLimit, g.LJ_maxValues),
              numberKey(kPlay, state.game_count)};
  }
  {
    auto& g = groups.hrs;
    LaunchRow& s = addRow(t, g, g.hrs_gameTimer);
    s.prefix = QStringLiteral("hrs");
    s.screen = screens::hrs;
    s.gameId = QStringLiteral("69");
    s.icon = QStringLiteral("Tamba_Horse");
    s.claimField = QStringLiteral("hrseClaim_txt");
    s.cycle = 120;
    s.elapsedKey = QStringLiteral("time");
    s.nextDraw = &state.next_draw_time;
    s.cut = DrawCut::Whole;
    s.nextDrawRequired = false;
    s.keys = {numberKey(kWin, g.hrs_win_position),
              drawsKey(QStringLiteral("history"), g.hrs_history),
              drawsKey(QStringLiteral("history_bonus"), g.hrs_historyBonus),
              drawTimesKey(QStringLiteral("history_time"), g.hrs_history_time),
              limitsKey(kLimit, g.hrs_maxValues),
              numberKey(kPlay, g.hrs_game_count)};
  }
  {
    auto& g = groups.pingpong;
    LaunchRow& s = addRow(t, g, g.pingpongTimer);
    s.prefix = QStringLiteral("pingpong");
    s.screen = screens::pingpong;
    s.gameId = QStringLiteral("205");
    s.icon = QStringLiteral("pingPong_btn");
    s.claimField = QStringLiteral("pingpong_claim_txt");
    s.cycle = 180;
    s.elapsedKey = QStringLiteral("fortune_time");
    s.nextDraw = &state.next_draw_time;
    s.dropUnreadable = true;
    s.blockedText = QStringLiteral("Please Contact Admin.");
    s.keys = {numberKey(kWin, g.pingpong_win_position),
              drawsKey(QStringLiteral("fortune_history"), g.pingpong_history),
              drawsKey(QStringLiteral("bonus_history"), g.pingpong_history_bonus),
              drawTimesKey(QStringLiteral("time_history"), g.pingpong_history_time),
              limitsKey(kLimit, g.pingpong_maxValues),
              numberKey(kPlay, state.game_count)};
  }
  {
    auto& g = groups.ab;
    LaunchRow& s = addRow(t, g, g.ab_timer);
    s.prefix = QStringLiteral("ab");
    s.screen = screens::ab;
    s.gameId = QStringLiteral("94");
    s.icon = QStringLiteral("andarBahar_Icon");
    s.cycle = 0;  // the reply's game_time
    s.elapsedKey = QStringLiteral("ab_time");
    s.nextDraw = &state.next_draw_time;
    s.networkErrorShown = false;
    s.withPrinter = true;
    s.keys = {valuesKey(QStringLiteral("history_cards"), g.ab_history_val),
              valuesKey(QStringLiteral("history_sides"), g.ab_sidehistory_val),
              drawTimesKey(QStringLiteral("time_history"), g.ab_history_time),
              drawsKey(QStringLiteral("history_bonus"), g.ab_history_bonus),
              numberKey(QStringLiteral("game_time"), state.game_time),
              numberKey(kPlay, state.game_count)};
  }
  return t;
}

}  // namespace shell

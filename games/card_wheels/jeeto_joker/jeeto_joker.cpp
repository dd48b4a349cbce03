// Jeeto Joker's table: twelve cells (jack, queen, king of hearts, spades, diamonds, clubs),
// seven line buttons whose entries lead the stake list, four random buttons that clear first,
// result codes of suit and rank, one wheel that slows onto its card without a snap.
#include "games/card_wheels/jeeto_joker/jeeto_joker.h"

#include "games/card_wheels/card_wheel/card_wheel.h"
#include "games/card_wheels/jeeto_joker/jeeto_joker_definition.h"

namespace games {

// Built once on the first call and constant afterwards, so the returned reference stays valid
// until the program ends. Cells, result codes, centre labels and both angle lists are indexed by
// slot, while the ticket labels are indexed by stake-list entry, which is the slot plus 7. Adding
// or moving a cell means changing all of them together.
const CardWheelTable& jeetoJokerTable() {
  static const CardWheelTable t = [] {
    // Fields not assigned below keep the common card game values or the struct's defaults.
    CardWheelTable g = cardWheelFamily();
    g.prefix = QStringLiteral("joker");
    g.title = QStringLiteral("JEETO JOKER");

    g.names.info = QStringLiteral("joker_info_txt");
    g.names.total = QStringLiteral("joker_total_bet_txt");
    g.names.balance = QStringLiteral("joker_balance_txt");
    g.names.win = QStringLiteral("joker_total_win_txt");
    g.names.drawTime = QStringLiteral("jokerDrawTime");
    g.names.timer = QStringLiteral("jokerTimer_txt");
    g.names.drawNumber = QStringLiteral("joker_unique_id_txt");
    g.names.player = QStringLiteral("joker_player_txt");
    g.names.message = QStringLiteral("joker_msg");
    g.names.popup = QStringLiteral("joker_popup");
    g.names.centre = QStringLiteral("jokerCenter");
    g.names.wheels = {QStringLiteral("jokerWheel")};
    g.names.bonusClips = {QStringLiteral("bonus_animation1"), QStringLiteral("bonus_animation2"),
                          QStringLiteral("bonus_animation3"), QStringLiteral("bonus_animation4")};
    g.names.figure = QStringLiteral("jokerKings");
    g.names.doubleUp = QStringLiteral("jokerDoubleUp");
    g.names.clear = QStringLiteral("jokerClear");
    g.names.repeat = QStringLiteral("jokerRepeat");
    g.names.buy = QStringLiteral("jokerBuy_btn");
    g.names.claim = QStringLiteral("jokerClaim_btn");
    g.names.claimField = QStringLiteral("jokerClaim_txt");
    g.names.printToggle = QStringLiteral("joker_print_enable_btn");
    g.names.autoClaimToggle = QStringLiteral("joker_autoclaim_enable_btn");
    g.names.close = {QStringLiteral("close_joker"), QStringLiteral("lobby3")};
    g.names.historyCell = QStringLiteral("history_obj");
    g.names.historyBonus = QStringLiteral("his_bon_");
    g.names.historyTime = QStringLiteral("his_tim_");

    const auto suits = suitsInOrder(
        {QStringLiteral("hearts"), QStringLiteral("spades"), QStringLiteral("diamonds"), QStringLiteral("clubs")});
    const QStringList ranks{QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K")};
    const QStringList rankNames{QStringLiteral("jack"), QStringLiteral("queen"), QStringLiteral("king")};
    // Suits outside and ranks inside make the slot s x 3 + r, the numbering that the line members
    // and the angle lists below are written in.
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < 3; ++r) {
        g.cells.append({suits[s].first + QLatin1Char('_') + rankNames[r], ranks[r], suits[s].second});
        // Both parts of the code count from 1, unlike the slot: the queen of diamonds (s = 2, r =
        // 1) is slot 7 but code 32. The codes run from 11 for the jack of hearts to 43 for the
        // king of clubs.
        g.codes.append((s + 1) * 10 + r + 1);
        // The rank with the suit word's first letter, such as "QD"; this works because the four
        // suit words start with different letters.
        g.cellLabels.append(ranks[r] + suits[s].first.left(1).toUpper());
      }
    // Slots: suit * 3 + rank (jack 0, queen 1, king 2).
    g.lines = {{QStringLiteral("hearts"), {2, 1, 0}},   {QStringLiteral("spades"), {5, 4, 3}},
               {QStringLiteral("diamonds"), {8, 7, 6}}, {QStringLiteral("clubs"), {11, 10, 9}},
               {QStringLiteral("jacks"), {3, 0, 6, 9}}, {QStringLiteral("queens"), {4, 1, 7, 10}},
               {QStringLiteral("kings"), {5, 2, 8, 11}}};
    g.coins = {1, 2, 5, 10, 50, 100, 500, 1000};
    // Deriving the names from the values keeps both lists in the same order and length.
    for (int v : g.coins) g.coinNames << QStringLiteral("jokerCoin_%1").arg(v);
    g.random = RandomPick::RefundThenPick;
    g.randomButtons = {QStringLiteral("roker_random_2"), QStringLiteral("roker_random_4"),
                       QStringLiteral("roker_random_8"), QStringLiteral("roker_random_10")};
    // Pairs with randomButtons by index. The picks are distinct cells, so a count has to stay
    // within the twelve on the board.
    g.randomCounts = {2, 4, 8, 10};

    g.positions = 12;
    // One leading entry for each of the seven line buttons. A press on a line stakes its cells, so
    // these entries stay 0 and the list has 7 + 12 = 19 values; slot 7 is sent as entry 14.
    g.stakeOffset = 7;
    g.entryLabels = {QStringLiteral("♥"),     QStringLiteral("♠"),     QStringLiteral("♦"),     QStringLiteral("♣"),
                     QStringLiteral("jacks"), QStringLiteral("queen"), QStringLiteral("kings"), QStringLiteral("="),
                     QStringLiteral("/*"),    QStringLiteral("**"),    QStringLiteral("/****"), QStringLiteral("/"),
                     QStringLiteral("*"),     QStringLiteral("=*"),    QStringLiteral("/**"),   QStringLiteral("***"),
                     QStringLiteral("=**"),   QStringLiteral("/***"),  QStringLiteral("****")};
    // The same 19 labels rearranged: after the lines come kings, queens and jacks, each in the
    // order spades, hearts, diamonds, clubs. Entries are named by their text, so a label has to be
    // spelled exactly as in entryLabels, including the singular "queen".
    g.printOrder = {QStringLiteral("♥"),     QStringLiteral("♠"),     QStringLiteral("♦"),     QStringLiteral("♣"),
                    QStringLiteral("jacks"), QStringLiteral("queen"), QStringLiteral("kings"), QStringLiteral("*"),
                    QStringLiteral("**"),    QStringLiteral("***"),   QStringLiteral("****"),  QStringLiteral("/"),
                    QStringLiteral("/*"),    QStringLiteral("/**"),   QStringLiteral("/***"),  QStringLiteral("/****"),
                    QStringLiteral("="),     QStringLiteral("=*"),    QStringLiteral("=**")};
    g.ticket.gameCode = QStringLiteral("12C");

    g.resultCode = ResultCode::SuitRankCode;
    g.multiplierKey = QStringLiteral("fortune_joker");
    g.motion = WheelMotion::SlowDownNoSnap;
    // Each slow phase covers about 48 degrees, counting angles that differ by 360 as equal: slot 0
    // slows from 132.5 to -179.499, which is 180.501. No final snap corrects the stop, so a
    // changed rest angle needs its slow start moved with it.
    g.slowStart = {132.5, 12.5, 252.5, 222.5, -17.5, 102.5, 42.5, 192.5, -47.5, 282, 162.5, 72.5};
    g.restAngle = {-179.499, 60.5, -59.499, -89.499, 30.5, 150.5, 90.5, -119.499, 0.5, -29.999, -149.999, 120.5};
    g.history = HistoryKind::SlotObjects;
    g.historyCells = 8;
    // Fewer than the eight history cells, so two cells have no time label.
    g.historyTimes = 6;
    g.flightClear = FlightClear::OnScreenOnly;

    g.openText = QStringLiteral("Place your bets.");
    g.totalPrefix = QStringLiteral("Play : ");
    g.winPrefixAtEnd = QStringLiteral("Win: ");
    g.tableLimitShrinksMessage = true;
    g.doubleSoundBeforeFunds = true;
    // With the 120 s period this is 15 s after the next countdown starts.
    g.popupHideAt = 105;
    g.lightPlaysAtEnd = true;
    g.group = [](shell::Host& host) {
      auto& j = host.instance<JokerGroup>();
      auto& state = host.state();
      // The order must match CardWheelGroup's members, because swapped double pointers would
      // compile unnoticed. The ninth entry, the multiplier, lives in joker_center_position.
      return CardWheelGroup{&j.jeetoJoker_timer,   &j.joker_win_position,   &j.joker_history,
                            &j.joker_history_time, &j.joker_history_bonus,  &j.joker_maxValues,
                            &j.joker_game_count,   &j.joker_previous_total, &j.joker_center_position,
                            &state.next_draw_time2};
    };
    // Comes after both label lists are filled, because it lays out the ticket from them.
    layTicket(g);
    return g;
  }();
  return t;
}

void installJeetoJoker(shell::Host& host) { installCardWheel(host, jeetoJokerTable()); }

}  // namespace games

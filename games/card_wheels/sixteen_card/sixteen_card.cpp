// 16 Card's table: sixteen cells (ace, jack, queen, king of each suit), eight line buttons, four
// random buttons that keep the stakes on the board, results as card numbers, one wheel that
// slows and then snaps onto its card.
#include "games/card_wheels/sixteen_card/sixteen_card.h"

#include "games/card_wheels/card_wheel/card_wheel.h"
#include "games/card_wheels/sixteen_card/sixteen_card_definition.h"

namespace games {

// Describes one card wheel game as data and hands it to the shared card wheel code for installing.
// The table starts from the family's settings, so a field not assigned here keeps the family's
// value. A lambda fills it on the first call, and the static const result is returned by
// reference, so later callers read the same object. Cells, entry labels and angles are lists tied
// by slot number, so a new slot order must be made in all of them. The host comes in only through
// the group function and the install call.
const CardWheelTable& sixteenCardTable() {
  static const CardWheelTable t = [] {
    CardWheelTable g = cardWheelFamily();
    g.prefix = QStringLiteral("ace");
    g.title = QStringLiteral("16 CARD");

    g.names.info = QStringLiteral("ace_info_txt");
    g.names.total = QStringLiteral("ace_total_bet_txt");
    g.names.balance = QStringLiteral("ace_balance_txt");
    g.names.win = QStringLiteral("ace_total_win_txt");
    g.names.drawTime = QStringLiteral("aceDrawTime");
    g.names.timer = QStringLiteral("aceTimer_txt");
    g.names.drawNumber = QStringLiteral("ace_unique_id_txt");
    g.names.player = QStringLiteral("ace_player_txt");
    g.names.message = QStringLiteral("ace_msg");
    g.names.popup = QStringLiteral("acewin_popup");
    g.names.centre = QStringLiteral("aceCenter");
    g.names.wheels = {QStringLiteral("aceWheel")};
    g.names.bonusClips = {QStringLiteral("bonus_animation1"), QStringLiteral("bonus_animation2"),
                          QStringLiteral("bonus_animation3"), QStringLiteral("bonus_animation4")};
    g.names.doubleUp = QStringLiteral("ace_DoubleUp");
    g.names.clear = QStringLiteral("ace_Clear");
    g.names.repeat = QStringLiteral("ace_Repeat");
    g.names.buy = QStringLiteral("ace_Buy_btn");
    g.names.claim = QStringLiteral("ace_Claim_btn");
    g.names.claimField = QStringLiteral("aceClaim_txt");
    g.names.printToggle = QStringLiteral("ace_print_enable_btn");
    g.names.autoClaimToggle = QStringLiteral("ace_autoclaim_enable_btn");
    g.names.close = {QStringLiteral("close_ace")};
    g.names.historyCell = QStringLiteral("aceHst");
    g.names.historyBonus = QStringLiteral("his_bon_");

    const auto suits = suitsInOrder(
        {QStringLiteral("hearts"), QStringLiteral("spades"), QStringLiteral("diamonds"), QStringLiteral("clubs")});
    const QStringList ranks{QStringLiteral("A"), QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K")};
    const QStringList rankNames{QStringLiteral("Aace"), QStringLiteral("Ajack"), QStringLiteral("Aqueen"),
                                QStringLiteral("Aking")};
    // Suits run in the outer loop and ranks in the inner one, so the queen of diamonds gets slot 2
    // * 4 + 2 = 10. The line lists below name cells by these numbers: row_queens holds 6, 2, 10
    // and 14. Swapping the loops or reordering the ranks would put a line's stakes on other cards.
    for (const auto& [name, suit] : suits)
      for (int r = 0; r < 4; ++r) g.cells.append({name + QLatin1Char('_') + rankNames[r], ranks[r], suit});
    // Slots: suit * 4 + rank (ace 0, jack 1, queen 2, king 3).
    g.lines = {{QStringLiteral("clm_hearts"), {0, 3, 2, 1}},     {QStringLiteral("clm_spades"), {4, 7, 6, 5}},
               {QStringLiteral("clm_diamonds"), {8, 11, 10, 9}}, {QStringLiteral("clm_clubs"), {12, 15, 14, 13}},
               {QStringLiteral("row_jacks"), {5, 1, 9, 13}},     {QStringLiteral("row_queens"), {6, 2, 10, 14}},
               {QStringLiteral("row_kings"), {7, 3, 11, 15}},    {QStringLiteral("row_ace"), {4, 0, 8, 12}}};
    g.coins = {1, 2, 5, 10, 50, 100, 500};
    // Built from the coin values so that names and values stay paired by index: 50 gives
    // aceCoin_50.
    for (int v : g.coins) g.coinNames << QStringLiteral("aceCoin_%1").arg(v);
    g.random = RandomPick::ShuffleKeep;
    g.randomButtons = {QStringLiteral("jokerRandom2"), QStringLiteral("jokerRandom4"), QStringLiteral("jokerRandom8"),
                       QStringLiteral("jokerRandom10")};
    // Paired by index with the button names above: the third, jokerRandom8, goes with 8.
    g.randomCounts = {2, 4, 8, 10};

    // Four suits of four ranks; the label, print order and angle lists below each hold 16 entries
    // to match.
    g.positions = 16;
    g.entryLabels = {QStringLiteral("=***"),  QStringLiteral("*"),    QStringLiteral("/"),    QStringLiteral("/****"),
                     QStringLiteral("=****"), QStringLiteral("**"),   QStringLiteral("/*"),   QStringLiteral("="),
                     QStringLiteral("=/"),    QStringLiteral("***"),  QStringLiteral("/**"),  QStringLiteral("=*"),
                     QStringLiteral("=/*"),   QStringLiteral("****"), QStringLiteral("/***"), QStringLiteral("=**")};
    // The same sixteen labels in another order. Looked up in entryLabels they sit at 1, 5, 9, 13,
    // then 2, 6, 10, 14, then 3, 7, 11, 15 and last 0, 4, 8, 12: jacks, queens, kings, aces, each
    // by suit.
    g.printOrder = {QStringLiteral("*"),     QStringLiteral("**"),    QStringLiteral("***"), QStringLiteral("****"),
                    QStringLiteral("/"),     QStringLiteral("/*"),    QStringLiteral("/**"), QStringLiteral("/***"),
                    QStringLiteral("/****"), QStringLiteral("="),     QStringLiteral("=*"),  QStringLiteral("=**"),
                    QStringLiteral("=***"),  QStringLiteral("=****"), QStringLiteral("=/"),  QStringLiteral("=/*")};
    g.ticket.gameCode = QStringLiteral("16C");

    g.resultCode = ResultCode::CardNumber;
    g.multiplierKey = QStringLiteral("double_bonus");
    g.motion = WheelMotion::SlowDownSnap;
    // One angle per slot, about 48 degrees short of the same slot's rest angle, counted round the
    // circle: slot 0 has 120.5 against 168.75, and slot 10 has 345.5 against 33.75, which is
    // 393.75 - 360. Change the two lists together.
    g.slowStart = {120.5, 53.5, 165.5, 278, 210.5, 143, 255.5, 8, 300.5, 233, 345.5, 98, 30.5, 323, 75.5, 188};
    g.restAngle = {168.75, 101.25, 213.75, 326.25, 258.75, 191.25, 303.75, 56.25,
                   348.75, 281.25, 33.75,  146.25, 78.75,  11.25,  123.75, 236.25};
    // The rest angles lie half a card off the multiples of 22.5: the cards are drawn there.
    g.artTurn = 360.0 / 32;
    g.history = HistoryKind::CardNumbers;
    g.historyCells = 10;
    g.flightClear = FlightClear::ReplyAnywhere;

    g.openText = QStringLiteral("Place your bets.");
    g.totalPrefix = QStringLiteral("Play : ");
    g.winTextAtEntry = QStringLiteral("Won : ");
    g.winPrefixAtEnd = QStringLiteral("Won : ");
    g.doubleSoundBeforeFunds = false;
    g.coinSoundOnChoice = true;
    g.countdownColours = true;
    g.popupHideAt = 164;
    g.tickAtZero = true;
    g.voiceOnlyWithoutBonusWin = true;
    g.hideCentreAtClose = true;
    g.closingHidesPopupAndLight = true;
    g.centreHiddenAtSpin = true;
    g.centreShowsCard = true;
    // Gives pointers into the host's own AceGroup and state, hence the references: pointers into
    // local copies would dangle once the lambda returns. The braces fill the members by position,
    // so the order here must follow the declaration of CardWheelGroup.
    g.group = [](shell::Host& host) {
      auto& a = host.instance<AceGroup>();
      auto& state = host.state();
      return CardWheelGroup{&a.jeetoace_timer,      &a.ace_win_position,   &a.ace_history,    &a.ace_history_time,
                            &a.ace_history_bonus,   &a.ace_maxValues,      &a.ace_game_count, &a.ace_previous_total,
                            &a.ace_center_position, &state.next_draw_time3};
    };
    // Called last so that it receives the table with the fields above already set.
    layTicket(g);
    return g;
  }();
  return t;
}

void installSixteenCard(shell::Host& host) { installCardWheel(host, sixteenCardTable()); }

}  // namespace games

// 52 Card's table: the deck in slot order (hearts, spades, diamonds, clubs; ace to king), four
// suit rows and thirteen rank columns, one lucky pick, results as slots, and two wheels (rank
// and suit) that turn at a constant speed and then stand on the card.
#include "games/card_wheels/fifty_two_card/fifty_two_card.h"

#include "games/card_wheels/card_wheel/card_wheel.h"
#include "games/card_wheels/fifty_two_card/fifty_two_card_definition.h"

namespace games {

// The lambda builds the table once, on the first call, and the result stays constant until the
// program ends, so the returned reference stays valid. Its lists are tied together by position:
// cells, stake labels and both angle lists use slot = suit x 13 + rank index, so a change of order
// in one must be made in all of them.
const CardWheelTable& fiftyTwoCardTable() {
  static const CardWheelTable t = [] {
    // Starts from the values the card games have in common; a field not assigned below keeps what
    // this call or the struct's defaults gave it.
    CardWheelTable g = cardWheelFamily();
    g.prefix = QStringLiteral("card52");
    g.title = QStringLiteral("52 CARD");

    g.names.info = QStringLiteral("card52_info_txt");
    g.names.total = QStringLiteral("card52_total_bet_txt");
    g.names.balance = QStringLiteral("card52_balance_txt");
    g.names.win = QStringLiteral("card52_total_win_txt");
    g.names.drawTime = QStringLiteral("card52DrawTime");
    g.names.timer = QStringLiteral("card52Timer_txt");
    g.names.drawNumber = QStringLiteral("card52_unique_id_txt");
    g.names.player = QStringLiteral("card52_player_txt");
    g.names.message = QStringLiteral("card52_msg");
    g.names.popup = QStringLiteral("card52_popup");
    g.names.centre = QStringLiteral("card52_bonus");
    // The order matters: the rank wheel comes first and pairs with restAngle, the suit wheel
    // second and pairs with suitRest.
    g.names.wheels = {QStringLiteral("crd52_numWheel"), QStringLiteral("crd52_symbWheel")};
    g.names.bonusClips = {QStringLiteral("card52_bnsAnimation1"), QStringLiteral("card52_bnsAnimation2"),
                          QStringLiteral("card52_bnsAnimation3"), QStringLiteral("card52_bnsAnimation4")};
    g.names.doubleUp = QStringLiteral("card52_DoubleUp");
    g.names.clear = QStringLiteral("card52_Clear");
    g.names.repeat = QStringLiteral("card52_Repeat");
    g.names.buy = QStringLiteral("card52_Buy_btn");
    g.names.claim = QStringLiteral("card52_Claim_btn");
    g.names.claimField = QStringLiteral("card52Claim_txt");
    g.names.printToggle = QStringLiteral("card52_print_enable_btn");
    g.names.autoClaimToggle = QStringLiteral("card52_autoclaim_enable_btn");
    g.names.close = {QStringLiteral("close_card52")};
    g.names.historyCell = QStringLiteral("card52Hst");

    const auto suits =
        suitsInOrder({QStringLiteral("hrt"), QStringLiteral("spd"), QStringLiteral("dce"), QStringLiteral("clb")});
    const QStringList glyphs{QStringLiteral("♥"), QStringLiteral("♠"), QStringLiteral("♦"), QStringLiteral("♣")};
    // Index 0 is the ace, so an index is one below the card's number: ranks[4] is "5" and
    // ranks[12] is "K".
    QStringList ranks{QStringLiteral("A")};
    for (int r = 2; r <= 10; ++r) ranks << QString::number(r);
    ranks << QStringLiteral("J") << QStringLiteral("Q") << QStringLiteral("K");
    for (int s = 0; s < 4; ++s)
      for (const QString& rank : ranks) {
        // Appending suit by suit is what gives each cell its slot: spades (s = 1) with "5" (index
        // 4) becomes "spd_5" in slot 17, and the same pass labels it "5♠".
        g.cells.append({suits[s].first + QLatin1Char('_') + rank, rank, suits[s].second});
        g.entryLabels << rank + glyphs[s];
      }
    // Suit rows: hearts, clubs, diamonds, spades; rank columns 2 .. K then A, each hearts, clubs,
    // diamonds, spades.
    for (int s : {0, 3, 2, 1}) {
      // The loop value s is still the slot order's suit number, so only the rows are rearranged:
      // the second row is clubs, s = 3, holding slots 39 to 51.
      CardLine row{QStringLiteral("row_") + suits[s].first, {}};
      for (int r = 0; r < 13; ++r) row.members << s * 13 + r;
      g.lines << row;
    }
    // The ace's index 0 comes last to put its column at the end. The offsets 0, 39, 26 and 13 pick
    // hearts, clubs, diamonds and spades: r = 4 gives "clm_5" with slots 4, 43, 30 and 17.
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0})
      g.lines << CardLine{QStringLiteral("clm_") + ranks[r], {r, 39 + r, 26 + r, 13 + r}};
    g.coins = {1, 2, 5, 10, 50, 100, 500};
    for (int v : g.coins) g.coinNames << QStringLiteral("card52Coin_%1").arg(v);
    g.random = RandomPick::LuckyOne;
    g.randomButtons = {QStringLiteral("LP_btn")};
    g.randomCounts = {1};

    g.positions = 52;
    g.ticket.gameCode = QStringLiteral("52C");

    // A result needs no code list here: 17 is directly the five of spades.
    g.resultCode = ResultCode::Slot;
    g.multiplierKey = QStringLiteral("double_bonus");
    g.motion = WheelMotion::TwoWheelsSteady;
    // Indexed by rank, not by place on the wheel. The thirteen stops lie about 360 / 13 = 27.7
    // degrees apart in mixed order: the five rests at 0, the ace at 27 and the ten at 332.
    const QList<double> rankAngle{27, 82, 249, 166, 0, 276, 138, 221, 55, 332, 194, 304, 110};
    const QList<double> suitAngle{0, 27, 55, 82};
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < 13; ++r) {
        // Both lists get one entry per slot, in the order the cells were appended, so one slot
        // finds both wheels' angles: slot 17 rests at 0 on the rank wheel and 27 on the suit
        // wheel.
        g.restAngle << rankAngle[r];
        g.suitRest << suitAngle[s];
      }
    g.history = HistoryKind::SlotsTimed;
    g.historyCells = 20;
    g.flightClear = FlightClear::AllAnywhere;

    g.openText = QStringLiteral("place your bets.");
    g.doubleSoundBeforeFunds = true;
    g.coinSoundOnChoice = true;
    // With the 180 s period this is 16 s after the next countdown starts.
    g.popupHideAt = 164;
    g.tickAtZero = true;
    g.voiceOnlyWithoutBonusWin = true;
    g.lightPlaysAtEnd = false;
    g.hideCentreAtClose = true;
    g.hideLightAtClose = true;
    g.closingHidesPopup = true;
    g.centreHiddenAtSpin = true;
    g.centreShowsCard = true;
    g.group = [](shell::Host& host) {
      auto& c = host.instance<Card52Group>();
      auto& state = host.state();
      // Filled by position. Several members are plain double pointers, so two swapped entries
      // would still compile and mix up their values. The multiplier is kept in
      // card52_center_position, despite that field's name.
      return CardWheelGroup{&c.card52_timer,        &c.card52_win_position,   &c.card52_history,
                            &c.card52_history_time, &c.card52_history_bonus,  &c.card52_maxValues,
                            &c.card52_game_count,   &c.card52_previous_total, &c.card52_center_position,
                            &state.next_draw_time3};
    };
    // Must follow the label loop, since the ticket's layout is made from entryLabels. No print
    // order is set in this function.
    layTicket(g);
    return g;
  }();
  return t;
}

void installFiftyTwoCard(shell::Host& host) { installCardWheel(host, fiftyTwoCardTable()); }

}  // namespace games

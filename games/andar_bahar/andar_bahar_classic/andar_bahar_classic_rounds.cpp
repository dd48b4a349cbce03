// Rounds and deal: the phase countdown and its marks, opening round 1 with the house card's
// flight and round 2 as round 1 left the table, the deal from Bahar in turn until five cards or
// the rank match, the game's end with the win's count-up or the next-game message, the history.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"

#include "games/andar_bahar/cards.h"
#include "games/andar_bahar/table_design.h"

namespace games {

using classic::Andar;
using classic::Bahar;

namespace {

// Each dealt card flies to the "over" point first, then slides to its resting point, which for
// Andar is about 10 to the left and 26 higher.
constexpr QPointF kAndarOver{343.6, 406.4}, kAndarTo{333.55, 380.35};
constexpr QPointF kBaharOver{1022.6, 406.4}, kBaharTo{1039.6, 380.35};
constexpr int kLastChanceAt = 10;
// The protocol's tests for more than 5 seconds match this value: a phase at or below it isn't
// joined, because betting would already be closed.
constexpr int kCloseAt = 5;
constexpr int kRoundCards = 5;

}  // namespace

// `ticks` is what is left of the phase and `passed` what is already gone. The old countdown and
// any waiting zero end are stopped first; left running, they could finish the new phase early.
void AndarBaharClassic::startCountdown(int ticks, int passed) {
  countdown_.stop();
  visit_.cancel(zeroEnd_);
  zeroEnd_ = 0;
  // In spite of its name this holds the time already passed, not the time left.
  s_.abc_timeleft = passed;
  // A new phase: nothing of an earlier one may start its deal.
  s_.abc_time_completed = false;
  s_.abc_win_recieved = false;
  // From here on stakes count as unsent again, so a late init reply has them taken off its credit.
  s_.betsSent = false;
  std::vector<CountdownMark> marks;
  // Joined with ten seconds or less, the last call is already past.
  if (ticks > kLastChanceAt)
    marks.push_back({kLastChanceAt, [this] {
                       showPlayClip(QStringLiteral("abc_lastchance"), 2);
                       cards_.play(TableSound::LastChance);
                     }});
  // Betting always closes, and the stakes always go, however short the phase.
  marks.push_back({kCloseAt, [this] {
                     showPlayClip(QStringLiteral("abc_nomore"), 2);
                     // Betting is closed before the stakes are sent, so that they can't change
                     // after the server has been told.
                     Disable_betting();
                     Show_CurrentRound_Green();
                     abc_send_bet_values();
                     cards_.play(TableSound::NoMoreBets);
                   }});
  marks_.set(std::move(marks));
  if (ticks <= 0) {
    // Over at once, once the message that started it has opened its phase.
    zeroEnd_ = visit_.delay(0, [this] {
      zeroEnd_ = 0;
      // Showing 0 passes the marks, which closes betting and sends the stakes. Only then may the
      // phase complete and the deal begin.
      abc_display_timer_fn(0);
      abc_complete_timer_fn();
    });
    return;
  }
  countdown_.replace(ticks);
}

void AndarBaharClassic::abc_display_timer_fn(int left) {
  if (!live()) return;
  s_.abc_actual_time = left;
  control(QStringLiteral("Txt_Timer")).setText(QString::number(left));
  marks_.pass(left);
}

// The countdown's half of the meeting with takeDeal. If the deal is already here it starts now;
// otherwise the watchdog limits how long the table waits for it.
void AndarBaharClassic::abc_complete_timer_fn() {
  if (!live()) return;
  s_.abc_time_completed = true;
  if (s_.abc_win_recieved)
    abc_card_distribution_fn();
  else
    awaitMessage();
}

void AndarBaharClassic::Show_CurrentRound_Green() {
  control(QStringLiteral("Bet_Round1.Top")).gotoLook(s_.Game_Round == 1 ? 2 : 1);
  control(QStringLiteral("Bet_Round2.Top")).gotoLook(s_.Game_Round == 1 ? 1 : 2);
}

// Round 1 starts from a cleared table, while round 2 rebuilds what round 1 left. The phase is
// marked as started last, once the table is laid out and betting is enabled.
void AndarBaharClassic::openPhase() {
  cards_.clearFlyingCards();
  if (s_.Game_Round == 1) {
    Reset_ABC();
    Show_House_Card();
  } else {
    Assign_Round1_Values();
    Show_House_Card_AB_Cards();
  }
  Enable_betting(s_.Game_Round);
  s_.abc_gamestarted = true;
}

void AndarBaharClassic::Reset_ABC() {
  control(QStringLiteral("Bet_Round1.Top")).gotoLook(1);
  control(QStringLiteral("Bet_Round2.Top")).gotoLook(1);
  for (int side : {Andar, Bahar}) {
    // The stake is stored before showBox, which is given only the side and so has to find the
    // amount in the state. The panel boxes below work the same way.
    s_.main[side] = 0;
    showBox(side);
    control(sideName(side) + QStringLiteral(".small_glow")).gotoLook(1);
    control(sideName(side) + QStringLiteral(".big_glow")).gotoLook(1);
    for (int round : {1, 2}) {
      s_.round[round - 1][side] = 0;
      showPanelBox(round, side);
    }
  }
  // Nothing is refunded: the last game is settled and its balance came with the init reply.
  s_.abc_total_bet = 0;
  s_.abc_win_amount = 0;
  showTotals();
  control(QStringLiteral("Txt_Total_Win")).setText(money(0));
}

void AndarBaharClassic::showTableCard(const QString& name, int card) {
  cards_.showCard(name, card);
  control(name + QStringLiteral(".cover")).setVisible(false);
}

void AndarBaharClassic::Show_House_Card() {
  // The previous game's cards go away before the new house card sets off; its place stays empty
  // until the flight lands.
  for (const char* card : {"house_card", "andar_card", "bahar_card"}) control(QLatin1String(card)).setVisible(false);
  const int house = s_.Home_Card;
  platform::Node* flying = cards_.launchCard(house, kHouseCardFrom, 0.2, 0.2);
  showPlayClip(QStringLiteral("abc_houseCard"), 2);
  if (!flying) return;
  flying->setProperty("card_no", house);
  // A QPointer becomes null if the card is destroyed in flight, so the callback doesn't hold a
  // dangling pointer.
  QPointer<platform::Node> f(flying);
  platform::TweenTo to;
  to.x = kHouseCardAt.x();
  to.y = kHouseCardAt.y();
  to.scale = 1;
  to.alpha = 1;
  visit_.tweens().to(flying, to, 300, platform::Ease::QuintOut, [this, f, house] {
    cards_.landCard(f.data(), QStringLiteral("house_card"));
    control(QStringLiteral("house_card.cover")).setVisible(false);
    control(QStringLiteral("History_Glow")).setVisible(true);
    showTableCard(QStringLiteral("hist_crd4"), house);
    // The round 1 message waits another 1.5 seconds after the landing, so it follows the house
    // card message that started with the flight.
    visit_.delay(1500, [this] { control(QStringLiteral("Round_Msg")).play(2); });
  });
}

// Uses the round 1 stakes given by the server, so it also works for a visit that joined in round
// 2. The total is rebuilt from zero: 50 on Andar and nothing on Bahar gives 50.
void AndarBaharClassic::Assign_Round1_Values() {
  s_.abc_total_bet = 0;
  for (int side : {Andar, Bahar}) {
    const double stake = s_.Round1_bets[side];
    // Written as a negated test so that NaN is skipped along with zero and negative values.
    if (!(stake > 0)) continue;
    s_.round[0][side] = stake;
    showPanelBox(1, side);
    s_.main[side] = stake;
    showBox(side);
    s_.abc_total_bet += stake;
  }
  showTotals();
}

void AndarBaharClassic::Show_House_Card_AB_Cards() {
  showTableCard(QStringLiteral("house_card"), s_.Home_Card);
  control(QStringLiteral("History_Glow")).setVisible(true);
  showTableCard(QStringLiteral("hist_crd4"), s_.Home_Card);
  const auto& dealt = s_.DistributedCards;
  // Five cards go out from Bahar in turn, so indexes 0, 2 and 4 are Bahar's and 1 and 3 are
  // Andar's. Index 3 is thus the last card on Andar and 4 the last on Bahar, the ones left on top.
  if (dealt.size() > 3 && dealt.at(3) > 0) showTableCard(QStringLiteral("andar_card"), dealt.at(3));
  if (dealt.size() > 4 && dealt.at(4) > 0) showTableCard(QStringLiteral("bahar_card"), dealt.at(4));
  control(QStringLiteral("Round_Msg")).play(52);
}

// Deals a single card. Its landing calls dealLanded, which calls back here for the next one, so
// the deal runs as a chain of flights rather than a loop.
void AndarBaharClassic::abc_card_distribution_fn() {
  if (!live()) return;
  // Both start conditions are used up here, so neither can set off the same deal again.
  s_.abc_time_completed = false;
  s_.abc_win_recieved = false;
  s_.dealing = true;
  const bool winning = s_.Game_Round == s_.Win_Round;
  // A list that runs out ends the deal where it stands.
  if (s_.DistributedCards.isEmpty()) {
    // In the winning round the game ends without a side, so no box lights up; otherwise the round
    // just closes.
    if (winning)
      gameEnd(std::nullopt);
    else
      roundDealt();
    return;
  }
  s_.abc_card_distribution_no += 1;
  // The count was raised just above, so the first card is number 1: odd numbers go to Bahar and
  // even ones to Andar.
  const int side = s_.abc_card_distribution_no % 2 == 1 ? Bahar : Andar;
  const int card = s_.DistributedCards.takeFirst();
  platform::Node* flying = cards_.launchCard(card, kDealFrom, 0.3, 0.2);
  if (!flying) return;
  const bool andar = side == Andar;
  platform::TweenTo first;
  first.x = (andar ? kAndarOver : kBaharOver).x();
  first.y = (andar ? kAndarOver : kBaharOver).y();
  first.rotation = andar ? 25 : -25;
  first.scale = 1;
  first.alpha = 1;
  platform::TweenTo second;
  second.x = (andar ? kAndarTo : kBaharTo).x();
  second.y = (andar ? kAndarTo : kBaharTo).y();
  second.rotation = 0;
  cards_.play(andar ? TableSound::CardToAndar : TableSound::CardToBahar);
  QPointer<platform::Node> f(flying);
  // Two flights in a row: 300 ms to the tilted point over the box, then 100 ms to settle upright.
  // Side and card are copied along, because the card has already been taken off the list.
  visit_.tweens().to(flying, first, 300, platform::kDefaultEase, [this, f, second, side, card] {
    visit_.tweens().to(f.data(), second, 100, platform::kDefaultEase,
                       [this, f, side, card] { dealLanded(f.data(), side, card); });
  });
}

void AndarBaharClassic::dealLanded(platform::Node* flying, int side, int card) {
  const QString place = side == Andar ? QStringLiteral("andar_card") : QStringLiteral("bahar_card");
  cards_.landCard(flying, place);
  control(place + QStringLiteral(".cover")).setVisible(false);
  // In the winning round only a rank equal to the house card's ends the deal, and the five-card
  // limit doesn't apply. In the other round the limit alone decides.
  if (s_.Game_Round == s_.Win_Round) {
    if (ranksMatch(card, s_.Home_Card))
      gameEnd(static_cast<classic::Side>(side));
    else
      abc_card_distribution_fn();
  } else if (s_.abc_card_distribution_no >= kRoundCards) {
    roundDealt();
  } else {
    abc_card_distribution_fn();
  }
}

// Round 1 over without the match: the settled balance, then round 2's "Start_game".
void AndarBaharClassic::roundDealt() {
  s_.abc_card_distribution_no = 0;
  // Cleared before the init request goes out, so unsentStakes gives 0 and the settled credit is
  // taken whole. It also lets the next "Start_game" through.
  s_.abc_gamestarted = false;
  s_.dealing = false;
  awaitMessage();
  abc_accessServer_fn();
}

void AndarBaharClassic::gameEnd(std::optional<classic::Side> side) {
  s_.abc_card_distribution_no = 0;
  const double win = s_.abc_win_amount;
  if (win > 0) {
    control(QStringLiteral("Txt_Total_Win")).setText(money(win));
    cards_.startCountUp(win);
  } else {
    showPlayClip(QStringLiteral("abc_nxtgame"), 2);
  }
  Displayhistory_fn();
  // Without a side there is no winner to light, which happens when the card list ran out before a
  // match.
  if (side) control(sideName(*side) + QStringLiteral(".big_glow")).play(2);
  s_.abc_gamestarted = false;
  s_.dealing = false;
  awaitMessage();
  abc_accessServer_fn();
}

// Fills places 0 to 3 with past results. Both lists have to reach a place for it to be shown, so a
// card never stands without its side marker.
void AndarBaharClassic::Displayhistory_fn() {
  for (int i = 0; i < 4; ++i) {
    auto card = control(QStringLiteral("hist_crd%1").arg(i));
    auto marker = control(QStringLiteral("hist_side%1").arg(i));
    // A short list leaves its places empty.
    if (i >= s_.History_val.size() || i >= s_.Sidehistory_val.size()) {
      card.setVisible(false);
      marker.setVisible(false);
      continue;
    }
    showTableCard(QStringLiteral("hist_crd%1").arg(i), s_.History_val.at(i));
    marker.gotoLook(s_.Sidehistory_val.at(i) == 0 ? 2 : 1);
    marker.setVisible(true);
  }
  // Place 4 belongs to the current house card, which has no winning side to mark.
  control(QStringLiteral("hist_side4")).setVisible(false);
}

}  // namespace games

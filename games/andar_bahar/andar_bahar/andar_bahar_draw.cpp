// The draw cycle: the countdown and its marks, the time re-sync, the result with its tries, the
// refund at the countdown's end, the house card, the deal to Andar and Bahar until the rank
// match, the win show and the restart of the next period.
#include "games/andar_bahar/andar_bahar/andar_bahar.h"

#include "games/andar_bahar/cards.h"
#include "games/andar_bahar/table_design.h"
#include "games/kernel/draw_restart.h"
#include "games/kernel/resync.h"
#include "games/kernel/ticket_line.h"
#include "shell/host/screens.h"
#include "shell/launchers/launch_table.h"
#include "shell/launchers/launchers.h"
#include "shell/server/shell_calls.h"
#include "shell/ticket/number_text.h"
#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"

#include <cmath>

namespace games {

namespace {

constexpr QPointF kAndarOver{684, 350}, kAndarTo{684, 300};
constexpr QPointF kBaharOver{684, 630}, kBaharTo{684, 575};

// A list of card numbers, each checked; throws on anything else.
QList<int> cardList(const shell::ServerReply& r, const QString& key) {
  QList<int> out;
  for (const QJsonValue& v : r.list(key)) {
    const double n = shell::ServerReply::number(v, key);
    if (!isCard(n)) throw shell::ReplyError(key + QStringLiteral(" holds a card outside the deck"));
    out << static_cast<int>(n);
  }
  return out;
}

}  // namespace

void AndarBahar::showSeconds(int r) {
  control(QStringLiteral("ab_time_txt")).setText(r < 10 ? QStringLiteral("0%1").arg(r) : QString::number(r));
}

void AndarBahar::applyResult(const shell::ServerReply& r, int ticketSerialAtAsk) {
  // Everything is read and checked before anything is written.
  const double credit = r.number(QStringLiteral("credit"));
  const QString nextDraw = shell::cutNextDraw(r.text(QStringLiteral("next_draw")), shell::DrawCut::HourMinute);
  const double play = r.number(QStringLiteral("game_play"));
  const QJsonArray cards = r.list(QStringLiteral("history_cards"));
  const QJsonArray sides = r.list(QStringLiteral("history_sides"));
  const double won = r.number(QStringLiteral("winAmount"));
  const double house = r.number(QStringLiteral("winNumber"));
  const QList<int> deal = cardList(r, QStringLiteral("shuffled_cards"));
  if (!std::isfinite(credit) || !std::isfinite(won) || !std::isfinite(play) || !isCard(house))
    throw shell::ReplyError(QStringLiteral("result out of range"));

  s_.ab_win_recieved = true;
  balance() = serverBalance(credit, ticketSerialAtAsk);
  host_.state().next_draw_time = nextDraw;
  host_.state().game_count = play;
  g_.ab_history_val = cards;
  g_.ab_sidehistory_val = sides;
  s_.ab_win_amount = won;
  s_.ab_win_card_no = house;
  s_.distributing_cards_array = deal;
  s_.ab_card_distribution_no = 0;
  if (s_.ab_result_wait) {
    s_.ab_result_wait = false;
    ab_distribute_winCard_fn();
  }
}

void AndarBahar::endOfDraw() {
  s_.ab_time_completed = true;
  // A board whose ticket is in flight is the ticket's: its reply decides.
  if (board_.total() > 0 && !flight_.busy()) refundBoard();
  if (s_.ab_win_recieved)
    ab_distribute_winCard_fn();
  else
    s_.ab_result_wait = true;
}

void AndarBahar::ab_distribute_winCard_fn() {
  s_.ab_time_completed = false;
  s_.ab_win_recieved = false;
  cards_.clearFlyingCards();
  const int card = static_cast<int>(s_.ab_win_card_no);
  platform::Node* flying = cards_.launchCard(card, kHouseCardFrom, 1, 1);
  if (!flying) return;
  flying->setProperty("card_no", card);
  auto hse = control(QStringLiteral("ab_hsecard"));
  hse.setVisible(true);
  hse.play(1);
  cards_.play(TableSound::HouseCard);
  QPointer<platform::Node> f(flying);
  platform::TweenTo to;
  to.x = kHouseCardAt.x();
  to.y = kHouseCardAt.y();
  to.scale = 1;
  visit_.setShowing(true);
  visit_.tweens().to(flying, to, 300, platform::Ease::QuintOut, [this, f] {
    // ab_wincard_Movefn
    cards_.landCard(f.data(), QStringLiteral("house_card"));
    control(QStringLiteral("ab_letsplay_ab")).setVisible(true);
    visit_.tweens().delayedCall(2000, [this] {
      // delayFunction
      if (!shown()) return;
      auto h = control(QStringLiteral("ab_hsecard"));
      h.setVisible(false);
      h.play(1);
      control(QStringLiteral("ab_letsplay_ab")).setVisible(false);
      auto n = control(QStringLiteral("ab_ab_notification"));
      n.setVisible(true);
      n.play(1);
      ab_card_distribution_fn();
    });
  });
}

void AndarBahar::ab_card_distribution_fn() {
  // A deal that runs out before a match ends as at one, so the period still restarts.
  if (s_.distributing_cards_array.isEmpty()) {
    dealEnded(0);
    return;
  }
  s_.ab_card_distribution_no += 1;
  const bool andar = s_.ab_card_distribution_no % 2 == 1;
  const int card = s_.distributing_cards_array.takeFirst();
  platform::Node* flying = cards_.launchCard(card, kDealFrom, 0.3, 0.2);
  if (!flying) return;
  const double pick = host_.services().random ? host_.services().random() : 0;
  const double tilt = std::floor(pick * 2) == 0 ? -25 : 25;
  const QPointF over = andar ? kAndarOver : kBaharOver;
  const QPointF to = andar ? kAndarTo : kBaharTo;
  platform::TweenTo first;
  first.x = over.x();
  first.y = over.y();
  first.rotation = tilt;
  first.alpha = 1;
  first.scaleX = 1;
  first.scaleY = 0.8;
  platform::TweenTo second = first;
  second.x = to.x();
  second.y = to.y();
  second.rotation = 0;
  cards_.play(andar ? TableSound::CardToAndar : TableSound::CardToBahar);
  QPointer<platform::Node> f(flying);
  visit_.tweens().to(flying, first, andar ? 400 : 500, platform::kDefaultEase, [this, f, second, andar, card] {
    visit_.tweens().to(f.data(), second, 200, platform::kDefaultEase,
                       [this, f, andar, card] { dealLanded(f.data(), andar, card); });
  });
}

void AndarBahar::dealLanded(platform::Node* flying, bool andar, int card) {
  cards_.landCard(flying, andar ? QStringLiteral("andar_card") : QStringLiteral("bahar_card"));
  if (ranksMatch(card, static_cast<int>(s_.ab_win_card_no)))
    dealEnded(andar ? kAbAndar : kAbBahar);
  else
    ab_card_distribution_fn();
}

void AndarBahar::dealEnded(int side) {
  s_.ab_card_distribution_no = 0;
  control(QStringLiteral("ab_total_win_txt")).setText(money(s_.ab_win_amount));
  // The banner's start plays the win sound: once.
  cards_.startCountUp(s_.ab_win_amount);
  visit_.setRestartPending(true);
  visit_.tweens().delayedCall(2000, [this] { andarBahar_restart_fn(); });
  if (side == kAbAndar || side == kAbBahar) {
    const bool andar = side == kAbAndar;
    control(andar ? QStringLiteral("ab_andar.glow") : QStringLiteral("ab_bahar.glow")).play(2);
    control(andar ? QStringLiteral("andar_glow") : QStringLiteral("bahar_glow")).play(2);
  }
}

void AndarBahar::andarBahar_restart_fn() {
  if (!shown()) return;
  RestartActions a;
  a.taken = [this] { takeRestart(); };
  a.refused = [this](const QString&) { leaveToLobby(); };
  // An unreadable reply or another status leaves too: ignored, it would leave the screen with no
  // countdown and nothing asked, for good.
  a.leave = [this] { leaveToLobby(); };
  restart(std::move(a));
}

void AndarBahar::takeRestart() {
  // The launcher's key map has written the balance, history, period, draw number, next draw and
  // the new countdown.
  visit_.nextDraw();
  visit_.setShowing(false);
  visit_.setRestartPending(false);
  endTicketLine(host_, table_.screen());
  s_.ab_time_completed = s_.ab_win_recieved = s_.ab_result_wait = false;
  ab_displayhistory_fn();
  emptyBoard();
  playButton(QStringLiteral("ab_clear_btn"));
  control(QStringLiteral("ab_DrawTime")).setText(host_.state().next_draw_time);
  showTotals();
  control(QStringLiteral("ab_unique_id_txt"))
      .setText(QStringLiteral("Game ID: ") + shell::numberText(host_.state().game_count));
  const int left = countdown_.remaining();
  setDrawMarks();
  marks_.skipFrom(left + 1);
  if (left > table_.reopenFrom) {
    info(QStringLiteral("Place your bets"));
    enable_betting_ab_fn();
  }
}

}  // namespace games

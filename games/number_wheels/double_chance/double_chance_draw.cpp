// The draw cycle: the countdown with its text, bar and marks, the time re-sync, the result with
// its waits and tries, the twin wheels' spin counted in displayed frames, the end of the draw,
// the winning cells and the history rows.
#include "games/number_wheels/double_chance/double_chance.h"

#include "games/kernel/ticket_line.h"
#include "games/number_wheels/double_chance/double_chance_replies.h"
#include "shell/clips/coin_shower.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/time_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace games {

namespace {
const QColor kGreen(0x00, 0xff, 0x00);
const QColor kRed(0xff, 0x00, 0x00);
}  // namespace

// Stores the clamped width as well as drawing it, since showCountdown takes its next step from
// s_.barWidth. The clamp at zero stops a step past the end from giving a negative scale, which
// would mirror the bar.
void DoubleChance::showBar(double width, bool red) {
  s_.barWidth = std::max(0.0, width);
  auto bar = control(QStringLiteral("timerLine"));
  bar.setScale(s_.barWidth / kBarWidth, 1);
  bar.gotoLook(red ? 2 : 1);
  control(QStringLiteral("double_time_txt")).setTextColor(red ? kRed : kGreen);
}

// The bar is not worked out from r: each call takes one step of kBarWidth / period off the stored
// width, so with a period of 60 a call removes a sixtieth. An extra or missed call therefore
// shifts the bar until something sets its width again, as endOfDraw does. The limits differ on
// purpose of r: at 10 the bar and text are red but silent, and the tick sounds from 9 down.
void DoubleChance::showCountdown(int r) {
  showBar(s_.barWidth, false);
  if (r < 10 && !s_.double_rotation) sounds_.playFresh(QStringLiteral("tripple_sound"));
  control(QStringLiteral("double_time_txt")).setText(QStringLiteral("%1s").arg(r));
  showBar(s_.barWidth - kBarWidth / table_.period(), r < 11);
  if (r < 11) control(QStringLiteral("double_info_txt")).setText(QStringLiteral("No more bets."));
}

// Does nothing while a late result is awaited, nor at r equal to the period, so the full bar is
// not shortened before the first second has passed.
void DoubleChance::tickText(int r) {
  if (!g_.double_game_rotation_wait && r < table_.period()) showCountdown(r);
}

// The countdown's end and the result can come in either order. If the result is already in, the
// spin starts here; otherwise the wait flag is raised and the countdown frozen, and applyResult
// starts the spin when the reply arrives.
void DoubleChance::endOfDraw() {
  if (!shown()) return;
  if (s_.double_win_recieved) {
    rotate_double_fun_wheel_fn();
  } else {
    g_.double_game_rotation_wait = true;
    countdown_.freeze(true);
  }
  showBar(kBarWidth, false);
}

void DoubleChance::applyResult(const shell::ServerReply& r, int serialAtRequest) {
  // Parsed in full before any member is written, so a reply that throws leaves the previous draw,
  // the balance and the wait flag as they were.
  const dc::DrawResult d = dc::readDrawResult(r);  // throws: unreadable
  s_.double_win_recieved = true;
  balance() = serverBalance(d.credit, serialAtRequest);
  g_.double_win_position = d.number;
  // Whole-number division splits the digits: 47 gives 4 and 7, while 5 gives 0 and 5.
  g_.double_pos_1 = d.number / 10;
  g_.double_pos_2 = d.number % 10;
  g_.double_game_count = d.gamePlay;
  host_.state().next_draw_time = d.nextDraw;
  g_.double_bonus = d.bonus;
  s_.double_totalwin = d.win;
  double_setBetMaxvalues(d.limits);
  // The draw ended before this reply, so the countdown is released and the spin that endOfDraw put
  // off starts now.
  if (g_.double_game_rotation_wait) {
    g_.double_game_rotation_wait = false;
    countdown_.freeze(false);
    rotate_double_fun_wheel_fn();
  }
  g_.double_history_andar = d.history.andar;
  g_.double_history_bahar = d.history.bahar;
  g_.double_history_doubles = d.history.doubles;
  g_.double_history_time = d.history.times;
  g_.double_history_bonus = d.history.bonus;
}

void DoubleChance::rotate_double_fun_wheel_fn() {
  // A negative digit means there is nothing to land on; returning here leaves the arrow, the
  // centre and the rotation flag untouched.
  if (g_.double_pos_1 < 0 || g_.double_pos_2 < 0) return;
  wheels_.start(static_cast<int>(g_.double_pos_1), static_cast<int>(g_.double_pos_2));
  visit_.setShowing(true);
  runSpin(visit_, wheels_, [this] { spinEnded(); });
  control(QStringLiteral("wheel_arrow")).setVisible(false);
  control(QStringLiteral("doubleCenter")).gotoLook(1);
  control(QStringLiteral("doubleCenter.box.txt")).setText({});
  auto bonus = control(QStringLiteral("doubleCenter.bonus"));
  bonus.gotoLook(1);
  bonus.setVisible(false);
  if (auto* drum = sounds_.keptSound(QStringLiteral("tripple_wheel"))) drum->play();
  // Keeps showCountdown from playing its tick over the wheel sound; spinEnded lowers it again.
  s_.double_rotation = true;
  control(QStringLiteral("double_info_txt")).setText(QStringLiteral("For Amusement Only No Cash Value"));
}

void DoubleChance::spinEnded() {
  const int tens = static_cast<int>(g_.double_pos_1);
  const int units = static_cast<int>(g_.double_pos_2);
  // The result's count is raised by one before it is shown, so a game_play of 500 reads "Game ID:
  // 501".
  g_.double_game_count += 1;
  control(QStringLiteral("double_unique_id_txt"))
      .setText(QStringLiteral("Game ID: %1").arg(g_.double_game_count, 0, 'f', 0));
  stopSpin(visit_, wheels_);
  s_.double_rotation = false;
  visit_.setShowing(false);
  endTicketLine(host_, table_.screen());
  sounds_.stopAll();
  sounds_.playFresh(QStringLiteral("for_wheel_end"));
  // Sets both wheels to the exact angles of the drawn digits, whatever the last displayed frame
  // left.
  const WheelAngles rest = TwinWheels::rest(tens, units);
  control(QStringLiteral("double_wheel1")).setRotation(rest.tens);
  control(QStringLiteral("double_wheel2")).setRotation(rest.units);
  if (arrow_) {
    arrow_->stop();
    arrow_->reset();
    arrow_->start();
  }
  control(QStringLiteral("wheel_arrow.wheel_1_txt")).setText(QString::number(tens));
  control(QStringLiteral("wheel_arrow.wheel_2_txt")).setText(QString::number(units));
  auto centre = control(QStringLiteral("doubleCenter"));
  centre.play(2);
  // The digits are joined as text, so 0 and 5 read "05" and not "5".
  control(QStringLiteral("doubleCenter.box.txt")).setText(QStringLiteral("%1%2").arg(tens).arg(units));
  auto bonus = control(QStringLiteral("doubleCenter.bonus"));
  bonus.gotoLook(static_cast<int>(g_.double_bonus));
  bonus.setVisible(true);
  double_history_fn();
  // Stakes never bought come back to the balance the result's credit set less them; a ticket
  // still under way keeps its stakes off it.
  if (!ticketOnBoard()) board_.clear(balance(), flight_);
  double_clear_all_funct();
  control(QStringLiteral("double_nextDraw_time1")).setText(shell::am_pm_fun(host_.state().next_draw_time));
  // Must be lowered before the next endOfDraw, which would otherwise spin again on this draw's
  // number.
  s_.double_win_recieved = false;
  const double won = s_.double_totalwin;
  if (won > 0) {
    auto popup = control(QStringLiteral("doublewin_popup"));
    popup.child(QStringLiteral("win_txt")).setText(shell::numberText(won));
    popup.setVisible(true);
    shell::clips::playCoinShower(control(QStringLiteral("winCoins")));
  }
  // Betting reopens only with at least reopenFrom left on the countdown; a spin that ends later
  // leaves it closed.
  if (visit_.bettingPhase() && countdown_.remaining() >= table_.reopenFrom) {
    control(QStringLiteral("double_info_txt")).setText(QStringLiteral("Place your bets."));
    sounds_.playFresh(QStringLiteral("place_bet_sound"));
    add_betting_double_fn();
  }
  DisplyWin_no1();
  // A multiplier of 1 is a plain win number and plays no coins.
  if (g_.double_bonus > 1)
    for (int k = 1; k <= 4; ++k) {
      auto coin = control(QStringLiteral("double_wincoin%1").arg(k));
      coin.setVisible(true);
      coin.play(1);
    }
}

void DoubleChance::wheelArrow_timerComplt() {
  if (shown()) control(QStringLiteral("wheel_arrow")).setVisible(true);
}

// Marks three cells for one draw: 47 lights Andar 7, Bahar 4 and number 47.
void DoubleChance::DisplyWin_no1() {
  const int tens = static_cast<int>(g_.double_pos_1);
  const int units = static_cast<int>(g_.double_pos_2);
  for (int i : {dc::andarCell(units), dc::baharCell(tens), dc::numberCell(10 * tens + units)}) cellLook(i, 3);
}

void DoubleChance::double_history_fn() {
  for (int i = 0; i < kHistoryRows; ++i) {
    auto bonus = control(QStringLiteral("dhst_bns_%1").arg(i));
    if (i >= g_.double_history_andar.size()) {
      bonus.setVisible(false);
      continue;
    }
    // A draw not made (null) shows an empty row; a row short of a digit or number leaves it empty.
    const bool made = !std::isnan(g_.double_history_andar.at(i));
    const auto text = [made](const shell::Numbers& list, int at) {
      // A list shorter than the Andar one yields NaN here, the same mark as a null entry, so both
      // end as empty text.
      const double v = list.value(at, std::numeric_limits<double>::quiet_NaN());
      return !made || std::isnan(v) ? QString() : shell::numberText(v);
    };
    control(QStringLiteral("Asingle_hst_%1").arg(i)).setText(text(g_.double_history_andar, i));
    control(QStringLiteral("Bsingle_hst_%1").arg(i)).setText(text(g_.double_history_bahar, i));
    control(QStringLiteral("double_hst_%1").arg(i)).setText(text(g_.double_history_doubles, i));
    if (!made) {
      bonus.setVisible(false);
      continue;
    }
    // Any multiplier shows, the largest look standing for those above it.
    const double mult = g_.double_history_bonus.value(i, 1);
    // The comparison is false for NaN, which falls to look 1 and never reaches the cast. The
    // minimum is taken before the cast, so a huge multiplier cannot overflow the int.
    bonus.gotoLook(mult >= 1 ? static_cast<int>(std::min<double>(mult, dc::kMultiplierLooks)) : 1);
    bonus.setVisible(true);
  }
}

}  // namespace games

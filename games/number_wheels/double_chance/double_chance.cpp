#include "games/number_wheels/double_chance/double_chance.h"

#include "games/number_wheels/double_chance/double_chance_design.h"
#include "games/number_wheels/double_chance/double_chance_replies.h"
#include "shell/clips/message_box.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "shell/ticket/time_text.h"

#include <cmath>

namespace games {

const TimedGameTable& doubleChanceTable() {
  static const TimedGameTable t = [] {
    TimedGameTable g;
    g.prefix = QStringLiteral("double");
    g.screen = shell::screens::doubles;
    g.gameId = QStringLiteral("30");
    g.period = 180;
    g.elapsedKey = QStringLiteral("time");
    g.positions = dc::kCells;
    g.coins = {1, 2, 5, 10, 20, 50, 100, 500, 1000};
    g.stakes.tableLimit = 100000;
    g.result = ResultPolicy{5, false, 1000};
    g.resyncAt = 30;
    g.lastCallAt = -1;  // no last call
    g.closeAt = 11;
    g.askAt = 5;
    g.reopenFrom = 12;
    g.refundOnLeave = false;
    g.ticket.gameCode = QStringLiteral("DC");
    return g;
  }();
  return t;
}

DoubleChance::DoubleChance(shell::Host& host)
    : host_(host),
      table_(doubleChanceTable()),
      g_(shell::gameGroups(host).doubles),
      board_(table_.positions, table_.stakes),
      countdown_(host.scheduler(), g_.double_chance_timer, g_.double_time_left, g_.double_time_remaining),
      result_(host.scheduler(), table_.result, QStringLiteral("double_win_wait")),
      betting_(host),
      single_(host.scheduler(), kRepeatMs, QStringLiteral("double_single_timer_fn")),
      row_(host.scheduler(), kRepeatMs, QStringLiteral("double_row_timer_fn")),
      column_(host.scheduler(), kRepeatMs, QStringLiteral("double_column_timer_fn")),
      arrow_(host.scheduler().makeTimer(kArrowMs, 1)) {
  countdown_.setHandlers([this](int r) { double_chance_timer_fn(r); }, [this] { double_chance_timercomplete_fn(); });
  std::vector<CountdownMark> marks{
      {170, [this] { c(QStringLiteral("doublewin_popup")).setVisible(false); }},
      {table_.resyncAt, [this] { double_timefix_fn(); }},
      {table_.closeAt,
       [this] {
         auto blink = c(QStringLiteral("time_blink"));
         blink.stop();
         blink.gotoLook(1);
         remove_betting_double_fn();
         c(QStringLiteral("double_info_txt")).setText(QStringLiteral("No more bets."));
         play(QStringLiteral("no_more_sound"));
       }},
      {table_.askAt, [this] { result_.begin(); }},
  };
  for (int at = 15; at >= 12; --at) marks.push_back({at, [this] { c(QStringLiteral("time_blink")).play(); }});
  marks_.set(std::move(marks));
  result_.setActions(
      {[this] { access_double_win_value(); }, [this] { close_doubleGamefN(); }, [this] { return shown(); }});
  arrow_->onComplete(QStringLiteral("wheelArrow_timerComplt"), [this] { wheelArrow_timerComplt(); });
  wireBetting();
}

DoubleChance::~DoubleChance() {
  host_.scheduler().offFrame(this);
  arrow_->stop();
}

bool DoubleChance::shown() const { return host_.isShown(table_.screen); }

bool DoubleChance::arrowPending() const { return arrow_->running(); }

platform::Control DoubleChance::cell(int i) const {
  return i >= 0 && i < static_cast<int>(cells_.size()) ? cells_[i] : platform::Control();
}

void DoubleChance::play(const QString& librarySound) {
  if (auto* lib = host_.services().sounds) lib->playFresh(librarySound);
}

void DoubleChance::showTexts() {
  c(QStringLiteral("double_total_bet_txt")).setText(QString::number(board_.total(), 'g', 15));
  c(QStringLiteral("double_balance_txt")).setText(QString::number(balance(), 'f', 2));
  syncGroup();
}

void DoubleChance::syncGroup() {
  g_.double_total_bet = board_.total();
  g_.double_previous_total = board_.previousTotal();
}

void DoubleChance::resetState() {
  // The group itself is put back by the launcher's reset, which runs first.
  countdown_.stop();
  result_.cancel();
  arrow_->stop();
  single_.end();
  row_.end();
  column_.end();
  host_.scheduler().offFrame(this);
  s_ = DoubleChanceState{};
  board_.empty();
  board_.forgetRepeat();
  flight_.reset();
  marks_.newPeriod();
  result_.resetBudget();
  syncGroup();
}

void DoubleChance::showPrintError(const QString& text) {
  if (!shown()) return;
  c(QStringLiteral("double_info_txt")).setText(QStringLiteral("Ticket not printed: %1 (%2)").arg(s_.printingId, text));
}

void DoubleChance::setUp() {
  ++visit_;
  cells_.clear();
  for (int i = 0; i < dc::kCells; ++i) cells_.push_back(c(dc::cellName(i)));
  result_.cancel();  // nothing of an earlier visit asks on
  arrow_->stop();
  flight_.reset();
  s_.creditTaken = false;
  s_.messageScale = 1;
  c(QStringLiteral("double_msg")).setScale(1);

  c(QStringLiteral("player_txt")).setText(QStringLiteral("Welcome"));
  c(QStringLiteral("double_unique_id_txt")).setText(QStringLiteral("Game ID: %1").arg(g_.double_game_count, 0, 'f', 0));
  for (const char* n : {"wheel_arrow", "double_tooltip", "doublewin_popup"}) c(QLatin1String(n)).setVisible(false);
  s_.double_totalwin = 0;
  s_.double_win_recieved = false;
  g_.double_game_rotation_wait = false;
  if (auto* lib = host_.services().sounds) drum6_ = lib->create(QStringLiteral("tripple_wheel"));
  s_.double_rotation = false;
  s_.randNumA_dbl.clear();
  showTexts();
  auto centre = c(QStringLiteral("doubleCenter"));
  centre.stop();
  centre.gotoLook(1);
  auto bonus = c(QStringLiteral("doubleCenter.bonus"));
  bonus.gotoLook(1);
  bonus.setVisible(false);
  single_.end();
  row_.end();
  column_.end();
  for (int k = 1; k <= 4; ++k) c(QStringLiteral("double_wincoin%1").arg(k)).setVisible(false);
  g_.double_fun_coin_value = 1;
  double_coins_enable_fn();
  c(QStringLiteral("double_fun_coin_1")).gotoLook(2);
  double_history_fn();
  board_.forgetRepeat();
  double_initial_loading_fn();
  double_clear_all_funct();
  auto blink = c(QStringLiteral("time_blink"));
  blink.stop();
  blink.gotoLook(1);
  result_.resetBudget();

  c(QStringLiteral("double_print_enable_btn")).gotoLook(host_.state().print_enabled ? 2 : 1);
  c(QStringLiteral("double_print_enable_btn"))
      .on(platform::Input::Press, QStringLiteral("double_print_enable_fn"),
          [this](const auto&) { double_print_enable_fn(); });
  c(QStringLiteral("double_autoclaim_enable_btn")).gotoLook(host_.state().autoClaim_enabled ? 2 : 1);
  c(QStringLiteral("double_autoclaim_enable_btn"))
      .on(platform::Input::Press, QStringLiteral("double_claim_enable_fn"),
          [this](const auto&) { double_claim_enable_fn(); });
  double_setBetMaxvalues(g_.doubles_maxValues, g_.doubles_andarMaxValues, g_.doubles_baharMaxValues);
  c(QStringLiteral("double_closeGame"))
      .on(platform::Input::Press, QStringLiteral("closeFromDouble"), [this](const auto&) { close_doubleGamefN(); });
  // The entry's betting and result request come last, once the limits and the budget are set.
  const int r = countdown_.remaining();
  marks_.newPeriod();
  marks_.skipFrom(r);
  if (r >= table_.reopenFrom) {
    add_betting_double_fn();
    play(QStringLiteral("place_bet_sound"));
  } else {
    remove_betting_double_fn();
    if (r <= table_.askAt) result_.begin();
  }
  syncGroup();
}

void DoubleChance::double_initial_loading_fn() {
  for (int i = 0; i < dc::kCells; ++i) cellLook(i, 1);
  for (int j = 0; j < 10; ++j)
    for (dc::LineKind k : {dc::LineKind::Row, dc::LineKind::Column}) c(dc::Line{k, j}.name()).gotoLook(1);
  board_.empty();
  board_.forgetRepeat();
  showTexts();
  c(QStringLiteral("double_info_txt")).setText(QStringLiteral("Place your bets."));
  if (g_.double_pos_1 >= 0 && g_.double_pos_2 >= 0) {
    const WheelAngles rest = TwinWheels::rest(static_cast<int>(g_.double_pos_1), static_cast<int>(g_.double_pos_2));
    c(QStringLiteral("double_wheel1")).setRotation(rest.tens);
    c(QStringLiteral("double_wheel2")).setRotation(rest.units);
  }
  c(QStringLiteral("double_nextDraw_time1")).setText(shell::am_pm_fun(host_.state().next_draw_time));
  showBar(kBarWidth / table_.period * countdown_.remaining(), false);
}

void DoubleChance::showMessage(const QString& text) {
  auto box = c(QStringLiteral("double_msg"));
  box.setScale(s_.messageScale);
  shell::clips::showMessage(box, QStringLiteral("dynamic"), text);
}

void DoubleChance::close_doubleGamefN() {
  for (int k = 1; k <= 4; ++k) {
    auto coin = c(QStringLiteral("double_wincoin%1").arg(k));
    coin.stop();
    coin.gotoLook(1);
  }
  countdown_.stop();
  single_.end();
  row_.end();
  column_.end();
  host_.scheduler().offFrame(this);
  s_.double_rotation = false;
  remove_betting_double_fn();
  // Nothing of this visit may act once it is left: the re-ask and the pointer delay stop here.
  result_.cancel();
  arrow_->stop();
  host_.stopAllSounds();
  syncGroup();
  host_.show(shell::screens::lobby);
}

bool DoubleChance::startReplyInTable(const QJsonObject& reply) {
  try {
    const shell::ServerReply r(reply);
    const double last = r.number(QStringLiteral("win_position"));
    if (!(last >= 0 && last <= 99 && last == std::floor(last))) return false;
    dc::readHistory(r, QStringLiteral("double_history_andar"), QStringLiteral("double_history_bahar"),
                    QStringLiteral("double_history"), QStringLiteral("history_time"), QStringLiteral("history_bonus"),
                    kHistoryRows);
    return true;
  } catch (const shell::ReplyError&) {
    return false;
  }
}

void installDoubleChance(shell::Host& host) {
  shell::launchers(host);  // the groups and launchers first: the game's countdown hooks into them
  DoubleChance* game = &host.part<DoubleChance>(host);
  shell::GameEntry e = shell::tableEntry(host, QStringLiteral("double"));
  auto resetGroup = e.resetState;
  e.resetState = [resetGroup, game] {
    if (resetGroup) resetGroup();
    game->resetState();
  };
  // A start reply whose result or history lies outside the wheels and the board is unreadable.
  auto take = e.takeStartReply;
  e.takeStartReply = [take](const QJsonObject& reply) {
    return DoubleChance::startReplyInTable(reply) && take && take(reply);
  };
  e.showPrintError = [game](const QString& error) { game->showPrintError(error); };
  host.registerGame(std::move(e));
  host.addScreen(shell::screens::doubles, doubleChanceDesign(), [game] { game->setUp(); });
}

}  // namespace games

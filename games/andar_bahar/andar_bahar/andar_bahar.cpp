// Set-up and state: the screen set-up, opening and closing betting, the history strip, the two
// toggles and leaving the game.
#include "games/andar_bahar/andar_bahar/andar_bahar.h"

#include "games/andar_bahar/andar_bahar/andar_bahar_design.h"
#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"
#include "games/andar_bahar/cards.h"
#include "games/kernel/game_install.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "shell/ticket/number_text.h"

namespace games {

namespace {

const TableSoundNames kSounds{QStringLiteral("sfx_place_bets"),   QStringLiteral("sfx_last_chance"),
                              QStringLiteral("sfx_nomoregames"),  QStringLiteral("ab_btn_snd"),
                              QStringLiteral("ab_select_cn_snd"), QStringLiteral("ab_chipPlace"),
                              QStringLiteral("andar_snd"),        QStringLiteral("bahar_snd"),
                              QStringLiteral("ab_hse_snd"),       QStringLiteral("ab_youwinsn")};

// What Andar Bahar differs in; its identity is the launcher's row "ab".
TimedGameTable abTable() {
  TimedGameTable t;
  t.prefix = QStringLiteral("ab");
  t.positions = kAbPositions;
  t.coins = {5, 10, 50, 100, 500};
  t.stakes.tableLimit = std::numeric_limits<double>::infinity();  // only the positions' own limits
  t.doubling = MultiplyRules{2, MultiplyBalance::PerPosition, false};
  // The JSON true applies; "wait" waits; any other status is left alone but for a refusal whose
  // message is "fail", which leaves.
  t.result.status = ResultStatusTable{ResultAction::Wait, ResultAction::Apply, ResultAction::Ignore,
                                      ResultAction::Ignore, ResultAction::Ignore};
  t.result.leaveOnFailMessage = true;
  t.resync.marks = {30};  // and every whole minute of a period longer than one, set per period
  t.resyncEveryMinute = true;
  t.resyncBelongsToDraw = true;  // a reply from before a restart is the old draw's
  t.resyncClearsTimeFix = true;  // only ever shortened; the marks it jumps over run on the next tick
  t.ticksOnlyWhenShown = true;
  t.periodEndOnlyWhenShown = true;
  t.nextPeriodByTheGame = true;  // the restart after the deal
  t.askStartsNextDraw = false;   // the restart starts it
  t.resultFailureSignsOut = true;
  t.expiredToLogin = true;
  t.lastCallAt = 15;
  t.closeAt = 10;
  t.askAt = 5;
  t.reopenFrom = 11;
  t.refundOnLeave = false;
  t.claimRule = ClaimStatusRule::JsonOnly;
  using K = BetFieldKind;
  t.bet = {{QStringLiteral("uid")},
           {QStringLiteral("game_id")},
           {QStringLiteral("dev")},
           {QStringLiteral("game_play"), K::Value},
           {QStringLiteral("bet_array"), K::CommaList},
           {QStringLiteral("win_array"), K::CommaList},
           {QStringLiteral("a_b_bet"), K::CommaList},
           {QStringLiteral("current_balance")},
           {QStringLiteral("total_bet")},
           {QStringLiteral("print_stat")}};
  return t;
}

}  // namespace

AndarBahar::AndarBahar(shell::Host& host)
    : TimedGame(host, abTable(), host.instance<AbGroup>().ab_timer, QStringLiteral("ab_win_wait")),
      g_(host.instance<AbGroup>()),
      cards_(host, visit_, kSounds) {
  wireDrawCycle();
  QList<double> limits;
  for (const auto& row : ab_positions()) limits << row.limit;
  board_.setLimits(limits);
  wireBetting();
}

AndarBahar::~AndarBahar() = default;

void AndarBahar::wireBetting() {
  const auto& rows = ab_positions();
  for (int i = 0; i < rows.size(); ++i) {
    betting_.add(rows[i].control, platform::Input::Press, [this, i](const auto&) { ab_betting_fn(i); });
    betting_.add(rows[i].control, platform::Input::RightPress, [this, i](const auto&) { ab_remove_bet_fn(i); });
  }
  betting_.add(QStringLiteral("ab_bet_btn"), platform::Input::Press, [this](const auto&) { ab_purchase_ticket_fn(); });
  betting_.add(QStringLiteral("ab_clear_btn"), platform::Input::Press, [this](const auto&) { ab_clear_all_fn(); });
  betting_.add(QStringLiteral("ab_double_btn"), platform::Input::Press, [this](const auto&) { ab_double_fn(); });
  betting_.add(QStringLiteral("ab_repeat_btn"), platform::Input::Press, [this](const auto&) { ab_rebet_fn(); });
  betting_.add(QStringLiteral("ab_claim_btn"), platform::Input::Press, [this](const auto&) { ab_take_Clicked_fn(); });
  cards_.addBettingWirings(betting_);
}

void AndarBahar::resetState() {
  // The group itself is put back by the launcher's reset, which runs first.
  resetCore();
  s_ = AndarBaharState{};
}

void AndarBahar::setUp() {
  visit_.begin();
  // Round state.
  board_.empty();
  board_.forgetRepeat();
  flight_.reset();
  result_.cancel();
  s_ = AndarBaharState{};
  for (auto& chips : coins_) chips.clear();
  // Sounds, cards, banner, music and info buttons, coins.
  cards_.setUp();
  // Texts.
  const auto& st = host_.state();
  control(QStringLiteral("ab_player_txt")).setText(st.user_name);
  control(QStringLiteral("ab_unique_id_txt")).setText(QStringLiteral("Game ID: ") + shell::numberText(st.game_count));
  control(QStringLiteral("ab_Claim_txt")).setText({});
  control(QStringLiteral("ab_total_win_txt")).setText(money(0));
  showTotals();
  // Clips.
  for (const char* clip : {"ab_lastchance", "ab_nomore", "ab_placechips"}) {
    auto m = control(QLatin1String(clip));
    m.stop();
    m.gotoLook(1);
    m.setVisible(false);
  }
  control(QStringLiteral("ab_nxtgame")).setVisible(false);
  auto house = control(QStringLiteral("ab_hsecard"));
  house.setVisible(false);
  house.play(1);
  control(QStringLiteral("ab_letsplay_ab")).setVisible(false);
  auto deal = control(QStringLiteral("ab_ab_notification"));
  deal.stop();
  deal.gotoLook(1);
  deal.setVisible(false);
  control(QStringLiteral("ab_initial_hide")).setVisible(false);
  result_.resetBudget();
  for (int i = 0; i < kAbPositions; ++i) display_ab_coins_fn(i);

  init_andar_bahar_game();

  control(QStringLiteral("ab_back_lobby")).on(platform::Input::Press, QStringLiteral("close"), [this](const auto&) {
    ab_backtolobby_fn();
  });
  wireSwitch(QStringLiteral("ab_print_enable_btn"), host_.state().print_enabled);
  wireSwitch(QStringLiteral("ab_autoclaim_enable_btn"), host_.state().autoClaim_enabled);
}

void AndarBahar::lastCall() {
  auto m = control(QStringLiteral("ab_lastchance"));
  m.setVisible(true);
  m.play(1);
  info(QStringLiteral("Place your bets"));
  cards_.play(TableSound::LastChance);
}

void AndarBahar::closeOfBetting() {
  info(QStringLiteral("No more play !"));
  auto m = control(QStringLiteral("ab_nomore"));
  m.setVisible(true);
  m.play(1);
  disable_betting_ab_fn();
  if (control(QStringLiteral("ab_print_enable_btn")).look() == 1 && !flight_.busy() && board_.total() >= 1)
    ab_purchase_ticket_fn();
  cards_.play(TableSound::NoMoreBets);
}

void AndarBahar::init_andar_bahar_game() {
  ab_displayhistory_fn();
  control(QStringLiteral("ab_DrawTime")).setText(host_.state().next_draw_time);
  // The launcher has just made this period's countdown: the marks start afresh, less those the
  // entry itself stands in for.
  const int r = countdown_.remaining();
  // The seconds show from entry on, not only from the first tick.
  showSeconds(r);
  setDrawMarks();
  marks_.skipFrom(r);
  if (r > 11) {
    info(QStringLiteral("Place your bets"));
    enable_betting_ab_fn();
  } else {
    info(QStringLiteral("No more play !"));
    disable_betting_ab_fn();
    if (r <= 5) result_.begin();
  }
}

void AndarBahar::enable_betting_ab_fn() {
  visit_.tweens().stopEverything();
  emptyBoard();
  betting_.open();
  for (const auto& row : ab_positions()) control(row.control + QStringLiteral(".glow")).play(2);
  cards_.showBetting(true);
  for (const char* card : {"house_card", "andar_card", "bahar_card"}) control(QLatin1String(card)).setVisible(false);
  control(QStringLiteral("ab_initial_hide")).setVisible(false);
  auto m = control(QStringLiteral("ab_placechips"));
  m.setVisible(true);
  m.play(1);
  control(QStringLiteral("ab_nxtgame")).setVisible(false);
  cards_.play(TableSound::BettingOpens);
  showTotals();
}

void AndarBahar::disable_betting_ab_fn() {
  betting_.close();
  cards_.showBetting(false);
}

void AndarBahar::ab_displayhistory_fn() {
  // Places after a missing or unreadable entry keep their looks.
  for (int j = 0; j < 5; ++j) {
    if (j >= g_.ab_history_val.size() || j >= g_.ab_sidehistory_val.size()) return;
    const std::optional<double> card = shell::readNumber(g_.ab_history_val.at(j));
    if (!card || !(*card >= 1)) return;
    const int look = *card > kDeckSize ? kBeyondDeckLook : static_cast<int>(*card);
    if (look != kBeyondDeckLook && !isCard(*card)) return;
    control(QStringLiteral("hist_crd%1").arg(j)).gotoLook(look);
    const std::optional<double> side = shell::readNumber(g_.ab_sidehistory_val.at(j));
    control(QStringLiteral("hist_side%1").arg(j)).gotoLook(side && *side == 2 ? 2 : 1);
  }
}

void AndarBahar::ab_backtolobby_fn() { leaveToLobby(); }

void installAndarBahar(shell::Host& host) {
  auto game = std::make_shared<AndarBahar>(host);
  registerTimedGame(host, abTable().prefix, game->gameTable().screen(), game, andarBaharDesign());
}

}  // namespace games

// Screen and state: the screen set-up, shutting the table, leaving it for the lobby or, after a
// failure, under a pop-up for the login screen.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_definition.h"

#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_design.h"
#include "shell/host/screens.h"

namespace games {

namespace {

// Filled by position, so the order must follow the fields of TableSoundNames. One card sound
// serves two of them.
const TableSoundNames kSounds{
    QStringLiteral("sfx_place_bets"),    QStringLiteral("abc_snd_lastChance"),    QStringLiteral("abc_snd_nomore"),
    QStringLiteral("ab_btn_snd"),        QStringLiteral("abc_snd_chipSelection"), QStringLiteral("ab_chipPlace"),
    QStringLiteral("abc_snd_cardSwipe"), QStringLiteral("abc_snd_cardSwipe"),     QStringLiteral("ab_hse_snd"),
    QStringLiteral("ab_youwinsn")};

}  // namespace

// Members are built in the order the class declares them, not the order written here: visit_ must
// stay declared ahead of cards_, which is handed it.
AndarBaharClassic::AndarBaharClassic(shell::Host& host)
    : host_(host),
      visit_(host.scheduler(), [this] { return shown(); }),
      cards_(host, visit_, kSounds),
      betting_(host),
      countdown_(host.scheduler(), QStringLiteral("abc_timer")) {
  countdown_.setHandlers([this](int left) { abc_display_timer_fn(left); }, [this] { abc_complete_timer_fn(); });
  wire();
}

AndarBaharClassic::~AndarBaharClassic() {
  // socket_ may still be null, as on a table that was never entered.
  if (socket_) socket_->close();
}

bool AndarBaharClassic::shown() const { return host_.isShown(screens::abc); }

void AndarBaharClassic::wire() {
  for (int side : {classic::Andar, classic::Bahar}) {
    const auto s = static_cast<classic::Side>(side);
    // The main boxes sit on betting_ and the panel boxes on a switch per round, so Enable_betting
    // can open one panel without the other. The handlers pass no round; add_Bet_abc takes it from
    // Game_Round.
    betting_.add(sideName(side), platform::Input::Press, [this, s](const auto&) { add_Bet_abc(s, ClassicBox::Main); });
    round1_.add(QStringLiteral("Bet_Round1.") + sideName(side), platform::Input::Press,
                [this, s](const auto&) { add_Bet_abc(s, ClassicBox::Panel); });
    round2_.add(QStringLiteral("Bet_Round2.") + sideName(side), platform::Input::Press,
                [this, s](const auto&) { add_Bet_abc(s, ClassicBox::Panel); });
  }
  betting_.add(QStringLiteral("Btn_Clear"), platform::Input::Press, [this](const auto&) { Bet_Clear_ABC(); });
  betting_.add(QStringLiteral("Btn_Double"), platform::Input::Press, [this](const auto&) { Bet_Double_ABC(); });
  cards_.addBettingWirings(betting_);
  // The close buttons have their own switch because they are shut in round 2 while betting_ is
  // open.
  for (const char* name : {"abc_Clos_btn", "abc_Clos_btn1"})
    closers_.add(QLatin1String(name), platform::Input::Press, [this](const auto&) { abc_close_game(); });
}

// Runs on each entry. State is reset first, then the display is drawn from it, and the server is
// contacted last, when the table is ready to show what comes back.
void AndarBaharClassic::setUp() {
  // A table left behind (another screen shown from a handler) is shut before the new entry.
  if (!shut_) abc_closing();
  visit_.begin();
  ++entry_;
  shut_ = false;
  // 1
  host_.stopAllSounds();
  for (const char* popup : {"insufficient_balance", "ab_game_unavailable", "ab_network_error", "ab_youwin"})
    control(QLatin1String(popup)).setVisible(false);
  control(QStringLiteral("Round_Msg")).gotoLook(1);
  // 3, 4: the record's handshake flags live with the table's fields.
  s_ = ClassicState{};
  // These members live outside ClassicState, so the assignment above does not reset them.
  initReplied_ = false;
  chips_ = {};
  countdown_.stop();
  marks_.set({});
  watchdog_ = zeroEnd_ = 0;
  // 2
  control(QStringLiteral("Txt_Player")).setText(QStringLiteral("Welcome, ") + host_.state().user_name);
  // Shows abc_total_bet, so it must come after the reset of s_. The balance belongs to the host's
  // state and carries over from before the entry.
  showTotals();
  control(QStringLiteral("Txt_Total_Win")).setText(money(0));
  control(QStringLiteral("Txt_Timer")).setText({});
  // 5, 7, and the cards and buttons of 3 and 8.
  cards_.setUp();
  // 6
  Initial_ABC();
  // 8
  control(QStringLiteral("Btn_Clear")).setVisible(false);
  control(QStringLiteral("Btn_Double")).setVisible(false);
  openInsufficient();
  // 10
  closers_.open();
  for (const char* popup : {"ab_network_error", "ab_game_unavailable"})
    control(QLatin1String(popup)).on(platform::Input::Press, QStringLiteral("abc_popup"), [this](const auto&) {
      backToLogin();
    });
  // 9: both at once; the server's first phase state is awaited from here.
  awaitMessage();
  abc_accessServer_fn();
  abc_connect();
}

// Zeroes the stakes and clears the boxes and history clips. It neither refunds anything nor
// changes abc_total_bet, so a caller that needs those settled must do it separately.
void AndarBaharClassic::Initial_ABC() {
  control(QStringLiteral("Round_Msg")).gotoLook(1);
  for (int side : {classic::Andar, classic::Bahar}) {
    s_.main[side] = 0;
    const QString box = sideName(side);
    control(box + QStringLiteral(".small_glow")).gotoLook(1);
    control(box + QStringLiteral(".big_glow")).gotoLook(1);
    control(box + QStringLiteral(".Bet")).setText({});
    removeCoin(side);
  }
  control(QStringLiteral("Bet_Round1.Top.Head")).setText(QStringLiteral("ROUND 1 (5 cards)"));
  control(QStringLiteral("Bet_Round2.Top.Head")).setText(QStringLiteral("ROUND 2 (Remaining)"));
  for (int round : {1, 2}) {
    for (int side : {classic::Andar, classic::Bahar}) {
      // Zeroed before the call because showPanelBox draws from this value. Rounds count from 1 and
      // the array from 0.
      s_.round[round - 1][side] = 0;
      showPanelBox(round, side);
    }
    control(QStringLiteral("Bet_Round%1.glow").arg(round)).gotoLook(1);
  }
  for (const char* clip : {"History_Glow", "hist_crd4", "hist_side4"}) control(QLatin1String(clip)).setVisible(false);
  for (int i = 0; i < 4; ++i) {
    control(QStringLiteral("hist_crd%1").arg(i)).setVisible(false);
    control(QStringLiteral("hist_side%1").arg(i)).setVisible(false);
  }
}

// The common way out for the close buttons, the failure pop-ups and a new entry over an open
// table. It may run twice in a row: backToLogin calls it again after shutWith has already done so.
void AndarBaharClassic::abc_closing() {
  host_.stopAllSounds();
  // Tweens, delayed calls (the round message's among them), the watchdog and the count-up.
  visit_.end();
  // The tasks ended with the visit, so only their ids are left to forget.
  watchdog_ = zeroEnd_ = 0;
  cards_.stopCountUp();
  cards_.clearFlyingCards();
  // Also while it is still connecting: a shut table never sends the token afterwards.
  if (socket_) socket_->close();
  // This closes the close buttons too, which leaves a pop-up as the way off a table that failed.
  Disable_betting();
  countdown_.stop();
  s_.dealing = false;
  // From here live() is false, so bets, Clear, Double and further failures are ignored until setUp
  // runs again.
  shut_ = true;
}

void AndarBaharClassic::abc_close_game() {
  abc_closing();
  host_.show(shell::screens::lobby);
}

void AndarBaharClassic::shutWith(Popup popup) {
  // The first failure wins: a later one finds the table shut and cannot put a second pop-up over
  // the first.
  if (!live()) return;
  abc_closing();
  auto p = control(popup == Popup::NetworkError ? QStringLiteral("ab_network_error")
                                                : QStringLiteral("ab_game_unavailable"));
  // The screen itself stays up. The press handlers that setUp put on both pop-ups lead on to
  // backToLogin.
  p.setVisible(true);
}

void AndarBaharClassic::backToLogin() {
  // Tests shown() and not live(), because shutWith has already shut the table by the time a pop-up
  // can be pressed.
  if (!shown()) return;
  abc_closing();
  host_.show(shell::screens::login);
}

void AndarBaharClassic::showPlayClip(const QString& name, int from) {
  auto m = control(name);
  m.setVisible(true);
  m.play(from);
}

void installAndarBaharClassic(shell::Host& host) {
  // The screen's callback keeps this plain pointer, so the instance held by the host must last as
  // long as the screen does.
  AndarBaharClassic* table = &host.instance<AndarBaharClassic>(host);
  host.addScreen(screens::abc, andarBaharClassicDesign(), [table] { table->setUp(); });
}

}  // namespace games

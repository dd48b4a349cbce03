// Betting: opening and closing it per round, stakes on the main and round boxes with their limit,
// the chip of a main box, Clear and Double of the open round, and the insufficient-balance pop-up.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"

#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_design.h"

namespace games {

using classic::Andar;
using classic::Bahar;

// Opens the main boxes for either round but only that round's panel. Game_Round must agree with
// the round passed here, since the bet handlers book stakes by that field.
void AndarBaharClassic::Enable_betting(int round) {
  betting_.open();
  for (int side : {Andar, Bahar}) {
    control(sideName(side) + QStringLiteral(".small_glow")).play(2);
    control(sideName(side) + QStringLiteral(".big_glow")).gotoLook(1);
  }
  cards_.showBetting(true);
  // Hidden until add_Bet_abc places a stake, so a phase starts with nothing to clear or double.
  control(QStringLiteral("Btn_Clear")).setVisible(false);
  control(QStringLiteral("Btn_Double")).setVisible(false);
  control(QStringLiteral("Bet_Round1.Top")).gotoLook(round == 1 ? 2 : 1);
  control(QStringLiteral("Bet_Round2.Top")).gotoLook(round == 1 ? 1 : 2);
  control(QStringLiteral("Bet_Round%1.glow").arg(round)).play(2);
  if (round == 1) {
    round2_.close();
    round1_.open();
    closers_.open();
  } else {
    round1_.close();
    round2_.open();
    // During round 2 the table cannot be left by its close buttons; round 1 opens them again.
    closers_.close();
  }
}

// Undoes Enable_betting for both rounds at once, so callers need not know which one was open.
// Stakes and balance are left alone.
void AndarBaharClassic::Disable_betting() {
  betting_.close();
  round1_.close();
  round2_.close();
  closers_.close();
  control(QStringLiteral("Btn_Clear")).setVisible(false);
  control(QStringLiteral("Btn_Double")).setVisible(false);
  for (int round : {1, 2}) {
    control(QStringLiteral("Bet_Round%1.Top").arg(round)).gotoLook(1);
    control(QStringLiteral("Bet_Round%1.glow").arg(round)).gotoLook(1);
  }
  for (int side : {Andar, Bahar}) {
    control(sideName(side) + QStringLiteral(".small_glow")).gotoLook(1);
    control(sideName(side) + QStringLiteral(".big_glow")).gotoLook(1);
  }
  cards_.showBetting(false);
}

// Books one coin on a side. Whichever box was pressed, both the main box and the open round's
// panel grow, so main[side] stays the sum of the side's two rounds.
void AndarBaharClassic::add_Bet_abc(classic::Side side, ClassicBox box) {
  if (!live()) return;
  const double coin = cards_.coinValue();
  // Checked ahead of the box limit, so a player short of the coin sees the pop-up even on a full
  // box.
  if (balance() < coin) {
    showInsufficient();
    return;
  }
  const int r = s_.Game_Round == 1 ? 0 : 1;
  // A press on the main box is measured against both rounds' stakes, a press on the panel against
  // this round's alone.
  const double held = box == ClassicBox::Main ? s_.main[side] : s_.round[r][side];
  // Reaching the limit exactly is allowed: 49990 held takes a coin of 10 but not one of 20. A
  // refused coin changes nothing and shows no message.
  if (held + coin > kBoxLimit) return;
  balance() -= coin;
  s_.abc_total_bet += coin;
  control(QStringLiteral("Btn_Clear")).setVisible(true);
  control(QStringLiteral("Btn_Double")).setVisible(true);
  s_.main[side] += coin;
  showBox(side);
  s_.round[r][side] += coin;
  showPanelBox(r + 1, side);
  showTotals();
  control(QStringLiteral("Txt_Total_Win")).setText(money(0));
  // A new stake takes the previous win off the display and out of the state.
  s_.abc_win_amount = 0;
  cards_.play(TableSound::ChipPlaced);
}

void AndarBaharClassic::Bet_Clear_ABC() {
  if (!live()) return;
  control(QStringLiteral("Btn_Clear")).setVisible(false);
  control(QStringLiteral("Btn_Double")).setVisible(false);
  const int r = s_.Game_Round == 1 ? 0 : 1;
  for (int side : {Andar, Bahar}) {
    // Read before the panel is zeroed below, since the refund, the total and the main box all
    // depend on it. With 100 staked in round 1 and 50 in round 2, clearing in round 2 returns 50
    // and leaves 100 in the main box.
    const double stake = s_.round[r][side];
    balance() += stake;
    s_.abc_total_bet -= stake;
    // Round 2 keeps round 1's stakes in the main box.
    s_.main[side] = r == 0 ? 0 : s_.main[side] - stake;
    showBox(side);
    s_.round[r][side] = 0;
    showPanelBox(r + 1, side);
  }
  showTotals();
  s_.abc_win_amount = 0;
  control(QStringLiteral("Txt_Total_Win")).setText(money(0));
}

void AndarBaharClassic::Bet_Double_ABC() {
  if (!live()) return;
  const int r = s_.Game_Round == 1 ? 0 : 1;
  // Doubling costs as much again as the open round already holds, so this sum is also the price
  // checked against the balance.
  const double total = s_.round[r][Andar] + s_.round[r][Bahar];
  if (total > 0 && total <= balance()) {
    for (int side : {Andar, Bahar}) {
      const double stake = s_.round[r][side];
      // Each side is judged by itself: 25000 doubles to exactly 50000, while 30000 would make
      // 60000 and stays as it is, even if the other side doubles.
      if (!(stake > 0) || 2 * stake > kBoxLimit) continue;
      balance() -= stake;
      s_.abc_total_bet += stake;
      s_.round[r][side] = 2 * stake;
      showPanelBox(r + 1, side);
      // In round 2 only the added stake goes on top. With 100 from round 1 and 50 from round 2,
      // the panel becomes 100 and the main box 150.
      s_.main[side] = r == 0 ? 2 * stake : s_.main[side] + stake;
      showBox(side);
    }
  } else {
    showInsufficient();
  }
  showTotals();
  s_.abc_win_amount = 0;
  control(QStringLiteral("Txt_Total_Win")).setText(money(0));
}

void AndarBaharClassic::showBox(int side) {
  const double v = s_.main[side];
  control(sideName(side) + QStringLiteral(".Bet")).setText(v > 0 ? QString::number(v, 'f', 0) : QString());
  display_abc_coins_fn(side);
}

// round must be 1 or 2, as it picks both the array row and the control name. An empty box shows no
// text and look 1, a staked one its amount and look 2.
void AndarBaharClassic::showPanelBox(int round, int side) {
  const double v = s_.round[round - 1][side];
  const QString box = QStringLiteral("Bet_Round%1.").arg(round) + sideName(side);
  control(box + QStringLiteral(".Bet")).setText(v > 0 ? QString::number(v, 'f', 0) : QString());
  control(box + QStringLiteral(".base")).gotoLook(v > 0 ? 2 : 1);
  control(box + QStringLiteral(".ab_base")).gotoLook(v > 0 ? 2 : 1);
}

void AndarBaharClassic::display_abc_coins_fn(int side) {
  // The old chip goes first, so a box carries at most one, chosen by the side's whole stake, and a
  // box cleared to 0 ends up bare.
  removeCoin(side);
  const double v = s_.main[side];
  if (!(v > 0)) return;
  platform::Node* box = control(sideName(side)).node();
  if (!box) return;
  chips_[side] = addCoinItem(*box, classicChipLook(v));
}

void AndarBaharClassic::removeCoin(int side) {
  // The QPointer turns null if the node was destroyed elsewhere, for instance with its parent, so
  // this never deletes twice, and deleting null does nothing.
  delete chips_[side].data();
  chips_[side] = nullptr;
}

void AndarBaharClassic::showTotals() {
  control(QStringLiteral("Txt_Total_Bet")).setText(money(s_.abc_total_bet));
  control(QStringLiteral("Txt_Balance1")).setText(money(balance()));
  control(QStringLiteral("Txt_Balance2")).setText(money(balance()));
}

// The pop-up plays in to look 10 and waits there for its button; out from 11, at rest on 1.
void AndarBaharClassic::openInsufficient() {
  auto popup = control(QStringLiteral("insufficient_balance"));
  popup.stop();
  popup.gotoLook(1);
  popup.setVisible(false);
  platform::Node* n = popup.node();
  if (!n) return;
  n->setLookAction(kInsufficientShownLook,
                   platform::LookAction{true, false, [this](platform::Node&) {
                                          // The button gets its handler only once the pop-up
                                          // reaches this look, so a press while it is still
                                          // playing in does nothing.
                                          control(QStringLiteral("insufficient_balance.insuf"))
                                              .on(platform::Input::Press, QStringLiteral("Hide_this"),
                                                  [this](const auto&) {
                                                    auto p = control(QStringLiteral("insufficient_balance"));
                                                    // The handler removes itself before the pop-up plays
                                                    // out, so a second press cannot restart the closing.
                                                    // The next showing attaches it again.
                                                    control(QStringLiteral("insufficient_balance.insuf"))
                                                        .off(platform::Input::Press, QStringLiteral("Hide_this"));
                                                    p.play(kInsufficientShownLook + 1);
                                                  });
                                        }});
  // Back to look 1 after the last look, ready for showInsufficient to play from 2 again.
  n->setLookAction(kInsufficientLooks,
                   platform::LookAction{true, true, [](platform::Node& node) { node.gotoLook(1); }});
}

void AndarBaharClassic::showInsufficient() {
  auto popup = control(QStringLiteral("insufficient_balance"));
  popup.setVisible(true);
  popup.play(2);
}

}  // namespace games

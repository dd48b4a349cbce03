// Board and stakes: the 120 cells and 20 lines, held presses, removal, the pointer's highlight
// and tooltip, coins, Clear, Double, Triple, Repeat, the random picks, betting open and closed.
#include "games/number_wheels/double_chance/double_chance.h"

#include "shell/clips/message_box.h"

#include <QRandomGenerator>

#include <cmath>

namespace games {

using platform::Input;

namespace {
// The names the pointer handlers are attached under; hideLineMouseOver takes its own handler off
// again by the same name.
const QString kStopSingle = QStringLiteral("stopDouble_single_timer_betting");
const QString kHideCell = QStringLiteral("hide_mouse_over1");
const QString kStopLine = QStringLiteral("stop_double_line_betting");
const QString kHideLine = QStringLiteral("hide_line_mouse_over1");
// The same seven counts name the doublRand_ buttons in the screen design, so a count changed in
// one list has to be changed in the other.
const int kRandomPicks[] = {5, 10, 15, 20, 25, 50, 75};
}  // namespace

// Registers the betting handlers with betting_, which add_betting_double_fn opens and
// remove_betting_double_fn closes. The out and release handlers are not among them: a press or a
// hover attaches those to its own control.
void DoubleChance::wireBetting() {
  for (int i = 0; i < dc::kCells; ++i) {
    const QString name = dc::cellName(i);
    betting_.add(name, Input::Press, [this, i](const platform::InputEvent& ev) { add_double_coin_fn(i, ev.stagePos); });
    betting_.add(name, Input::RightPress, [this, i](const auto&) { doublFun_betRemoving(i); });
    betting_.add(name, Input::Over, [this, i](const platform::InputEvent& ev) { mouseover_fn1(i, ev.stagePos); });
  }
  for (int j = 0; j < 10; ++j)
    for (dc::LineKind k : {dc::LineKind::Row, dc::LineKind::Column}) {
      // Captured by value below, since the handlers run long after this loop's variable is gone.
      const dc::Line line{k, j};
      betting_.add(line.name(), Input::Press, [this, line](const auto&) { lineBet(line); });
      betting_.add(line.name(), Input::RightPress, [this, line](const auto&) { lineBetRemoving(line); });
      betting_.add(line.name(), Input::Over, [this, line](const auto&) { lineMouseOver(line); });
    }
  for (int v : table_.coins)
    betting_.add(QStringLiteral("double_fun_coin_%1").arg(v), Input::Click,
                 [this, v](const auto&) { double_fun_coin_select_fn(v); });
  betting_.add(QStringLiteral("double_buy_btn"), Input::Press, [this](const auto&) { double_bet_ok_fn(); });
  betting_.add(QStringLiteral("double_previous_btn"), Input::Click, [this](const auto&) { double_previous_bet_fn(); });
  betting_.add(QStringLiteral("double_clear_btn"), Input::Press, [this](const auto&) { double_clear_all_fn(); });
  betting_.add(QStringLiteral("double_double_btn"), Input::Press, [this](const auto&) { double_double_bet_fn(); });
  betting_.add(QStringLiteral("double_tripple_btn"), Input::Press, [this](const auto&) { double_triple_bet_fn(); });
  betting_.add({}, Input::Press, [this](const auto&) { OnStageClick1(); });
  // Return and the keypad's Enter are two different keys in Qt, so both are tested.
  betting_.add(QStringLiteral("double_claim_txt"), Input::KeyDown, [this](const platform::InputEvent& ev) {
    if (shown() && (ev.key == Qt::Key_Return || ev.key == Qt::Key_Enter))
      double_claim_fn(control(QStringLiteral("double_claim_txt")).text());
  });
  betting_.add(QStringLiteral("double_claim_btn"), Input::Press,
               [this](const auto&) { double_claim_fn(control(QStringLiteral("double_claim_txt")).text()); });
  for (int n : kRandomPicks)
    betting_.add(QStringLiteral("doublRand_%1").arg(n), Input::Click,
                 [this, n](const auto&) { doublRandPick_function(n); });
}

// Puts the coins at rest first and then lights the chosen one; the other way round the chosen coin
// would go dark as well. The value is a double, and arg writes 10 as "10", so it still forms the
// control's name.
void DoubleChance::add_betting_double_fn() {
  betting_.open();
  double_coins_enable_fn();
  control(QStringLiteral("double_fun_coin_%1").arg(g_.double_fun_coin_value)).gotoLook(2);
}

// The core calls this through closeBetting. Besides closing the handlers it clears what belongs to
// the betting just ended: the win pop-up and its total, the held presses, the lit coin and the
// tooltip.
void DoubleChance::remove_betting_double_fn() {
  control(QStringLiteral("doublewin_popup")).setVisible(false);
  s_.double_totalwin = 0;
  betting_.close();
  // A press still held at this moment repeats on its own and not through betting_, so it would go
  // on staking after the close unless it is ended here.
  single_.end();
  row_.end();
  column_.end();
  for (int v : table_.coins) control(QStringLiteral("double_fun_coin_%1").arg(v)).gotoLook(1);
  control(QStringLiteral("double_tooltip")).setVisible(false);
}

void DoubleChance::double_coins_enable_fn() {
  // The coins' clicks are betting's own: they answer exactly while betting is open.
  for (int v : table_.coins) control(QStringLiteral("double_fun_coin_%1").arg(v)).gotoLook(1);
}

void DoubleChance::double_fun_coin_select_fn(int value) {
  for (int v : table_.coins) control(QStringLiteral("double_fun_coin_%1").arg(v)).gotoLook(v == value ? 2 : 1);
  g_.double_fun_coin_value = value;
}

// Look 2 shows the stake even when it is 0, and the other looks blank it. The 15 digits keep large
// stakes plain: with the default six, 1000000 would read 1e+06.
void DoubleChance::cellLook(int i, int look) {
  auto cl = cell(i);
  cl.gotoLook(look);
  cl.child(QStringLiteral("no_txt")).setText(dc::cellLabel(i));
  cl.child(QStringLiteral("value_txt")).setText(look == 2 ? QString::number(board_.at(i).value, 'g', 15) : QString());
}

// Shows a cell whose stake has just been accepted, and takes down the last notice with it. A
// notice that should stay must therefore be shown after this call.
void DoubleChance::doublecoindisplay_fn11(int i) {
  cellLook(i, 2);
  shell::clips::hideMessage(control(QStringLiteral("double_msg")));
}

void DoubleChance::tableLimitMessage() {
  // The first table-limit notice of a visit halves the box, and it stays so for the visit.
  s_.messageScale = 0.5;
  // Format 'f' without decimals keeps a large limit from being written with an exponent.
  showMessage(QStringLiteral("Maximum allowed = %1").arg(table_.stakes.tableLimit, 0, 'f', 0));
}

// Puts one coin of the chosen value on a cell. Single presses, line ticks and random picks all
// come through here, so they share the same stake rule; a refused stake leaves the cell's look as
// it was.
void DoubleChance::doubleBettingfN(int i) {
  const double coin = g_.double_fun_coin_value;
  const StakeOutcome out = board_.stake(i, coin, balance());
  if (out == StakeOutcome::Placed) {
    doublecoindisplay_fn11(i);
    showTexts();
    return;
  }
  stakeRefused(out);
}

// The tip stands at s_.pointer, which a press or a hover on a cell sets beforehand. The win shown
// is stake times factor: 5 on a number reads 500, 5 on a digit reads 50.
void DoubleChance::showTooltip(int i) {
  const double v = board_.at(i).value;
  auto tip = control(QStringLiteral("double_tooltip"));
  tip.child(QStringLiteral("tool_no")).setText(dc::cellLabel(i));
  tip.child(QStringLiteral("tool_play")).setText(QString::number(v, 'g', 15));
  tip.child(QStringLiteral("tool_win")).setText(QString::number(v * dc::cellWinFactor(i), 'g', 15));
  tip.setX(s_.pointer.x());
  tip.setY(s_.pointer.y());
  tip.setVisible(true);
}

void DoubleChance::wireCellOut(int i) {
  cell(i).on(Input::Out, kHideCell, [this, i](const auto&) { hide_mouse_over1(i); });
}

// The cell and the pointer position are stored before the press begins, because
// double_single_timer_fn takes no arguments and reads both from the state.
void DoubleChance::add_double_coin_fn(int i, QPointF at) {
  s_.double_single_object = i;
  s_.pointer = at;
  single_.begin([this] { double_single_timer_fn(); });
  control(QStringLiteral("double_info_txt")).setText({});
  // Leaving the cell ends the press as letting go does; otherwise the coins would keep falling on
  // a cell the pointer is no longer over.
  for (Input type : {Input::Out, Input::Release})
    cell(i).on(type, kStopSingle, [this](const auto&) { stopDouble_single_timer_betting(); });
}

void DoubleChance::double_single_timer_fn() {
  const int i = s_.double_single_object;
  // The index is -1 until a first press has set it.
  if (i < 0 || i >= dc::kCells) return;
  // The sound depends on the balance alone, while the stake is tried in any case, so that a
  // refusal can bring up its notice.
  if (g_.double_fun_coin_value <= balance()) sounds_.playFresh(QStringLiteral("tripple_coin"));
  doubleBettingfN(i);
  // True also when this coin was refused but the cell holds an earlier stake.
  if (board_.at(i).value > 0) {
    showTooltip(i);
    wireCellOut(i);
  }
}

void DoubleChance::stopDouble_single_timer_betting() { single_.end(); }

HeldPress& DoubleChance::held(dc::LineKind kind) { return kind == dc::LineKind::Row ? row_ : column_; }

void DoubleChance::lineBet(const dc::Line& line) {
  // A line needs the balance strictly above the coin; a cell does not.
  if (!(balance() - g_.double_fun_coin_value > 0)) return;
  control(line.name()).gotoLook(2);
  (line.kind == dc::LineKind::Row ? s_.double_row_object : s_.double_column_object) = line;
  // The tick keeps its own copy of the line, as it outlives the reference passed in.
  held(line.kind).begin([this, line] { lineTick(line); });
  for (Input type : {Input::Release, Input::Out})
    control(line.name()).on(type, kStopLine, [this, kind = line.kind](const auto&) { stopLine(kind); });
}

// Row 4 stakes 40, 41 up to 49; column 4 stakes 4, 14 up to 94. The ten cells are staked one by
// one, so a line can end up partly covered when some of them are refused.
void DoubleChance::lineTick(const dc::Line& line) {
  if (g_.double_fun_coin_value <= balance()) sounds_.playFresh(QStringLiteral("tripple_coin"));
  for (int n : line.numbers()) doubleBettingfN(dc::numberCell(n));
}

void DoubleChance::stopLine(dc::LineKind kind) { held(kind).end(); }

void DoubleChance::doublFun_betRemoving(int i) {
  // Ended first, or a left press still held would put coins back while the stake is being taken
  // off.
  single_.end();
  s_.double_single_object = i;
  double_betRemoving_fn(i);
}

void DoubleChance::lineBetRemoving(const dc::Line& line) {
  held(line.kind).end();
  (line.kind == dc::LineKind::Row ? s_.double_row_object : s_.double_column_object) = line;
  // The button goes dark at once, since the line no longer counts as fully staked; the cells are
  // redrawn one at a time below.
  control(line.name()).gotoLook(1);
  for (int n : line.numbers()) double_betRemoving_fn(dc::numberCell(n));
}

void DoubleChance::double_betRemoving_fn(int i) {
  // When nothing was taken back, neither the cell nor the totals need drawing again.
  if (!board_.takeBack(i, balance())) return;
  cellLook(i, 2);  // stays lit, showing 0, until the pointer leaves it
  showTexts();
}

// Lights the cell under the pointer whether or not it is staked, and attaches the handler that
// puts it back. The tooltip appears just for a staked cell.
void DoubleChance::mouseover_fn1(int i, QPointF at) {
  s_.pointer = at;
  cellLook(i, 2);
  wireCellOut(i);
  if (board_.at(i).value > 0) showTooltip(i);
}

void DoubleChance::hide_mouse_over1(int i) {
  control(QStringLiteral("double_tooltip")).setVisible(false);
  // A staked cell stays lit after the pointer has gone, which is how the player sees the stakes.
  if (board_.at(i).value <= 0) cellLook(i, 1);
}

void DoubleChance::lineMouseOver(const dc::Line& line) {
  auto button = control(line.name());
  // A button already lit, by a press or because its whole line is staked, is left alone and gets
  // no further out handler.
  if (button.look() != 1) return;
  button.gotoLook(2);
  for (int n : line.numbers()) cellLook(dc::numberCell(n), 2);
  button.on(Input::Out, kHideLine, [this, line](const auto&) { hideLineMouseOver(line); });
}

// Undoes the highlight except where stakes lie. With 40 to 48 staked and 49 empty, 49 and the row
// button go dark; with all ten staked the button stays lit.
void DoubleChance::hideLineMouseOver(const dc::Line& line) {
  bool allStaked = true;
  for (int n : line.numbers()) {
    const int i = dc::numberCell(n);
    if (board_.at(i).value <= 0) {
      cellLook(i, 1);
      allStaked = false;
    }
  }
  auto button = control(line.name());
  if (!allStaked) button.gotoLook(1);
  button.off(Input::Out, kHideLine);
}

// A press with nothing staked puts every highlight back to rest; once a stake lies on the board it
// does nothing.
void DoubleChance::OnStageClick1() {
  if (board_.total() <= 0) double_clear_all_funct();
}

void DoubleChance::double_clear_all_fn() {
  // clear is given the balance and must run while the stakes are still there;
  // double_clear_all_funct then empties the board without touching the balance.
  board_.clear(balance(), flight_);
  showTexts();
  double_clear_all_funct();
}

void DoubleChance::double_clear_all_funct() {
  board_.empty();
  for (int i = 0; i < dc::kCells; ++i) cellLook(i, 1);
  for (int j = 0; j < 10; ++j)
    for (dc::LineKind k : {dc::LineKind::Row, dc::LineKind::Column}) control(dc::Line{k, j}.name()).gotoLook(1);
  showTexts();
}

void DoubleChance::multiplyBoard(int factor) {
  // A copy, so that the factor set here does not stay behind in the table's own rules.
  MultiplyRules rules = table_.doubling;
  rules.factor = factor;
  // Kept to tell afterwards which cells changed: one going from 5 to 10 is redrawn, one still at 0
  // is not lit.
  const QList<double> before = board_.stakes();
  const DoubleOutcome out = board_.multiply(rules, balance());
  if (out.kind == DoubleOutcome::TableLimit) {
    tableLimitMessage();
    return;
  }
  // In the board's visiting order: a refused cell shows its notice, a multiplied one hides it.
  for (int i : rules.order) {
    if (out.refused.contains(i))
      double_displayDrawlimit();
    else if (board_.at(i).value != before.at(i))
      doublecoindisplay_fn11(i);
  }
  showTexts();
}

void DoubleChance::double_set_rebet_fn(const QList<double>& sent) {
  board_.rememberForRepeat(sent);
  syncGroup();
}

void DoubleChance::double_previous_bet_fn() {
  // Repeat needs an empty board and at least 11 left on the countdown: 11 passes, 10 does not.
  if (countdown_.remaining() < 11 || board_.total() != 0) return;
  const RepeatOutcome out = board_.repeat(balance());
  if (!out.done) return;
  for (int i = 0; i < dc::kCells; ++i)
    if (board_.at(i).value > 0) doublecoindisplay_fn11(i);
  // After the loop, since doublecoindisplay_fn11 hides the message box and would wipe this notice.
  if (!out.refused.isEmpty()) double_displayDrawlimit();
  showTexts();
}

// Takes back the stakes on the hundred numbers; those on the Andar and Bahar digits stay where
// they are.
void DoubleChance::clearAllBets() {
  for (int n = 0; n < 100; ++n) {
    board_.takeBack(dc::numberCell(n), balance());
    cellLook(dc::numberCell(n), 1);
  }
  showTexts();
}

// Replaces the stakes on numbers with a fresh pick, so pressing a second time does not add to the
// first.
void DoubleChance::doublRandPick_function(int count) {
  clearAllBets();
  s_.randNumA_dbl.clear();
  for (int n = 0; n < 100; ++n) s_.randNumA_dbl << n;
  selectRandomNumbers(count);
}

void DoubleChance::selectRandomNumbers(int count) {
  // The host may supply its own random source; without one Qt's global generator gives values from
  // 0 up to but not including 1.
  auto random = host_.services().random;
  if (!random) random = [] { return QRandomGenerator::global()->generateDouble(); };
  // A number the stake rule refuses is not drawn again: the picks are N distinct numbers.
  for (int k : pickDistinct(count, static_cast<int>(s_.randNumA_dbl.size()), random)) {
    // pickDistinct yields positions in the pool, which are turned into numbers here. One coin goes
    // on each pick.
    doubleBettingfN(dc::numberCell(s_.randNumA_dbl.at(k)));
  }
  s_.randNumA_dbl.clear();
}

void DoubleChance::double_setBetMaxvalues(const QList<double>& numbers, const QList<double>& andar,
                                          const QList<double>& bahar) {
  // Limits go in by first cell and count: Andar from 0, Bahar from 10, numbers from 20. The
  // parameters come in another order, numbers first.
  board_.setLimits(andar, dc::kAndar, 10);
  board_.setLimits(bahar, dc::kBahar, 10);
  board_.setLimits(numbers, dc::kNumbers, 100);
}

// A list the reply did not bring is skipped, so those cells keep the limits they had.
void DoubleChance::double_setBetMaxvalues(const dc::Limits& limits) {
  if (limits.andar) board_.setLimits(*limits.andar, dc::kAndar, 10);
  if (limits.bahar) board_.setLimits(*limits.bahar, dc::kBahar, 10);
  if (limits.numbers) board_.setLimits(*limits.numbers, dc::kNumbers, 100);
}

void DoubleChance::double_displayDrawlimit() { showMessage(QStringLiteral("Draw limit reached.")); }

}  // namespace games

#pragma once
// What Jeeto Joker, 16 Card and 52 Card differ in. The card wheel game reads one of these; each
// game's folder holds nothing but its table.
#include "art/card.h"
#include "games/kernel/timed_game_table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace shell {
struct TerminalState;
class Countdown;
class Host;
}  // namespace shell

namespace games {

struct CardCell {
  QString name;  // the cell's control
  QString rank;  // "A", "2" .. "10", "J", "Q", "K"
  art::Suit suit = art::Suit::Hearts;
};

struct CardLine {
  QString name;
  QList<int> members;  // slots, in the order one press stakes them
};

// How the random buttons pick.
enum class RandomPick {
  RefundThenPick,  // every stake back first, then one coin on N distinct cells drawn one by one
  ShuffleKeep,     // the slots shuffled, the first N staked; stakes on the board stay
  LuckyOne,        // one coin on one cell drawn from the whole board
};

// What the result reply's `winNumber` (and the start reply's `win_position`) is.
enum class ResultCode {
  SuitRankCode,  // suit in the tens, rank in the units; found in `codes`
  CardNumber,    // 13 x suit + rank, rank ace 1, jack 11, queen 12, king 13
  Slot,          // the board's slot itself
};

enum class WheelMotion {
  SlowDownNoSnap,   // fast turns, then a slow phase onto the rest angle
  SlowDownSnap,     // the same, then set exactly to the rest angle
  TwoWheelsSteady,  // a rank wheel and a suit wheel at constant speed, then set to their rest angles
};

enum class HistoryKind {
  SlotObjects,  // `history` objects copied slot by slot; looks by slot; times and multipliers shown
  CardNumbers,  // lists replaced whole; a slot without a result hides its cell; look = card number
  SlotsTimed,   // lists replaced whole; look = slot + 1; the time as sent in the cell's `tme`
};

struct CardWheelNames {
  QString info, total, balance, win, drawTime, timer, drawNumber, player;
  QString message, popup, centre;
  QStringList wheels;      // one, or the rank wheel then the suit wheel
  QStringList bonusClips;  // shown when the multiplier is above 1
  QString figure;          // the spin figure (Jeeto Joker's kings), or empty
  QString doubleUp, clear, repeat, buy, claim, claimField;
  QString printToggle, autoClaimToggle;
  QStringList close;
  QString historyCell;   // prefix, numbered from 0
  QString historyBonus;  // prefix, or empty
  QString historyTime;   // prefix, or empty
};

// The launcher's state group of one card game, seen by role.
struct CardWheelGroup {
  shell::Countdown* timer = nullptr;
  double* winPosition = nullptr;
  QList<double>* history = nullptr;
  QStringList* historyTime = nullptr;
  QList<double>* historyBonus = nullptr;
  QList<double>* maxValues = nullptr;
  double* drawNumber = nullptr;
  double* previousTotal = nullptr;
  double* multiplier = nullptr;
  QString* nextDraw = nullptr;
};

struct CardWheelTable : TimedGameTable {
  QString title;  // shown on the screen
  CardWheelNames names;
  QList<CardCell> cells;  // in slot order
  QList<CardLine> lines;
  QStringList coinNames;  // beside TimedGameTable::coins, in the same order
  RandomPick random = RandomPick::RefundThenPick;
  QStringList randomButtons;
  QList<int> randomCounts;

  // Stake list layout: `stakeOffset` leading entries (line positions, always 0) then the cells.
  int stakeOffset = 0;
  QStringList entryLabels;  // ticket label of every stake-list entry
  QStringList printOrder;   // labels in print order; empty: entry order

  ResultCode resultCode = ResultCode::Slot;
  QList<int> codes;        // SuitRankCode: the code of each slot
  QStringList cellLabels;  // text shown in the wheel centre after a draw (Jeeto Joker)
  QString multiplierKey;

  WheelMotion motion = WheelMotion::SlowDownNoSnap;
  QList<double> slowStart;  // by slot: where the slow phase begins
  QList<double> restAngle;  // by slot; the rank wheel's for two wheels
  QList<double> suitRest;   // by slot: the suit wheel's rest angle
  double artTurn = 0;       // where the one wheel's segment 0 is centred, so the rest angles fall mid-card
  HistoryKind history = HistoryKind::SlotObjects;
  int historyCells = 8;
  int historyTimes = 0;  // time labels (slot objects only)

  QString openText;                       // "Place your bets."
  QString totalPrefix;                    // "Play : " or empty
  QString winTextAtEntry;                 // also after a stake or a repeat
  QString winPrefixAtEnd;                 // before the win at the end of the draw
  bool tableLimitShrinksMessage = false;  // the pop-up at half scale with the table-limit message
  bool doubleSoundBeforeFunds = true;     // the click plays before the balance test
  bool coinSoundOnChoice = false;         // a coin choice plays the coin sound before the click
  bool countdownColours = false;          // green, red under 10 s
  int popupHideAt = 105;                  // seconds left at which the win pop-up hides
  bool tickAtZero = false;                // the last-seconds tick also at 0
  bool voiceOnlyWithoutBonusWin = false;  // the reopening voice only when there was no bonus win
  bool lightPlaysAtEnd = true;            // blink_light plays (else it is only shown)
  bool hideCentreAtClose = false;         // closing betting at 10 s also hides the centre card
  bool hideLightAtClose = false;
  bool closingHidesPopupAndLight = false;  // every close of betting (16 Card)
  bool closingHidesPopup = false;          // every close of betting (52 Card)
  bool centreHiddenAtSpin = false;
  bool centreShowsCard = false;  // look = card number or slot + 1; inner `bonus` on the multiplier
  // The game's state group in the host, and the record's next-draw field.
  std::function<CardWheelGroup(shell::Host&)> group;
};

// What the three games have alike: the stake rule's order, the result's unlimited waits, the
// start reply's keys, tickets read from `bet_details`, stakes left on leaving.
CardWheelTable cardWheelFamily();
// The ticket's labels and print order from the table's entry labels and label order.
void layTicket(CardWheelTable& t);
// The suits in the boards' order, with the cell-name word each game uses.
QList<QPair<QString, art::Suit>> suitsInOrder(const QStringList& words);

// The slot of a result as the server sends it, or -1 when no cell holds it.
int cardWheelSlot(const CardWheelTable& t, double code);
// 13 x suit + rank, suits hearts 0, spades 1, diamonds 2, clubs 3, ranks ace 1 .. king 13.
int cardNumber(const CardCell& cell);
// The look of a slot's card on the history and centre clips: the card number, or in Jeeto
// Joker's twelve looks the slot + 1.
int cardWheelLook(const CardWheelTable& t, int slot);
// The position under the pointer of a wheel turned to `angle`, for a wheel of `segments` whose
// segment 0 is drawn centred at `artTurn`.
int wheelSegmentAt(double angle, int segments, double artTurn = 0);

}  // namespace games

#pragma once
// What the twelve-position boards differ in: control names, coins, the stake rule's refusal
// order and messages, the right press, Double and Repeat, sounds, toggles, the claim's balance
// key, the countdown's marks, texts and colours, the result policy and the history strip. The
// board, its tickets, claims and draw cycle are one implementation read from this table.
#include "games/kernel/timed_game_table.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace games {

inline constexpr int kBoardPositions = 12;

struct GroupBet {
  QString button;
  QList<int> members;  // board indices, staked in this order
};

// Where a board message goes: the one-line strip or box, or the pop-up with contents.
enum class Notice { Strip, Popup };

struct BoardNames {
  QString position;      // "%1" is the index
  QString positionText;  // the stake text inside a position
  QString coin;          // "%1" is the coin's value
  QString doubleButton, clearButton, repeatButton, buyButton;
  QString infoButton;  // empty: none
  QString claimButton, claimField;
  QString printToggle, claimToggle;
  QStringList closeButtons;
  QString time, nextDraw, balance, total, win, player, drawNumber;
  QString infoLine;  // emptied when a ticket is sent; empty: none
  QString strip;     // the one-text message box
  QString popup;     // the pop-up with its contents
  QString historyPanel;
  QString historyCell;  // "%1" is the cell
};

struct BoardTexts {
  QString welcome;
  QString drawNumberPrefix;
  QString placeBets;
  QString noMoreBets;
  QString lastChance;  // empty: no such call
  QString topUp;
  QString minimumTicket;
  QString accepted;  // followed by the ticket id
  QString specifyId;
  QString cleared;  // after Clear; empty: nothing
};

// Library sounds; an empty name plays nothing.
struct BoardSounds {
  QString coinChoice;
  QString stake;
  QString groupStake;
  QString removal;
  QString boardButton;  // Double, Clear, Repeat
  QString buy;
  QString claimButton;
  QString accepted;
  QString tick;   // each second of the last ten
  QString clear;  // Clear; empty: the board button's sound
};

struct TwelveBoardTable {
  // The kernel's part: the launcher row's prefix, coins, stake rules and refusal order, result
  // policy, re-sync marks, countdown marks, ticket layout and claim key.
  TimedGameTable game;
  int firstCoin = 0;  // selected at each visit
  BoardNames names;
  BoardTexts texts;
  BoardSounds sounds;
  QList<GroupBet> groups;

  Notice topUpNotice = Notice::Strip;
  QList<StakeOutcome> groupOrder;       // a group member's refusals; empty: the stake rule's order
  bool groupSkipsShortBalance = false;  // a group member the balance cannot cover passes silently
  bool rightPressTakesLast = false;     // one addition back, or the whole stake
  bool doubleTellsTopUp = false;
  bool repeatTellsTopUp = false;
  int stakedLook = 2;                 // a position holding a stake; 0: a stake leaves its look as it is
  int doubledLook = 2;                // a position Double has doubled
  bool buttonLooks = false;           // Double, Clear, Buy, Repeat and the groups show active or resting looks
  QString clearedTotalText;           // the total text after Clear
  bool togglesFollowSwitches = true;  // start from the terminal's switches and write them back
  bool stripIsText = false;           // the strip is a plain text line that keeps its message
  bool coinsAlwaysLive = false;       // coins answer with betting closed too
  QString emptyTotalText;             // the total text of an empty board
  bool singleStakeClearsWin = true;   // a stake on one position empties the win text (groups always do)
  bool stakeClearsStrip = false;      // an accepted stake empties the strip

  double sendFrom = 1;          // a ticket goes out with at least this total
  double tellMinimumBelow = 1;  // below this the minimum message shows

  // The countdown.
  std::function<QString(int remaining)> clockText;
  QColor clockColour, clockUrgentColour;
  int nextDrawChars = 5;  // of next_draw from its 12th character: 5 HH:MM, 8 HH:MM:SS; 0: whole, shown as sent
  QString nextDrawPrefix;

  // The result reply.
  bool resultCarriesDrawNumber = true;  // its game_play
  QString wonKey;
  QString bonusKey;  // empty: none
  QString historyKey, historyTimeKey, historyBonusKey;
  int historyCells = 8;
};

}  // namespace games

#pragma once
// The pieces every game screen shows, drawn and placed one way: the top bar with the player
// plate, the totals panel, the countdown panel, the claim row with its scan button, the win
// pop-up over a dimmed stage and the history panel. A game gives each
// piece its box (or takes the zone below) and its control names; the kit gives the look.
#include "platform/display/control.h"
#include "platform/display/node.h"
#include "platform/display/widget_node.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <vector>

namespace shell::kit {

// Zones of the 1366 x 768 game stage the pieces take when a game has no reason to move them.
namespace zone {
inline constexpr QRectF stage{0, 0, 1366, 768};
inline constexpr QRectF topBar{0, 0, 1366, 64};
inline constexpr QRectF playerPlate{10, 9, 412, 46};
inline constexpr QRectF title{430, 4, 506, 56};
inline constexpr QRectF closeCross{1306, 8, 48, 48};
inline constexpr QRectF printToggle{850, 10, 170, 44};
inline constexpr QRectF claimToggle{1030, 10, 220, 44};
// A right-hand column of panels under the top bar: totals beside the countdown.
inline constexpr QRectF totals{690, 76, 404, 120};
inline constexpr QRectF countdown{1110, 76, 240, 120};
inline constexpr QRectF claimRow{690, 686, 660, 56};
}  // namespace zone

// The least text a player reads from a step away, in stage pixels: labels, buttons and values.
inline constexpr int kMinTextPixels = 16;

// A text that shrinks what is written into it until it fits its box, never under
// kMinTextPixels, and shows `placeholder`, dimmed, while nothing is written, so a panel's value
// never stands blank and a long status line stays whole.
class FitText : public platform::Node {
 public:
  FitText(const QString& name, QString placeholder) : Node(name), placeholder_(std::move(placeholder)) {}
  // The style's font is the largest the text is drawn at.
  void setFitStyle(const platform::TextStyle& style);
  void setText(const QString& text) override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QFont largest_;
  QString placeholder_;
};

FitText* addFitText(platform::Node& parent, const QString& name, const QRectF& box, const QFont& largest,
                    const QColor& colour, Qt::Alignment align = Qt::AlignCenter, const QString& placeholder = {});
// A text that takes no input, drawn in `box` with the art's outline at `outlineAlpha`.
platform::Node* addOutlinedText(platform::Node& parent, const QString& name, const QRectF& box, const QFont& f,
                                const QColor& colour, Qt::Alignment align = Qt::AlignCenter, qreal outlineAlpha = 0.8);

// A coin of `value` with its top left at `at`: look 1 at rest, look 2 chosen and grown by `grow`
// on each side; the looks reach `margin` beyond the coin.
platform::Node* addCoin(platform::Node& parent, const QString& name, int value, QPointF at, qreal size,
                        qreal margin = 8, qreal grow = 6);

struct TopBar {
  QString title;
  QString player;   // the greeting's text control; empty: the plate holds the balance alone
  QString balance;  // the balance's text control
  QColor top;       // the band's top colour; invalid: the night's
  int titleSize = 40;
  // A second balance text the game writes together with the first: the plate shows the balance
  // once, so this control is kept, unseen.
  QString balanceMirror;
};
// The band with the game's name, and the plate with the greeting and "BALANCE" and its amount.
void addTopBar(platform::Node& root, const TopBar& bar);

struct Totals {
  QRectF box = zone::totals;
  QString bet;  // the total bet's text control
  QString win;  // the win's text control; empty: the panel holds the total bet alone
  QString placeholder = QStringLiteral("0.00");
  QColor accent;  // captions; invalid: gold
};
// The panel of the visit's sums, each value under its caption and never blank.
void addTotals(platform::Node& root, const Totals& totals);

struct TotalsRow {
  QString caption;
  QString control;  // the value's text control
  QColor colour;    // of the value; invalid: white
  QString placeholder = QStringLiteral("0.00");
};
struct TotalsList {
  QRectF box;
  std::vector<TotalsRow> rows;
  qreal captionWidth = 124;
  QColor accent;  // captions; invalid: gold
};
// The same panel for a game that shows more figures than its sums (the draw number, the next
// draw): one row each, the caption left of its value, values never blank.
void addTotals(platform::Node& root, const TotalsList& totals);

struct Countdown {
  QRectF box = zone::countdown;
  QString time;  // the countdown's text control
  QString caption = QStringLiteral("TIME LEFT");
  int digits = 48;
  QColor colour;  // of the digits; invalid: white
};
// The countdown panel: the caption on its ribbon, the digits under it; returns the digits.
platform::Node* addCountdown(platform::Node& root, const Countdown& countdown);

struct ClaimRow {
  QRectF box = zone::claimRow;
  QString field;   // the claim field's input control
  QString button;  // the claim button
  QString placeholder = QStringLiteral("Ticket id");
  // In a narrow column the field takes the upper half of the box, the buttons the lower.
  bool stacked = false;
  // In a row: the width of each of SCAN and CLAIM; 0: the kit's.
  qreal buttonWidth = 0;
};
// The claim field, the scan button and the claim button in one row, their labels at full size.
platform::TextInput* addClaimRow(platform::Node& root, const ClaimRow& row);

struct WinPopup {
  QString name;    // the pop-up's control, hidden until the behaviour shows it
  QString amount;  // its text control inside it
  QPointF centre;
  QSizeF size{600, 200};
  QString title = QStringLiteral("YOU WIN");
  int amountSize = 80;
  // What stays undimmed around the pop-up: the drawn result and the winning cell, in stage
  // coordinates. The pop-up itself must lie clear of them.
  QPainterPath spared;
  // Looks of a glow pulsing round the panel (the behaviour plays them); 0: one still look.
  int pulseLooks = 0;
};
// The win pop-up over the dimmed stage, the result and the winning cell left in full light.
platform::Node* addWinPopup(platform::Node& root, const WinPopup& popup);

// A panel with its title on a ribbon, for the history of draws; without a title, a plain panel.
platform::Node* addHistoryPanel(platform::Node& root, const QRectF& box, const QString& title);

// The frame round a game's board with its glow, drawn wide enough to hold the glow whole, so
// the rounded corners stand on the backdrop with no square of glow behind them.
platform::Node* addBoardPanel(platform::Node& root, const QRectF& box, const QString& title = {},
                              const QColor& glow = {});

// --- Betting closed: the board dimmed as one. A board that draws its own cells' closed look
// paints it with paintClosed; any other lays the veil over its board, under what the draw lights
// on it. The game's betting switch of `bettingKey` shows the veil on closing and hides it on
// opening; a new screen starts closed.
void paintClosed(QPainter& p, const QPainterPath& shape);
QString closedLookName(const QString& bettingKey = QStringLiteral("betting"));
platform::Node* addClosedLook(platform::Node& root, const QPainterPath& board,
                              const QString& bettingKey = QStringLiteral("betting"));
// The board's panel as one rounded box.
platform::Node* addClosedLook(platform::Node& root, const QRectF& board, qreal radius = 18);
void showClosedLook(const platform::Control& look, bool closed);

// --- A ticket under way, from its send to its reply: a turning ring centred in `box`.
inline const QString kTicketSending = QStringLiteral("ticket_sending");
platform::Node* addTicketSending(platform::Node& root, const QRectF& box);
void showTicketSending(const platform::Control& mark, bool sending);

// --- How a claim ended, in one pair of colours on every screen: the claim's message, once
// written where the game shows it (a status line, a message box), is green when paid and red
// when refused, until the next message there.
enum class ClaimResult { Paid, Refused };
QColor claimResultColour(ClaimResult result);
// `shownIn`: a text, or a message box whose text it colours.
void markClaimResult(const platform::Control& shownIn, ClaimResult result);
void markClaimResult(std::initializer_list<platform::Control> shownIn, ClaimResult result);

}  // namespace shell::kit

/*
 * Builds the transfer window's nodes under the lobby: a shade, a panel with two grids side by
 * side, their buttons, the sending fields and a status line. Node names are the only link to the
 * code that runs the window, which finds controls by these exact strings, so a spelling changed
 * here must change there too. The nodes have to exist before that code's set-up, which skips a
 * grid it cannot find.
 */
#include "art/palette.h"
#include "shell/account/account_designs.h"
#include "shell/account/transfer_grid.h"
#include "shell/design/controls.h"

namespace shell {

void placeTransferWindow(platform::Node& lobby) {
  using namespace art;
  auto* w = lobby.add(QStringLiteral("transfer_page"));
  ui::addShade(*w, QStringLiteral("transfer_shade"));
  const QRectF box(53, 40, 1260, 690);
  auto* panel = ui::addPanel(*w, QStringLiteral("transfer_panel"), box, QStringLiteral("POINT TRANSFER"));

  // Received (left) and sent (right), each a grid with its own actions below.
  struct Side {
    const char* caption;
    const char* grid;
    const char* toggle;
    // Each grid is 570 wide, so the left one spans 40 to 610 and the right one 650 to 1220,
    // leaving margins and a gap of 40 in the 1260 panel.
    double x;
  } sides[] = {{"RECEIVED", "recieve_grid", "recieve_select_all", 40},
               {"SENT", "transfer_grid", "transfer_select_all", 650}};
  for (const Side& s : sides) {
    ui::addCaption(*panel, QStringLiteral("%1_caption").arg(QString::fromLatin1(s.grid)), QRectF(s.x, 60, 300, 36),
                   QString::fromLatin1(s.caption), size::heading, colour::gold);
    panel->add<platform::WidgetNode>(QString::fromLatin1(s.grid), makeTransferGrid(), QSizeF(570, 300))
        ->setPos(s.x, 100);
    // Starts at 330 and is 240 wide, so it ends at 570, flush with the grid's right edge.
    ui::addToggle(*panel, QString::fromLatin1(s.toggle), QRectF(s.x + 330, 58, 240, 40), QStringLiteral("SELECT ALL"));
  }
  ui::addButton(*panel, QStringLiteral("accep_received_btn"), QRectF(40, 414, 200, 58), QStringLiteral("ACCEPT"),
                colour::green);
  ui::addButton(*panel, QStringLiteral("reject_received_btn"), QRectF(256, 414, 200, 58), QStringLiteral("REJECT"),
                colour::red);
  ui::addButton(*panel, QStringLiteral("reject_transfered_btn"), QRectF(650, 414, 200, 58), QStringLiteral("REJECT"),
                colour::red);
  ui::addButton(*panel, QStringLiteral("refresh_btn"), QRectF(1020, 414, 200, 58), QStringLiteral("REFRESH"),
                colour::sky);

  // Sending points.
  ui::addCaption(*panel, QStringLiteral("send_caption"), QRectF(40, 490, 600, 34), QStringLiteral("SEND POINTS"),
                 size::heading, colour::gold);
  const char* labels[] = {"To account", "Points", "Transfer PIN"};
  const char* names[] = {"account_no", "amount_txt", "password_txt"};
  for (int i = 0; i < 3; ++i) {
    // Gives 40, 340 and 640; fields of 280 leave gaps of 20. Only the PIN field passes true as its
    // last argument.
    const double x = 40 + i * 300;
    ui::addCaption(*panel, QStringLiteral("send_label%1").arg(i), QRectF(x, 528, 280, 28), QString::fromUtf8(labels[i]),
                   size::body, colour::goldLight);
    ui::addInput(*panel, QString::fromLatin1(names[i]), QRectF(x, 558, 280, 50), i == 2);
  }
  ui::addButton(*panel, QStringLiteral("tansfer_btn"), QRectF(960, 552, 260, 62), QStringLiteral("SEND"),
                colour::orange);
  ui::addText(*panel, QStringLiteral("response_msg"), QRectF(40, 624, 1180, 40), size::body, colour::lit);
  // The negative offset lifts the button 16 above the panel's top edge.
  ui::addCloseButton(*panel, QStringLiteral("closeFromtransfer"), QPointF(box.width() - 40, -16));
  w->setVisible(false);
}

}  // namespace shell

/*
 * The password window is built as a tree: a shade and a panel, then on the panel three captioned
 * inputs, a message text, two buttons and a close button. The window's behaviour code finds these
 * controls by name, so a name changed here must be changed there too.
 */
#include "art/palette.h"
#include "shell/account/account_designs.h"
#include "shell/design/controls.h"

namespace shell {

void placePasswordWindow(platform::Node& lobby) {
  using namespace art;
  auto* w = lobby.add(QStringLiteral("changePwd_window"));
  ui::addShade(*w, QStringLiteral("pwd_shade"));
  const QRectF box(383, 134, 600, 500);
  auto* panel = ui::addPanel(*w, QStringLiteral("pwd_panel"), box, QStringLiteral("CHANGE PASSWORD"));

  const char* labels[] = {"Current password", "New password", "Confirm new password"};
  const char* names[] = {"crntpassword", "newpassword", "confirmpassword"};
  for (int i = 0; i < 3; ++i) {
    // Rows are 92 apart, putting captions at 78, 170 and 262. Each input sits 32 lower and is 50
    // high, so the last ends at 344, above the message at 352.
    const double y = 78 + i * 92;
    ui::addCaption(*panel, QStringLiteral("pwd_label%1").arg(i), QRectF(70, y, 460, 30), QString::fromUtf8(labels[i]),
                   size::body, colour::goldLight);
    ui::addInput(*panel, QString::fromLatin1(names[i]), QRectF(70, y + 32, 460, 50), true);
  }
  ui::addText(*panel, QStringLiteral("passwordmessage"), QRectF(40, 352, 520, 40), size::body, colour::lit);
  ui::addButton(*panel, QStringLiteral("changepassword_btn"), QRectF(70, 408, 220, 62), QStringLiteral("CHANGE"),
                colour::green);
  ui::addButton(*panel, QStringLiteral("cancelpassword_btn"), QRectF(310, 408, 220, 62), QStringLiteral("CANCEL"),
                colour::red);
  ui::addCloseButton(*panel, QStringLiteral("passwordClose"), QPointF(box.width() - 40, -16));
  w->setVisible(false);
}

}  // namespace shell

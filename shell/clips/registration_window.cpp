/*
 * Builds a full-screen account form as a tree of named nodes and gives its buttons their
 * behaviour. addRegistrationWindow has to come first: registrationWindowCreated and the functions
 * after it find the children again by the names given there, so a renamed node must be renamed in
 * both places. The window's state lives in its nodes' visibility and texts. Nothing typed is read
 * here; a press on the register button leads to displayError, and the two other buttons lead to
 * closeRegistration_fn.
 */
#include "shell/clips/registration_window.h"

#include "art/button.h"
#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/panel.h"
#include "platform/display/widget_node.h"
#include "shell/design/controls.h"

namespace shell::clips {

namespace {

const QRectF kScreen(0, 0, 1366, 768);
// Centred on the screen: 383 + 600 + 383 = 1366 across and 104 + 560 + 104 = 768 down.
const QRectF kPanel(383, 104, 600, 560);

platform::Node* addCaption(platform::Node& parent, const QString& name, const QRectF& box, const QString& text) {
  ui::addCaption(parent, name, box, text, 20, art::colour::silver);
  return parent.child(name);
}

}  // namespace

platform::Node* addRegistrationWindow(platform::Node& parent, const QString& name) {
  auto* w = parent.add(name);
  w->addLook({{}, kScreen, [](QPainter& p) {
                p.fillRect(kScreen, art::withAlpha(art::colour::ink, 0.72));
                art::drawPanel(p, kPanel, art::PanelStyle{.glowing = true, .title = QStringLiteral("CREATE ACCOUNT")});
              }});
  w->setLookAction(1, {.stop = true});

  const char* labels[] = {"Name", "Password", "E-mail", "Confirm password"};
  // Runs parallel to labels: entry i of one belongs to entry i of the other, and the masked test
  // below counts on the two passwords standing at 1 and 3.
  const char* inputs[] = {"nameTxt", "passTxt", "emailTxt", "conTxt"};
  for (int i = 0; i < 4; ++i) {
    // Rows start at 174, 266, 358 and 450. Each holds a 28-high label, then its input from 30 to
    // 78, which leaves 14 before the next row.
    const double y = kPanel.top() + 70 + i * 92;
    addCaption(*w, QStringLiteral("label_") + QString::fromUtf8(inputs[i]), QRectF(kPanel.left() + 60, y, 480, 28),
               QString::fromUtf8(labels[i]));
    const bool masked = i == 1 || i == 3;
    auto* in = ui::addInput(*w, QString::fromUtf8(inputs[i]), QRectF(0, 0, 480, 48), masked);
    in->setPos(kPanel.left() + 60, y + 30);
  }
  ui::addButton(*w, QStringLiteral("registerBtn"), QRectF(kPanel.left() + 60, kPanel.bottom() - 100, 230, 64),
                QStringLiteral("REGISTER"), art::colour::green);
  ui::addButton(*w, QStringLiteral("registerClose"), QRectF(kPanel.right() - 290, kPanel.bottom() - 100, 230, 64),
                QStringLiteral("CLOSE"), art::colour::red);

  auto* error = w->add(QStringLiteral("error"));
  // In the window's coordinates, since error is not moved. It spans y 214 to 514 and the window's
  // buttons start at 564, so registerClose stays uncovered by the notice.
  const QRectF errBox(kPanel.left() + 40, kPanel.top() + 110, kPanel.width() - 80, 300);
  error->addLook({{}, errBox, [errBox](QPainter& p) {
                    art::drawPanel(p, errBox,
                                   art::PanelStyle{.fillTop = art::shade(art::colour::red, -0.1),
                                                   .fillBottom = art::shade(art::colour::red, -0.72),
                                                   .glow = art::colour::orange,
                                                   .glowing = true,
                                                   .title = QStringLiteral("REGISTRATION")});
                    const QFont f = art::font(art::FontRole::Heading, 24);
                    const QRectF lines(errBox.left() + 30, errBox.top() + 60, errBox.width() - 60, 120);
                    art::drawOutlinedText(
                        p, lines.adjusted(0, 0, 0, -60), QStringLiteral("Accounts are opened by your agent."),
                        art::fittedFont(f, QStringLiteral("Accounts are opened by your agent."), lines.size()),
                        art::colour::white, art::colour::textOutline, 0);
                    art::drawOutlinedText(p, lines.adjusted(0, 60, 0, 0), QStringLiteral("Please ask at the counter."),
                                          f, art::colour::goldLight, art::colour::textOutline, 0);
                  }});
  ui::addButton(*error, QStringLiteral("errorOK"), QRectF(errBox.center().x() - 90, errBox.bottom() - 90, 180, 60),
                QStringLiteral("OK"), art::colour::royal);
  error->setVisible(false);
  w->setVisible(false);
  return w;
}

// Resets the contents; whether the window itself shows is left to registerFn and
// closeRegistration_fn.
void displayRegistration(const platform::Control& window) {
  window.child(QStringLiteral("error")).setVisible(false);
  for (const char* input : {"nameTxt", "passTxt", "emailTxt", "conTxt"})
    window.child(QString::fromUtf8(input)).setText(QString());
}

void registrationWindowCreated(const platform::Control& window) {
  window.stop();
  displayRegistration(window);
  const QString key = QStringLiteral("registration");
  // The handler holds its own copy of the control, since the parameter is a reference that may be
  // gone by the time of a press.
  window.child(QStringLiteral("registerBtn")).on(platform::Input::Press, key, [window](const platform::InputEvent&) {
    displayError(window);
  });
  // OK closes the whole window, not just the notice.
  for (const char* close : {"errorOK", "registerClose"})
    window.child(QString::fromUtf8(close)).on(platform::Input::Press, key, [window](const platform::InputEvent&) {
      closeRegistration_fn(window);
    });
}

void registerFn(const platform::Control& window) { window.setVisible(true); }

void displayError(const platform::Control& window) { window.child(QStringLiteral("error")).setVisible(true); }

void closeRegistration_fn(const platform::Control& window) { window.setVisible(false); }

}  // namespace shell::clips

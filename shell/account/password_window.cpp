/*
 * setUp hides the window and wires its controls to the open, close and send handlers. Sending
 * reads the three inputs, stops at the first local check that fails, and otherwise passes a
 * request to the server, whose outcome goes to the message text. The send handler is unhooked
 * while a request is out and hooked again by the reply and failure handlers, so that repeated
 * presses do not send again.
 */
#include "shell/account/password_window.h"

#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "shell/server/shell_calls.h"

namespace shell {

using platform::Input;

namespace {
// armSend and disarmSend must share this key, or the handler would not be found for removal.
const QString kSend = QStringLiteral("change_password");
}

void PasswordWindow::setUp() {
  host_.find(QStringLiteral("changePwd_window")).setVisible(false);
  host_.find(QStringLiteral("changePwd"))
      .on(Input::Click, QStringLiteral("changePwd_function"),
          [this](const platform::InputEvent&) { changePwd_function(); });
  armSend();
  for (const char* close : {"passwordClose", "cancelpassword_btn"})
    host_.find(QString::fromLatin1(close))
        .on(Input::Click, QStringLiteral("cancelpassword_function"),
            [this](const platform::InputEvent&) { cancelpassword_function(); });
}

void PasswordWindow::armSend() {
  host_.find(QStringLiteral("changepassword_btn")).on(Input::Press, kSend, [this](const platform::InputEvent&) {
    change_password();
  });
}

void PasswordWindow::disarmSend() { host_.find(QStringLiteral("changepassword_btn")).off(Input::Press, kSend); }

void PasswordWindow::emptyInputs() {
  for (const char* n : {"crntpassword", "newpassword", "confirmpassword"})
    host_.find(QString::fromLatin1(n)).setText({});
}

void PasswordWindow::changePwd_function() {
  host_.find(QStringLiteral("changePwd_window")).setVisible(true);
  emptyInputs();
  host_.find(QStringLiteral("passwordmessage")).setText({});
}

// Inputs are emptied on closing as well as on opening, so typed passwords do not stay in the
// hidden window. The message is left until the next opening clears it.
void PasswordWindow::cancelpassword_function() {
  host_.find(QStringLiteral("changePwd_window")).setVisible(false);
  emptyInputs();
}

void PasswordWindow::change_password() {
  const QString current = host_.find(QStringLiteral("crntpassword")).text();
  const QString fresh = host_.find(QStringLiteral("newpassword")).text();
  const QString confirm = host_.find(QStringLiteral("confirmpassword")).text();
  auto message = [this](const QString& text) { host_.find(QStringLiteral("passwordmessage")).setText(text); };
  // Tested before the comparison, so a missing field keeps what was typed, while a mismatch
  // empties all three inputs.
  if (current.isEmpty() || fresh.isEmpty() || confirm.isEmpty()) {
    message(QStringLiteral("All fields are required!"));
    return;
  }
  if (fresh != confirm) {
    message(QStringLiteral("Password Not Matching!"));
    emptyInputs();
    return;
  }
  // This has to come before disarmSend: with no server there would be no reply to hook the button
  // again.
  if (!host_.services().server) return;
  disarmSend();
  Host* h = &host_;
  GuardedHandlers handlers;
  handlers.screenShown = [h] { return h->isShown(screens::lobby); };
  handlers.reply = [this, message](const ServerReply& reply) {  // completed_change
    const ChangePasswordReply r = readChangePasswordReply(reply);
    // Success empties the inputs but leaves the window open with its message; a refusal shows the
    // server's text and keeps the inputs for another try.
    if (r.ok) {
      message(QStringLiteral("PassWord Changed Successfully"));
      emptyInputs();
    } else {
      message(r.msg);
    }
    armSend();
  };
  // An unreadable reply ends as a lost connection does, so the button never stays dead.
  auto failed = [this, message] {
    message(QStringLiteral("Error!!!!"));
    armSend();
  };
  handlers.unreadable = failed;
  handlers.failure = [failed](const QString&) { failed(); };
  // The new password is passed first and the current one second.
  host_.services().server->send(changePasswordRequest(fresh, current), std::move(handlers));
}

}  // namespace shell

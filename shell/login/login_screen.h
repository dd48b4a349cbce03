#pragma once
// The login screen's behaviour: the remember box, submit with its disarm, the reply branches,
// the version gate with the installer download, and the store identifier.
#include "shell/login/remembered_login.h"
#include "shell/server/server_reply.h"

#include <QString>

namespace shell {

class Host;

class LoginScreen {
 public:
  explicit LoginScreen(Host& host);

  // Filled from the remembered login: the name at once, the password when the protected store
  // answers (while this login screen is still the one shown).
  void read_logindetails_fn();
  void read_lastlogin_remember_fn();
  void remember_password_fn();
  // Wires the remember box and the submit button (start-up).
  void wireRememberAndSubmit();
  void testing_fn();  // arms the submit button
  void wireDownload();
  void wireExit();

  void login_fn();
  void completed_login_fn(const ServerReply& reply);
  void IOErrorEventlogin_fn(const QString& error);
  void save_logindetails_fn(const QString& username, const QString& password);
  void clear_logindetails_fn();
  void downloadnewversion();
  void version_close_fn();
  void closeLoginfN();

  // The installer address: the game server base address and /downloads/zentavo.apk.
  QString installerAddress() const;

 private:
  void networkError();
  void status(const QString& text, const QColor& colour);

  Host& host_;
  RememberedLogin remembered_;
  int fillRun_ = 0;  // which showing of the login screen a password read belongs to
};

}  // namespace shell

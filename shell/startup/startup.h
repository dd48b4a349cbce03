#pragma once
// The start-up: the login screen's set-up, run every time the login screen is shown. It puts
// the record (but uid and user_name) and every registered game back to their start values,
// makes the shared sounds, fills the login from the remembered one, reads or makes the store
// identifier, connects to the scanner agent and locks the kiosk display full screen.
#include "shell/login/login_screen.h"

#include <memory>

namespace shell {

class Host;

class StartUp {
 public:
  explicit StartUp(Host& host);
  ~StartUp();

  void run();
  LoginScreen& login() { return login_; }

 private:
  Host& host_;
  LoginScreen login_;
};

// The Classic table server's address: the "classic-server" setting (a host, or an http:// or
// https:// address), else the local machine.
QString classicServerAddress(Host& host);
// The Classic table's socket port: the "classic-port" setting, else 1947.
int classicServerPort(Host& host);

// Puts the login screen (design and start-up) into the host.
void installLogin(Host& host);

}  // namespace shell

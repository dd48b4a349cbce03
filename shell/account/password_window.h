#pragma once
// The lobby's password window: checks the three inputs, sends the change, shows the outcome.
namespace shell {

class Host;

class PasswordWindow {
 public:
  explicit PasswordWindow(Host& host) : host_(host) {}
  // Run by the lobby set-up: hides the window and arms its controls.
  void setUp();

  void changePwd_function();       // opens the window
  void change_password();          // the send button
  void cancelpassword_function();  // closes the window

 private:
  void armSend();
  void disarmSend();
  void emptyInputs();

  Host& host_;
};

}  // namespace shell

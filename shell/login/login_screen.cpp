/*
 * Runs the login form: it fills the fields from the remembered login, sends the request and acts
 * on the answer. A press on submit disarms the button, and a refusal or a failure arms it again,
 * so one request is under way at a time. An accepted reply fills the host's state before the lobby
 * is shown. The store identifier has to be in that state before the first login, because the
 * request carries it. Controls are looked up by name on the host at each use.
 */
#include "shell/login/login_screen.h"

#include "platform/display/control.h"
#include "platform/kiosk/kiosk.h"
#include "platform/storage/local_store.h"
#include "platform/trace/trace.h"
#include "shell/host/host.h"
#include "shell/login/store_identifier.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/server/shell_calls.h"
#include "shell/startup/sounds/shared_sounds.h"

#include <QDateTime>

namespace shell {

namespace {

using platform::Input;
// The click handler is added and removed under this one key; with differing keys the disarm in
// login_fn would miss it.
const QString kLoginKey = QStringLiteral("login_fn");
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);

QString lastFour(const QString& name) { return name.size() <= 4 ? name : name.right(4); }

}  // namespace

LoginScreen::LoginScreen(Host& host) : host_(host), remembered_(host.services().secrets) {}

void LoginScreen::read_logindetails_fn() {
  // Raised even when nothing is remembered, so a read still pending from an earlier showing is
  // dropped. If that read started as run 1 and the counter is now 2, its answer no longer matches.
  const int run = ++fillRun_;
  auto box = host_.find(QStringLiteral("remember_btn"));
  if (!remembered_.remembered()) {
    box.gotoLook(1);
    return;
  }
  host_.find(QStringLiteral("username_txt")).setText(remembered_.username());
  box.gotoLook(2);
  const platform::Control password = host_.find(QStringLiteral("password_txt"));
  // The callback may hold `this`: remembered_ is a member of this screen and passes on no answer
  // once it is destroyed.
  remembered_.readPassword([this, run, password](const QString& secret) {
    if (run != fillRun_ || !host_.isShown(screens::login)) return;
    password.setText(secret);
  });
}

void LoginScreen::read_lastlogin_remember_fn() {
  auto& store = platform::LocalStore::open(kLastLoginStore);
  auto& state = host_.state();
  const QString kept = store.value(QStringLiteral("store_id"));
  // Here "zentavo_remember" is a key inside the last-login store, not the store of that name that
  // holds the user name. Both the mark and a non-empty identifier are needed; otherwise a new
  // identifier is made and replaces what was there.
  if (store.value(QStringLiteral("zentavo_remember")) == QLatin1String("true") && !kept.isEmpty()) {
    state.store_id = kept;
    return;
  }
  state.store_id = makeStoreId(host_.services().random, QDateTime::currentMSecsSinceEpoch());
  store.setValue(QStringLiteral("zentavo_remember"), QStringLiteral("true"));
  store.setValue(QStringLiteral("store_id"), state.store_id);
  // Written once the login screen is on display: a write waits for the disk, for up to a second
  // on a busy one, and the first frame does not need it (a process that ends first writes it on
  // the way out, and one that crashes makes a new identifier at its next start).
  host_.stage().afterPaint([] {
    if (!platform::LocalStore::open(kLastLoginStore).flush())
      platform::trace("login", QStringLiteral("store identifier not written out"));
  });
}

void LoginScreen::remember_password_fn() {
  auto box = host_.find(QStringLiteral("remember_btn"));
  // The look is the box's only state: 1 is off, 2 is on, and login_fn reads it back to choose
  // between saving and clearing.
  box.gotoLook(box.look() == 1 ? 2 : 1);
}

void LoginScreen::wireRememberAndSubmit() {
  host_.find(QStringLiteral("remember_btn"))
      .on(Input::Click, QStringLiteral("remember_password_fn"),
          [this](const platform::InputEvent&) { remember_password_fn(); });
  testing_fn();
}

void LoginScreen::testing_fn() {
  host_.find(QStringLiteral("submit_btn")).on(Input::Click, kLoginKey, [this](const platform::InputEvent&) {
    login_fn();
  });
}

void LoginScreen::wireDownload() {
  host_.find(QStringLiteral("version_available"))
      .on(Input::Click, QStringLiteral("downloadnewversion"),
          [this](const platform::InputEvent&) { downloadnewversion(); });
}

void LoginScreen::wireExit() {
  host_.find(QStringLiteral("closeLogin"))
      .on(Input::Press, QStringLiteral("closeLoginfN"), [this](const platform::InputEvent&) { closeLoginfN(); });
}

void LoginScreen::login_fn() {
  auto& state = host_.state();
  // Both fields are read before anything else, because the password field is emptied further down.
  const QString username = host_.find(QStringLiteral("username_txt")).text();
  const QString password = host_.find(QStringLiteral("password_txt")).text();
  status(QString(), kWhite);

  if (auto* server = host_.services().server) {
    GuardedHandlers h;
    h.reply = [this](const ServerReply& r) { completed_login_fn(r); };
    // An unreadable reply and a failed transport end in the same handler, so either way the player
    // sees the network error and can press submit again.
    h.unreadable = [this] { IOErrorEventlogin_fn(QStringLiteral("unreadable reply")); };
    h.failure = [this](const QString& e) { IOErrorEventlogin_fn(e); };
    server->send(loginRequest(username, password, state.store_id, state.dev), std::move(h));
  } else {
    platform::trace("login", QStringLiteral("no game server"));
  }

  // Decided at the press and not at the reply, so the remembered login follows the box whatever
  // the server answers.
  if (host_.find(QStringLiteral("remember_btn")).look() == 2)
    save_logindetails_fn(username, password);
  else
    clear_logindetails_fn();
  play(sharedSounds(host_).clickSnd);
  status(QStringLiteral("Loading ... "), kWhite);
  state.user_name = username;
  state.printName = lastFour(username);
  host_.find(QStringLiteral("password_txt")).setText(QString());
  ++fillRun_;  // a remembered password that answers only now must not come back into the field
  host_.find(QStringLiteral("submit_btn")).off(Input::Click, kLoginKey);
}

void LoginScreen::completed_login_fn(const ServerReply& reply) {
  auto& state = host_.state();
  // A version that is neither text nor number is an unreadable reply, not another version.
  if (statusIsTrue(reply.status())) {
    // A missing version is neither text nor number, so it is thrown out here too. The throw comes
    // before any state is filled or any screen changed.
    const QJsonValue v = reply.value(QStringLiteral("version"));
    if (!v.isString() && !v.isDouble()) throw ReplyError(QStringLiteral("version is not a text or number"));
  }
  const LoginReply login = readLoginReply(reply, state.version_no);
  switch (login.outcome) {
    case LoginReply::Outcome::Accepted:
      login.fill(state);
      host_.show(screens::lobby);
      break;
    case LoginReply::Outcome::OtherVersion:
      // Submit stays disarmed in this branch, which leaves the download or the exit as the way on.
      host_.find(QStringLiteral("version_available")).setVisible(true);
      status(QStringLiteral("New Version Available"), kWhite);
      break;
    case LoginReply::Outcome::Refused:
      status(login.message, login.message == QLatin1String("Admin Approval Needed") ? kYellow : kWhite);
      testing_fn();
      break;
  }
}

void LoginScreen::IOErrorEventlogin_fn(const QString& error) {
  platform::trace("login", QStringLiteral("login failed: ") + error);
  networkError();
}

void LoginScreen::networkError() {
  status(QStringLiteral("Network Error!!!"), kWhite);
  testing_fn();
}

void LoginScreen::status(const QString& text, const QColor& colour) {
  auto line = host_.find(QStringLiteral("error_txt"));
  line.setTextColor(colour);
  line.setText(text);
}

void LoginScreen::save_logindetails_fn(const QString& username, const QString& password) {
  remembered_.save(username, password);
}

void LoginScreen::clear_logindetails_fn() { remembered_.clear(); }

QString LoginScreen::installerAddress() const {
  QString base = host_.services().server ? host_.services().server->baseAddress() : QString();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return base + QStringLiteral("/downloads/zentavo.apk");
}

void LoginScreen::downloadnewversion() {
  if (auto* kiosk = host_.services().kiosk) kiosk->openUrl(QUrl(installerAddress()));
  // Leaves one second between handing the address to the kiosk and quitting the program.
  host_.scheduler().delay(1000, [this] { version_close_fn(); });
}

void LoginScreen::version_close_fn() { closeLoginfN(); }

void LoginScreen::closeLoginfN() {
  if (auto* kiosk = host_.services().kiosk) kiosk->quit();
}

}  // namespace shell

/*
 * Runs the set-up steps of the login screen and reads the Classic table's address and port from
 * the settings. installLogin registers the screen with a callback into StartUp::run, which resets
 * the host's record, lets the LoginScreen fill and wire its controls, creates the sounds and calls
 * the games' resets. The kiosk, sound library, settings and scanner services may be absent: each
 * is tested before use, and its steps are then skipped or take defaults.
 */
#include "shell/startup/startup.h"

#include "platform/kiosk/kiosk.h"
#include "platform/settings/settings.h"
#include "platform/trace/trace.h"
#include "shell/clips/registration_window.h"
#include "shell/host/host.h"
#include "shell/login/login_screen_design.h"
#include "shell/server/scanner_agent_link.h"
#include "shell/startup/sounds/shared_sounds.h"

namespace shell {

// Only a reference is kept, so the host must outlive this object.
StartUp::StartUp(Host& host) : host_(host), login_(host) {}

StartUp::~StartUp() = default;

QString classicServerAddress(Host& host) {
  auto* settings = host.services().settings;
  const QString fromSettings = settings ? settings->value(QStringLiteral("classic-server")) : QString();
  return fromSettings.isEmpty() ? QStringLiteral("127.0.0.1") : fromSettings;
}

int classicServerPort(Host& host) {
  auto* settings = host.services().settings;
  const int port = settings ? settings->number(QStringLiteral("classic-port"), 1947) : 1947;
  // A number outside the port range, such as 0 or 70000, ends in 1947 just as a missing setting
  // does.
  return port >= 1 && port <= 65535 ? port : 1947;
}

// The numbers beside the steps give their order. Those without a line of their own, 20, 22, 23, 25
// and 26, fall to the games' resets, which run together in one loop.
void StartUp::run() {
  auto& s = host_.state();
  auto* kiosk = host_.services().kiosk;
  auto* library = host_.services().sounds;
  auto& sounds = sharedSounds(host_);

  // 1: the login screen stays as it is until an operation shows another.
  if (kiosk) kiosk->keepAwake();  // 2
  // 3: each game's limit lists are emptied by its own reset below.
  s.printName.clear();                                                   // 4
  host_.find(QStringLiteral("hindi")).setText(QStringLiteral("hello"));  // 5
  s.rotationtime_setter = 0;                                             // 6
  s.print_enabled = true;
  s.autoClaim_enabled = true;
  login_.read_logindetails_fn();  // 7
  s.game_balance = 0;             // 8
  s.agent_id = QStringLiteral("aaa");
  s.stock_id = QStringLiteral("bbb");
  s.admin_message.clear();
  s.game_count = 0;
  s.unique_id = 0;
  s.jokercard_active = s.sixteen_active = s.fiftytwo_active = s.doublechance_active = s.sorat_active = 1;
  host_.find(QStringLiteral("version_available")).setVisible(false);  // 9
  s.version_no = QStringLiteral("2.7");                               // 10
  s.api.clear();
  s.dev = QStringLiteral("2");
  if (library) sounds.createClick(*library);  // 11
  login_.wireRememberAndSubmit();             // 12
  // Cleared ahead of the login's read on the next line; the other way round, this would wipe any
  // identifier that call had put there.
  s.store_id.clear();                         // 13
  login_.read_lastlogin_remember_fn();
  login_.wireDownload();                                  // 14
  if (kiosk) kiosk->security();                           // 15
  if (library) sounds.createGameSounds(*library);         // 16
  s.next_draw_time.clear();                               // 17
  if (library) sounds.createFortuneNoMoreBets(*library);  // 18
  s.next_draw_time2.clear();                              // 19
  s.next_draw_time3.clear();                              // 21
  s.time_fix = 0;                                         // 24
  s.game_time = 90;                                       // 27
  // Every game's state group back to its start values (20-26); no group reads the record.
  for (const auto& g : host_.games())
    if (g.resetState) g.resetState();
  if (library) sounds.createBettingVoices(*library);  // 28
  s.idPositions = tallyLabels();                      // 29
  s.server_ip = classicServerAddress(host_);          // 30
  s.andar_bahar_classic_server_port = classicServerPort(host_);
  if (auto* scanner = host_.services().scanner) scanner->scanner_connect();  // 31
  const auto window = host_.find(QStringLiteral("registerWindow"));          // 32
  clips::registrationWindowCreated(window);
  window.setVisible(false);
  // The handler captures its own copy of `window`, because it runs on a later press, when this
  // method's local is gone.
  host_.find(QStringLiteral("createAccount"))
      .on(platform::Input::Press, QStringLiteral("registerFn"),
          [window](const platform::InputEvent&) { clips::registerFn(window); });
  login_.wireExit();
  if (kiosk) kiosk->fitScreen();  // 33
}

void installLogin(Host& host) {
  // The callback shares ownership of the StartUp, so the object and its LoginScreen live as long
  // as the host keeps the callback, and one instance serves each showing.
  auto startUp = std::make_shared<StartUp>(host);
  host.addScreen(screens::login, loginScreenDesign(), [startUp] { startUp->run(); });
}

}  // namespace shell

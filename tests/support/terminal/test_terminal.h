#pragma once
// The whole terminal on virtual time with fakes for its peers: the real host, screens and games,
// a scripted game server, a fake scanner socket, silent sounds, an in-memory secret store and a
// recording kiosk. Tests press controls by name, advance time and answer requests.
#include "platform/display/stage.h"
#include "platform/kiosk/kiosk.h"
#include "platform/print/print_service.h"
#include "platform/settings/settings.h"
#include "platform/sound/sound_library.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/timing/scheduler.h"
#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/scanner_agent_link.h"
#include "tests/support/net/fake_http_client.h"
#include "tests/support/net/fake_text_socket.h"

#include <QTemporaryDir>

#include <memory>

namespace testsupport {

class TestTerminal {
 public:
  // `install` false gives a bare host (for platform-level tests that add their own screens).
  explicit TestTerminal(bool install = true);
  ~TestTerminal();

  platform::VirtualScheduler scheduler;
  platform::Stage stage{scheduler};
  FakeHttpClient http;
  platform::Settings settings;
  platform::SoundLibrary sounds{platform::SoundLibrary::Output::Silent};
  platform::MemoryProtectedStore secrets;
  platform::RecordingKiosk kiosk;
  platform::RecordingPrintService systemPrint;  // tickets the terminal prints itself
  std::unique_ptr<shell::GameServer> server;
  std::unique_ptr<shell::PrintAgentLink> printer;
  std::unique_ptr<shell::ScannerAgentLink> scanner;
  std::unique_ptr<shell::Host> host;
  QList<FakeTextSocket*> scannerSockets;  // every socket the scanner link made, oldest first
  // Every socket a game asked the services for, oldest first, and whether under TLS; the game
  // owns each, so only the newest one is sure to be alive.
  QList<FakeTextSocket*> tableSockets;
  QList<bool> tableSocketTls;
  QTemporaryDir storeDir;
  double randomValue = 0.25;

  shell::TerminalState& state() { return host->state(); }
  platform::Control find(const QString& name) { return host->find(name); }

  // Input as the pointer would give it; false when the control is not on the screen shown.
  bool press(const QString& name);
  bool click(const QString& name);  // press, release and click
  bool rightPress(const QString& name);
  void key(int qtKey, const QString& text = {}, bool down = true, bool keypad = false);
  // Writes text into a text input and, when `enter`, presses Enter in it.
  bool type(const QString& name, const QString& text, bool enter = false);
  void advance(qint64 ms) { scheduler.advance(ms); }
  // Lets queued Qt events (deferred deletes, storage answers) run.
  void settle();
  // The path of the last request of a call ("login"), or -1.
  int lastRequest(const QString& call) const;
  bool answerLast(const QString& call, const QString& text);
  // True when the control is shown and draws something of its own: the stage drawn with it
  // differs, inside its box, from the stage drawn with it hidden.
  bool paints(const QString& name);
};

// The buttons on the screen that holds `control` whose painted label is drawn under `least`
// pixels on the stage (the tour's text check reads text nodes only).
QStringList buttonsWithSmallLabels(const platform::Control& control, int least);

}  // namespace testsupport

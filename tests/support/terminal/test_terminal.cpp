/*
 * Wires a real host to fake services, so a test drives the screens and answers the network by
 * hand. The constructor builds the links, then the host, then the game server, which needs the
 * host's state, and installs the games last. Input goes through the stage as a player's would, and
 * requests land in the fake HTTP client until the test ends them. LocalStore is reached through
 * static calls, so it is reset at both ends to keep one terminal's data from the next.
 */
#include "tests/support/terminal/test_terminal.h"

#include "app/install/terminal_install.h"
#include "platform/storage/local_store.h"
#include "shell/design/controls.h"
#include "tests/support/input/input_driver.h"

#include <QCoreApplication>

namespace testsupport {

TestTerminal::TestTerminal(bool install) {
  platform::LocalStore::forgetAll();
  platform::LocalStore::setFolder(storeDir.path());
  printer = std::make_unique<shell::PrintAgentLink>(http);
  scanner = std::make_unique<shell::ScannerAgentLink>([this] {
    auto s = std::make_unique<FakeTextSocket>();
    // The link owns the socket and the test keeps a bare pointer, which is good only until the
    // link lets the socket go.
    scannerSockets << s.get();
    return s;
  });
  shell::Services services;
  services.settings = &settings;
  services.http = &http;
  services.printer = printer.get();
  services.scanner = scanner.get();
  services.sounds = &sounds;
  services.secrets = &secrets;
  services.kiosk = &kiosk;
  services.systemPrint = &systemPrint;
  // Read at each call, so a test can change randomValue between draws.
  services.random = [this] { return randomValue; };
  services.textSocket = [this](bool tls) {
    auto s = std::make_unique<FakeTextSocket>();
    tableSockets << s.get();
    // Grows in step with tableSockets: entry i says whether socket i was asked for with TLS.
    tableSocketTls << tls;
    return s;
  };
  host = std::make_unique<shell::Host>(scheduler, stage, services);
  // The server reads the token from the host's own record.
  server = std::make_unique<shell::GameServer>(http, QStringLiteral("http://server.test"), host->state(),
                                               [this] { return randomValue; });
  // The server is built from the host's state, so it can join the services only after the host
  // exists, and does so before the install below.
  host->services().server = server.get();
  host->setStopAllSounds([this] { sounds.stopAll(); });
  if (install) app::installTerminal(*host);
}

TestTerminal::~TestTerminal() {
  // The host goes first, while the printer, scanner, server and other services it was handed are
  // still alive.
  host.reset();
  platform::LocalStore::forgetAll();
}

bool TestTerminal::press(const QString& name) { return pointer(stage, name, platform::Input::Press); }
bool TestTerminal::click(const QString& name) { return testsupport::click(stage, name); }
bool TestTerminal::rightPress(const QString& name) { return pointer(stage, name, platform::Input::RightPress); }
bool TestTerminal::type(const QString& name, const QString& text, bool enter) {
  return testsupport::type(stage, name, text, enter);
}

void TestTerminal::key(int qtKey, const QString& text, bool down, bool keypad) {
  stage.deliverKey(down ? platform::Input::KeyDown : platform::Input::KeyUp, qtKey, text, false, keypad);
}

// Deferred deletes are sent explicitly because processEvents alone may leave them waiting when no
// event loop is running. Several rounds are made since handling one event can post another.
void TestTerminal::settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

int TestTerminal::lastRequest(const QString& call) const {
  const auto idx = http.indexesOf(call);
  return idx.isEmpty() ? -1 : idx.last();
}

bool TestTerminal::answerLast(const QString& call, const QString& text) {
  const int i = lastRequest(call);
  // The check for -1 matters: passed on, it would make the fake answer its oldest open request,
  // whatever call that was.
  return i >= 0 && http.answer(text, i);
}

// Renders the stage with the node and again without it, and compares the pixels in its area. A
// node that is visible but fully covered, transparent or off the stage therefore counts as not
// painting.
bool TestTerminal::paints(const QString& name) {
  platform::Node* n = find(name).node();
  if (!n || !n->isVisible()) return false;
  // Children are included because they may draw outside their parent's own bounds, and the area is
  // cut to the stage so the copies hold only rendered pixels.
  const QRect box = n->mapRectToScene(n->boundingRect() | n->childrenBoundingRect())
                        .toAlignedRect()
                        .intersected(QRect(QPoint(0, 0), platform::kDesignSize));
  if (box.isEmpty()) return false;
  const QImage shown = stage.render().copy(box);
  n->setVisible(false);
  const QImage hidden = stage.render().copy(box);
  // The node was visible on entry, so this puts it back as it was.
  n->setVisible(true);
  return shown != hidden;
}

// Climbs from `control` to its topmost ancestor and checks that whole tree, so any control on a
// screen will do. Hidden items are checked too.
QStringList buttonsWithSmallLabels(const platform::Control& control, int least) {
  QStringList small;
  QGraphicsItem* screen = control.node();
  while (screen && screen->parentItem()) screen = screen->parentItem();
  // For a control without a node this holds one null entry, which the loop skips, and the result
  // is empty.
  std::vector<QGraphicsItem*> items{screen};
  while (!items.empty()) {
    QGraphicsItem* item = items.back();
    items.pop_back();
    if (!item) continue;
    const int px = shell::ui::buttonLabelPixels(*item);
    if (px > 0 && px < least)
      if (auto* node = dynamic_cast<platform::Node*>(item)) small << node->name() + QStringLiteral(" %1 px").arg(px);
    for (QGraphicsItem* child : item->childItems()) items.push_back(child);
  }
  return small;
}

}  // namespace testsupport

#include "tests/support/terminal/test_terminal.h"

#include "app/install/terminal_install.h"
#include "platform/display/widget_node.h"
#include "platform/storage/local_store.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace testsupport {

TestTerminal::TestTerminal(bool install) {
  platform::LocalStore::forgetAll();
  platform::LocalStore::setFolder(storeDir.path());
  printer = std::make_unique<shell::PrintAgentLink>(http);
  scanner = std::make_unique<shell::ScannerAgentLink>([this] {
    auto s = std::make_unique<FakeTextSocket>();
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
  services.random = [this] { return randomValue; };
  host = std::make_unique<shell::Host>(scheduler, stage, services);
  // The server reads the token from the host's own record.
  server = std::make_unique<shell::GameServer>(http, QStringLiteral("http://server.test"), host->state(),
                                               [this] { return randomValue; });
  host->services().server = server.get();
  host->setStopAllSounds([this] { sounds.stopAll(); });
  if (install) app::installTerminal(*host);
}

TestTerminal::~TestTerminal() {
  host.reset();
  platform::LocalStore::forgetAll();
}

bool TestTerminal::press(const QString& name) {
  auto c = host->find(name);
  if (!c) return false;
  stage.deliverPointer(c.node(), platform::Input::Press, c.node()->scenePos());
  return true;
}

bool TestTerminal::click(const QString& name) {
  auto c = host->find(name);
  if (!c) return false;
  QPointer<platform::Node> n(c.node());
  const QString screen = stage.shown();
  stage.deliverPointer(n, platform::Input::Press, n->scenePos());
  if (!n || stage.shown() != screen) return true;
  stage.deliverPointer(n, platform::Input::Release, n->scenePos());
  if (!n || stage.shown() != screen) return true;
  stage.deliverPointer(n, platform::Input::Click, n->scenePos());
  return true;
}

bool TestTerminal::rightPress(const QString& name) {
  auto c = host->find(name);
  if (!c) return false;
  stage.deliverPointer(c.node(), platform::Input::RightPress, c.node()->scenePos());
  return true;
}

void TestTerminal::key(int qtKey, const QString& text, bool down, bool keypad) {
  stage.deliverKey(down ? platform::Input::KeyDown : platform::Input::KeyUp, qtKey, text, false, keypad);
}

bool TestTerminal::type(const QString& name, const QString& text, bool enter) {
  auto c = host->find(name);
  auto* input = c ? dynamic_cast<platform::TextInput*>(c.node()) : nullptr;
  if (!input) return false;
  input->setText(text);
  if (enter) {
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(input->edit(), &ev);
  }
  return true;
}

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
  return i >= 0 && http.answer(text, i);
}

}  // namespace testsupport

// The terminal: reads the settings, builds the real platform and opens on the login screen.
#include "app/install/terminal_install.h"
#include "platform/display/look.h"
#include "platform/display/stage.h"
#include "platform/kiosk/kiosk.h"
#include "platform/net/qt_http_client.h"
#include "platform/net/qt_text_socket.h"
#include "platform/net/tls_trust.h"
#include "platform/print/print_service.h"
#include "platform/settings/settings.h"
#include "platform/sound/sound_library.h"
#include "platform/storage/keychain_store.h"
#include "platform/storage/local_store.h"
#include "platform/timing/scheduler.h"
#include "platform/trace/trace.h"
#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/scanner_agent_link.h"

#include <QApplication>
#include <QRandomGenerator>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zentavo"));
  QApplication::setOrganizationName(QStringLiteral("zentavo"));
  platform::Settings settings(QApplication::arguments());
  // Set before the certificate step below, which reports its failure through the trace.
  platform::setTraceEnabled(settings.flag(QStringLiteral("trace")));

  // The login screen's backdrop is drawn by the first start and read back by the later ones.
  platform::setPictureFolder(platform::pictureFolderOfThisBuild(), shell::screens::login + QLatin1Char('/'));

  // The objects from here on are locals handed to one another. Each is declared after those it
  // takes, and C++ destroys them in reverse order, so a user goes before what it uses.
  platform::RealScheduler scheduler;
  platform::Stage stage(scheduler);
  platform::StageView view(stage);
  view.setWindowTitle(QStringLiteral("Zentavo"));
  platform::WindowKiosk kiosk(&view, settings.flag(QStringLiteral("windowed")));
  kiosk.addBeforeQuit([] { platform::LocalStore::flushAll(); });

  QString caError;
  // A failure here does not stop the start: it is traced and the terminal goes on.
  if (!platform::trustCertificates(settings.value(QStringLiteral("classic-ca")), &caError))
    platform::trace("net", QStringLiteral("classic-ca not trusted: ") + caError);
  platform::QtHttpClient http;
  shell::PrintAgentLink printer(http, shell::printAgentPort(settings));
  // The link gets a factory rather than a socket; each call makes a fresh one.
  shell::ScannerAgentLink scanner([] { return std::make_unique<platform::QtTextSocket>(); },
                                  QStringLiteral("127.0.0.1"), shell::scannerAgentPort(settings));
  platform::SoundLibrary sounds;
  platform::KeychainStore secrets;
  platform::QtPrintService systemPrint(platform::printOutputFolder(settings), platform::printPageSize(settings));

  // These are addresses of locals in main, valid until main returns.
  shell::Services services;
  services.settings = &settings;
  services.http = &http;
  services.printer = &printer;
  services.scanner = &scanner;
  services.sounds = &sounds;
  services.secrets = &secrets;
  services.kiosk = &kiosk;
  services.systemPrint = &systemPrint;
  // generateDouble gives a value from 0 up to but not including 1.
  services.random = [] { return QRandomGenerator::global()->generateDouble(); };
  services.textSocket = [](bool tls) -> std::unique_ptr<platform::TextSocket> {
    using S = platform::QtTextSocket::Security;
    return std::make_unique<platform::QtTextSocket>(nullptr, platform::ZeroFraming::kDefaultLimit,
                                                    tls ? S::Tls : S::Plain);
  };
  shell::Host host(scheduler, stage, services);
  // The server needs the host's state, so it can't be in the services the host is built with. It
  // is put into host.services() afterwards, before any screen is installed or shown.
  shell::GameServer server(http, shell::gameServerAddress(settings), host.state(), services.random);
  host.services().server = &server;
  host.setStopAllSounds([&sounds] { sounds.stopAll(); });

  // Installing comes before show, which names the login screen by its id.
  app::installTerminal(host);
  host.show(shell::screens::login);
  if (!view.isVisible()) kiosk.fitScreen();
  const int rc = QApplication::exec();
  // The kiosk flushes before its own quit; this covers an event loop that ended another way.
  platform::LocalStore::flushAll();
  return rc;
}

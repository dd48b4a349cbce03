/*
 * Runs the shell's host with virtual time for its timers but real HTTP, so a test must let the Qt
 * event loop run for replies to arrive. The constructor empties the store cache before pointing it
 * at a temporary folder, creates the host, then the game server that works on the host's state,
 * and installs the terminal last, when the services are complete.
 */
#pragma once
// The terminal's host on virtual time with the real network stack towards the stand-in's game
// server and the secret store given, for signing in through the login screen.
#include "app/install/terminal_install.h"
#include "platform/display/stage.h"
#include "platform/kiosk/kiosk.h"
#include "platform/net/qt_http_client.h"
#include "platform/sound/sound_library.h"
#include "platform/storage/local_store.h"
#include "platform/storage/protected_store.h"
#include "platform/timing/scheduler.h"
#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "tests/support/standin/standin_process.h"

#include <QTemporaryDir>

#include <memory>

struct StandinLoginHost {
  StandinLoginHost(const testsupport::StandinProcess& standin, platform::ProtectedStore& secrets) {
    platform::LocalStore::forgetAll();
    platform::LocalStore::setFolder(stores.path());
    shell::Services services;
    services.http = &http;
    services.sounds = &sounds;
    services.secrets = &secrets;
    services.kiosk = &kiosk;
    services.random = [] { return 0.5; };
    host = std::make_unique<shell::Host>(scheduler, stage, services);
    QString base = standin.gameUrl("/").toString();
    // The "/" asked for above is the last character, so cutting one character leaves the bare base
    // address.
    base.chop(1);
    server = std::make_unique<shell::GameServer>(http, base, host->state());
    host->services().server = server.get();
    app::installTerminal(*host);
  }
  ~StandinLoginHost() {
    // Members are destroyed in reverse order, which would take the server away before the host.
    // Resetting the host here ends it while its services still exist.
    host.reset();
    platform::LocalStore::forgetAll();
  }
  platform::Control find(const QString& name) { return host->find(name); }
  void click(const QString& name) {
    auto c = host->find(name);
    stage.deliverPointer(c.node(), platform::Input::Click, c.node()->scenePos());
  }

  QTemporaryDir stores;
  platform::VirtualScheduler scheduler;
  platform::Stage stage{scheduler};
  platform::QtHttpClient http;
  platform::SoundLibrary sounds{platform::SoundLibrary::Output::Silent};
  platform::RecordingKiosk kiosk;
  std::unique_ptr<shell::Host> host;
  std::unique_ptr<shell::GameServer> server;
};

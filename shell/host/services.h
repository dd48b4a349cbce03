#pragma once
// The services the host offers every screen and game. The application fills them with the
// real platform; the test terminal with fakes on virtual time.
#include <functional>
#include <memory>

namespace platform {
class Settings;
class HttpClient;
class SoundLibrary;
class ProtectedStore;
class Kiosk;
class PrintService;
class TextSocket;
}  // namespace platform

namespace shell {

class GameServer;
class PrintAgentLink;
class ScannerAgentLink;

struct Services {
  platform::Settings* settings = nullptr;
  platform::HttpClient* http = nullptr;
  GameServer* server = nullptr;
  PrintAgentLink* printer = nullptr;
  ScannerAgentLink* scanner = nullptr;
  platform::SoundLibrary* sounds = nullptr;
  platform::ProtectedStore* secrets = nullptr;
  platform::Kiosk* kiosk = nullptr;
  platform::PrintService* systemPrint = nullptr;  // tickets the terminal prints itself
  std::function<double()> random;                 // uniform in [0, 1)
  // A new text socket, under TLS (certificate and host name checked) when asked.
  std::function<std::unique_ptr<platform::TextSocket>(bool tls)> textSocket;
};

}  // namespace shell

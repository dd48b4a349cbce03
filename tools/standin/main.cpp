// Stand-in peers for running and testing the terminal on one machine: a game server, a print
// agent, a scanner agent, the Classic table's server and a control interface, all on loopback.
#include "tools/standin/classic_control.h"
#include "tools/standin/classic_init.h"
#include "tools/standin/classic_socket_server.h"
#include "tools/standin/classic_table.h"
#include "tools/standin/control_interface.h"
#include "tools/standin/game_server.h"
#include "tools/standin/print_agent.h"
#include "tools/standin/scanner_agent.h"
#include "tools/standin/tls_listener.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using namespace standin;

namespace {

// Prints one line on stderr and ends the process with status 2. Because it never returns, callers
// can use a checked value right after the test, without an else branch.
[[noreturn]] void fail(const QString& text) {
  std::fprintf(stderr, "standin: %s\n", qPrintable(text));
  std::exit(2);
}

// Reads a port option or ends the program. toUInt() clears ok for empty text, words and negative
// numbers, and the range test stops 65536 and above, so the cast cannot cut the number short. 0
// passes and asks the system for any free port.
quint16 portOption(const QCommandLineParser& p, const QString& name) {
  bool ok = false;
  const uint port = p.value(name).toUInt(&ok);
  if (!ok || port > 65535) fail(QStringLiteral("--%1 needs a port number from 0 to 65535").arg(name));
  return static_cast<quint16>(port);
}

// A template because HttpServer and ScannerAgent offer the same listen() and errorString() without
// a common interface. The error text is read from the listener itself, so it tells why this very
// port was refused.
template <typename Listener>
void listenOrFail(Listener& l, const QHostAddress& host, quint16 port, const char* what) {
  if (!l.listen(host, port))
    fail(QStringLiteral("cannot listen for the %1 on port %2: %3").arg(what).arg(port).arg(l.errorString()));
}

}  // namespace

// Works in a fixed order: check the options, build the peers, open the ports, print where they
// are, then run the event loop. Nothing is answered before app.exec(), so a failure halfway
// through the start leaves no request half served.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("standin"));

  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Stand-in peers of the terminal, on loopback."));
  p.addHelpOption();
  // Each option takes a value and has a default, so p.value() works whether or not the user gave
  // the option. Where the difference matters, as for the seed and the clock, the code asks isSet()
  // instead.
  const auto option = [&](const char* name, const char* help, const char* def) {
    p.addOption(
        {QString::fromLatin1(name), QString::fromLatin1(help), QStringLiteral("value"), QString::fromLatin1(def)});
  };
  option("host", "Loopback address to listen on.", "127.0.0.1");
  option("game-port", "Game server port (0: any free port).", "8080");
  option("print-port", "Print agent port.", "7000");
  option("scanner-port", "Scanner agent port.", "7001");
  option("control-port", "Control interface port.", "8099");
  option("classic-port", "Classic table socket port.", "1947");
  option("classic-init-port", "Classic server's HTTP port (its init call).", "8081");
  option("classic-round-time", "Seconds of each Classic betting phase.", "30");
  option("classic-tls-cert", "PEM certificate: the Classic init and socket ports speak TLS only.", "");
  option("classic-tls-key", "PEM private key of --classic-tls-cert.", "");
  option("state-dir", "Folder for printed tickets and the print log (default: a new temporary folder).", "");
  option("seed", "Seed of the draws; the same seed draws the same results.", "");
  option("clock-at", "Seconds since the epoch: the draw clock starts there and moves only through the control "
         "interface, so a driven run meets the same draws however long it takes.", "");
  option("client-version", "Client version the login reports.", "2.7");
  // Handles --help and unknown options on its own: it prints its text and ends the process, so the
  // code below sees only options that parsed.
  p.process(app);

  // QHostAddress reads literal addresses and looks up no names, so "localhost" is mapped by hand
  // to 127.0.0.1. Another host name leaves the address null and is refused below.
  QHostAddress host(p.value(QStringLiteral("host")));
  if (p.value(QStringLiteral("host")) == QLatin1String("localhost")) host = QHostAddress(QHostAddress::LocalHost);
  if (host.isNull() || !host.isLoopback())
    fail(QStringLiteral("--host must be a loopback address; the stand-in never listens beyond this machine"));

  // Without --seed each run draws from a fresh random seed. It is printed at the end of the start,
  // so a run can be repeated by passing that number back.
  quint64 seed = QRandomGenerator::system()->generate64();
  if (p.isSet(QStringLiteral("seed"))) {
    bool ok = false;
    seed = p.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok) fail(QStringLiteral("--seed needs a whole number"));
  }

  QString stateDir = p.value(QStringLiteral("state-dir"));
  // The constructor already makes the folder, even when --state-dir is given. In that case
  // automatic removal stays on and the unused folder goes when main returns.
  QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/standin-XXXXXX"));
  if (stateDir.isEmpty()) {
    if (!temp.isValid()) fail(QStringLiteral("cannot make a temporary state folder"));
    temp.setAutoRemove(false);  // the printed tickets stay for a look afterwards
    stateDir = temp.path();
  }
  // mkpath() also succeeds when the folder is already there, so an earlier state folder can be
  // used again.
  if (!QDir().mkpath(stateDir)) fail(QStringLiteral("cannot make the state folder %1").arg(stateDir));
  // The print agent reports file paths built on this folder, so it is made absolute to keep them
  // valid for a reader with another working directory.
  stateDir = QDir(stateDir).absolutePath();

  bool roundOk = false;
  const int roundTime = p.value(QStringLiteral("classic-round-time")).toInt(&roundOk);
  if (!roundOk || roundTime < 1 || roundTime > 3600)
    fail(QStringLiteral("--classic-round-time needs seconds from 1 to 3600"));
  const QString certFile = p.value(QStringLiteral("classic-tls-cert")),
                keyFile = p.value(QStringLiteral("classic-tls-key"));
  // The test is true when just one of the two is empty: a certificate without a key, or a key
  // without a certificate. Both empty means plain connections.
  if (certFile.isEmpty() != keyFile.isEmpty())
    fail(QStringLiteral("--classic-tls-cert and --classic-tls-key go together"));
  std::optional<QSslConfiguration> classicTls;
  if (!certFile.isEmpty()) {
    QString error;
    classicTls = tlsFromFiles(certFile, keyFile, &error);
    // Stops here rather than going on without TLS, which would leave clients that expect it
    // talking to plain ports.
    if (!classicTls) fail(error);
  }

  // The peers below are built from this object's accounts, faults and clock. Locals are destroyed
  // in reverse order, so it must stay declared ahead of them to outlive them.
  GameServer game(seed, p.value(QStringLiteral("client-version")));
  if (p.isSet(QStringLiteral("clock-at"))) {
    bool ok = false;
    const qint64 at = p.value(QStringLiteral("clock-at")).toLongLong(&ok);
    if (!ok || at <= 0) fail(QStringLiteral("--clock-at needs seconds since the epoch"));
    // Done before any port opens, so no request can meet the clock before it is held.
    game.clock().holdAt(at);
  }
  PrintAgent print(stateDir);
  ScannerAgent scanner;
  ClassicTable table(game.accounts(), seed, roundTime);
  ClassicSocketServer classic(table, game.accounts());
  ClassicInit classicInit(game.accounts(), game.faults(), table);
  ClassicControl classicControl(table, classic);
  ControlInterface control(game, print, scanner);
  // Control keeps working with a pointer to a local of main, which is why classicControl is
  // declared first and destroyed later.
  control.setClassic(&classicControl);
  // The handlers capture main's objects by reference; they stay valid because main does not return
  // while the event loop runs.
  HttpServer gameHttp(QStringLiteral("game"), [&](const HttpRequest& r) { return game.handle(r); });
  HttpServer printHttp(QStringLiteral("print"), [&](const HttpRequest& r) { return print.handle(r); });
  HttpServer controlHttp(QStringLiteral("control"), [&](const HttpRequest& r) { return control.handle(r); });
  HttpServer classicInitHttp(QStringLiteral("classic_init"),
                             [&](const HttpRequest& r) { return classicInit.handle(r); });
  // Must come before the listen calls below. Both Classic ports get the same configuration, so a
  // client needs to accept one certificate only.
  if (classicTls) {
    classic.useTls(*classicTls);
    classicInitHttp.useTls(*classicTls);
  }

  listenOrFail(gameHttp, host, portOption(p, QStringLiteral("game-port")), "game server");
  listenOrFail(printHttp, host, portOption(p, QStringLiteral("print-port")), "print agent");
  listenOrFail(scanner, host, portOption(p, QStringLiteral("scanner-port")), "scanner agent");
  listenOrFail(controlHttp, host, portOption(p, QStringLiteral("control-port")), "control interface");
  listenOrFail(classic, host, portOption(p, QStringLiteral("classic-port")), "Classic table");
  listenOrFail(classicInitHttp, host, portOption(p, QStringLiteral("classic-init-port")), "Classic init call");

  // The numbers come from the listeners, not from the options: with --game-port 0 the option says
  // 0 while port() gives the port the system chose.
  const QJsonObject ports{
      {QStringLiteral("game"), gameHttp.port()},   {QStringLiteral("print"), printHttp.port()},
      {QStringLiteral("scanner"), scanner.port()}, {QStringLiteral("control"), controlHttp.port()},
      {QStringLiteral("classic"), classic.port()}, {QStringLiteral("classic_init"), classicInitHttp.port()},
  };
  const QString h = host.toString();
  std::printf("%s\n", QJsonDocument(ports).toJson(QJsonDocument::Compact).constData());
  std::printf("game server      http://%s:%d/api/\n", qPrintable(h), gameHttp.port());
  std::printf("print agent      http://%s:%d/print\n", qPrintable(h), printHttp.port());
  std::printf("scanner agent    %s:%d (zero-byte ended messages)\n", qPrintable(h), scanner.port());
  const char* tls = classicTls ? " (TLS)" : "";
  std::printf("Classic init     %s://%s:%d/api/init\n", classicTls ? "https" : "http", qPrintable(h),
              classicInitHttp.port());
  std::printf("Classic table    %s:%d%s (zero-byte ended JSON), %d s phases\n", qPrintable(h), classic.port(), tls,
              roundTime);
  std::printf("control          http://%s:%d/\n", qPrintable(h), controlHttp.port());
  std::printf("state folder     %s\n", qPrintable(stateDir));
  std::printf("demo account     demo / demo123 (transfer PIN 1234); also player2 / player2pw (PIN 4321)\n");
  std::printf("draw seed        %llu\n", static_cast<unsigned long long>(seed));
  // Output to a pipe is held in a buffer, and app.exec() does not return for a long time. Without
  // the flush a waiting script would not see the ports line.
  std::fflush(stdout);
  table.start();  // its log lines go to stderr, after the ports line that scripts read first
  return app.exec();
}

// A visit to Fun Target on the real terminal against the stand-in, with a picture of the
// screen at each step: login, lobby, entry, stakes, a bought ticket, the close of betting, the
// spin, the win and the claims. The stand-in's clock moves with the terminal's virtual clock.
//   screen_tour [--out DIR]
#include "shell/host/screens.h"
#include "tests/integration/live_terminal/live_terminal.h"
#include "tools/screen_tour/andar_bahar_classic_tour.h"
#include "tools/screen_tour/andar_bahar_tour.h"
#include "tools/screen_tour/card_wheels_tour.h"
#include "tools/screen_tour/double_chance_tour.h"
#include "tools/screen_tour/khelo_rashi_tour.h"
#include "tools/screen_tour/twelve_boards_tour.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

class Tour {
 public:
  Tour(testsupport::LiveTerminal& t, QString out) : t_(t), out_(std::move(out)) {}

  // Writes the shown screen as `name`.png; false when the step before went wrong.
  bool shot(const QString& name, bool stepOk) {
    if (!stepOk) {
      std::fprintf(stderr, "screen_tour: the step before %s failed\n", qPrintable(name));
      return false;
    }
    const QString path = out_ + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!t_.stage.renderToFile(path)) {
      std::fprintf(stderr, "screen_tour: could not write %s\n", qPrintable(path));
      return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
  }

 private:
  testsupport::LiveTerminal& t_;
  QString out_;
};

const QString kAccepted = QStringLiteral("BET ACCEPTED WITH ID: ");

// Runs both clocks a second at a time until the countdown shows `text`.
bool runUntilCountdown(testsupport::LiveTerminal& t, const QString& text) {
  for (int s = 0; s < 200; ++s) {
    if (t.text(QStringLiteral("fortune_time_txt")) == text) return true;
    if (!t.run(1)) return false;
  }
  return false;
}

int tour(const QString& out) {
  testsupport::StandinProcess standin;
  QString error;
  if (!standin.start(&error)) {
    std::fprintf(stderr, "screen_tour: %s\n", qPrintable(error));
    return 1;
  }
  testsupport::LiveTerminal t(standin);
  Tour shots(t, out);
  namespace screens = shell::screens;

  if (!t.alignServer(180, 2)) return 1;
  t.host->show(screens::login);
  t.find(QStringLiteral("username_txt")).setText(QStringLiteral("demo"));
  t.find(QStringLiteral("password_txt")).setText(QStringLiteral("demo123"));
  if (!shots.shot(QStringLiteral("01-login"), t.quiet())) return 1;
  if (!shots.shot(QStringLiteral("02-lobby"),
                  t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")) && t.advance(500)))
    return 1;
  if (!shots.shot(QStringLiteral("03-fun-target"),
                  t.enterFromLobby(QStringLiteral("funtarget_icon"), screens::fortune) && t.advance(500)))
    return 1;

  if (t.find(QStringLiteral("fortune_claim_enable_btn")).look() == 2)
    t.press(QStringLiteral("fortune_claim_enable_btn"));
  bool ok = t.click(QStringLiteral("fortune_coin_10")) && t.press(QStringLiteral("fortune_bet3")) &&
            t.press(QStringLiteral("fortune_bet3")) && t.click(QStringLiteral("fortune_coin_5")) &&
            t.press(QStringLiteral("fortune_bet7")) && t.click(QStringLiteral("fortune_coin_50")) &&
            t.press(QStringLiteral("fortune_bet0"));
  if (!shots.shot(QStringLiteral("04-stakes"), ok && t.advance(300))) return 1;

  ok =
      t.click(QStringLiteral("fortune_bet_btn")) && t.quiet() && t.text(QStringLiteral("txt_id")).startsWith(kAccepted);
  const QString id = t.text(QStringLiteral("txt_id")).mid(kAccepted.size());
  if (!shots.shot(QStringLiteral("05-ticket-bought"), ok && t.advance(300))) return 1;

  ok = !t.control(QStringLiteral("/draw"), {{"game_id", "118"}, {"number", 3}, {"multiplier", 2}}).isNull();
  if (!shots.shot(QStringLiteral("06-no-more-bets"),
                  ok && runUntilCountdown(t, QStringLiteral("00 : 10")) && t.advance(300)))
    return 1;
  if (!shots.shot(QStringLiteral("07-spin"),
                  runUntilCountdown(t, QStringLiteral("00 : 01")) && t.run(1) && t.advance(2000)))
    return 1;

  ok = false;
  for (int s = 0; s < 300 && !ok; ++s) ok = t.advance(100) && t.find(QStringLiteral("winCoins")).visible();
  if (!shots.shot(QStringLiteral("07-win-coins"), ok && t.advance(400))) return 1;
  ok = false;
  for (int s = 0; s < 30 && !ok; ++s) ok = t.run(1) && t.find(QStringLiteral("fortune_win_popup")).visible();
  if (!shots.shot(QStringLiteral("08-win"), ok)) return 1;

  // The winning ticket comes in through the scanner: the scan button asks, the agent answers.
  ok =
      t.run(5) && !t.control(QStringLiteral("/scan"), {{"code", id}}).isNull() && t.press(QStringLiteral("camera_123"));
  ok = ok && QTest::qWaitFor([&] { return t.text(QStringLiteral("fortune_claim_txt")) == id; }, 5000);
  if (!shots.shot(QStringLiteral("08-ticket-scanned"), ok && t.advance(300))) return 1;
  ok = t.press(QStringLiteral("fortune_claim_btn")) && t.quiet() && t.advance(300);
  if (!shots.shot(QStringLiteral("09-claim-paid"), ok)) return 1;
  ok = t.run(3) && t.type(QStringLiteral("fortune_claim_txt"), id) && t.press(QStringLiteral("fortune_claim_btn")) &&
       t.quiet() && t.advance(300);
  if (!shots.shot(QStringLiteral("10-claim-refused"), ok)) return 1;
  t.press(QStringLiteral("fortune_closeGame"));
  if (const int failed = cardWheelsTour(t, out)) return failed;
  if (const int failed = twelveBoardsTour(t, out)) return failed;
  if (const int failed = doubleChanceTour(t, out)) return failed;
  if (const int failed = andarBaharTour(t, out)) return failed;
  if (const int failed = kheloRashiTour(t, out)) return failed;
  return andarBaharClassicTour(t, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a PNG of each step of a Fun Target visit."));
  parser.addHelpOption();
  parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("DIR"),
                    QStringLiteral(SCREEN_TOUR_OUT)});
  parser.process(app);
  const QString out = parser.value(QStringLiteral("out"));
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "screen_tour: cannot make %s\n", qPrintable(out));
    return 1;
  }
  return tour(out);
}

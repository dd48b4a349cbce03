// A visit to every game on the real terminal against the stand-in, with a picture of the screen
// at each step (`<game>-NN-<step>.png`): login and lobby, then each game's entry, stakes, a bought
// ticket, the close of betting, the draw, the win and the claims. At each picture the texts shown
// are checked; what is found is written to text-faults.txt. The stand-in's clock is held and moves
// only with the terminal's virtual clock.
//   screen_tour [--out DIR] [--text-exceptions FILE]
#include "shell/host/screens.h"
#include "games/number_wheels/fun_target/fun_target_definition.h"
#include "tests/support/live/live_terminal.h"
#include "tools/screen_tour/andar_bahar_classic_tour.h"
#include "tools/screen_tour/andar_bahar_tour.h"
#include "tools/screen_tour/card_wheels_tour.h"
#include "tools/screen_tour/double_chance_tour.h"
#include "tools/screen_tour/khelo_rashi_tour.h"
#include "tools/screen_tour/twelve_boards_tour.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTest>

#include <cstdio>

namespace {

const QString kAccepted = QStringLiteral("BET ACCEPTED WITH ID: ");

// Runs both clocks a second at a time until the countdown shows `text`.
bool runUntilCountdown(testsupport::LiveTerminal& t, const QString& text) {
  for (int s = 0; s < 200; ++s) {
    if (t.text(QStringLiteral("fortune_time_txt")) == text) return true;
    if (!t.run(1)) return false;
  }
  return false;
}

// The stand-in draws from a fixed seed and its clock is held at a fixed hour, moved only with the
// terminal's virtual clock, so a second tour (on a quiet or a loaded machine) meets every game at
// the same draw with the same histories, draw numbers and times, and the pictures compare.
constexpr qint64 kTourEpoch = 1893488400;  // a morning in 2030, 09:00 UTC

int tour(const QString& out, std::vector<tourcheck::TextException> exceptions) {
  testsupport::StandinProcess standin(
      {QStringLiteral("--seed"), QStringLiteral("24"), QStringLiteral("--clock-at"), QString::number(kTourEpoch)});
  QString error;
  if (!standin.start(&error)) {
    std::fprintf(stderr, "screen_tour: %s\n", qPrintable(error));
    return 1;
  }
  testsupport::LiveTerminal t(standin);
  TourShots shots(t.stage, out, std::move(exceptions));
  const QString terminal = QStringLiteral("terminal");
  const QString fun = QStringLiteral("fun-target");
  namespace screens = shell::screens;

  if (!t.alignServer(180, 2)) {
    std::fprintf(stderr, "screen_tour: the stand-in's clock cannot be set\n");
    return 1;
  }
  t.host->show(screens::login);
  t.find(QStringLiteral("username_txt")).setText(QStringLiteral("demo"));
  t.find(QStringLiteral("password_txt")).setText(QStringLiteral("demo123"));
  if (!shots.take(terminal, QStringLiteral("login"), t.quiet())) return 1;
  if (!shots.take(terminal, QStringLiteral("lobby"),
                  t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")) && t.advance(500)))
    return 1;
  if (!shots.take(fun, QStringLiteral("entry"),
                  t.enterFromLobby(QStringLiteral("funtarget_icon"), games::screens::fortune) && t.advance(500)))
    return 1;

  if (t.find(QStringLiteral("fortune_claim_enable_btn")).look() == 2)
    t.press(QStringLiteral("fortune_claim_enable_btn"));
  bool ok = t.click(QStringLiteral("fortune_coin_10")) && t.press(QStringLiteral("fortune_bet3")) &&
            t.press(QStringLiteral("fortune_bet3")) && t.click(QStringLiteral("fortune_coin_5")) &&
            t.press(QStringLiteral("fortune_bet7")) && t.click(QStringLiteral("fortune_coin_50")) &&
            t.press(QStringLiteral("fortune_bet0"));
  if (!shots.take(fun, QStringLiteral("stakes"), ok && t.advance(300))) return 1;

  ok =
      t.click(QStringLiteral("fortune_bet_btn")) && t.quiet() && t.text(QStringLiteral("txt_id")).startsWith(kAccepted);
  const QString id = t.text(QStringLiteral("txt_id")).mid(kAccepted.size());
  if (!shots.take(fun, QStringLiteral("ticket-bought"), ok && t.advance(300))) return 1;

  ok = !t.control(QStringLiteral("/draw"), {{"game_id", "118"}, {"number", 3}, {"multiplier", 2}}).isNull();
  if (!shots.take(fun, QStringLiteral("no-more-bets"),
                  ok && runUntilCountdown(t, QStringLiteral("00 : 10")) && t.advance(300)))
    return 1;
  if (!shots.take(fun, QStringLiteral("spin"),
                  runUntilCountdown(t, QStringLiteral("00 : 01")) && t.run(1) && t.advance(2000)))
    return 1;

  ok = false;
  for (int s = 0; s < 300 && !ok; ++s) ok = t.advance(100) && t.find(QStringLiteral("winCoins")).visible();
  if (!shots.take(fun, QStringLiteral("win-coins"), ok && t.advance(400))) return 1;
  ok = false;
  for (int s = 0; s < 30 && !ok; ++s) ok = t.run(1) && t.find(QStringLiteral("fortune_win_popup")).visible();
  if (!shots.take(fun, QStringLiteral("win"), ok)) return 1;

  // The winning ticket comes in through the scanner: the scan button asks, the agent answers.
  ok =
      t.run(5) && !t.control(QStringLiteral("/scan"), {{"code", id}}).isNull() && t.press(QStringLiteral("camera_123"));
  ok = ok && QTest::qWaitFor([&] { return t.text(QStringLiteral("fortune_claim_txt")) == id; }, 5000);
  if (!shots.take(fun, QStringLiteral("ticket-scanned"), ok && t.advance(300))) return 1;
  ok = t.press(QStringLiteral("fortune_claim_btn")) && t.quiet() && t.advance(300);
  if (!shots.take(fun, QStringLiteral("claim-paid"), ok)) return 1;
  ok = t.run(3) && t.type(QStringLiteral("fortune_claim_txt"), id) && t.press(QStringLiteral("fortune_claim_btn")) &&
       t.quiet() && t.advance(300);
  if (!shots.take(fun, QStringLiteral("claim-refused"), ok)) return 1;
  t.press(QStringLiteral("fortune_closeGame"));
  if (const int failed = cardWheelsTour(t, shots)) return failed;
  if (const int failed = twelveBoardsTour(t, shots)) return failed;
  if (const int failed = doubleChanceTour(t, shots)) return failed;
  if (const int failed = andarBaharTour(t, shots)) return failed;
  if (const int failed = kheloRashiTour(t, shots)) return failed;
  if (const int failed = andarBaharClassicTour(t, shots)) return failed;
  // Every picture is written; what the texts check found is listed beside them.
  QFile faults(out + QStringLiteral("/text-faults.txt"));
  if (!faults.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 1;
  for (const QString& line : shots.textFaults()) {
    faults.write(line.toUtf8() + '\n');
    std::fprintf(stderr, "screen_tour: text: %s\n", qPrintable(line));
  }
  return 0;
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
  parser.addOption({QStringLiteral("text-exceptions"),
                    QStringLiteral("A list of texts the check lets pass, each with its reason."), QStringLiteral("FILE")});
  parser.process(app);
  const QString out = parser.value(QStringLiteral("out"));
  std::vector<tourcheck::TextException> exceptions;
  if (parser.isSet(QStringLiteral("text-exceptions"))) {
    QString error;
    if (!tourcheck::readExceptions(parser.value(QStringLiteral("text-exceptions")), &exceptions, &error)) {
      std::fprintf(stderr, "screen_tour: %s\n", qPrintable(error));
      return 1;
    }
  }
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "screen_tour: cannot make %s\n", qPrintable(out));
    return 1;
  }
  return tour(out, std::move(exceptions));
}

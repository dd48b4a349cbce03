/*
 * Checks that scanner codes and printer results reach the game on show and no other. Each test
 * builds a TestTerminal, links the agents to the games with routeAgentsToGames, registers small
 * games through addClaimGame, and then delivers scripted socket messages or print answers. The
 * results are read from the claim fields and from a list the games' callbacks write to.
 */
#include "app/install/agent_routing.h"
#include "platform/display/widget_node.h"
#include "tests/support/terminal/test_terminal.h"

#include <QTest>

using testsupport::TestTerminal;

class TstAgentRouting : public QObject {
  Q_OBJECT
 private slots:
  void scannedCodeGoesToTheClaimFieldOfTheGameShown();
  void printFailureReachesTheGameShownOnly();
};

namespace {
// Adds a screen with one text input and a game whose claimField names that input. The callbacks
// write through `errors`, so the list must still exist whenever one runs; the screen name in front
// of each entry tells which game was reached.
void addClaimGame(TestTerminal& t, const QString& screen, const QString& field, QStringList* errors) {
  t.host->addScreen(screen, [field](platform::Node& root) { root.add<platform::TextInput>(field, QSizeF(200, 40)); },
                    {});
  shell::GameEntry g;
  g.prefix = screen;
  g.screen = screen;
  g.claimField = field;
  g.showPrintError = [errors, screen](const QString& e) { *errors << screen + ":" + e; };
  g.showPrintReply = [errors, screen](const QString& r) { *errors << screen + " printed:" + r; };
  t.host->registerGame(g);
}
}  // namespace

void TstAgentRouting::scannedCodeGoesToTheClaimFieldOfTheGameShown() {
  TestTerminal t(false);
  app::routeAgentsToGames(*t.host);
  QStringList errors;
  addClaimGame(t, "fortune", "fortune_claim_txt", &errors);
  addClaimGame(t, "kr", "kr_Claim_txt", &errors);
  t.scanner->scanner_connect();
  // Also guards last() on the next line, which needs a non-empty list.
  QCOMPARE(t.scannerSockets.size(), 1);
  auto* socket = t.scannerSockets.last();
  socket->acceptConnection();

  // The second game registered is shown first, so a route that simply took the first one would
  // leave this field empty and fail.
  t.host->show("kr");
  socket->deliver(R"({"code":"1180000042"})");
  QCOMPARE(t.find("kr_Claim_txt").text(), QString("1180000042"));

  // On a screen without a claim field the code is dropped, and it does not turn up later.
  t.host->show(shell::screens::lobby);
  socket->deliver(R"({"code":"999"})");
  t.host->show("fortune");
  QCOMPARE(t.find("fortune_claim_txt").text(), QString());
  socket->deliver(R"({"code":"1180000043"})");
  QCOMPARE(t.find("fortune_claim_txt").text(), QString("1180000043"));
}

void TstAgentRouting::printFailureReachesTheGameShownOnly() {
  TestTerminal t(false);
  app::routeAgentsToGames(*t.host);
  QStringList errors;
  addClaimGame(t, "fortune", "fortune_claim_txt", &errors);
  t.host->show("fortune");
  t.printer->sendToPrinter("ticket", "1");
  t.printer->sendToPrinter("ticket", "2");
  // Answers settle the prints in sending order: this one belongs to ticket 1 and the failure after
  // it to ticket 2, as the "2" in the expected message shows.
  QVERIFY(t.http.answer("printed"));
  QVERIFY(t.http.fail("Printer not ready"));
  QCOMPARE(errors.size(), 2);
  QCOMPARE(errors[0], QString("fortune printed:printed"));
  QCOMPARE(errors[1], QString("fortune:Ticket not printed: 2 (Printer not ready)"));
  t.host->show(shell::screens::lobby);
  t.printer->sendToPrinter("ticket", "3");
  // The check that a print was there to fail matters: without it, the unchanged count below could
  // also mean that nothing was sent.
  QVERIFY(t.http.fail("Printer not ready"));
  QCOMPARE(errors.size(), 2);  // no game shown: the trace only
}

QTEST_MAIN(TstAgentRouting)
#include "tst_agent_routing.moc"

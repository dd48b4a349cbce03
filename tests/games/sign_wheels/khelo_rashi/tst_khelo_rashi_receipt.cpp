// The cancel receipt printed by the terminal itself: its lines, the barcode under them, a job
// that cannot start, and the PDF it makes rasterised with its barcode read back as the id.
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "tests/support/terminal/every_game.h"
#include "games/kernel/drawn_ticket.h"
#include "platform/print/print_service.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/test_terminal.h"
#include "tests/support/readback/pdf_readback.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::TestTerminal;

namespace {

// Drives the cancel path of the game and checks what reaches the printer. The terminal cases first
// put the game on screen with enter(), then cancel() calls the game's cancel function and answers
// the pending cancelbet request with a canned reply, so the receipt is laid out and printed inside
// that answer. Two of them read the jobs and the failure switch of the test terminal's own print
// service. The PDF case swaps in the Qt print service before cancelling and reads the page back
// through external tools.
QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// The id is a JSON value, so a case can send it as text or as a number.
QJsonObject cancelled(const QJsonValue& id = QStringLiteral("102000042")) {
  return {{"status", true},
          {"credit", 1065},
          {"unique_id", id},
          {"draw_time", "2024-05-01 13:08:00"},
          {"cancel_time", "2024-05-01 13:07:00"},
          {"ticket_time", "2024-05-01 13:06:10"},
          {"total_bet", "65.00"}};
}

// The start reply has to be taken before the screen is shown. A game not found or a refused reply
// gives false, which stops the case at its first check.
bool enter(TestTerminal& t) {
  QJsonArray limits;
  for (int i = 0; i < 12; ++i) limits.append(5000);
  const QJsonObject reply{{"status", true},
                          {"credit", 1000},
                          {"win_position", 0},
                          {"history", QJsonArray{}},
                          {"history_time", QJsonArray{}},
                          {"history_bonus", QJsonArray{}},
                          {"max_limit", limits},
                          {"game_play", 1},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {"time", 0}};
  const auto* e = t.host->gameById(QStringLiteral("102"));
  if (!e || !e->takeStartReply(reply)) return false;
  t.host->show(games::screens::kr);
  return true;
}

// Cancels a ticket through the game and answers with `reply`.
void cancel(TestTerminal& t, const QString& reply) {
  games::kheloRashi(*t.host)->kr_cancel_ticket_fn(QStringLiteral("102000042"));
  t.answerLast("cancelbet", reply);
}

}  // namespace

class TestKheloRashiReceipt : public QObject {
  Q_OBJECT
 private slots:
  void receiptLines();
  void printedOnlyWithPrintingOn();
  void jobThatCannotStartIsReported();
  void pdfReadsBackAsTheId();
};

void TestKheloRashiReceipt::receiptLines() {
  const QStringList lines = games::kheloRashiCancelLines(shell::ServerReply(cancelled()));
  QCOMPARE(lines, (QStringList{"For Amusement Only ", " GN  : KR ", " DT  : 2024-05-01 13:08:00",
                               " TT  : 2024-05-01 13:06:10", " TP  : 65", " CT  : 2024-05-01 13:07:00", " "}));
  // Seven lines from y 60, ten apart: the barcode at 130, the id 30 below it.
  QCOMPARE(games::printedBarcodeY({}, static_cast<int>(lines.size())), 130.0);
  // A reply without its cancel time throws instead of giving a receipt with an empty line.
  QJsonObject noTime = cancelled();
  noTime.remove("cancel_time");
  QVERIFY_THROWS_EXCEPTION(shell::ReplyError, games::kheloRashiCancelLines(shell::ServerReply(noTime)));
}

void TestKheloRashiReceipt::printedOnlyWithPrintingOn() {
  TestTerminal t;
  QVERIFY(enter(t));
  cancel(t, json(cancelled()));
  QCOMPARE(t.systemPrint.jobs.size(), 1);
  // The barcode starts at 130 and the id stands 30 lower, at 160, so a page of 160 or less would
  // cut the id off.
  QVERIFY(t.systemPrint.jobs.first().size.height() > 160);
  QCOMPARE(t.state().game_balance, 1065.0);
  t.press("kr_print_enable_btn");  // printing off
  cancel(t, json(cancelled()));
  QCOMPARE(t.systemPrint.jobs.size(), 1);
  QCOMPARE(t.http.indexesOf(QStringLiteral("/print")).size(), 0);  // never through the print agent
}

void TestKheloRashiReceipt::jobThatCannotStartIsReported() {
  TestTerminal t;
  QVERIFY(enter(t));
  t.systemPrint.failing = true;
  // The id goes out as a number here, and the message must still show it as plain digits.
  cancel(t, json(cancelled(102000042)));
  QCOMPARE(t.find("kr_info_txt").text(), QStringLiteral("Ticket not printed: 102000042"));
  QCOMPARE(t.state().game_balance, 1065.0);  // the cancel stands
  QVERIFY(t.host->isShown(games::screens::kr));
  // A reply that cannot be laid out prints nothing and says so; the game stays.
  t.systemPrint.failing = false;
  QJsonObject noTotal = cancelled();
  noTotal.remove("total_bet");
  cancel(t, json(noTotal));
  // The list is still empty after both cancels: the job that failed to start left no entry either.
  QCOMPARE(t.systemPrint.jobs.size(), 0);
  QCOMPARE(t.find("kr_info_txt").text(), QStringLiteral("Ticket not printed: 102000042"));
  QVERIFY(t.host->isShown(games::screens::kr));
}

void TestKheloRashiReceipt::pdfReadsBackAsTheId() {
  // Without both tools the case fails rather than skips, so a machine that lacks them cannot pass
  // unnoticed.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
    QFAIL("pdftoppm and zbarimg are needed (scripts/setup installs them)");
  QTemporaryDir dir;
  // Declared before the terminal, so it is destroyed after it and the pointer handed over below
  // stays valid for the terminal's whole life.
  platform::QtPrintService service(dir.path());
  TestTerminal t;
  t.host->services().systemPrint = &service;
  QVERIFY(enter(t));
  cancel(t, json(cancelled()));
  QVERIFY(QFile::exists(service.lastFile()));
  const QStringList pages = testsupport::pdfPages(service.lastFile(), dir.path(), QStringLiteral("receipt"));
  QCOMPARE(pages.size(), 1);
  QCOMPARE(testsupport::barcodeOn(pages.first()), QStringLiteral("102000042"));
  // Where asked, the page is kept to be looked at.
  const QString keep = qEnvironmentVariable("KR_RECEIPT_OUT");
  if (!keep.isEmpty()) {
    // QFile::copy does not overwrite, so a picture kept by an earlier run has to go first.
    QFile::remove(keep);
    QFile::copy(pages.first(), keep);
  }
}

QTEST_MAIN(TestKheloRashiReceipt)
#include "tst_khelo_rashi_receipt.moc"

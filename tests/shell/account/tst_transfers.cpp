// The transfer window against the scripted server.
#include "platform/display/widget_node.h"
#include "tests/support/terminal/every_game.h"
#include "shell/lobby/lobby.h"
#include "tests/shell/lobby/lobby_fixture.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace testsupport;

namespace {

// The id is a JSON value, not a string, so that numeric ids such as 501 and text ids such as
// "x502" both pass through with their own type.
QJsonObject transfer(const QString& user, double amount, const QJsonValue& id, const QString& type = "pending") {
  return {{"username", user}, {"amount", amount}, {"type", type}, {"id", id}};
}

// The balance sits under a different key depending on the call: these tests use "credit" for the
// listing and for accepting, "balance" for rejecting and for sending.
QString listing(double credit, const QJsonArray& credits, const QJsonArray& debits,
                const QString& balanceKey = "credit") {
  return json({{"status", true}, {balanceKey, credit}, {"credits", credits}, {"debits", debits}});
}

// Gives null when the node does not wrap a widget or the widget is not a table; the tests call it
// with the names of the two grids.
QTableWidget* grid(TestTerminal& t, const QString& name) {
  auto* n = dynamic_cast<platform::WidgetNode*>(t.find(name).node());
  return n ? qobject_cast<QTableWidget*>(n->widget()) : nullptr;
}

// The buttons that are switched off together while a request is open and on again after its reply.
// The names are node names and must match letter for letter. The close button is not among them,
// as the window can be closed while a request is running.
const char* kSeven[] = {"refresh_btn",           "recieve_select_all", "transfer_select_all", "reject_received_btn",
                        "reject_transfered_btn", "accep_received_btn", "tansfer_btn"};

// True only when all seven are wired. The state with some on and some off fails both this and
// disarmed(), which is why the tests don't simply negate one of them.
bool armed(TestTerminal& t) {
  for (const char* n : kSeven)
    if (!t.find(n).wired(platform::Input::Press, "point_transfer")) return false;
  return true;
}
// True only when not one of the seven is wired, which is stricter than !armed().
bool disarmed(TestTerminal& t) {
  for (const char* n : kSeven)
    if (t.find(n).wired(platform::Input::Press, "point_transfer")) return false;
  return true;
}

// The lobby with the window open and its listing answered.
void openWindow(TestTerminal& t) {
  // A failed check in here returns from this helper only; the calling test is marked as failed but
  // still runs its next lines.
  enterLobby(t);
  QVERIFY(t.press("transferBtn"));
  QVERIFY(t.find("transfer_page").visible());
  // Opening the window already sends a listing, so the buttons must be off until it is answered.
  QVERIFY(disarmed(t));
  // Later tests count on these values: balance 1200.5, received ids 501 and "x502" in that order,
  // sent id 503.
  QVERIFY(
      t.answerLast("gettransfers", listing(1200.5, {transfer("player2", 250.75, 501), transfer("agent7", 12.9, "x502")},
                                           {transfer("player9", 75, 503)})));
}

}  // namespace

// Checks the transfer window by pressing its buttons and then answering, failing or refusing the
// captured request. Most tests start from openWindow(), which leaves two received rows, one sent
// row, the message "OK" and all buttons armed. From there they follow one cycle: a press disarms
// the buttons, the outcome sets the message, grids and balance, and the buttons are armed again.
// When a move has an unclear outcome, a fresh listing comes in between, and the buttons wait for
// that one.
class TestTransfers : public QObject {
  Q_OBJECT
 private slots:
  void listingFillsTheGrids();
  void gridColumns();
  void choosingIds_data();
  void choosingIds();
  void sendingChecks_data();
  void sendingChecks();
  void sendingEmptiesInputsWhateverTheReply_data();
  void sendingEmptiesInputsWhateverTheReply();
  void refusedListingLeavesGridsEmpty();
  void transportFailureAsksTheServersState_data();
  void transportFailureAsksTheServersState();
  void unreadableReplyAsksForTheLists();
  void unreadableListingArmsAgain();
  void repliesAfterTheLobbyAreDropped();
  void closingKeepsRequestsGoing();
};

// One reply has to reach four places: the state, the balance text, both grids and the two id lists
// that the "all" buttons draw on.
void TestTransfers::listingFillsTheGrids() {
  TestTerminal t;
  openWindow(t);
  QCOMPARE(t.state().game_balance, 1200.5);
  // The state keeps 1200.5 while the text gets two decimals, so the two are compared separately.
  QCOMPARE(t.find("balance_txt").text(), QString("1200.50"));
  QCOMPARE(t.find("response_msg").text(), QString("OK"));
  auto* r = grid(t, "recieve_grid");
  QCOMPARE(r->rowCount(), 2);
  QCOMPARE(r->item(0, 0)->text(), QString("player2"));
  // Points are cut to whole numbers, not rounded: 250.75 gives 250 and 12.9 gives 12.
  QCOMPARE(r->item(0, 1)->text(), QString("250"));
  QCOMPARE(r->item(1, 1)->text(), QString("12"));
  QCOMPARE(r->item(0, 2)->text(), QString("pending"));
  QCOMPARE(r->item(0, 3)->text(), QString());
  QCOMPARE(grid(t, "transfer_grid")->rowCount(), 1);
  auto* lobby = shell::lobbyOf(*t.host);
  // The ids keep the listing's order and their JSON types. As text, 501 would later go back to the
  // server in quotes.
  QCOMPARE(lobby->transferWindow().all_recieved_ids, (QJsonArray{501, "x502"}));
  QCOMPARE(lobby->transferWindow().all_transfered_ids, (QJsonArray{503}));
  QVERIFY(armed(t));
}

// The window is never opened here, so headers, font and row height must be set up with the lobby
// and not by the first listing.
void TestTransfers::gridColumns() {
  TestTerminal t;
  enterLobby(t);
  auto* r = grid(t, "recieve_grid");
  auto* s = grid(t, "transfer_grid");
  QStringList rh, sh;
  for (int c = 0; c < 4; ++c) {
    rh << r->horizontalHeaderItem(c)->text();
    sh << s->horizontalHeaderItem(c)->text();
  }
  QCOMPARE(rh, (QStringList{"Account No", "Point", "Type", ""}));
  // The last header is a single space here and an empty text in the received grid; the comparison
  // is exact.
  QCOMPARE(sh, (QStringList{"To Account No", "Point", "Type", " "}));
  QCOMPARE(r->font().pointSize(), 24);
  QCOMPARE(r->verticalHeader()->defaultSectionSize(), 100);
}

// The ids come from the selected row or, with the grid's own toggle pressed, from the whole id
// list. Row 1 of the received grid gives ["x502"], the toggle gives [501,"x502"].
void TestTransfers::choosingIds_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("toggle");  // pressed once before, or empty
  QTest::addColumn<QString>("gridName");
  QTest::addColumn<int>("row");  // selected row, -1 none
  QTest::addColumn<QString>("call");
  QTest::addColumn<QString>("ids");  // the ids field, empty: no request
  QTest::newRow("accept, nothing chosen") << "accep_received_btn"
                                          << ""
                                          << "recieve_grid" << -1 << "accepttransfer"
                                          << "";
  QTest::newRow("accept a row") << "accep_received_btn"
                                << ""
                                << "recieve_grid" << 1 << "accepttransfer"
                                << R"(["x502"])";
  QTest::newRow("accept all") << "accep_received_btn"
                              << "recieve_select_all"
                              << "recieve_grid" << -1 << "accepttransfer"
                              << R"([501,"x502"])";
  QTest::newRow("reject received row") << "reject_received_btn"
                                       << ""
                                       << "recieve_grid" << 0 << "rejecttransfer"
                                       << "[501]";
  QTest::newRow("reject all sent") << "reject_transfered_btn"
                                   << "transfer_select_all"
                                   << "transfer_grid" << -1 << "rejecttransfer"
                                   << "[503]";
  // A toggle counts for its own grid only: with the received side toggled, rejecting on the sent
  // side finds nothing chosen and sends nothing.
  QTest::newRow("select all of the other grid") << "reject_transfered_btn"
                                                << "recieve_select_all"
                                                << "transfer_grid" << -1 << "rejecttransfer"
                                                << "";
}

void TestTransfers::choosingIds() {
  QFETCH(QString, button);
  QFETCH(QString, toggle);
  QFETCH(QString, gridName);
  QFETCH(int, row);
  QFETCH(QString, call);
  QFETCH(QString, ids);
  TestTerminal t;
  openWindow(t);
  // Look 2 is how the toggle shows that it is on; closingKeepsRequestsGoing reads the same look.
  if (!toggle.isEmpty()) {
    QVERIFY(t.press(toggle));
    QCOMPARE(t.find(toggle).look(), 2);
  }
  if (row >= 0) grid(t, gridName)->selectRow(row);
  QVERIFY(t.press(button));
  const auto sent = t.http.indexesOf(call);
  // With nothing chosen the press must leave no trace: the "OK" of the opening listing is still
  // shown, and the buttons stay armed because no reply would come to arm them.
  if (ids.isEmpty()) {
    QVERIFY(sent.isEmpty());
    QCOMPARE(t.find("response_msg").text(), QString("OK"));
    QVERIFY(armed(t));
    return;
  }
  QCOMPARE(sent.size(), 1);
  QCOMPARE(t.http.requests().at(sent.first()).field("ids"), ids);
  // Once a request is out the old message is cleared and the buttons are off, so the same ids
  // can't be sent twice before the reply.
  QCOMPARE(t.find("response_msg").text(), QString());
  QVERIFY(disarmed(t));
  // Using the wrong key here would leave the balance out of the reply, so the key follows the
  // call.
  const QString key = call == "accepttransfer" ? "credit" : "balance";
  // The reply carries the new lists itself. With its empty credits the received grid drops from 2
  // rows to 0, and 100 is shown as "100.00".
  QVERIFY(t.http.answer(listing(100, {}, {transfer("player9", 75, 503)}, key), sent.first()));
  QCOMPARE(t.find("balance_txt").text(), QString("100.00"));
  QCOMPARE(grid(t, "recieve_grid")->rowCount(), 0);
  QCOMPARE(t.find("response_msg").text(), QString("OK"));
  QVERIFY(armed(t));
}

// Each row leaves out exactly one field, so the message can only come from that field.
void TestTransfers::sendingChecks_data() {
  QTest::addColumn<QStringList>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("no account") << QStringList{"", "10", "1234"} << "Please enter transfer id.";
  QTest::newRow("no amount") << QStringList{"player2", "", "1234"} << "Please enter transfer point.";
  QTest::newRow("no pin") << QStringList{"player2", "10", ""} << "Please enter your transfer pin.";
}

void TestTransfers::sendingChecks() {
  QFETCH(QStringList, typed);
  QFETCH(QString, message);
  TestTerminal t;
  openWindow(t);
  t.type("account_no", typed[0]);
  t.type("amount_txt", typed[1]);
  t.type("password_txt", typed[2]);
  QVERIFY(t.press("tansfer_btn"));
  QCOMPARE(t.find("response_msg").text(), message);
  QVERIFY(t.http.indexesOf("dotransfer").isEmpty());
  // The echo mode belongs to the inner line edit, which is reached through the node's concrete
  // type.
  auto* pin = dynamic_cast<platform::TextInput*>(t.find("password_txt").node());
  QCOMPARE(pin->edit()->echoMode(), QLineEdit::Password);
}

// Text "true" is again not a success. The "done" row carries its balance under "balance", as
// replies to a send do.
void TestTransfers::sendingEmptiesInputsWhateverTheReply_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("message");
  QTest::newRow("done") << listing(900, {}, {transfer("player2", 100, 504)}, "balance") << "OK";
  QTest::newRow("refused") << R"({"status":false,"msg":"Wrong PIN"})"
                           << "Fail.";
  QTest::newRow("status text true") << R"({"status":"true","balance":1})"
                                    << "Fail.";
}

void TestTransfers::sendingEmptiesInputsWhateverTheReply() {
  QFETCH(QString, reply);
  QFETCH(QString, message);
  TestTerminal t;
  openWindow(t);
  t.type("account_no", "player2");
  // The amount goes out exactly as typed, "100.5x" included: the window checks that it isn't empty
  // but does not parse or trim it.
  t.type("amount_txt", "100.5x");
  t.type("password_txt", "1234");
  QVERIFY(t.press("tansfer_btn"));
  const auto& r = t.http.requests().at(t.lastRequest("dotransfer"));
  QCOMPARE(r.field("username"), QString("player2"));
  QCOMPARE(r.field("amount"), QString("100.5x"));
  QCOMPARE(r.field("tpin"), QString("1234"));
  QVERIFY(t.answerLast("dotransfer", reply));
  // All three inputs are emptied after a refusal too, so another attempt needs the account, the
  // amount and the PIN typed again.
  for (const char* n : {"account_no", "amount_txt", "password_txt"}) QCOMPARE(t.find(n).text(), QString());
  QCOMPARE(t.find("response_msg").text(), message);
  QVERIFY(armed(t));
  // A refused send brings no lists, so the 2 rows of the opening listing remain. A refused
  // listing, by contrast, empties both grids.
  if (message == "Fail.") QCOMPARE(grid(t, "recieve_grid")->rowCount(), 2);  // the grids keep their rows
}

// The first listing filled the grids, so the zero rows show that they were cleared and not merely
// never filled.
void TestTransfers::refusedListingLeavesGridsEmpty() {
  TestTerminal t;
  openWindow(t);
  QVERIFY(t.press("refresh_btn"));
  QVERIFY(t.answerLast("gettransfers", R"({"status":false})"));
  QCOMPARE(grid(t, "recieve_grid")->rowCount(), 0);
  QCOMPARE(grid(t, "transfer_grid")->rowCount(), 0);
  QCOMPARE(t.find("response_msg").text(), QString("Fail."));
  QVERIFY(armed(t));
}

// `refused` picks a refused connection over a transport error. The last row is the counterexample:
// a listing moves no points, so its loss leaves nothing to find out.
void TestTransfers::transportFailureAsksTheServersState_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<bool>("refused");
  QTest::addColumn<QString>("call");
  QTest::newRow("reject, transport error") << "reject" << false << "rejecttransfer";
  QTest::newRow("accept, refused connection") << "accept" << true << "accepttransfer";
  QTest::newRow("send, transport error") << "send" << false << "dotransfer";
  QTest::newRow("listing: nothing moved, nothing asked") << "list" << false << "gettransfers";
}

// A send whose reply is lost may have been done by the server: the window asks the lists and the
// balance again and shows the server's state, keeping "Network failure." said.
void TestTransfers::transportFailureAsksTheServersState() {
  QFETCH(QString, action);
  QFETCH(bool, refused);
  QFETCH(QString, call);
  TestTerminal t;
  openWindow(t);
  // Rejecting and accepting need a chosen row, or they would send nothing; the other two actions
  // don't use the selection.
  grid(t, "recieve_grid")->selectRow(0);
  if (action == "reject") QVERIFY(t.press("reject_received_btn"));
  if (action == "accept") QVERIFY(t.press("accep_received_btn"));
  if (action == "list") QVERIFY(t.press("refresh_btn"));
  if (action == "send") {
    t.type("account_no", "player2");
    t.type("amount_txt", "100");
    t.type("password_txt", "1234");
    QVERIFY(t.press("tansfer_btn"));
  }
  // Counted after the press, so for "list" the refresh itself is included: 2 there, 1 for the
  // other actions.
  const int lists = t.http.indexesOf("gettransfers").size();
  QVERIFY(refused ? t.http.refuse("no", t.lastRequest(call)) : t.http.fail("down", t.lastRequest(call)));
  QCOMPARE(t.find("response_msg").text(), QString("Network failure."));
  if (action == "list") {
    // A failed listing must not ask for another, or a dead connection would make the window ask
    // without end.
    QCOMPARE(t.http.indexesOf("gettransfers").size(), lists);
    QVERIFY(armed(t));
    return;
  }
  QCOMPARE(t.http.indexesOf("gettransfers").size(), lists + 1);
  QVERIFY(disarmed(t));  // no retry before the server's state is known
  // The old rows stay visible until the new listing arrives.
  QCOMPARE(grid(t, "recieve_grid")->rowCount(), 2);
  // One fixed answer serves all three actions: 100 less than 1200.5, one received row gone and one
  // sent row more. The numbers differ from the opening listing in every place checked below.
  QVERIFY(t.answerLast("gettransfers", listing(1100.5, {transfer("agent7", 12.9, "x502")},
                                               {transfer("player9", 75, 503), transfer("player2", 100, 504)})));
  // A good listing normally says "OK"; after a lost reply it must not cover up the failure.
  QCOMPARE(t.find("response_msg").text(), QString("Network failure."));
  QCOMPARE(grid(t, "recieve_grid")->rowCount(), 1);
  QCOMPARE(grid(t, "transfer_grid")->rowCount(), 2);
  QCOMPARE(t.state().game_balance, 1100.5);
  QCOMPARE(t.find("balance_txt").text(), QString("1100.50"));
  QVERIFY(armed(t));
  // The re-asked listing failing as well asks nothing more.
  t.press("refresh_btn");
  // This refresh was pressed by hand, which makes lists + 2. Its failure must leave the count
  // there.
  QVERIFY(t.http.fail("down", t.lastRequest("gettransfers")));
  QCOMPARE(t.http.indexesOf("gettransfers").size(), lists + 2);
}

// A reply that arrives but can't be read is as uncertain as a lost one: the points may have moved.
// So the lists are asked again here too, only with "Fail." as the message. A readable refusal is a
// clear answer and arms the buttons at once.
void TestTransfers::unreadableReplyAsksForTheLists() {
  TestTerminal t;
  openWindow(t);
  t.type("account_no", "player2");
  t.type("amount_txt", "100");
  t.type("password_txt", "1234");
  t.press("tansfer_btn");
  const int lists = t.http.indexesOf("gettransfers").size();
  QVERIFY(t.answerLast("dotransfer", "<html>gateway</html>"));
  QCOMPARE(t.find("response_msg").text(), QString("Fail."));
  QCOMPARE(t.http.indexesOf("gettransfers").size(), lists + 1);
  QVERIFY(t.answerLast("gettransfers", listing(1100.5, {}, {transfer("player2", 100, 504)})));
  QCOMPARE(t.find("response_msg").text(), QString("Fail."));  // the failure stays said
  QCOMPARE(grid(t, "transfer_grid")->rowCount(), 1);
  QCOMPARE(t.find("balance_txt").text(), QString("1100.50"));
  QVERIFY(armed(t));
}

// Without debits the whole reply counts as unreadable, even though its credit could be read: the
// balance stays at 1500 instead of becoming 5. The buttons must still come back, since no further
// listing follows to arm them.
void TestTransfers::unreadableListingArmsAgain() {
  TestTerminal t;
  enterLobby(t);
  t.press("transferBtn");
  QVERIFY(t.answerLast("gettransfers", R"({"status":true,"credit":5,"credits":[]})"));  // no debits
  QCOMPARE(t.find("response_msg").text(), QString("Fail."));
  QCOMPARE(t.http.indexesOf("gettransfers").size(), 1);  // no loop of listings
  QCOMPARE(t.state().game_balance, 1500.0);              // nothing of the half-read reply taken
  QVERIFY(armed(t));
}

// The refresh is open when another screen takes over, so its balance of 1 must not replace 1200.5.
void TestTransfers::repliesAfterTheLobbyAreDropped() {
  TestTerminal t;
  openWindow(t);
  t.press("refresh_btn");
  t.host->show(games::screens::ace);
  QVERIFY(t.answerLast("gettransfers", listing(1, {}, {})));
  QCOMPARE(t.state().game_balance, 1200.5);
}

// The counterpart of repliesAfterTheLobbyAreDropped: closing hides the window but the lobby is
// still on screen, so the reply is taken and 42 reaches both the state and the balance text.
void TestTransfers::closingKeepsRequestsGoing() {
  TestTerminal t;
  openWindow(t);
  t.press("refresh_btn");
  QVERIFY(t.press("closeFromtransfer"));
  QVERIFY(!t.find("transfer_page").visible());
  QVERIFY(t.answerLast("gettransfers", listing(42, {}, {})));
  QCOMPARE(t.state().game_balance, 42.0);
  QCOMPARE(t.find("balance_txt").text(), QString("42.00"));
  // The toggles keep their look across closing and opening.
  t.press("transferBtn");
  // Opening sent a new listing and switched the toggle off with the other buttons; it reacts to
  // the next press only after this answer.
  t.answerLast("gettransfers", listing(42, {}, {}));
  t.press("recieve_select_all");
  t.press("closeFromtransfer");
  t.press("transferBtn");
  QCOMPARE(t.find("recieve_select_all").look(), 2);
}

QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"

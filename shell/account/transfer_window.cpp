/*
 * Runs the point transfer window: presses become server requests, and replies become grid rows, a
 * balance and a status text. Requests go through send, which takes the action handlers off; a
 * readable reply, an unreadable one and a failure each put them back. The two id arrays run
 * parallel to the grid rows, so position n in a grid is id n in its array. That is how a selected
 * row turns into the id to accept or reject, and why both are emptied and filled together.
 */
#include "shell/account/transfer_window.h"

#include "platform/display/widget_node.h"
#include "shell/account/transfer_grid.h"
#include "shell/host/host.h"
#include "shell/server/game_server.h"

#include <cmath>

namespace shell {

using platform::Input;
using platform::InputEvent;

namespace {
// Action handlers are attached and removed under this one key; the two must match or disarming
// would leave handlers behind.
const QString kKey = QStringLiteral("point_transfer");
}

// Gives null when the node is absent, is not a widget node or holds some other widget, so callers
// test the result before use.
QTableWidget* TransferWindow::grid(const QString& name) {
  auto* node = dynamic_cast<platform::WidgetNode*>(host_.find(name).node());
  return node ? qobject_cast<QTableWidget*>(node->widget()) : nullptr;
}

void TransferWindow::setUp() {
  addpointtransfer_events();
  all_recieved_ids = QJsonArray();
  all_transfered_ids = QJsonArray();
  if (auto* g = grid(QStringLiteral("recieve_grid")))
    setUpTransferGrid(*g, {QStringLiteral("Account No"), QStringLiteral("Point"), QStringLiteral("Type"), QString()},
                      QStringLiteral("Arial"), 24, 100);
  // The row height of 0 keeps the 56 given when the grid was made, while the received grid above
  // gets rows of 100.
  if (auto* g = grid(QStringLiteral("transfer_grid")))
    setUpTransferGrid(
        *g, {QStringLiteral("To Account No"), QStringLiteral("Point"), QStringLiteral("Type"), QStringLiteral(" ")},
        QStringLiteral("Arial"), 24, 0);
  host_.find(QStringLiteral("transfer_page")).setVisible(false);
  // Opening and closing have their own keys and are not in the disarmed set, so both still respond
  // while a request is out.
  host_.find(QStringLiteral("transferBtn"))
      .on(Input::Press, QStringLiteral("display_transfer_page_fn"),
          [this](const InputEvent&) { display_transfer_page_fn(); });
  host_.find(QStringLiteral("closeFromtransfer"))
      .on(Input::Press, QStringLiteral("close_transfer_page_fn"),
          [this](const InputEvent&) { close_transfer_page_fn(); });
}

void TransferWindow::addpointtransfer_events() {
  // The handler keeps its own copy of fn, since it runs long after this call has returned.
  auto arm = [this](const char* name, std::function<void()> fn) {
    host_.find(QString::fromLatin1(name)).on(Input::Press, kKey, [fn](const InputEvent&) { fn(); });
  };
  arm("refresh_btn", [this] { display_transfer_page_fn(); });
  arm("recieve_select_all", [this] { select_fn1(); });
  arm("transfer_select_all", [this] { select_fn2(); });
  arm("reject_received_btn", [this] { rejecttransfer_fn(1); });
  arm("reject_transfered_btn", [this] { rejecttransfer_fn(2); });
  arm("accep_received_btn", [this] { accept_transfer_fn(); });
  arm("tansfer_btn", [this] { tansfer_point_fn(); });
}

void TransferWindow::removepointtransfer_events() {
  for (const char* n : {"refresh_btn", "recieve_select_all", "transfer_select_all", "reject_received_btn",
                        "reject_transfered_btn", "accep_received_btn", "tansfer_btn"})
    host_.find(QString::fromLatin1(n)).off(Input::Press, kKey);
}

// Refresh takes this path too, so it also clears a half-typed transfer, PIN included.
void TransferWindow::display_transfer_page_fn() {
  host_.find(QStringLiteral("transfer_page")).setVisible(true);
  emptyInputs();
  gettransfers_fn();
}

void TransferWindow::close_transfer_page_fn() { host_.find(QStringLiteral("transfer_page")).setVisible(false); }

void TransferWindow::gettransfers_fn() { send(getTransfersRequest(), TransferCall::List); }

void TransferWindow::select_fn1() {
  auto t = host_.find(QStringLiteral("recieve_select_all"));
  // Look 2 means that all rows are chosen, which is how chooseIds reads it. Look 2 goes to 1, and
  // any other look goes to 2.
  t.gotoLook(t.look() == 2 ? 1 : 2);
}

void TransferWindow::select_fn2() {
  auto t = host_.find(QStringLiteral("transfer_select_all"));
  t.gotoLook(t.look() == 2 ? 1 : 2);
}

// Gives the ids an action applies to. The select-all toggle wins over a selected row. With ids [a,
// b, c] and the toggle off, row 1 gives [b]; no selection gives -1 and so an empty array, on which
// the callers send nothing. An empty list gives an empty array even with the toggle on.
QJsonArray TransferWindow::chooseIds(int no) {
  const bool received = no == 1;
  const QJsonArray& all = received ? all_recieved_ids : all_transfered_ids;
  if (host_.find(received ? QStringLiteral("recieve_select_all") : QStringLiteral("transfer_select_all")).look() == 2)
    return all;
  auto* g = grid(received ? QStringLiteral("recieve_grid") : QStringLiteral("transfer_grid"));
  const int row = g ? selectedTransferRow(*g) : -1;
  if (row >= 0 && row < all.size()) return QJsonArray{all.at(row)};
  return {};
}

void TransferWindow::rejecttransfer_fn(int no) {
  const QJsonArray ids = chooseIds(no);
  if (ids.isEmpty()) return;
  send(rejectTransferRequest(ids), TransferCall::Reject);
}

void TransferWindow::accept_transfer_fn() {
  const QJsonArray ids = chooseIds(1);
  if (ids.isEmpty()) return;
  send(acceptTransferRequest(ids), TransferCall::Accept);
}

// The first empty field stops the transfer with its own message. Only emptiness is tested; the
// amount goes into the request as the text that was typed.
void TransferWindow::tansfer_point_fn() {
  if (host_.find(QStringLiteral("account_no")).text().isEmpty())
    return message(QStringLiteral("Please enter transfer id."));
  if (host_.find(QStringLiteral("amount_txt")).text().isEmpty())
    return message(QStringLiteral("Please enter transfer point."));
  if (host_.find(QStringLiteral("password_txt")).text().isEmpty())
    return message(QStringLiteral("Please enter your transfer pin."));
  message({});
  dotransfer_fn();
}

void TransferWindow::dotransfer_fn() {
  if (!host_.isShown(screens::lobby)) return;
  send(doTransferRequest(host_.find(QStringLiteral("account_no")).text(),
                         host_.find(QStringLiteral("amount_txt")).text(),
                         host_.find(QStringLiteral("password_txt")).text()),
       TransferCall::Send);
}

void TransferWindow::send(const ServerRequest& request, TransferCall call, bool quiet) {
  // Leaves before disarming: with no server no outcome would ever come to arm the controls again.
  if (!host_.services().server) return;
  removepointtransfer_events();
  // The handlers run later and hold the host and this window by pointer, so both must outlive a
  // pending request.
  Host* h = &host_;
  ServerHandlers handlers;
  handlers.screenShown = [h] { return h->isShown(screens::lobby); };
  handlers.reply = [this, call, quiet](const QString& text) {
    // After a send the fields are cleared on any reply, even one that cannot be read. A network
    // failure does not pass here, so the typed values stay.
    if (call == TransferCall::Send) emptyInputs();
    // Old rows go before the reply is read, so a refused list request leaves empty grids rather
    // than outdated ones.
    if (call == TransferCall::List) emptyLists();
    // A reply that cannot be read leaves it unknown whether points moved: say so, and ask for
    // the server's lists so the window shows what really happened.
    handleGuarded(
        text, [this, call, quiet](const ServerReply& r) { handle(r, call, quiet); },
        [this, call] {
          message(QStringLiteral("Fail."));
          // Arming comes before the follow-up request because send disarms again; the other way
          // round, the controls would be live while it is pending.
          addpointtransfer_events();
          // The follow-up is quiet so that the message above stays on screen. A failed list
          // request starts no further one, which keeps a lasting fault from looping.
          if (call != TransferCall::List) send(getTransfersRequest(), TransferCall::List, true);
        });
  };
  // The server may have done the call before the connection broke (the reply was lost): the
  // lists and the balance are asked again, so a retry does not send the points twice unseen.
  handlers.failure = [this, call](const QString&) {
    message(QStringLiteral("Network failure."));
    addpointtransfer_events();
    if (call != TransferCall::List) send(getTransfersRequest(), TransferCall::List, true);
  };
  if (!quiet) message({});
  host_.services().server->send(request, std::move(handlers));
}

void TransferWindow::handle(const ServerReply& reply, TransferCall call, bool quiet) {
  // The quiet flag silences only the status text: a quiet reply still fills the grids and balance,
  // and the controls are armed in every case.
  const TransfersReply r = readTransfersReply(reply, call);
  if (r.ok) {
    fill(r);
    if (!quiet) message(QStringLiteral("OK"));
  } else if (!quiet) {
    message(QStringLiteral("Fail."));
  }
  addpointtransfer_events();
}

// Runs for any successful call, not just a list request, so it replaces the rows instead of adding
// to them.
void TransferWindow::fill(const TransfersReply& r) {
  host_.state().game_balance = r.balance;
  host_.find(QStringLiteral("balance_txt")).setText(QString::number(r.balance, 'f', 2));
  emptyLists();
  auto* received = grid(QStringLiteral("recieve_grid"));
  auto* sent = grid(QStringLiteral("transfer_grid"));
  auto row = [](const Transfer& t) {
    // An amount of 12.9 is shown as 12, whereas the balance above keeps two decimals.
    return TransferRow{t.username, QString::number(std::floor(t.amount), 'f', 0), t.type, t.id};
  };
  for (const Transfer& t : r.credits) {
    if (received) addTransferRow(*received, row(t));
    // Appended even when the grid is missing, and in the same order as the rows, which keeps
    // positions matching.
    all_recieved_ids.append(t.id);
  }
  for (const Transfer& t : r.debits) {
    if (sent) addTransferRow(*sent, row(t));
    all_transfered_ids.append(t.id);
  }
}

void TransferWindow::emptyLists() {
  if (auto* g = grid(QStringLiteral("recieve_grid"))) clearTransferGrid(*g);
  if (auto* g = grid(QStringLiteral("transfer_grid"))) clearTransferGrid(*g);
  all_recieved_ids = QJsonArray();
  all_transfered_ids = QJsonArray();
}

void TransferWindow::emptyInputs() {
  for (const char* n : {"account_no", "amount_txt", "password_txt"}) host_.find(QString::fromLatin1(n)).setText({});
}

void TransferWindow::message(const QString& text) { host_.find(QStringLiteral("response_msg")).setText(text); }

}  // namespace shell

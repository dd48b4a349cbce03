#pragma once
// The lobby's point transfer window: received and sent transfers in two grids, accept and
// reject, refresh, and sending points under a transfer PIN. Every request disarms the seven
// action controls until its outcome arrives.
#include "shell/server/shell_calls.h"

#include <QJsonArray>
#include <QTableWidget>

namespace shell {

class Host;

class TransferWindow {
 public:
  explicit TransferWindow(Host& host) : host_(host) {}
  // Run by the lobby set-up: arms the controls, empties the lists, sets up the grids, hides the window.
  void setUp();

  void display_transfer_page_fn();
  void close_transfer_page_fn();
  void gettransfers_fn();
  void select_fn1();
  void select_fn2();
  void rejecttransfer_fn(int no);  // 1 received, 2 sent
  void accept_transfer_fn();
  void tansfer_point_fn();
  void dotransfer_fn();

  QJsonArray all_recieved_ids;
  QJsonArray all_transfered_ids;

 private:
  void addpointtransfer_events();
  void removepointtransfer_events();
  QJsonArray chooseIds(int no);
  void send(const ServerRequest& request, TransferCall call, bool quiet = false);
  void handle(const ServerReply& reply, TransferCall call, bool quiet);
  void fill(const TransfersReply& reply);
  void emptyLists();
  void emptyInputs();
  void message(const QString& text);
  QTableWidget* grid(const QString& name);

  Host& host_;
};

}  // namespace shell

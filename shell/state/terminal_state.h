#pragma once
// The one record of the whole terminal, read by every game. Field names are the system's own;
// start values are what the start-up writes.
#include <QString>
#include <QStringList>

namespace shell {

struct TerminalState {
  QString api;     // login token, sent as api_token
  double uid = 0;  // kept across start-ups
  QString dev = QStringLiteral("2");
  double game_balance = 0;
  QString user_name;  // kept across start-ups
  QString printName;
  QString agent_id = QStringLiteral("aaa");
  QString stock_id = QStringLiteral("bbb");
  QString admin_message;
  double jokercard_active = 1;
  double sixteen_active = 1;
  double fiftytwo_active = 1;
  double doublechance_active = 1;
  double sorat_active = 1;
  QString version_no = QStringLiteral("2.7");
  QString store_id;
  bool print_enabled = true;
  bool autoClaim_enabled = true;
  QString next_draw_time;
  QString next_draw_time2;
  QString next_draw_time3;
  double game_count = 0;
  double unique_id = 0;
  double time_fix = 0;
  double game_time = 90;
  double rotationtime_setter = 0;
  QString server_ip;
  double andar_bahar_classic_server_port = 1947;
  QStringList idPositions;
};

// Tally labels of ticket rows: "*" counts 1, "/" counts 5, "=" counts 10.
QStringList tallyLabels();

}  // namespace shell

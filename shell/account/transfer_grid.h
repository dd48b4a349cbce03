#pragma once
// The transfer window's data grids: Qt item views with named columns, heading and cell fonts
// and a row height, filled from transfer lists.
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace shell {

struct TransferRow {
  QString account;  // `Account`
  QString point;    // `Point`: the amount rounded down
  QString type;     // `Type`
  QJsonValue id;    // `id1` / `id2`, not shown
};

// A grid ready to be placed; the lobby set-up gives it its columns.
QTableWidget* makeTransferGrid();
// Columns with their headings, heading and cell text in `fontFamily` at `pointSize`, and the row
// height (0: the grid's own).
void setUpTransferGrid(QTableWidget& grid, const QStringList& headings, const QString& fontFamily, int pointSize,
                       int rowHeight);
void clearTransferGrid(QTableWidget& grid);
void addTransferRow(QTableWidget& grid, const TransferRow& row);
// The selected row, or -1.
int selectedTransferRow(const QTableWidget& grid);

}  // namespace shell

/*
 * Builds and fills the read-only table that lists transfers. A table is made once with its fixed
 * behaviour and colours, then given columns and fonts, and from then on rows are only cleared or
 * appended. Columns must be set before rows are added, because a row writes no more cells than the
 * table has columns. The selection comes back as a row position, so a caller that needs the ids
 * keeps its own list in row order.
 */
#include "shell/account/transfer_grid.h"

#include <QHeaderView>

namespace shell {

namespace {
constexpr int kIdRole = Qt::UserRole + 1;
}

QTableWidget* makeTransferGrid() {
  auto* g = new QTableWidget;
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->setVisible(false);
  g->horizontalHeader()->setStretchLastSection(true);
  // Without focus the keyboard cannot move the selection, while mouse clicks still select rows.
  g->setFocusPolicy(Qt::NoFocus);
  g->setStyleSheet(QStringLiteral(
      "QTableWidget { background: #fff8e6; color: #0b1026; gridline-color: #c9d2e3; border: 3px solid #b07a12;"
      " border-radius: 8px; selection-background-color: #ffc531; selection-color: #0b1026; }"
      "QHeaderView::section { background: #2336a8; color: white; border: none; padding: 4px;"
      " border-right: 1px solid #141a46; }"));
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->verticalHeader()->setDefaultSectionSize(56);
  return g;
}

void setUpTransferGrid(QTableWidget& grid, const QStringList& headings, const QString& fontFamily, int pointSize,
                       int rowHeight) {
  QFont f(fontFamily);
  f.setPointSize(pointSize);
  grid.setFont(f);
  grid.horizontalHeader()->setFont(f);
  grid.horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { font: bold %1pt \"%2\"; }").arg(pointSize).arg(fontFamily));
  grid.setColumnCount(static_cast<int>(headings.size()));
  grid.setHorizontalHeaderLabels(headings);
  // The three widths take 508, so in a grid 570 wide the stretched last column gets roughly the
  // remaining 60.
  grid.setColumnWidth(0, 256);
  grid.setColumnWidth(1, 112);
  grid.setColumnWidth(2, 140);
  if (rowHeight > 0) grid.verticalHeader()->setDefaultSectionSize(rowHeight);
}

void clearTransferGrid(QTableWidget& grid) {
  grid.clearSelection();
  grid.setRowCount(0);
}

void addTransferRow(QTableWidget& grid, const TransferRow& row) {
  const int r = grid.rowCount();
  grid.insertRow(r);
  const QString cells[] = {row.account, row.point, row.type, QString()};
  // Bounded by both the column count and the four texts, so a grid with fewer or more columns
  // never reads past the array.
  for (int c = 0; c < grid.columnCount() && c < 4; ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    if (c == 0) item->setData(kIdRole, row.id.toVariant());
    grid.setItem(r, c, item);
  }
}

int selectedTransferRow(const QTableWidget& grid) {
  const auto rows = grid.selectionModel() ? grid.selectionModel()->selectedRows() : QModelIndexList{};
  return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace shell

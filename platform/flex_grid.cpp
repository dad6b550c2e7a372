#include "platform/flex_grid.h"

#include <QHeaderView>

namespace platform {

namespace {

constexpr int kTwipsPerPixel = 15;
const QColor kHeaderColour(192, 192, 192);

Qt::Alignment ToQt(GridAlign a) {
  switch (a) {
    case GridAlign::Centre:
      return Qt::AlignCenter;
    case GridAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::LeftTop:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  setRowCount(1);
}

void FlexGrid::SetFormatString(const QString& format) {
  const QStringList heads = format.split(QLatin1Char('|'));
  setColumnCount(static_cast<int>(heads.size()));
  align_.assign(static_cast<size_t>(heads.size()), GridAlign::LeftTop);
  if (rowCount() < 1) setRowCount(1);
  for (int c = 0; c < heads.size(); ++c) {
    QTableWidgetItem* item = Cell(0, c);
    item->setText(heads[c]);
    item->setBackground(kHeaderColour);
    item->setTextAlignment(Qt::AlignCenter);
  }
}

void FlexGrid::SetColWidth(int col, int twips) { setColumnWidth(col, twips / kTwipsPerPixel); }

void FlexGrid::SetColAlignment(int col, GridAlign align) {
  if (col < 0 || col >= columnCount()) return;
  align_[static_cast<size_t>(col)] = align;
  for (int r = 1; r < rowCount(); ++r)
    if (QTableWidgetItem* i = item(r, col)) i->setTextAlignment(ToQt(align));
}

void FlexGrid::SetRows(int rows) { setRowCount(rows < 1 ? 1 : rows); }

QTableWidgetItem* FlexGrid::Cell(int row, int col) {
  QTableWidgetItem* i = item(row, col);
  if (i == nullptr) {
    i = new QTableWidgetItem;
    if (row > 0 && col < static_cast<int>(align_.size())) i->setTextAlignment(ToQt(align_[static_cast<size_t>(col)]));
    setItem(row, col, i);
  }
  return i;
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
  Cell(row, col)->setText(text);
}

QString FlexGrid::TextMatrix(int row, int col) const {
  const QTableWidgetItem* i = item(row, col);
  return i ? i->text() : QString();
}

}  // namespace platform

#include "platform/flex_grid.h"

#include <algorithm>

#include <QHeaderView>
#include <QProxyStyle>

namespace platform {

namespace {

constexpr int kTwipsPerPixel = 15;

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

// Cell texts one pixel from the cell's edge, as the lists' narrow columns were measured for
// (the default margin of three pixels a side cuts "1,820mm" in a column of 800 twips).
class GridStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_FocusFrameHMargin) return 0;
    return QProxyStyle::pixelMetric(m, o, w);
  }
};

}  // namespace

// Row 0, the fixed row, is the table's header, so it stays in place while the rows scroll;
// grid row r (1 and on) is table row r - 1.
FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  // Columns are as narrow as the lists were laid out for: a text shows whole, never elided.
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  static GridStyle* style = new GridStyle;  // shared by every grid, for the program's life
  setStyle(style);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  setRowCount(0);
}

void FlexGrid::SetFormatString(const QString& format) {
  const QStringList heads = format.split(QLatin1Char('|'));
  setColumnCount(static_cast<int>(heads.size()));
  align_.assign(static_cast<size_t>(heads.size()), GridAlign::LeftTop);
  setHorizontalHeaderLabels(heads);
}

void FlexGrid::SetColWidth(int col, int twips) { setColumnWidth(col, twips / kTwipsPerPixel); }

void FlexGrid::SetColAlignment(int col, GridAlign align) {
  if (col < 0 || col >= columnCount()) return;
  align_[static_cast<size_t>(col)] = align;
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* i = item(r, col)) i->setTextAlignment(ToQt(align));
}

void FlexGrid::SetColAlignmentCode(int col, int code) {
  SetColAlignment(col, code == 4 ? GridAlign::Centre : code == 7 ? GridAlign::Right : GridAlign::LeftTop);
}

// A cut keeps the current cell inside the grid.
void FlexGrid::SetRows(int rows) {
  setRowCount(rows < 1 ? 0 : rows - 1);
  if (row_ >= Rows()) row_ = Rows() - 1;
}

QTableWidgetItem* FlexGrid::Cell(int row, int col) {
  QTableWidgetItem* i = item(row - 1, col);
  if (i == nullptr) {
    i = new QTableWidgetItem;
    if (col < static_cast<int>(align_.size())) i->setTextAlignment(ToQt(align_[static_cast<size_t>(col)]));
    setItem(row - 1, col, i);
  }
  return i;
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= columnCount()) return;
  if (row == 0) {
    if (QTableWidgetItem* h = horizontalHeaderItem(col)) h->setText(text);
    return;
  }
  Cell(row, col)->setText(text);
}

void FlexGrid::SetRowTexts(int row, const QString* texts, int count) {
  if (row <= 0 || row >= Rows()) {
    for (int c = 0; c < count; ++c) SetTextMatrix(row, c, texts[c]);
    return;
  }
  const int n = std::min(count, columnCount());
  // The cells change quietly, then the row is told changed once.
  const bool quiet = model()->blockSignals(true);
  for (int c = 0; c < n; ++c) {
    if (QTableWidgetItem* i = item(row - 1, c)) {
      i->setText(texts[c]);
      continue;
    }
    auto* i = new QTableWidgetItem(texts[c]);
    if (c < static_cast<int>(align_.size())) i->setTextAlignment(ToQt(align_[static_cast<size_t>(c)]));
    setItem(row - 1, c, i);
  }
  model()->blockSignals(quiet);
  if (n > 0) emit model()->dataChanged(model()->index(row - 1, 0), model()->index(row - 1, n - 1));
}

QString FlexGrid::TextMatrix(int row, int col) const {
  if (row == 0) {
    const QTableWidgetItem* h = horizontalHeaderItem(col);
    return h ? h->text() : QString();
  }
  const QTableWidgetItem* i = item(row - 1, col);
  return i ? i->text() : QString();
}

}  // namespace platform

#include "platform/flex_grid.h"

#include <algorithm>

#include <QAbstractTableModel>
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

// The grid's cells below the header: table row r is grid row r + 1. The texts lie row by row
// in one vector; a column has one alignment for all its cells.
class FlexGridModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : cols_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= cols_) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return At(index.row(), index.column());
      case Qt::TextAlignmentRole:
        return static_cast<int>(ToQt(align_[static_cast<size_t>(index.column())]));
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= cols_) return {};
    return heads_[static_cast<size_t>(section)];
  }

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  const QString& At(int r, int c) const { return texts_[Slot(r, c)]; }
  const QString& Head(int c) const { return heads_[static_cast<size_t>(c)]; }

  // A new column count keeps the texts of the columns that stay; every column is left-top
  // aligned afresh.
  void SetColumns(const QStringList& heads) {
    const int n = static_cast<int>(heads.size());
    if (n != cols_) {
      if (n > cols_) beginInsertColumns(QModelIndex(), cols_, n - 1);
      else beginRemoveColumns(QModelIndex(), n, cols_ - 1);
      std::vector<QString> texts(static_cast<size_t>(rows_) * static_cast<size_t>(n));
      const int keep = std::min(n, cols_);
      for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < keep; ++c) texts[static_cast<size_t>(r) * n + c] = std::move(texts_[Slot(r, c)]);
      texts_ = std::move(texts);
      heads_.assign(heads.begin(), heads.end());
      align_.assign(static_cast<size_t>(n), GridAlign::LeftTop);
      const int old = cols_;
      cols_ = n;
      if (n > old) endInsertColumns();
      else endRemoveColumns();
      return;
    }
    heads_.assign(heads.begin(), heads.end());
    align_.assign(static_cast<size_t>(n), GridAlign::LeftTop);
    if (n > 0) {
      emit headerDataChanged(Qt::Horizontal, 0, n - 1);
      ColumnsChanged(0, n - 1, Qt::TextAlignmentRole);
    }
  }

  void SetHead(int c, const QString& text) {
    heads_[static_cast<size_t>(c)] = text;
    emit headerDataChanged(Qt::Horizontal, c, c);
  }

  void SetAlignment(int c, GridAlign a) {
    align_[static_cast<size_t>(c)] = a;
    ColumnsChanged(c, c, Qt::TextAlignmentRole);
  }

  // Rows grown are empty; rows cut lose their texts.
  void SetRowCount(int n) {
    if (n == rows_) return;
    if (n > rows_) beginInsertRows(QModelIndex(), rows_, n - 1);
    else beginRemoveRows(QModelIndex(), n, rows_ - 1);
    const int old = rows_;
    texts_.resize(static_cast<size_t>(n) * static_cast<size_t>(cols_));
    rows_ = n;
    if (n > old) endInsertRows();
    else endRemoveRows();
  }

  void SetCell(int r, int c, const QString& text) {
    texts_[Slot(r, c)] = text;
    const QModelIndex i = index(r, c);
    emit dataChanged(i, i, {Qt::DisplayRole});
  }

  // Columns 0 .. count - 1 of row r, told changed once.
  void SetRowCells(int r, const QString* texts, int count) {
    const int n = std::min(count, cols_);
    if (n <= 0) return;
    std::copy(texts, texts + n, texts_.begin() + static_cast<std::ptrdiff_t>(Slot(r, 0)));
    emit dataChanged(index(r, 0), index(r, n - 1), {Qt::DisplayRole});
  }

 private:
  size_t Slot(int r, int c) const { return static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c); }
  void ColumnsChanged(int first, int last, int role) {
    if (rows_ > 0) emit dataChanged(index(0, first), index(rows_ - 1, last), {role});
  }

  int rows_ = 0;
  int cols_ = 0;
  std::vector<QString> texts_;
  std::vector<QString> heads_;
  std::vector<GridAlign> align_;
};

// Row 0, the fixed row, is the view's header, so it stays in place while the rows scroll.
FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), cells_(new FlexGridModel(this)) {
  setModel(cells_);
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
}

int FlexGrid::Rows() const { return cells_->Rows() + 1; }
int FlexGrid::Cols() const { return cells_->Cols(); }

// Fewer columns keep the current cell inside the grid, as a cut of the rows does.
void FlexGrid::SetFormatString(const QString& format) {
  cells_->SetColumns(format.split(QLatin1Char('|')));
  if (col_ >= Cols()) col_ = std::max(0, Cols() - 1);
}

void FlexGrid::SetColWidth(int col, int twips) { setColumnWidth(col, twips / kTwipsPerPixel); }

void FlexGrid::SetColAlignment(int col, GridAlign align) {
  if (col < 0 || col >= Cols()) return;
  cells_->SetAlignment(col, align);
}

void FlexGrid::SetColAlignmentCode(int col, int code) {
  SetColAlignment(col, code == 4 ? GridAlign::Centre : code == 7 ? GridAlign::Right : GridAlign::LeftTop);
}

// A cut keeps the current cell inside the grid.
void FlexGrid::SetRows(int rows) {
  cells_->SetRowCount(rows < 1 ? 0 : rows - 1);
  if (row_ >= Rows()) row_ = Rows() - 1;
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
  if (row == 0) cells_->SetHead(col, text);
  else cells_->SetCell(row - 1, col, text);
}

void FlexGrid::SetRowTexts(int row, const QString* texts, int count) {
  if (row <= 0 || row >= Rows()) {
    for (int c = 0; c < count; ++c) SetTextMatrix(row, c, texts[c]);
    return;
  }
  cells_->SetRowCells(row - 1, texts, count);
}

QString FlexGrid::TextMatrix(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return QString();
  return row == 0 ? cells_->Head(col) : cells_->At(row - 1, col);
}

}  // namespace platform

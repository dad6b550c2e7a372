#pragma once
// A read-only grid of text cells with one fixed header row, as the schedules and quantity
// windows of both programs show their lists: the header comes from a format string
// ("種|名 称|数  量"), column widths are given in twips, each column has its alignment, and
// rows are counted with the header (Rows() == 1 is a grid of the header alone).

#include <QString>
#include <QTableWidget>

namespace platform {

enum class GridAlign { LeftTop, Centre, Right };

class FlexGrid : public QTableWidget {
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  // The header row's texts, one a "|"-separated field; the columns follow their number.
  void SetFormatString(const QString& format);
  void SetColWidth(int col, int twips);
  void SetColAlignment(int col, GridAlign align);
  // Rows with the header; new rows are empty.
  void SetRows(int rows);
  int Rows() const { return rowCount() + 1; }
  int Cols() const { return columnCount(); }
  // The text of a cell (row 0 the header); an empty text for a cell never written.
  void SetTextMatrix(int row, int col, const QString& text);
  QString TextMatrix(int row, int col) const;
  // The cells of grid row `row` from column 0 on, `count` texts (as SetTextMatrix each), for
  // lists filled whole: one change of the table per cell instead of two.
  void SetRowTexts(int row, const QString* texts, int count);

  // The current cell, as the lists reach their cells one by one: set Row and Col, then read
  // or write Text. A row or column outside the grid is ignored.
  void SetRow(int row) {
    if (row >= 0 && row < Rows()) row_ = row;
  }
  void SetCol(int col) {
    if (col >= 0 && col < Cols()) col_ = col;
  }
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
  QString Text() const { return TextMatrix(row_, col_); }
  // The alignment by the codes the forms give: 0 left and top, 4 centred, 7 right.
  void SetColAlignmentCode(int col, int code);
  int FixedRows() const { return 1; }
  int FixedCols() const { return 0; }

 private:
  QTableWidgetItem* Cell(int row, int col);
  std::vector<GridAlign> align_;
  int row_ = 0;
  int col_ = 0;
};

}  // namespace platform

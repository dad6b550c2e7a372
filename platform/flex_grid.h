#pragma once
// A read-only grid of text cells with one fixed header row, as the schedules and quantity
// windows of both programs show their lists: the header comes from a format string
// ("種|名 称|数  量"), column widths are given in twips, each column has its alignment, and
// rows are counted with the header (Rows() == 1 is a grid of the header alone).
//
// The cells are the grid's own: one flat table of texts with an alignment a column, shown by
// the view through a model over it. A list of thousands of rows is thousands of strings, not
// an item object a cell.

#include <QString>
#include <QTableView>

#include <vector>

namespace platform {

enum class GridAlign { LeftTop, Centre, Right };

class FlexGridModel;

class FlexGrid : public QTableView {
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  // The header row's texts, one a "|"-separated field; the columns follow their number.
  void SetFormatString(const QString& format);
  void SetColWidth(int col, int twips);
  void SetColAlignment(int col, GridAlign align);
  // Rows with the header; new rows are empty.
  void SetRows(int rows);
  int Rows() const;
  int Cols() const;
  // The text of a cell (row 0 the header); an empty text for a cell never written.
  void SetTextMatrix(int row, int col, const QString& text);
  QString TextMatrix(int row, int col) const;
  // The cells of grid row `row` from column 0 on, `count` texts (as SetTextMatrix each), for
  // lists filled whole: the row is told changed once.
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
  FlexGridModel* cells_;
  int row_ = 0;
  int col_ = 0;
};

}  // namespace platform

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

 private:
  QTableWidgetItem* Cell(int row, int col);
  std::vector<GridAlign> align_;
};

}  // namespace platform

// The list grid as the schedules fill it: headings from the format string, widths and
// alignments by column, the row count cut and grown, and cells reached through Row and Col.
#include <gtest/gtest.h>

#include <QAbstractItemModel>

#include "platform/flex_grid.h"

namespace {

using platform::FlexGrid;

TEST(FlexGrid, HeadingsWidthsAndAlignmentsByColumn) {
  FlexGrid g;
  g.SetRows(16);
  g.SetFormatString(QStringLiteral("階|No|  名    称"));
  struct Col {
    int twips, code;
    Qt::Alignment want;
  };
  const Col cols[] = {{300, 7, Qt::AlignRight | Qt::AlignVCenter},
                      {600, 4, Qt::AlignCenter},
                      {1400, 0, Qt::AlignLeft | Qt::AlignTop}};
  for (int c = 0; c < 3; ++c) {
    g.SetColWidth(c, cols[c].twips);
    g.SetColAlignmentCode(c, cols[c].code);
  }
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.Rows(), 16);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("  名    称"));  // blanks kept
  EXPECT_EQ(g.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("  名    称"));
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.columnWidth(c), cols[c].twips / 15);
    g.SetRow(3);
    g.SetCol(c);
    g.SetText(QStringLiteral("x"));
    // what the view draws the cell with
    EXPECT_EQ(Qt::Alignment(g.model()->index(2, c).data(Qt::TextAlignmentRole).toInt()), cols[c].want);
    EXPECT_EQ(g.model()->index(2, c).data().toString(), QStringLiteral("x"));
  }
}

TEST(FlexGrid, RowsAndTheCurrentCell) {
  FlexGrid g;
  g.SetFormatString(QStringLiteral("a|b"));
  g.SetRows(16);
  struct Step {
    int rows;     // the count set first (0: left alone)
    int row, col; // then the cell reached
    const char* text;
    int wantRow, wantCol;  // the current cell after the write
  };
  const Step steps[] = {
      {0, 15, 1, "last", 15, 1},  // the designed 16 rows
      {2, 1, 0, "first", 1, 0},   // cut to 2: row 15 is gone
      {3, 2, 1, "grown", 2, 1},   // grown by one
      {0, 5, 1, "off", 2, 1},     // a row outside the grid is not reached
      {2, -1, 0, "", 1, 0},       // a cut below the current row moves it back inside
  };
  for (const Step& s : steps) {
    if (s.rows) g.SetRows(s.rows);
    g.SetRow(s.row);
    g.SetCol(s.col);
    if (*s.text) g.SetText(QString::fromUtf8(s.text));
    EXPECT_EQ(g.Row(), s.wantRow) << s.text;
    EXPECT_EQ(g.Col(), s.wantCol) << s.text;
  }
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("first"));
  g.SetRows(3);
  EXPECT_EQ(g.TextMatrix(2, 1), QString());  // a row grown anew is empty
  g.SetRow(1);
  g.SetCol(0);
  EXPECT_EQ(g.Text(), QStringLiteral("first"));
}

// A new format string of another column count keeps the cells and widths of the columns that
// stay (the cells lie in one table row by row, so each must move to its new place); the
// columns are left-top aligned afresh.
TEST(FlexGrid, AFormatOfOtherColumnsKeepsTheColumnsThatStay) {
  FlexGrid g;
  g.SetFormatString(QStringLiteral("a|b|c"));
  g.SetRows(3);
  g.SetColWidth(0, 600);
  g.SetColAlignmentCode(0, 7);
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c < 3; ++c) g.SetTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
  g.SetCol(2);
  g.SetFormatString(QStringLiteral("p|q"));
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.Col(), 1);  // the current cell stays inside, as with a cut of the rows
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("21"));
  EXPECT_EQ(g.TextMatrix(1, 2), QString());  // gone with its column
  g.SetFormatString(QStringLiteral("p|q|r|s"));
  const QStringList want = {"p|q|r|s", "10|11||", "20|21||"};
  for (int r = 0; r <= 2; ++r) {
    QStringList cells;
    for (int c = 0; c < 4; ++c) cells << g.TextMatrix(r, c);
    EXPECT_EQ(cells.join('|'), want[r]);
  }
  EXPECT_EQ(g.columnWidth(0), 40);
  EXPECT_EQ(Qt::Alignment(g.model()->index(1, 0).data(Qt::TextAlignmentRole).toInt()),
            Qt::AlignLeft | Qt::AlignTop);
  EXPECT_EQ(g.model()->rowCount(), 2);
  EXPECT_EQ(g.model()->columnCount(), 4);
}

}  // namespace

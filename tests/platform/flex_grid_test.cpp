// The list grid as the schedules fill it: headings from the format string, widths and
// alignments by column, the row count cut and grown, and cells reached through Row and Col.
#include <gtest/gtest.h>

#include <QTableWidgetItem>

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
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.columnWidth(c), cols[c].twips / 15);
    g.SetRow(3);
    g.SetCol(c);
    g.SetText(QStringLiteral("x"));
    EXPECT_EQ(Qt::Alignment(g.item(2, c)->textAlignment()), cols[c].want);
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

}  // namespace

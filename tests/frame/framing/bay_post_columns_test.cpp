// A bay window's posts standing on the house's columns at the ends of its mouth: the plan's
// save keeps both, and the column plan's first layout takes every column of the house, whichever
// of the two was drawn first.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <vector>

#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using platform::MsgResult;
using Column = std::array<int, 3>;  // x, y, code

// A gable box of 384 x 288 canvas units, a 洋室 and a 和室 side by side, columns at the corners,
// at the ends of the partition and at the ends of a bay's mouth on the south wall (x 144 and 240),
// where the bay's two posts (出窓柱, 303) stand too. `postsFirst` lists the posts before the
// columns.
QString House(bool postsFirst) {
  const QString posts = QStringLiteral("el 144 288 0 0 303 0 0 0\nel 240 288 0 0 303 0 0 0\n");
  const QString columns = QStringLiteral(
      "column 0 0\ncolumn 192 0\ncolumn 384 0\ncolumn 0 288\ncolumn 192 288\ncolumn 384 288\n"
      "column 144 288\ncolumn 240 288\n");
  return QStringLiteral(
             "project BPC\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
             "floors 1\narea 1 33.12\nzoom 1.0\nfloor 1\n"
             "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\n"
             "wall 192 0 192 288\n"
             "window 48 0 144 0 1 900 2000\nwindow 240 0 336 0 1 900 2000\n"
             "door 0 120 0 168 81 2000 2000\ndoor 192 120 192 168 46 -2000 -2000\n"
             "room 3 0 0 192 288\nroom 2 192 0 384 288\n") +
         (postsFirst ? posts + columns : columns + posts) +
         QStringLiteral(
             "el 144 288 240 288 318 0 0 0\nel 144 288 144 312 301 0 0 0\n"
             "el 144 312 240 312 301 0 0 0\nel 240 312 240 288 301 0 0 0\n"
             "el 156 312 228 312 306 0 900 1800\n"
             "roof 3000 455 4.0 0\n"
             "roofface -24 -24 408 -24 408 144 -24 144 -24 -24   192 -24\n"
             "roofface -24 144 408 144 408 312 -24 312 -24 144   192 312\n");
}

class BayPostColumns : public frame_test::FrameTest {};

// The eight columns of the house, the posts none of them: every one a plain column (一等, code 2)
// but the one at (2400, 2880), which stands in the middle of the 和室's south side (一方無地, 3).
TEST_F(BayPostColumns, TheColumnPlanHasEveryColumnOfTheHouseWhicheverWasDrawnFirst) {
  const std::vector<Column> expected{{0, 0, 2},       {0, 2880, 2},    {1440, 2880, 2},
                                     {1920, 0, 2},    {1920, 2880, 2}, {2400, 2880, 3},
                                     {3840, 0, 2},    {3840, 2880, 2}};
  for (const bool postsFirst : {false, true}) {
    SCOPED_TRACE(postsFirst ? "posts first" : "columns first");
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    QString error;
    ASSERT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, House(postsFirst), folder, &error))
        << error.toStdString();
    frame_test::CopyBuiltFiles(folder, {"KSIZE.K", "ZAI01.K", "ZAISET.K"});
    P.ProgramFolder = folder;
    P.Folders(1) = folder;
    P.ProjectName = QStringLiteral("BPC");
    main.ZMset1();
    main.Fmenu5_Click();
    ASSERT_EQ(P.DrawingMode, frame::kModeColumn);
    std::vector<Column> columns;
    for (int i = 1; i < P.ColumnCount(1, 1, 1); ++i)
      columns.push_back({P.ColumnElements(1, 1, i), P.ColumnElements(1, 2, i),
                         P.ColumnElements(1, 3, i)});
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, expected);
    // Both the column and the post stand in the saved plan.
    int posts = 0, houseColumns = 0;
    for (int i = 1; i < P.PlanElementCount(1, 1); ++i)
      if (P.PlanElements(1, 1, i) == 1440 && P.PlanElements(2, 1, i) == 2880) {
        posts += P.PlanElements(5, 1, i) == 303;
        houseColumns += P.PlanElements(5, 1, i) == 3;
      }
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(houseColumns, 1);
    ui.Answer(MsgResult::Yes);
    main.Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  }
}

}  // namespace

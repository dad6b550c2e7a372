// The first layout of a new column plan on small authored plans: the columns taken from the
// plan, the grades from the sides of Japanese-style rooms and from their openings, the caps, the
// capacity of a floor and the floors laid out.

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "frame/framing/column_plan.h"
#include "tests/fixtures/column_layout_fixture.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/framing/column_setup_files.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using ralvik_test::AddColumn;
using ralvik_test::AddOpening;
using ralvik_test::AddRoom;

void Sliding(common::PlanTables& T, int x1, int y1, int x2, int y2, int16_t heightMm) {
  AddOpening(T, 1, common::kSlidingDoor, x1, y1, x2, y2, 2, heightMm, 2000);
}

class ColumnLayoutTest : public frame_test::FrameTest {
 protected:
  ColumnLayoutTest() {
    P.BuildingSettings(9) = 1;
    P.ColumnElements.ReDim(1, 5, 1, 5, 1, 700);
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
  }
  void ClearPlan() {
    for (int f = 1; f <= 5; ++f) {
      P.PlanElementCount(1, f) = 1;
      P.PlanRoomCount(f) = 1;
    }
  }
  std::vector<int> Codes(int floor) {
    std::vector<int> codes;
    for (int i = 1; i < P.ColumnCount(1, 1, floor); ++i) codes.push_back(P.ColumnElements(floor, 3, i));
    return codes;
  }
};

TEST_F(ColumnLayoutTest, CF1GradesByRoomSidesAndOpenings) {
  ralvik_test::AddColumnLayoutCF1(P, 1);
  frame::ColumnAutoLayout(P, 3, 2);
  EXPECT_EQ(Codes(1), (std::vector<int>{3, 4, 3, 2, 4, 2, 2, 8, 7}));
  const int points[][2] = {{0, 0},      {960, 0},     {0, 720},     {1920, 0},   {1920, 720},
                           {1920, 1440}, {2880, 1440}, {480, 1440}, {2400, 0}};
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(P.ColumnElements(1, 1, i), points[i - 1][0]) << i;
    EXPECT_EQ(P.ColumnElements(1, 2, i), points[i - 1][1]) << i;
    EXPECT_EQ(P.ColumnElements(1, 4, i), 3) << i;
    EXPECT_EQ(P.ColumnElements(1, 5, i), 2) << i;
  }
  EXPECT_EQ(P.ColumnCount(1, 1, 2), 1);  // one floor only
}

TEST_F(ColumnLayoutTest, EdgeCasesOfTheGrading) {
  struct Case {
    const char* what;
    void (*plan)(common::PlanTables&);
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"a sliding door of fitting height 0 outside any Japanese room raises its end columns",
       [](common::PlanTables& T) {
         AddRoom(T, 1, 1, 0, 0, 1920, 1440);  // 洋室
         for (int x : {0, 960, 1920}) AddColumn(T, 1, x, 0);
         Sliding(T, 0, 0, 960, 0, 0);
         Sliding(T, 1920, 0, 1920, 960, 1800);  // a fitting height: outside a 和室, no mark
       },
       {3, 3, 2}},
      {"within 30 of a side's end in x and y a column does not count; at 35 it does",
       [](common::PlanTables& T) {
         AddRoom(T, 1, 2, 0, 0, 1920, 1440);
         AddColumn(T, 1, 25, 0);
         AddColumn(T, 1, 0, 25);
         AddColumn(T, 1, 35, 0);
         AddColumn(T, 1, 960, 19);  // in the band of the side
         AddColumn(T, 1, 960, 21);  // outside it
       },
       {2, 2, 3, 3, 2}},
      {"openings raise a column at most to 6",
       [](common::PlanTables& T) {
         AddRoom(T, 1, 2, 0, 0, 1920, 1440);
         AddRoom(T, 1, 2, 1920, 0, 3840, 1440);
         AddColumn(T, 1, 1920, 720);
         Sliding(T, 1920, 0, 1920, 720, 0);
         Sliding(T, 1920, 720, 1920, 1440, 0);
         Sliding(T, 960, 720, 1920, 720, 0);
       },
       {6}},
      {"five counting sides give 6",
       [](common::PlanTables& T) {
         for (int k = 0; k < 3; ++k) AddRoom(T, 1, 2, 0, 0, 1920, 1440);
         AddRoom(T, 1, 7, 1920, 0, 3840, 1440);   // 広縁
         AddRoom(T, 1, 14, 1920, 0, 2880, 1440);  // 仏間
         AddColumn(T, 1, 1920, 720);
       },
       {6}},
      {"door and window on one side of a 床間 are marked; a window of parameter 10000 is not",
       [](common::PlanTables& T) {
         AddRoom(T, 1, 11, 0, 0, 1920, 1440);
         for (int x : {480, 960, 1440}) AddColumn(T, 1, x, 0);
         AddOpening(T, 1, common::kSwingDoor, 480, 0, 960, 0, 1, 2000, 2000);
         AddOpening(T, 1, common::kFixedWindow, 960, 0, 1440, 0, 10000, 900, 2000);
         AddOpening(T, 1, common::kSingleSlidingDoor, 1440, 0, 1920, 0, 1, 0, 2000);
       },
       {4, 4, 3}},
      {"four-point outlines and other rooms do not grade; triangles do",
       [](common::PlanTables& T) {
         AddRoom(T, 1, 102, 0, 0, 1920, 1440);
         AddRoom(T, 1, 3, 0, 0, 1920, 1440);
         ralvik_test::AddThreePointRoom(T, 1, 2, 0, 2000, 1920, 2000, 0, 3440);
         AddColumn(T, 1, 960, 0);
         AddColumn(T, 1, 960, 2720);  // on the triangle's long side
       },
       {2, 3}},
      {"a vertical side counts whichever way its ends are stored",
       [](common::PlanTables& T) {
         AddRoom(T, 1, 2, 0, 1440, 1920, 0);  // right and left sides run toward smaller y
         AddColumn(T, 1, 1920, 720);
         AddColumn(T, 1, 960, 0);
       },
       {3, 3}},
      {"a floor with no rooms and no plan columns stays empty", [](common::PlanTables&) {}, {}},
  };
  for (const Case& c : cases) {
    ClearPlan();
    c.plan(P);
    frame::ColumnAutoLayout(P, 1, 1);
    EXPECT_EQ(Codes(1), c.codes) << c.what;
  }
}

// A triangular 和室 with its right angle at B: A (0, 1920), B (1920, 1920), C (1920, 0), a
// sliding door of 1800 mm on B-C from y 1440 to 960, columns at (960, 1920) on A-B, at the
// door's ends (1920, 960) and (1920, 1440), at (960, 960) on A-C and at the corner B; the whole
// turned a quarter at a time ((x, y) to (1920 - y, x)), each triangle's corners in the same
// order. Each turn has a side running upright, stored one way or the other: a column in its
// middle counts its side, 一方無地 (3), and the door on it is the 和室's, one grade more at its
// ends (4); the corner column stays 一等柱 (2). (Before, a side stored from the larger y to the
// smaller counted nothing between its ends, and the door on it was no 和室's: 2 at its ends
// drawn so.)
TEST_F(ColumnLayoutTest, ATriangleGradesItsColumnsTheSameWhicheverWayTheHouseIsTurned) {
  struct Pt {
    int x, y;
  };
  for (int quarters = 0; quarters < 4; ++quarters) {
    const auto turned = [quarters](Pt p) {
      for (int q = 0; q < quarters; ++q) p = {1920 - p.y, p.x};
      return p;
    };
    ClearPlan();
    const Pt a = turned({0, 1920}), b = turned({1920, 1920}), c = turned({1920, 0});
    ralvik_test::AddThreePointRoom(P, 1, 2, a.x, a.y, b.x, b.y, c.x, c.y);
    const Pt d1 = turned({1920, 1440}), d2 = turned({1920, 960});
    Sliding(P, d1.x, d1.y, d2.x, d2.y, 1800);
    for (Pt p : {Pt{960, 1920}, Pt{1920, 960}, Pt{1920, 1440}, Pt{960, 960}, Pt{1920, 1920}}) {
      p = turned(p);
      AddColumn(P, 1, p.x, p.y);
    }
    frame::ColumnAutoLayout(P, 1, 1);
    EXPECT_EQ(Codes(1), (std::vector<int>{3, 4, 4, 3, 2})) << "turned " << quarters;
  }
}

// Marks cover the whole of a floor's table: an opening numbered above 1000 counts.
TEST_F(ColumnLayoutTest, AnOpeningNumbered1500IsMarked) {
  ClearPlan();
  AddColumn(P, 1, 960, 0);
  for (int k = 0; k < 1498; ++k) ralvik_test::AddWall(P, 1, 0, 5000, 100, 5000);
  ASSERT_EQ(P.PlanElementCount(1, 1), 1500);
  Sliding(P, 0, 0, 960, 0, 0);
  frame::ColumnAutoLayout(P, 1, 1);
  EXPECT_EQ(Codes(1), std::vector<int>{3});
}

TEST_F(ColumnLayoutTest, AFloorKeepsTheFirst699Columns) {
  ClearPlan();
  for (int i = 0; i < 750; ++i) AddColumn(P, 1, i * 10, 0);
  frame::ColumnAutoLayout(P, 1, 1);
  EXPECT_EQ(P.ColumnCount(1, 1, 1), 700);
  EXPECT_EQ(P.ColumnElements(1, 1, 699), 6980);
  EXPECT_EQ(P.ColumnElements(1, 3, 700), 0);
}

// Floors 1 to the number of floors start anew; the floors above keep what they hold, and a
// building without a floor count still gets floor 1.
TEST_F(ColumnLayoutTest, LaysOutTheBuildingsFloorsOnly) {
  ClearPlan();
  for (int f = 1; f <= 3; ++f) {
    AddColumn(P, f, 100 * f, 0);
    for (int i = 1; i <= 4; ++i) P.ColumnElements(f, 3, P.ColumnCount(1, 1, f)++) = 5;
  }
  P.BuildingSettings(9) = 2;
  frame::ColumnAutoLayout(P, 1, 1);
  EXPECT_EQ(Codes(1), std::vector<int>{2});
  EXPECT_EQ(Codes(2), std::vector<int>{2});
  EXPECT_EQ(Codes(3), (std::vector<int>{5, 5, 5, 5}));
  P.BuildingSettings(9) = 0;
  for (int i = 1; i <= 4; ++i) P.ColumnElements(1, 3, P.ColumnCount(1, 1, 1)++) = 5;
  frame::ColumnAutoLayout(P, 1, 1);
  EXPECT_EQ(Codes(1), std::vector<int>{2});
  EXPECT_EQ(P.ColumnElements(1, 1, 1), 100);
}

// Tool 99 lays out with the species and the size of the project's sheet.
TEST_F(ColumnLayoutTest, TheCommandLaysOutWithTheSheetsSpeciesAndSize) {
  QTemporaryDir dir;
  P.Folders(1) = dir.path() + "/";
  P.ProgramFolder = dir.path() + "/";
  P.ProjectName = QStringLiteral("TEST01");
  P.Folders(12) = QString();
  std::string sheet;
  for (int r = 1; r <= 10; ++r)
    sheet += r == 8    ? column_test::RecordWith(76, 29)   // species 3
             : r == 10 ? column_test::RecordWith(36, 15)   // size 2
                       : std::string(256, '\0');
  ralvik_test::WriteWholeFile(P.Folders(1) + "TEST01.S1", sheet);
  ClearPlan();
  ralvik_test::AddColumnLayoutCF1(P, 1);
  P.DrawingMode = frame::kModeColumn;
  P.CurrentTool = frame::kToolFirstLayout;
  frame::ColumnCommand(P);
  ASSERT_EQ(P.ColumnCount(1, 1, 1), 10);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(P.ColumnElements(1, 4, i), 3) << i;
    EXPECT_EQ(P.ColumnElements(1, 5, i), 2) << i;
  }
  EXPECT_FALSE(QFile::exists(P.ProgramFolder + "ZAISET.K"));
}

}  // namespace

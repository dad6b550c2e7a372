// The exterior model as the view receives it: the box house worked out by hand, the hand-over
// tables, the set-up's check, a build left after an error, and the sample project.
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/plan/exterior_model/exterior_model_fixture.h"
#include "tests/plan/perspective/perspective_fixture.h"
#include "tests/support/plan_rows.h"
#include "plan/perspective/perspective_start.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/store/drawing_store.h"

using namespace plan;
using model_test::Corner;
using model_test::Seg;
using platform::MsgResult;

namespace {

class BoxHouseTest : public model_test::ModelTest {
 protected:
  BoxHouseTest() { ralvik_test::AddBoxHouse(P); }
};

using ModelTestWithWindow = model_test::ModelTest;

TEST_F(BoxHouseTest, RoofCornerEdgesAndFoundationAreTheWholeModel) {
  ExteriorModelBuild(P);
  EXPECT_EQ(P.DrawingCode, 1);
  // Wall top: 6150 - (500 + 2700) x 960 / 1820 = 4462.1; floor level 5886.3.
  const std::vector<Seg> expected = {
      {-240, -240, 4000, 2160, -240, 4000, 4},   {2160, -240, 4000, 2160, 2160, 4000, 4},
      {2160, 2160, 4000, -240, 2160, 4000, 4},   {-240, 2160, 4000, -240, -240, 4000, 4},
      {0, 0, 4462, 0, 0, 6150, 101},             {1920, 0, 4462, 1920, 0, 6150, 101},
      {1920, 0, 4462, 1920, 0, 6150, 101},       {1920, 1920, 4462, 1920, 1920, 6150, 101},
      {0, 1920, 4462, 0, 1920, 6150, 101},       {1920, 1920, 4462, 1920, 1920, 6150, 101},
      {0, 0, 4462, 0, 0, 6150, 101},             {0, 1920, 4462, 0, 1920, 6150, 101},
      // The foundation band, its wall lines taken in the order of their values.
      {0, 0, 5886, 0, 1920, 5886, 100},          {0, 0, 6150, 0, 1920, 6150, 100},
      {0, 0, 5886, 1920, 0, 5886, 100},          {0, 0, 6150, 1920, 0, 6150, 100},
      {0, 1920, 5886, 1920, 1920, 5886, 100},    {0, 1920, 6150, 1920, 1920, 6150, 100},
      {1920, 0, 5886, 1920, 1920, 5886, 100},    {1920, 0, 6150, 1920, 1920, 6150, 100},
  };
  EXPECT_EQ(HandedSegments(), expected);
  EXPECT_EQ(P.PlanLines(8, 1, 1), 0);
  EXPECT_EQ(P.PlanLines(7, 1, 21), 0);
  EXPECT_EQ(P.PlanLines.UBound(3), 3850);

  // The roof face, from end 2 of its first line round.
  const std::vector<Corner> face = {{2160, -240, 4000}, {-240, -240, 4000}, {-240, 2160, 4000},
                                    {2160, 2160, 4000}};
  for (int c = 1; c <= 4; ++c)
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(P.PlanElements(v, 1, c), face[c - 1][v - 1]);
  EXPECT_EQ(P.PlanElementCount(1, 1), 4);
  EXPECT_EQ(P.PlanElementCount(2, 1), 1);
  EXPECT_EQ(P.PlanElementCount(1, 2), 0);
  EXPECT_EQ(P.PlanElements.UBound(2), 400);
  EXPECT_EQ(P.PlanElements.UBound(3), 20);

  // Every wall is a room's outline; the room lies inside. The wall pieces are handed over in
  // the order of their values, however the walls were drawn.
  EXPECT_EQ(W().ElementSide.Size(), 0u);  // released with the hand-over
  EXPECT_EQ(P.PlanRoomCount(1), 5);
  const std::vector<std::array<int16_t, 5>> rooms = {{0, 0, 0, 1920, 1}, {0, 0, 1920, 0, 1},
                                                     {0, 1920, 1920, 1920, 1},
                                                     {1920, 0, 1920, 1920, 1}};
  std::vector<std::array<int16_t, 5>> handed;
  for (int r = 1; r <= 4; ++r) {
    std::array<int16_t, 5> row{};
    for (int f = 1; f <= 5; ++f) row[size_t(f - 1)] = P.PlanRooms(f, 1, r);
    handed.push_back(row);
  }
  EXPECT_EQ(handed, rooms);
  for (int f = 2; f <= 5; ++f) EXPECT_EQ(P.PlanRoomCount(f), 1);

  const int16_t view[6] = {21, 2, 960, 960, 2, 1920};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(P.ViewSettings(1, k), view[k - 1]) << k;
  EXPECT_EQ(P.PlanLineCount(1, 1), 21);
  for (int f = 2; f <= 5; ++f) EXPECT_EQ(P.PlanLineCount(1, f), 1);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(P.RoofCounts(1, 1, k), 1);
  EXPECT_EQ(P.RoofLines.LBound(1), 0);
  EXPECT_EQ(P.RoofLines.UBound(3), 5);
}

TEST_F(ModelTestWithWindow, AFixedWindowGainsAFrameAndAPaneAndTheRestStays) {
  ralvik_test::AddBoxHouseWithWindow(P);
  ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  const std::vector<Seg> all = HandedSegments();
  EXPECT_EQ(all.size(), 28u);
  // Opening 508..1412 inside the half thicknesses (28); top 5886 - 1920 x 960 / 1820, bottom
  // 1100 mm lower; the pane 20 inside. The window faces the smaller y: side 3.
  const std::vector<Seg> window = {
      {508, 0, 4873, 1412, 0, 4873, 3010},  {1412, 0, 4873, 1412, 0, 5453, 3010},
      {508, 0, 5453, 1412, 0, 5453, 3010},  {508, 0, 4873, 508, 0, 5453, 3010},
      {528, 0, 4893, 1392, 0, 4893, 3010},  {1392, 0, 4893, 1392, 0, 5433, 3010},
      {528, 0, 5433, 1392, 0, 5433, 3010},  {528, 0, 4893, 528, 0, 5433, 3010},
  };
  EXPECT_EQ(WithAttribute(all, 3010), window);
  // The corner edges and the foundation are those of the box house without the window: the
  // three rows of the front wall merge back into one.
  const std::vector<Seg> corners = {
      {0, 0, 4462, 0, 0, 6150, 101},        {1920, 0, 4462, 1920, 0, 6150, 101},
      {1920, 0, 4462, 1920, 0, 6150, 101},  {1920, 1920, 4462, 1920, 1920, 6150, 101},
      {0, 1920, 4462, 0, 1920, 6150, 101},  {1920, 1920, 4462, 1920, 1920, 6150, 101},
      {0, 0, 4462, 0, 0, 6150, 101},        {0, 1920, 4462, 0, 1920, 6150, 101},
  };
  const std::vector<Seg> foundation = {
      {0, 0, 5886, 1920, 0, 5886, 100},        {0, 0, 6150, 1920, 0, 6150, 100},
      {1920, 0, 5886, 1920, 1920, 5886, 100},  {1920, 0, 6150, 1920, 1920, 6150, 100},
      {0, 1920, 5886, 1920, 1920, 5886, 100},  {0, 1920, 6150, 1920, 1920, 6150, 100},
      {0, 0, 5886, 0, 1920, 5886, 100},        {0, 0, 6150, 0, 1920, 6150, 100},
  };
  // In any order: the front wall reaches the model in pieces up to its window.
  const auto sorted = [](std::vector<Seg> segments) {
    std::sort(segments.begin(), segments.end());
    return segments;
  };
  EXPECT_EQ(sorted(WithAttribute(all, 101)), sorted(corners));
  EXPECT_EQ(sorted(WithAttribute(all, 100)), sorted(foundation));
}

TEST_F(ModelTestWithWindow, AFittingWhoseEndsCoincideDoesNotEndTheBuild) {
  ralvik_test::AddBoxHouseWithWindow(P);
  ralvik_test::AddOpening(P, 1, common::kSlidingDoor, 960, 1920, 960, 1920, 1, 1800, 2000);
  ExteriorModelBuild(P);
  EXPECT_EQ(P.DrawingCode, 1);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(WithAttribute(HandedSegments(), 3010).size(), 8u);
}

TEST_F(BoxHouseTest, EachWallFacesTheSideAwayFromItsRoom) {
  ExteriorSides(P);
  const int16_t sides[4] = {3, 4, 1, 2};
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(W().ElementSide(1, j), sides[j - 1]) << j;
}

TEST_F(BoxHouseTest, AWallBetweenTwoRoomsLeavesTheModel) {
  ralvik_test::AddRoom(P, 1, 1, 1920, 0, 3840, 1920);
  ExteriorModelBuild(P);
  const std::vector<Seg> all = HandedSegments();
  EXPECT_EQ(WithAttribute(all, 101).size(), 6u);
  EXPECT_EQ(WithAttribute(all, 100).size(), 6u);
  EXPECT_EQ(P.PlanRoomCount(1), 4);
}

TEST_F(BoxHouseTest, SettingsThatOverflowWhenAddedEndTheBuildWithNothingHandedOver) {
  // A window on the front wall, which is drawn whole under it: the build reads it in pieces.
  ralvik_test::AddOpening(P, 1, common::kFixedWindow, 480, 0, 1440, 0, 1, 1100, 1800);
  const plan_rows::PlanRows drawn(P);
  P.BuildingSettings(1) = 32000;
  P.BuildingSettings(2) = 1000;
  ui.Answer(MsgResult::OK);
  ExteriorModelBuild(P);
  EXPECT_EQ(P.DrawingCode, 0);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith(QStringLiteral("=  6")));
  // The build worked on a copy of the plan of its own: the plan is as drawn, the wall whole.
  EXPECT_TRUE(plan_rows::PlanRows(P) == drawn);
}

TEST_F(BoxHouseTest, AFloorCountOutOfRangeBuildsThreeFloorsAndIsWrittenBack) {
  for (int16_t floors : {int16_t{0}, int16_t{9}}) {
    SCOPED_TRACE(floors);
    SetStartupValues(P, "/tmp/");
    ralvik_test::AddBoxHouse(P);
    P.BuildingSettings(9) = floors;
    ExteriorModelBuild(P);
    EXPECT_EQ(P.DrawingCode, 1);
    EXPECT_EQ(P.BuildingSettings(9), 3);
    // Floors 2 and 3 are empty; the box is whole.
    EXPECT_EQ(WithAttribute(HandedSegments(), 101).size(), 8u);
  }
}

TEST_F(BoxHouseTest, ARoofFaceOfTwelveCornersIsHandedOverWithNine) {
  // Face 2: a twelve-cornered ring of lines (a square with its sides cut in three).
  const int pts[13][2] = {{0, 0},       {100, 0},    {200, 0},    {300, 0},   {300, 100},
                          {300, 200},   {300, 300},  {200, 300},  {100, 300}, {0, 300},
                          {0, 200},     {0, 100},    {0, 0}};
  for (int i = 0; i < 12; ++i)
    ralvik_test::AddRoofLine(P, 3, 2, 1, 0, pts[i][0], pts[i][1], 3000, pts[i + 1][0],
                             pts[i + 1][1], 3000, 3200);
  P.RoofCounts(1, 1, 3) = 3;
  ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  EXPECT_EQ(P.PlanElementCount(1, 2), 9);
  EXPECT_EQ(P.PlanElementCount(2, 2), 2);
  // The first ten corners are kept: end 2 of line 1, its end 1, then back round the ring.
  EXPECT_EQ(P.PlanElements(1, 2, 1), 100);
  EXPECT_EQ(P.PlanElements(1, 2, 2), 0);
  EXPECT_EQ(P.PlanElements(2, 2, 3), 100);
  EXPECT_EQ(P.PlanElements(1, 2, 10), 300);
  EXPECT_EQ(P.PlanElements(2, 2, 10), 100);
  EXPECT_EQ(P.PlanElements(1, 2, 11), 0);
}

using SingleWallTest = model_test::ModelTest;

TEST_F(SingleWallTest, ASingleWallCentresOnItsMiddle) {
  ralvik_test::AddWall(P, 1, 200, 500, 1200, 500);
  ExteriorModelBuild(P);
  EXPECT_EQ(P.ViewSettings(1, 3), 700);
  EXPECT_EQ(P.ViewSettings(1, 4), 500);
  EXPECT_EQ(P.ViewSettings(1, 6), 1000);
}

// Walls of a floor being drawn, in the order and the direction they were drawn, and the centre
// and the extent the view is set on, worked from the plan: the middle of their span across and
// down, and the larger of the two spans.
struct ExtentCase {
  const char* what;
  std::vector<std::array<int, 4>> walls;
  int16_t centreX, centreY, extent;
};

void PrintTo(const ExtentCase& c, std::ostream* os) { *os << c.what; }

class PlanExtentTest : public model_test::ModelTest,
                       public ::testing::WithParamInterface<ExtentCase> {};

// Every end of every wall is held against both bounds of the plan's extent, so a wall or an L
// gives one view whichever way it was drawn. (Before, the first end drawn was held against the
// least bound only: a wall drawn toward -x or -y left the greatest bound unset, and the view's
// extent overflowed; the L drawn from its south end was centred on y 0.)
TEST_P(PlanExtentTest, TheViewIsSetOnTheWallsWhicheverWayTheyWereDrawn) {
  for (const auto& w : GetParam().walls) ralvik_test::AddWall(P, 1, w[0], w[1], w[2], w[3]);
  ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  EXPECT_EQ(P.ViewSettings(1, 3), GetParam().centreX);
  EXPECT_EQ(P.ViewSettings(1, 4), GetParam().centreY);
  EXPECT_EQ(P.ViewSettings(1, 6), GetParam().extent);
}

// A wall of 1000 from (200, 500): its middle (700, 500), turned a quarter (500, 700). The L of
// 4320 across and 2880 down from (960, 480): its middle (3120, 1920), its extent 4320.
INSTANTIATE_TEST_SUITE_P(
    WallsDrawnEitherWay, PlanExtentTest,
    ::testing::Values(
        ExtentCase{"a wall drawn toward +x", {{200, 500, 1200, 500}}, 700, 500, 1000},
        ExtentCase{"the wall drawn toward -x", {{1200, 500, 200, 500}}, 700, 500, 1000},
        ExtentCase{"a wall drawn toward +y", {{500, 200, 500, 1200}}, 500, 700, 1000},
        ExtentCase{"the wall drawn toward -y", {{500, 1200, 500, 200}}, 500, 700, 1000},
        ExtentCase{"an L drawn from its west end",
                   {{960, 480, 5280, 480}, {5280, 480, 5280, 3360}}, 3120, 1920, 4320},
        ExtentCase{"the L drawn from its south end",
                   {{5280, 3360, 5280, 480}, {5280, 480, 960, 480}}, 3120, 1920, 4320}),
    [](const ::testing::TestParamInfo<ExtentCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c != 0; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// The set-up and the build through the program, on stored projects.
class ExteriorSetUpTest : public persp_test::PerspectiveTest {
 protected:
  // Stores a project made by `build` as the chosen project's plan and roof plan.
  template <class F>
  void StoreProject(F build) {
    PlanProgram Q{ui};
    SetStartupValues(Q, dir.path() + "/");
    Q.Folders(1) = P.Folders(1);
    Q.ProjectName = P.ProjectName;
    build(Q);
    Q.DrawingCode = 100;
    ASSERT_TRUE(DrawingSave(Q));
  }
};

TEST_F(ExteriorSetUpTest, TheCheckAsksForFourRoofLinesAnElementOnFloorOneAndARoomCount) {
  struct Case {
    const char* name;
    int roofLines;
    int elementFloor;
    bool room;
    int16_t code;
  };
  const Case cases[] = {
      {"four roof lines, one element, room count 1", 4, 1, false, 4},
      {"with a room", 4, 1, true, 4},
      {"three roof lines", 3, 1, true, 0},
      {"elements on floor 2 only", 4, 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreProject([&](PlanProgram& Q) {
      Q.BuildingSettings(10) = 1820;
      Q.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
      for (int i = 0; i < c.roofLines; ++i)
        ralvik_test::AddRoofLine(Q, 3, 1, 1, 0, 0, i * 100, 4000, 900, i * 100, 4000, 3200);
      ralvik_test::AddWall(Q, c.elementFloor, 0, 0, 960, 0);
      if (c.room) ralvik_test::AddRoom(Q, 1, 1, 0, 0, 960, 960);
    });
    const size_t boxes = ui.boxes().size();
    P.ModuleMm = 910;
    P.EntityCount2D(2) = 7;
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
    if (c.code == 0)
      ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていません、終ります｡"),
                QStringLiteral("外観パース新規作成"));
    ExteriorPerspectiveNew(P);
    EXPECT_EQ(P.DrawingCode, c.code);
    EXPECT_EQ(ui.boxes().size(), boxes + (c.code == 0 ? 1 : 0));
    EXPECT_EQ(P.ModuleMm, 1820);
    EXPECT_EQ(M().Label2[1]->text(), QStringLiteral("1820"));
    EXPECT_EQ(P.Entities2D.UBound(3), 2);
    if (c.code == 4) {
      EXPECT_EQ(P.EntityCount2D(2), 1);
    }
    EXPECT_TRUE(P.FormGnew.Loaded());
    EXPECT_TRUE(P.FormPSZ.Loaded());
  }
}

TEST_F(ExteriorSetUpTest, AfterABuildThePlanInputLoadsTheStoredPlanAgain) {
  StoreProject([](PlanProgram& Q) { ralvik_test::AddBoxHouse(Q); });
  ExteriorPerspectiveNew(P);
  ASSERT_EQ(P.DrawingCode, 4);
  ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  P.DrawingCode = 0;
  ASSERT_TRUE(DrawingLoad(P));
  EXPECT_EQ(P.PlanElementCount(1, 1), 5);
  EXPECT_EQ(P.PlanElements(3, 1, 1), 1920);
  EXPECT_EQ(P.PlanRoomCount(1), 2);
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 5);
  EXPECT_EQ(P.RoofLines(1, 7, 1), 104);
}

}  // namespace

namespace {

// A plan whose header counts more records than the file holds is damaged: told once and kept
// aside, and the set-up builds nothing from what could be read of it (the model would be saved
// as the house's picture).
TEST_F(ExteriorSetUpTest, ADamagedPlanIsToldKeptAndNothingIsBuiltFromIt) {
  StoreProject([](PlanProgram& Q) { ralvik_test::AddBoxHouse(Q); });
  const QString m1 = P.Folders(1) + "HOUSE.M1";
  {
    QFile f(m1);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(QByteArray("\x63\x00", 2));
  }
  const size_t boxes = ui.boxes().size();
  ui.Answer(MsgResult::OK,
            QStringLiteral("HOUSE.M1 は壊れているため読み込めません｡\r\n元のファイルは HOUSE.M1~damaged として残しました｡"));
  ExteriorPerspectiveNew(P);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(ui.boxes().size(), boxes + 1);
  EXPECT_TRUE(QFile::exists(m1 + "~damaged"));
  EXPECT_EQ(P.PlanElementCount(1, 1), 1);  // nothing of the damaged plan is held
}

}  // namespace

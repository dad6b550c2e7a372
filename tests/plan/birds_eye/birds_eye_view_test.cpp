// The bird's-eye view: projection, furniture rows and faces, the prompt, the set-up and the
// view's tools on the sample, the busy state and the canvas switch, and the hidden-line
// pass's face test and point-in-face test on hand-made faces.
#include <QDir>
#include <algorithm>
#include <QLabel>

#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/perspective/form_tnew.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

using namespace plan;
using namespace plan::birds_eye;
using platform::MsgResult;

namespace {

class BirdsEyeViewTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    V().PerspSegments.ReDim(1, 7, 1, kPictureRows);
    V().PerspPolygons.ReDim(1, 3, 1, kPictureFaces, 1, 5);
    V().ScratchPoints.ReDim(1, 4, 1, kPictureFaces);
    V().PerspPolygonInfo.ReDim(1, 7, 1, kPictureFaces);
    P.RoofLines.ReDim(1, kPictureFaces, 1, 4, 1, 4);
    P.RoofTileLines.ReDim(1, 1, 1, 1, 1, kPictureFaces);
  }
  BirdsEyeViewWork& V() { return P.BirdsEye; }
  std::array<int16_t, 7> Row(int n) {
    std::array<int16_t, 7> r{};
    for (int f = 0; f < 7; ++f) r[f] = V().PerspSegments(f + 1, n);
    return r;
  }
  // A face of four projected vertices (x, depth, y), set up as the pass sets it up.
  void HandFace(int f, std::array<std::array<int16_t, 3>, 4> v) {
    for (int j = 0; j < 4; ++j)
      for (int c = 0; c < 3; ++c) V().PerspPolygons(c + 1, f, j + 1) = v[j][c];
    V().PerspPolygonInfo(7, f) = 4;
    BirdsEyeFaceSetup(P, f);
  }
  void HandRow(int i, std::array<int16_t, 7> r) {
    for (int f = 0; f < 7; ++f) V().PerspSegments(f + 1, i) = r[f];
  }
  void Shoot(const char* name) {
    const QByteArray folder = qgetenv("RALVIK_MODEL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    P.FormPSZ().Surface().Image().save(QString::fromLocal8Bit(folder) + "/birds_eye_view_" +
                                       name + ".png");
  }
};

TEST_F(BirdsEyeViewTest, MagnificationAndEyeLevelFromTheSliders) {
  const int positions[][2] = {{1, 1}, {2, 1}, {3, 2}, {100, 60}, {0, 1}, {200, 60}};
  for (const auto& pm : positions) {
    SetProjection(P, pm[0], 75);
    EXPECT_EQ(V().M, pm[1]) << pm[0];
  }
  SetProjection(P, 50, 75);
  EXPECT_EQ(V().E, 2514 - 50 * 75);
  EXPECT_DOUBLE_EQ(V().D, (V().E + (5000.0 - V().E) * 30 / 50) / 10);
}

TEST_F(BirdsEyeViewTest, AFloorPointScalesAboutTheEye) {
  P.ViewSettings(1, 3) = 3200;
  P.ViewSettings(1, 4) = 3200;
  int16_t x, v, y;
  // Position 83 gives M = [49.8] = 50: the floor keeps its plan position.
  SetProjection(P, 83, 75);
  ProjectPoint(P, 1200, 5000, 5200, x, v, y);
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, 5200);
  // Position 42 gives M = [25.2] = 25: halfway to the eye.
  SetProjection(P, 42, 75);
  ProjectPoint(P, 1200, 5000, 5200, x, v, y);
  EXPECT_EQ(x, 2200);
  EXPECT_EQ(y, 4200);
  // A point under the eye stays there at every height.
  for (int16_t level : {5000, 4000, 3000, 1000}) {
    ProjectPoint(P, 3200, level, 3200, x, v, y);
    EXPECT_EQ(x, 3200) << level;
    EXPECT_EQ(y, 3200) << level;
  }
  // Halves go to even: M = 25 halves (x - ex); 3201 - 3200 = 1 -> 3200.5 -> 3200.
  ProjectPoint(P, 3201, 5000, 3203, x, v, y);
  EXPECT_EQ(x, 3200);
  EXPECT_EQ(y, 3202);
  // At the eye level there is no picture.
  try {
    ProjectPoint(P, 0, V().E, 0, x, v, y);
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, 11);
  }
}

TEST_F(BirdsEyeViewTest, ViewSegmentsKeepTheirEndsInOrder) {
  SetProjection(P, 83, 75);  // the floor at plan size
  P.LineCount = 1;
  V().n = 1;
  P.CurrentTool = 2;  // nothing drawn
  AddViewSegment(P, 500, 100, 6150, 100, 300, 6150);
  const auto r1 = Row(1);
  EXPECT_EQ((std::array<int16_t, 4>{r1[0], r1[2], r1[3], r1[5]}),
            (std::array<int16_t, 4>{100, 300, 500, 100}));
  EXPECT_EQ(r1[1], r1[4]) << "one depth on the floor";
  EXPECT_EQ(r1[6], 1);
  AddViewSegment(P, 100, 300, 6150, 100, 200, 6150);
  EXPECT_EQ(Row(2)[2], 200);
  EXPECT_EQ(Row(2)[5], 300);
  // Row 2800 in use, or n past it: nothing stored.
  V().n = 2801;
  AddViewSegment(P, 0, 0, 6150, 100, 0, 6150);
  EXPECT_EQ(V().n, 2801);
  V().n = 3;
  P.LineCount = 2801;
  AddViewSegment(P, 0, 0, 6150, 100, 0, 6150);
  EXPECT_EQ(V().n, 3);
}

TEST_F(BirdsEyeViewTest, AFurnitureBoxInTheOrderItsEdgesAndFacesAreMade) {
  SetProjection(P, 83, 75);
  P.CurrentTool = 2;
  struct Case {
    float x1, y1, x2, y2;
    int top, bottom;
    int rows, faces;
  };
  const Case cases[] = {{0, 0, 1000, 500, 80, 0, 12, 5},
                        {0, 0, 1000, 500, 80, 80, 4, 1},
                        {0, 0, 0, 500, 80, 0, 3, 2}};
  for (const Case& c : cases) {
    P.LineCount = 1;
    V().n = 1;
    V().F = 1;
    AddFurnitureBox(P, c.x1, c.y1, c.x2, c.y2, 6150 - 4.8 * c.top, 6150 - 4.8 * c.bottom);
    EXPECT_EQ(V().n - 1, c.rows) << c.rows;
    EXPECT_EQ(V().F - 1, c.faces) << c.rows;
  }
  // The full box, row by row at plan size (M 50): top 80 is picture 5766, level 4616.
  P.LineCount = 1;
  V().n = 1;
  V().F = 1;
  AddFurnitureBox(P, 0, 0, 1000, 500, 6150 - 4.8 * 80, 6150);
  SetProjection(P, 83, 75);
  // Rows hold the projection; the plan points before it are what the order pins.
  const int16_t plan[12][4] = {{0, 0, 1000, 0},     {0, 500, 1000, 500}, {0, 0, 0, 500},
                               {1000, 0, 1000, 500}, {0, 0, 1000, 0},    {0, 500, 1000, 500},
                               {0, 0, 0, 500},       {1000, 0, 1000, 500}, {0, 0, 0, 0},
                               {0, 500, 0, 500},     {1000, 0, 1000, 0}, {1000, 500, 1000, 500}};
  const bool top[12] = {true, true, true, true, false, false, false, false};
  for (int r = 0; r < 12; ++r) {
    const auto row = Row(r + 1);
    if (r < 8) {
      // Level rows: the floor rows keep their plan points; top rows lie further out.
      if (!top[r]) {
        EXPECT_EQ(row[0], plan[r][0]) << r;
        EXPECT_EQ(row[2], plan[r][1]) << r;
        EXPECT_EQ(row[3], plan[r][2]) << r;
        EXPECT_EQ(row[5], plan[r][3]) << r;
      }
      EXPECT_EQ(row[1] == row[4], true) << r;
    } else {
      EXPECT_NE(row[1], row[4]) << "vertical " << r;
    }
  }
  EXPECT_EQ(P.RoofLines(1, 2, 1), -384) << "the top face at its level";
  EXPECT_EQ(P.RoofLines(2, 1, 1), 0) << "then the side at x1";
  EXPECT_EQ(P.RoofLines(2, 3, 2), 500);
  EXPECT_EQ(P.RoofLines(2, 2, 3), 0);
  // With 399 faces no face is added.
  V().F = 400;
  AddFurnitureBox(P, 0, 0, 1000, 500, 5766, 6150);
  EXPECT_EQ(V().F, 400);
}

// A wardrobe typed 2000 mm high beside a door whose head is 2000 mm stands level with the head on
// every module (the door's frame rises 30 mm above it): heights are taken at the project's
// module, furniture's as every other. Levels by hand: -round(2000 / module × 960) and
// -round(2030 / module × 960).
TEST_F(BirdsEyeViewTest, AFurnitureBoxStandsLevelWithADoorHeadOfItsHeightOnEveryModule) {
  struct Case {
    int16_t module, head, frame;
  };
  for (const Case& c : {Case{1820, -1055, -1071}, Case{2000, -960, -974}}) {
    common::ShapePlanTables(P);
    P.ModuleMm = c.module;
    P.CurrentFloor = 1;
    ralvik_test::AddRoom(P, 1, 1, 0, 0, 1920, 1920);
    ralvik_test::AddWall(P, 1, 0, 0, 600, 0);
    ralvik_test::AddOpening(P, 1, common::kSwingDoor, 600, 0, 1080, 0, 0, 2000, 2000);
    ralvik_test::AddWall(P, 1, 1080, 0, 1920, 0);
    const int box = ralvik_test::AddLine(P, 1, 14, 1100, 40, 1500, 340);
    P.PlanLines(6, 1, box) = 200;
    P.PlanLines(7, 1, box) = 0;
    BirdsEyeModelBuild(P);
    bool frame = false;
    for (int n = 1; n < P.ViewSettings(1, 1); ++n)
      frame = frame || (P.Entities2D(1, 2, n) == c.frame && P.Entities2D(1, 5, n) == c.frame);
    EXPECT_TRUE(frame) << "the door's frame 30 mm over its head, module " << c.module;
    SetProjection(P, 83, 75);
    P.CurrentTool = 2;
    V().F0 = P.ViewSettings(1, 2);
    ProjectModel(P);
    // The furniture's rows follow the model's; the first is the box's top edge from (1100, 40).
    int16_t x, v, y;
    ProjectPoint(P, 1100, static_cast<int16_t>(c.head + kLevelOffset), 40, x, v, y);
    bool level = false;
    for (int n = P.ViewSettings(1, 1) + 1; n < V().n; ++n)
      level = level || (Row(n)[0] == x && Row(n)[1] == v && Row(n)[2] == y);
    EXPECT_TRUE(level) << "the box's top at the head's level, module " << c.module;
    // The box's top corner at the head's level, not 4.8 levels a centimetre.
    ProjectPoint(P, 1100, static_cast<int16_t>(-960 + kLevelOffset), 40, x, v, y);
    if (c.module != 2000) {
      bool old = false;
      for (int n = P.ViewSettings(1, 1) + 1; n < V().n; ++n)
        old = old || (Row(n)[0] == x && Row(n)[1] == v && Row(n)[2] == y);
      EXPECT_FALSE(old) << c.module;
    }
  }
}

TEST_F(BirdsEyeViewTest, ThePromptByToolAndClickStep) {
  const QString start = QStringLiteral("◎始点を指示して下さい｡");
  const QString end = QStringLiteral("◎終点を指示して下さい｡");
  for (int16_t tool = 0; tool <= 9; ++tool)
    for (int16_t step : {0, 1}) {
      P.CurrentTool = tool;
      P.ClickStep = step;
      BirdsEyePrompt(P);
      QString expected = step == 0 ? start : end;
      if (tool == 3) expected = QStringLiteral("◎鳥瞰図を見る位置を指示して下さい｡");
      if (tool == 4)
        expected = step == 0 ? QStringLiteral("◎什器の対角の始点を指示して下さい｡")
                             : QStringLiteral("◎什器の対角の終点を指示して下さい｡");
      if (tool == 6) expected = QStringLiteral("◎削除する什器を指示して下さい｡");
      EXPECT_EQ(M().Msg->text(), expected) << tool << " " << step;
    }
}

TEST_F(BirdsEyeViewTest, PointInASquareFace) {
  HandFace(1, {{{0, 4000, 0}, {1000, 4000, 0}, {1000, 4000, 1000}, {0, 4000, 1000}}});
  struct Case {
    float x, y;
    int inside;
  };
  const Case cases[] = {{500, 500, 1}, {1500, 500, 0}, {2, 998, 1},  {1000, 500, 1},
                        {500, 0, 1},   {-1, 500, 0},   {500, 1200, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(BirdsEyePointInFace(P, c.x, c.y, 1), c.inside) << c.x << "," << c.y;
  // A diamond: the ray at x = 500 passes its top and bottom vertices, each counted once.
  HandFace(2, {{{500, 4000, 0}, {1000, 4000, 500}, {500, 4000, 1000}, {0, 4000, 500}}});
  EXPECT_EQ(BirdsEyePointInFace(P, 500, 300, 2), 1);
  EXPECT_EQ(BirdsEyePointInFace(P, 500, 1100, 2), 0);
  EXPECT_EQ(BirdsEyePointInFace(P, 250, 500, 2), 1);
}

TEST_F(BirdsEyeViewTest, TheFaceTestAgainstALevelSquare) {
  // A level square at depth 4000; larger depths lie behind it.
  HandFace(1, {{{0, 4000, 0}, {1000, 4000, 0}, {1000, 4000, 1000}, {0, 4000, 1000}}});
  FacePieces pieces;
  struct Case {
    const char* name;
    std::array<int16_t, 7> row;
    int outcome, count;
    std::array<int16_t, 6> after;
  };
  const Case cases[] = {
      {"behind, inside", {200, 4500, 500, 800, 4500, 500, 1}, 0, 0, {200, 4500, 500, 800, 4500, 500}},
      {"in front", {200, 3500, 500, 800, 3500, 500, 1}, 2, 0, {200, 3500, 500, 800, 3500, 500}},
      {"in the plane", {200, 4005, 500, 800, 3995, 500, 1}, 2, 0, {200, 4005, 500, 800, 3995, 500}},
      {"nearer than the least depth", {200, 3900, 500, 800, 3000, 500, 1}, 2, 0, {200, 3900, 500, 800, 3000, 500}},
      {"outside the box", {2000, 4500, 500, 3000, 4500, 500, 1}, 2, 0, {2000, 4500, 500, 3000, 4500, 500}},
      {"through, middle inside", {-500, 4500, 500, 1500, 4500, 500, 1}, 0, 2, {1000, 4500, 500, 1500, 4500, 500}},
      {"pierced, behind visible", {200, 3500, 500, 1800, 4100, 500, 1}, 0, 1, {200, 3500, 500, 1800, 4100, 500}},
      {"pierced, behind hidden", {200, 3500, 500, 800, 4500, 500, 1}, 0, 1, {200, 3500, 500, 500, 4000, 500}},
      {"a point", {500, 4500, 500, 505, 4505, 505, 1}, 0, 0, {500, 4500, 500, 505, 4505, 505}},
  };
  for (const Case& c : cases) {
    HandRow(1, c.row);
    EXPECT_EQ(BirdsEyeFaceTest(P, 1, 1, pieces), c.outcome) << c.name;
    EXPECT_EQ(pieces.count, c.count) << c.name;
    const auto r = Row(1);
    EXPECT_EQ((std::array<int16_t, 6>{r[0], r[1], r[2], r[3], r[4], r[5]}), c.after) << c.name;
  }
  // The piece before the last stays with the caller.
  HandRow(1, {-500, 4500, 500, 1500, 4500, 500, 1});
  BirdsEyeFaceTest(P, 1, 1, pieces);
  EXPECT_FLOAT_EQ(pieces.piece[0][0], -500);
  EXPECT_FLOAT_EQ(pieces.piece[0][3], 0);
}

TEST_F(BirdsEyeViewTest, DepthsAreAtTheModelsScale) {
  // The floor (level 5000) lies at depth 5000 and 100 levels above it 101 to 102 units nearer,
  // whatever the eye height and the magnification: E runs from 14 (position 50) to -2486
  // (100), and 100 x (5000 - E) / (4900 - E) from 102.05 down to 101.35.
  P.ViewSettings(1, 3) = 3200;
  P.ViewSettings(1, 4) = 3200;
  int16_t x, v, y;
  for (int height : {50, 60, 75, 100})
    for (int magnification : {1, 50, 100}) {
      SetProjection(P, magnification, height);
      ProjectPoint(P, 1200, 5000, 900, x, v, y);
      EXPECT_EQ(v, 5000) << height << " " << magnification;
      ProjectPoint(P, 1200, 4900, 900, x, v, y);
      EXPECT_GE(v, 4898) << height << " " << magnification;
      EXPECT_LE(v, 4899) << height << " " << magnification;
      // Of two points on one line of sight the farther is the deeper, and by more than the
      // pass's tolerance of 10 when they lie a wall's thickness (73) apart across the plan: the
      // floor point (1200, 900) is 3048 from the eye across, so the nearer point lies 73 / 3048
      // of the way up to the eye, 119 (position 50) to 179 (100) levels above the floor.
      const double t = 73 / std::hypot(3200 - 1200, 3200 - 900), E = V().E;
      int16_t x2, v2, y2;
      ProjectPoint(P, int16_t(std::lround(1200 + t * 2000)),
                   int16_t(std::lround(5000 - t * (5000 - E))), int16_t(std::lround(900 + t * 2300)),
                   x2, v2, y2);
      EXPECT_GT(5000 - v2, 10) << height << " " << magnification;
    }
}

// Rows at depth 4500 behind faces at depth 4000 that run close to their corners or beside
// their edges: the level square 0..1000, and a face whose top edge rises 1 in 10 (y = x / 10).
TEST_F(BirdsEyeViewTest, ALineThatPassesACornerOrRunsBesideAnEdgeIsNotHiddenByIt) {
  HandFace(1, {{{0, 4000, 0}, {1000, 4000, 0}, {1000, 4000, 1000}, {0, 4000, 1000}}});
  HandFace(2, {{{0, 4000, 0}, {1000, 4000, 100}, {1000, 4000, 1100}, {0, 4000, 1000}}});
  struct Case {
    const char* name;
    int face;
    std::array<int16_t, 4> row;              // x1, y1, x2, y2
    std::vector<std::array<int, 2>> pieces;  // x of the visible pieces' ends, in order
  };
  const Case cases[] = {
      // Through the square 5 inside its top edge: the row meets the side edges within 10 of
      // their corners; the part between them is hidden, the parts beyond are not.
      {"in by 5 past both corners", 1, {-500, 5, 1500, 5}, {{-500, 0}, {1000, 1500}}},
      {"in by 5 past one corner", 1, {-500, 5, 500, 5}, {{-500, 0}}},
      {"through the middle", 1, {-500, 500, 1500, 500}, {{-500, 0}, {1000, 1500}}},
      // Beside the sloping edge, within the outline's tolerance of 3: whole on its outer side,
      // hidden on its inner side.
      {"out by 2 beside the edge", 2, {200, 18, 800, 78}, {{200, 800}}},
      {"in by 2 beside the edge", 2, {200, 22, 800, 82}, {}},
      {"out by 2 past both corners", 2, {-500, -52, 1500, 148}, {{-500, 1500}}},
      {"in by 5 past both corners", 2, {-500, -45, 1500, 155}, {{-500, 0}, {1000, 1500}}},
  };
  FacePieces pieces;
  for (const Case& c : cases) {
    HandRow(1, {c.row[0], 4500, c.row[1], c.row[2], 4500, c.row[3], 1});
    const int outcome = BirdsEyeFaceTest(P, 1, c.face, pieces);
    std::vector<std::array<int, 2>> got;
    if (outcome == 2) got.push_back({c.row[0], c.row[2]});
    for (int k = 0; outcome == 0 && k < pieces.count; ++k)
      got.push_back({int(std::lround(pieces.piece[k][0])), int(std::lround(pieces.piece[k][3]))});
    EXPECT_EQ(got, c.pieces) << c.name;
  }
}

// A face whose depth changes 25 units for a tenth of picture across x (a wall seen from an eye
// almost above it): a row in its plane whose whole tenths put it 25 off the plane stays; a row
// 60 behind it is hidden.
TEST_F(BirdsEyeViewTest, AFaceSeenNearlyEdgeOnKeepsTheLinesInItsPlane) {
  HandFace(1, {{{0, 4000, 0}, {40, 5000, 0}, {40, 5000, 1000}, {0, 4000, 1000}}});
  FacePieces pieces;
  HandRow(1, {20, 4525, 300, 20, 4525, 700, 1});
  EXPECT_EQ(BirdsEyeFaceTest(P, 1, 1, pieces), 2);
  HandRow(1, {20, 4560, 300, 20, 4560, 700, 1});
  EXPECT_EQ(BirdsEyeFaceTest(P, 1, 1, pieces), 0);
  EXPECT_EQ(pieces.count, 0);
}

TEST_F(BirdsEyeViewTest, EdgeOnAndFlatFacesTakeNoPart) {
  // First three vertices in one picture line: b = 0, edge-on.
  HandFace(1, {{{100, 4000, 0}, {1100, 4000, 1000}, {2100, 4500, 2000}, {100, 4500, 0}}});
  ASSERT_EQ(V().PerspPolygonInfo(7, 1), 4);
  FacePieces pieces;
  HandRow(1, {500, 4500, 500, 900, 4500, 900, 1});
  EXPECT_EQ(BirdsEyeFaceTest(P, 1, 1, pieces), 1);
  // Through the origin of the picture, d = 0: dropped at set-up, its box still made.
  HandFace(2, {{{0, 4000, 0}, {1000, 4000, 0}, {2000, 4000, 0}, {0, 4000, 0}}});
  EXPECT_EQ(V().PerspPolygonInfo(7, 2), 0);
  EXPECT_EQ(V().PerspPolygonInfo(2, 2), 2000);
}

TEST_F(BirdsEyeViewTest, AFurnitureBoxHidesTheFloorLineUnderIt) {
  // One floor line (0, 1000)-(3000, 1000) as the model, no model faces, and a box
  // (1000, 500)-(2000, 1500) 80 cm high in the plan. Sliders 50 and 75 (M 30, E -1236), the eye
  // at (3200, 3200): the floor scales by 0.6 about the eye, the box's top by 0.639, so the line
  // lies at picture y 1880 from x 1280 to 3080 and the box covers it from 1793 to 2480.
  P.DrawingMode = kModeBirdsEye;
  ShowPerspectiveCanvas(P);
  P.Entities2D.ReDim(1, 1, 1, 7, 1, kPictureRows);
  const int16_t line[7] = {0, 0, 1000, 3000, 0, 1000, 1};
  for (int f = 0; f < 7; ++f) P.Entities2D(1, f + 1, 1) = line[f];
  P.ViewSettings(1, 1) = 2;
  P.ViewSettings(1, 2) = 1;
  ralvik_test::AddLine(P, 1, 14, 1000, 500, 2000, 1500);
  P.PlanLines(6, 1, 1) = 80;
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  ASSERT_EQ(P.LineCount, 3 + 12) << "the line, the empty row, the box's 12 edges";
  EXPECT_EQ(Row(1)[0], 1280);
  EXPECT_EQ(Row(1)[2], 1880);
  EXPECT_EQ(Row(1)[3], 3080);
  EXPECT_EQ(V().F, 6) << "the box's five faces";
  P.CurrentTool = kBirdsEyeHiddenLines;
  BirdsEyeView(P);
  // The line's visible pieces: row 1 and the rows appended after the box's.
  std::vector<std::pair<int, int>> pieces;
  for (int i = 1; i < P.LineCount; ++i) {
    const auto r = Row(i);
    if (r[6] == 0 || r[2] != 1880 || r[5] != 1880 || (i > 1 && i < 15)) continue;
    pieces.push_back({r[0], r[3]});
  }
  ASSERT_EQ(pieces.size(), 2u);
  std::sort(pieces.begin(), pieces.end());
  EXPECT_EQ(pieces[0].first, 1280);
  EXPECT_NEAR(pieces[0].second, 1793, 15);
  EXPECT_NEAR(pieces[1].first, 2480, 15);
  EXPECT_EQ(pieces[1].second, 3080);
}

// Two walls drawn outward in line from one point and a slanting wall ending there, at module
// 1910 on a one-floor house: the model is built (its walls are worked by hand in
// birds_eye_model_test) and seen as a wire frame and with its hidden lines removed, without a
// word.
TEST_F(BirdsEyeViewTest, ASlantingWallAtTheEndOfTwoWallsInLineIsSeen) {
  P.DrawingMode = kModeBirdsEye;
  P.ModuleMm = 1910;
  P.BuildingSettings(10) = 1910;
  P.BuildingSettings(9) = 1;
  P.CurrentFloor = 1;
  ralvik_test::AddWall(P, 1, 2400, 144, 2472, 144);
  ralvik_test::AddWall(P, 1, 2400, 144, 2112, 144);
  ralvik_test::AddWall(P, 1, 2784, 240, 2400, 144);
  ShowPerspectiveCanvas(P);
  BirdsEyeModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(P.ViewSettings(1, 1), 27);
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  EXPECT_EQ(P.LineCount, 26 + 2) << "every model row and the empty one after it";
  Shoot("slant_at_a_straight_joint_wire_frame");
  P.CurrentTool = kBirdsEyeHiddenLines;
  BirdsEyeView(P);
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
  EXPECT_TRUE(ui.boxes().empty());
  Shoot("slant_at_a_straight_joint_hidden_lines");
}

// The sample's first floor through the set-up and the view's tools.
class SampleView : public BirdsEyeViewTest {
 protected:
  // A new eye point picked on the plan at (x, y) canvas units.
  void PickEyePoint(float x, float y) {
    P.CursorX = x;
    P.CursorY = y;
    P.CurrentTool = kBirdsEyeEyePoint;
    BirdsEyeView(P);
  }
};

TEST_F(SampleView, TheSetUpAndTheViewsOfTheSamplesFirstFloor) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
  P.DrawingMode = kModeBirdsEye;
  BirdsEyeNew(P);
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_FALSE(P.FormSakuz().isVisible());
  EXPECT_TRUE(P.FormPSZ().isVisible());
  EXPECT_TRUE(P.FormTnew().isVisible());
  EXPECT_EQ(P.CanvasIsPlan, 0);
  // PlanZoom is 0 before the plan canvas is shown; the canvas then shows its double view.
  const int edges = P.ViewSettings(1, 1) - 1;
  ASSERT_GT(edges, 100);

  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  EXPECT_EQ(P.ViewSettings(1, 3), 3200);
  EXPECT_EQ(P.LineCount, edges + 2) << "every model row and the empty one after it";
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_TRUE(M().isEnabled());
  EXPECT_TRUE(P.FormPSZ().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
  Shoot("sample_wire_frame");

  P.CurrentTool = kBirdsEyeHiddenLines;
  BirdsEyeView(P);
  int removed = 0;
  for (int i = 1; i < P.LineCount; ++i) removed += V().PerspSegments(7, i) == 0;
  EXPECT_GT(removed, 10);
  Shoot("sample_hidden_lines");

  // A new eye point picked on the plan.
  PickEyePoint(100, 50);
  EXPECT_EQ(P.ViewSettings(1, 3), 1000);
  EXPECT_EQ(P.ViewSettings(1, 4), 500);
  EXPECT_EQ(P.CurrentTool, 0);
  P.CurrentTool = kBirdsEyeHiddenLines;
  BirdsEyeView(P);
  Shoot("sample_hidden_lines_corner_eye");

  // Another floor's model: the floor moves rebuild and show it from the start.
  P.CurrentFloor = 2;
  BirdsEyeModelBuild(P);
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  EXPECT_GT(P.LineCount, 50);
  Shoot("sample_floor2_wire_frame");
}

TEST_F(SampleView, TheOuterCornerBesideTheWestWallsFaceIsDrawn) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  P.DrawingMode = kModeBirdsEye;
  BirdsEyeNew(P);
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  // The house's north-west corner stands at (320, 390) tenths: the eye goes where the start
  // position (3200, 3200) stands from a house at the origin, (3520, 3590), picked on the plan.
  PickEyePoint(352, 359);
  ASSERT_EQ(P.ViewSettings(1, 3), 3520);
  ASSERT_EQ(P.ViewSettings(1, 4), 3590);
  P.CurrentTool = kBirdsEyeHiddenLines;
  BirdsEyeView(P);
  // The south-west outer corner (-36, 2916) from the house's corner, (284, 3306), from the top
  // (level -1582) to the floor, seen 3236 tenths west and 284 north of the eye with the sliders
  // at their start (M 30, E -1236): the floor scales by 0.6 about the eye, the top by 3741.6 /
  // 4654 = 0.80395, so the corner runs from (3520 - 3236 x 0.80395, 3590 - 284 x 0.80395) =
  // (918.4, 3361.7) to (3520 - 3236 x 0.6, 3590 - 284 x 0.6) = (1578.4, 3419.6). The west
  // wall's face (x = 320, up to y 3307) ends 1.5 to 1.9 tenths beside it in the picture: the
  // corner is beside the face, not behind it.
  bool drawn = false;
  for (int i = 1; i < P.LineCount; ++i) {
    const auto r = Row(i);
    drawn |= r[6] != 0 && std::abs(r[0] - 918) <= 1 && std::abs(r[2] - 3362) <= 1 &&
             std::abs(r[3] - 1578) <= 1 && std::abs(r[5] - 3420) <= 1;
  }
  EXPECT_TRUE(drawn);
}

TEST_F(SampleView, AnOverflowIsReportedAndTheWindowsComeBack) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  P.DrawingMode = kModeBirdsEye;
  BirdsEyeNew(P);
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  const int beeps = ui.beeps();
  // An eye point far off the plan: plan x - eye x leaves 16 bits.
  P.ViewSettings(1, 3) = -32000;
  P.CurrentTool = kBirdsEyeReproject;
  ui.Answer(MsgResult::OK);
  BirdsEyeView(P);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].prompt.contains("6"));
  EXPECT_TRUE(M().isEnabled());
  EXPECT_TRUE(P.FormTnew().isEnabled());
  EXPECT_TRUE(P.FormPSZ().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
  EXPECT_EQ(ui.beeps(), beeps + 1) << "the report's own beep is the only one";
}

TEST_F(BirdsEyeViewTest, ARefusedOrOutOfRangeModelIsAnEmptyPicture) {
  ChooseProject(QStringLiteral("EMPTY"));
  P.DrawingMode = kModeBirdsEye;
  ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていません、終ります。"));
  BirdsEyeNew(P);
  EXPECT_EQ(P.DrawingCode, 0);
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  EXPECT_EQ(P.LineCount, 2) << "the one empty row after no model";
  P.ViewSettings(1, 1) = 5000;
  P.ViewSettings(1, 2) = 900;
  BirdsEyeView(P);
  EXPECT_EQ(P.LineCount, 1);
  EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(BirdsEyeViewTest, TheCanvasesSwapAndTheBusyStateEnds) {
  P.DrawingMode = kModeBirdsEye;
  ShowPerspectiveCanvas(P);
  P.CanvasIsPlan = 0;
  PerspectiveCanvasSwap(P);
  EXPECT_EQ(P.CanvasIsPlan, 1);
  EXPECT_TRUE(P.FormSakuz().isVisible());
  EXPECT_FALSE(P.FormPSZ().isVisible());
  PerspectiveCanvasSwap(P);
  EXPECT_EQ(P.CanvasIsPlan, 0);
  EXPECT_FALSE(P.FormSakuz().isVisible());
  EXPECT_TRUE(P.FormPSZ().isVisible());

  PerspectiveBusyOn(P);
  EXPECT_FALSE(M().isEnabled());
  EXPECT_FALSE(P.FormTnew().isEnabled());
  EXPECT_FALSE(P.FormPSZ().isEnabled());
  ui.SetMousePointer(platform::Pointer::Hourglass);
  BirdsEyeBusyOff(P);
  EXPECT_TRUE(M().isEnabled());
  EXPECT_TRUE(P.FormTnew().isEnabled());
  EXPECT_TRUE(P.FormPSZ().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
  EXPECT_EQ(ui.beeps(), 1);

  P.CurrentTool = kBirdsEyeAbandon;
  BirdsEyeView(P);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_FALSE(P.FormTnew.Loaded());
  EXPECT_FALSE(P.FormPSZ.Loaded());
}

}  // namespace

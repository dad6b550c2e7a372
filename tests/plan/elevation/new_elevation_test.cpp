// A new elevation from the menu's start through the set-up, on a small project saved to disk
// and on the sample: what reaches the generation, what a refusal or a failed load leaves.
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "bench/house_row.h"
#include "platform/picture_box.h"

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "common/canvas/box_bins.h"
#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/elevation/elevation_raster.h"
#include "common/files/symbol_library_writer.h"
#include "plan/elevation/elevation_work.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/store/drawing_store.h"
#include "tests/plan/shell/shell_fixture.h"

namespace elevation_test {
namespace {

using platform::MsgResult;

const QString kRidgeTileQuestion = QStringLiteral("屋根の棟にのし瓦をのせますか？");

// Levels of the roof: eaves 3500 mm and ridge 4046 mm above ground at module 1820.
constexpr int kEaves = 4304;
constexpr int kRidge = 4016;

class NewElevationTest : public shell_test::ShellTest {
 protected:
  void SetRow(common::VbArray<int16_t>& t, int field0, int floor, int n,
              std::initializer_list<int> v) {
    int f = field0;
    for (int x : v) t(f++, floor, n) = static_cast<int16_t>(x);
  }
  void Element(std::initializer_list<int> v) {
    const int n = P.PlanElementCount(1, 1);
    SetRow(P.PlanElements, 1, 1, n, v);
    P.PlanElementCount(1, 1) = static_cast<int16_t>(n + 1);
  }
  // A roof-plan row: (1, field, n).
  void RoofRow(common::VbArray<int16_t>& t, int n, std::initializer_list<int> v) {
    int f = 1;
    for (int x : v) t(1, f++, n) = static_cast<int16_t>(x);
  }
  void RoofLine(std::initializer_list<int> v) {
    const int n = P.RoofCounts(1, 1, 1);
    RoofRow(P.RoofLines, n, v);
    P.RoofCounts(1, 1, 1) = static_cast<int16_t>(n + 1);
  }

  // Floor 1: two rooms side by side with walls round and between, a swing door in the top
  // wall and a sliding window in the bottom wall; the gable roof R1 over them, eaves at
  // y 2200 and 760, ridge at 1480, x 760..3160, overhang 600 mm, 21 tile lines a face.
  // Saved as plan and roof plan; `roofLines` of the roof's lines are kept.
  void SaveProjectE1(int roofLines) {
    ChooseProject(QStringLiteral("E1"));
    common::ShapePlanTables(P);
    P.BuildingSettings(9) = 1;
    P.BuildingSettings(10) = 1820;
    SetRow(P.PlanRooms, 1, 1, 1, {1000, 1000, 1960, 1960, 3, 0, 0, 0});
    SetRow(P.PlanRooms, 1, 1, 2, {1960, 1000, 2920, 1960, 2, 0, 0, 0});
    P.PlanRoomCount(1) = 3;
    for (int x : {1000, 1960}) {
      Element({x, 1000, x + 960, 1000, 1, 0, 0, 0});
      Element({x, 1960, x + 960, 1960, 1, 0, 0, 0});
    }
    Element({1000, 1000, 1000, 1960, 1, 0, 0, 0});
    Element({2920, 1000, 2920, 1960, 1, 0, 0, 0});
    Element({1960, 1000, 1960, 1960, 1, 0, 0, 0});  // the interior wall, element 7
    Element({2200, 1000, 2680, 1000, 4, 0, 2000, 2000});
    Element({1240, 1960, 1720, 1960, 2, 2002, 1100, 1800});
    P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
    P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
    const std::vector<std::vector<int>> lines = {
        {760, 2200, kEaves, 3160, 2200, kEaves, 101},
        {760, 2200, kEaves, 760, 1480, kRidge, 102},
        {760, 1480, kRidge, 3160, 1480, kRidge, 103},
        {3160, 2200, kEaves, 3160, 1480, kRidge, 102},
        {760, 760, kEaves, 3160, 760, kEaves, 201},
        {760, 760, kEaves, 760, 1480, kRidge, 202},
        {760, 1480, kRidge, 3160, 1480, kRidge, 203},
        {3160, 760, kEaves, 3160, 1480, kRidge, 202}};
    for (int k = 0; k < roofLines; ++k) {
      const auto& l = lines[k];
      RoofLine({l[0], l[1], l[2], l[3], l[4], l[5], l[6], 6001, 3500});
    }
    int t = 1;
    for (int face = 1; face <= 2; ++face) {
      for (int k = 0; k <= 20; ++k) {
        const int x = 760 + 120 * k, y = face == 1 ? 2200 : 760;
        RoofRow(P.RoofTileLines, t++, {x, y, kEaves, x, 1480, kRidge, face, 1, 3500});
      }
    }
    P.RoofCounts(1, 1, 2) = static_cast<int16_t>(t);
    P.RoofCounts(1, 1, 3) = 3;
    P.DrawingCode = 100;
    ASSERT_TRUE(plan::DrawingSave(P));
    // What the set-up sees must come from the files.
    P.PlanElementCount(1, 1) = 1;
    P.RoofCounts(1, 1, 1) = 1;
  }

  void StartNewElevation() {
    P.DrawingMode = plan::kModeElevation;
    plan::ElevationStart(P);
  }
  // The set-up alone, as the start runs it, with its window closed again: what it hands over
  // before the generation reads and frees the tables.
  void PrepareOnly() {
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 2;
    plan::DrawingLoad(P);
    plan::PrepareNewElevation(P);
    plan::CloseElevationWindow(P);
  }

  // What the set-up handed over, into a generator that builds its faces one by one.
  void TakeHandOver(plan::ElevationGenerator& G, int floors) {
    G.OutlineLimit = P.ViewSettings(1, 1);
    G.RoofFaceCount = P.ViewSettings(1, 2);
    G.FirstTileRow = P.ViewSettings(1, 3);
    G.RoofSearchEnd = P.ViewSettings(1, 4);
    G.FloorTotal = static_cast<int16_t>(floors);
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
    P.EntityCount2D.ReDim(1, 4);
  }

  std::array<int, 4> Handed() {
    return {P.ViewSettings(1, 1), P.ViewSettings(1, 2), P.ViewSettings(1, 3),
            P.ViewSettings(1, 4)};
  }
};

TEST_F(NewElevationTest, E1HandsOverTheCountsWorkedOutByHand) {
  struct Case {
    MsgResult answer;
    std::array<int, 4> handed;
    int segmentRows;
  };
  for (const Case c : {Case{MsgResult::Yes, {16, 2, 51, 3}, 93},
                       Case{MsgResult::No, {14, 2, 42, 3}, 84}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    SaveProjectE1(8);
    ui.Answer(c.answer, kRidgeTileQuestion);
    PrepareOnly();
    EXPECT_EQ(P.DrawingCode, 1);
    EXPECT_EQ(Handed(), c.handed);
    EXPECT_EQ(P.RoofCounts(1, 1, 1), c.segmentRows);
    EXPECT_EQ(P.RoofCounts(1, 1, 2), 1);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(P.PlanElements(5, 1, i) == 0, i == 7) << i;
  }
}

TEST_F(NewElevationTest, E0ThreeRoofLinesAreRefusedWithTheTablesAsLoaded) {
  SaveProjectE1(3);
  ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていませんので終ります。"),
            QStringLiteral("立面図新規作成"));
  StartNewElevation();
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 4);
  EXPECT_EQ(P.RoofLines(1, 7, 1), 101);
  EXPECT_EQ(P.RoofCounts(1, 1, 2), 43);
  EXPECT_EQ(P.PlanElementCount(1, 1), 10);
  EXPECT_EQ(P.PlanElements(5, 1, 7), 1);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
}

TEST_F(NewElevationTest, FailedPlanLoadStopsWithoutAMessageOfItsOwn) {
  SaveProjectE1(8);
  // A plan file that cannot be read: a folder in its place.
  ASSERT_TRUE(QFile::remove(P.Folders(1) + "E1.M1"));
  ASSERT_TRUE(QDir().mkdir(P.Folders(1) + "E1.M1"));
  // Only the load's own report; no ridge question, no refusal.
  ui.Answer(MsgResult::OK);
  StartNewElevation();
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
}

// The sample's segments and polygons seen from face 1, as the generation will project them;
// written to RALVIK_INPUT_SHOTS when set.
TEST_F(NewElevationTest, SampleSegmentsAndPolygonsInFaceOneView) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample not built";
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
  PrepareOnly();
  ASSERT_GT(P.ViewSettings(1, 2), 0);
  ASSERT_GT(P.ViewSettings(1, 3), 1);
  platform::PixelSurface s(1104, 720);
  s.SetBackColor(platform::QBColor(15));
  s.Cls();
  s.Scale(-568, -369, 1640, 1070);
  plan::DrawElevationWorkFaceOne(s, P.Elevation, P.RoofCounts(1, 1, 1), P.ViewSettings(1, 1));
  int drawn = 0;
  for (int y = 0; y < s.Image().height(); ++y)
    for (int x = 0; x < s.Image().width(); ++x)
      if (s.Image().pixel(x, y) != s.Image().pixel(0, 0)) ++drawn;
  EXPECT_GT(drawn, 1000);
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (folder.isEmpty()) return;
  const QString base = QString::fromLocal8Bit(folder) + "/sample_face1";
  s.Image().save(base + ".png");
  // The roof enlarged four times.
  s.Image().copy(250, 270, 260, 70).scaled(1040, 280).save(base + "_roof.png");
}

// The faces of E1, built one by one on what the set-up handed over, with the placeholder wall
// pass (the ground only).
TEST_F(NewElevationTest, E1FacesKeepTheTileLinesOfRoofsFacingTheViewer) {
  SaveProjectE1(8);
  ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
  PrepareOnly();
  plan::ElevationGenerator G(P);
  TakeHandOver(G, 3);
  // Tile rows: 21 of the north roof, then 21 of the south one (face 1 of the roof plan as
  // clicked): the set-up numbers the faces in the order of their lines' values, the north roof's
  // lines (the lesser y) first, whichever face was clicked first.
  const std::array<std::array<int, 2>, 4> visible = {{{0, 21}, {0, 0}, {21, 0}, {0, 0}}};
  for (int face = 1; face <= 4; ++face) {
    SCOPED_TRACE(face);
    G.BuildFace(face);
    // The tile rows start where the dropped short rows moved them.
    const int first = G.FirstTileRow - (G.F.DroppedRoofRows - 1);
    ASSERT_EQ(G.F.LoadedRoofEnd - first, 42);
    std::array<int, 2> kept{};
    for (int i = first; i < G.F.LoadedRoofEnd; ++i)
      if (G.F.Segments(7, i) != 0) ++kept[(i - first) / 21];
    EXPECT_EQ(kept, visible[face - 1]);
    const int n = P.EntityCount2D(face);
    ASSERT_GT(n, 8);
    for (int k = 0; k < 7; ++k) {
      const int j = n - 7 + k;
      EXPECT_EQ(P.Entities2D(face, 2, j), 6150 + 10 * k);
      EXPECT_EQ(P.Entities2D(face, 4, j), 6150 + 10 * k);
    }
    if (face == 1) {
      EXPECT_EQ(P.Entities2D(1, 1, n - 7), 4300);
      EXPECT_EQ(P.Entities2D(1, 3, n - 7), 6900);
    }
  }
}

// E1 generated with its walls. Face 1 looks at the bottom wall (y 1960, depth 9040) of the two
// rooms; the foundation top of floor 1 is 500 mm, level 6150 - 500 / 1820 x 960 = 5886, and
// the face moves right by 5600 - (760 + 3160) / 2 = 3640 when it is assembled.
TEST_F(NewElevationTest, E1FacesShowTheWallsOverTheirBaseLine) {
  SaveProjectE1(8);
  ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
  PrepareOnly();
  plan::ElevationGenerator G(P);
  TakeHandOver(G, 1);
  // The visible segments of the face whose class lies in [lo, hi].
  const auto faceSegments = [&](int lo, int hi) {
    std::vector<std::array<int, 7>> out;
    for (int r = 1; r < G.F.SegmentCount; ++r) {
      if (G.F.Segments(7, r) < lo || G.F.Segments(7, r) > hi) continue;
      std::array<int, 7> s{};
      for (int f = 0; f < 7; ++f) s[f] = G.F.Segments(f + 1, r);
      out.push_back(s);
    }
    return out;
  };
  G.BuildFace(1);
  // The corners of the bottom wall, each from where the roof in front of the wall stops
  // hiding it (the fascia's lower edge, 4344) down to the ground, and none at the window's
  // jambs: E1's wall runs on behind the window, which continues it in line. The walls' base
  // line in one run from corner to corner: the wall is taken in pieces up to the window, whose
  // own piece joins them.
  EXPECT_EQ(faceSegments(100, 101),
            (std::vector<std::array<int, 7>>{{1000, 9040, 4344, 1000, 9040, 6150, 101},
                                             {2920, 9040, 4344, 2920, 9040, 6150, 101},
                                             {1000, 9040, 5886, 2920, 9040, 5886, 100}}));
  // The window's lines lie only on face 1, within its opening inset by 20 and shifted by 3640.
  const auto fittingRange = [&](int face) {
    std::array<int, 2> range{30000, -30000};
    for (int j = 1; j < P.EntityCount2D(face); ++j) {
      if (P.Entities2D(face, 5, j) != 10) continue;
      range[0] = std::min<int>({range[0], P.Entities2D(face, 1, j), P.Entities2D(face, 3, j)});
      range[1] = std::max<int>({range[1], P.Entities2D(face, 1, j), P.Entities2D(face, 3, j)});
    }
    return range;
  };
  EXPECT_EQ(fittingRange(1), (std::array<int, 2>{1260 + 3640, 1700 + 3640}));
  // The corner verticals stop at the base line; the inset lines run on 25 inside.
  std::vector<std::array<int, 4>> low;
  for (int j = 1; j < P.EntityCount2D(1); ++j)
    if (P.Entities2D(1, 1, j) == P.Entities2D(1, 3, j) && P.Entities2D(1, 4, j) > 5000 &&
        P.Entities2D(1, 5, j) != 10)
      low.push_back({P.Entities2D(1, 1, j), P.Entities2D(1, 2, j), P.Entities2D(1, 3, j),
                     P.Entities2D(1, 4, j)});
  EXPECT_EQ(low, (std::vector<std::array<int, 4>>{{4640, 4344, 4640, 5886},
                                                  {6560, 4344, 6560, 5886},
                                                  {4665, 5886, 4665, 6150},
                                                  {6535, 5886, 6535, 6150}}));
  // From face 3 the north wall hides the lower end of the south roof's lines behind it: fewer
  // roof lines stay than on the same face without any plan element.
  G.BuildFace(3);
  // Roof and tile lines: every class but the fittings', the base line's and the walls' edges.
  const size_t withWalls =
      faceSegments(1, 1000).size() - faceSegments(100, 101).size() - faceSegments(10, 10).size();
  const int16_t elements = P.PlanElementCount(1, 1);
  P.PlanElementCount(1, 1) = 1;
  G.BuildFace(3);
  P.PlanElementCount(1, 1) = elements;
  EXPECT_LT(withWalls, faceSegments(1, 1000).size());
  // Every face: no line from the interior wall (x 1960 in plan, seen end-on from faces 1 and 3,
  // behind a room's front from 2 and 4), and no visible line behind a wall surface within its
  // outline.
  for (int face = 1; face <= 4; ++face) {
    SCOPED_TRACE(face);
    G.BuildFace(face);
    const bool endOn = face == 1 || face == 3;
    const int at = face == 1 ? 1960 : face == 3 ? 11200 - 1960 : face == 2 ? 1960 + 4500 : 16000 - 1960;
    for (const auto& s : faceSegments(100, 101)) EXPECT_NE(endOn ? s[0] : s[1], at);
    for (int p = G.OutlineLimit; p < G.F.SurfaceCount - 1; ++p) {
      if (G.F.Info(1, p) != 4 || G.F.Outlines(2, p, 1) != G.F.Outlines(2, p, 2)) continue;
      const int x1 = G.F.Outlines(1, p, 1), x2 = G.F.Outlines(1, p, 2);
      const int depth = G.F.Outlines(2, p, 1), top = G.F.Outlines(3, p, 1);
      for (const auto& s : faceSegments(1, 1000)) {
        const double mx = (s[0] + s[3]) / 2.0, md = (s[1] + s[4]) / 2.0, mh = (s[2] + s[5]) / 2.0;
        EXPECT_FALSE(mx > x1 + 13 && mx < x2 - 13 && mh > top + 13 && mh < 6150 - 13 &&
                     md > depth + 13)
            << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << " " << s[4] << " " << s[5];
      }
    }
  }
  // The door (plan x 2200..2680 in the top wall) shows only on face 3, 440 wide after its inset;
  // faces 2 and 4 see both fittings end-on.
  const auto door = fittingRange(3);
  EXPECT_EQ(door[1] - door[0], 440);
  EXPECT_EQ(fittingRange(1), (std::array<int, 2>{1260 + 3640, 1700 + 3640}));
  for (int face : {2, 4}) EXPECT_EQ(fittingRange(face), (std::array<int, 2>{30000, -30000}));
}

// E2: two floors with a hip roof over the upper one, an L-shaped ground floor with a porch in
// its notch, a column and a hanging wall at the porch, a bay window (301 + 302 + 301) in the
// south wall, a veranda upstairs and a north window drawn with its registered outline.
TEST_F(NewElevationTest, E2CoverageKeepsWithinTheTablesAndPlacesEveryPart) {
  ChooseProject(QStringLiteral("E2"));
  common::ShapePlanTables(P);
  common::SetDefaultBuildingSettings(P);
  P.BuildingSettings(9) = 2;
  P.BuildingSettings(10) = 1820;
  const auto element = [&](int floor, std::initializer_list<int> v) {
    const int n = P.PlanElementCount(1, floor);
    SetRow(P.PlanElements, 1, floor, n, v);
    P.PlanElementCount(1, floor) = static_cast<int16_t>(n + 1);
  };
  const auto room = [&](int floor, std::initializer_list<int> v) {
    const int n = P.PlanRoomCount(floor);
    SetRow(P.PlanRooms, 1, floor, n, v);
    P.PlanRoomCount(floor) = static_cast<int16_t>(n + 1);
  };
  room(1, {1000, 1000, 2920, 1960, 3, 0, 0, 0});
  room(1, {1000, 1960, 1960, 2920, 2, 0, 0, 0});
  room(1, {1960, 1960, 2920, 2920, 6, 0, 0, 0});  // the porch
  for (const auto& w : std::vector<std::array<int, 4>>{
           {1000, 1000, 2920, 1000}, {2920, 1000, 2920, 1960}, {1960, 1960, 2920, 1960},
           {1960, 1960, 1960, 2920}, {1000, 2920, 1240, 2920}, {1720, 2920, 1960, 2920},
           {1000, 1000, 1000, 2920}})
    element(1, {w[0], w[1], w[2], w[3], 1, 0, 0, 0});
  element(1, {1240, 2920, 1240, 3100, 301, 0, 0, 0});
  element(1, {1240, 3100, 1720, 3100, 302, 2, 1100, 1800});
  element(1, {1720, 3100, 1720, 2920, 301, 0, 0, 0});
  element(1, {2920, 2920, 2920, 2920, 14, 120, 120, 0});
  element(1, {2920, 1960, 2920, 2920, 8, 0, 0, 0});
  element(1, {1480, 1000, 2200, 1000, 6, 12, -1100, 1800});  // the outline window
  room(2, {1000, 1000, 2920, 1960, 3, 0, 0, 0});
  room(2, {1960, 1960, 2920, 2920, 18, 0, 0, 0});  // the veranda
  for (const auto& w : std::vector<std::array<int, 4>>{{1000, 1000, 2920, 1000},
                                                       {2920, 1000, 2920, 1960},
                                                       {1000, 1960, 2920, 1960},
                                                       {1000, 1000, 1000, 1960}})
    element(2, {w[0], w[1], w[2], w[3], 1, 0, 0, 0});
  // The hip roof: eaves 6000 mm (level 2985), ridge 546 mm higher (level 2697).
  constexpr int eaves = 2985, ridge = 2697;
  P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
  P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
  const std::vector<std::vector<int>> lines = {
      {760, 2200, eaves, 3160, 2200, eaves, 101}, {760, 2200, eaves, 1480, 1480, ridge, 104},
      {3160, 2200, eaves, 2440, 1480, ridge, 104}, {1480, 1480, ridge, 2440, 1480, ridge, 103},
      {760, 760, eaves, 3160, 760, eaves, 201},   {760, 760, eaves, 1480, 1480, ridge, 204},
      {3160, 760, eaves, 2440, 1480, ridge, 204}, {1480, 1480, ridge, 2440, 1480, ridge, 203},
      {760, 760, eaves, 760, 2200, eaves, 301},   {760, 760, eaves, 1480, 1480, ridge, 304},
      {760, 2200, eaves, 1480, 1480, ridge, 304}, {3160, 760, eaves, 3160, 2200, eaves, 401},
      {3160, 760, eaves, 2440, 1480, ridge, 404}, {3160, 2200, eaves, 2440, 1480, ridge, 404}};
  for (const auto& l : lines) RoofLine({l[0], l[1], l[2], l[3], l[4], l[5], l[6], 6001, 6000});
  P.RoofCounts(1, 1, 2) = 1;
  P.RoofCounts(1, 1, 3) = 5;
  P.DrawingCode = 100;
  ASSERT_TRUE(plan::DrawingSave(P));
  // Kind 12's outline: its frame, a mullion and a sill.
  common::WriteLibraryFile(P.ProgramFolder + common::kFittingShapeLibraryFile,
                           common::FittingShapeLibraryRecords(
                               {{12, QStringLiteral("E2"), {{0, 0, 100, 200}, {50, 0, 50, 200},
                                                             {0, 200, 100, 200}}}}));
  ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
  PrepareOnly();
  plan::ElevationGenerator G(P);
  TakeHandOver(G, 2);
  P.ModuleMm = 1820;
  // Level lines of class c at height y, as x ranges, before the hidden-line pass.
  const auto levels = [&](int c, int y) {
    std::vector<std::array<int, 2>> out;
    for (int r = 1; r < G.F.SegmentCount; ++r)
      if (G.F.Segments(7, r) == c && G.F.Segments(3, r) == y && G.F.Segments(6, r) == y)
        out.push_back({G.F.Segments(1, r), G.F.Segments(4, r)});
    return out;
  };
  // The bay window's opening: head 1800 mm, 1100 high; its frame 30 above.
  const int frameTop = 4873 - 30;
  for (int face = 1; face <= 4; ++face) {
    SCOPED_TRACE(face);
    G.FaceNumber = static_cast<int16_t>(face);
    G.F = plan::FaceWork();
    G.LoadRoofRows();
    G.LoadSurfaces();
    G.DrawSurfacePlanes(1);
    G.BuildWalls();
    if (face == 1) {
      // The bay's front alone faces the viewer; its sides are seen end-on.
      EXPECT_EQ(levels(10, frameTop), (std::vector<std::array<int, 2>>{{1240, 1720}}));
      // The porch's band at the foot of the ground floor.
      EXPECT_FALSE(levels(101, 6050).empty());
      EXPECT_FALSE(levels(101, 6150).empty());
    }
    if (face == 2) {
      // The two sides of the bay, one frame each, over the same x range.
      EXPECT_EQ(levels(10, frameTop), (std::vector<std::array<int, 2>>{{2920, 3100}, {2920, 3100}}));
    }
    if (face == 3) {
      // The outline window: every fitting line inside its opening 11200 - 2200 + 20 ..
      // 11200 - 1480 - 20 by 4873..5453, and the outline's mullion and sill there.
      int lines = 0;
      for (int r = 1; r < G.F.SegmentCount; ++r) {
        if (G.F.Segments(7, r) != 10) continue;
        ++lines;
        for (int e : {0, 3}) {
          EXPECT_GE(G.F.Segments(1 + e, r), 9020);
          EXPECT_LE(G.F.Segments(1 + e, r), 9700);
          EXPECT_GE(G.F.Segments(3 + e, r), 4873);
          EXPECT_LE(G.F.Segments(3 + e, r), 5453);
        }
      }
      EXPECT_EQ(lines, 2);
    }
    EXPECT_LE(G.F.SegmentCount - 1, 2500);
    EXPECT_LE(G.F.SurfaceCount - 1, 400);
    G.F.TopLevel = -2970;
    G.HideSegments();
    G.AssembleFace();
    EXPECT_LE(P.EntityCount2D(face) - 1, 1500);
    EXPECT_GT(P.EntityCount2D(face), 8);
  }
}

TEST_F(NewElevationTest, TheQuestionHandsTheFacesToTheEditorOrEndsTheMode) {
  struct Case {
    MsgResult answer;
    float zoom;
    int code, mode, zoomKept;
  };
  for (const Case c : {Case{MsgResult::Yes, 2.5f, 1, plan::kModeElevation, 2},
                       Case{MsgResult::No, 1.5f, 0, plan::kModeIdle, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    SaveProjectE1(8);
    P.PlanZoom = c.zoom;
    P.CurrentFloor = 1;
    ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
    ui.Answer(c.answer, QStringLiteral("修正作業へ移りますか？"), QStringLiteral("立面図作成"));
    StartNewElevation();
    EXPECT_EQ(P.DrawingCode, c.code);
    EXPECT_EQ(P.DrawingMode, c.mode);
    EXPECT_EQ(P.FormRitu.Loaded(), c.code == 1);
    EXPECT_FALSE(P.FormRnew.Loaded());
    EXPECT_EQ(P.ViewSettings(1, 1), c.zoomKept);
    EXPECT_EQ(P.ViewSettings(1, 2), 1820);
    for (int k = 3; k <= 10; ++k) EXPECT_EQ(P.ViewSettings(1, k), 0);
    for (int f = 1; f <= 4; ++f) EXPECT_GT(P.EntityCount2D(f), 8);
    // The borrowed tables are small and empty.
    EXPECT_EQ(P.PlanLineCount.UBound(2), 6);
    EXPECT_EQ(P.PlanElements.UBound(3), 10);
    EXPECT_EQ(P.PlanRooms.UBound(3), 10);
    EXPECT_EQ(P.RoofLines.UBound(3), 10);
    for (int f = 1; f <= 5; ++f) {
      EXPECT_EQ(P.PlanElementCount(1, f), 1);
      EXPECT_EQ(P.PlanLineCount(1, f), 1);
      EXPECT_EQ(P.PlanRoomCount(f), 1);
    }
    EXPECT_EQ(P.RoofCounts(1, 1, 1), 1);
    EXPECT_EQ(P.RoofCounts(1, 1, 3), 1);
    if (c.code == 1) {
      EXPECT_EQ(P.MDIHForm().Label2[5]->text(), QStringLiteral(" 1面"));
      P.QuitConfirmed = 1;
      plan::CloseForm(P.FormRitu);
    }
    P.DrawingMode = plan::kModeIdle;
  }
}

// The road a user takes: the generated faces go on to the editor, whose canvas stands in its
// place beside the palette, not maximised over it, its picture sized and face 1 drawn.
TEST_F(NewElevationTest, TheEditorAfterANewElevationShowsItsCanvasWithFaceOne) {
  SaveProjectE1(8);
  P.CurrentFloor = 1;
  M().show();
  ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
  ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"), QStringLiteral("立面図作成"));
  StartNewElevation();
  ASSERT_EQ(P.DrawingCode, 1);
  ASSERT_TRUE(P.FormSakuz.Loaded());
  QApplication::processEvents();
  plan::FormSakuz& canvas = P.FormSakuz();
  auto* frame = qobject_cast<QMdiSubWindow*>(canvas.parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_FALSE(frame->isMaximized());
  EXPECT_TRUE(canvas.Picture3->isVisible());
  // Placed beside the palette column, 1650 twips from the left and 60 from the top.
  EXPECT_EQ(frame->pos(), QPoint(110, 4));
  // The double view: twice the visible width, and face 1 on it.
  EXPECT_GT(canvas.Picture3->width(), frame->width());
  const QImage& image = canvas.Surface().Image();
  ASSERT_EQ(image.size(), canvas.Picture3->size());
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == QColor(0, 0, 0).rgb()) ++ink;
  EXPECT_GT(ink, 500);
  // No other window of the main window stands maximised over it: what shows where the canvas
  // stands is that picture, not an empty panel.
  for (QMdiSubWindow* w : M().mdiArea()->subWindowList())
    EXPECT_FALSE(w->isVisible() && w->isMaximized()) << qPrintable(w->windowTitle());
  const QRect place(frame->mapTo(&M(), QPoint()), frame->size());
  const QImage shown = M().grab(place).toImage();
  int shownInk = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) == QColor(0, 0, 0).rgb()) ++shownInk;
  EXPECT_GT(shownInk, 100);
  EXPECT_EQ(Status(), QStringLiteral(" 1面"));
  P.QuitConfirmed = 1;
  plan::CloseForm(P.FormRitu);
  P.DrawingMode = plan::kModeIdle;
}

TEST_F(NewElevationTest, AReportedErrorClosesTheWindowAndFreesTheTables) {
  SaveProjectE1(8);
  ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
  P.DrawingMode = plan::kModeElevation;
  P.DrawingCode = 2;
  plan::DrawingLoad(P);
  plan::PrepareNewElevation(P);
  ASSERT_EQ(P.DrawingCode, 1);
  ASSERT_TRUE(P.FormRnew.Loaded());
  // A roof line so far left that its face lies past 16 bits.
  P.Elevation.Segments(1, 1) = -30000;
  ui.Answer(MsgResult::OK);  // the report of the overflow; no question after it
  plan::GenerateElevations(P);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_EQ(P.PlanLineCount.UBound(2), 6);
  EXPECT_EQ(P.PlanElementCount(1, 1), 1);
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 1);
}

// The hidden-line pass's broad phase changes nothing: the sample's four faces, and those of a
// row of four samples (where houses stand beside and behind each other), entity for entity,
// are the same with it as when every segment meets every surface.
TEST_F(NewElevationTest, SampleFacesAreTheSameWithoutTheBroadPhase) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample not built";
  int houses = 1;
  auto generate = [&](bool broad) {
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    EXPECT_TRUE(plan::DrawingLoad(P));
    if (houses > 1) {
      EXPECT_TRUE(house_row::BuildPlanRow(P, houses));
    }
    ui.Answer(MsgResult::Yes);
    plan::ElevationSetup setup(P);
    setup.Run();
    common::gHiddenLineBroadPhase = broad;
    common::gBroadPhaseMinFaces = 0;  // the sample's faces through the bins however few
    ui.Answer(MsgResult::No);
    plan::GenerateElevations(P);
    common::gHiddenLineBroadPhase = true;
    common::gBroadPhaseMinFaces = common::kBroadPhaseMinFaces;
    std::vector<int16_t> faces;
    for (int f = 1; f <= 4; ++f) {
      const int n = P.EntityCount2D(f);
      EXPECT_GT(n, 50);
      faces.push_back(static_cast<int16_t>(n));
      for (int j = 1; j < n; ++j)
        for (int k = 1; k <= 5; ++k) faces.push_back(P.Entities2D(f, k, j));
    }
    return faces;
  };
  const auto every = generate(false);
  EXPECT_EQ(generate(true), every);
  houses = 4;
  const auto everyInRow = generate(false);
  EXPECT_GT(everyInRow.size(), every.size() * 2);
  EXPECT_EQ(generate(true), everyInRow);
}

// The sample's four faces: saved as the elevation sheet, read back the same, saved again byte
// for byte; and a picture of each face, written to RALVIK_INPUT_SHOTS when set.
TEST_F(NewElevationTest, SampleFacesSurviveTheSheetFile) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample not built";
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  ui.Answer(MsgResult::Yes, kRidgeTileQuestion);
  ui.Answer(MsgResult::No, QStringLiteral("修正作業へ移りますか？"));
  StartNewElevation();
  ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  std::vector<int16_t> faces;
  for (int f = 1; f <= 4; ++f) {
    SCOPED_TRACE(f);
    const int n = P.EntityCount2D(f);
    EXPECT_GT(n, 50);
    faces.push_back(static_cast<int16_t>(n));
    for (int j = 1; j < n; ++j)
      for (int k = 1; k <= 5; ++k) faces.push_back(P.Entities2D(f, k, j));
  }
  const std::array<int16_t, 2> view = {P.ViewSettings(1, 1), P.ViewSettings(1, 2)};
  const QString file = P.Folders(1) + "SAMPLE.M3";
  const auto bytes = [&] {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  P.DrawingCode = 300;
  ASSERT_TRUE(plan::DrawingSave(P));
  const QByteArray first = bytes();
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 10);
  P.ViewSettings(1, 1) = 0;
  P.ViewSettings(1, 2) = 0;
  P.DrawingCode = 2;
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  plan::DrawingLoad(P);
  EXPECT_EQ(P.DrawingCode, 3);
  std::vector<int16_t> back;
  for (int f = 1; f <= 4; ++f) {
    const int n = P.EntityCount2D(f);
    back.push_back(static_cast<int16_t>(n));
    for (int j = 1; j < n; ++j)
      for (int k = 1; k <= 5; ++k) back.push_back(P.Entities2D(f, k, j));
  }
  EXPECT_EQ(back, faces);
  EXPECT_EQ(P.ViewSettings(1, 1), view[0]);
  EXPECT_EQ(P.ViewSettings(1, 2), view[1]);
  P.DrawingCode = 300;
  ASSERT_TRUE(plan::DrawingSave(P));
  EXPECT_EQ(bytes(), first);

  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  for (int f = 1; f <= 4; ++f) {
    platform::PixelSurface s(1104, 720);
    s.SetBackColor(platform::QBColor(15));
    s.Cls();
    s.Scale(-568, -369, 1640, 1070);
    for (int j = 1; j < P.EntityCount2D(f); ++j)
      s.Line(P.Entities2D(f, 1, j) / 10.0, P.Entities2D(f, 2, j) / 10.0,
             P.Entities2D(f, 3, j) / 10.0, P.Entities2D(f, 4, j) / 10.0,
             platform::QBColor(P.Entities2D(f, 5, j) == 10 ? 9 : 0));
    if (!folder.isEmpty())
      s.Image().save(QString::fromLocal8Bit(folder) + QStringLiteral("/sample_elevation%1.png").arg(f));
  }
  // The stored faces open in the editor on face 1.
  P.DrawingMode = plan::kModeElevation;
  P.CurrentFloor = 1;
  plan::ElevationEditOpen(P);
  EXPECT_TRUE(P.FormRitu.Loaded());
  EXPECT_EQ(P.MDIHForm().Label2[5]->text(), QStringLiteral(" 1面"));
  if (!folder.isEmpty())
    P.FormSakuz().Surface().Image().save(QString::fromLocal8Bit(folder) + "/sample_editor.png");
  P.QuitConfirmed = 1;
  plan::CloseForm(P.FormRitu);
  P.DrawingMode = plan::kModeIdle;
}

}  // namespace
}  // namespace elevation_test

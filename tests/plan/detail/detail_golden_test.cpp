// The work files of a new detailed plan, byte for byte, for small plans whose rows are worked out
// by hand from the drawing rules; the wall and face rules at their edges.
//
// Module 1820, wall 105 mm unless said: m = 96 / 1820 = 0.052747 canvas units a mm, H = 5040 /
// 1820 = 2.769231 units (27.69 tenths). 22.5 mm = 1.186813 units, 22 mm = 1.160440, 37 mm =
// 1.951648, 45 mm = 2.373626. Coordinates are tenths, rounded half to even.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "common/files/plan_file.h"
#include "common/files/plan_tables.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

using namespace ralvik_test;

// A row in print form, written out here rather than through the program's own writer.
QByteArray Row(std::initializer_list<int> fields) {
  QByteArray out;
  bool first = true;
  for (int v : fields) {
    if (!first) out += ',';
    first = false;
    if (v >= 0) out += ' ';
    out += QByteArray::number(v);
    out += ' ';
  }
  return out + "\r\n";
}

class DetailGoldenTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    EmptyPlanAt1820(2);
  }
  void TearDown() override {
    if (work) work->Discard();
    CloseDetailSheets(P);
    DetailTest::TearDown();
  }

  struct WorkFiles {
    QByteArray kig, hxs, dmd;
  };
  QByteArray Bytes(const char* name) {
    QFile f(P.ProgramFolder + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  bool AnyWorkFile() {
    for (const char* name : {"DMH.KIG", "DMH.HXS", "DMH.DMD"})
      if (QFile::exists(P.ProgramFolder + name)) return true;
    return false;
  }

  // The plan written, loaded as the detailed plan loads it, and generated: the three work files
  // as the generation leaves them (the symbol and line files still open for the build).
  WorkFiles Generate(MsgResult symbols = MsgResult::No) {
    if (onGrid) MovePlan(kGridX, kGridY);
    common::ContentBoxes boxes;
    common::Guard g = P.MakeGuard();
    EXPECT_TRUE(g.run([&] { common::WritePlanFile(P, g, boxes); }));
    P.DrawingMode = kModeDetailedPlan;
    OpenDetailSheets(P);
    P.DrawingCode = 0;
    EXPECT_TRUE(DrawingLoad(P));
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
    ui.Answer(symbols, QStringLiteral("記号取り込みしますか？"),
              QStringLiteral("平面詳細図新規作成"));
    work = std::make_unique<detail::DetailWork>(P.ProgramFolder);
    EXPECT_TRUE(DetailGenerate(P, *work));
    WorkFiles files{Bytes(detail::kSymbolWorkFile), Bytes(detail::kLineWorkFile),
                    Bytes(detail::kBayWindowWorkFile)};
    if (onGrid) files.hxs = LineRowsFromGrid(files.hxs);
    return files;
  }
  // The line work file's rows (floor, the item's four fields, its kind) moved back from the
  // grid point, written again in print form.
  static QByteArray LineRowsFromGrid(const QByteArray& hxs) {
    QByteArray out;
    for (const QByteArray& row : hxs.split('\n')) {
      const QList<QByteArray> f = row.split(',');
      if (f.size() != 6) continue;
      int v[6];
      for (int k = 0; k < 6; ++k) v[k] = f[k].trimmed().toInt();
      const Item r = Moved({int16_t(v[1]), int16_t(v[2]), int16_t(v[3]), int16_t(v[4]),
                            int16_t(v[5])},
                           -kGridX, -kGridY);
      out += Row({v[0], r[0], r[1], r[2], r[3], r[4]});
    }
    return out;
  }
  // Whether Generate makes the plan standing on the plan's grid (at kGridX, kGridY) and reads
  // the line work file back from (0, 0).
  bool onGrid = false;
  void Build() { EXPECT_TRUE(DetailBuild(P, *work)); }

  std::unique_ptr<detail::DetailWork> work;
};

// F0: one free wall along +x, no rooms. Both sides are outside (classes 0, 0, finish code 0):
// the two faces, studs every quarter module from face to face, and both faces recorded as
// outside faces (code 2, 37 and 45 mm lines) with no neighbour: the lines run on H + o past
// both ends and turn back to the axis there.
TEST_F(DetailGoldenTest, AFreeWall) {
  onGrid = true;
  AddWall(P, 1, 0, 0, 960, 0);
  const WorkFiles files = Generate();
  const QByteArray hxs =
      // Faces at across +H (below, drawn first) and -H: 27.69 -> 28.
      " 1 , 0 , 28 , 960 , 28 , 1 \r\n"
      " 1 , 0 ,-28 , 960 ,-28 , 1 \r\n"
      // Studs centred at 240, 480, 720 (L - H = 93.23 stops before 960): 22.5 mm either side,
      // 240 -/+ 11.87 -> 228 / 252; the diagonal from the far side's upper end, ordered.
      " 1 , 228 ,-28 , 228 , 28 , 1 \r\n"
      " 1 , 252 ,-28 , 252 , 28 , 1 \r\n"
      " 1 , 228 , 28 , 252 ,-28 , 1 \r\n"
      " 1 , 468 ,-28 , 468 , 28 , 1 \r\n"
      " 1 , 492 ,-28 , 492 , 28 , 1 \r\n"
      " 1 , 468 , 28 , 492 ,-28 , 1 \r\n"
      " 1 , 708 ,-28 , 708 , 28 , 1 \r\n"
      " 1 , 732 ,-28 , 732 , 28 , 1 \r\n"
      " 1 , 708 , 28 , 732 ,-28 , 1 \r\n"
      // The upper face, forward: H + 37 mm = 4.7209 and H + 45 mm = 5.1429 units beyond it,
      // from along -(H + o) to L + H + o; then the turns at the start and at the end, from the
      // line to the axis.
      " 1 ,-47 ,-47 , 1007 ,-47 , 1 \r\n"
      " 1 ,-51 ,-51 , 1011 ,-51 , 1 \r\n"
      " 1 ,-47 ,-47 ,-47 , 0 , 1 \r\n"
      " 1 ,-51 ,-51 ,-51 , 0 , 1 \r\n"
      " 1 , 1007 ,-47 , 1007 , 0 , 1 \r\n"
      " 1 , 1011 ,-51 , 1011 , 0 , 1 \r\n"
      // The lower face, read from the wall's end: the same lines below, its start at x 1007.
      " 1 ,-47 , 47 , 1007 , 47 , 1 \r\n"
      " 1 ,-51 , 51 , 1011 , 51 , 1 \r\n"
      " 1 , 1007 , 0 , 1007 , 47 , 1 \r\n"
      " 1 , 1011 , 0 , 1011 , 51 , 1 \r\n"
      " 1 ,-47 , 0 ,-47 , 47 , 1 \r\n"
      " 1 ,-51 , 0 ,-51 , 51 , 1 \r\n";
  EXPECT_EQ(files.hxs, hxs);
  EXPECT_EQ(files.kig, QByteArray());
  EXPECT_EQ(files.dmd, QByteArray());
  Build();
  EXPECT_FALSE(AnyWorkFile());
  EXPECT_EQ(P.EntityCount2D(1), 24);
  EXPECT_EQ(P.EntityCount2D(2), 1);
  EXPECT_EQ(P.DrawingCode, 3);
}

// F1: four walls clockwise round a 2 x 2-module 洋室 (outside on every wall's left, the room on
// its right: classes 0, 1, finish code 0). Each wall: faces, seven studs (L - H = 189.23). Each
// wall records its room face reversed (code 1) then its outside face (code 2). At the corners
// the room faces meet a wall at a quarter turn toward the face (lines start and stop H + o
// inside), the outside faces at three quarters (lines run on H + o, not turned).
TEST_F(DetailGoldenTest, FourWallsRoundARoom) {
  onGrid = true;
  AddWall(P, 1, 0, 0, 1920, 0);
  AddWall(P, 1, 1920, 0, 1920, 1920);
  AddWall(P, 1, 1920, 1920, 0, 1920);
  AddWall(P, 1, 0, 1920, 0, 0);
  AddRoom(P, 1, 3, 0, 0, 1920, 1920);
  const WorkFiles files = Generate();
  QByteArray hxs;
  const auto add = [&](int x1, int y1, int x2, int y2) { hxs += Row({1, x1, y1, x2, y2, 1}); };
  // Top wall, +x: faces below then above; studs at X = 240 k, X -/+ 12.
  add(0, 28, 1920, 28);
  add(0, -28, 1920, -28);
  for (int X = 240; X <= 1680; X += 240) {
    add(X - 12, -28, X - 12, 28);
    add(X + 12, -28, X + 12, 28);
    add(X - 12, 28, X + 12, -28);
  }
  // Right wall, +y on the canvas: across +H is toward -x (inside, 1892), -H outside (1948);
  // studs at Y = 240 k, the first line at Y - 12.
  add(1892, 0, 1892, 1920);
  add(1948, 0, 1948, 1920);
  for (int Y = 240; Y <= 1680; Y += 240) {
    add(1892, Y - 12, 1948, Y - 12);
    add(1892, Y + 12, 1948, Y + 12);
    add(1892, Y - 12, 1948, Y + 12);
  }
  // Bottom wall, -x: inside at 1892, outside at 1948; studs at X = 1920 - 240 k, along -22.5
  // mm is X + 12.
  add(0, 1892, 1920, 1892);
  add(0, 1948, 1920, 1948);
  for (int X = 1680; X >= 240; X -= 240) {
    add(X + 12, 1892, X + 12, 1948);
    add(X - 12, 1892, X - 12, 1948);
    add(X - 12, 1948, X + 12, 1892);
  }
  // Left wall, -y: inside at 28, outside at -28; studs at Y = 1920 - 240 k.
  add(28, 0, 28, 1920);
  add(-28, 0, -28, 1920);
  for (int Y = 1680; Y >= 240; Y -= 240) {
    add(-28, Y + 12, 28, Y + 12);
    add(-28, Y - 12, 28, Y - 12);
    add(-28, Y - 12, 28, Y + 12);
  }
  // The faces, wall by wall, room face first. Room side: H + 22 mm = 3.9297 (39 tenths) and
  // H + 45 mm = 5.1429 (51) inside the face, from 39 / 51 to 1881 / 1869. Outside: H + 37 mm
  // = 4.7209 (47) and 51 beyond the face, from -47 / -51 to 1967 / 1971.
  add(39, 39, 1881, 39);
  add(51, 51, 1869, 51);
  add(-47, -47, 1967, -47);
  add(-51, -51, 1971, -51);
  add(1881, 39, 1881, 1881);
  add(1869, 51, 1869, 1869);
  add(1967, -47, 1967, 1967);
  add(1971, -51, 1971, 1971);
  add(39, 1881, 1881, 1881);
  add(51, 1869, 1869, 1869);
  add(-47, 1967, 1967, 1967);
  add(-51, 1971, 1971, 1971);
  add(39, 39, 39, 1881);
  add(51, 51, 51, 1869);
  add(-47, -47, -47, 1967);
  add(-51, -51, -51, 1971);
  EXPECT_EQ(files.hxs, hxs);
  EXPECT_EQ(files.kig, QByteArray());
  EXPECT_EQ(files.dmd, QByteArray());
  Build();
  EXPECT_FALSE(AnyWorkFile());
  EXPECT_EQ(P.EntityCount2D(1), 109);
}

// The plan's own lines taken over ("はい"): they go to "DMH.KIG" (floor 1's before floor 2's),
// the generated ones to "DMH.HXS"; a bay-window sliding door goes to "DMH.DMD" with its eight
// fields, a bay-window column does not; the sheets of the floors above the second stay empty.
TEST_F(DetailGoldenTest, SymbolsAndBayWindowElementsGoToTheirOwnFiles) {
  AddLine(P, 2, 1, 1500, 900, 1200, 900);
  AddLine(P, 1, 8, 10, 20, 30, 40);  // not taken
  AddArc(P, 1, 1000, 1000, 20, 0, 6280);
  AddElement(P, 2, 302, 100, 200, 1060, 200, 2006, 900, 1800);
  AddElement(P, 2, 303, 100, 200, 0, 0, 105);
  AddElement(P, 2, 306, 1060, -300, 100, -300, 0, -1, 1800);
  AddRoom(P, 1, 1, 0, 0, 960, 960);  // a closet: no cross when the plan's marks are taken
  const WorkFiles files = Generate(MsgResult::Yes);
  EXPECT_EQ(files.kig, Row({1, 1000, 1000, 10, 0, 7285}) + Row({2, 1200, 900, 1500, 900, 1}));
  EXPECT_EQ(files.hxs, QByteArray());
  EXPECT_EQ(files.dmd, Row({2, 100, 200, 1060, 200, 302, 2006, 900, 1800}) +
                           Row({2, 1060, -300, 100, -300, 306, 0, -1, 1800}));
  for (int f = 3; f <= 5; ++f) EXPECT_EQ(P.EntityCount2D(f), 1);
  EXPECT_EQ(P.DrawingCode, 3);
}

// Studs at their bounds, at module 1920 and wall 200 mm: m = 0.05, H = 5 units exactly, 22.5
// mm = 1.125 units (11.25 tenths).
TEST_F(DetailGoldenTest, StudsUpToTheBoundTakenOnce) {
  onGrid = true;
  P.ModuleMm = 1920;
  P.BuildingSettings(10) = 1920;
  P.BuildingSettings(8) = 200;
  struct Case {
    int length;                  // tenths
    std::vector<int> centres;    // the studs' centres along x
  };
  const Case cases[] = {
      {960, {240, 480, 720}},  // one module: 24, 48, 72 (96 is beyond L - H = 91)
      {290, {240}},            // 24 + H exactly: one stud, a quarter module from the start
      {289, {}},               // shorter than 24 + H: none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    AddWall(P, 1, 0, 0, c.length, 0);
    const WorkFiles files = Generate();
    QByteArray want = Row({1, 0, 50, c.length, 50, 1}) + Row({1, 0, -50, c.length, -50, 1});
    for (int X : c.centres) {
      // X -/+ 11.25: 228.75 -> 229, 251.25 -> 251 (and so on).
      want += Row({1, X - 11, -50, X - 11, 50, 1});
      want += Row({1, X + 11, -50, X + 11, 50, 1});
      want += Row({1, X - 11, 50, X + 11, -50, 1});
    }
    EXPECT_TRUE(files.hxs.startsWith(want)) << files.hxs.left(want.size()).constData();
    // Then only the finish lines: 12 rows for the two outside faces.
    EXPECT_EQ(files.hxs.count("\r\n"), want.count("\r\n") + 12);
    work->Discard();
    CloseDetailSheets(P);
  }
}

// The studs of a wall stand on the quarter-module lines of the plan's grid, the lines a click
// snaps to (every 240 tenths from the plan canvas's corner (-976, -489): x 80 + 240 k, y 150 +
// 240 k), whichever way the wall was clicked. Level and upright walls: one on every such line
// that crosses the wall at least H from both ends. Slanting walls: a quarter module apart from
// the one end on a grid point, else as many as fit so, centred on the middle. Module 1920, wall
// 200 mm: H = 5 units (50 tenths), a stud 22.5 mm either side of its centre (11.25 tenths); no
// rooms, so both sides are outside and the marks run from face to face.
TEST_F(DetailGoldenTest, StudsStandWhereTheWallIsWhicheverWayItWasDrawn) {
  P.ModuleMm = 1920;
  P.BuildingSettings(10) = 1920;
  P.BuildingSettings(8) = 200;
  struct Case {
    const char* what;
    int x1, y1, x2, y2;                   // tenths, one way; the other way ends swapped
    double ux, uy;                        // the axis from (x1, y1), in tenths a tenth
    std::vector<std::array<int, 2>> centres;  // the studs' centres (tenths)
  };
  const Case cases[] = {
      // L = 96, L - H = 91: the lines at 24, 48 and 72 from the start (0 and 96 are its ends).
      {"level on the grid, a module long", 320, 390, 1280, 390, 1, 0,
       {{560, 390}, {800, 390}, {1040, 390}}},
      // From a post on the grid to a T on the eighth pitch, 108 units: 24, 48, 72 and 96 (L - H
      // = 103); centred on its middle they stood 6 units (114 mm) off every line.
      {"level, a post on the grid to a T an eighth off", 320, 390, 1400, 390, 1, 0,
       {{560, 390}, {800, 390}, {1040, 390}, {1280, 390}}},
      // From y 51 (an eighth off the grid) 96 units down: the lines y 63, 87, 111 and 135, 12,
      // 36, 60 and 84 units from its start (L - H = 91).
      {"upright, from an eighth off the grid", 320, 510, 320, 1470, 0, 1,
       {{320, 630}, {320, 870}, {320, 1110}, {320, 1350}}},
      // 20 units from x 0: the line x 8 stands 8 and 12 units from its ends.
      {"level off the grid, shorter than a quarter module", 0, 0, 200, 0, 1, 0, {{80, 0}}},
      // From x 5 to 60: the line x 8 is 3 units from the start and x 56 4 from the end, both
      // within H; only x 32 stands.
      {"level, lines within H of both ends", 50, 0, 600, 0, 1, 0, {{320, 0}}},
      // 3-4-5 from the grid point (32, 39) 100 units to (92, 119), off the grid: 24, 48 and 72
      // along (0.6, 0.8) from the start (L - H = 95): 14.4 and 19.2 units a step.
      {"slanting from a grid point", 320, 390, 920, 1190, 0.6, 0.8,
       {{464, 582}, {608, 774}, {752, 966}}},
      // 45 degrees from (32, 39) to (56, 63), both grid points: L = 33.94, one stud (24 <= L -
      // H = 28.94), on the middle (44, 51).
      {"slanting between two grid points", 320, 390, 560, 630, 0.70710678, 0.70710678,
       {{440, 510}}},
      // 3-4-5 from (0, 0), neither end on the grid: three studs (L - H = 95) about the middle
      // (300, 400), 240 tenths apart along (0.6, 0.8).
      {"slanting off the grid", 0, 0, 600, 800, 0.6, 0.8, {{156, 208}, {300, 400}, {444, 592}}},
  };
  using Line = std::array<int, 4>;
  const auto ordered = [](Line l) {
    if (std::make_pair(l[2], l[3]) < std::make_pair(l[0], l[1])) l = {l[2], l[3], l[0], l[1]};
    return l;
  };
  const auto linesOf = [&](const QByteArray& hxs) {
    std::vector<Line> lines;
    for (const QByteArray& row : hxs.split('\n')) {
      const QList<QByteArray> f = row.split(',');
      if (f.size() != 6) continue;
      lines.push_back(ordered({f[1].trimmed().toInt(), f[2].trimmed().toInt(),
                               f[3].trimmed().toInt(), f[4].trimmed().toInt()}));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A mark's corner: `along` tenths along the axis from the centre and `across` on (-uy, ux),
    // the side the first face's layers lie on when the wall is drawn from (x1, y1).
    const auto corner = [&](const std::array<int, 2>& at, double along, double across) {
      return std::array<int, 2>{
          static_cast<int>(std::lround(at[0] + along * c.ux - across * c.uy)),
          static_cast<int>(std::lround(at[1] + along * c.uy + across * c.ux))};
    };
    std::vector<Line> marks;
    for (const auto& at : c.centres) {
      const auto lo1 = corner(at, -11.25, -50), lo2 = corner(at, -11.25, 50);
      const auto hi1 = corner(at, 11.25, -50), hi2 = corner(at, 11.25, 50);
      marks.push_back(ordered({lo1[0], lo1[1], lo2[0], lo2[1]}));
      marks.push_back(ordered({hi1[0], hi1[1], hi2[0], hi2[1]}));
      marks.push_back(ordered({hi1[0], hi1[1], lo2[0], lo2[1]}));  // the diagonal
    }
    std::vector<Line> drawn[2];
    for (const int way : {0, 1}) {
      common::ShapePlanTables(P);
      common::ResetPlanCounts(P);
      if (way == 0) {
        AddWall(P, 1, c.x1, c.y1, c.x2, c.y2);
      } else {
        AddWall(P, 1, c.x2, c.y2, c.x1, c.y1);
      }
      drawn[way] = linesOf(Generate().hxs);
      work->Discard();
      CloseDetailSheets(P);
      for (const Line& m : marks)
        EXPECT_TRUE(std::binary_search(drawn[way].begin(), drawn[way].end(), m))
            << (way ? "drawn backward" : "drawn forward") << ": no stud line " << m[0] << " "
            << m[1] << " " << m[2] << " " << m[3];
    }
    EXPECT_EQ(drawn[0], drawn[1]);
  }
}

// The faces' ends at their neighbours: two walls in line (the face continued backward moves
// its start back H + 45 mm, 45 mm more where the neighbour's touching end carries a jamb flag,
// as 999 of a registered symbol reads). The two walls stay two where a partition meets their joint (on the lower side: the
// upper face's nearest neighbour is still the wall in line); two pieces end to end with nothing
// else at the joint are the one wall drawn whole.
TEST_F(DetailGoldenTest, FaceEndsAtNeighboursInLine) {
  onGrid = true;
  // Outside on both sides; the second wall's upper face starts where the first wall ends.
  const auto upperLine = [&](int16_t firstFlags, bool partition = true) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    AddElement(P, 1, 1, 0, 0, 960, 0, 0, 0, 0, firstFlags);
    AddWall(P, 1, 960, 0, 1920, 0);
    if (partition) AddWall(P, 1, 960, 0, 960, 960);
    const WorkFiles files = Generate();
    work->Discard();
    CloseDetailSheets(P);
    return files.hxs;
  };
  // H + 45 mm = 5.1429 units: the start moves from 960 to 908.57 -> 909; the line at 37 mm
  // (-47) then begins there (eS 0) and runs on H + 37 mm past the free end: 1967.
  EXPECT_TRUE(upperLine(0).contains(Row({1, 909, -47, 1967, -47, 1})));
  // A jamb flag there: 45 mm more, 7.5165 units: 884.84 -> 885.
  EXPECT_TRUE(upperLine(999).contains(Row({1, 885, -47, 1967, -47, 1})));
  // Nothing else at the joint: one wall from 0 to 1920, its line running on H + 37 mm (4.72
  // units) past both free ends, and a stud at the joint, 24 units after 72 (960 -+ 11.87).
  const QByteArray one = upperLine(0, false);
  EXPECT_TRUE(one.contains(Row({1, -47, -47, 1967, -47, 1})));
  EXPECT_FALSE(one.contains(Row({1, 909, -47, 1967, -47, 1})));
  EXPECT_TRUE(one.contains(Row({1, 948, -28, 948, 28, 1})));
  EXPECT_TRUE(one.contains(Row({1, 972, -28, 972, 28, 1})));
}

// Where a face's start meets another element square to it on the face's side: a wall stops the
// finish lines H + o in, any other neighbour (and, for an outside face, a bay-window element)
// moves the start H along the face and the lines begin there; of two neighbours at the same
// angle (drawn over one another) the greater in kind decides, whichever was listed first. The
// wall runs along +x with the outside on both sides;
// its upper face (forward, code 2) is watched: its 37 mm line at -47, running on to 1007.
TEST_F(DetailGoldenTest, FaceStartsAtANeighbourSquareToIt) {
  struct Case {
    const char* what;
    std::vector<int16_t> upKinds;  // elements leaving (0, 0) upward, in table order
    int lineStart;
  };
  const Case cases[] = {
      {"a wall: H + 37 mm in", {1}, 47},
      {"a sliding door: moved H (27.69 -> 28), from there", {2}, 28},
      {"a bay-window wall meeting an outside face", {301}, 28},
      {"a wall then a door at the same angle: the door decides", {1, 2}, 28},
      // A wall drawn under a door from end to end is the door alone (the wall in pieces up to
      // the door has none): the door decides, whatever the order.
      {"a door then a wall under it: the door", {2, 1}, 28},
      {"a door then a single sliding door from its start: the single sliding door", {2, 5}, 47},
      {"a single sliding door from its start then a door: the single sliding door", {5, 2}, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    AddWall(P, 1, 0, 0, 960, 0);
    for (int16_t kind : c.upKinds) AddElement(P, 1, kind, 0, 0, 0, -960);
    const WorkFiles files = Generate();
    EXPECT_TRUE(files.hxs.contains(Row({1, c.lineStart, -47, 1007, -47, 1})));
    work->Discard();
    CloseDetailSheets(P);
  }
}

// A wall between two ordinary rooms records both faces as room faces (22 mm lines, no layers,
// no end studs); with a 和室 on its left (finish code 1) the left side gets the 22 and 30 mm
// layers inside its face, and the end studs reach from the 30 mm line to the right face.
TEST_F(DetailGoldenTest, WallFinishBySides) {
  onGrid = true;
  const auto rows = [&](int16_t above, int16_t below) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    AddWall(P, 1, 0, 0, 960, 0);
    AddRoom(P, 1, above, 0, -960, 960, 0);
    AddRoom(P, 1, below, 0, 0, 960, 960);
    const WorkFiles files = Generate();
    work->Discard();
    CloseDetailSheets(P);
    return files.hxs;
  };
  // 洋室 on both sides: faces, the nine stud lines from face to face, then for each face the
  // 22 mm (H + 22 mm = 3.93: 39) and 45 mm (51) lines running on past both free ends and
  // turned to the axis (four rows a face, each turn two).
  const QByteArray between = rows(3, 3);
  EXPECT_TRUE(between.startsWith(Row({1, 0, 28, 960, 28, 1}) + Row({1, 0, -28, 960, -28, 1}) +
                                 Row({1, 228, -28, 228, 28, 1})));
  EXPECT_EQ(between.count("\r\n"), 2 + 9 + 2 * 6);
  EXPECT_TRUE(between.contains(Row({1, -39, -39, 999, -39, 1})));
  EXPECT_TRUE(between.contains(Row({1, -39, 39, 999, 39, 1})));
  EXPECT_FALSE(between.contains(",-47 ,"));
  // 和室 above: 22 mm inside the left face at -(H - 1.16) = -1.61 (-16), 30 mm at -1.19 (-12),
  // from along H to L - H; the end studs at H and H + 45 mm (5.14: 51) from -12 to the right
  // face (28), with their diagonal; the room face below
  // alone recorded.
  const QByteArray japanese = rows(2, 3);
  EXPECT_TRUE(japanese.startsWith(
      Row({1, 0, 28, 960, 28, 1}) + Row({1, 0, -28, 960, -28, 1}) +
      Row({1, 28, -16, 932, -16, 1}) + Row({1, 28, -12, 932, -12, 1}) +
      Row({1, 28, -12, 28, 28, 1}) + Row({1, 51, -12, 51, 28, 1}) +
      Row({1, 28, 28, 51, -12, 1})));
  EXPECT_EQ(japanese.count("\r\n"), 2 + 2 + 6 + 9 + 6);
}

// F5: the rooms of the fixture house, walled round: a six-mat 和室 of 3 x 4 half modules at
// (0, 0)-(1440, 1920), a closet stored lower right first at (1920, 960)-(1440, 0) and a void
// (code 15) at (1440, 960)-(1920, 1920), the plan's own lines not taken over. The room marks come
// out as one block, room by room in table order.
TEST_F(DetailGoldenTest, TheRoomMarksOfASixMatRoomAClosetAndAVoid) {
  AddWall(P, 1, 0, 0, 1920, 0);
  AddWall(P, 1, 1920, 0, 1920, 1920);
  AddWall(P, 1, 1920, 1920, 0, 1920);
  AddWall(P, 1, 0, 1920, 0, 0);
  AddWall(P, 1, 1440, 0, 1440, 1920);
  AddWall(P, 1, 1440, 960, 1920, 960);
  AddRoom(P, 1, 2, 0, 0, 1440, 1920);
  AddRoom(P, 1, 1, 1920, 960, 1440, 0);
  AddRoom(P, 1, 15, 1440, 960, 1920, 1920);
  const WorkFiles files = Generate();
  const QByteArray tatami =
      // The 和室: nx = 144 \ 48 = 3, ny = 192 \ 48 = 4, the six-mat layout. ux = (144 - 2H) / 3
      // = 46.1538, uy = (192 - 2H) / 4 = 46.6154, border q = 30 mm = 1.5824 units; the mats from
      // the inner faces (round(0 + 10H), round(0 + 10H)) = (28, 28). Lines left end (upper end)
      // first.
      // A mat along x at (0, 0), 2ux by uy: its edges, borders q inside the long sides, its ends.
      " 1 , 28 , 28 , 951 , 28 , 1 \r\n"
      " 1 , 28 , 44 , 951 , 44 , 1 \r\n"
      " 1 , 28 , 478 , 951 , 478 , 1 \r\n"
      " 1 , 28 , 494 , 951 , 494 , 1 \r\n"
      " 1 , 28 , 28 , 28 , 494 , 1 \r\n"
      " 1 , 951 , 28 , 951 , 494 , 1 \r\n"
      // Across at (0, uy), ux by 2uy: long sides, borders, then its top and bottom.
      " 1 , 28 , 494 , 28 , 1426 , 1 \r\n"
      " 1 , 44 , 494 , 44 , 1426 , 1 \r\n"
      " 1 , 474 , 494 , 474 , 1426 , 1 \r\n"
      " 1 , 490 , 494 , 490 , 1426 , 1 \r\n"
      " 1 , 28 , 494 , 490 , 494 , 1 \r\n"
      " 1 , 28 , 1426 , 490 , 1426 , 1 \r\n"
      // Along at (0, 3uy), the bottom left mat.
      " 1 , 28 , 1426 , 951 , 1426 , 1 \r\n"
      " 1 , 28 , 1442 , 951 , 1442 , 1 \r\n"
      " 1 , 28 , 1877 , 951 , 1877 , 1 \r\n"
      " 1 , 28 , 1893 , 951 , 1893 , 1 \r\n"
      " 1 , 28 , 1426 , 28 , 1893 , 1 \r\n"
      " 1 , 951 , 1426 , 951 , 1893 , 1 \r\n"
      // Across at (2ux, 0) and (2ux, 2uy): the right column, up to the partition's face 1413.
      " 1 , 951 , 28 , 951 , 960 , 1 \r\n"
      " 1 , 967 , 28 , 967 , 960 , 1 \r\n"
      " 1 , 1397 , 28 , 1397 , 960 , 1 \r\n"
      " 1 , 1413 , 28 , 1413 , 960 , 1 \r\n"
      " 1 , 951 , 28 , 1413 , 28 , 1 \r\n"
      " 1 , 951 , 960 , 1413 , 960 , 1 \r\n"
      " 1 , 951 , 960 , 951 , 1893 , 1 \r\n"
      " 1 , 967 , 960 , 967 , 1893 , 1 \r\n"
      " 1 , 1397 , 960 , 1397 , 1893 , 1 \r\n"
      " 1 , 1413 , 960 , 1413 , 1893 , 1 \r\n"
      " 1 , 951 , 960 , 1413 , 960 , 1 \r\n"
      " 1 , 951 , 1893 , 1413 , 1893 , 1 \r\n"
      // Across at (ux, uy), the middle mat; shared edges are written by both mats.
      " 1 , 490 , 494 , 490 , 1426 , 1 \r\n"
      " 1 , 505 , 494 , 505 , 1426 , 1 \r\n"
      " 1 , 935 , 494 , 935 , 1426 , 1 \r\n"
      " 1 , 951 , 494 , 951 , 1426 , 1 \r\n"
      " 1 , 490 , 494 , 951 , 494 , 1 \r\n"
      " 1 , 490 , 1426 , 951 , 1426 , 1 \r\n"
      // The closet, corners ordered to (1440, 0)-(1920, 960), k = H: 27.69 tenths inside,
      // upper left to lower right, then lower left to upper right.
      " 1 , 1468 , 28 , 1892 , 932 , 1 \r\n"
      " 1 , 1468 , 932 , 1892 , 28 , 1 \r\n"
      // The void, k = H + 30 mm = 4.3516 units: 43.52 tenths inside.
      " 1 , 1484 , 1004 , 1876 , 1876 , 1 \r\n"
      " 1 , 1484 , 1876 , 1876 , 1004 , 1 \r\n";
  // The walls' own rows (their faces, studs and jambs) come before; the block stands whole,
  // once, starting at a row of its own.
  const qsizetype at = files.hxs.indexOf(tatami);
  ASSERT_GE(at, 0) << files.hxs.constData();
  EXPECT_EQ(files.hxs.count(tatami), 1);
  EXPECT_EQ(files.hxs.at(at - 1), '\n');
}

// F6: the columns of the fixture house, every kind, on no wall: a plain column standing outside,
// a column stored turned by nothing (0, 10000) in a small 和室 (2 x 2 half modules: no mats),
// the half columns 9 and 10, a square 120 mm, a round 150 mm, an RC 300 x 150 mm and an RC
// round 150 mm column. The column marks come in table order; the casings follow as the last
// stage, for the plain column alone (the turned one has its corners in the 和室, the other kinds
// take none).
TEST_F(DetailGoldenTest, TheColumnsOfEveryKindAndTheirCasings) {
  AddColumn(P, 1, 0, 0);
  AddElement(P, 1, common::kColumn, 2880, 0, 0, 10000, 105);
  AddRoom(P, 1, 2, 2400, -480, 3360, 480);
  AddColumn(P, 1, 0, 960, 105, 9);
  AddColumn(P, 1, 960, 960, 105, 10);
  AddElement(P, 1, 14, 0, 1920, 0, 0, 120, 120);
  AddElement(P, 1, 15, 960, 1920, 0, 0, 150, 150);
  AddElement(P, 1, 16, 1920, 960, 0, 0, 300, 150);
  AddElement(P, 1, 17, 1920, 1920, 0, 0, 150, 150);
  const WorkFiles files = Generate();
  const QByteArray hxs =
      // Plain, not turned: the square of side 2H (27.69 -> 28) as a rectangle row, then the
      // diagonals (-H, -H)-(H, H) and (-H, H)-(H, -H), ends in order.
      " 1 ,-28 ,-28 , 28 , 28 , 6 \r\n"
      " 1 ,-28 ,-28 , 28 , 28 , 1 \r\n"
      " 1 ,-28 , 28 , 28 ,-28 , 1 \r\n"
      // Turned by (s, c) = (0, 1): the same square as six lines, P1-P2, P3-P4, P1-P3, P2-P4,
      // P1-P4, P3-P2 about (2880, 0).
      " 1 , 2852 ,-28 , 2908 ,-28 , 1 \r\n"
      " 1 , 2852 , 28 , 2908 , 28 , 1 \r\n"
      " 1 , 2852 ,-28 , 2852 , 28 , 1 \r\n"
      " 1 , 2908 ,-28 , 2908 , 28 , 1 \r\n"
      " 1 , 2852 ,-28 , 2908 , 28 , 1 \r\n"
      " 1 , 2852 , 28 , 2908 ,-28 , 1 \r\n"
      // Kind 9: 45 mm (23.74 -> 24) either side in x, H in y, with its diagonals.
      " 1 ,-24 , 932 , 24 , 988 , 6 \r\n"
      " 1 ,-24 , 932 , 24 , 988 , 1 \r\n"
      " 1 ,-24 , 988 , 24 , 932 , 1 \r\n"
      // Kind 10: H in x, 45 mm in y.
      " 1 , 932 , 936 , 988 , 984 , 6 \r\n"
      " 1 , 932 , 936 , 988 , 984 , 1 \r\n"
      " 1 , 932 , 984 , 988 , 936 , 1 \r\n"
      // Square 120 mm: W = D = 120 / 1820 x 48 = 3.1648 (31.65 -> 32), the inner one a tenth
      // in (28.48 -> 28).
      " 1 ,-32 , 1888 , 32 , 1952 , 6 \r\n"
      " 1 ,-28 , 1892 , 28 , 1948 , 6 \r\n"
      // Round 150 mm: W = 3.9560, radii 39.56 -> 40 and 35.60 -> 36, full circles.
      " 1 , 960 , 1920 , 40 , 0 , 7285 \r\n"
      " 1 , 960 , 1920 , 36 , 0 , 7285 \r\n"
      // RC 300 x 150 mm: W = 7.9121, D = 3.9560; left 184.0879, right 199.9121, top 92.0440,
      // bottom 99.9560, h = 7.9121 (below the width). The rectangle, then the hatching:
      " 1 , 1841 , 920 , 1999 , 1000 , 6 \r\n"
      // group 0: xs = left + 7, 10, 13; the first falls past the left side and stops there
      // at ye = top + 7 (99.04); the next two reach the bottom at xs - h.
      " 1 , 1841 , 990 , 1911 , 920 , 1 \r\n"
      " 1 , 1862 , 1000 , 1941 , 920 , 1 \r\n"
      " 1 , 1892 , 1000 , 1971 , 920 , 1 \r\n"
      // group 1: xs = left + 19, 22 lie past the right side: they start there, at ye - (right
      // - xe) = 95.22 and 98.22; the third's lower end (201.18) is past the right side: not
      // drawn, and the hatching stops.
      " 1 , 1952 , 1000 , 1999 , 952 , 1 \r\n"
      " 1 , 1982 , 1000 , 1999 , 982 , 1 \r\n"
      // RC round 150 mm: the outer circle only.
      " 1 , 1920 , 1920 , 40 , 0 , 7285 \r\n"
      // The plain column's casing: all four corners outside (class 0), no arm, so every face,
      // d = 37 mm: first lines at H + 37 mm = 4.7209 (47) out and run on 37 mm past both
      // corners, second lines at H + 45 mm = 5.1429 (51) run on 45 mm. Left face (above),
      // forward (right), right (below), back (left); the first line before the second.
      " 1 ,-47 ,-47 , 47 ,-47 , 1 \r\n"
      " 1 ,-51 ,-51 , 51 ,-51 , 1 \r\n"
      " 1 , 47 ,-47 , 47 , 47 , 1 \r\n"
      " 1 , 51 ,-51 , 51 , 51 , 1 \r\n"
      " 1 ,-47 , 47 , 47 , 47 , 1 \r\n"
      " 1 ,-51 , 51 , 51 , 51 , 1 \r\n"
      " 1 ,-47 ,-47 ,-47 , 47 , 1 \r\n"
      " 1 ,-51 ,-51 ,-51 , 51 , 1 \r\n";
  EXPECT_EQ(files.hxs, hxs);
  EXPECT_EQ(files.kig, QByteArray());
  EXPECT_EQ(files.dmd, QByteArray());
  Build();
  EXPECT_FALSE(AnyWorkFile());
  EXPECT_EQ(P.EntityCount2D(1), 35);
}

// F7: the bay window of the fixture house: waist wall 318 (1000, 0)-(2000, 0), wall 301 down to
// (1000, 500), the front element across to (2000, 500), wall 301 back up; the front a fixed
// window, then a two-leaf sash of pattern 6 (shutter box at its start) at fitting height 900.
// The build's pass appends its rows to "DMH.HXS" after the generation's and reads the file back
// in row order, so the drawing's last items are the pass's rows. 70 mm = 36.92 tenths, 35 mm =
// 18.46, 20 mm = 10.55.
TEST_F(DetailGoldenTest, ABayWindowWithAFixedWindowOrASash) {
  const QByteArray head =
      // The opening marks from the unmoved outline: beyond the start of the last item (the
      // waist wall again, from (2000, 0)) and beyond the end of the first (at (1000, 0)), 45 then
      // 37 mm + H to the right, half a wall long.
      " 1 , 2000 ,-51 , 2028 ,-51 , 1 \r\n"
      " 1 , 2000 ,-47 , 2028 ,-47 , 1 \r\n"
      " 1 , 972 ,-51 , 1000 ,-51 , 1 \r\n"
      " 1 , 972 ,-47 , 1000 ,-47 , 1 \r\n"
      // Moved by H - 35 mm and stubbed, the list is (1037, -27)-(1037, -46),
      // (1037, -46)-(1037, 491), (1037, 491)-(1963, 491), (1963, 491)-(1963, -46),
      // (1963, -46)-(1963, -27). The two front corners turn by 3pi/2: d = 70 mm tan(pi/4) =
      // 36.92; both items are shortened by d there and the cut pieces drawn, item k's first.
      " 1 , 1037 , 454 , 1037 , 491 , 1 \r\n"
      " 1 , 1037 , 491 , 1074 , 491 , 1 \r\n"
      " 1 , 1926 , 491 , 1963 , 491 , 1 \r\n"
      " 1 , 1963 , 454 , 1963 , 491 , 1 \r\n"
      // Each item's band 70 mm to its left, then the item. The first stub runs up: its left is
      // -x (1037 - 36.92 -> 1000).
      " 1 , 1000 ,-46 , 1000 ,-27 , 1 \r\n"
      " 1 , 1037 ,-46 , 1037 ,-27 , 1 \r\n"
      // The side down to the corner: left is +x (1073.92 -> 1074).
      " 1 , 1074 ,-46 , 1074 , 454 , 1 \r\n"
      " 1 , 1037 ,-46 , 1037 , 454 , 1 \r\n"
      // The front along +x: band above (454.08 -> 454), ticks 20 mm in (1084.55 -> 1085,
      // 1915.45 -> 1915).
      " 1 , 1074 , 454 , 1926 , 454 , 1 \r\n"
      " 1 , 1074 , 491 , 1926 , 491 , 1 \r\n"
      " 1 , 1085 , 454 , 1085 , 491 , 1 \r\n"
      " 1 , 1915 , 454 , 1915 , 491 , 1 \r\n";
  const QByteArray tail =
      // The side up from the corner: left is -x (1926.08 -> 1926), then the last stub, down:
      // left is +x (1999.92 -> 2000).
      " 1 , 1926 ,-46 , 1926 , 454 , 1 \r\n"
      " 1 , 1963 ,-46 , 1963 , 454 , 1 \r\n"
      " 1 , 2000 ,-46 , 2000 ,-27 , 1 \r\n"
      " 1 , 1963 ,-46 , 1963 ,-27 , 1 \r\n";
  // The fitting segment, unrounded: (1084.55, 472.54)-(1915.45, 472.54), L = 83.090 units,
  // c 1, s 0; a frame point (a, b) lies at (1084.55 + 10 a, 472.54 + 10 b) tenths. A leaf's
  // stile blocks are 60 mm (31.65 tenths) long; 10 mm is 5.27 tenths.
  const QByteArray fixedWindow =
      // One leaf 0 .. L on the axis, half-width 10 mm: 467.26 -> 467, 477.81 -> 478; blocks to
      // 1116.20 -> 1116 and from 1883.80 -> 1884; the centre line at 472.54 -> 473.
      " 1 , 1085 , 467 , 1116 , 467 , 1 \r\n"
      " 1 , 1116 , 467 , 1116 , 478 , 1 \r\n"
      " 1 , 1085 , 478 , 1116 , 478 , 1 \r\n"
      " 1 , 1085 , 467 , 1085 , 478 , 1 \r\n"
      " 1 , 1884 , 467 , 1915 , 467 , 1 \r\n"
      " 1 , 1915 , 467 , 1915 , 478 , 1 \r\n"
      " 1 , 1884 , 478 , 1915 , 478 , 1 \r\n"
      " 1 , 1884 , 467 , 1884 , 478 , 1 \r\n"
      " 1 , 1116 , 473 , 1884 , 473 , 1 \r\n";
  const QByteArray sash =
      // Code 6: no thousands digit, two leaves. The first 0 .. L/2 + 30 mm (1515.82 -> 1516)
      // on -10 mm, half-width 10 mm: from 461.99 -> 462 to 472.54 -> 473, centre 467.
      " 1 , 1085 , 462 , 1116 , 462 , 1 \r\n"
      " 1 , 1116 , 462 , 1116 , 473 , 1 \r\n"
      " 1 , 1085 , 473 , 1116 , 473 , 1 \r\n"
      " 1 , 1085 , 462 , 1085 , 473 , 1 \r\n"
      " 1 , 1484 , 462 , 1516 , 462 , 1 \r\n"
      " 1 , 1516 , 462 , 1516 , 473 , 1 \r\n"
      " 1 , 1484 , 473 , 1516 , 473 , 1 \r\n"
      " 1 , 1484 , 462 , 1484 , 473 , 1 \r\n"
      " 1 , 1116 , 467 , 1484 , 467 , 1 \r\n"
      // The second L/2 - 30 mm (1484.18 -> 1484) .. L on +10 mm: 473 to 483.09 -> 483,
      // centre 477.81 -> 478.
      " 1 , 1484 , 473 , 1516 , 473 , 1 \r\n"
      " 1 , 1516 , 473 , 1516 , 483 , 1 \r\n"
      " 1 , 1484 , 483 , 1516 , 483 , 1 \r\n"
      " 1 , 1484 , 473 , 1484 , 483 , 1 \r\n"
      " 1 , 1884 , 473 , 1915 , 473 , 1 \r\n"
      " 1 , 1915 , 473 , 1915 , 483 , 1 \r\n"
      " 1 , 1884 , 483 , 1915 , 483 , 1 \r\n"
      " 1 , 1884 , 473 , 1884 , 483 , 1 \r\n"
      " 1 , 1516 , 478 , 1884 , 478 , 1 \r\n"
      // The tick at L/2 (x 1500), 300 mm (158.24 tenths) either side: 314.30 -> 314 and
      // 630.78 -> 631.
      " 1 , 1500 , 314 , 1500 , 631 , 1 \r\n"
      // Pattern 6 with a fitting height: the shutter box at the start, H 0, F 50 mm, E -48
      // units. Along: 0 -> 1085, 8 mm - 48 -> 608.77 -> 609, -8 mm -> 1080.33 -> 1080, L + 30 mm
      // -> 1931.27 -> 1931, -48 -> 604.55 -> 605, 45 mm - 48 -> 628.29 -> 628, 75 mm - 48 ->
      // 644.11 -> 644, -30 mm -> 1068.73 -> 1069. Across: -58 mm -> 441.95 -> 442, -133 ->
      // 402.38 -> 402, -96 -> 421.90 -> 422, -50 -> 446.17 -> 446, -141 -> 398.17 -> 398,
      // -118.5 -> 410.03 -> 410, -73 -> 434.03 -> 434, -45 -> 448.80 -> 449, -37 -> 453.02 ->
      // 453. The eighteen lines in order, the eleventh and twelfth dotted.
      " 1 , 609 , 442 , 1085 , 442 , 1 \r\n"
      " 1 , 609 , 402 , 609 , 442 , 1 \r\n"
      " 1 , 609 , 402 , 1080 , 402 , 1 \r\n"
      " 1 , 1080 , 402 , 1080 , 422 , 1 \r\n"
      " 1 , 1080 , 422 , 1931 , 422 , 1 \r\n"
      " 1 , 1931 , 422 , 1931 , 446 , 1 \r\n"
      " 1 , 605 , 446 , 1931 , 446 , 1 \r\n"
      " 1 , 605 , 398 , 605 , 446 , 1 \r\n"
      " 1 , 605 , 398 , 1085 , 398 , 1 \r\n"
      " 1 , 1085 , 398 , 1085 , 422 , 1 \r\n"
      " 1 , 609 , 410 , 1080 , 410 , 2 \r\n"
      " 1 , 609 , 434 , 1931 , 434 , 2 \r\n"
      " 1 , 605 , 449 , 628 , 449 , 1 \r\n"
      " 1 , 605 , 453 , 628 , 453 , 1 \r\n"
      " 1 , 644 , 449 , 1069 , 449 , 1 \r\n"
      " 1 , 644 , 453 , 1069 , 453 , 1 \r\n"
      " 1 , 628 , 446 , 628 , 473 , 1 \r\n"
      " 1 , 644 , 446 , 644 , 473 , 1 \r\n";
  struct Case {
    const char* what;
    int16_t kind, code;
    QByteArray fitting;
  };
  const Case cases[] = {{"fixed window", 306, 0, fixedWindow}, {"sash", 302, 6, sash}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    AddElement(P, 1, 318, 1000, 0, 2000, 0);
    AddElement(P, 1, 301, 1000, 0, 1000, 500);
    AddElement(P, 1, c.kind, 1000, 500, 2000, 500, c.code, 900, 1800);
    AddElement(P, 1, 301, 2000, 500, 2000, 0);
    Generate();
    Build();
    const QByteArray want = head + c.fitting + tail;
    const int rows = static_cast<int>(want.count("\r\n"));
    const int count = P.EntityCount2D(1) - 1;
    ASSERT_GE(count, rows);
    QByteArray bay;
    for (int i = count - rows + 1; i <= count; ++i)
      bay += Row({1, P.Entities2D(1, 1, i), P.Entities2D(1, 2, i), P.Entities2D(1, 3, i),
                  P.Entities2D(1, 4, i), P.Entities2D(1, 5, i)});
    EXPECT_EQ(bay, want);
    work->Discard();
    work.reset();
    CloseDetailSheets(P);
  }
}

}  // namespace
}  // namespace plan::detail_test

// The bird's-eye model stays what it was, edge for edge and face for face, while the build's
// searches change: the sample's two floors, the full floor of the benchmark (walls, columns
// and windows in rows) and the five floors of the full project (bench/full_plan_project.h),
// and the full project's floors built again and again.
// The figures below were taken from the build as it stood before its searches of a floor's
// elements and walls were indexed (each search walking the whole floor or wall list), by
// running these cases and copying what they printed: a 64-bit FNV-1a digest of the model as
// handed over (the edge rows, the faces and their vertex counts, the two counts, and the
// element heights the bay-window stage fills in) and of every edge and face the stages
// offered to the stores, kept or not (a full floor offers far more than the tables hold).
#include <QFile>
#include <ostream>

#include "bench/full_plan_project.h"
#include "common/files/plan_file.h"
#include "tests/plan/birds_eye/birds_eye_model_fixture.h"
#include "tests/support/plan_rows.h"

using namespace birds_eye_test;

namespace {

struct Digest {
  uint64_t h = 14695981039346656037ull;
  int64_t values = 0;
  void Bytes(const void* p, size_t n) {
    for (size_t b = 0; b < n; ++b) {
      h ^= static_cast<const uint8_t*>(p)[b];
      h *= 1099511628211ull;
    }
    ++values;
  }
  void Add(int16_t v) { Bytes(&v, sizeof v); }
  void Add(double v) { Bytes(&v, sizeof v); }
};

struct Figures {
  uint64_t model = 0, offered = 0;
  int64_t offeredValues = 0;
  int edges = 0, faces = 0;
  bool operator==(const Figures&) const = default;
};
// As the figures are written below.
void PrintTo(const Figures& f, std::ostream* os) {
  *os << "{0x" << std::hex << f.model << "ull, 0x" << f.offered << "ull, " << std::dec
      << f.offeredValues << ", " << f.edges << ", " << f.faces << "}";
}

class BirdsEyeIdentity : public BirdsEyeModelTest {
 protected:
  void SetUp() override { P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA); }

  Figures BuildFloor(int floor) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    Digest offered;
    plan::birds_eye::ModelProbe probe;
    probe.edge = [&](const plan::birds_eye::BirdsEyeModelWork& W) {
      for (double v : {W.x1, W.h1, W.y1, W.x2, W.h2, W.y2}) offered.Add(v);
    };
    probe.face = [&](const plan::birds_eye::BirdsEyeModelWork& W) {
      for (int k = 0; k < 4; ++k)
        for (double v : {W.fx[k], W.fh[k], W.fy[k]}) offered.Add(v);
    };
    plan::birds_eye::BirdsEyeModelBuild(P, probe);
    EXPECT_EQ(P.DrawingCode, 3);
    Digest model;
    for (int n = 1; n <= plan::birds_eye::kEdgeRows; ++n)
      for (int f = 1; f <= 7; ++f) model.Add(P.Entities2D(1, f, n));
    for (int k = 1; k <= plan::birds_eye::kFaceRows; ++k) {
      model.Add(P.RoofTileLines(1, 1, k));
      for (int c = 1; c <= 3; ++c)
        for (int v = 1; v <= 4; ++v) model.Add(P.RoofLines(k, c, v));
    }
    model.Add(P.ViewSettings(1, 1));
    model.Add(P.ViewSettings(1, 2));
    for (int i = 1; i < P.PlanElementCount(1, floor); ++i)
      for (int f : {7, 8}) model.Add(P.PlanElements(f, floor, i));
    return {model.h, offered.h, offered.values, EdgeCount(), FaceCount()};
  }
};

TEST_F(BirdsEyeIdentity, TheSamplesFloors) {
  const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(data + "SAMPLE.M1")) GTEST_SKIP() << "the sample has not been built";
  P.Folders(1) = data;
  P.ProjectName = "SAMPLE";
  common::Guard g = P.MakeGuard();
  ASSERT_TRUE(g.run([&] { common::ReadPlanFile(P, g); }));
  // Taken again when the sample's doors, single sliding doors and fusuma became interior
  // fittings and its entrance door the library's: only their own edges changed (registered
  // outlines and sills in place of the built-in frames and leaves); every other edge and face
  // the stages offer stayed as it was. Taken again when the sample moved onto the canvas's
  // click grid, its north-west corner from (0, 0) to (32, 39) canvas units: the model's edges
  // and faces moved back by (320, 390) tenths gave the model digests taken before, and every
  // edge and face the stages offered was the one offered before moved by (320, 390), to within
  // the last bits of its double-precision values (which the offered digest holds as they are).
  // Taken again when the floor's walls came to be read through the common runs: the walls
  // drawn whole under their windows and doors are taken in pieces up to them, each joining its
  // openings in one run (one hiding face and one top face where the wall and each opening on it
  // had a pair of their own, lying in the wall's own), and the wall outlines are taken from the
  // runs, in their order. The pictures from over the house, beside it and beyond both corners,
  // low and high, stayed the same, pieces on one line joined.
  // Taken again when the build came to take the walls in pieces in a copy of the plan of its
  // own: the plan keeps its items and heights as drawn, and the model digest reads those after
  // the build, no longer the pieces and the heights the build left in them. The model's edges,
  // faces and counts are those before (the build on the plan itself gives the digests above),
  // and so is everything offered.
  // Taken again when a run's hiding and top faces came to end a tenth within the sides of a
  // wall they meet at a corner or a T (they reached t past the run's end, a tenth out of that
  // wall's side): the faces moved, every edge and count as before. The corners' rules (a post
  // keeps a corner whole, a corner without one is open only where all its openings are) give
  // these floors the digests before: the sample has no such corner.
  // Taken again when the model came to be handed over in the order of its values, and a plumb
  // run's faces to start from its lesser y: the tables hold the same edges, and the same faces
  // by their corners, as before (each floor's rows compared as sets, a face's corners in any
  // order), in another order; what is offered is what was, the faces of the plumb runs drawn
  // the other way from their corners (the same values in another order). The sample has no free
  // wall end met before a joint: every offset point as before.
  // Taken again when a sash's leaves came to run the same way seen from outside whichever way
  // it was clicked: the sample's sashes clicked with the outside on their left have their leaves
  // drawn from their other end (the meeting line's pane edge on its other side); every count as
  // before.
  // Taken again when a run came to go on over every piece that reaches it end to end, those
  // passed over before its end moved included: a run is now carried by the first of its pieces
  // and its faces offered in its place; the tables (the model digest) and every count as before.
  EXPECT_EQ(BuildFloor(1), (Figures{0x8b6fc2d6953002b4ull, 0x09c9cacc781ea940ull, 2100, 286, 32}));
  EXPECT_EQ(BuildFloor(2), (Figures{0x0dab2e9a84e4ea39ull, 0x93be3423e0e7c529ull, 1680, 224, 28}));
}

TEST_F(BirdsEyeIdentity, TheBenchmarksFullFloor) {
  full_plan::FillWallColumnWindowRows(P);
  // Taken again when the model came to be handed over in the order of its values, stage by
  // stage, and cut to the tables only then (the walk offers far more than they hold: they keep
  // the least rows of the stage that fills them, where they kept the first offered), and every
  // wall end's corners came to lie half the doubled offset off its line: the first wall's free
  // start, met before any joint, took its corners from t.
  // Taken again when the build's working lists came to hold what the floor has (the runs, the
  // corners stored) and the wall list, where the floor's wall pieces overflow it, came to keep
  // the least of them by their lines instead of the first the walk met: the model no longer
  // depends on the order the floor was listed in. More is offered (every run's faces, where the
  // run list took the first 499), a corner is stored once (past 499 corners it was stored again
  // by each wall meeting it), and the tables keep another share.
  EXPECT_EQ(BuildFloor(1),
            (Figures{0x1a3813337903c581ull, 0xd5454901505724f9ull, 300000, 2799, 399}));
  // The first wall's free start: its cap at the storey top, the least row of all. Wall 105 at
  // module 1820: T = 55, t = 36.67, the doubled offset round(2t) = 73; the cap's corners lie
  // half that, 36.5, either side of the wall's line (y = 0), as every joint's corners do, and
  // round half to even to -36 and 36 (from t they stood at -37 and 37, a tenth out of the
  // wall's sides). Then the last edge the table holds (another since the wall list keeps the
  // walls least by their lines).
  const std::vector<Edge> table = TableEdges(P);
  EXPECT_EQ(table.front(), (Edge{-37, -1582, -36, -37, -1582, 36, 1}));
  EXPECT_EQ(table.back(), (Edge{5963, 0, 29364, 6437, 0, 29364, 1}));
}

TEST_F(BirdsEyeIdentity, TheFullProjectsFloors) {
  full_plan::FillFullProject(P);
  // Taken again when the sliding doors with a pair code lying on the grid's walls came to stand
  // in those walls: what changed is what those doors add (the wall round and over each, and a
  // run of its own), and what the full tables then keep. The searches as they stand, with the
  // doors' old rule put back, still gave the figures before.
  // Taken again when the floor's walls came to be read through the common runs (the walls in
  // pieces up to their openings for the runs, the outlines from the runs in their order): the
  // full tables keep another share of what the stages offer.
  // Taken again when a waist wall became a closed block (a top, and an end at each free end,
  // its sides and centre face ending at those ends): each floor's waist walls offer three faces
  // more (2268 values), and the full tables keep another share.
  // Taken again when the build came to work on a copy of the plan of its own: the model digest
  // reads the plan's items and heights as drawn after the build (the bay-window stage fills the
  // heights in the copy); the edges, faces and counts, and all that is offered, as before.
  // Taken again when a run's faces came to end a tenth within the sides of a wall they meet at
  // a corner or a T: the faces offered moved; the full tables (filled before the runs' faces
  // come) and the count of values offered as before. The corners' rules leave all five floors
  // as they were.
  // Taken again when the model came to be handed over in the order of its values, stage by
  // stage, and cut to the tables only then: the full tables keep the least rows of the stage
  // that fills them (they kept the first offered); all that is offered as before.
  // Taken again when the build's working lists came to hold what the floor has (the runs, the
  // corners stored) and the wall list, where the floor's wall pieces overflow it, came to keep
  // the least of them by their lines instead of the first the walk met: the model no longer
  // depends on the order the floor was listed in. Fewer values are offered: a corner is stored
  // once (past 499 corners it was stored again by each wall meeting it), and the tables keep another share.
  // Taken again when a sash's leaves came to run the same way seen from outside whichever way
  // it was clicked: the sashes clicked with the outside on their left offer their leaves from
  // their other end; the full tables (filled before) and every count as before.
  // Taken again when a run came to go on over every piece that reaches it end to end, those
  // passed over before its end moved included: the runs' faces are offered in another order;
  // the tables (the model digests) and every count as before.
  const Figures want[5] = {
      {0xedf1ae360f2bc509ull, 0xf43899ecbfb17a6full, 146472, 2799, 399},
      {0xc77c82ba8c25891eull, 0x0d9b242bd092b9caull, 147000, 2799, 399},
      {0x25ca748efddea637ull, 0x4b2ae0a872a58b07ull, 146292, 2799, 399},
      {0x6df89c2bb2a7145eull, 0x5ff81362ae9219e7ull, 146436, 2799, 399},
      {0xf8f3b251f377b1deull, 0xe72fd50da2cd9e65ull, 146922, 2799, 399}};
  for (int floor = 1; floor <= 5; ++floor) {
    SCOPED_TRACE(floor);
    EXPECT_EQ(BuildFloor(floor), want[floor - 1]);
    if (floor == 1) SavePicture(P, "full_project_floor_1");
  }
  // The fifth floor's row 1234 as handed over: a flat edge at floor level along x = -24444 (a
  // vertical edge, storey top to floor, before the wall list kept its walls least by their lines).
  EXPECT_EQ(TableEdges(P)[1234], (Edge{-24444, 0, 10116, -24444, 0, 11004, 1}));
}

// The full project's first two floors (3000 elements each, near the tables' limits) built 30
// times, as the floor moves build them back and forth: every build the same model from the
// same plan, the plan's rows and counts as loaded after each, no error. (A build that left its
// pieces in the plan added them again at every move, until the rows ran past the table.)
TEST_F(BirdsEyeIdentity, TheFullProjectsFloorsBuiltThirtyTimesOverTheMoves) {
  full_plan::FillFullProject(P);
  const plan_rows::PlanRows drawn(P);
  Figures first[2];
  for (int build = 1; build <= 30; ++build) {
    SCOPED_TRACE(build);
    const int floor = 1 + (build - 1) % 2;
    const Figures built = BuildFloor(floor);
    if (build <= 2) first[floor - 1] = built;
    EXPECT_EQ(built, first[floor - 1]);
    ASSERT_TRUE(plan_rows::PlanRows(P) == drawn);
  }
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace

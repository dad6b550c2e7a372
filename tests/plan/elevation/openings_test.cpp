// Doors and windows on a face, drawn from tiny plans made in code: the opening's place, the
// built-in drawings by kind, sliding fittings with their accessories, registered outlines from a
// small fitting shape library, and bay windows with their frames.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "common/files/symbol_library_writer.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"
#include "platform/file_system.h"
#include "tests/plan/elevation/face_fixture.h"
#include "tests/plan/elevation/floor_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace elevation_test {
namespace {

// Face 1 of the ground floor; a plan element at y 2000 lies at depth 9000. With head height
// 1800 mm and fitting height 1100 mm the opening runs from level 4873 to 5453.
constexpr int kTop = 4873, kBottom = 5453, kDepth = 9000;

// The program folder of a test, made before the fixture points the program at it.
struct TemporaryFolder {
  QTemporaryDir dir;
};

class OpeningTest : public TemporaryFolder, public FloorTest {
 protected:
  OpeningTest() : FloorTest(dir.path() + QStringLiteral("/")) {}

  // Fittings have heights: by default 1100 mm under a head height of 1800 mm.
  int Element(std::array<int, 4> ends, int word, int f6, int f7 = 1100, int f8 = 1800,
              int floor = 1) {
    return FloorTest::Element(ends, word, f6, f7, f8, floor);
  }
  // A level fitting from x1 to x2 at plan y 2000.
  int Fitting(int x1, int x2, int word, int f6, int f7 = 1100, int f8 = 1800) {
    return Element({x1, 2000, x2, 2000}, word, f6, f7, f8);
  }
  // Plan ends of an element that runs from x 1000 to 2000 on the given face.
  static std::array<int, 4> FacingEnds(int face) {
    switch (face) {
      case 1: return {1000, 2000, 2000, 2000};
      case 2: return {2000, 1000, 2000, 2000};
      case 3: return {9200, 2000, 10200, 2000};
      default: return {2000, 5500, 2000, 6500};
    }
  }
  // Every element of floor 1 into FrontWalls, then the bay pass.
  void BayPass() {
    for (int r = 1; r < P.PlanElementCount(1, 1); ++r) {
      Take(r);
      G.StoreFrontWall(P.PlanElements(5, 1, r));
    }
    G.DrawBayWindows();
    G.StoreEdgeLines();
  }
  // The fitting lines (class 10) of the face.
  std::vector<Seg> Lines() const {
    std::vector<Seg> out;
    for (int r = 1; r < G.F.SegmentCount; ++r) {
      if (G.F.Segments(7, r) != plan::kClassFitting) continue;
      Seg s{};
      for (int f = 0; f < 7; ++f) s[f] = G.F.Segments(f + 1, r);
      out.push_back(s);
    }
    return out;
  }
  // The level lines at height y, as x ranges; the plumb lines from y1 to y2, as x.
  std::vector<std::array<int, 2>> LevelsAt(int y) const {
    std::vector<std::array<int, 2>> out;
    for (const Seg& s : Lines())
      if (s[2] == y && s[5] == y) out.push_back({s[0], s[3]});
    return out;
  }
  std::vector<int> PlumbsFrom(int y1, int y2) const {
    std::vector<int> out;
    for (const Seg& s : Lines())
      if (s[0] == s[3] && s[2] == y1 && s[5] == y2) out.push_back(s[0]);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<std::array<int, 5>> BaseRows() const {
    std::vector<std::array<int, 5>> out;
    for (int r = 1; r < G.BaseSegmentCount; ++r)
      out.push_back({G.BaseSegments(1, r), G.BaseSegments(2, r), G.BaseSegments(3, r),
                     G.BaseSegments(4, r), G.BaseSegments(5, r)});
    return out;
  }
  void Reset() {
    G.F = plan::FaceWork();
    G.BaseSegmentCount = 1;
    G.FrontWallCount = 1;
    G.FaceNumber = 1;
    P.PlanElementCount(1, 1) = 1;
    P.PlanElementCount(1, 2) = 1;
  }
  QString Library() const { return dir.path() + QStringLiteral("/MUTGDAT.X"); }
  // A library holding the given kinds; `records` cuts it short.
  void WriteLibrary(const std::vector<common::FittingDefinition>& kinds, size_t records = 0) {
    auto all = common::FittingShapeLibraryRecords(kinds);
    if (records > 0) all.resize(records);
    common::WriteLibraryFile(Library(), all);
  }

};

// ---------------------------------------------------------------------------------------------
// Openings

TEST_F(OpeningTest, TheOpeningHangsFromTheHeadHeightPlus120) {
  G.ElementCode = 6;
  G.ElementHeight = -1100;  // the sign only chooses the drawing
  G.ElementHead = 1800;
  G.ElementD1 = 100, G.ElementD2 = 200;
  G.OpeningHeights();
  EXPECT_EQ(G.OpeningTop, kTop);
  EXPECT_EQ(G.OpeningBottom, kBottom);
  EXPECT_EQ(G.FittingHeightMm, 1100);
  EXPECT_EQ(G.HeadClearanceMm, 1920);
  EXPECT_EQ(G.ReqDepth1, 100);
  EXPECT_EQ(G.ReqDepth2, 200);
  EXPECT_EQ(G.ReqClass, plan::kClassFitting);
}

TEST_F(OpeningTest, AFixedWindowIsItsFrameAndAnInnerFrameAndLeavesABasePiece) {
  Draw(Fitting(1000, 2000, 6, 6));
  const int d = kDepth;
  EXPECT_EQ(Lines(), (std::vector<Seg>{{1020, d, kTop, 1980, d, kTop, 10},
                                       {1980, d, kTop, 1980, d, kBottom, 10},
                                       {1020, d, kBottom, 1980, d, kBottom, 10},
                                       {1020, d, kTop, 1020, d, kBottom, 10},
                                       {1040, d, kTop + 20, 1960, d, kTop + 20, 10},
                                       {1960, d, kTop + 20, 1960, d, kBottom - 20, 10},
                                       {1040, d, kBottom - 20, 1960, d, kBottom - 20, 10},
                                       {1040, d, kTop + 20, 1040, d, kBottom - 20, 10}}));
  EXPECT_EQ(BaseRows(), (std::vector<std::array<int, 5>>{{1000, d, 2000, d, 5886}}));
  // A folding door is drawn the same.
  Reset();
  Draw(Fitting(1000, 2000, 11, 6));
  EXPECT_EQ(Lines().size(), 8u);
}

TEST_F(OpeningTest, SmallOpeningsAndOutlinePartsAddNothing) {
  struct Case {
    const char* name;
    int x2, f6, f7, floor;
    bool drawn;
  };
  for (const Case c : {Case{"29 wide", 1029, 6, 1100, 1, false}, Case{"30 wide", 1030, 6, 1100, 1, true},
                       Case{"29 high", 2000, 6, 55, 1, false}, Case{"30 high", 2000, 6, 57, 1, true},
                       Case{"pattern 44", 2000, 44, 1100, 1, false},
                       Case{"pattern 44 upstairs", 2000, 44, 1100, 2, false},
                       Case{"pattern 44 as outline", 2000, 44, -1100, 1, false}}) {
    SCOPED_TRACE(c.name);
    Reset();
    Draw(Element({1000, 2000, c.x2, 2000}, 6, c.f6, c.f7, 1800, c.floor), c.floor);
    EXPECT_EQ(!Lines().empty(), c.drawn);
    EXPECT_EQ(G.BaseSegmentCount, c.drawn && c.floor == 1 ? 2 : 1);
  }
}

TEST_F(OpeningTest, ASingleDoorGetsATopPanelFrom2181mm) {
  for (const auto& [f7, panel] : {std::pair{2181, true}, std::pair{2180, false}}) {
    SCOPED_TRACE(f7);
    Reset();
    Draw(Fitting(1000, 2000, 4, 4, f7));
    const int top = Lines().front()[2];
    EXPECT_EQ(Lines().size(), panel ? 12u : 8u);
    EXPECT_EQ(LevelsAt(top + 160).size(), panel ? 1u : 0u);
    // The leaf's inner frame starts 20 below the panel's foot or the opening's top.
    EXPECT_EQ(LevelsAt(top + (panel ? 220 : 20)), (std::vector<std::array<int, 2>>{{1040, 1960}}));
  }
}

TEST_F(OpeningTest, ADoubleDoorGetsPanelsByItsInnerHeight) {
  // Inner heights 541 and 540 tenths; four panel columns of n panels.
  for (const auto& [f7, n] : {std::pair{1101, 8}, std::pair{1100, 6}}) {
    SCOPED_TRACE(f7);
    Reset();
    Draw(Fitting(1000, 2000, 4, 20004, f7));
    EXPECT_EQ(Lines().size(), 12u + 4u * 4u * n);
    // The first panel's top, every column.
    EXPECT_EQ(LevelsAt(kTop + 50).size(), 4u);
  }
}

TEST_F(OpeningTest, ASingleSlidingDoorTakesItsHalfByTheFace) {
  struct Case {
    int face, side;
    std::array<int, 2> range;  // face x of the door
  };
  for (const Case c : {Case{1, 0, {1500, 1980}}, Case{2, 0, {1500, 1980}}, Case{1, 1, {1020, 1500}},
                       Case{3, 0, {1020, 1500}}, Case{4, 0, {1020, 1500}},
                       Case{3, 1, {1500, 1980}}}) {
    SCOPED_TRACE(c.face * 10 + c.side);
    Reset();
    G.FaceNumber = static_cast<int16_t>(c.face);
    Draw(Element(FacingEnds(c.face), 5, c.side * 10000 + 5));
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    int lo = 99999, hi = -99999;
    for (const Seg& s : lines) lo = std::min(lo, s[0]), hi = std::max(hi, s[3]);
    EXPECT_EQ((std::array<int, 2>{lo, hi}), c.range);
  }
}

TEST_F(OpeningTest, ShutterSlatsAreTestedAfterTheyAreDrawn) {
  // 240 tenths high, 200 after the inset.
  Draw(Fitting(1000, 2000, 7, 7, 455));
  const int t = kTop + 20;  // the inset top
  for (int y : {t + 60, t + 120, t + 180})
    EXPECT_EQ(LevelsAt(y), (std::vector<std::array<int, 2>>{{1040, 1960}})) << y;
  EXPECT_EQ(LevelsAt(t + 240).size(), 0u);
  EXPECT_EQ(Lines().size(), 8u + 3u);
}

// ---------------------------------------------------------------------------------------------
// Sliding doors and windows

TEST_F(OpeningTest, ShutterCasePatternsDrawAlike) {
  std::vector<Seg> first;
  for (int pattern : {10, 22, 28, 34}) {
    SCOPED_TRACE(pattern);
    Reset();
    Draw(Fitting(1000, 2000, 2, pattern));
    if (first.empty()) first = Lines();
    EXPECT_EQ(Lines(), first);
  }
  EXPECT_EQ(LevelsAt(kTop - 160), (std::vector<std::array<int, 2>>{{1000, 2000}}));
  EXPECT_EQ(PlumbsFrom(kTop - 120, kTop), (std::vector<int>{1020, 1980}));
}

TEST_F(OpeningTest, AHeadTrimOnlyBelow1820mmAndNeverInABayWindow) {
  struct Case {
    int word, head;
    bool trim;
  };
  for (const Case c : {Case{2, 1690, true}, Case{2, 1700, false}, Case{302, 1690, false}}) {
    SCOPED_TRACE(c.word * 10000 + c.head);
    Reset();
    if (c.word == 2) {
      Draw(Fitting(1000, 2000, 2, 2, 1100, c.head));
    } else {
      Fitting(1000, 2000, 302, 2, 1100, c.head);
      BayPass();
    }
    const int t = 5886 - common::CInt((c.head + 120) / 1820.0 * 960);
    EXPECT_EQ(LevelsAt(t - 100).size(), c.trim ? 1u : 0u);
  }
}

TEST_F(OpeningTest, SashesByTheirCount) {
  // Sash box 1040..1960: its sides and the meeting stiles stand the full box height.
  const int t = kTop + 20, b = kBottom - 20;
  struct Case {
    int f6;
    std::vector<int> stiles;
    size_t lines;
  };
  for (const Case& c : {Case{3002, {1040, 1347, 1653, 1960}, 24},
                        Case{4002, {1040, 1270, 1500, 1730, 1960}, 33},
                        Case{2002, {1040, 1500, 1960}, 20}, Case{2, {1040, 1500, 1960}, 20}}) {
    SCOPED_TRACE(c.f6);
    Reset();
    Draw(Fitting(1000, 2000, 2, c.f6));
    EXPECT_EQ(PlumbsFrom(t, b), c.stiles);
    EXPECT_EQ(Lines().size(), c.lines);
  }
}

TEST_F(OpeningTest, ATransomOnlyAt2182mm) {
  for (int f7 : {2181, 2182, 2183}) {
    SCOPED_TRACE(f7);
    Reset();
    Draw(Fitting(1000, 2000, 2, 2, f7, 2100));
    const int top = Lines().front()[2];
    EXPECT_EQ(LevelsAt(top + 200).size(), f7 == 2182 ? 1u : 0u);
  }
}

TEST_F(OpeningTest, BarsStandEvery40AcrossTheOpening) {
  for (int pattern : {4, 16, 36}) {
    SCOPED_TRACE(pattern);
    Reset();
    Draw(Fitting(980, 1220, 2, pattern));
    EXPECT_EQ(PlumbsFrom(kTop - 20, kBottom + 20), (std::vector<int>{1020, 1060, 1100, 1140, 1180}));
  }
}

// The pocket stands beside the end where the plan puts the box: the smaller x (y along y) for
// the first two patterns of each group, the larger for the last two; face 1 shows the smaller x
// on its left, face 2 the smaller y, faces 3 and 4 the larger.
TEST_F(OpeningTest, APocketStandsBesideTheWindowBySideAndFace) {
  struct Case {
    int face, pattern;
    int outer;  // face x of the pocket's outer edge
  };
  for (const Case c : {Case{3, 5, 1980 + 460}, Case{3, 7, 1020 - 460}, Case{1, 5, 1020 - 460},
                       Case{1, 7, 1980 + 460}, Case{2, 29, 1020 - 460}, Case{4, 31, 1020 - 460},
                       Case{1, 6, 1020 - 460}, Case{3, 8, 1020 - 460}, Case{2, 18, 1020 - 460},
                       Case{4, 20, 1020 - 460}}) {
    SCOPED_TRACE(c.face * 100 + c.pattern);
    Reset();
    G.FaceNumber = static_cast<int16_t>(c.face);
    Draw(Element(FacingEnds(c.face), 2, c.pattern));
    const auto plumbs = PlumbsFrom(kTop, kBottom);
    EXPECT_EQ(std::count(plumbs.begin(), plumbs.end(), c.outer), 1);
  }
}

TEST_F(OpeningTest, PocketSlatsRunEvery40UpToTheFirstNotAbove80FromTheFoot) {
  // An opening 400 tenths high: 758 mm; the box at the smaller x, the pocket on the left.
  Draw(Fitting(1000, 2000, 2, 6, 758));
  const int t = Lines().front()[2];
  std::vector<int> slats;
  for (const Seg& s : Lines())
    if (s[2] == s[5] && s[0] == 1020 - 460 + 40 && s[3] == 1020 - 40) slats.push_back(s[2] - t);
  // The pocket's own rails at T + 40 and B - 40 run to the window; the slats stop short of it.
  EXPECT_EQ(slats, (std::vector<int>{80, 120, 160, 200, 240, 280, 320}));
}

// ---------------------------------------------------------------------------------------------
// Registered outlines

const common::FittingShapeSegment kFrame{0, 0, 100, 200};
const common::FittingShapeSegment kMullion{50, 0, 50, 200};
const common::FittingShapeSegment kSill{0, 200, 100, 200};

TEST_F(OpeningTest, ANegativeFittingHeightAsksForTheRegisteredOutline) {
  WriteLibrary({{12, QStringLiteral("TWELVE"), {kFrame, kMullion, kSill}}});
  Draw(Fitting(1000, 2000, 6, 12, -1100));
  const int d = kDepth;
  // Centred on the frame and scaled to the opening 1020..1980 x 4873..5453.
  EXPECT_EQ(Lines(), (std::vector<Seg>{{1500, d, kTop, 1500, d, kBottom, 10},
                                       {1020, d, kBottom, 1980, d, kBottom, 10}}));
  EXPECT_EQ(BaseRows().size(), 1u);
  Reset();
  Draw(Fitting(1000, 2000, 6, 12, 1100));
  EXPECT_EQ(Lines().size(), 8u);  // the built-in fixed window
}

TEST_F(OpeningTest, AFrameSegmentLandsOnTheOpeningsEdge) {
  // (0, 200)-(100, 200) is the foot; a line along the frame's top would not be in use (y2 0),
  // so the top is tried with a frame whose top is at 10.
  WriteLibrary({{12, QStringLiteral("TWELVE"), {{0, 10, 100, 210}, {0, 10, 100, 10}}}});
  Draw(Fitting(1000, 2000, 6, 12, -1100));
  EXPECT_EQ(Lines(), (std::vector<Seg>{{1020, kDepth, kTop, 1980, kDepth, kTop, 10}}));
}

TEST_F(OpeningTest, OutlinesThatGiveNothingStillLeaveTheBasePiece) {
  struct Case {
    const char* name;
    std::vector<common::FittingShapeSegment> shape;
    size_t records;  // 0: the whole library; 1000: no library at all
  };
  for (const Case& c : {Case{"frame only", {kFrame}, 0},
                        Case{"flat frame", {{0, 10, 100, 10}, kMullion}, 0},
                        Case{"upright frame", {{50, 0, 50, 200}, kSill}, 0},
                        Case{"library of 4 records", {kFrame, kMullion}, 4},
                        Case{"no library", {kFrame, kMullion}, 1000}}) {
    SCOPED_TRACE(c.name);
    Reset();
    if (platform::FileExists(Library())) platform::DeleteFile(Library());
    if (c.records != 1000) WriteLibrary({{12, QStringLiteral("TWELVE"), c.shape}}, c.records);
    Draw(Fitting(1000, 2000, 6, 12, -1100));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(BaseRows().size(), 1u);
    EXPECT_EQ(platform::FileExists(Library()), c.records != 1000);
  }
}

TEST_F(OpeningTest, ARecordPastTheLibrarysEndHoldsNoSegment) {
  // Kind 12's first record is 67: a library of 67 records holds only it.
  WriteLibrary({{12, QStringLiteral("TWELVE"), {kFrame, kMullion}}}, 67);
  Draw(Fitting(1000, 2000, 6, 12, -1100));
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(OpeningTest, AJoinedOutlineSpansItsPattern44Neighbours) {
  WriteLibrary({{85, QStringLiteral("RUN"), {kFrame, kSill}}});
  const int a = Fitting(1000, 2000, 6, 44), b = Fitting(2000, 3000, 6, 85),
            c = Fitting(3000, 4000, 6, 44);
  // A neighbour in another direction or far off is not taken in.
  Element({4000, 2000, 4000, 3000}, 6, 44);
  Fitting(500, 900, 6, 44);
  for (int r : {a, b, c}) Draw(r);
  const int d = kDepth;
  EXPECT_EQ(Lines(), (std::vector<Seg>{{1000, d, kBottom, 4000, d, kBottom, 10}}));
  EXPECT_EQ(BaseRows(), (std::vector<std::array<int, 5>>{{1000, d, 4000, d, 5886}}));
}

TEST_F(OpeningTest, AJoinedOutlineBelowTheFloorLineLeavesBaseStubs) {
  WriteLibrary({{85, QStringLiteral("RUN"), {kFrame, kSill}}});
  Fitting(1000, 2000, 6, 44, 2000);
  Draw(Fitting(2000, 3000, 6, 85, 2000));
  const int d = kDepth;
  EXPECT_EQ(BaseRows(), (std::vector<std::array<int, 5>>{{1000, d, 1020, d + 20, 5886},
                                                         {2980, d - 20, 3000, d, 5886}}));
  // Upstairs, nothing for the base line.
  Reset();
  G.FloorIndex = 2;
  Element({2000, 2000, 3000, 2000}, 6, 85, 2000, 1800, 2);
  Draw(1, 2);
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(G.BaseSegmentCount, 1);
}

TEST_F(OpeningTest, SlantedRunsJoinOnlyAlongTheSameSlope) {
  WriteLibrary({{85, QStringLiteral("RUN"), {kFrame, kSill}}});
  Element({1000, 2000, 2000, 2500}, 6, 44);   // slope 0.5, continues the run
  Element({3000, 3000, 4000, 3560}, 6, 44);   // slope 0.56, does not
  Draw(Element({2000, 2500, 3000, 3000}, 6, 85));
  // Face ends from plan x 1000 to 3000, depths 9000 and 8000.
  ASSERT_EQ(BaseRows().size(), 1u);
  EXPECT_EQ(BaseRows()[0], (std::array<int, 5>{1000, 9000, 3000, 8000, 5886}));
}

// ---------------------------------------------------------------------------------------------
// Bay windows

TEST_F(OpeningTest, ABayWallBorrowsTheHeightsOfATouchingBayWindow) {
  Element({1000, 2000, 2000, 2000}, 301, 0, 0, 0);
  Element({2000, 2000, 3000, 2000}, 302, 2);
  BayPass();
  const int top = kTop - 30, foot = kBottom + 50;
  EXPECT_EQ(LevelsAt(top), (std::vector<std::array<int, 2>>{{1000, 2000}, {2000, 3000}}));
  EXPECT_EQ(LevelsAt(foot), (std::vector<std::array<int, 2>>{{1000, 2000}, {2000, 3000}}));
  EXPECT_EQ(PlumbsFrom(top, foot), (std::vector<int>{1000, 2000, 2000, 3000}));
  EXPECT_EQ(G.F.SurfaceCount, 3);
  // The window's sliding drawing inside its frame, and no base piece from the pass.
  EXPECT_EQ(PlumbsFrom(kTop + 20, kBottom - 20), (std::vector<int>{2040, 2500, 2960}));
  EXPECT_EQ(G.BaseSegmentCount, 1);
  EXPECT_EQ(G.BayPass, 0);
}

// 301 -> 301 -> 302: the first wall reaches the window through the second, in whatever order
// the three are listed (one pass in the rows' order reached it only with the second wall listed
// between the first and the window: a wall drawn whole under a bay's window adds its pieces at
// the floor's end).
TEST_F(OpeningTest, TheLenderChainReachesTheWindowInEveryOrder) {
  const std::array<std::array<int, 4>, 3> chain = {
      {{1000, 2000, 2000, 2000}, {2000, 2000, 3000, 2000}, {3000, 2000, 4000, 2000}}};
  std::array<size_t, 3> order = {0, 1, 2};
  do {
    SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    Reset();
    for (const size_t k : order) {
      if (k == 2) {
        Element(chain[k], 302, 2);
      } else {
        Element(chain[k], 301, 0, 0, 0);
      }
    }
    BayPass();
    auto frames = LevelsAt(kTop - 30);
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<std::array<int, 2>>{{1000, 2000}, {2000, 3000}, {3000, 4000}}));
  } while (std::next_permutation(order.begin(), order.end()));
  // A wall alone has no lender and is not drawn.
  Reset();
  Element({1000, 2000, 2000, 2000}, 301, 0, 0, 0);
  Element({2100, 2000, 3000, 2000}, 302, 2);
  BayPass();
  EXPECT_EQ(LevelsAt(kTop - 30), (std::vector<std::array<int, 2>>{{2100, 3000}}));
}

TEST_F(OpeningTest, BayColumnsGiveOnePlumbLine) {
  for (int word : {303, 314, 317}) {
    SCOPED_TRACE(word);
    Reset();
    Element({2000, 2000, 3000, 2000}, 302, 2);
    Element({3000, 2000, 3000, 2000}, word, 120, 120, 0);
    BayPass();
    const auto lines = Lines();
    int at3000 = 0;
    for (const Seg& s : lines) at3000 += s[0] == 3000 && s[3] == 3000 ? 1 : 0;
    EXPECT_EQ(at3000, 2);  // the window frame's side and the column
    EXPECT_EQ(G.F.SurfaceCount, 2);  // the window's frame only
  }
}

TEST_F(OpeningTest, EachBayElementIsDrawnOnceAtItsOwnEnds) {
  for (int k = 0; k < 5; ++k) Element({1000 + 500 * k, 2000, 1500 + 500 * k, 2000}, 306, 6);
  // Too narrow, and a waist wall: neither is drawn by this pass.
  Element({4000, 2000, 4029, 2000}, 306, 6);
  Element({5000, 2000, 6000, 2000}, 318, 0, 1100, 1800);
  BayPass();
  std::vector<std::array<int, 2>> frames;
  for (int k = 0; k < 5; ++k) frames.push_back({1000 + 500 * k, 1500 + 500 * k});
  EXPECT_EQ(LevelsAt(kTop - 30), frames);
  EXPECT_EQ(G.F.SurfaceCount, 6);
}

}  // namespace
}  // namespace elevation_test

// Doors, windows and bay windows of the bird's-eye model. One fitting at a time along +x from
// (0, 0), without walls, at module 960 so that a millimetre of height is one tenth: wall 105
// gives T = 105 and t = 70, the inner ends S = 70 and E = L - 70, u = (20, 0); an opening of
// head H2 and height H1 lies from -(H2 + 30) down by H1.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/files/symbol_library_writer.h"
#include "tests/plan/birds_eye/birds_eye_model_fixture.h"

using namespace birds_eye_test;
using ralvik_test::AddElement;

namespace {

class FittingModel : public BirdsEyeModelTest {
 protected:
  FittingModel() {
    P.ModuleMm = 960;
    P.ProgramFolder = folder.path() + "/";
    top = -static_cast<int16_t>(std::lround(3000.0));  // storey 3000 mm
  }
  // One fitting (x1, 0)-(x2, 0) built alone; its edges.
  std::vector<Edge> One(int16_t kind, int length, int16_t f6, int16_t f7, int16_t f8) {
    AddElement(P, 1, kind, 0, 0, length, 0, f6, f7, f8);
    Build();
    return Edges();
  }
  // The fitting library: kind 1 a registered window (frame and a level line, and a line above
  // its frame), 2 empty, 3 a flat frame, 81 an entrance door with a half-width line.
  void WriteLibrary() {
    using S = common::FittingShapeSegment;
    std::vector<common::FittingDefinition> defs = {
        {1, QStringLiteral("窓"), {S{0, 20, 100, 220}, S{0, 120, 100, 120}, S{0, 10, 100, 10}}},
        {3, QStringLiteral("平"), {S{0, 50, 100, 50}, S{0, 60, 100, 60}}},
        {81, QStringLiteral("玄関"), {S{0, 0, 100, 200}, S{0, 100, 50, 100}}},
    };
    common::WriteLibraryFile(P.ProgramFolder + "MUTGDAT.X",
                             common::FittingShapeLibraryRecords(defs));
  }
  QTemporaryDir folder;
  int16_t top;
};

TEST_F(FittingModel, AWindowWithoutHeightsIs1787HighUnderA30mmHead) {
  const std::vector<Edge> e = One(common::kFixedWindow, 1920, 0, 0, 0);
  // Head -(1787 + 30) = -1817, sill -1817 + 1787 = -30; the inner frame 20 inside.
  ASSERT_EQ(e.size(), 8u + 2 + 6);
  const std::vector<Edge> frames = {
      {70, -1817, 0, 1850, -1817, 0, 1}, {1850, -1817, 0, 1850, -30, 0, 1},
      {70, -30, 0, 1850, -30, 0, 1},     {70, -1817, 0, 70, -30, 0, 1},
      {90, -1797, 0, 1830, -1797, 0, 1}, {1830, -1797, 0, 1830, -50, 0, 1},
      {90, -50, 0, 1830, -50, 0, 1},     {90, -1797, 0, 90, -50, 0, 1}};
  EXPECT_EQ(std::vector<Edge>(e.begin(), e.begin() + 8), frames);
  // The surround: the sill on both faces (field 7 = 0 < 1750), then the floor, head and top.
  EXPECT_EQ(e[8], (Edge{70, -30, -70, 1850, -30, -70, 1}));
  EXPECT_EQ(e[9], (Edge{70, -30, 70, 1850, -30, 70, 1}));
  EXPECT_EQ(e[10], (Edge{70, 0, -70, 1850, 0, -70, 1}));
  EXPECT_EQ(e[15], (Edge{70, -3000, 70, 1850, -3000, 70, 1}));
  // The wall above the opening, on each face: from t before Ps to t past Pe.
  ASSERT_EQ(FaceCount(), 2 + 2);
  EXPECT_EQ(Faces()[0], (FaceRows{{{0, -3000, -70}, {1920, -3000, -70}, {1920, -1817, -70},
                                   {0, -1817, -70}}}));
  EXPECT_EQ(P.PlanElements(7, 1, 1), 0) << "the plan is not changed";
}

struct CountCase {
  const char* name;
  int16_t kind, f6, f7, f8;
  int length;
  size_t edges;
};

TEST_F(FittingModel, EveryKindDrawsItsOwnParts) {
  // Surround: 6 edges, 8 with the sill (field 7 < 1750).
  const CountCase cases[] = {
      {"door 2180: frame and leaf", 4, 0, 2180, 2180, 1920, 8 + 6},
      {"door 2181: and a transom", 4, 0, 2181, 2181, 1920, 12 + 6},
      {"sliding 2181: one tier", 2, 0, 2181, 2181, 1920, 4 + 12 + 6},
      {"sliding 2182: two tiers", 2, 0, 2182, 2182, 1920, 4 + 12 + 12 + 6},
      {"sliding, 3 leaves", 2, 3000, 1800, 2000, 1920, 4 + 16 + 6},
      {"sliding, 4 leaves", 2, 4000, 1800, 2000, 1920, 4 + 21 + 6},
      {"shutter 300: 4 slats", 7, 0, 300, 2000, 1920, 8 + 4 + 8},
      {"fixed window", 6, 0, 900, 2000, 1920, 8 + 8},
      {"folding door", 11, 0, 2000, 2000, 1920, 8 + 6},
      // A leaf frame 600 high (H1 640): 8 panels; inner length 520: one column a leaf.
      {"panel door 520", 4, 2, 640, 2000, 660, 4 + 8 + 2 * 8 * 4 + 8},
      {"panel door 521", 4, 2, 640, 2000, 661, 4 + 8 + 4 * 8 * 4 + 8},
  };
  for (const CountCase& c : cases) {
    plan::PlanProgram Q{ui};
    plan::SetStartupValues(Q, "/tmp/");
    Q.ModuleMm = 960;
    AddElement(Q, 1, c.kind, 0, 0, c.length, 0, c.f6, c.f7, c.f8);
    plan::BirdsEyeModelBuild(Q);
    EXPECT_EQ(static_cast<size_t>(Q.ViewSettings(1, 1) - 1), c.edges) << c.name;
  }
  for (int digit = 0; digit <= 9; ++digit) {
    plan::PlanProgram Q{ui};
    plan::SetStartupValues(Q, "/tmp/");
    AddElement(Q, 1, 2, 0, 0, 1920, 0, static_cast<int16_t>(1000 * digit), 1800, 2000);
    plan::BirdsEyeModelBuild(Q);
    const int leaves = digit == 3 || digit == 4 ? digit : 2;
    const int own = leaves == 3 ? 16 : leaves == 4 ? 21 : 12;
    EXPECT_EQ(Q.ViewSettings(1, 1) - 1, 4 + own + 6) << digit;
  }
}

TEST_F(FittingModel, TheLeavesOfATwoLeafSlidingDoorInThePartsOrder) {
  const std::vector<Edge> e = One(common::kSlidingDoor, 1920, 0, 1800, 2000);
  // T = -2030, B = -230; h = (890, 0); the meeting line at 960, its partner at 980.
  const std::vector<Edge> leaves = {
      {70, -2030, 0, 1850, -2030, 0, 1},  {1850, -2030, 0, 1850, -230, 0, 1},
      {70, -230, 0, 1850, -230, 0, 1},    {70, -2030, 0, 70, -230, 0, 1},
      {90, -2010, 0, 90, -265, 0, 1},     {1830, -2010, 0, 1830, -265, 0, 1},
      {960, -230, 0, 960, -2030, 0, 1},   {980, -265, 0, 980, -2010, 0, 1},
      {980, -2010, 0, 1830, -2010, 0, 1}, {90, -2010, 0, 960, -2010, 0, 1},
      {90, -265, 0, 960, -265, 0, 1},     {980, -265, 0, 1830, -265, 0, 1}};
  EXPECT_EQ(std::vector<Edge>(e.begin() + 4, e.begin() + 16), leaves);
}

TEST_F(FittingModel, PanelsAre47HighInALeafFrameOf600) {
  const std::vector<Edge> e = One(common::kSwingDoor, 660, 2, 640, 2000);
  // T = -2030, B = -1390; T' = -2010, B' = -1410; the first leaf's column from S + 2u = 110 to
  // M - 1.5u = 330 - 30 = 300; panels from -1980, 47 high, 20 apart.
  EXPECT_EQ(e[12], (Edge{110, -1980, 0, 300, -1980, 0, 1}));
  EXPECT_EQ(e[14], (Edge{110, -1933, 0, 300, -1933, 0, 1}));
  EXPECT_EQ(e[16], (Edge{110, -1913, 0, 300, -1913, 0, 1}));
}

TEST_F(FittingModel, ASingleSlidingDoorFillsTheHalfItsCodeNames) {
  // Inner length 1780, h = 890: code 0 fills the second half, code 10000 the first.
  EXPECT_EQ(One(5, 1920, 0, 2000, 2000)[0], (Edge{960, -2030, 0, 1850, -2030, 0, 1}));
  plan::PlanProgram Q{ui};
  plan::SetStartupValues(Q, "/tmp/");
  Q.ModuleMm = 960;
  AddElement(Q, 1, 5, 0, 0, 1920, 0, 10000, 2000, 2000);
  const Edge first = BuildLaidDown(Q).edges.at(0);
  EXPECT_EQ(first[0], 70);
  EXPECT_EQ(first[3], 960);
}

TEST_F(FittingModel, AShuttersLastSlatIsTheFirstAtOrBelowItsBottomLess61) {
  const std::vector<Edge> e = One(7, 1920, 0, 300, 2000);
  // T = -2030, B = -1730: slats at -1950, -1890, -1830, -1770 (>= B - 61 = -1791: last).
  for (int n = 0; n < 4; ++n) EXPECT_EQ(e[8 + n][1], -2030 + 20 + 60 * (n + 1)) << n;
  EXPECT_EQ(e[12][1], -1730) << "the sill follows";
}

TEST_F(FittingModel, AnEntranceDoorTakesInItsSideLightAndItsMirror) {
  WriteLibrary();
  // Door 81 alone: frame 100 x 200 centred (50, 100); the line (0,100)-(50,100) becomes
  // (-50, 0)-(0, 0), stretched by 1780 / 100 about the middle 960: 70 to 960, at mid-height.
  AddElement(P, 1, 4, 0, 0, 1920, 0, 81, 2000, 2000);
  Build();
  // Head -2030, bottom -30: the middle -1030.
  EXPECT_EQ(Edges()[0], (Edge{70, -1030, 0, 960, -1030, 0, 1}));
  EXPECT_EQ(EdgeCount(), 1 + 6);

  // A side light (pattern 44) continuing it: inner length 2260 about 1200; its hundreds
  // digit 1 mirrors the outline.
  AddElement(P, 1, 6, 1920, 0, 2400, 0, 144, 2000, 2000);
  Build();
  EXPECT_EQ(Edges()[0], (Edge{1200, -1030, 0, 2330, -1030, 0, 1}));
  EXPECT_EQ(Edges()[1], (Edge{70, 0, -70, 2330, 0, -70, 1})) << "the surround widens";
  EXPECT_EQ(EdgeCount(), 1 + 6) << "the light adds nothing of its own";
  EXPECT_EQ(FaceCount(), 2 + 2) << "door and light are one run";
}

TEST_F(FittingModel, ASideLightAloneAddsNothingButStaysInTheRuns) {
  One(6, 1920, 44, 900, 2000);
  EXPECT_EQ(EdgeCount(), 0);
  EXPECT_EQ(FaceCount(), 2);
}

TEST_F(FittingModel, RegisteredOutlines) {
  WriteLibrary();
  struct Case {
    const char* name;
    int16_t pattern;
    int outline;
  };
  // Kind 1 keeps its level line and drops the one above its frame; 2 is empty; 3 is flat.
  const Case cases[] = {{"window", 1, 1}, {"empty group", 2, 0}, {"flat frame", 3, 0}};
  for (const Case& c : cases) {
    plan::PlanProgram Q{ui};
    plan::SetStartupValues(Q, "/tmp/");
    Q.ModuleMm = 960;
    Q.ProgramFolder = P.ProgramFolder;
    AddElement(Q, 1, 6, 0, 0, 1920, 0, c.pattern, -900, -2000);
    const LaidDown laid = BuildLaidDown(Q);
    // Every registered fitting has its sill: 8 surround edges.
    EXPECT_EQ(Q.ViewSettings(1, 1) - 1, c.outline + 8) << c.name;
    if (c.outline == 1) {
      // Frame 100 x 200 about (50, 120); the line at 120 lies on the middle: -1580.
      EXPECT_EQ(laid.edges.at(0), (Edge{70, -1580, 0, 1850, -1580, 0, 1}));
    }
  }
}

TEST_F(FittingModel, AMissingLibraryGivesNoOutlineAndIsNotCreated) {
  One(6, 1920, 1, -900, -2000);
  EXPECT_EQ(EdgeCount(), 8);
  EXPECT_FALSE(QFile::exists(P.ProgramFolder + "MUTGDAT.X"));
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(FittingModel, ASlidingDoorSetApartHidesByItsOwnFace) {
  // Alone: one face over the opening, no surround.
  One(common::kSlidingDoor, 1920, 10000, 1800, 2000);
  EXPECT_EQ(EdgeCount(), 4 + 12);
  ASSERT_EQ(FaceCount(), 1) << "not in the wall runs";
  EXPECT_EQ(Faces()[0], (FaceRows{{{0, -2030, 0}, {1920, -2030, 0}, {1920, -230, 0},
                                   {0, -230, 0}}}));

  // Touched by a wall at its end: the full storey, the surround and the top over it.
  plan::PlanProgram Q{ui};
  plan::SetStartupValues(Q, "/tmp/");
  Q.ModuleMm = 960;
  AddElement(Q, 1, 2, 0, 0, 1920, 0, 10000, 1800, 2000);
  AddElement(Q, 1, 1, 1925, 0, 3840, 0);
  const std::vector<FaceRows> faces = BuildLaidDown(Q).faces;
  ASSERT_GE(faces.size(), 4u);
  EXPECT_EQ(faces[0][0][1], -3000);
  EXPECT_EQ(faces[0][2][1], 0);
  EXPECT_EQ(faces[3][0][0], 0) << "the top face starts t before Ps";
  EXPECT_EQ(faces[3][0][2], -70);
  EXPECT_EQ(faces[3][2][2], 70);
  EXPECT_EQ(Q.ViewSettings(1, 2) - 1, 1 + 2 + 1 + 2) << "and the wall's run";
}

// A sash with its inner shoji (the pair code on both, the shoji 40 inside, no height, as the
// plan input places it) from 960 to 1920 in a wall from 0 to 2880, the wall drawn every way a
// newcomer draws it, each listed before the openings and after them. The sash stands in its
// wall in every form: the wall around it and over it as around a window, and the wall's run
// taken on over it. The shoji stands apart: a face over its own opening and nothing more.
TEST_F(FittingModel, ASashStandsInItsWallHoweverTheWallIsDrawnItsShojiApart) {
  struct Form {
    const char* name;
    std::vector<std::array<int, 4>> walls;
  };
  const Form forms[] = {
      {"whole", {{0, 0, 2880, 0}}},
      {"whole, drawn back", {{2880, 0, 0, 0}}},
      {"in pieces", {{0, 0, 960, 0}, {1920, 0, 2880, 0}}},
      {"in pieces, drawn back", {{960, 0, 0, 0}, {2880, 0, 1920, 0}}},
      {"by module", {{0, 0, 960, 0}, {960, 0, 1920, 0}, {1920, 0, 2880, 0}}},
      {"by module, every other first", {{0, 0, 960, 0}, {1920, 0, 2880, 0}, {960, 0, 1920, 0}}},
      {"by module, drawn back", {{2880, 0, 1920, 0}, {1920, 0, 960, 0}, {960, 0, 0, 0}}},
  };
  // The sash, a window: head 2000 + 30 mm, 900 high: h -2030 to -1130. Its surround (sill and
  // head) lies between its ends pulled in by t (1030 and 1850) on the wall's faces at w = 70
  // either side; the wall over it from its ends up to the storey top (-3000) on both faces.
  const Edge sashEdges[] = {
      {1030, -1130, -70, 1850, -1130, -70, 1}, {1030, -1130, 70, 1850, -1130, 70, 1},
      {1030, -2030, -70, 1850, -2030, -70, 1}, {1030, -2030, 70, 1850, -2030, 70, 1}};
  const FaceRows sashFaces[] = {
      {{{960, -3000, -70}, {1920, -3000, -70}, {1920, -2030, -70}, {960, -2030, -70}}},
      {{{960, -3000, 70}, {1920, -3000, 70}, {1920, -2030, 70}, {960, -2030, 70}}}};
  // The run of the wall, the sash in it: from t before 0 to t past 2880, storey top to 30 below
  // the floor line.
  const FaceRows run{{{-70, -3000, 0}, {2950, -3000, 0}, {2950, 30, 0}, {-70, 30, 0}}};
  // The shoji, 1787 mm high under a 30 mm head: h -1817 to -30, on its own line y = 40.
  const FaceRows shoji{{{960, -1817, 40}, {1920, -1817, 40}, {1920, -30, 40}, {960, -30, 40}}};
  for (const Form& form : forms)
    for (const bool wallsFirst : {true, false}) {
      SCOPED_TRACE(std::string(form.name) + (wallsFirst ? ", walls first" : ", walls last"));
      plan::PlanProgram Q{ui};
      plan::SetStartupValues(Q, "/tmp/");
      Q.ModuleMm = 960;
      const auto walls = [&] {
        for (const auto& w : form.walls) AddElement(Q, 1, 1, w[0], w[1], w[2], w[3]);
      };
      if (wallsFirst) walls();
      AddElement(Q, 1, 2, 960, 0, 1920, 0, 12002, 900, 2000);
      AddElement(Q, 1, 2, 960, 40, 1920, 40, 22002, 0, 0);
      if (!wallsFirst) walls();
      BuildLaidDown(Q);
      const std::vector<Edge> edges = TableEdges(Q);
      const std::vector<FaceRows> faces = TableFaces(Q);
      const auto has = [](const auto& list, const auto& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
      };
      for (const Edge& e : sashEdges) EXPECT_TRUE(has(edges, e)) << e[0] << " " << e[1] << " " << e[2];
      for (const FaceRows& f : sashFaces) EXPECT_TRUE(has(faces, f)) << f[0][2];
      EXPECT_TRUE(has(faces, run));
      EXPECT_TRUE(has(faces, shoji));
      // Nothing of a wall round the shoji: no edge or face off the wall's faces (y -70, 70)
      // but on its own line.
      const auto onAFace = [](int y) { return y == 0 || y == 40 || std::abs(y) == 70; };
      for (const Edge& e : edges) EXPECT_TRUE(onAFace(e[2]) && onAFace(e[5])) << e[0] << " " << e[2];
      for (const FaceRows& f : faces)
        for (const auto& v : f) EXPECT_TRUE(onAFace(v[2])) << v[0] << " " << v[2];
    }
}

TEST_F(FittingModel, ACoincidingFittingAddsNothingAndSaysNothing) {
  AddElement(P, 1, 6, 500, 500, 500, 500, 0, 900, 2000);
  Build();
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(EdgeCount(), 0);
  EXPECT_TRUE(ui.boxes().empty());
}

// Every kind of fitting in one wall line, and a bay window, to look at.
TEST_F(FittingModel, ARowOfFittingsToLookAt) {
  WriteLibrary();
  const int16_t rows[][4] = {{6, 0, 900, 1800},    {4, 2, 2000, 2000},  {2, 0, 2182, 2182},
                             {2, 4000, 1800, 2000}, {7, 0, 1200, 2000}, {5, 0, 2000, 2000},
                             {4, 81, 2000, 2000},   {6, 1, -900, -1800}};
  int x = 0;
  for (const auto& r : rows) {
    AddElement(P, 1, 1, x, 0, x + 480, 0);
    AddElement(P, 1, r[0], x + 480, 0, x + 1440, 0, r[1], r[2], r[3]);
    x += 1440;
  }
  AddElement(P, 1, 1, x, 0, x + 480, 0);
  AddElement(P, 1, 301, 0, 960, 0, 1440);
  AddElement(P, 1, 306, 0, 1440, 960, 1440, 0, 900, 1000);
  AddElement(P, 1, 301, 960, 1440, 960, 960);
  Build();
  EXPECT_EQ(P.DrawingCode, 3);
  SavePicture(P, "b7_b8_fittings");
}

class BayModel : public FittingModel {};

TEST_F(BayModel, SideWallsTakeTheirBaysHeightsAndAreBuilt) {
  // A bay window: its fixed window 900 / 1800 and two side walls without heights.
  AddElement(P, 1, 301, 0, -480, 0, 0);
  AddElement(P, 1, 306, 0, 0, 960, 0, 0, 900, 1800);
  AddElement(P, 1, 301, 960, 0, 960, -480);
  Build();
  // The side walls take the window's heights in the build's own copy of the plan: the plan
  // keeps them as drawn, without heights, and each build finds them again.
  for (int i : {1, 3}) {
    EXPECT_EQ(P.PlanElements(7, 1, i), 0) << i;
    EXPECT_EQ(P.PlanElements(8, 1, i), 0) << i;
  }
  // Each wall: 2 flats and 2 verticals from 30 above the head (-1830 - 30) to 50 below the
  // sill (-930 + 50); the window the same 4 and its two frames, no surround, no faces.
  ASSERT_EQ(EdgeCount(), 4 + 4 + 8 + 4);
  EXPECT_EQ(Edges()[0], (Edge{0, -1860, -480, 0, -1860, 0, 1}));
  EXPECT_EQ(Edges()[1], (Edge{0, -880, -480, 0, -880, 0, 1}));
  EXPECT_EQ(FaceCount(), 0);
}

TEST_F(BayModel, ALoneBayWallWithoutHeightsAddsNothing) {
  AddElement(P, 1, 301, 0, 0, 960, 0);
  AddElement(P, 1, 318, 2000, 0, 2960, 0, 0, 900, 1800);  // a bay waist wall: skipped
  Build();
  EXPECT_EQ(EdgeCount(), 0);
  EXPECT_EQ(P.PlanElements(7, 1, 1), 0);
}

TEST_F(BayModel, ABayColumnIsOneVerticalEdge) {
  AddElement(P, 1, 303, 500, 500, 0, 0, 105, 900, 1800);
  Build();
  ASSERT_EQ(EdgeCount(), 1);
  EXPECT_EQ(Edges()[0], (Edge{500, -1860, 500, 500, -880, 500, 1}));
}

}  // namespace

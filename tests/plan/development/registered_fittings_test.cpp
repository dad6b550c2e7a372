// Fittings drawn from the registered shapes of a small fitting library the tests write:
// centring and scaling into the opening, lines above the frame, empty entries, frames without
// lines or without width; the composite fitting's partners; the bay-window pass.
#include <gtest/gtest.h>

#include <QFile>

#include "common/files/symbol_library_writer.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/development/fitting_openings.h"
#include "plan/development/form_tenk.h"
#include "plan/shell/mode_forms.h"
#include "tests/plan/development/fitting_face_fixture.h"

namespace plan {
namespace {

using common::FittingShapeSegment;
using ralvik_test::AddElement;
using ralvik_test::Seg;

class RegisteredFittings : public ralvik_test::FittingFace {
 protected:
  QString Library() const { return P.ProgramFolder + common::kFittingShapeLibraryFile; }

  void WriteLibrary(const std::vector<common::FittingDefinition>& fittings) {
    common::WriteLibraryFile(Library(), common::FittingShapeLibraryRecords(fittings));
  }

  // An opening of the shape's own width: 100 tenths across, z 3000 .. 3200 (2 per shape unit
  // of a frame 100 high), about the middle (1050, 500).
  void ParallelOpening() {
    B.ElementX1 = 1000, B.ElementX2 = 1100, B.ElementY1 = B.ElementY2 = 500;
    B.ElementDX = 100, B.ElementDY = 0, B.ElementLength = 100;
    B.OpeningWidth = 100;
    B.OpeningTop = 3000, B.OpeningBottom = 3200;
  }
};

const FittingShapeSegment kFrame{0, 0, 100, 100};

TEST_F(RegisteredFittings, ParallelKeepsWidthAndTheMiddleDepth) {
  WriteLibrary({{7, "", {kFrame, {10, 50, 90, 50}, {90, 20, 10, 80}}}});
  ParallelOpening();
  B.ElementParam = 1007;
  DrawRegisteredFitting(P);
  const std::vector<Seg> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Seg{1010, 3100, 1090, 3100}));
  // Ordered from the left: the ends exchanged with their z.
  EXPECT_EQ(rows[1], (Seg{1010, 3160, 1090, 3040}));
  EXPECT_EQ(Depths(1), (std::vector<int16_t>{500, 500}));
  EXPECT_EQ(B.FaceSegments(7, 1), 10);
}

TEST_F(RegisteredFittings, ObliqueIsNarrowerAndItsDepthFollowsTheShape) {
  WriteLibrary({{7, "", {kFrame, {10, 50, 90, 50}}}});
  ParallelOpening();
  B.ElementDX = 60, B.ElementDY = 80;  // length 100
  B.ElementParam = 7;
  DrawRegisteredFitting(P);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0], (Seg{1026, 3100, 1074, 3100}));
  EXPECT_EQ(Depths(1), (std::vector<int16_t>{468, 532}));
}

TEST_F(RegisteredFittings, LinesAboveTheFrameAndEmptyEntries) {
  // The frame 100 .. 300 in y; one line wholly above it, one reaching into it, an empty entry
  // between lines of one record.
  WriteLibrary({{9, "", {{0, 100, 100, 300}, {0, 20, 50, 80}, {0, 0, 0, 0}, {0, 50, 100, 150},
                         {5, 5, 5, -3}, {0, 250, 100, 250}}}});
  ParallelOpening();
  B.ElementParam = 9;
  DrawRegisteredFitting(P);
  const std::vector<Seg> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Seg{1000, 2950, 1100, 3050}));  // drawn whole, above the opening too
  EXPECT_EQ(rows[1], (Seg{1000, 3150, 1100, 3150}));
}

TEST_F(RegisteredFittings, NothingWithoutLinesShapeOrLibrary) {
  ParallelOpening();
  B.ElementParam = 7;
  DrawRegisteredFitting(P);  // no library: nothing, and none is made
  EXPECT_FALSE(QFile::exists(Library()));
  WriteLibrary({{7, "", {kFrame}}, {8, "", {{50, 0, 50, 100}, {0, 10, 100, 10}}}});
  for (const int16_t param : {7, 8, 0, -7, 99}) {  // frame only, no width, out of range, none
    B.ElementParam = param;
    DrawRegisteredFitting(P);
  }
  EXPECT_TRUE(Rows().empty());
}

TEST_F(RegisteredFittings, ZeroWidthFrameLeavesTheFittingOutAndBuildsEveryFace) {
  WriteLibrary({{8, "", {{50, 0, 50, 100}, {0, 10, 100, 10}}}});
  AddBoxRoom();
  AddElement(P, 1, 6, 3000, 3000, 4000, 3000, 8, -1100, 2000);
  ShowPlanCanvas(P);
  ShowPalette(P, P.FormTenk());
  ui.Answer(platform::MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"),
            QStringLiteral("展開図新規作成"));
  ClickAt(3500, 4500);
  DevelopmentCommand(P);
  EXPECT_EQ(P.DrawingCode, 9);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(Items(f), ralvik_test::BoxRoomFace(f)) << "face " << f;
}

TEST_F(RegisteredFittings, NegativeHeightDrawsTheShapeInTheNarrowedOpening) {
  WriteLibrary({{80, "", {kFrame, {0, 50, 100, 50}}}});
  // Pattern 80 with a negative fitting height: the plain registered shape, no partners.
  DrawOpening(6, 80, -1800, 2000);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(B.OpeningWidth, 944);
  EXPECT_EQ(Rows()[0], (Seg{7228, 3650, 8172, 3650}));  // mz = (3175 + 4124) / 2 = 3649.5
}

// Composite fittings: B (pattern 85) between A and C (pattern 44), on face 3 (x as in the plan).
class CompositeFittings : public RegisteredFittings {
 protected:
  void SetUp() override {
    RegisteredFittings::SetUp();
    B.FaceNo = 3;
    WriteLibrary({{85, "", {kFrame, {0, 50, 100, 50}}}});
  }
  int Element(int x1, int y1, int x2, int y2, int16_t param) {
    return AddElement(P, 1, 6, x1, y1, x2, y2, param, 1800, 2000);
  }
  std::array<int16_t, 4> Span(int self) {
    int16_t sx = P.PlanElements(1, 1, self), sy = P.PlanElements(2, 1, self);
    int16_t ex = P.PlanElements(3, 1, self), ey = P.PlanElements(4, 1, self);
    FindPartnerFittings(P, self, sx, sy, ex, ey);
    return {sx, sy, ex, ey};
  }
};

TEST_F(CompositeFittings, HeadToTailPartnersWidenTheSpan) {
  Element(1000, 5000, 2000, 5000, 44);
  const int b = Element(2030, 5000, 3000, 5000, 85);
  Element(3030, 5010, 4000, 5010, 2044);
  EXPECT_EQ(Span(b), (std::array<int16_t, 4>{1000, 5000, 4000, 5010}));
  // Drawn: the span on face 3, narrowed by 20 at each end, scaled from the middle.
  B.ElementIndex = static_cast<int16_t>(b);
  B.ElementX1 = 2030, B.ElementX2 = 3000, B.ElementY1 = B.ElementY2 = 6000;
  DrawOpening(6, 85, 1800, 2000);
  EXPECT_EQ(B.ElementX1, 1020);
  EXPECT_EQ(B.ElementX2, 3980);
  EXPECT_EQ(B.OpeningWidth, 2960);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].x1, 1020);
  EXPECT_EQ(Rows()[0].x2, 3980);
}

TEST_F(CompositeFittings, PartnersAreTakenByDirectionOrientationAndSlope) {
  const int b = Element(2000, 5000, 3000, 5000, 85);
  Element(2000, 5000, 1000, 5000, 44);  // reversed: its start touches B's start
  Element(4000, 5000, 3000, 5000, 44);  // reversed: its end touches B's end
  Element(3000, 5000, 3000, 6000, 44);  // vertical, starting where B ends
  EXPECT_EQ(Span(b), (std::array<int16_t, 4>{2000, 5000, 3000, 5000}));

  const int o = Element(0, 0, 1000, 500, 85);  // slope 0.50
  Element(1000, 500, 2000, 1040, 44);           // 0.54: taken
  Element(-1000, -550, 0, 0, 44);               // 0.55: not
  EXPECT_EQ(Span(o), (std::array<int16_t, 4>{0, 0, 2000, 1040}));

  const int v = Element(5000, 0, 5000, 1000, 85);
  Element(5000, 1000, 5000, 2000, 0);  // not pattern 44
  Element(5000, 1000, 6000, 1000, 44);  // horizontal, starting where V ends
  Element(5000, -1000, 5000, 0, 44);
  EXPECT_EQ(Span(v), (std::array<int16_t, 4>{5000, -1000, 5000, 1000}));
}

TEST_F(CompositeFittings, WithoutPartnersItsOwnLineLessFortyAndTheChainFollowsListOrder) {
  const int b = Element(2000, 5000, 3000, 5000, 85);
  B.ElementIndex = static_cast<int16_t>(b);
  B.ElementX1 = 2000, B.ElementX2 = 3000, B.ElementY1 = B.ElementY2 = 6000;
  DrawOpening(6, 85, 1800, 2000);
  EXPECT_EQ(B.OpeningWidth, 960);

  // C2 continues C1, which continues B; C2 comes first in the list, so it is passed over.
  Element(4000, 5000, 5000, 5000, 44);
  Element(3000, 5000, 4000, 5000, 44);
  EXPECT_EQ(Span(b), (std::array<int16_t, 4>{2000, 5000, 4000, 5000}));
}

// The bay-window pass on face 3, over rows of the face's wall list given in a chosen order.
class BayWindows : public RegisteredFittings {
 protected:
  void SetUp() override {
    RegisteredFittings::SetUp();
    B.FaceNo = 3;
  }
  int Bay(int16_t kind, int x1, int y1, int x2, int y2, int16_t f7 = 0, int16_t f8 = 0) {
    return AddElement(P, 1, kind, x1, y1, x2, y2, 0, f7, f8);
  }
  void Rows(std::initializer_list<int> elements) {
    for (const int e : elements) B.FaceWalls(5, B.FaceWallCount++) = static_cast<int16_t>(e);
  }
  using RegisteredFittings::Rows;
  // The top line of every recess, in order.
  std::vector<Seg> RecessTops() {
    std::vector<Seg> out;
    for (const Seg& s : Rows())
      if (s.z1 == 3145 && s.z2 == 3145) out.push_back(s);
    return out;
  }
};

TEST_F(BayWindows, RecessThenWindowNeighboursBorrowColumnOneLine) {
  const int window = Bay(306, 3000, 5000, 4000, 5000, 1100, 2000);  // T 3175, B 3755
  const int edgeOn = Bay(301, 4000, 5000, 4000, 5300);
  const int oblique = Bay(301, 2000, 5300, 3000, 5000);
  const int chained = Bay(301, 1000, 5300, 2000, 5300, 500, 0);  // one height: it searches
  const int waist = Bay(318, 4000, 5000, 4500, 5000);
  const int beyondWaist = Bay(301, 4500, 5000, 5500, 5000);
  const int column = Bay(303, 3000, 5000, 0, 0, 1100, 2000);
  const int roundColumn = Bay(312, 3500, 5000, 0, 0, 1100, 2000);
  Rows({chained, oblique, beyondWaist, waist, window, edgeOn, column, roundColumn});
  development::BayWindowPass(P);
  EXPECT_EQ(B.BayPassFlag, 0);
  const std::vector<Seg> rows = Rows();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(RecessTops(), (std::vector<Seg>{{1000, 3145, 2000, 3145},
                                            {2000, 3145, 3000, 3145},
                                            {4500, 3145, 5500, 3145},
                                            {3000, 3145, 4000, 3145}}));
  // The window's recess in order, then its frames inside it, then the bay column's line.
  EXPECT_EQ(rows[12], (Seg{3000, 3145, 4000, 3145}));
  EXPECT_EQ(rows[13], (Seg{3000, 3805, 4000, 3805}));
  EXPECT_EQ(rows[14], (Seg{3000, 3145, 3000, 3805}));
  EXPECT_EQ(rows[15], (Seg{4000, 3145, 4000, 3805}));
  EXPECT_EQ(rows[16], (Seg{3028, 3175, 3972, 3175}));
  EXPECT_EQ(rows[20], (Seg{3048, 3195, 3952, 3195}));
  EXPECT_EQ(rows[24], (Seg{3000, 3145, 3000, 3805}));
  // A recess hides what lies behind it: one panel each, at the element's own depths.
  ASSERT_EQ(B.PanelCount, 5);
  EXPECT_EQ(B.PanelY(2, 1), 5700);
  EXPECT_EQ(B.PanelY(2, 2), 6000);
  EXPECT_EQ(B.PanelZ(4, 1), 3145);
  EXPECT_EQ(B.PanelZ(4, 3), 3805);
}

TEST_F(BayWindows, TheSearchIsOnePassInRowOrder) {
  const int window = Bay(306, 3000, 5000, 4000, 5000, 1100, 2000);
  const int oblique = Bay(301, 2000, 5300, 3000, 5000);
  const int chained = Bay(301, 1000, 5300, 2000, 5300);
  Rows({chained, window, oblique});
  development::BayWindowPass(P);
  EXPECT_EQ(RecessTops(), (std::vector<Seg>{{3000, 3145, 4000, 3145}, {2000, 3145, 3000, 3145}}));
}

TEST_F(BayWindows, AloneWithoutHeightsOrKindsOfTheirOwn) {
  Bay(301, 1000, 6000, 2000, 6000);                    // no neighbour at all
  Bay(311, 3000, 5000, 4000, 5000, 1100, 2000);        // kind 11: its recess only
  Bay(318, 4000, 5000, 5000, 5000, 1100, 2000);        // a waist wall never draws
  Bay(302, 6000, 5000, 7000, 5000, 1100, 2000);        // a sliding door inside its recess
  Rows({1, 2, 3, 0, 4});
  development::BayWindowPass(P);
  EXPECT_EQ(RecessTops(), (std::vector<Seg>{{3000, 3145, 4000, 3145}, {6000, 3145, 7000, 3145}}));
  EXPECT_EQ(Rows().size(), 8u + 4 + 16);
}

}  // namespace
}  // namespace plan

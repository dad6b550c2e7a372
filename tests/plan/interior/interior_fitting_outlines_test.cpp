// Fittings drawn from a fitting-shape library the test writes: the outline centred, scaled into
// the opening and stood in the wall plane; empty and missing libraries; frames without size.
#include <QFile>

#include "common/files/symbol_library.h"
#include "common/files/symbol_library_writer.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_work.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan::interior;
using common::FittingShapeSegment;

namespace {

class InteriorFittingOutlinesTest : public interior_test::InteriorTest {
 protected:
  QString Library() { return P.ProgramFolder + common::kFittingShapeLibraryFile; }
  void WriteLibrary(const std::vector<common::FittingDefinition>& fittings) {
    common::WriteLibraryFile(Library(), common::FittingShapeLibraryRecords(fittings));
  }
  // The opening (0, 0)-(1800, 0) along +x between 4000 and 5000, shape `code` mod 100.
  ModelWork& Opening(int16_t code, int16_t mirror = 0) {
    ModelWork& b = W().Build();
    b.RecordOffered = true;
    b.Offered.clear();
    b.SegmentCount = kRoomSegments + 1;
    b.ElemParam = code;
    b.FaceV1X = 0, b.FaceV1Y = 0, b.FaceV2X = 1800, b.FaceV2Y = 0;
    b.OpeningLength = 1800;
    b.ElemDX = 1800, b.ElemDY = 0, b.ElemLength = 1800;
    b.OpeningTopZ = 4000, b.OpeningBottomZ = 5000;
    b.OutlineMirrorFlag = mirror;
    return b;
  }
};

const FittingShapeSegment kFrame{0, 10, 100, 110};

TEST_F(InteriorFittingOutlinesTest, TheOutlineStandsInTheOpening) {
  WriteLibrary({{7, "", {kFrame, {0, 60, 100, 60}, {50, 5, 50, 9}, {20, 110, 20, 30}}}});
  ModelWork& b = Opening(107);
  FittingOutlineToModel(P, W(), b);
  // The segment above the frame's top (y2 9 < 10) is not drawn.
  ASSERT_EQ(b.Offered.size(), 2u);
  EXPECT_EQ(b.Offered[0], (OfferedSegment{0, 0, 4500, 1800, 0, 4500}));
  EXPECT_EQ(b.Offered[1], (OfferedSegment{360, 0, 5000, 360, 0, 4200}));
  // Mirrored, and the flag consumed.
  Opening(7, 1);
  FittingOutlineToModel(P, W(), b);
  EXPECT_EQ(b.Offered[0], (OfferedSegment{1800, 0, 4500, 0, 0, 4500}));
  EXPECT_EQ(b.OutlineMirrorFlag, 0);
  // Shape 0 draws nothing and keeps the flag.
  Opening(100, 1);
  FittingOutlineToModel(P, W(), b);
  EXPECT_TRUE(b.Offered.empty());
  EXPECT_EQ(b.OutlineMirrorFlag, 1);
}

TEST_F(InteriorFittingOutlinesTest, NothingToDrawIsNoError) {
  // No library: nothing drawn, nothing created.
  ModelWork& b = Opening(7);
  FittingOutlineToModel(P, W(), b);
  EXPECT_TRUE(b.Offered.empty());
  EXPECT_FALSE(QFile::exists(Library()));
  // A frame alone; a frame without width or without height (no error 11).
  for (const FittingShapeSegment frame : {kFrame, FittingShapeSegment{50, 10, 50, 110},
                                          FittingShapeSegment{0, 10, 100, 10}}) {
    const bool alone = frame == kFrame;
    std::vector<FittingShapeSegment> segs{frame};
    if (!alone) segs.push_back({0, 60, 100, 60});
    WriteLibrary({{7, "", segs}});
    Opening(7);
    FittingOutlineToModel(P, W(), b);
    EXPECT_TRUE(b.Offered.empty());
  }
}

TEST_F(InteriorFittingOutlinesTest, NegativeHeightsTakeTheLibraryEvenAtPattern85) {
  WriteLibrary({{85, "", {kFrame, {0, 60, 100, 60}}}});
  const int e = ralvik_test::AddElement(P, 1, 2, 963, 0, 2837, 0, 85, -1800, -2000);
  ModelWork& b = W().Build();
  b.RecordOffered = true;
  b.Offered.clear();
  b.SegmentCount = kRoomSegments + 1;
  b.CeilingZ = 4832, b.FloorZ = 6150, b.WallInset = 37;
  b.ElemIndex = int16_t(e);
  b.ElemX1 = b.EndX1 = 963, b.ElemY1 = b.EndY1 = 0, b.ElemX2 = b.EndX2 = 2837, b.ElemY2 = b.EndY2 = 0;
  AddElementShape(P, W(), b);
  // The outline's one line, then the frame lines with the whole floor lines (negative height).
  ASSERT_EQ(b.Offered.size(), 5u);
  EXPECT_EQ(b.Offered[0].x1, 1000);
  EXPECT_EQ(b.Offered[0].x2, 2800);
  EXPECT_EQ(b.Offered[3], (OfferedSegment{963, 0, 6150, 2837, 0, 6150}));
}

}  // namespace

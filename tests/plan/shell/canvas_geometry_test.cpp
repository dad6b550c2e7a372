#include "plan/shell/canvas_geometry.h"

#include <gtest/gtest.h>

#include "common/canvas/canvas_geometry.h"
#include "common/vb/vb_numeric.h"
#include "platform/runtime_error.h"

using namespace plan;

namespace {

TEST(CanvasSnap, StepByPitchBoxAndZoomTool) {
  struct Row { int16_t tool, pitch; int step; };
  const Row rows[] = {
      {0, 0, 48}, {0, 1, 24}, {0, 2, 12}, {0, 3, 8}, {0, 4, 4}, {0, 5, 2}, {0, -1, 2},
      {0, 6, 0},  {0, 7, 0},  {3, 1, 24},
      // The zoom window snaps to the grid whatever the pitch box says, "ﾌﾘｰ" too.
      {88, 6, 48}, {88, 5, 48},
  };
  for (const Row& r : rows) EXPECT_EQ(SnapStep(r.tool, r.pitch), r.step) << r.tool << "/" << r.pitch;
}

// The plan grid's quarter-module lines (stored tenths): every 240 from the plan extent's left
// edge (-9760) across x and its top edge (-4890) down y, so x 80 + 240 k and y 150 + 240 k.
TEST(CanvasSnap, QuarterModuleLinesOfThePlanGrid) {
  struct Row { int32_t v, pastX, pastY; };
  const Row rows[] = {
      {-9760, 0, 170}, {-9761, 239, 169}, {-4890, 70, 0}, {0, 160, 90},   {80, 0, 170},
      {150, 70, 0},    {320, 0, 170},     {390, 70, 0},  {389, 69, 239}, {32767, 47, 217},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(common::PastQuarterLineX(r.v), r.pastX) << r.v;
    EXPECT_EQ(common::PastQuarterLineY(r.v), r.pastY) << r.v;
  }
  // What the plan canvas snaps a pointer to at the quarter pitch, stored, lies on those lines.
  const common::CanvasRect& c = common::kPlanExtent;
  for (const float pointer : {-900.3f, -1.0f, 0.0f, 13.7f, 500.5f, 1234.0f}) {
    const float x = SnapCoordinate(pointer, c.left, 24), y = SnapCoordinate(pointer, c.top, 24);
    EXPECT_EQ(common::PastQuarterLineX(common::ToTenths(x)), 0) << pointer;
    EXPECT_EQ(common::PastQuarterLineY(common::ToTenths(y)), 0) << pointer;
  }
}

TEST(CanvasSnap, UpToTheNextGridLineCountedFromTheSurfaceEdge) {
  // For every step: offsets from the surface's left edge, with the halves that round to even.
  const double edge = -976;
  for (int s : {48, 24, 12, 8, 4, 2}) {
    struct Row { double offset; double snapped; };
    const Row rows[] = {
        {0, 0}, {0.4, 0}, {0.5, double(s)}, {0.6, double(s)}, {double(s), double(s)},
        {s + 0.4, double(s)}, {s + 0.5, 2.0 * s}, {s + 0.6, 2.0 * s},
    };
    for (const Row& r : rows) {
      EXPECT_EQ(SnapCoordinate(static_cast<float>(edge + r.offset), edge, s), edge + r.snapped)
          << "step " << s << " offset " << r.offset;
    }
  }
  // The worked examples: 48 from a pointer 48.6 on, and 1/24 with its halves.
  EXPECT_EQ(SnapCoordinate(-976 + 48.6f, -976, 48), -976 + 96);
  EXPECT_EQ(SnapCoordinate(1.5f, 0, 2), 2);
  EXPECT_EQ(SnapCoordinate(2.5f, 0, 2), 4);
  // Not from the origin of the scale: the same pointer on a surface starting at -489.
  EXPECT_EQ(SnapCoordinate(0, -489, 48), -489 + 11 * 48);
  // "ﾌﾘｰ": the pointer unchanged.
  EXPECT_EQ(SnapCoordinate(12.34f, -976, 0), 12.34f);
}

TEST(CanvasReadOut, MillimetresFromTheModule) {
  common::ToolState S;
  struct Row {
    int16_t step; float x1, y1, cx, cy; int16_t module;
    const char *x, *y, *t;
  };
  const Row rows[] = {
      // Point 1 at the origin, cursor a module right and half a module down: T is 107 units.
      {1, 0, 0, 96, 48, 1820, "1820", "910", "2029"},
      // Distances, never negative, whichever side the cursor is on.
      {1, 96, 48, 0, 0, 1820, "1820", "910", "2029"},
      {2, 10, 10, 10, 10, 1820, "0", "0", "0"},
      // No point yet: the cursor against the scale's origin, negative to the left; T 0.
      {0, 5, 5, -328, 0, 1820, "-6218", "0", "0"},
      {0, 0, 0, 96, -48, 1800, "1800", "-900", "0"},
  };
  for (const Row& r : rows) {
    S.ClickStep = r.step;
    S.ClickX(1) = r.x1;
    S.ClickY(1) = r.y1;
    S.CursorX = r.cx;
    S.CursorY = r.cy;
    const ReadOut out = MakeReadOut(S, r.module);
    EXPECT_EQ(out.x, QString::fromLatin1(r.x));
    EXPECT_EQ(out.y, QString::fromLatin1(r.y));
    EXPECT_EQ(out.t, QString::fromLatin1(r.t));
  }
}

TEST(CanvasGrid, LinesOfTheWholeViews) {
  struct Row { double from, to; size_t count; int16_t first, last; };
  const Row rows[] = {
      {-489, 1335, 39, -489, 1335},  // plan extent, horizontal lines
      {-976, 1616, 55, -976, 1616},  // plan extent, vertical lines (54 cells)
      {-105, 807, 20, -105, 807},    // section detail
      {-352, 944, 28, -352, 944},
      // Edges made whole (halves to even) before counting.
      {-200.5, 333.63, 12, -200, 328},
  };
  for (const Row& r : rows) {
    const std::vector<int16_t> lines = GridLines(r.from, r.to);
    ASSERT_EQ(lines.size(), r.count) << r.from;
    EXPECT_EQ(lines.front(), r.first);
    EXPECT_EQ(lines.back(), r.last);
  }
}

TEST(CanvasViews, PictureSizesFromTheFormWidth) {
  struct Row { double W; double wholeW, wholeH, doubleW, doubleH; };
  const Row rows[] = {
      {9000, 8688, 6048, 17376, 12144},
      // The tests' canvas: main window 1024 x 768 pixels, canvas 15360 - 1770 twips wide.
      {13590, 13248, 9264, 26544, 18576},
      {348, 48, 0, 96, 48},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(WholeViewPicture(r.W).width, r.wholeW) << r.W;
    EXPECT_EQ(WholeViewPicture(r.W).height, r.wholeH) << r.W;
    EXPECT_EQ(DoubleViewPicture(r.W).width, r.doubleW) << r.W;
    EXPECT_EQ(DoubleViewPicture(r.W).height, r.doubleH) << r.W;
  }
}

struct ZoomCase {
  const char* name;
  bool perspective;
  float x1, y1, x2, y2;  // as clicked
  CanvasRect scaleBefore;
  CanvasRect limits;
  CanvasRect expected;
  bool wholeExtent;
};

class ZoomWindowRect : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomWindowRect, WorkedExamples) {
  const ZoomCase& c = GetParam();
  common::ToolState S;
  S.ClickX(1) = c.x1;
  S.ClickY(1) = c.y1;
  S.CursorX = c.x2;
  S.CursorY = c.y2;
  OrderZoomCorners(S);
  // The whole view's picture of a 9000-twip form.
  const ZoomWindowResult r =
      c.perspective
          ? PerspectiveZoomWindowRect(S.ClickX(1), S.ClickY(1), S.CursorX, S.CursorY,
                                      c.scaleBefore.left, c.scaleBefore.top, 8688, 6048, c.limits)
          : PlanZoomWindowRect(S.ClickX(1), S.ClickY(1), S.CursorX, S.CursorY,
                               c.scaleBefore.left, c.scaleBefore.top, 8688, 6048, c.limits);
  EXPECT_NEAR(r.scale.left, c.expected.left, 0.01);
  EXPECT_NEAR(r.scale.top, c.expected.top, 0.01);
  EXPECT_NEAR(r.scale.right, c.expected.right, 0.01);
  EXPECT_NEAR(r.scale.bottom, c.expected.bottom, 0.01);
  EXPECT_EQ(r.wholeExtent, c.wholeExtent);
}

const CanvasRect kPlan = kPlanExtent;
const CanvasRect kPersp = kPerspectiveExtent;

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomWindowRect,
    ::testing::Values(
        ZoomCase{"plan", false, -16, -9, 272, 135, kPlan, kPlan, {-256, -201, 512, 333.63}, false},
        ZoomCase{"planReversed", false, 272, 135, -16, -9, kPlan, kPlan, {-256, -201, 512, 333.63}, false},
        // Taller than wide: squared first, then the same as above.
        ZoomCase{"planTall", false, -16, -9, 80, 279, kPlan, kPlan, {-256, -201, 512, 333.63}, false},
        // Both corners on one vertical line: h wide, a cell added each side, aligned.
        ZoomCase{"planLine", false, -16, -9, -16, 135, kPlan, kPlan, {-160, -105, 320, 229.14}, false},
        // Near the bottom-right corner: moved back inside without shrinking.
        ZoomCase{"planClamped", false, 1424, 1191, 1616, 1335, kPlan, kPlan, {1040, 934.03, 1616, 1335}, false},
        ZoomCase{"planWhole", false, -976, -489, 1616, 1335, kPlan, kPlan, kPlan, true},
        // The section detail stops at 759 below.
        ZoomCase{"sectionDetail", false, 416, 663, 512, 759, kSectionDetailExtent,
                 kSectionDetailZoomLimits, {272, 491.69, 656, 759}, false},
        ZoomCase{"persp", true, -40, 15, 248, 159, kPersp, kPersp, {-232, -129, 344, 271.97}, false},
        ZoomCase{"perspReversed", true, 248, 159, -40, 15, kPersp, kPersp, {-232, -129, 344, 271.97}, false},
        ZoomCase{"perspLeftEdge", true, -328, 15, -184, 159, kPersp, kPersp, {-328, -33, 85.71, 255}, false},
        ZoomCase{"perspNarrow", true, -40, 15, 8, 63, kPersp, kPersp, {-136, -33, 152, 167.49}, false},
        ZoomCase{"perspRightLimit", true, 824, 15, 920, 111, kPersp, kPersp, {680, -33, 968, 167.49}, false},
        ZoomCase{"perspWhole", true, -328, -129, 968, 735, kPersp, kPersp, kPersp, true}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

TEST(ZoomWindowRectFault, PictureWithoutHeightIsDivisionByZero) {
  try {
    PlanZoomWindowRect(-16, -9, 272, 135, -976, -489, 48, 0, kPlanExtent);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, platform::err::DivisionByZero);
  }
}

}  // namespace

// A perspective picture's move onto the canvas along one axis, in tenths, for the extent across
// (-328 .. 968) and down (-129 .. 735): by hand.
TEST(PerspectivePictureShift, APictureTheExtentHoldsStaysAndAnotherComesAGridCellInside) {
  struct Case {
    const char* what;
    int lo, hi;
    bool down;
    int shift;
  };
  const Case cases[] = {
      {"inside", 0, 5000, false, 0},
      {"on both edges", -3280, 9680, false, 0},
      {"down, inside", -1290, 7350, true, 0},
      // Off to the left: its left end to -3280 + 480.
      {"off to the left", -8100, -2870, false, -2800 + 8100},
      {"a tenth off to the left", -3281, 1000, false, -2800 + 3281},
      // Off to the right: its right end to 9680 - 480.
      {"off to the right", 9000, 12000, false, 9200 - 12000},
      {"a tenth off to the right", 2000, 9681, false, 9200 - 9681},
      {"off below", 8000, 9000, true, 6870 - 9000},
      {"off above", -6000, -2000, true, -810 + 6000},
      // Wider than the extent less its two cells (12000 across, 7680 down): centred on it,
      // halves to even.
      {"wider than the cells allow", -3275, 9700, false, -12},
      {"wider than the cells allow, off to the right only", -3200, 9690, false, -45},
      {"wider than the extent", -10000, 20000, false, -1800},
      {"taller than the extent", -5000, 8001, true, 1530},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CanvasRect& e = kPerspectiveExtent;
    EXPECT_EQ(c.down ? PerspectivePictureShift(c.lo, c.hi, e.top, e.bottom)
                     : PerspectivePictureShift(c.lo, c.hi, e.left, e.right),
              c.shift);
  }
}

// The previews in four turns: plan symbols element by element, line symbols scaled and turned
// with their arcs, on recording surfaces in place of the picker's pictures.
#include <cmath>

#include "common/files/plan_tables.h"
#include "plan/library/line_symbol_geometry.h"
#include "plan/library/symbol_previews.h"
#include "tests/plan/library/library_fixture.h"
#include "tests/support/error_of.h"

using namespace plan;
using common::LineSymbolEntry;
using common::PlanSymbolEntry;
using library_test::LibraryTest;
using ralvik_test::ErrorOf;

namespace {

class PreviewTest : public LibraryTest {};

std::vector<double> Frame(double x1, double y1, double x2, double y2) {
  return {x1, y1, x2, y2, static_cast<double>(platform::QBColor(14))};
}

TEST_F(PreviewTest, AFrameOnlyPlanSymbolTurnsInTheFourBoxes) {
  // 200 x 100 stored units: 20 x 10 canvas units, drawn 10 x 20 at 90 and 270 degrees.
  WritePlanLibrary({{2, QStringLiteral("枠"), {{0, 0, 200, 100, 1, 0}}}});
  PreviewPlanSymbol(P, 2, Record());
  for (int b = 0; b < 4; ++b) {
    const bool across = b % 2 == 1;
    EXPECT_EQ(Args(b, "Box"), across ? Frame(0, 0, 10, 20) : Frame(0, 0, 20, 10)) << b;
    EXPECT_EQ(Args(b, "Scale"), (std::vector<double>{-20, -15, 40, 35})) << b;
    EXPECT_EQ(boxes[b]->Calls("Cls").size(), 1u);
  }
  // A symbol not in the file leaves the boxes blank.
  PreviewPlanSymbol(P, 3, Record());
  for (int b = 0; b < 4; ++b) EXPECT_EQ(boxes[b]->Calls().size(), 1u) << b;  // Cls alone
}

TEST_F(PreviewTest, QuarterTurnsRewriteDoorCodesAndKeepPointElements) {
  std::vector<PlanSymbolEntry> rows = {
      {100, 100, 300, 200, 1, 0},                       // frame 200 x 100
      {100, 150, 200, 150, common::kSwingDoor, 1205},   // hinge end 0, side 1, pattern 205
      {100, 120, 300, 120, common::kSlidingDoor, 3000}, // three panels
      {150, 150, 7, 9, common::kHalfColumnVertical, 0},
  };
  NormalisePlanSymbol(rows);
  EXPECT_EQ(rows[1], (PlanSymbolEntry{0, 50, 100, 50, common::kSwingDoor, 1205}));
  EXPECT_EQ(rows[3], (PlanSymbolEntry{50, 50, 7, 9, common::kHalfColumnVertical, 0}));
  const std::vector<PlanSymbolEntry> stored = rows;

  const PreviewExtent e = TurnPlanSymbolQuarter(rows);
  EXPECT_EQ(e.w, 10);
  EXPECT_EQ(e.h, 20);
  // (x, y) -> (y, 200 - x): the door's ends exchanged, so its codes flip: end 1, side 0.
  EXPECT_EQ(rows[1], (PlanSymbolEntry{50, 100, 50, 200, common::kSwingDoor, 10205}));
  // The sliding door keeps the order the turn gives it, upper end last.
  EXPECT_EQ(rows[2], (PlanSymbolEntry{20, 200, 20, 0, common::kSlidingDoor, 3000}));
  // Only the half column's centre turns; its kind and fields 3 and 4 stay.
  EXPECT_EQ(rows[3], (PlanSymbolEntry{50, 150, 7, 9, common::kHalfColumnVertical, 0}));
  for (int k = 2; k <= 4; ++k) TurnPlanSymbolQuarter(rows);
  EXPECT_EQ(rows, stored);
}

TEST_F(PreviewTest, LineSymbolArcsTurnWithTheirAnglesAndWrap) {
  LineSymbolRows rows = {
      {0, 0, 0, 1000, 500, 0, common::kSymbolBox},
      {100, 100, 50, 0, 2575, 0, common::kSymbolArc},
      {100, 100, 50, 5000, 6505, 0, common::kSymbolArc},
      {200, 200, 50, 0, 7284, 0, common::kSymbolCircle},
  };
  TurnLineSymbol(rows, 1, 0, 1571, 0, 0);
  EXPECT_EQ(rows[1].x2, 1571);
  EXPECT_EQ(rows[1].y2, 4145);
  EXPECT_EQ(rows[2].x2, 288);
  EXPECT_EQ(rows[2].y2, 1785);
  EXPECT_EQ(rows[3].x2, 0);
  EXPECT_EQ(rows[3].y2, 7284);
  // Centres turn with the frame: (x, y) -> (y, 1000 - x).
  EXPECT_EQ(rows[1].x1, 100);
  EXPECT_EQ(rows[1].y1, 900);
}

TEST_F(PreviewTest, LineSymbolScaleIsOneAtAModuleOf1920) {
  EXPECT_DOUBLE_EQ(LineSymbolScale(1920), 1.0);
  LineSymbolRows rows = library_test::Desk().entries;
  const LineSymbolRows stored = rows;
  ScaleLineSymbol(rows, LineSymbolScale(1920));
  EXPECT_EQ(rows, stored);
  ScaleLineSymbol(rows, LineSymbolScale(1820));
  EXPECT_EQ(rows[0], (LineSymbolEntry{-27, -14, 0, 1027, 514, 0, common::kSymbolBox}));
  // A circle scales its radius; its angles stay.
  EXPECT_EQ(rows[2], (LineSymbolEntry{500, 429, 42, 0, 7284, 0, common::kSymbolCircle}));
}

TEST_F(PreviewTest, LineSymbolPreviewDrawsInDarkRedOverTheFrame) {
  P.ModuleMm = 1920;
  PreviewLineSymbol(P, 5, Record());
  const double red = platform::RGB(7, 0, 0);
  EXPECT_EQ(Args(0, "Box", 0), Frame(0, 0, 100, 50));
  EXPECT_EQ(Args(0, "Box", 1), (std::vector<double>{0, 0, 100, 30, red}));
  EXPECT_EQ(Args(0, "Arc"), (std::vector<double>{50, 42, 4, red, 0, 6.28}));
  EXPECT_EQ(Args(1, "Box", 0), Frame(0, 0, 50, 100));
  EXPECT_EQ(Args(1, "Scale"), (std::vector<double>{-20, -15, 120, 115}));
  // A missing symbol is its all-zero frame: a point.
  PreviewLineSymbol(P, 9, Record());
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(Args(b, "Box"), Frame(0, 0, 0, 0)) << b;
    EXPECT_EQ(boxes[b]->Calls("Box").size(), 1u);
  }
}

TEST_F(PreviewTest, SwingDoorOfTheFirstEndOpensUpward) {
  platform::RecordingSurface s(200, 200);
  // An opening of 50 units to the right, code 0: one leaf at 2h from P1, above the opening.
  DrawPreviewElement(s, {0, 0, 500, 0, common::kSwingDoor, 0}, 2.6, 1820);
  const auto lines = s.Calls("Line");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].drawStyle, platform::vbDot);  // the opening, dotted
  EXPECT_EQ(lines[1].args[0], 5);
  EXPECT_EQ(lines[1].args[1], -45);
  EXPECT_EQ(lines[1].args[3], -3);
  const auto arcs = s.Calls("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].args[2], 42.2, 0.01);          // |L - 3h|
  EXPECT_NEAR(arcs[0].args[4], 0, 1e-6);             // from the opening's direction
  EXPECT_NEAR(arcs[0].args[5], 3.14159 / 2, 1e-4);   // up to the leaf
}

TEST_F(PreviewTest, AZeroLengthDoorIsReportedAndDrawsNoMore) {
  for (int16_t kind : {4, 5, 6, 7, 8, 11}) {
    platform::RecordingSurface s(100, 100);
    EXPECT_EQ(ErrorOf([&] { DrawPreviewElement(s, {100, 100, 100, 100, kind, 0}, 2.6, 1820); }),
              6)
        << kind;
  }
  // Walls and sliding doors of no length are drawn as axis-parallel.
  platform::RecordingSurface s(100, 100);
  EXPECT_EQ(ErrorOf([&] { DrawPreviewElement(s, {100, 100, 100, 100, 1, 0}, 2.6, 1820); }), 0);
  EXPECT_EQ(ErrorOf([&] { DrawPreviewElement(s, {100, 100, 100, 100, 2, 0}, 2.6, 1820); }), 0);

  // In the picker the error is reported; the boxes drawn before it stay.
  WritePlanLibrary({{4, QStringLiteral("戸"),
                     {{0, 0, 500, 500, 1, 0}, {100, 100, 100, 100, common::kSwingDoor, 0}}}});
  M().Fmenu21_Click();
  FormMuKi f(P);
  f.Form_Load();
  f.Boxes = Record();
  ui.Answer(platform::MsgResult::OK);
  f.List1_Click(3);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "エラー確認");
  EXPECT_EQ(boxes[1]->Calls("Box").size(), 1u);  // the frame of the first turn
  EXPECT_EQ(f.Text1->text(), "04戸      ");
}

}  // namespace

#include "common/vb/vb_numeric.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "frame/shell/underlay.h"
#include "platform/pixel_surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

// Column kinds the neighbouring-floor marks leave out or treat apart.
constexpr int16_t kHorizontalHalfColumn = 7;
constexpr int16_t kVerticalHalfColumn = 8;
constexpr int16_t kColumnText = 13;
constexpr int16_t kThroughColumn = 100;  // base kind + 100
constexpr int16_t kFourMetreColumn = 200;  // base kind + 200

// A column of the plan of another floor as the column plan and the other drawings show it:
// a cross 24 units wide over its centre, unrounded.
void LargeCross(platform::Surface& s, double x, double y) {
  PrimLine(s, x - 12, y - 12, x + 12, y + 12, kBlack);
  PrimLine(s, x - 12, y + 12, x + 12, y - 12, kBlack);
}

bool MarkedAsColumn(int16_t kind) {
  return kind >= 1 && kind != kHorizontalHalfColumn && kind != kVerticalHalfColumn &&
         kind != kColumnText;
}

// Large crosses on the columns of floor f.
void MarkFloorColumns(FrameProgram& P, platform::Surface& s, int f) {
  const int count = P.ColumnCount(1, 1, f);
  for (int i = 1; i < count; ++i) {
    if (!MarkedAsColumn(P.ColumnElements(f, 3, i))) continue;
    LargeCross(s, P.ColumnElements(f, 1, i) / 10.0, P.ColumnElements(f, 2, i) / 10.0);
  }
}

// The roof-framing plan's marks of the floor above: every column and column text gets a small
// cross at its rounded centre, a 4 m column a box round it, a through column a circle.
void MarkRoofFramingSupports(FrameProgram& P, platform::Surface& s, int f) {
  const int count = P.ColumnCount(1, 1, f);
  for (int i = 1; i < count; ++i) {
    const int16_t kind = P.ColumnElements(f, 3, i);
    if (kind <= 0 || kind == kHorizontalHalfColumn || kind == kVerticalHalfColumn) continue;
    const int16_t x = common::CInt(P.ColumnElements(f, 1, i) / 10.0);
    const int16_t y = common::CInt(P.ColumnElements(f, 2, i) / 10.0);
    if (kind > kFourMetreColumn)
      PrimBox(s, x - 10, y - 12, x + 10, y + 10, kBlack);
    else if (kind > kThroughColumn)
      PrimCircle(s, x, y, 12, kBlack);
    PrimLine(s, x - 5, y - 5, x + 5, y + 5, kBlack);
    PrimLine(s, x - 5, y + 5, x + 5, y - 5, kBlack);
  }
}

}  // namespace

void ColumnOverlay(FrameProgram& P) { ColumnOverlay(P, P.ForkSakuz().Surface()); }

void ColumnOverlay(FrameProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  const int floor = P.CurrentFloor;
  const int count = P.PlanElementCount(1, floor);
  for (int i = 1; i < count; ++i) {
    const int16_t k = P.PlanElements(5, floor, i);
    const int kind = common::Mod(k, 100);
    if (kind != 3 && kind != 7 && kind != 8) continue;
    // An element of a bay window is not a post of the frame.
    if (common::IntDiv(common::Mod(k, 1000), 100) == 3) continue;
    const double x = P.PlanElements(1, floor, i) / 10.0;
    const double y = P.PlanElements(2, floor, i) / 10.0;
    PrimFilledBox(canvas, x - 2, y - 2, x + 2, y + 2, kDarkYellow);
  }
}

void UpperColumnOverlay(FrameProgram& P) { UpperColumnOverlay(P, P.ForkSakuz().Surface()); }

void UpperColumnOverlay(FrameProgram& P, platform::Surface& canvas) {
  if (P.CurrentFloor >= P.BuildingSettings(9)) return;  // no floor above
  const int f = P.CurrentFloor + 1;
  if (P.DrawingMode == kModeRoofFraming)
    MarkRoofFramingSupports(P, canvas, f);
  else
    MarkFloorColumns(P, canvas, f);
}

void LowerColumnOverlay(FrameProgram& P) { LowerColumnOverlay(P, P.ForkSakuz().Surface()); }

void LowerColumnOverlay(FrameProgram& P, platform::Surface& canvas) {
  if (P.CurrentFloor <= 1) return;  // no floor below
  MarkFloorColumns(P, canvas, P.CurrentFloor - 1);
}

}  // namespace frame

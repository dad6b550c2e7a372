/*
 * Turns one stored plan row into its symbol on the canvas. DrawElement fixes the draw mode, wall
 * thickness and colour table, then DrawElementInColours reads the row chosen by CurrentFloor and
 * ClickStep, scales its ends into the shared ItemX1 to ItemY2 and switches on the kind. Walls,
 * columns, shutters, hanging walls and half columns are drawn by the functions below, the other
 * kinds by drawers declared elsewhere. Callers must set ClickStep first, and must expect the Item
 * fields to be overwritten.
 */
#include "plan/display/element_drawers.h"

#include <cmath>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/display/door_drawers.h"
#include "plan/display/section_columns.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan {

namespace {

// The plan canvas's element colours: black elements, bay windows QB 3, columns outlined in the
// element colour and filled QB 6.
constexpr ElementColours kPlanElementColours{
    .element = 0,
    .bayWindow = 3,
    .waistWall = 6,
    .columnLine = std::nullopt,
    .columnFill = 6,
    .halfColumn = 5,
    .sectionColumn = 3,
    .doorAxis = 6,
};

}  // namespace

void DrawElement(PlanProgram& P, platform::Surface& canvas) {
  // The primitives leave the draw mode alone, so it has to be set before drawing, and it stays set
  // afterwards.
  canvas.SetDrawMode(platform::vbCopyPen);
  const double h = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
  DrawElementInColours(P, canvas, h, kPlanElementColours);
}

void DrawElementInColours(PlanProgram& P, platform::Surface& canvas, double h,
                          const ElementColours& colours) {
  const int floor = P.CurrentFloor;
  const int row = P.ClickStep;
  // Halves go to the even number: a stored 125 becomes 12.5 and then 12, while 135 becomes 14.
  P.ItemX1 = R(P.PlanElements(1, floor, row) / 10.0);
  P.ItemY1 = R(P.PlanElements(2, floor, row) / 10.0);
  P.ItemX2 = R(P.PlanElements(3, floor, row) / 10.0);
  P.ItemY2 = R(P.PlanElements(4, floor, row) / 10.0);
  const int16_t field6 = P.PlanElements(6, floor, row);
  const int16_t field7 = P.PlanElements(7, floor, row);
  const int16_t field5 = P.PlanElements(5, floor, row);
  // For field 5 = 312 the hundreds digit 3 selects the bay-window colour, and the switch below
  // sees kind 12.
  const int16_t c = common::Mod(common::IntDiv(field5, 100), 10) == 3 ? colours.bayWindow
                                                                       : colours.element;
  // An empty columnLine follows c, so a column's outline colour also changes with the bay-window
  // digit.
  const int16_t columnLine = colours.columnLine.value_or(c);
  const int16_t axis = colours.doorAxis;
  const int16_t section = colours.sectionColumn;
  // These copies are taken before the switch, so they keep the opening's first end even when the
  // swing door changes ItemX1 and ItemY1.
  const double x1 = P.ItemX1, y1 = P.ItemY1, x2 = P.ItemX2, y2 = P.ItemY2;

  switch (common::Mod(field5, 100)) {
    case common::kWall:
      DrawWall(canvas, x1, y1, x2, y2, h, c);
      break;
    case common::kSlidingDoor:
      DrawSlidingDoor(canvas, x1, y1, x2, y2, field6, field7, h, c);
      break;
    case common::kColumn:
      DrawColumn(canvas, x1, y1, x2, y2, h, columnLine, colours.columnFill);
      break;
    case common::kSwingDoor:
      // A double door leaves the opening's midpoint in ItemX1, ItemY1.
      DrawSwingDoor(canvas, P.ItemX1, P.ItemY1, P.ItemX2, P.ItemY2, field6, h, c, axis);
      break;
    case common::kSingleSlidingDoor:
      DrawSingleSlidingDoor(canvas, x1, y1, x2, y2, field6, h, c);
      break;
    case common::kFixedWindow:
      DrawFixedWindow(canvas, x1, y1, x2, y2, h, c);
      break;
    case common::kShutter:
      DrawShutter(canvas, x1, y1, x2, y2, h, c);
      break;
    case common::kHangingWall:
      DrawHangingWall(canvas, x1, y1, x2, y2, h, c);
      break;
    case common::kHalfColumnVertical:
      DrawHalfColumnVertical(canvas, x1, y1, h, colours.halfColumn);
      break;
    case common::kHalfColumnHorizontal:
      DrawHalfColumnHorizontal(canvas, x1, y1, h, colours.halfColumn);
      break;
    case common::kFoldingDoor:
      DrawFoldingDoor(canvas, P.ItemX1, P.ItemY1, P.ItemX2, P.ItemY2, field6, P.ModuleMm, axis,
                      c);
      break;
    case common::kHColumnVertical:
      DrawHColumnVertical(canvas, x1, y1, field6, field7, P.ModuleMm, section);
      break;
    case common::kHColumnHorizontal:
      DrawHColumnHorizontal(canvas, x1, y1, field6, field7, P.ModuleMm, section);
      break;
    case common::kSquareColumn:
      DrawSquareColumn(canvas, x1, y1, field6, field7, P.ModuleMm, section);
      break;
    case common::kRoundColumn:
      DrawRoundColumn(canvas, x1, y1, field6, P.ModuleMm, section);
      break;
    case common::kRcColumn:
      DrawRcColumn(canvas, x1, y1, field6, field7, P.ModuleMm, section);
      break;
    case common::kRcRoundColumn:
      DrawRcRoundColumn(canvas, x1, y1, field6, P.ModuleMm, section);
      break;
    case common::kWaistWall:
      // Same outline as a full wall, but the fixed waist-wall colour replaces c, so the bay-window
      // digit has no effect here.
      DrawWall(canvas, x1, y1, x2, y2, h, colours.waistWall);
      break;
    default:  // deleted row or a kind the plan does not draw
      break;
  }
}

void DrawWall(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
              int16_t colour) {
  if (x1 == x2 || y1 == y2) {
    // Stored left or upper end first, so the box grows outward past both ends.
    PrimBox(s, R(x1 - h), R(y1 - h), R(x2 + h), R(y2 + h), colour);
    return;
  }
  // Both differences are nonzero here, because the box branch has returned for equal x or equal y,
  // so L cannot be 0 in the divisions below.
  const double L =
      std::sqrt((10 * x2 - 10 * x1) * (10 * x2 - 10 * x1) +
                (10 * y2 - 10 * y1) * (10 * y2 - 10 * y1)) /
      10;
  // (ox, oy) is the offset of length h square to the wall. For (0, 0) to (30, 40) with h = 5, L is
  // 50 and the offset is (-4, 3), so the faces start at (4, -3) and (-4, 3).
  const double ox = h * (y1 - y2) / L;
  const double oy = h * (x2 - x1) / L;
  PrimLine(s, x1 - ox, y1 - oy, x2 - ox, y2 - oy, colour);
  // Each PrimLineTo starts where the previous line ended, so these calls must keep their order to
  // close the outline.
  PrimLineTo(s, R(x2 + ox), R(y2 + oy), colour);
  PrimLineTo(s, R(x1 + ox), R(y1 + oy), colour);
  PrimLineTo(s, R(x1 - ox), R(y1 - oy), colour);
}

void DrawColumn(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
                int16_t lineColour, int16_t fillColour) {
  // A real direction never has cosine and sine both 0, so the pair (0, 0) is free to mean a column
  // without rotation.
  if (x2 == 0 && y2 == 0) {
    PrimFilledBox(s, R(x1 - h), R(y1 - h), R(x1 + h), R(y1 + h), fillColour);
    return;
  }
  // The stored orientation is 10000 x (cosine, sine); the ends arrive as tenths of it.
  const double c = x2 / 1000;
  // A stored 7071 arrives as 707 and gives 0.707 here.
  const double sn = y2 / 1000;
  // The corners are the square's (±h, ±h) turned by the direction. With c = 1 and sn = 0, a is
  // (-h, h), b (-h, -h), c (h, h) and d (h, -h) from the centre, so a-d and b-c are the diagonals.
  const int16_t ax = R(x1 + h * (-c - sn)), ay = R(y1 + h * (-sn + c));
  const int16_t bx = R(x1 + h * (-c + sn)), by = R(y1 + h * (-sn - c));
  const int16_t cx = R(x1 + h * (c - sn)), cy = R(y1 + h * (sn + c));
  const int16_t dx = R(x1 + h * (c + sn)), dy = R(y1 + h * (sn - c));
  PrimLine(s, ax, ay, bx, by, fillColour);
  PrimLine(s, cx, cy, dx, dy, fillColour);
  // Continues from d, the end of the line just drawn, and so draws the diagonal d-a. The later
  // PrimLineTo draws c-b in the same way, so moving a side line would break the diagonals.
  PrimLineTo(s, ax, ay, lineColour);
  PrimLine(s, ax, ay, cx, cy, fillColour);
  PrimLineTo(s, bx, by, lineColour);
  PrimLine(s, bx, by, dx, dy, fillColour);
}

void DrawShutter(platform::Surface& s, double x1, double y1, double x2, double y2, double h,
                 int16_t colour) {
  const common::OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  // The line stops h short of each end: an opening 100 long with h = 5 is drawn from 5 to 95.
  PrimDashDotDotLine(s, R(a.X(h)), R(a.Y(h)), R(a.X(a.L - h)), R(a.Y(a.L - h)), colour);
}

void DrawHangingWall(platform::Surface& s, double x1, double y1, double x2, double y2,
                     double h, int16_t colour) {
  const common::OpeningAxis a(x1, y1, x2, y2);
  if (a.Empty()) return;
  // The second argument of X and Y shifts across the axis, so the two passes draw one face each.
  for (const double q : {-h, h}) {
    PrimDotLine(s, R(a.X(h, q)), R(a.Y(h, q)), R(a.X(a.L - h, q)), R(a.Y(a.L - h, q)), colour);
  }
}

void DrawHalfColumnVertical(platform::Surface& s, double x, double y, double h,
                            int16_t colour) {
  // At (50, 80) with h = 5 the box runs from (49, 75) to (51, 85).
  PrimFilledBox(s, R(x - 1), R(y - h), R(x + 1), R(y + h), colour);
}

void DrawHalfColumnHorizontal(platform::Surface& s, double x, double y, double h,
                              int16_t colour) {
  PrimFilledBox(s, R(x - h), R(y - 1), R(x + h), R(y + 1), colour);
}

}  // namespace plan

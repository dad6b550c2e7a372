/*
 * Composes the picture of one floor from its rooms, elements and lines, choosing the composition
 * by DrawingMode. PlanRedraw prepares the form's canvas and the floor label, then hands over to
 * DrawPlanFloor, which works on whatever surface it is given. The loops pass the current row to
 * the item drawers through ClickStep in the shared PlanProgram, so none of them may be nested in
 * another. FloorOverlay stands apart: it draws walls and columns in one colour over the existing
 * picture.
 */
#include "plan/display/plan_redraw.h"

#include <QLabel>

#include "common/canvas/plan_primitives.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/element_drawers.h"
#include "plan/display/fitting_redraw.h"
#include "plan/display/line_drawers.h"
#include "plan/display/roof_redraw.h"
#include "plan/display/room_drawers.h"
#include "plan/display/section_columns.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_labels.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kOverlayColour = 9;
// The status-bar field that names the floor.
constexpr int kFloorLabelField = 5;

void DrawRooms(PlanProgram& P, platform::Surface& canvas) {
  // The count is one past the last row, as rows start at 1: a count of 4 draws rows 1, 2 and 3,
  // and a count of 1 draws nothing.
  const int rooms = P.PlanRoomCount(P.CurrentFloor);
  for (P.ClickStep = 1; P.ClickStep < rooms; ++P.ClickStep) DrawRoom(P, canvas);
}

void DrawElements(PlanProgram& P, platform::Surface& canvas) {
  const int elements = P.PlanElementCount(1, P.CurrentFloor);
  for (P.ClickStep = 1; P.ClickStep < elements; ++P.ClickStep) DrawElement(P, canvas);
}

void DrawLines(PlanProgram& P, platform::Surface& canvas) {
  const int lines = P.PlanLineCount(1, P.CurrentFloor);
  for (P.ClickStep = 1; P.ClickStep < lines; ++P.ClickStep) DrawPlanLine(P, canvas);
}

// While a zoom window is being picked, the palette's room-number option is the tool the zoom
// window interrupted (kept in SavedToolState until it is put back).
bool ZoomFromRoomNumbers(const PlanProgram& P) {
  // Without this case the names would give way to the plan lines as soon as the zoom tool replaced
  // the room-number tool.
  return P.CurrentTool == common::kZoomWindowTool && P.DrawingMode == kModeRooms &&
         P.SavedToolState(1) == kRoomNumberTool;
}

}  // namespace

void PlanRedraw(PlanProgram& P) {
  FormSakuz& form = P.FormSakuz();
  platform::PixelSurface& canvas = form.Surface();
  canvas.SetDrawMode(platform::vbCopyPen);
  // Has to come before DrawPlanFloor, since it clears the canvas.
  form.DspInit();
  P.MDIHForm().Label2[kFloorLabelField]->setText(FloorLabel(P, P.CurrentFloor));
  DrawPlanFloor(P, canvas);
}

void DrawPlanFloor(PlanProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  switch (P.DrawingMode) {
    case kModeRooms:
      RoomRedraw(P, canvas);
      break;
    case kModeFittings:
      FittingRedraw(P, canvas);
      break;
    case kModeSymbols:
      SymbolRedraw(P, canvas);
      break;
    case kModeRoof:
      RoofRedraw(P, canvas);
      break;
    default:
      DrawInputRedraw(P, canvas);
      break;
  }
}

// DrawRoom still looks at DrawingMode here: in any mode but the room mode it draws the grey wall
// band around each rectangular room instead of a thin frame.
void DrawInputRedraw(PlanProgram& P, platform::Surface& canvas) {
  DrawRooms(P, canvas);
  DrawElements(P, canvas);
  DrawLines(P, canvas);
  P.ClickStep = 0;
}

void SymbolRedraw(PlanProgram& P, platform::Surface& canvas) { DrawInputRedraw(P, canvas); }

void RoomRedraw(PlanProgram& P, platform::Surface& canvas) {
  DrawRooms(P, canvas);
  RoomRedrawOverRooms(P, canvas);
}

void RoomRedrawOverRooms(PlanProgram& P, platform::Surface& canvas) {
  DrawElements(P, canvas);
  // The element loop leaves ClickStep at the element count, or at 1 when there are no elements.
  P.ClickStep = 0;
  // The mode is tested together with the tool, so tool 27 in another mode still gets the plan
  // lines.
  if ((P.DrawingMode == kModeRooms && P.CurrentTool == kRoomNumberTool) ||
      ZoomFromRoomNumbers(P)) {
    DrawRoomNames(P, canvas);
  } else {
    DrawLines(P, canvas);
  }
  P.ClickStep = 0;
}

void FloorOverlay(PlanProgram& P) { FloorOverlay(P, P.FormSakuz().Surface()); }

void FloorOverlay(PlanProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  // The loop below borrows ClickStep, so the caller's value is kept and put back at the end,
  // unlike in the redraws, which leave 0. ItemX1 to ItemY2 are not put back and hold the ends of
  // the last row visited.
  const int16_t keptStep = P.ClickStep;
  const double h = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
  // The floor is taken from CurrentFloor, so to overlay another floor the caller has to switch
  // CurrentFloor around the call.
  const int floor = P.CurrentFloor;
  const int elements = P.PlanElementCount(1, floor);
  const int16_t c = kOverlayColour;
  for (P.ClickStep = 1; P.ClickStep < elements; ++P.ClickStep) {
    const int row = P.ClickStep;
    P.ItemX1 = common::CInt(P.PlanElements(1, floor, row) / 10.0);
    P.ItemY1 = common::CInt(P.PlanElements(2, floor, row) / 10.0);
    P.ItemX2 = common::CInt(P.PlanElements(3, floor, row) / 10.0);
    P.ItemY2 = common::CInt(P.PlanElements(4, floor, row) / 10.0);
    const double x1 = P.ItemX1, y1 = P.ItemY1, x2 = P.ItemX2, y2 = P.ItemY2;
    const int16_t s6 = P.PlanElements(6, floor, row);
    const int16_t s7 = P.PlanElements(7, floor, row);
    // Only the last two digits of field 5 choose the shape: 104 is handled as kind 4, a fitting,
    // and is passed over.
    switch (common::Mod(P.PlanElements(5, floor, row), 100)) {
      case common::kWall:
      case common::kHangingWall:
      case common::kWaistWall:
        DrawWall(canvas, x1, y1, x2, y2, h, c);
        break;
      case common::kColumn:
        // The column drawer takes two colours; giving it the same one twice keeps the overlay in a
        // single colour.
        DrawColumn(canvas, x1, y1, x2, y2, h, c, c);
        break;
      case common::kHalfColumnVertical:
        DrawHalfColumnVertical(canvas, x1, y1, h, c);
        break;
      case common::kHalfColumnHorizontal:
        DrawHalfColumnHorizontal(canvas, x1, y1, h, c);
        break;
      case common::kHColumnVertical:
        DrawHColumnVertical(canvas, x1, y1, s6, s7, P.ModuleMm, c);
        break;
      case common::kHColumnHorizontal:
        DrawHColumnHorizontal(canvas, x1, y1, s6, s7, P.ModuleMm, c);
        break;
      case common::kSquareColumn:
        DrawSquareColumn(canvas, x1, y1, s6, s7, P.ModuleMm, c);
        break;
      case common::kRoundColumn:
        DrawRoundColumn(canvas, x1, y1, s6, P.ModuleMm, c);
        break;
      case common::kRcColumn:
        DrawRcColumn(canvas, x1, y1, s6, s7, P.ModuleMm, c);
        break;
      case common::kRcRoundColumn:
        DrawRcRoundColumn(canvas, x1, y1, s6, P.ModuleMm, c);
        break;
      default:  // fittings, deleted rows and anything else
        break;
    }
  }
  P.ClickStep = keptStep;
}

}  // namespace plan

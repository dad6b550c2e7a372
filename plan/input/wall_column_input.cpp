// The plan input's draft shapes (drawn only), walls with their end columns, and columns with
// the sizes of the palette's boxes.
#include <QString>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/input/draw_input_command.h"
#include "plan/input/form_heim.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kDraftColour = 6;

// Stored tenths to the whole canvas unit the primitives take.

// A column size box as a whole number of mm: false (and the column refused) when the box is
// empty or the value lies outside 10-999.
bool ReadSize(PlanProgram& P, int box, int16_t& mm) {
  const QString text = ColumnSizeText(P, box);
  if (text.isEmpty()) return false;
  const double value = common::Val(text);
  if (value < -32768.5 || value > 32767.5) return false;
  mm = common::CInt(value);
  return mm >= 10 && mm <= 999;
}

}  // namespace

bool DraftShapeInput(PlanProgram& P, DrawInputWork& w) {
  const WorkElement& W = w.W;
  platform::Surface& s = P.FormSakuz().Surface();
  s.SetDrawMode(platform::vbCopyPen);
  switch (P.CurrentTool) {
    case kDraftRectangle:
      PrimBox(s, Whole(W.X1), Whole(W.Y1), Whole(W.X2), Whole(W.Y2), kDraftColour);
      break;
    case kDraftLine:
      PrimDotLine(s, Whole(W.X1), Whole(W.Y1), Whole(W.X2), Whole(W.Y2), kDraftColour);
      break;
    case kDraftCircle:
      // The radius the rubber band showed at the second click.
      PrimCircle(s, Whole(W.X1), Whole(W.Y1), P.ClickX(2), kDraftColour);
      P.ClickX(2) = 0;
      break;
    default:
      break;
  }
  return true;
}

bool WallInput(PlanProgram& P, DrawInputWork& w) {
  WorkElement& W = w.W;
  const int16_t tool = P.CurrentTool;
  // Two clicks the canvas tells apart may still be one point as the plan stores it (a tenth of
  // a unit apart at the free pitch): such a wall has no length, and is refused as the canvas
  // refuses a second click on the first point, with a beep and nothing stored, its end columns
  // neither.
  if (W.X1 == W.X2 && W.Y1 == W.Y2) {
    P.ui.Beep();
    return true;
  }
  switch (tool) {
    case kHangingWallTool:
    case kBayHangingWall: W.Kind = common::kHangingWall; break;
    case kWaistWallTool:
    case kBayWaistWall: W.Kind = common::kWaistWall; break;
    default: W.Kind = common::kWall; break;
  }
  W.Param6 = 0;
  W.Param7 = 0;
  if (!StoreAndDraw(P, W)) return false;

  // The end columns go where the user clicked, whichever end the ordering made it; a wall
  // refused as a duplicate still gets the columns it lacks.
  if (tool == kColumnWallColumn || tool == kColumnWall) {
    W.X1 = ToTenths(P.ClickX(1));
    W.Y1 = ToTenths(P.ClickY(1));
    W.X2 = 0;
    W.Y2 = 0;
    W.Kind = common::kColumn;
    W.Param6 = 0;
    W.Param7 = 0;
    if (!StoreAndDraw(P, W)) return false;
  }
  if (tool == kColumnWallColumn) {
    W.X1 = ToTenths(P.CursorX);
    W.Y1 = ToTenths(P.CursorY);
    W.X2 = 0;
    W.Y2 = 0;
    W.Kind = common::kColumn;
    W.Param6 = 0;
    W.Param7 = 0;
    if (!StoreAndDraw(P, W)) return false;
  }
  return true;
}

bool ColumnInput(PlanProgram& P, DrawInputWork& w) {
  WorkElement& W = w.W;
  W.X2 = 0;
  W.Y2 = 0;
  W.Param6 = 0;
  W.Param7 = 0;
  switch (P.CurrentTool) {
    case 11:
    case 20: W.Kind = common::kColumn; break;
    case 12:
    case 13:
      W.X2 = W.X1;
      W.Y2 = W.Y1;
      W.Kind = P.CurrentTool == 12 ? common::kHalfColumnVertical : common::kHalfColumnHorizontal;
      break;
    case 14:
    case 15:
    case 16:
    case 18:
      // Width along x from the "横" box, depth along y from the "縦" box.
      if (!ReadSize(P, 1, W.Param6) || !ReadSize(P, 0, W.Param7)) return false;
      W.Kind = P.CurrentTool == 14   ? common::kHColumnVertical
               : P.CurrentTool == 15 ? common::kHColumnHorizontal
               : P.CurrentTool == 16 ? common::kSquareColumn
                                     : common::kRcColumn;
      break;
    case 17:
    case 19:
      // The diameter is in the first box.
      if (!ReadSize(P, 0, W.Param6)) return false;
      W.Param7 = 0;
      W.Kind = P.CurrentTool == 17 ? common::kRoundColumn : common::kRcRoundColumn;
      break;
    default:
      return true;
  }
  return StoreAndDraw(P, W);
}

}  // namespace plan

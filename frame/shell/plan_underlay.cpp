#include <cstdlib>

#include "common/canvas/opening_drawers.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "frame/shell/underlay.h"
#include "frame/shell/underlay_element_drawers.h"
#include "platform/pixel_surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

constexpr int16_t kGrey = 8;

// A four-corner room keeps fields 2-8 as the coordinate plus 10000 tenths, signed or not:
// the canvas coordinate of such a field, rounded.
int Shifted(int16_t field) { return std::abs(static_cast<int>(common::CInt(field / 10.0))) - 1000; }
// The same without the rounding (the corner coordinates stored in fields 5 and 8).
double ShiftedExact(int16_t field) { return (std::abs(static_cast<int>(field)) - 10000) / 10.0; }

}  // namespace

void UnderlayRedraw(FrameProgram& P) { UnderlayRedraw(P, P.ForkSakuz().Surface()); }

void UnderlayRedraw(FrameProgram& P, platform::Surface& canvas) {
  // ClickStep is the canvas's click count again afterwards, also when an item fails to draw.
  struct ClearStep {
    FrameProgram& P;
    ~ClearStep() { P.ClickStep = 0; }
  } clear{P};
  const int floor = P.CurrentFloor;
  const int rooms = P.PlanRoomCount(floor);
  for (P.ClickStep = 1; P.ClickStep < rooms; ++P.ClickStep) UnderlayDrawRoom(P, canvas);
  const int elements = P.PlanElementCount(1, floor);
  for (P.ClickStep = 1; P.ClickStep < elements; ++P.ClickStep) UnderlayDrawElement(P, canvas);
  const int lines = P.PlanLineCount(1, floor);
  for (P.ClickStep = 1; P.ClickStep < lines; ++P.ClickStep) UnderlayDrawPlanLine(P, canvas);
}

void UnderlayDrawRoom(FrameProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  if (P.ClickStep == 0) return;
  auto f = [&](int field) { return P.PlanRooms(field, P.CurrentFloor, P.ClickStep); };
  // Rectangles and triangles carry their room code in field 5; only outlines are drawn.
  if (f(5) == 0 || std::abs(static_cast<int>(f(5))) <= 100) return;
  PrimLine(canvas, common::CInt(f(1) / 10.0), Shifted(f(2)), Shifted(f(3)), Shifted(f(4)), kBlack);
  PrimLineTo(canvas, ShiftedExact(f(5)), Shifted(f(6)), kBlack);
  PrimLineTo(canvas, Shifted(f(7)), ShiftedExact(f(8)), kBlack);
  PrimLineTo(canvas, common::CInt(f(1) / 10.0), Shifted(f(2)), kBlack);
}

void UnderlayDrawElement(FrameProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  auto f = [&](int field) { return P.PlanElements(field, P.CurrentFloor, P.ClickStep); };
  const double h = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
  const int16_t x1 = common::CInt(f(1) / 10.0), y1 = common::CInt(f(2) / 10.0);
  const int16_t x2 = common::CInt(f(3) / 10.0), y2 = common::CInt(f(4) / 10.0);
  const int16_t field5 = f(5), field6 = f(6), field7 = f(7);
  // An element of a bay window (hundreds digit 3) in grey.
  const int16_t c = common::Mod(common::IntDiv(field5, 100), 10) == 3 ? kGrey : kBlack;
  const int16_t module = P.ModuleMm;
  switch (common::Mod(field5, 100)) {
    case common::kWall: UnderlayDrawWall(canvas, x1, y1, x2, y2, h, c); break;
    case common::kSlidingDoor:
      UnderlayDrawSlidingDoor(canvas, x1, y1, x2, y2, field6, field7, h, c);
      break;
    case common::kColumn: UnderlayDrawColumn(canvas, x1, y1, x2, y2, h, c, kBlack); break;
    case common::kSwingDoor:
      UnderlayDrawSwingDoor(canvas, x1, y1, x2, y2, field6, h, c, kGrey);
      break;
    case common::kSingleSlidingDoor:
      common::DrawSingleSlidingDoor(canvas, x1, y1, x2, y2, field6, h, c);
      break;
    case common::kFixedWindow: common::DrawFixedWindow(canvas, x1, y1, x2, y2, h, c); break;
    case common::kShutter: UnderlayDrawShutter(canvas, x1, y1, x2, y2, h, c); break;
    case common::kHangingWall: UnderlayDrawHangingWall(canvas, x1, y1, x2, y2, h, c); break;
    case common::kHalfColumnVertical:
      UnderlayDrawHalfColumnVertical(canvas, x1, y1, h, kBlack);
      break;
    case common::kHalfColumnHorizontal:
      UnderlayDrawHalfColumnHorizontal(canvas, x1, y1, h, kBlack);
      break;
    case common::kFoldingDoor:
      UnderlayDrawFoldingDoor(canvas, x1, y1, x2, y2, field6, kGrey, c);
      break;
    case common::kHColumnVertical:
      UnderlayDrawHColumnVertical(canvas, x1, y1, field6, field7, module, kGrey);
      break;
    case common::kHColumnHorizontal:
      UnderlayDrawHColumnHorizontal(canvas, x1, y1, field6, field7, module, kGrey);
      break;
    case common::kSquareColumn:
      UnderlayDrawSquareColumn(canvas, x1, y1, field6, field7, module, kGrey);
      break;
    case common::kRoundColumn: UnderlayDrawRoundColumn(canvas, x1, y1, field6, module, kGrey); break;
    case common::kRcColumn:
      UnderlayDrawRcColumn(canvas, x1, y1, field6, field7, module, kGrey);
      break;
    case common::kRcRoundColumn:
      UnderlayDrawRcRoundColumn(canvas, x1, y1, field6, module, kGrey);
      break;
    // A waist wall stays black also in a bay window.
    case common::kWaistWall: UnderlayDrawWall(canvas, x1, y1, x2, y2, h, kBlack); break;
    default: break;  // deleted, or a kind the underlay does not show
  }
}

void UnderlayDrawPlanLine(FrameProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  auto f = [&](int field) { return P.PlanLines(field, P.CurrentFloor, P.ClickStep); };
  const int16_t kind = f(5);
  if (kind < 1) return;
  if (kind >= 1000) {
    // Circles and arcs of radius up to 2 units are marks of the plan, not outlines.
    if (f(3) <= 20) return;
    DrawCircleOrArc(canvas, f(1), f(2), f(3), f(4), kind, kGrey);
    return;
  }
  switch (kind) {
    case 13:
    case 15: DrawStoredLine(canvas, f(1), f(2), f(3), f(4), kGrey); break;
    case 14:
    case 16: DrawStoredBox(canvas, f(1), f(2), f(3), f(4), kGrey); break;
    default: break;  // other line styles, dimensions and texts are not shown
  }
}

}  // namespace frame

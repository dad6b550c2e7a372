#include "plan/display/roof_redraw.h"

#include "common/canvas/plan_primitives.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/display/element_drawers.h"
#include "plan/display/room_drawers.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan {

namespace {

// The roof plan draws the plan's elements as the structure under the roof: walls and fittings
// all QB 1 (bay windows and waist walls too, door axes included), every column QB 9 with the
// kind-3 column filled QB 6.
constexpr int16_t kStructureColour = 1;
constexpr int16_t kColumnColour = 9;
constexpr ElementColours kRoofElementColours{
    .element = kStructureColour,
    .bayWindow = kStructureColour,
    .waistWall = kStructureColour,
    .columnLine = kColumnColour,
    .columnFill = 6,
    .halfColumn = kColumnColour,
    .sectionColumn = kColumnColour,
    .doorAxis = kStructureColour,
};
constexpr int16_t kTileLineColour = 0;
constexpr int16_t kFootprintFrame = 8;
constexpr int16_t kFootprintInside = 1;

// The rooms of the floor above as one dark-blue footprint: every room looks the same.
void DrawFloorAboveFootprint(PlanProgram& P, platform::Surface& canvas, int above) {
  canvas.SetDrawMode(platform::vbCopyPen);
  const int b = RoomBandHalfWidth(P.ModuleMm, P.BuildingSettings(8));
  const int rooms = P.PlanRoomCount(above);
  for (P.ClickStep = 1; P.ClickStep < rooms; ++P.ClickStep) {
    const int row = P.ClickStep;
    const int16_t code = P.PlanRooms(5, above, row);
    if (code == 0) continue;
    if (IsFourCornerOutline(code)) {
      DrawRoomOutline(P, canvas, above, row);
    } else if (IsThreePointRoom(P.PlanRooms(8, above, row))) {
      DrawThreePointRoom(P, canvas, above, row, platform::QBColor(kFootprintInside));
    } else {
      const int x1 = Whole(P.PlanRooms(1, above, row)), y1 = Whole(P.PlanRooms(2, above, row));
      const int x2 = Whole(P.PlanRooms(3, above, row)), y2 = Whole(P.PlanRooms(4, above, row));
      PrimFilledBox(canvas, x1, y1, x2, y2, kFootprintFrame);
      PrimFilledBox(canvas, x1 + b, y1 + b, x2 - b, y2 - b, kFootprintInside);
    }
  }
}

}  // namespace

void RoofRedraw(PlanProgram& P, platform::Surface& canvas) {
  const int floor = P.CurrentFloor;
  const int rooms = P.PlanRoomCount(floor);
  for (P.ClickStep = 1; P.ClickStep < rooms; ++P.ClickStep) DrawRoom(P, canvas);

  // The floor above exists only up to the building's floors, and never past the tables' five.
  const int above = floor + 1;
  if (floor < P.BuildingSettings(9) && above <= common::kFloors && P.PlanRoomCount(above) > 1)
    DrawFloorAboveFootprint(P, canvas, above);

  canvas.SetDrawMode(platform::vbCopyPen);
  const double h = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
  const int elements = P.PlanElementCount(1, floor);
  for (P.ClickStep = 1; P.ClickStep < elements; ++P.ClickStep)
    DrawElementInColours(P, canvas, h, kRoofElementColours);

  const int tiles = P.RoofCounts(1, 1, 2);
  for (int i = 1; i < tiles; ++i) {
    if (P.RoofTileLines(1, 7, i) == 0 || P.RoofTileLines(1, 8, i) != floor) continue;
    PrimLine(canvas, Whole(P.RoofTileLines(1, 1, i)), Whole(P.RoofTileLines(1, 2, i)),
             Whole(P.RoofTileLines(1, 4, i)), Whole(P.RoofTileLines(1, 5, i)), kTileLineColour);
  }

  const int roofLines = P.RoofCounts(1, 1, 1);
  for (P.ClickStep = 1; P.ClickStep < roofLines; ++P.ClickStep) DrawRoofLine(P, canvas);
  P.ClickStep = 0;
}

void DrawRoofLine(PlanProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  const int i = P.ClickStep;
  // Row 0 is no roof line (the table starts at 1).
  if (i < 1 || i > P.RoofCounts(1, 1, 1) - 1) return;
  const int16_t field7 = P.RoofLines(1, 7, i);
  if (field7 == 0 || common::Mod(P.RoofLines(1, 8, i), 10) != P.CurrentFloor) return;
  const int16_t x1 = Whole(P.RoofLines(1, 1, i)), y1 = Whole(P.RoofLines(1, 2, i));
  const int16_t x2 = Whole(P.RoofLines(1, 4, i)), y2 = Whole(P.RoofLines(1, 5, i));
  switch (common::Mod(field7, 100)) {
    case common::kEavesFascia:
      canvas.Line(x1, y1, x2, y2, platform::RGB(255, 0, 255));
      break;
    case common::kVerge:
    case common::kHip:
    case common::kRisingWallAbutment:
      PrimLine(canvas, x1, y1, x2, y2, 12);
      break;
    case common::kRidge:
      PrimLine(canvas, x1, y1, x2, y2, 13);
      break;
    case common::kValley:
      PrimDotLine(canvas, x1, y1, x2, y2, 14);
      break;
    case common::kWallAbutment:
      PrimDotLine(canvas, x1, y1, x2, y2, 13);
      break;
    default:  // kinds 8 and above are not drawn
      break;
  }
}

}  // namespace plan

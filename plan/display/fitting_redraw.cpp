/*
 * Redraws the current floor for the fitting setting: rooms first, then elements, then the plan
 * lines of kind 6, so later figures lie over earlier ones. Structure gets one fixed colour table,
 * while each fitting is coloured by its field 7 and numbered. P.ClickStep is the loop variable
 * itself because the drawers read their row from it.
 */
#include "plan/display/fitting_redraw.h"

#include "common/canvas/plan_primitives.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/element_drawers.h"
#include "plan/display/room_drawers.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int16_t kSetColour = 12;
constexpr int16_t kInteriorColour = 9;
constexpr int16_t kUnsetColour = 0;
constexpr int16_t kKindSixLineColour = 3;
constexpr int16_t kKindSixLine = 6;

// The structure of the plan as the fitting setting shows it: dark-blue walls of every kind
// (a bay window's too), QB 6 columns, QB 9 half and section columns.
constexpr ElementColours kFittingModeColours{
    .element = 1,
    .bayWindow = 1,
    .waistWall = 1,
    .columnLine = 6,
    .columnFill = 6,
    .halfColumn = 9,
    .sectionColumn = 9,
    .doorAxis = 1,
};

}  // namespace

int16_t FittingStateColour(int16_t field7) {
  // Both 0 and 1 fall through to the unset colour; 2 gives 12 and -1 gives 9.
  if (field7 > 1) return kSetColour;
  if (field7 < 0) return kInteriorColour;
  return kUnsetColour;
}

void DrawFittingSymbol(PlanProgram& P, platform::Surface& canvas, double h, int16_t colour) {
  if (!IsFittingKind(P.PlanElements(5, P.CurrentFloor, P.ClickStep))) return;
  // The values are positional, one for each member of ElementColours, so a member added there
  // needs another value here to take the colour too.
  const ElementColours one{colour, colour, colour, colour, colour, colour, colour, colour};
  DrawElementInColours(P, canvas, h, one);
}

void FittingRedraw(PlanProgram& P, platform::Surface& canvas) {
  const int floor = P.CurrentFloor;
  const int rooms = P.PlanRoomCount(floor);
  for (P.ClickStep = 1; P.ClickStep < rooms; ++P.ClickStep) DrawRoom(P, canvas);

  const double h = common::HalfWallThickness(P.ModuleMm, P.BuildingSettings(8));
  const int elements = P.PlanElementCount(1, floor);
  // Counts fittings, not rows: in the order wall, fitting, wall, fitting, the fittings get 1 and
  // 2.
  int n = 1;
  for (P.ClickStep = 1; P.ClickStep < elements; ++P.ClickStep) {
    const int row = P.ClickStep;
    if (!IsFittingKind(P.PlanElements(5, floor, row))) {
      // Deleted rows and kinds beyond the plan's draw nothing here either.
      DrawElementInColours(P, canvas, h, kFittingModeColours);
      continue;
    }
    const int16_t c = FittingStateColour(P.PlanElements(7, floor, row));
    DrawFittingSymbol(P, canvas, h, c);
    // The number must stand out from its symbol: a set fitting in 12 gets its number in 9, the
    // other states get 12.
    DrawElementFittingNumber(P, canvas, row, n, c == kSetColour ? kInteriorColour : kSetColour);
    ++n;
  }

  const int lines = P.PlanLineCount(1, floor);
  for (P.ClickStep = 1; P.ClickStep < lines; ++P.ClickStep) {
    const int row = P.ClickStep;
    if (P.PlanLines(5, floor, row) != kKindSixLine) continue;
    common::DrawStoredLine(canvas, P.PlanLines(1, floor, row), P.PlanLines(2, floor, row),
                           P.PlanLines(3, floor, row), P.PlanLines(4, floor, row),
                           kKindSixLineColour);
  }
  // The loops leave ClickStep past their last row, so it is put back to 0.
  P.ClickStep = 0;
}

}  // namespace plan

// The start of the plan work modes from idle: the canvas cleared, the plan tables afresh and
// the project's plan loaded.
#include "common/vb/guarded.h"
#include "common/files/plan_tables.h"
#include "plan/input/plan_input_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

bool PlanInputStart(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  bool loaded = false;
  const bool completed = g.run([&] {
    ShowPlanCanvas(P);
    P.FormSakuz().DspInit();
    P.DrawingMode = kModePlanInput;

    P.PlanElementCount.ReDim(1, 1, 1, common::kFloors);
    P.PlanLineCount.ReDim(1, 1, 1, common::kFloors);
    P.PlanRoomCount.ReDim(1, common::kFloors);
    P.FloorArea.ReDim(1, common::kFloors);
    common::ResetPlanCounts(P);

    // The plan tables take the shape of a held plan at once, whether or not a stored one is
    // read: the input's own capacity message then always comes before an index outside a
    // table.
    common::ShapePlanTables(P);
    P.ViewSettings.ReDim(1, 1, 1, 15);
    P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 2);
    P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 2);
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
    P.LineList.ReDim(1, 5, 1, 2);
    P.RoofCounts.ReDim(0, 1, 0, 1, 0, 3);
    P.EntityCount2D.ReDim(0, 4);
    for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
    for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
    P.LineCount = 1;

    P.DrawingCode = 0;
    DamagedPlanFiles damaged;
    loaded = DrawingLoad(P, &damaged);
    // Over a damaged plan or roof plan (told, kept aside, emptied by the load) the plan opens
    // only for a new drawing in its place; otherwise the mode ends with every file as it was.
    if (!loaded && damaged.Any()) loaded = NewPlanOverDamaged(P);
    P.CurrentFloor = 1;
    P.ClickStep = 0;
    P.ClickY(2) = 0;
  });
  return completed && loaded;
}

}  // namespace plan

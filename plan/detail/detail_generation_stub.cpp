// The generation and the build as they stand until the plan's walls, openings and rooms are
// turned into detail lines: nothing is generated, and the build opens the editor on five empty
// floors as it does with three empty work files.
#include "plan/detail/detail_generation.h"

#include "plan/detail/detail_mode.h"
#include "plan/detail/form_hsnew.h"
#include "plan/shell/program.h"

namespace plan {

namespace {
constexpr int16_t kStoredDrawingOpened = 3;
constexpr int kFloors = 5;
}  // namespace

bool DetailGenerate(PlanProgram& P) {
  P.DrawingCode = kStoredDrawingOpened;
  return true;
}

bool DetailBuild(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  return g.run([&] {
    P.DrawingCode = kStoredDrawingOpened;
    P.Entities2D.ReDim(1, kFloors, 1, 5, 1, kDetailFloorCapacity);
    P.EntityCount2D.ReDim(1, kFloors);
    for (int f = 1; f <= kFloors; ++f) P.EntityCount2D(f) = 1;
    // The new drawing's own view settings: the zoom the editor's first command sets, and the
    // project's module, which the dimension figures, the hatching and the save read.
    P.ViewSettings(1, 1) = 0;
    P.ViewSettings(1, 2) = P.ModuleMm;
    CloseDetailSheets(P);
    DetailShow(P);
  });
}

}  // namespace plan

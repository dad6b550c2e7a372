#pragma once
// The pieces of the exterior perspective view (mode 7) that its palette, the tests and the
// bench reach beside ExteriorPerspectiveView itself.

#include <cstdint>

namespace plan {

struct PlanProgram;
struct ExteriorViewWork;

// CurrentTool in mode 7.
enum ExteriorPerspectiveTool : int16_t {
  kExteriorFirstView = 0,
  kExteriorReproject = 1,
  kExteriorHiddenLines = 2,
  kExteriorToEditing = 3,
  kExteriorAbandon = 4,
};

// The main window, the palette and the canvas disabled while a tool works, and enabled again
// with the arrow pointer.
void ExteriorBusyOn(PlanProgram& P);
void ExteriorBusyOff(PlanProgram& P);
// The projected picture handed to the editor: rows of RoofLines with x and z + 4000, ends
// ordered, rows shorter than 5 on both axes left out; LineCount and DrawingCode 4. The plan
// counters of the five floors and the roof counts become 1.
void BuildLinePictureFromView(PlanProgram& P, ExteriorViewWork& W);

}  // namespace plan

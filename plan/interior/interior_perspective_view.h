#pragma once
// The interior perspective's own routines around its main procedure: the canvas switch, the
// busy state, the closing of its windows, and the palette values the view reads.

#include <cstdint>

namespace plan {

struct PlanProgram;

namespace interior {

// Values of CurrentTool in mode 9.
enum InteriorPerspectiveTool : int16_t {
  kReset = 0,
  kRedraw = 1,
  kHiddenLines = 2,
  kViewpoint = 3,
  kFurnitureBox = 4,
  kPlaceFurniture = 5,
  kDeleteFurniture = 6,
  kToEditor = 7,
  kEnd = 8,
  kPrepareFurniture = 9,
};

// The interior perspective's picture kind in the editor (saved as ".M7").
constexpr int16_t kInteriorPictureKind = 6;
// Rows of the line list the hand-over fills.
constexpr int kLineListRows = 5000;

// Arrow pointer, the three windows enabled again, a beep.
void InteriorBusyOff(PlanProgram& P);
// Hides and unloads both canvases and the palette without their questions.
void InteriorPerspectiveClose(PlanProgram& P);

}  // namespace interior
}  // namespace plan

#pragma once
// The bird's-eye view (DrawingMode 8).

#include <cstdint>

namespace plan {

struct PlanProgram;

// Sets up a new bird's-eye view: loads the plan, shows its palette and canvases.
void BirdsEyeNew(PlanProgram& P);
// The main and command routine of mode 8, by CurrentTool (BirdsEyeTool): 0 first view, 1
// re-projection, 2 hidden lines removed, 3 eye point from the plan's cursor; 4-9 furniture.
void BirdsEyeView(PlanProgram& P);
// Rebuilds the bird's-eye model of CurrentFloor from the plan tables.
void BirdsEyeModelBuild(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void BirdsEyePrompt(PlanProgram& P);

}  // namespace plan

namespace plan {

// The tools of mode 8 (CurrentTool).
enum BirdsEyeTool : int16_t {
  kBirdsEyeFirstView = 0,
  kBirdsEyeReproject = 1,
  kBirdsEyeHiddenLines = 2,
  kBirdsEyeEyePoint = 3,
  kBirdsEyeFurnitureBox = 4,
  kBirdsEyePlaceRegistered = 5,
  kBirdsEyeDeleteFurniture = 6,
  kBirdsEyeToEditing = 7,
  kBirdsEyeAbandon = 8,
  kBirdsEyeShowRegistered = 9,
};

// Tools 4-9 of mode 8: furniture, the hand-over to editing and the abandon.
void BirdsEyeFurniture(PlanProgram& P);
// Hides and unloads the plan canvas, the perspective canvas and the palette without a question.
void BirdsEyeClose(PlanProgram& P);
// Busy state of the bird's-eye and interior views: the main window, the palette and the
// perspective canvas disabled (the caller sets the pointer); and back, with the arrow and a beep.
void PerspectiveBusyOn(PlanProgram& P);
void BirdsEyeBusyOff(PlanProgram& P);
// Shows the plan canvas (redrawn) in place of the perspective canvas, or back.
void PerspectiveCanvasSwap(PlanProgram& P);

}  // namespace plan

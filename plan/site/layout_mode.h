#pragma once
// The layout plan (DrawingMode 12): face 1 of Entities2D, built once from the saved site plan
// and then drawn on.

#include <cstdint>

namespace plan {

struct PlanProgram;

// Values of CurrentTool in the layout plan.
enum LayoutTool : int16_t {
  kLayoutSolidLine = 0,
  kLayoutDottedLine = 1,
  kLayoutDashDotLine = 2,
  kLayoutRectangle = 3,
  kLayoutCircle = 4,
  kLayoutArc = 5,
  kLayoutHatchHorizontal = 6,
  kLayoutHatchVertical = 7,
  kLayoutHatchRising = 8,
  kLayoutHatchFalling = 9,
  kLayoutText = 10,
  kLayoutDimensionLine = 11,
  kLayoutDimensionFigure = 12,
  kLayoutDeleteOne = 13,
  kLayoutDeleteRange = 14,
  kLayoutFaceCut = 15,
};

// Items 1-1499 of the layout; EntityCount2D(1) = 1500 means full.
constexpr int kLayoutCapacity = 1500;
// The circle constant the layout plan turns and draws with.
constexpr double kLayoutPi = 3.14159;

// Called after the palette and the cleared plan canvas are shown: loads the stored layout or
// builds a new one from the saved site plan, and draws it. A start left after a reported error
// ends the layout plan at once.
void LayoutStart(PlanProgram& P);
// Face 1 built from the saved site plan (".M8"): the boundary, the orientation marks, the
// building's lines, circles and dotted roof lines, at the site plan's own coordinates.
void LayoutFromSite(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void LayoutPrompt(PlanProgram& P);
// The command of mode 12 on face 1 of Entities2D.
void LayoutCommand(PlanProgram& P);
// Clears the canvas with its grid and draws face 1 of Entities2D.
void LayoutRedraw(PlanProgram& P);
// Draws item ClickStep of face 1 (CurrentFloor becomes 1).
void DrawLayoutEntity(PlanProgram& P);

}  // namespace plan

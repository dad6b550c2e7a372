#pragma once
// The tools of the detailed-plan editor: the values of CurrentTool in mode 20 as the palette
// sets them, and the tool steps of the command beyond lines and shapes. Their points are in
// tenths of a canvas unit, as DetailCommand forms them.

#include <cstdint>

namespace plan {

struct PlanProgram;

enum DetailTool : int16_t {
  kDetailDraftRectangle = 0,
  kDetailDraftLine = 1,
  kDetailDraftCircle = 2,
  kDetailSolidLine = 3,
  kDetailDottedLine = 4,
  kDetailDashDotLine = 5,
  kDetailRectangle = 6,
  kDetailCircle = 7,
  kDetailArc = 8,
  kDetailHatchHorizontal = 9,
  kDetailHatchVertical = 10,
  kDetailHatchRising = 11,
  kDetailHatchFalling = 12,
  kDetailText = 13,
  kDetailDimensionLine = 14,
  kDetailDimensionText = 15,
  kDetailDeleteAtPoint = 16,
  kDetailDeleteInRange = 17,
  kDetailFaceCut = 18,
};

namespace detail {

// The circle constant the editor's arcs and their hit test are drawn with.
constexpr float kPi = 3.14159f;

// The arc through start P1, end P2 and middle P3, from the first steps' chord vectors
// a = P2 - P1 and b = P3 - P1 (y counted upward) and their rounded lengths d12, d13.
struct ArcClicks {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  float ax = 0, ay = 0, bx = 0, by = 0;
  int16_t d12 = 0, d13 = 0;
};
void ArcConstruction(PlanProgram& P, const ArcClicks& arc);

// Hatching of the rectangle (x1, y1)-(x2, y2) in the direction of the tool (9-12).
void Hatching(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A text asked for and placed with its lower left at (x, y).
void DetailText(PlanProgram& P, int16_t x, int16_t y);
// A dimension line from P1 to P2 with its extension lines to the cursor (x3, y3).
void DetailDimensionLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int16_t x3, int16_t y3);
// A dimension figure at P1 in the direction of P2.
void DetailDimensionText(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The items at the point, in the rectangle, or cut by the rectangle.
void DeleteAtPoint(PlanProgram& P, int16_t x, int16_t y);
void DeleteInRectangle(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void FaceCut(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

}  // namespace detail
}  // namespace plan

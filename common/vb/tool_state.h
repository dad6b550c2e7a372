#pragma once
// The words every interactive tool works through, the same in both programs: the chosen tool,
// how it collects points on the canvas, how many it has, the points and the snapped pointer,
// and the copy taken when a zoom window interrupts a tool.

#include <QString>
#include <cstdint>
#include <variant>

#include "common/vb/vb_array.h"

namespace common {

// Values of ToolPhase: how a canvas collects points for the current tool.
enum ClickPattern : int16_t {
  kSingleClick = 0,
  kTwoPointLine = 1,
  kTwoPointRectangle = 2,
  kThreePoints = 3,
  kCircle = 4,
  kSymbolPlacement = 5,
  kPolygon = 6,
  kKeptChain = 7,
};

// CurrentTool while a zoom window is being picked.
constexpr int16_t kZoomWindowTool = 88;
// The point table: elements 1 to 20 hold points, element 0 is never used by the canvases.
constexpr int kMaxClickPoints = 20;

struct ToolState {
  ToolState();

  int16_t CurrentTool = 0;
  int16_t ToolPhase = 0;
  int16_t ClickStep = 0;
  VbArray<float> ClickX;  // 0 To 20
  VbArray<float> ClickY;  // 0 To 20
  float CursorX = 0;
  float CursorY = 0;
  // Where the pointer stood at the last mouse move, before the snap moved it onto the grid: a
  // pick looks under the pointer itself, since the grid may carry the cursor past a narrow room.
  float PointerX = 0;
  float PointerY = 0;
  VbArray<int16_t> SavedToolState;  // 1 To 3: tool, phase, step
  VbArray<float> SavedClickX;       // 0 To 20
  VbArray<float> SavedClickY;       // 0 To 20
};

// The copy a zoom window takes before it sets its own tool.
void SaveToolState(ToolState& S);
// Puts the interrupted tool back: tool, phase, step and points 1 to 20; nothing else.
void RestoreToolState(ToolState& S);

// The points a finished click pattern hands its command, in canvas units: the cursor for a
// single click or a placement (count 1); the first click and the cursor for a line, rectangle
// or circle, the first two clicks for three points (count 2). Patterns that keep their points
// in the table (polygon, kept chain) give count 0 and zero points.
struct ClickedPoints {
  int count = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
ClickedPoints ReadClickedPoints(const ToolState& S);

void SwapIntegers(int16_t& a, int16_t& b);

// The system's tagged value: empty, whole number, real or text.
using Variant = std::variant<std::monostate, int32_t, double, QString>;
void SwapVariants(Variant& a, Variant& b);
// The same exchange on two single-precision cells (a table's cut points).
void SwapVariants(float& a, float& b);

}  // namespace common

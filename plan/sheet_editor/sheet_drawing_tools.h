#pragma once
// The editor's generating tools: the three-point arc, hatching, tiles and rafter ends, the
// window move and the registered patterns. ElevationCommand runs them on face CurrentFloor
// with the clicked points in tenths of a canvas unit; they store through StoreEntity2D.

#include <QString>
#include <cstdint>
#include <functional>

namespace plan {

struct PlanProgram;

// Start (x1, y1), end (x2, y2), middle (x3, y3): one arc item through the three points, or a
// beep and nothing stored when they give no usable arc.
void ThreePointArc(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                   int16_t y3);

// The hatch spacing in tenths for a pitch field's text and the drawing's module: the field's
// own rule (10-500 mm, otherwise 50) applied at command time.
int16_t HatchSpacing(const QString& pitchText, int16_t moduleMm);
// Hatching of the rectangle (x1, y1)-(x2, y2) in the direction of the tool (6-9).
void Hatching(PlanProgram& P, int16_t tool, int16_t spacing, int16_t x1, int16_t y1, int16_t x2,
              int16_t y2);
// The hatching's lines one by one, each handed to `line` as its two ends: horizontal (6),
// vertical (7), from the top edge down to the left (8) or from the bottom edge up to the left
// (9), `spacing` apart, clipped to the rectangle. The detailed plan stores them its own way.
void HatchingLines(int16_t tool, int16_t spacing, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   const std::function<void(int32_t, int32_t, int32_t, int32_t)>& line);
// A tiled area: its four sides and one tile item.
void Tiles(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A row of rafter ends under (x1, y1) from x1 to x2.
void RafterEnds(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2);

// The window move: the frame while ToolPhase is 2, the new top of the frame otherwise.
void WindowMove(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// The registered pattern of FormRitu.Label3: tool 50 leaves its size for the cursor box,
// tool 18 places it at the click after asking.
void RegisteredPattern(PlanProgram& P);

}  // namespace plan

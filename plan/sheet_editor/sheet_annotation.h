#pragma once
// The editor's annotations on face CurrentFloor: texts (one item per character) and
// dimensions (ticks, line, extension lines and the figure). Points are in tenths.

#include <QString>
#include <cstdint>

namespace plan {

struct PlanProgram;

// Asks a text and stores its characters from (x, y), the left end of the first baseline.
void ElevationText(PlanProgram& P, int16_t x, int16_t y);
// The dimension line from (x1, y1) to (x2, y2) with its extension lines reaching toward the
// third click (cx, cy), then the figure proposed from the line's length and the module.
void ElevationDimensionLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            int16_t cx, int16_t cy);
// A figure alone at (x1, y1); (x2, y2) gives its direction.
void ElevationDimensionFigure(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// The two stored fields of a figure's value: high (the value without its last digit) and low
// (the last digit), from the last five digits of the value written out.
struct FigureFields {
  int16_t high = 0;
  int16_t low = 0;
};
FigureFields FigureFieldsOf(double value);

}  // namespace plan

#pragma once
// The section columns of steel and reinforced-concrete buildings, sized in mm and drawn at
// their position (x, y) in canvas units: a = size along x / module x 48 and b = size along y
// / module x 48 are half the section, a tenth of them the plate thickness.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

// H section with its flanges across y (top and bottom) and the web along y.
void DrawHColumnVertical(platform::Surface& s, double x, double y, int16_t sizeX, int16_t sizeY,
                         int16_t moduleMm, int16_t colour);
// H section with its flanges across x (left and right) and the web along x.
void DrawHColumnHorizontal(platform::Surface& s, double x, double y, int16_t sizeX,
                           int16_t sizeY, int16_t moduleMm, int16_t colour);
// Square hollow section: outer and inner outline.
void DrawSquareColumn(platform::Surface& s, double x, double y, int16_t sizeX, int16_t sizeY,
                      int16_t moduleMm, int16_t colour);
// Reinforced-concrete section: filled, with groups of three diagonals in QB 7 every 12 units.
void DrawRcColumn(platform::Surface& s, double x, double y, int16_t sizeX, int16_t sizeY,
                  int16_t moduleMm, int16_t colour);
// Circular hollow section: circles of the radius and 0.9 of it.
void DrawRoundColumn(platform::Surface& s, double x, double y, int16_t diameter,
                     int16_t moduleMm, int16_t colour);
// Reinforced-concrete circular section: a disc. Leaves the surface's fill style transparent
// and its fill colour at the column's colour.
void DrawRcRoundColumn(platform::Surface& s, double x, double y, int16_t diameter,
                       int16_t moduleMm, int16_t colour);

}  // namespace plan

#pragma once
// What the set-up of a new elevation hands to the generation, beside the plan tables it
// reshapes in place (plan elements, rooms, RoofCounts, ViewSettings): the polygon table of the
// roof-face outlines and detail polygons, and the segment table of the roof's 3-D lines
// followed by the tile lines. Plan positions in tenths of a canvas unit, levels as height
// levels (ground 6150, smaller is higher).

#include <cstdint>

#include "common/vb_array.h"

namespace plan {

// Capacities of the tables.
constexpr int kElevationPolygons = 400;
constexpr int kElevationPolygonVertices = 10;
constexpr int kElevationSegmentRows = 1500;

struct ElevationWork {
  // (coordinate 1 x, 2 y, 3 level, 4-8 unused; polygon 1-400; vertex 1-10). Polygons 1 to
  // the face count are the roof-face outlines, the rest detail polygons.
  common::VbArray<int16_t> Polygons;
  // (1, p) = p when polygon p was built, (2, p) its vertex count (0 = none); p 0-400.
  common::VbArray<int16_t> PolygonCount;
  // (field 1-7, row 1-1500): x1, y1, level1, x2, y2, level2, class (1 roof or detail line,
  // 2 ridge-end line, 3 hip-end mark, face x 100 + 9 a tile line; 0 none). RoofCounts(1,1,1)
  // is the next free row.
  common::VbArray<int16_t> Segments;

  // Empty tables in their shapes.
  void Shape() {
    Polygons.ReDim(1, 8, 1, kElevationPolygons, 1, kElevationPolygonVertices);
    PolygonCount.ReDim(0, 2, 0, kElevationPolygons);
    Segments.ReDim(1, 7, 1, kElevationSegmentRows);
  }
};

}  // namespace plan

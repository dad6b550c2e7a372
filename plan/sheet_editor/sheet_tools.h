#pragma once
// The tools of the elevation and development-view editor: the values of CurrentTool in modes 5
// and 6, as the palette sets them and the command and prompt read them.

#include <cstdint>

namespace plan {

// CurrentTool in modes 5 and 6.
enum ElevationTool : int16_t {
  kElevSolidLine = 0,
  kElevDottedLine = 1,
  kElevDashDotLine = 2,
  kElevRectangle = 3,
  kElevCircle = 4,
  kElevArc = 5,
  kElevHatchHorizontal = 6,  // 6-9 by the hatching direction
  kElevHatchUpward = 9,
  kElevTiles = 10,
  kElevRafterEnds = 11,
  kElevWindowMove = 12,
  kElevText = 13,
  kElevDimensionLine = 14,
  kElevDimensionFigure = 15,
  kElevDeleteAtPoint = 16,
  kElevFaceCut = 17,
  kElevPlacePattern = 18,
  kElevDeleteInRange = 19,
  kElevChoosePattern = 50,
};

}  // namespace plan

#pragma once
// The set-up's tables as a picture: segments and polygon edges seen from face 1 (x across,
// level down), in whole canvas units (stored tenths / 10), so that a surface with the
// elevation pictures' user scale shows them where the generation will. Roof and detail lines
// black, tile lines green, polygon edges blue.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct ElevationWork;

// Segment rows 1 to segmentRows - 1 and polygons 1 to polygons - 1.
void DrawElevationWorkFaceOne(platform::Surface& s, const ElevationWork& w, int segmentRows,
                              int polygons);

}  // namespace plan

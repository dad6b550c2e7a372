/*
 * Projects the set-up's tables straight onto the surface by dropping the depth fields 2 and 5,
 * with no hidden-line removal.
 */
#include "plan/elevation/elevation_raster.h"

#include "plan/elevation/elevation_work.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int16_t kBlack = 0;
constexpr int16_t kGreen = 2;
constexpr int16_t kBlue = 9;
constexpr int kTileLineClassFloor = 100;

}  // namespace

void DrawElevationWorkFaceOne(platform::Surface& s, const ElevationWork& w, int segmentRows,
                              int polygons) {
  for (int p = 1; p < polygons; ++p) {
    const int n = w.PolygonCount(2, p);
    for (int v = 1; v <= n; ++v) {
      // The last corner joins back to the first, so with n = 4 the edges run 1-2, 2-3, 3-4, 4-1.
      const int next = v < n ? v + 1 : 1;
      s.Line(w.Polygons(1, p, v) / 10.0, w.Polygons(3, p, v) / 10.0,
             w.Polygons(1, p, next) / 10.0, w.Polygons(3, p, next) / 10.0,
             platform::QBColor(kBlue));
    }
  }
  // Drawn after the polygons, so segments stay visible where they coincide with blue edges.
  for (int r = 1; r < segmentRows; ++r) {
    const int cls = w.Segments(7, r);
    if (cls == 0) continue;
    s.Line(w.Segments(1, r) / 10.0, w.Segments(3, r) / 10.0, w.Segments(4, r) / 10.0,
           w.Segments(6, r) / 10.0,
           platform::QBColor(cls >= kTileLineClassFloor ? kGreen : kBlack));
  }
}

}  // namespace plan

// The wall pass of a face and its builders, until walls, openings and bay windows are drawn:
// the pass adds only the ground, which hides what lies below it.
#include "plan/elevation/elevation_work.h"

namespace plan {

void ElevationGenerator::BuildWalls() {
  WorkQuad = {FacePoint{-10000, 10, 6150}, FacePoint{20000, 10, 6150},
              FacePoint{20000, 10, 8600}, FacePoint{-10000, 10, 8600}};
  AddSurface();
}

void ElevationGenerator::DrawOpening() {}

void ElevationGenerator::DrawBayWindows() {}

}  // namespace plan

// The hiding surfaces of the walls that face the viewer: each wall reaches up to the roof over
// its ends (or the girder line), level walls continuing each other at one depth become one
// surface, and every surface runs down to the bottom of the storey.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// A wall top stops this far below the roof plane over it.
constexpr double kBelowRoof = 30;
// A roof farther than one module of height from the girder line is not the wall's roof.
constexpr double kWallFarthestRoof = 960;
// Tops within this count as level; ends within this continue each other.
constexpr int kWallJoinTolerance = 30;
constexpr double kWallLevelUnset = -1000;

}  // namespace

void ElevationGenerator::RoofLevelAbove() {
  ClipTolerance = 0;
  StartCount = 0;
  EndCount = 0;
  const auto lookUp = [&](int s, int16_t x, int16_t d, double upright, double& level,
                          int16_t& count) {
    if (x < F.MinX[s] || x > F.MaxX[s] || d < F.MinDepth[s] || d > F.MaxDepth[s]) return;
    if (PointInSurface(x, d, s) == 0) return;
    const double here = F.C[s] == 0 ? upright : (F.D[s] - F.A[s] * x - F.B[s] * d) / F.C[s];
    ++count;
    if (std::abs(level - FloorTop) > std::abs(here - FloorTop)) level = here;
  };
  for (int s = 1; s <= RoofSearchEnd; ++s) {
    lookUp(s, LevelStartX, LevelStartDepth, FloorTop, StartLevel, StartCount);
    if (RoofLevelMode != 1) lookUp(s, LevelEndX, LevelEndDepth, FloorBottom, EndLevel, EndCount);
  }
}

void ElevationGenerator::BuildWallSurfaces() {
  const int f = FloorIndex;
  auto& W = FrontWalls;
  RoofLevelMode = 2;
  const auto top = [&](int16_t count, double level) {
    if (count == 0 || std::abs(FloorTop - level) > kWallFarthestRoof) return common::CInt(FloorTop);
    return common::CInt(level + kBelowRoof);
  };
  for (int k = 1; k <= FrontWallCount - 1; ++k) {
    if (W(5, k) == 0) continue;
    const int16_t word = P.PlanElements(5, f, W(5, k));
    if (common::IsBayElement(word) && word % 100 != common::kWaistWall) {
      W(5, k) = 0;
      continue;
    }
    StartLevel = EndLevel = kWallLevelUnset;
    LevelStartX = W(1, k), LevelStartDepth = W(2, k);
    LevelEndX = W(3, k), LevelEndDepth = W(4, k);
    RoofLevelAbove();
    // Under the floor above a lower roof meeting the wall (a porch roof) lies in front of it:
    // the wall runs on up to the storey's top there, however it was drawn in pieces.
    const int row = W(5, k);
    W(6, k) = FloorAboveStandsOn(row, W(1, k), W(2, k), W(3, k), W(4, k))
                  ? common::CInt(FloorTop)
                  : top(StartCount, StartLevel);
    W(7, k) = FloorAboveStandsOn(row, W(3, k), W(4, k), W(1, k), W(2, k))
                  ? common::CInt(FloorTop)
                  : top(EndCount, EndLevel);
  }
  // Level walls at one depth that continue each other: row k grows over every row it meets.
  const auto level = [&](int r) {
    return W(2, r) == W(4, r) && W(5, r) != 0 && std::abs(W(6, r) - W(7, r)) <= kWallJoinTolerance;
  };
  for (int k = 1; k <= FrontWallCount - 2; ++k) {
    if (!level(k)) continue;
    for (int j = 1; j <= FrontWallCount - 1; ++j) {
      if (j == k || !level(j) || W(2, j) != W(2, k)) continue;
      if (std::abs(W(1, k) - W(3, j)) < kWallJoinTolerance &&
          std::abs(W(6, k) - W(7, j)) < kWallJoinTolerance) {
        W(1, k) = W(1, j);
        W(5, j) = 0;
      } else if (std::abs(W(3, k) - W(1, j)) < kWallJoinTolerance &&
                 std::abs(W(7, k) - W(6, j)) < kWallJoinTolerance) {
        W(3, k) = W(3, j);
        W(5, j) = 0;
      }
    }
  }
  for (int k = 1; k <= FrontWallCount - 1; ++k) {
    if (W(5, k) == 0) continue;
    float t1 = W(6, k), t2 = W(7, k);
    if (t1 == 0 || t2 == 0) t1 = t2 = static_cast<float>(FloorTop);
    WorkQuad = {FacePoint{static_cast<double>(W(1, k)), static_cast<double>(W(2, k)), t1},
                FacePoint{static_cast<double>(W(3, k)), static_cast<double>(W(4, k)), t2},
                FacePoint{static_cast<double>(W(3, k)), static_cast<double>(W(4, k)), FloorBottom},
                FacePoint{static_cast<double>(W(1, k)), static_cast<double>(W(2, k)),
                          static_cast<double>(common::CInt(FloorBottom))}};
    AddSurface();
  }
}

}  // namespace plan

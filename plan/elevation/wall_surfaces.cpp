// The hiding surfaces of the walls that face the viewer: each wall reaches up to the roof over
// its ends (or the girder line), and steps down with the roof where a lower roof begins along
// it; level walls continuing each other at one depth become one surface, and every surface runs
// down to the bottom of the storey.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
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
// A wall's stretch narrower than this across the face gets no surface of its own.
constexpr double kNarrowestWallStretch = 20;

// A wall end this near a roof outline's edge stands under it.
constexpr double kUnderRoofEdge = 3;
// Tenths in from a wall's end, and either side of it, at which the roof over it is looked at:
// beyond the 3 within which a point counts as on a roof's outline.
constexpr double kBesideEnd = 12;

// A short plan step square to the wall from (x1, d1) to (x2, d2) in the face's frame, kBesideEnd
// long: the wall's two sides lie that far either way.
struct Across {
  double x = 0, depth = 0;
};
Across AcrossWall(double x1, double d1, double x2, double d2) {
  const double length = std::hypot(x2 - x1, d2 - d1);
  if (length == 0) return {};
  return {-(d2 - d1) / length * kBesideEnd, (x2 - x1) / length * kBesideEnd};
}

// A corner of a wall's top: where along the wall (0 at end 1, 1 at end 2) and its height.
struct WallTopCorner {
  double along, height;
};

}  // namespace

int ElevationGenerator::WallRoofAt(double x, double depth, double acrossX, double acrossDepth,
                                   bool* overBoth) {
  // The search leaves the clip tolerance as every roof-level search does.
  ClipTolerance = 0;
  const auto covers = [&](int s, double px, double pd) {
    const int16_t ix = common::CInt(px), id = common::CInt(pd);
    return ix >= F.MinX[s] && ix <= F.MaxX[s] && id >= F.MinDepth[s] && id <= F.MaxDepth[s] &&
           PointInSurface(ix, id, s) != 0;
  };
  int nearest = 0, lowest = 0;
  double nearestLevel = 0, lowestLevel = 0;
  for (int s = 1; s <= RoofSearchEnd; ++s) {
    // An upright surface (the board along an eaves) is no roof a wall runs up to.
    if (F.C[s] == 0 || F.Info(1, s) < 3 || !covers(s, x, depth)) continue;
    const double level = (F.D[s] - F.A[s] * x - F.B[s] * depth) / F.C[s];
    if (std::abs(level - FloorTop) > kWallFarthestRoof) continue;
    if (nearest == 0 || std::abs(level - FloorTop) < std::abs(nearestLevel - FloorTop)) {
      nearest = s;
      nearestLevel = level;
    }
    if (covers(s, x - acrossX, depth - acrossDepth) &&
        covers(s, x + acrossX, depth + acrossDepth) && (lowest == 0 || level > lowestLevel)) {
      lowest = s;
      lowestLevel = level;
    }
  }
  if (overBoth) *overBoth = lowest != 0;
  return lowest != 0 ? lowest : nearest;
}

double ElevationGenerator::WallTopUnder(int roof, double x, double depth) const {
  if (roof == 0) return FloorTop;
  return (F.D[roof] - F.A[roof] * x - F.B[roof] * depth) / F.C[roof] + kBelowRoof;
}

bool ElevationGenerator::WallUnderRoofEdge(int k, int roof) const {
  const auto& W = FrontWalls;
  const int n = std::min<int>(F.Info(1, roof), kMostVertices);
  for (int v = 1; v <= n; ++v) {
    const int w = v % n + 1;
    const double ax = F.Outlines(1, roof, v), ad = F.Outlines(2, roof, v);
    const double bx = F.Outlines(1, roof, w), bd = F.Outlines(2, roof, w);
    if (common::LiesOnElement(W(1, k), W(2, k), ax, ad, bx, bd, kUnderRoofEdge) &&
        common::LiesOnElement(W(3, k), W(4, k), ax, ad, bx, bd, kUnderRoofEdge))
      return true;
  }
  return false;
}

std::vector<double> ElevationGenerator::RoofOutlineCrossings(double x1, double d1, double x2,
                                                            double d2) const {
  std::vector<double> cuts;
  for (int s = 1; s <= RoofSearchEnd; ++s) {
    if (F.C[s] == 0 || F.Info(1, s) < 3) continue;
    const int n = std::min<int>(F.Info(1, s), kMostVertices);
    for (int v = 1; v <= n; ++v) {
      const int w = v % n + 1;
      const double px = F.Outlines(1, s, v), pd = F.Outlines(2, s, v);
      const double qx = F.Outlines(1, s, w), qd = F.Outlines(2, s, w);
      const double det = (x2 - x1) * (qd - pd) - (d2 - d1) * (qx - px);
      if (det == 0) continue;
      const double u = ((px - x1) * (qd - pd) - (pd - d1) * (qx - px)) / det;
      const double e = ((px - x1) * (d2 - d1) - (pd - d1) * (x2 - x1)) / det;
      if (e < 0 || e > 1 || u <= 0 || u >= 1) continue;
      cuts.push_back(u);
    }
  }
  return cuts;
}

void ElevationGenerator::AddWallSurfaces(int k, float t1, float t2) {
  auto& W = FrontWalls;
  const double x1 = W(1, k), d1 = W(2, k), x2 = W(3, k), d2 = W(4, k);
  // Where the outlines of the roof faces cross the wall: the roof over it may change there.
  std::vector<double> cuts = RoofOutlineCrossings(x1, d1, x2, d2);
  cuts.push_back(0);
  cuts.push_back(1);
  std::sort(cuts.begin(), cuts.end());
  // Two outlines' edges along one line (two roofs meeting there) cross it at one place.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < 1e-9; }),
             cuts.end());
  const auto xAt = [&](double u) { return x1 + u * (x2 - x1); };
  const auto dAt = [&](double u) { return d1 + u * (d2 - d1); };
  std::vector<WallTopCorner> top{{0, t1}, {1, t2}};
  if (cuts.size() > 2) {
    // The roof over each stretch between two crossings, looked up at its middle; the floor
    // above standing on the wall there tops it at the storey's top.
    const int row = W(5, k);
    const Across across = AcrossWall(x1, d1, x2, d2);
    std::vector<int> roofs(cuts.size() - 1, 0);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      const double m = (cuts[i] + cuts[i + 1]) / 2;
      roofs[i] = FloorAboveStandsAt(row, xAt(m), dAt(m))
                     ? 0
                     : WallRoofAt(xAt(m), dAt(m), across.x, across.depth);
    }
    const auto height = [&](size_t i, double u) { return WallTopUnder(roofs[i], xAt(u), dAt(u)); };
    // Where the roof steps down at a crossing and the wall's top, straight from corner to
    // corner, stands above the lower roof there, the top steps with it. Each step changes the
    // straight stretches either side: the crossings are looked at again until none is left.
    for (bool stepped = true; stepped;) {
      stepped = false;
      for (size_t c = 1; c + 1 < cuts.size() && !stepped; ++c) {
        const double u = cuts[c];
        const double before = height(c - 1, u), after = height(c, u);
        if (std::abs(before - after) <= kWallJoinTolerance) continue;
        size_t b = 1;
        while (b < top.size() && top[b].along <= u) ++b;
        const WallTopCorner& p = top[b - 1];
        const WallTopCorner& q = top[b];
        if (p.along == u || std::abs(xAt(u) - xAt(p.along)) < kNarrowestWallStretch ||
            std::abs(xAt(q.along) - xAt(u)) < kNarrowestWallStretch)
          continue;
        const double straight = p.height + (q.height - p.height) * (u - p.along) / (q.along - p.along);
        if (straight >= std::max(before, after) - kWallJoinTolerance) continue;
        top.insert(top.begin() + long(b), {{u, before}, {u, after}});
        stepped = true;
      }
    }
  }
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    const WallTopCorner& p = top[i];
    const WallTopCorner& q = top[i + 1];
    if (p.along == q.along) continue;
    float ta = static_cast<float>(p.height), tb = static_cast<float>(q.height);
    if (ta == 0 || tb == 0) ta = tb = static_cast<float>(FloorTop);
    const double xa = xAt(p.along), da = dAt(p.along), xb = xAt(q.along), db = dAt(q.along);
    WorkQuad = {FacePoint{xa, da, ta}, FacePoint{xb, db, tb}, FacePoint{xb, db, FloorBottom},
                FacePoint{xa, da, static_cast<double>(common::CInt(FloorBottom))}};
    AddSurface();
  }
}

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
  for (int k = 1; k <= FrontWallCount - 1; ++k) {
    if (W(5, k) == 0) continue;
    const int16_t word = P.PlanElements(5, f, W(5, k));
    if (common::IsBayElement(word) && word % 100 != common::kWaistWall) {
      W(5, k) = 0;
      continue;
    }
    // Under the floor above a lower roof meeting the wall (a porch roof) lies in front of it:
    // the wall runs on up to the storey's top there, however it was drawn in pieces.
    const int row = W(5, k);
    // A wall standing right under the eaves or verge of its roof, which runs along it, has no
    // overhang in front of the gap under the roof: it runs up to the roof's edge.
    // The roof over an end is judged just inside the wall: a lower roof may begin at the end
    // itself (a wing's roof running into the main wall at the wall's end), its outline passing
    // through the end point.
    const Across across = AcrossWall(W(1, k), W(2, k), W(3, k), W(4, k));
    const auto endTop = [&](int16_t x, int16_t depth, int16_t ox, int16_t odepth) {
      const double length = std::hypot(double(ox) - x, double(odepth) - depth);
      const double w = length <= 2 * kBesideEnd ? 0 : kBesideEnd / length;
      const int roof = WallRoofAt(x + w * (ox - x), depth + w * (odepth - depth), across.x,
                                  across.depth);
      const double under = WallTopUnder(roof, x, depth);
      return common::CInt(roof != 0 && WallUnderRoofEdge(k, roof) ? under - kBelowRoof : under);
    };
    W(6, k) = FloorAboveStandsOn(row, W(1, k), W(2, k), W(3, k), W(4, k))
                  ? common::CInt(FloorTop)
                  : endTop(W(1, k), W(2, k), W(3, k), W(4, k));
    W(7, k) = FloorAboveStandsOn(row, W(3, k), W(4, k), W(1, k), W(2, k))
                  ? common::CInt(FloorTop)
                  : endTop(W(3, k), W(4, k), W(1, k), W(2, k));
  }
  // Level walls at one depth that continue each other: row k grows over every row it meets,
  // each end taking the top of the row whose end it takes, so that the joined wall is the same
  // whichever of its pieces the floor lists first; and a row met only once k has grown is met
  // too.
  const auto level = [&](int r) {
    return W(2, r) == W(4, r) && W(5, r) != 0 && std::abs(W(6, r) - W(7, r)) <= kWallJoinTolerance;
  };
  for (int k = 1; k <= FrontWallCount - 2; ++k) {
    if (!level(k)) continue;
    for (bool grew = true; grew;) {
      grew = false;
      for (int j = 1; j <= FrontWallCount - 1; ++j) {
        if (j == k || !level(j) || W(2, j) != W(2, k)) continue;
        if (std::abs(W(1, k) - W(3, j)) < kWallJoinTolerance &&
            std::abs(W(6, k) - W(7, j)) < kWallJoinTolerance) {
          W(1, k) = W(1, j);
          W(6, k) = W(6, j);
          W(5, j) = 0;
          grew = true;
        } else if (std::abs(W(3, k) - W(1, j)) < kWallJoinTolerance &&
                   std::abs(W(7, k) - W(6, j)) < kWallJoinTolerance) {
          W(3, k) = W(3, j);
          W(7, k) = W(7, j);
          W(5, j) = 0;
          grew = true;
        }
      }
    }
  }
  for (int k = 1; k <= FrontWallCount - 1; ++k)
    if (W(5, k) != 0) AddWallSurfaces(k, W(6, k), W(7, k));
}

}  // namespace plan

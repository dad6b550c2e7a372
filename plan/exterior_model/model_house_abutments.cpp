// Where a lower roof meets the house: its wall abutments (the roof plan's lines along a wall of
// their storey), cut to the stretches along which the house's rooms lie on the side away from
// the roof face. Above such a stretch the house stands on up to whatever roof covers it; the
// view closes it there (a bay's or a lean-to's roof under the eaves of the main roof, a lower
// roof stepping down from a higher face's eaves), so that no slot is left open into the house
// between the two roofs.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/exterior_model/model_roof_edges.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

using common::CInt;

// Stretches shorter than this (tenths) close nothing worth a face.
constexpr double kShortest = 10;

bool IsWallAbutment(int kind) {
  return kind == common::kWallAbutment || kind == common::kRisingWallAbutment;
}

// Signed distance of plan point (x, y) from the line a-b, positive to its left.
double SideOf(double ax, double ay, double bx, double by, double x, double y) {
  const double dx = bx - ax, dy = by - ay;
  return (dx * (y - ay) - dy * (x - ax)) / std::hypot(dx, dy);
}

// The part [t0, t1] of the segment p(t) = a + t (b - a), 0 <= t <= 1, inside the convex plan
// polygon `corners` (either turn); false when none.
bool ClipToConvex(double ax, double ay, double bx, double by,
                  const std::vector<std::pair<double, double>>& corners, double& t0,
                  double& t1) {
  double area = 0;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& [x1, y1] = corners[i];
    const auto& [x2, y2] = corners[(i + 1) % n];
    area += x1 * y2 - x2 * y1;
  }
  if (area == 0) return false;
  const double turn = area > 0 ? 1 : -1;
  t0 = 0, t1 = 1;
  for (size_t i = 0; i < n; ++i) {
    const auto& [x1, y1] = corners[i];
    const auto& [x2, y2] = corners[(i + 1) % n];
    // Inside: to the left of each edge of a counter-clockwise outline.
    auto inside = [&](double x, double y) {
      return turn * ((x2 - x1) * (y - y1) - (y2 - y1) * (x - x1));
    };
    const double fa = inside(ax, ay), fb = inside(bx, by);
    if (fa < 0 && fb < 0) return false;
    if (fa >= 0 && fb >= 0) continue;
    const double t = fa / (fa - fb);
    if (fa < 0) t0 = std::max(t0, t); else t1 = std::min(t1, t);
  }
  return t1 > t0;
}

// The stretches [t0, t1] of the segment a-b that lie in the counting rooms of the floor.
std::vector<std::pair<double, double>> InRooms(const PlanProgram& P, int floor, double ax,
                                               double ay, double bx, double by) {
  const auto& R = P.PlanRooms;
  std::vector<std::pair<double, double>> spans;
  for (int r = 1; r <= P.PlanRoomCount(floor) && r <= R.UBound(3); ++r) {
    if (!ExteriorRoomCounts(R(5, floor, r))) continue;
    std::vector<std::pair<double, double>> corners;
    if (R(8, floor, r) < 10000) {
      const double x1 = R(1, floor, r), y1 = R(2, floor, r), x2 = R(3, floor, r),
                   y2 = R(4, floor, r);
      corners = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    } else {
      corners = {{double(R(1, floor, r)), double(R(2, floor, r))},
                 {double(R(3, floor, r)), double(R(4, floor, r))},
                 {double(R(6, floor, r)), double(R(7, floor, r))}};
    }
    double t0 = 0, t1 = 0;
    if (ClipToConvex(ax, ay, bx, by, corners, t0, t1)) spans.emplace_back(t0, t1);
  }
  // Rooms side by side make one stretch.
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<double, double>> joined;
  for (const auto& s : spans) {
    if (!joined.empty() && s.first <= joined.back().second + 1e-9)
      joined.back().second = std::max(joined.back().second, s.second);
    else
      joined.push_back(s);
  }
  return joined;
}

}  // namespace

void HouseAbutments(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& R = P.RoofLines;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  for (int i = 1; i <= lines; ++i) {
    // A line another face's line coincides with was left out of the model's lines; one that
    // steps with another face's line is closed by the step's own face.
    if (R(1, 7, i) == 0 || R(1, 9, i) == 0 || !IsWallAbutment(R(1, 7, i) % 100)) continue;
    if (roof_edge::StepsWithAnotherFace(P, static_cast<int16_t>(i))) continue;
    double ax = R(1, 1, i), ay = R(1, 2, i), az = R(1, 3, i);
    double bx = R(1, 4, i), by = R(1, 5, i), bz = R(1, 6, i);
    const double length = std::hypot(bx - ax, by - ay);
    if (length <= kShortest) continue;
    // The side of the line its roof face lies on: the sum of its corners' distances.
    const int face = common::IntDiv(R(1, 7, i), 100);
    if (face < 1 || face > W.ExteriorFaceCornerCount.UBound(1)) continue;
    double side = 0;
    for (int c = 1; c <= W.ExteriorFaceCornerCount(face); ++c)
      side += SideOf(ax, ay, bx, by, W.ExteriorFacePoints(1, face, c),
                     W.ExteriorFacePoints(2, face, c));
    if (side == 0) continue;
    // Kept with the face on the left, the house off it on the right.
    if (side < 0) {
      std::swap(ax, bx);
      std::swap(ay, by);
      std::swap(az, bz);
    }
    const double nx = (by - ay) / length * kBesideAbutment;
    const double ny = -(bx - ax) / length * kBesideAbutment;
    const int floor = common::Mod(R(1, 8, i), 10);
    if (floor < 1 || floor > common::kFloors) continue;
    for (const auto& [t0, t1] : InRooms(P, floor, ax + nx, ay + ny, bx + nx, by + ny)) {
      if ((t1 - t0) * length <= kShortest || W.HouseAbutmentCount > kHouseAbutmentRows) continue;
      const int n = W.HouseAbutmentCount++;
      const double v[6] = {ax + t0 * (bx - ax), ay + t0 * (by - ay), az + t0 * (bz - az),
                           ax + t1 * (bx - ax), ay + t1 * (by - ay), az + t1 * (bz - az)};
      for (int f = 0; f < 6; ++f) W.HouseAbutments(f + 1, n) = CInt(v[f]);
    }
  }
}

}  // namespace plan

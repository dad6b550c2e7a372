// Where a lower roof meets the house: its wall abutments (the roof plan's lines along a wall of
// their storey), cut to the stretches along which the house's rooms lie on the side away from
// the roof face. Above such a stretch the house stands on up to whatever roof covers it; the
// view closes it there (a bay's or a lean-to's roof under the eaves of the main roof, a lower
// roof stepping down from a higher face's eaves), so that no slot is left open into the house
// between the two roofs.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/files/plan_lengths.h"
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

// The parts of the stretch [t0, t1] that none of the stretches `cut` covers.
std::vector<std::pair<double, double>> Uncut(double t0, double t1,
                                             std::vector<std::pair<double, double>> cut) {
  std::sort(cut.begin(), cut.end());
  std::vector<std::pair<double, double>> out;
  for (const auto& [c0, c1] : cut) {
    if (c1 <= t0 || c0 >= t1) continue;
    if (c0 > t0) out.emplace_back(t0, c0);
    t0 = std::max(t0, c1);
  }
  if (t1 > t0) out.emplace_back(t0, t1);
  return out;
}

}  // namespace

// The part of the segment each room holds, as the room-area schedule finds an element's part in
// a room.
std::vector<std::pair<double, double>> StretchesInRooms(const PlanProgram& P, int floor,
                                                        double ax, double ay, double bx,
                                                        double by) {
  const auto& R = P.PlanRooms;
  const common::WallStretch line(CInt(ax), CInt(ay), CInt(bx), CInt(by));
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, length2 = dx * dx + dy * dy;
  if (length2 == 0) return {};
  // Where a point of the stretch lies along the segment, 0 at a and 1 at b.
  const auto along = [&](int x, int y) {
    return std::clamp(((x - line.x1) * dx + (y - line.y1) * dy) / length2, 0.0, 1.0);
  };
  std::vector<std::pair<double, double>> spans;
  for (int r = 1; r <= P.PlanRoomCount(floor) && r <= R.UBound(3); ++r) {
    if (!common::IsRoomInsideHouse(R(5, floor, r))) continue;
    const auto room = [&](int k) { return R(k, floor, r); };
    const std::optional<common::WallStretch> s =
        room(8) >= 10000 ? common::TriangleRoomStretch(room(1), room(2), room(3), room(4),
                                                       room(6), room(7), line)
                         : common::RectangleRoomStretch(room(1), room(2), room(3), room(4), line);
    if (!s) continue;
    const double t0 = along(s->x1, s->y1), t1 = along(s->x2, s->y2);
    if (t0 != t1) spans.emplace_back(std::min(t0, t1), std::max(t0, t1));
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

void HouseAbutments(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& R = P.RoofLines;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  for (int i = 1; i <= lines; ++i) {
    // A line another face's line coincides with was left out of the model's lines.
    if (R(1, 7, i) == 0 || R(1, 9, i) == 0 || !IsWallAbutment(R(1, 7, i) % 100)) continue;
    // Where it is the foot of a step with another face's line, the step's own face closes the
    // house above it. Past the stretch the two share, and where it stands above the other line
    // (a porch roof under a wing's eaves on one wall), the house above it is closed here as
    // above any abutment.
    std::vector<std::pair<double, double>> stepped =
        roof_edge::StretchesAtAStepsFoot(P, static_cast<int16_t>(i));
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
      for (auto& s : stepped) s = {1 - s.second, 1 - s.first};
    }
    const double nx = (by - ay) / length * kBesideAbutment;
    const double ny = -(bx - ax) / length * kBesideAbutment;
    const int floor = common::Mod(R(1, 8, i), 10);
    if (floor < 1 || floor > common::kFloors) continue;
    for (const auto& [r0, r1] : StretchesInRooms(P, floor, ax + nx, ay + ny, bx + nx, by + ny)) {
      for (const auto& [t0, t1] : Uncut(r0, r1, stepped)) {
        if ((t1 - t0) * length <= kShortest || W.HouseAbutmentCount > kHouseAbutmentRows) continue;
        const int n = W.HouseAbutmentCount++;
        const double v[6] = {ax + t0 * (bx - ax), ay + t0 * (by - ay), az + t0 * (bz - az),
                             ax + t1 * (bx - ax), ay + t1 * (by - ay), az + t1 * (bz - az)};
        for (int f = 0; f < 6; ++f) W.HouseAbutments(f + 1, n) = CInt(v[f]);
        W.HouseAbutments(7, n) = static_cast<int16_t>(floor);
      }
    }
  }
}

}  // namespace plan

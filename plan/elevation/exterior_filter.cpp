// Which plan elements an elevation shows: an element with a room of the house on both sides is
// inside the house, and so is a column with one at any of its four probes. Porches, verandas
// and a room drawn in a bay window are not the house's rooms (common::HouseRooms), so what faces
// them stays.
#include <cmath>

#include "common/files/plan_tables.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr double kProbe = 50;
constexpr double kStraightTolerance = 30;
// Field 8 of a room from which the probe test takes it as three corners.
constexpr int kFilterThreeCornerMarker = 10000;

bool IsColumn(int kind) {
  return kind == common::kColumn || kind == common::kHalfColumnVertical ||
         kind == common::kHalfColumnHorizontal ||
         (kind >= common::kHColumnVertical && kind <= common::kRcRoundColumn);
}

}  // namespace

void ElevationSetup::FilterExteriorElement(int floor, int element, int kind) {
  const float x1 = P.PlanElements(1, floor, element), y1 = P.PlanElements(2, floor, element);
  const float x2 = P.PlanElements(3, floor, element), y2 = P.PlanElements(4, floor, element);
  const int16_t word = P.PlanElements(5, floor, element);
  if (IsColumn(kind)) {
    FindRoomsAtProbes(floor, word, x1 - kProbe, y1, x1 + kProbe, y1);
    if (ProbeInside1 != 1 && ProbeInside2 != 1)
      FindRoomsAtProbes(floor, word, x1, y1 + kProbe, x1, y1 - kProbe);
    if (ProbeInside1 == 1 || ProbeInside2 == 1) ProbeInside1 = ProbeInside2 = 1;
    return;
  }
  const double mx = (static_cast<double>(x1) + x2) / 2, my = (static_cast<double>(y1) + y2) / 2;
  if (std::fabs(x1 - x2) < kStraightTolerance) {
    FindRoomsAtProbes(floor, word, mx - kProbe, my, mx + kProbe, my);
  } else if (std::fabs(y1 - y2) < kStraightTolerance) {
    FindRoomsAtProbes(floor, word, mx, my + kProbe, mx, my - kProbe);
  } else {
    const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double s = std::sqrt(kProbe * kProbe / (m * m + 1));
    FindRoomsAtProbes(floor, word, mx - m * s, my + s, mx + m * s, my - s);
  }
}

void ElevationSetup::FindRoomsAtProbes(int floor, int16_t word, double p1x, double p1y,
                                       double p2x, double p2y) {
  ProbeInside1 = 0;
  ProbeInside2 = 0;
  const common::HouseRooms& rooms = HouseRoomsOf(floor);
  for (int r = 1; r <= P.PlanRoomCount(floor); ++r) {
    if (!rooms.CountsBeside(r, word)) continue;
    if (P.PlanRooms(8, floor, r) < kFilterThreeCornerMarker) {
      auto inside = [&](double x, double y) {
        return P.PlanRooms(1, floor, r) <= x && x <= P.PlanRooms(3, floor, r) &&
               P.PlanRooms(2, floor, r) <= y && y <= P.PlanRooms(4, floor, r);
      };
      if (inside(p1x, p1y)) ProbeInside1 = 1;
      if (inside(p2x, p2y)) ProbeInside2 = 1;
    } else {
      if (ProbeInTriangleRoom(floor, r, p1x, p1y)) ProbeInside1 = 1;
      if (ProbeInTriangleRoom(floor, r, p2x, p2y)) ProbeInside2 = 1;
    }
    if (ProbeInside1 == 1 && ProbeInside2 == 1) return;
  }
}

const common::HouseRooms& ElevationSetup::HouseRoomsOf(int floor) {
  auto it = FloorHouseRooms.find(floor);
  if (it == FloorHouseRooms.end())
    it = FloorHouseRooms.emplace(floor, common::HouseRooms(P, floor)).first;
  return it->second;
}

bool ElevationSetup::ProbeInTriangleRoom(int floor, int room, double px, double py) const {
  return PointInTriangleRoom(P, floor, room, px, py);
}

}  // namespace plan

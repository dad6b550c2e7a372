// Interior elements of a roof-line run: columns, bay-window elements, every wall or fitting
// with a room on both sides and every inner shoji are marked in WorkTable, so that the
// exterior wall outline is built from the rest.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/files/plan_lengths.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr double kProbeDistance = 80;
constexpr double kStraightLimit = 30;  // closer than this in x (or y) is a vertical (horizontal) element

bool IsColumn(int k) { return k == 3 || k == 9 || k == 10 || (k >= 12 && k <= 17); }

// Rooms count when they are real rooms: not deleted, no porch, no veranda, no four-point outline.
bool RoomTakesPart(int code) { return code != 0 && code != kRoomPorch && code != kRoomVeranda && std::abs(code) <= 100; }

bool InRectangle(const FrameProgram& P, int f, int r, double x, double y) {
  return P.PlanRooms(1, f, r) <= x && x <= P.PlanRooms(3, f, r) && P.PlanRooms(2, f, r) <= y &&
         y <= P.PlanRooms(4, f, r);
}

}  // namespace

bool BothSidesInRooms(const FrameProgram& P, int f, int e) {
  if (IsColumn(P.PlanElements(5, f, e) % 100)) return true;
  double x1 = P.PlanElements(1, f, e), y1 = P.PlanElements(2, f, e);
  double x2 = P.PlanElements(3, f, e), y2 = P.PlanElements(4, f, e);
  if (x1 == x2 ? y1 < y2 : x1 < x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
  if (std::abs(x1 - x2) < kStraightLimit) {
    t1x = mx - kProbeDistance, t1y = my, t2x = mx + kProbeDistance, t2y = my;
  } else if (std::abs(y1 - y2) < kStraightLimit) {
    t1x = mx, t1y = my + kProbeDistance, t2x = mx, t2y = my - kProbeDistance;
  } else {
    const double s = (y2 - y1) / (x2 - x1);
    const double d = std::sqrt(kProbeDistance * kProbeDistance / (s * s + 1));
    t1x = -s * d + mx, t1y = my + d, t2x = s * d + mx, t2y = my - d;
  }
  bool inside1 = false, inside2 = false;
  // The room count is the next free index: its empty record is passed over by the code test.
  for (int r = 1; r <= P.PlanRoomCount(f) && !(inside1 && inside2); ++r) {
    if (!RoomTakesPart(P.PlanRooms(5, f, r))) continue;
    if (P.PlanRooms(8, f, r) >= kThreePointRoom) {
      inside1 = inside1 || common::InThreePointRoom(P, f, r, t1x, t1y);
      inside2 = inside2 || common::InThreePointRoom(P, f, r, t2x, t2y);
    } else {
      inside1 = inside1 || InRectangle(P, f, r, t1x, t1y);
      inside2 = inside2 || InRectangle(P, f, r, t2x, t2y);
    }
  }
  return inside1 && inside2;
}

void MarkInteriorElements(FrameProgram& P, RoofLinesWork& W) {
  const int floors = std::max<int>(P.BuildingSettings(9), W.FloorIndex);
  for (int f = W.FloorIndex; f <= floors; ++f) {
    // The element count is the next free index; its record is empty and skipped by its code.
    for (int e = 1; e <= P.PlanElementCount(1, f); ++e) {
      const int c = P.PlanElements(5, f, e);
      if (c == 0) continue;
      const bool bayWindow = (c / 100) % 10 == 3;
      // An inner shoji stands in its sash's opening, inside the outer wall, where its outer
      // probe still lies outside the house: it is no wall and no opening of the outline.
      if ((bayWindow && c % 100 != 18) || BothSidesInRooms(P, f, e) || common::IsInnerShoji(P, f, e))
        P.WorkTable(f, e) = 1;
    }
  }
}

}  // namespace frame

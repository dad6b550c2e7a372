// Which side of each plan element faces outside: elements with rooms of the house on both sides
// and columns beside one leave the model, but for an opening standing over a lower roof that
// meets its wall; axis-parallel walls and fittings record their free side.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/house_rooms.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr double kProbe = 80;

// The mark of a kind-2 sliding door (field 6 above its four lower digits); -1 for any other
// element.
int SlidingMark(const PlanProgram& P, int floor, int e) {
  if (P.PlanElements(5, floor, e) % 100 != 2) return -1;
  return common::IntDiv(P.PlanElements(6, floor, e), 10000);
}

// Sets a and b to 1 for the probe points that lie in a room of the floor that counts beside an
// element of kind word `word` (HouseRooms::CountsBeside).
void TestProbes(const PlanProgram& P, const common::HouseRooms& rooms, int16_t word, int floor,
                double ax, double ay, double bx, double by, int& a, int& b) {
  const auto& R = P.PlanRooms;
  const int last = P.PlanRoomCount(floor);
  for (int r = 1; r <= last && r <= R.UBound(3); ++r) {
    if (!rooms.CountsBeside(r, word)) continue;
    if (R(8, floor, r) < 10000) {
      auto inside = [&](double px, double py) {
        return !(R(1, floor, r) > px || R(3, floor, r) < px) && R(2, floor, r) <= py &&
               R(4, floor, r) >= py;
      };
      if (inside(ax, ay)) a = 1;
      if (inside(bx, by)) b = 1;
    } else {
      if (common::InThreePointRoom(P, floor, r, ax, ay)) a = 1;
      if (common::InThreePointRoom(P, floor, r, bx, by)) b = 1;
    }
    if (a == 1 && b == 1) return;
  }
}

void ProbeSides(const PlanProgram& P, const common::HouseRooms& rooms, int floor, int e,
                int kind, int& a, int& b) {
  const auto& E = P.PlanElements;
  const double x1 = E(1, floor, e), y1 = E(2, floor, e), x2 = E(3, floor, e),
               y2 = E(4, floor, e);
  const int16_t word = E(5, floor, e);
  a = b = 0;
  if (common::IsColumnKind(kind)) {
    TestProbes(P, rooms, word, floor, x1 - kProbe, y1, x1 + kProbe, y1, a, b);
    if (a == 0 && b == 0)
      TestProbes(P, rooms, word, floor, x1, y1 + kProbe, x1, y1 - kProbe, a, b);
    if (a == 1 || b == 1) a = b = 1;
    return;
  }
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  if (std::abs(x1 - x2) < 30) {
    TestProbes(P, rooms, word, floor, mx - kProbe, my, mx + kProbe, my, a, b);
  } else if (std::abs(y1 - y2) < 30) {
    TestProbes(P, rooms, word, floor, mx, my + kProbe, mx, my - kProbe, a, b);
  } else {
    const double m = (y2 - y1) / (x2 - x1);
    const double d = std::sqrt(kProbe * kProbe / (m * m + 1));
    TestProbes(P, rooms, word, floor, mx - m * d, my + d, mx + m * d, my - d, a, b);
  }
}

// The ends of element k as the marked doors' tidy takes them: a column's are both its point.
struct TidyEnds {
  int x1, y1, x2, y2;
};
TidyEnds TidyEndsOf(const PlanProgram& P, int floor, int k) {
  const auto& E = P.PlanElements;
  const int kind = E(5, floor, k) % 100;
  const int x1 = E(1, floor, k), y1 = E(2, floor, k);
  if (common::IsColumnKind(kind)) return {x1, y1, x1, y1};
  return {x1, y1, E(3, floor, k), E(4, floor, k)};
}

// Marked sliding doors (kind 2 with a mark) snap their ends onto neighbouring elements, and of
// two copies of one marked door only one stays. An end that already stands on a neighbour's
// end is joined there and stays: a sash at a corner keeps its place whatever lies near the
// corner (the short piece a wall was once cut into at its inner shoji's end would otherwise
// pull it off its wall's line), and which neighbour is listed last no longer decides.
void TidyMarkedSlidingDoors(PlanProgram& P, int floor) {
  auto& E = P.PlanElements;
  const int last = P.PlanElementCount(1, floor) - 1;
  for (int j = 1; j <= last; ++j) {
    if (SlidingMark(P, floor, j) < 1) continue;
    const int jx1 = E(1, floor, j), jy1 = E(2, floor, j), jx2 = E(3, floor, j),
              jy2 = E(4, floor, j);
    const auto neighbour = [&](int k) {
      return k != j && E(5, floor, k) % 100 != 0 && SlidingMark(P, floor, k) < 2;
    };
    bool joined1 = false, joined2 = false;
    for (int k = 1; k <= last; ++k) {
      if (!neighbour(k)) continue;
      const TidyEnds o = TidyEndsOf(P, floor, k);
      for (const auto& [x, y] : {std::pair{o.x1, o.y1}, std::pair{o.x2, o.y2}}) {
        joined1 = joined1 || (x == jx1 && y == jy1);
        joined2 = joined2 || (x == jx2 && y == jy2);
      }
    }
    for (int k = 1; k <= last; ++k) {
      if (!neighbour(k)) continue;
      const TidyEnds o = TidyEndsOf(P, floor, k);
      if (!joined2 && std::abs(o.x1 - jx2) < 60 && std::abs(o.y1 - jy2) < 60) {
        E(3, floor, j) = static_cast<int16_t>(o.x1);
        E(4, floor, j) = static_cast<int16_t>(o.y1);
      }
      if (!joined1 && std::abs(o.x2 - jx1) < 60 && std::abs(o.y2 - jy1) < 60) {
        E(1, floor, j) = static_cast<int16_t>(o.x2);
        E(2, floor, j) = static_cast<int16_t>(o.y2);
      }
    }
    for (int k = 1; k <= (last < 1 ? 1 : last); ++k) {
      if (k == j || SlidingMark(P, floor, k) < 1) continue;
      if (std::abs(E(1, floor, k) - jx1) >= 45 || std::abs(E(2, floor, k) - jy1) >= 45 ||
          std::abs(E(3, floor, k) - jx2) >= 45 || std::abs(E(4, floor, k) - jy2) >= 45)
        continue;
      // A door drawn from its registered outline (negative height) gives way first; then one
      // standing out of the walls' lines (an inner shoji beside its sash that the pair's test
      // does not know, cut short at a corner), whichever of the two was listed first.
      const int16_t h7k = E(7, floor, k), h7j = E(7, floor, j);
      const bool inLineK = common::StandsInAWall(P, floor, k);
      int removed = k;
      if (h7k < 0) removed = k;
      else if (h7j < 0) removed = j;
      else if (inLineK != common::StandsInAWall(P, floor, j)) removed = inLineK ? j : k;
      else if (h7j > 0) removed = k;
      else if (h7k > 0) removed = j;
      E(5, floor, removed) = 0;
      break;
    }
  }
}

// Tenths an opening may lie off a house abutment's line, and past its stretch's ends, and still
// stand over it: the abutment runs along the wall the opening stands in.
constexpr double kOnAbutment = 30;

// The kinds the model draws as openings.
bool IsOpeningKind(int kind) { return common::IsWallOpeningKind(kind); }

// Element e of the floor, between two rooms, is an opening that stands wholly above a lower roof
// meeting the house along its wall (a high window over a wing's roof that butts into the main
// block): above that roof the wall is the house's outside, and the opening is kept as an outside
// one, facing the lower roof, and listed with the stretch it stands over.
bool KeepAboveLowerRoof(PlanProgram& P, int floor, int e) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& E = P.PlanElements;
  const int16_t code = E(5, floor, e);
  if (!IsOpeningKind(code % 100) || common::IsBayElement(code)) return false;
  const double x1 = E(1, floor, e), y1 = E(2, floor, e), x2 = E(3, floor, e), y2 = E(4, floor, e);
  if (x1 == x2 && y1 == y2) return false;
  const double sill = OpeningHeightsOver(P, common::CInt(FloorLevelHeight(P, floor)),
                                         E(7, floor, e), E(8, floor, e))
                          .bottom;
  const auto& A = W.HouseAbutments;
  for (int r = 1; r < W.HouseAbutmentCount && r <= A.UBound(2); ++r) {
    if (A(7, r) != floor) continue;
    const double ax = A(1, r), ay = A(2, r), bx = A(4, r), by = A(5, r);
    const double dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
    if (length == 0) continue;
    // Where an end of the opening lies along the stretch and how far off its line, and the
    // lower roof's top there.
    bool over = true;
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
      const double along = ((x - ax) * dx + (y - ay) * dy) / length;
      const double off = std::fabs((x - ax) * dy - (y - ay) * dx) / length;
      const double t = std::clamp(along / length, 0.0, 1.0);
      over = over && off <= kOnAbutment && along >= -kOnAbutment &&
             along <= length + kOnAbutment && sill < A(3, r) + t * (A(6, r) - A(3, r));
    }
    if (!over || W.AbutmentOpeningCount > kAbutmentOpeningRows) continue;
    const int n = W.AbutmentOpeningCount++;
    const int16_t row[7] = {static_cast<int16_t>(r), static_cast<int16_t>(floor),
                            static_cast<int16_t>(e), E(1, floor, e), E(2, floor, e),
                            E(3, floor, e), E(4, floor, e)};
    for (int f = 0; f < 7; ++f) W.AbutmentOpenings(f + 1, n) = row[f];
    // The lower roof lies on the stretch's left.
    int16_t side = kSideNone;
    if (x1 == x2) side = dy < 0 ? kSideLargerX : kSideSmallerX;
    if (y1 == y2) side = dx > 0 ? kSideLargerY : kSideSmallerY;
    if (e <= W.ElementSide.UBound(2)) W.ElementSide(floor, e) = side;
    return true;
  }
  return false;
}

}  // namespace

// An inner shoji stands beside its sash, inside the house and off the wall's line: it is no wall,
// no opening and no corner of the outside, and it leaves the model before the walls are taken in
// pieces and the marked doors are tidied. Left in, it pulled the sash of a corner window's other
// leg onto its own end, 40 tenths inside the corner (the sash standing skewed, the corner moved
// in, a storey-high edge at the sash's far jamb), and as a copy of its sash it could take the
// sash's place.
void LeaveOutInnerShojis(PlanProgram& P, int floor) {
  std::vector<int> shojis;
  for (int e = 1; e < P.PlanElementCount(1, floor); ++e)
    if (common::IsInnerShoji(P, floor, e)) shojis.push_back(e);
  for (const int e : shojis) P.PlanElements(5, floor, e) = 0;
}

// A fitting that stands in no run of walls (a shutter standing in front of its sash, a window
// standing free) is no part of the house's walls: no wall stands along it, nothing meets it at
// its ends and no foundation runs under it. A run of fittings alone between two walls, or
// between two posts, stands for a wall (WallRun::CarriesWall).
void MarkFittingsOffTheWalls(PlanProgram& P, int floor) {
  ExteriorModelWork& W = P.ExteriorModel;
  const int count = P.PlanElementCount(1, floor);
  for (const common::WallRun& run : common::FloorWallRuns(
           P, P.PlanElements, floor, count, common::WallOpenings::kFittingsAndPartWalls)) {
    if (run.bay || run.CarriesWall()) continue;
    for (const int e : run.members)
      if (common::IsWallOpeningKind(P.PlanElements(5, floor, e) % 100) &&
          e <= W.OffTheWalls.UBound(2))
        W.OffTheWalls(floor, e) = 1;
  }
}

bool OffTheWallsLines(const ExteriorModelWork& W, int floor, int element) {
  return W.OffTheWalls.Contains(floor, element) && W.OffTheWalls(floor, element) == 1;
}

void ExteriorSides(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  auto& E = P.PlanElements;
  const int floors = W.FloorTotal > common::kFloors ? common::kFloors : W.FloorTotal;
  for (int floor = 1; floor <= floors; ++floor) {
    TidyMarkedSlidingDoors(P, floor);
    const common::HouseRooms rooms(P, floor);
    // The next free row is looked at too; it is empty.
    const int last = P.PlanElementCount(1, floor);
    for (int j = 1; j <= last && j <= E.UBound(3); ++j) {
      if (E(5, floor, j) == 0) continue;
      const int kind = E(5, floor, j) % 100;
      int a = 0, b = 0;
      ProbeSides(P, rooms, floor, j, kind, a, b);
      if (a == 1 && b == 1) {
        if (!KeepAboveLowerRoof(P, floor, j)) E(5, floor, j) = 0;
        continue;
      }
      if (common::IsColumnKind(kind)) continue;
      int16_t side = kSideNone;
      if (E(1, floor, j) == E(3, floor, j)) {
        if (a == 1) side = kSideLargerX;
        else if (b == 1) side = kSideSmallerX;
      }
      if (E(2, floor, j) == E(4, floor, j)) {
        if (a == 1) side = kSideSmallerY;
        else if (b == 1) side = kSideLargerY;
      }
      if (j <= W.ElementSide.UBound(2)) W.ElementSide(floor, j) = side;
    }
  }
}

}  // namespace plan

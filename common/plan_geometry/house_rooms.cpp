/*
 * Sorts the rooms of one floor into the house's own and those drawn in a bay window, then answers
 * whether a plan point lies in one that counts. The constructor sorts them once: it gathers the
 * floor's bay elements into one box per bay, and a room is in a bay when a single box takes all
 * its corners. Both point queries share one loop over the rooms and differ only in which rooms
 * they let count. The tables are kept by pointer, not copied, so they must outlive the object.
 */
#include "common/plan_geometry/house_rooms.h"

#include <algorithm>
#include <numeric>

namespace common {

namespace {

// Tenths within which two bay elements touch, across and down, and within which a room's corner
// lies in a bay's box.
constexpr double kTouch = 42;

struct PlanBox {
  double x1, y1, x2, y2;
  bool Holds(double x, double y) const {
    // A box from 1000 to 1900 across takes x from 958 to 1942.
    return x >= x1 - kTouch && x <= x2 + kTouch && y >= y1 - kTouch && y <= y2 + kTouch;
  }
};

// The plan boxes of the floor's bay windows: the bay elements that touch end to end, or an end
// of one lying on another (a fitting laid over the bay's front), make one bay; a column stands at
// its point.
std::vector<PlanBox> BayBoxes(const PlanTables& T, int floor) {
  const auto& E = T.PlanElements;
  struct Part {
    double x1, y1, x2, y2;
  };
  std::vector<Part> parts;
  const int last = std::min<int>(T.PlanElementCount(1, floor) - 1, E.UBound(3));
  for (int e = 1; e <= last; ++e) {
    const int16_t word = E(5, floor, e);
    if (word <= 0 || word % 100 == 0 || !IsBayElement(word)) continue;
    Part p{double(E(1, floor, e)), double(E(2, floor, e)), double(E(3, floor, e)),
           double(E(4, floor, e))};
    if (IsColumnKind(word % 100)) p.x2 = p.x1, p.y2 = p.y1;
    parts.push_back(p);
  }
  std::vector<size_t> bay(parts.size());
  std::iota(bay.begin(), bay.end(), size_t{0});
  // Follows the links up to the part that stands for the whole bay, the one linked to itself, and
  // shortens the chain on the way.
  const auto root = [&](size_t k) {
    while (bay[k] != k) k = bay[k] = bay[bay[k]];
    return k;
  };
  const auto meets = [](const Part& a, const Part& b) {
    // Tried both ways round: a short fitting's ends lie on a long front whose own ends are far
    // from the fitting.
    return LiesOnElement(a.x1, a.y1, b.x1, b.y1, b.x2, b.y2, kTouch) ||
           LiesOnElement(a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, kTouch) ||
           LiesOnElement(b.x1, b.y1, a.x1, a.y1, a.x2, a.y2, kTouch) ||
           LiesOnElement(b.x2, b.y2, a.x1, a.y1, a.x2, a.y2, kTouch);
  };
  // Touching carries over: if part 0 meets 1 and 1 meets 2, all three share a root even when 0 and
  // 2 lie apart.
  for (size_t k = 0; k < parts.size(); ++k)
    for (size_t j = k + 1; j < parts.size(); ++j)
      if (meets(parts[k], parts[j])) bay[root(j)] = root(k);
  // Starts inside out, so that a bay's first part sets all four sides.
  std::vector<PlanBox> boxes(parts.size(), PlanBox{1e9, 1e9, -1e9, -1e9});
  for (size_t k = 0; k < parts.size(); ++k) {
    PlanBox& b = boxes[root(k)];
    const Part& p = parts[k];
    b = {std::min({b.x1, p.x1, p.x2}), std::min({b.y1, p.y1, p.y2}),
         std::max({b.x2, p.x1, p.x2}), std::max({b.y2, p.y1, p.y2})};
  }
  std::vector<PlanBox> out;
  for (size_t k = 0; k < parts.size(); ++k)
    if (root(k) == k) out.push_back(boxes[k]);
  return out;
}

}  // namespace

HouseRooms::HouseRooms(const PlanTables& T, int floor) : tables_(&T), floor_(floor) {
  const auto& R = T.PlanRooms;
  const int last = std::min<int>(T.PlanRoomCount(floor), R.UBound(3));
  counts_.assign(size_t(std::max(last, 0) + 1), false);
  inBay_.assign(counts_.size(), false);
  corners_.assign(counts_.size(), Corners{});
  const std::vector<PlanBox> bays = BayBoxes(T, floor);
  for (int r = 1; r <= last; ++r) {
    // A room skipped here stays false in both lists, so it counts beside no element.
    if (!IsRoomInsideHouse(R(5, floor, r))) continue;
    // The room's corners: two of a rectangle, three of a three-point room.
    std::vector<std::pair<double, double>> corners{{R(1, floor, r), R(2, floor, r)},
                                                   {R(3, floor, r), R(4, floor, r)}};
    if (R(8, floor, r) >= 10000) corners.emplace_back(R(6, floor, r), R(7, floor, r));
    // One box must take every corner; a room reaching out of its bay stays the house's.
    const bool inABay = std::any_of(bays.begin(), bays.end(), [&](const PlanBox& b) {
      return std::all_of(corners.begin(), corners.end(),
                         [&](const auto& c) { return b.Holds(c.first, c.second); });
    });
    counts_[size_t(r)] = !inABay;
    inBay_[size_t(r)] = inABay;
    corners_[size_t(r)] = {R(1, floor, r), R(2, floor, r), R(3, floor, r), R(4, floor, r),
                           R(8, floor, r) >= 10000};
  }
}

template <class Counting>
bool HouseRooms::HoldWhere(double x, double y, Counting counting) const {
  for (int r = 1; r < int(counts_.size()); ++r) {
    if (!counting(r)) continue;
    const Corners& c = corners_[size_t(r)];
    // A rectangle is tested on the stored corners, corner 1 taken as the lesser both ways; a
    // three-point room is read from the tables again.
    if (c.threePoint ? InThreePointRoom(*tables_, floor_, r, x, y)
                     : c.x1 <= x && x <= c.x2 && c.y1 <= y && y <= c.y2)
      return true;
  }
  return false;
}

bool HouseRooms::Hold(double x, double y) const {
  return HoldWhere(x, y, [&](int r) { return Counts(r); });
}

bool HouseRooms::HoldBeside(double x, double y, int16_t word) const {
  return HoldWhere(x, y, [&](int r) { return CountsBeside(r, word); });
}

}  // namespace common

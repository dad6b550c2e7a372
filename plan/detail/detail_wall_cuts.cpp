// The walls of a floor as the detailed plan draws them. The plan input never cuts a wall at a door
// or window: the opening is an element of its own, and a wall clicked corner to corner runs on
// under every opening standing on it, and under a hanging or waist wall too. The detailed plan
// draws a wall's faces, finish layers and studs over its whole length and each opening's jambs,
// frames and leaves where it stands, so a wall drawn whole is taken here as the same wall drawn
// in pieces up to each opening's ends, and walls clicked end to end in line (module by module)
// where nothing else meets them as the one wall drawn whole: every later stage (the wall pass, the
// openings' end joints and end treatments, the finish lines' neighbours, the column casings, the
// bay windows' outlines, which run from element to element by their shared ends) then sees the
// one floor, however the walls were drawn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/canvas/box_bins.h"
#include "common/files/plan_lengths.h"
#include "common/files/plan_tables.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

// How far off a wall's line, in tenths, an opening's ends may lie and the opening still stand on
// the wall: grid clicks on a slanting wall land within it, and an inner shoji, standing 40 tenths
// beside its sash, stands off the wall.
constexpr double kOnWallLine = common::kEdgeTolerance;

constexpr common::WallOpenings kOpensWalls = common::WallOpenings::kFittingsAndPartWalls;

// Whether the element of kind `kind` (field 5) opens the wall of kind `wall` where it stands in
// its line: the doors, windows and shutters, and the hanging and waist walls, which leave the
// wall open under or over them. A bay window's fittings stand in its own walls; the waist wall
// across a bay's mouth stands in the house's wall the bay opens.
bool OpensWall(int16_t kind, int16_t wall) {
  if (kind <= 0 || !common::IsWallOpeningKind(kind % 100, kOpensWalls)) return false;
  const bool bay = common::IsBayElement(kind), bayWall = common::IsBayElement(wall);
  return bay == bayWall || (bay && kind % 100 == kWaistWall);
}

struct PlanPoint {
  int16_t x = 0, y = 0;
};

// A stretch of a wall an opening covers: from `from` to `to` along the wall (tenths from its
// start), ending at the points given.
struct Covered {
  double from = 0, to = 0;
  PlanPoint fromPoint, toPoint;
};

struct WallLine {
  PlanPoint a, b;
  double ux = 0, uy = 0, length = 0;  // unit direction from a to b, length in tenths
  double Along(PlanPoint p) const { return (double(p.x) - a.x) * ux + (double(p.y) - a.y) * uy; }
  double Off(PlanPoint p) const { return std::fabs((double(p.y) - a.y) * ux - (double(p.x) - a.x) * uy); }
};

bool LiesOn(PlanPoint p, PlanPoint a, PlanPoint b) {
  return common::LiesOnElement(p.x, p.y, a.x, a.y, b.x, b.y, kOnWallLine);
}

// The stretch of the wall the opening from p to q covers: none unless the opening runs in the
// wall's line and over more than a point of it. Of the opening's ends, those lying on the wall,
// and of the wall's ends, those lying on the opening, the first and the last along the wall bound
// it.
bool CoveredBy(const WallLine& wall, PlanPoint p, PlanPoint q, Covered& c) {
  if (wall.Off(p) >= kOnWallLine || wall.Off(q) >= kOnWallLine) return false;
  bool any = false;
  const auto take = [&](PlanPoint at, double along) {
    along = std::clamp(along, 0.0, wall.length);
    if (!any || along < c.from) c.from = along, c.fromPoint = at;
    if (!any || along > c.to) c.to = along, c.toPoint = at;
    any = true;
  };
  for (const PlanPoint end : {p, q})
    if (LiesOn(end, wall.a, wall.b)) take(end, wall.Along(end));
  if (LiesOn(wall.a, p, q)) take(wall.a, 0);
  if (LiesOn(wall.b, p, q)) take(wall.b, wall.length);
  // Ends that only touch (an opening running on from the wall's end) cover nothing.
  return any && c.to - c.from >= 1;
}

// How far off the line of two wall pieces meeting end to end, in tenths, the far end of one may
// lie and the two still be one run: the grid's points, not the cut's tolerance, which would
// straighten a wall with a bend in it.
constexpr double kInOneRun = 1;

// Walls drawn end to end in line (module by module, say) where nothing else meets them are the
// one wall drawn whole: the plan's save splits a wall drawn whole wherever another element
// touches it (a partition, a column, a crossing wall), so a joint that nothing else touches is
// only how the wall was clicked. Each such run is taken as one wall, in the direction and table
// place of the piece met first; the pieces it took over are left with kind 0. A wall in line
// with the run, or a door, window, hanging or waist wall laid over the joint, does not part it,
// as the save does not split a wall there. A bay window's walls, and pieces whose other fields
// differ (a wall placed from a registered symbol), are not joined.
void JoinWallsInLine(const PlanProgram& P, DetailWork& w, int floor, int count) {
  const auto at = [&](int i, int field) -> int16_t& { return w.elements(field, floor, i); };
  const auto plainWall = [&](int i) {
    const int16_t kind = at(i, 5);
    return kind > 0 && kind % 100 == kWall && !common::IsBayElement(kind);
  };
  const auto key = [](int16_t x, int16_t y) {
    return (uint32_t(uint16_t(x)) << 16) | uint16_t(y);
  };
  // The plain walls by their ends, and every element by its box (a column by its point).
  std::unordered_map<uint32_t, std::vector<int>> byEnd;
  common::BoxBins& near = w.elementBins;
  near.Clear();
  for (int i = 1; i < count; ++i) {
    const int16_t kind = at(i, 5);
    if (kind <= 0) continue;
    if (plainWall(i)) {
      byEnd[key(at(i, 1), at(i, 2))].push_back(i);
      byEnd[key(at(i, 3), at(i, 4))].push_back(i);
    }
    const bool point = common::IsColumnKind(kind % 100);
    const int16_t x2 = point ? at(i, 1) : at(i, 3), y2 = point ? at(i, 2) : at(i, 4);
    near.Add(i, {std::min(at(i, 1), x2) - 1, std::max(at(i, 1), x2) + 1,
                 std::min(at(i, 2), y2) - 1, std::max(at(i, 2), y2) + 1});
  }
  near.Build();
  // Pieces that carry what the plan keeps of a wall alike (a wall placed from a registered
  // symbol carries its mark in field 9).
  const auto sameFields = [&](int i, int k) {
    for (int f = 6; f <= common::kPlanElementFields; ++f)
      if (at(i, f) != at(k, f)) return false;
    return true;
  };
  // How far the point p lies off the line from `far` through the joint j.
  const auto off = [](PlanPoint p, PlanPoint far, PlanPoint j) {
    const double ux = double(j.x) - far.x, uy = double(j.y) - far.y;
    return std::fabs((double(p.x) - far.x) * uy - (double(p.y) - far.y) * ux) / std::hypot(ux, uy);
  };
  // Whether the wall k, with an end at the joint j, runs on from it in the line of the piece
  // from `far` to j, on the joint's other side; its far end in kFar.
  const auto oneRun = [&](PlanPoint far, PlanPoint j, int k, PlanPoint& kFar) {
    const PlanPoint k1{at(k, 1), at(k, 2)}, k2{at(k, 3), at(k, 4)};
    kFar = (k1.x == j.x && k1.y == j.y) ? k2 : k1;
    const double ux = double(j.x) - far.x, uy = double(j.y) - far.y;
    const double vx = double(kFar.x) - j.x, vy = double(kFar.y) - j.y;
    if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) return false;
    return off(kFar, far, j) < kInOneRun && vx * ux + vy * uy > 0;
  };
  // Whether an element other than the pieces i and k, and not in their line, touches the joint
  // j: there the wall is two walls, however it was drawn.
  const auto parted = [&](int i, int k, PlanPoint j, PlanPoint far) {
    near.Query({j.x - 1, j.x + 1, j.y - 1, j.y + 1}, w.elementsNear);
    for (const int e : w.elementsNear) {
      if (e == i || e == k || at(e, 5) <= 0 || common::IsInnerShoji(P, floor, e)) continue;
      const bool point = common::IsColumnKind(at(e, 5) % 100);
      const PlanPoint a{at(e, 1), at(e, 2)}, b = point ? a : PlanPoint{at(e, 3), at(e, 4)};
      if (!common::LiesOnElement(j.x, j.y, a.x, a.y, b.x, b.y, kInOneRun)) continue;
      if (point || off(a, far, j) >= kInOneRun || off(b, far, j) >= kInOneRun) return true;
    }
    return false;
  };
  for (int i = 1; i < count; ++i) {
    if (!plainWall(i)) continue;
    for (bool joined = true; joined;) {
      joined = false;
      for (const bool atEnd : {false, true}) {
        const PlanPoint j = atEnd ? PlanPoint{at(i, 3), at(i, 4)} : PlanPoint{at(i, 1), at(i, 2)};
        const PlanPoint far = atEnd ? PlanPoint{at(i, 1), at(i, 2)} : PlanPoint{at(i, 3), at(i, 4)};
        std::vector<int>& there = byEnd[key(j.x, j.y)];
        for (const int k : there) {
          PlanPoint kFar;
          if (k == i || !plainWall(k) || !sameFields(i, k) || !oneRun(far, j, k, kFar) ||
              parted(i, k, j, far))
            continue;
          common::TakeOverInLine(at(i, 1), at(i, 2), at(i, 3), at(i, 4), at(k, 1), at(k, 2),
                                 at(k, 3), at(k, 4));
          at(k, 5) = 0;
          // The joint is gone; the run ends where the piece did.
          there.clear();
          std::vector<int>& beyond = byEnd[key(kFar.x, kFar.y)];
          std::replace(beyond.begin(), beyond.end(), k, i);
          joined = true;
          break;
        }
        if (joined) break;
      }
    }
  }
}

}  // namespace

void TakeWallsInPieces(const PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  const int count = P.PlanElementCount(1, floor);
  w.elementCount = count;
  JoinWallsInLine(P, w, floor, count);
  const auto at = [&](int i, int field) { return w.elements(field, floor, i); };
  const auto ends = [&](int i) {
    return std::pair{PlanPoint{at(i, 1), at(i, 2)}, PlanPoint{at(i, 3), at(i, 4)}};
  };
  std::vector<int>& walls = w.wallElements;
  std::vector<int>& openings = w.openingElements;
  walls.clear();
  openings.clear();
  for (int i = 1; i < count; ++i) {
    const int16_t kind = at(i, 5);
    if (kind > 0 && kind % 100 == kWall) walls.push_back(i);
    if (kind > 0 && common::IsWallOpeningKind(kind % 100, kOpensWalls)) openings.push_back(i);
  }
  if (walls.empty() || openings.empty()) return;
  // The openings by their boxes, widened by what may still count as on a wall, each by its
  // place in `openings`; a wall looks for those its own box meets.
  common::BoxBins& bins = w.openingBins;
  bins.Clear();
  const int reach = static_cast<int>(kOnWallLine);
  for (size_t k = 0; k < openings.size(); ++k) {
    const auto [p, q] = ends(openings[k]);
    bins.Add(static_cast<int>(k), {std::min(p.x, q.x) - reach, std::max(p.x, q.x) + reach,
                                   std::min(p.y, q.y) - reach, std::max(p.y, q.y) + reach});
  }
  bins.Build();
  std::vector<std::pair<int, Covered>> covered;  // by the wall's place in `walls`
  for (size_t k = 0; k < walls.size(); ++k) {
    WallLine wall;
    std::tie(wall.a, wall.b) = ends(walls[k]);
    bins.Query({std::min(wall.a.x, wall.b.x), std::max(wall.a.x, wall.b.x),
                std::min(wall.a.y, wall.b.y), std::max(wall.a.y, wall.b.y)},
               w.openingsNear);
    if (w.openingsNear.empty()) continue;
    const double dx = double(wall.b.x) - wall.a.x, dy = double(wall.b.y) - wall.a.y;
    wall.length = std::hypot(dx, dy);
    if (wall.length == 0) continue;
    wall.ux = dx / wall.length, wall.uy = dy / wall.length;
    const int16_t wallKind = at(walls[k], 5);
    for (const int o : w.openingsNear) {
      if (!OpensWall(at(openings[size_t(o)], 5), wallKind)) continue;
      const auto [p, q] = ends(openings[size_t(o)]);
      Covered c;
      if (CoveredBy(wall, p, q, c)) covered.emplace_back(static_cast<int>(k), c);
    }
  }
  if (covered.empty()) return;
  // Wall by wall in table order, each wall's stretches along it.
  std::stable_sort(covered.begin(), covered.end(), [](const auto& l, const auto& r) {
    return l.first < r.first || (l.first == r.first && l.second.from < r.second.from);
  });
  // A covered stretch adds one piece at most (a wall cut in two): room for as many at once.
  const int most = count - 1 + static_cast<int>(covered.size());
  if (most > w.elements.UBound(3))
    w.elements.ReDimPreserve(1, common::kPlanElementFields, 1, common::kFloors, 0, most);
  std::vector<std::pair<PlanPoint, PlanPoint>> pieces;
  for (size_t n = 0; n < covered.size();) {
    const int k = covered[n].first, i = walls[size_t(k)];
    const auto [a, b] = ends(i);
    const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    // The pieces between the covered stretches, in the wall's direction.
    pieces.clear();
    double from = 0;
    PlanPoint start = a;
    for (; n < covered.size() && covered[n].first == k; ++n) {
      const Covered& c = covered[n].second;
      if (c.from > from) pieces.push_back({start, c.fromPoint});
      if (c.to > from) from = c.to, start = c.toPoint;
    }
    if (length > from) pieces.push_back({start, b});
    // The first piece keeps the wall's place; the others follow the floor's last element.
    if (pieces.empty()) {
      w.elements(5, floor, i) = 0;
      continue;
    }
    for (size_t piece = 0; piece < pieces.size(); ++piece) {
      int item = i;
      if (piece > 0) {
        item = w.elementCount++;
        for (int f = 5; f <= common::kPlanElementFields; ++f) w.elements(f, floor, item) = at(i, f);
      }
      const auto& [s, e] = pieces[piece];
      w.elements(1, floor, item) = s.x;
      w.elements(2, floor, item) = s.y;
      w.elements(3, floor, item) = e.x;
      w.elements(4, floor, item) = e.y;
    }
  }
}

}  // namespace plan::detail

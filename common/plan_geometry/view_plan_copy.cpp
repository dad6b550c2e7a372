/*
 * Puts a working copy of the plan tables in the loaded plan's place for the life of an object, so
 * that walls can be cut and openings moved without changing the plan as drawn. The constructor
 * copies and swaps, the Take methods change the copy through T_, and the destructor swaps the
 * loaded tables back. Meanwhile aside_ holds the drawn plan, and added_ counts the rows the cuts
 * appended to each floor. ItemsAsDrawn needs both to trace the copy's rows back to drawn elements.
 */
#include "common/plan_geometry/view_plan_copy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/canvas/box_bins.h"
#include "common/files/plan_lengths.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"

namespace common {

namespace {

// A piece lies along a drawn wall when its middle is nearer the wall's line than an opening's
// end may lie off it (the piece may end at such an end), it runs in the wall's direction, and
// the two share more than this length.
constexpr double kSharedAlongWall = 1;
// Compared with the sine of the angle between piece and wall, so just under 3 degrees.
constexpr double kAlongWallDirection = 0.05;

// For a wall (0, 0)-(1000, 0) and a piece (400, 0)-(1200, 0), the piece runs from 400 to 1200
// along the wall, is clipped to 400-1000 and shares 600, so it lies along. A piece that only
// touches the wall's end shares 0 and does not. A wall or piece without length has no direction
// and never matches.
bool LiesAlong(const VbArray<int16_t>& wall, int floor, int w, const VbArray<int16_t>& piece,
               int p) {
  const double ax = wall(1, floor, w), ay = wall(2, floor, w);
  const double bx = wall(3, floor, w), by = wall(4, floor, w);
  const double length = std::hypot(bx - ax, by - ay);
  if (length == 0) return false;
  const double ux = (bx - ax) / length, uy = (by - ay) / length;
  const double px1 = piece(1, floor, p), py1 = piece(2, floor, p);
  const double px2 = piece(3, floor, p), py2 = piece(4, floor, p);
  const double pieceLength = std::hypot(px2 - px1, py2 - py1);
  if (pieceLength == 0) return false;
  // The absolute value lets a piece run opposite to its wall.
  if (std::fabs((py2 - py1) * ux - (px2 - px1) * uy) / pieceLength >= kAlongWallDirection) return false;
  const double mx = (px1 + px2) / 2 - ax, my = (py1 + py2) / 2 - ay;
  if (std::fabs(my * ux - mx * uy) >= kEdgeTolerance) return false;
  const double t1 = (px1 - ax) * ux + (py1 - ay) * uy, t2 = (px2 - ax) * ux + (py2 - ay) * uy;
  return std::min(std::max(t1, t2), length) - std::max(std::min(t1, t2), 0.0) > kSharedAlongWall;
}

}  // namespace

namespace {

// The plan tables and the tables aside, pair by pair.
template <class Each>
void ForEachTable(PlanTables& T, CopyTables& C, Each&& each) {
  each(T.PlanElements, C.elements);
  each(T.PlanElementCount, C.elementCount);
  each(T.PlanRooms, C.rooms);
  each(T.PlanRoomCount, C.roomCount);
}

}  // namespace

// Only a reference to own_ is passed on; the other constructor initialises the members before its
// body fills the tables.
ViewPlanCopy::ViewPlanCopy(PlanTables& T) : ViewPlanCopy(T, own_) {}

ViewPlanCopy::ViewPlanCopy(PlanTables& T, CopyTables& kept) : T_(T), aside_(kept) {
  // The copy is made in the tables aside, which keep their room from an earlier copy, and then
  // changes places with the loaded plan.
  ForEachTable(T_, aside_, [](VbArray<int16_t>& plan, VbArray<int16_t>& aside) {
    // After the swap the loaded tables' contents lie in aside and the plan names the copy, so code
    // reading T sees the changes.
    aside = plan;
    std::swap(plan, aside);
  });
}

ViewPlanCopy::~ViewPlanCopy() {
  // With standing_ false the tables stay as they are; otherwise the changed copy goes back to the
  // tables aside.
  if (!standing_) return;
  ForEachTable(T_, aside_, [](VbArray<int16_t>& plan, VbArray<int16_t>& aside) { std::swap(plan, aside); });
}

void ViewPlanCopy::TakeWallsInPieces(int floor, WallOpenings list, int appendsPerPiece) {
  TakeWallsInPieces(floor, list, appendsPerPiece, nullptr);
}

void ViewPlanCopy::TakeWallsInPieces(int floor, WallOpenings list, const std::vector<WallRun>& runs) {
  TakeWallsInPieces(floor, list, 0, &runs);
}

// Cuts the floor's walls in the copy, with the caller's wall runs where given. The element count
// is one past the last row in use, so the growth in the count is the number of rows added.
void ViewPlanCopy::TakeWallsInPieces(int floor, WallOpenings list, int appendsPerPiece,
                                     const std::vector<WallRun>* runs) {
  VbArray<int16_t>& E = T_.PlanElements;
  const int before = T_.PlanElementCount(1, floor);
  const int next = runs ? common::TakeWallsInPieces(T_, E, floor, before, list, *runs)
                        : common::TakeWallsInPieces(T_, E, floor, before, list);
  T_.PlanElementCount(1, floor) = ToInt16(next);
  const int added = next - before;
  added_[size_t(floor)] += added;
  // Keeps the loaded table's spare rows free after the cut and adds room for the caller's own
  // appends. With an upper bound of 500, 20 rows added by a first cut and 2 appends a piece, the
  // bound becomes 500 + 20 + 40 = 560, or `next` if that is larger. Rows added by earlier cuts
  // count too, but their appends do not.
  const int last =
      std::max(aside_.elements.UBound(3) + added_[size_t(floor)] + added * appendsPerPiece, next);
  if (last > E.UBound(3))
    E.ReDimPreserve(E.LBound(1), E.UBound(1), E.LBound(2), E.UBound(2), E.LBound(3), last);
}

void ViewPlanCopy::TakeOpeningsOntoWallLines(int floor) {
  common::TakeOpeningsOntoWallLines(T_, T_.PlanElements, floor, T_.PlanElementCount(1, floor));
}

void ViewPlanCopy::TakePartWallsAtJoints(int floor) {
  VbArray<int16_t>& E = T_.PlanElements;
  const int before = T_.PlanElementCount(1, floor);
  const int next = common::TakePartWallsAtJoints(T_, E, floor, before);
  T_.PlanElementCount(1, floor) = ToInt16(next);
  added_[size_t(floor)] += next - before;
}

int16_t ViewPlanCopy::CountAsDrawn(int floor) const { return aside_.elementCount(1, floor); }

int ViewPlanCopy::AddedByPieces(int floor) const { return added_[size_t(floor)]; }

// Matches each row of the copy to the drawn elements it stands for: an unchanged row to itself, a
// cut wall or part wall to the drawn ones it lies along, anything else to none.
std::vector<ViewPlanCopy::Item> ViewPlanCopy::ItemsAsDrawn(int floor) const {
  const VbArray<int16_t>& E = T_.PlanElements;
  const VbArray<int16_t>& asDrawn = aside_.elements;
  const int drawnCount = aside_.elementCount(1, floor);
  const int count = T_.PlanElementCount(1, floor);
  const int piecesEnd = drawnCount + added_[size_t(floor)];
  const auto isWallLike = [](int16_t word) { return word % 100 == kWall || IsPartWall(word); };
  const auto boxOf = [&](const VbArray<int16_t>& A, int i, int grow) {
    const int x1 = A(1, floor, i), y1 = A(2, floor, i), x2 = A(3, floor, i), y2 = A(4, floor, i);
    return BinBox{std::min(x1, x2) - grow, std::max(x1, x2) + grow, std::min(y1, y2) - grow,
                  std::max(y1, y2) + grow};
  };
  // The walls and part walls as drawn, by where they lie.
  BoxBins drawnWalls;
  for (int w = 1; w < drawnCount; ++w) {
    const int16_t word = asDrawn(5, floor, w);
    // Boxes are grown because a piece may lie a little off its wall's line; LiesAlong then decides
    // among the walls found.
    if (word > 0 && isWallLike(word)) drawnWalls.Add(w, boxOf(asDrawn, w, kEdgeTolerance + 1));
  }
  drawnWalls.Build();
  std::vector<int> near;
  // Each item with what it stands for, grouped under the first drawn item.
  std::vector<std::vector<Item>> following(size_t(std::max(drawnCount, 1)));
  std::vector<Item> alone;
  for (int p = 1; p < count; ++p) {
    const int16_t word = E(5, floor, p);
    if (word == 0) continue;
    Item it{p, 0, {}};
    // An element the cut left as drawn.
    const auto asItWas = [&] {
      for (int k = 1; k <= 5; ++k)
        if (E(k, floor, p) != asDrawn(k, floor, p)) return false;
      return true;
    };
    // Row numbers below the drawn count mean the same row in both tables, so equal ends and word
    // are enough to match.
    if (p < drawnCount && asItWas()) {
      it.standsFor.push_back(p);
    } else if (word > 0 && isWallLike(word) && p < piecesEnd) {
      // Rows from piecesEnd on were not counted as added by the cuts and are not matched to walls.
      drawnWalls.Query(boxOf(E, p, 0), near);
      for (const int w : near) {
        // A piece matches only its own kind, and a bay's wall only a bay's, even where their lines
        // coincide.
        const int16_t wallWord = asDrawn(5, floor, w);
        if (wallWord % 100 == word % 100 && IsBayElement(wallWord) == IsBayElement(word) &&
            LiesAlong(asDrawn, floor, w, E, p))
          it.standsFor.push_back(w);
      }
    }
    if (it.standsFor.empty()) {
      // Its `drawn` stays 0, as no drawn element was found for it.
      alone.push_back(it);
    } else {
      it.drawn = it.standsFor.front();
      following[size_t(it.drawn)].push_back(std::move(it));
    }
  }
  // Groups come out by drawn row number, and within a group by row in the copy. If drawn wall 3
  // was cut into rows 3 and 41, both come before row 4's item; unmatched items follow at the end.
  std::vector<Item> items;
  for (std::vector<Item>& group : following)
    for (Item& it : group) items.push_back(std::move(it));
  for (Item& it : alone) items.push_back(std::move(it));
  return items;
}

}  // namespace common

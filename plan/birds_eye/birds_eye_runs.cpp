// Runs of walls and openings: collinear linear elements that touch end to end become one run,
// and every run gets a hiding face on its centre line and a top face as wide as the wall.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

using common::CInt;

void CollectLinearElement(BirdsEyeModelWork& W) {
  if (W.ex1 == W.ex2 && W.ey1 == W.ey2) return;
  if (StandsApartFromWalls(W)) return;
  if (W.RunList.empty()) W.RunList.push_back({});  // row 0 unused
  W.RunList.resize(size_t(W.RunCount));
  W.RunList.push_back({W.ex1, W.ey1, W.ex2, W.ey2, static_cast<int16_t>(W.Element)});
  ++W.RunCount;
}

namespace {

bool Near(int16_t ax, int16_t ay, int16_t bx, int16_t by) {
  return std::abs(ax - bx) < 30 && std::abs(ay - by) < 30;
}

// The runs' ends in square cells of 32 (a join reaches 29 either way, so three cells each way
// hold every end it can reach), moved when a join moves them: a run asks only the runs with an
// end near its own. The order of a cell's ends is of no account: the join takes the rows found
// from the greatest down.
class RunEnds {
 public:
  explicit RunEnds(int rows) : x_(size_t(2 * rows)), y_(x_), cell_(size_t(2 * rows)) {}
  // End 0 (start) or 1 of row r now stands at (x, y).
  void Place(int r, int end, int x, int y) {
    const int node = 2 * r + end;
    if (cell_[size_t(node)]) {
      std::vector<int>& old = *cell_[size_t(node)];
      *std::find(old.begin(), old.end(), node) = old.back();
      old.pop_back();
    }
    x_[size_t(node)] = x, y_[size_t(node)] = y;
    std::vector<int>& cell = cells_[Key(x >> kBits, y >> kBits)];
    cell.push_back(node);
    cell_[size_t(node)] = &cell;
  }
  // Calls near(r) for every row r with an end less than 30 from (x, y) across x and across y
  // (once for each such end).
  template <class Near>
  void Around(int x, int y, Near&& near) const {
    for (int cx = (x - 29) >> kBits; cx <= (x + 29) >> kBits; ++cx)
      for (int cy = (y - 29) >> kBits; cy <= (y + 29) >> kBits; ++cy) {
        const auto cell = cells_.find(Key(cx, cy));
        if (cell == cells_.end()) continue;
        for (int node : cell->second)
          if (std::abs(x_[size_t(node)] - x) < 30 && std::abs(y_[size_t(node)] - y) < 30)
            near(node / 2);
      }
  }

 private:
  static constexpr int kBits = 5;
  static int64_t Key(int cx, int cy) {
    return static_cast<int64_t>(static_cast<uint64_t>(int64_t{cx}) << 32) |
           static_cast<uint32_t>(cy);
  }
  std::vector<int> x_, y_;                           // by node: 2 x row + end
  std::vector<std::vector<int>*> cell_;              // by node: the cell it stands in
  std::unordered_map<int64_t, std::vector<int>> cells_;  // a cell's nodes
};

// Each row in turn takes over, from the last row down, every row of its orientation and slope
// that touches one of its ends as they stand: the rows tested are those with an end near one
// of its ends, taken from the last down as the walk of every row would meet them. An end that
// moves asks again every row near where it now stands, those tested before it moved included,
// until none touches: a run goes on over every piece that reaches it end to end, in whatever
// order the pieces were listed (walked once, a piece listed after the one that carried the end
// up to it was passed over, and the run stopped short of it).
void JoinRuns(BirdsEyeModelWork& W) {
  const int rows = W.RunCount - 1;
  RunEnds ends(rows + 1);
  for (int r = 1; r <= rows; ++r) {
    ends.Place(r, 0, W.RunList[size_t(r)][0], W.RunList[size_t(r)][1]);
    ends.Place(r, 1, W.RunList[size_t(r)][2], W.RunList[size_t(r)][3]);
  }
  // queued: the row a row waits in `next` for (0: none); next: a heap, the greatest row on top.
  std::vector<int> queued(size_t(rows + 1), 0), next;
  for (int a = 1; a <= rows; ++a) {
    std::array<int16_t, 5>& A = W.RunList[size_t(a)];
    if (A[4] == 0) continue;
    const double dx = A[2] - A[0], dy = A[3] - A[1];
    const bool vertical = dx == 0;
    const double slope = vertical ? 0 : dy / dx;
    // The rows with an end near (x, y), each queued once.
    const auto gather = [&](int x, int y) {
      ends.Around(x, y, [&](int b) {
        if (b == a || queued[size_t(b)] == a || W.RunList[size_t(b)][4] == 0) return;
        queued[size_t(b)] = a;
        next.push_back(b);
        std::push_heap(next.begin(), next.end());
      });
    };
    next.clear();
    gather(A[0], A[1]);
    gather(A[2], A[3]);
    bool moved = false;
    while (!next.empty()) {
      std::pop_heap(next.begin(), next.end());
      const int b = next.back();
      next.pop_back();
      queued[size_t(b)] = 0;
      std::array<int16_t, 5>& B = W.RunList[size_t(b)];
      if (B[4] == 0) continue;
      if ((B[0] == B[2]) != vertical) continue;
      const bool touch = Near(A[0], A[1], B[2], B[3]) || Near(A[0], A[1], B[0], B[1]) ||
                         Near(A[2], A[3], B[0], B[1]) || Near(A[2], A[3], B[2], B[3]);
      if (!touch) continue;
      if (!vertical && double(B[3] - B[1]) / double(B[2] - B[0]) != slope) continue;
      // The run goes on over b; an element lying within it (an opening drawn over the wall
      // piece under it) leaves it as it is.
      const int16_t start[2] = {A[0], A[1]}, end[2] = {A[2], A[3]};
      common::TakeOverInLine(A[0], A[1], A[2], A[3], B[0], B[1], B[2], B[3]);
      B[4] = 0;
      moved = true;
      // A moved end reaches rows anew, those passed over before it moved among them.
      if (A[0] != start[0] || A[1] != start[1]) gather(A[0], A[1]);
      if (A[2] != end[0] || A[3] != end[1]) gather(A[2], A[3]);
    }
    if (moved) {
      ends.Place(a, 0, A[0], A[1]);
      ends.Place(a, 1, A[2], A[3]);
    }
  }
}

}  // namespace

void BuildRunFaces(BirdsEyeModelWork& W) {
  JoinRuns(W);
  for (int a = 1; a <= W.RunCount - 1; ++a) {
    std::array<int16_t, 5>& A = W.RunList[size_t(a)];
    if (A[4] == 0 || (A[0] == A[2] && A[1] == A[3])) continue;
    // A run goes from its lesser end to its greater (along x, or along y for a plumb one),
    // whichever of its pieces was drawn first and which way: its faces start at the same corner.
    if (A[0] > A[2] || (A[0] == A[2] && A[1] > A[3])) {
      std::swap(A[0], A[2]);
      std::swap(A[1], A[3]);
    }
    const double dx = A[2] - A[0], dy = A[3] - A[1];
    const double len = std::sqrt(dx * dx + dy * dy);
    // The faces reach t past a free end, as far as its cap. Where the run meets a wall at an
    // angle (a corner, a T) they stand within that wall: they reach to a tenth short of its
    // sides, made whole at the half-width w off its line as the walls' own. So the edges of its
    // sides are never behind them, nor level with their ends: t, a sixth of a tenth more, made
    // whole, stood a tenth out of the wall's face, across the ray from the corner there to an
    // eye nearly level with that face; ending at the side itself, the side's edges met the
    // face's end edge, and the whole tenths took a piece of them behind it or not by where the
    // house lies.
    const double ux = dx / len, uy = dy / len;
    const Point2 from = {double(A[0]), double(A[1])}, to = {double(A[2]), double(A[3])};
    const auto reach = [&](Point2 p, double sign) {
      if (!WallMeetsAcrossAt(W, from, to, p)) {
        return Point2{double(CInt(p.x + sign * (W.t * dx / len))),
                      double(CInt(p.y + sign * (W.t * dy / len)))};
      }
      const Point2 side = {double(CInt(p.x + sign * (W.w * dx / len))),
                           double(CInt(p.y + sign * (W.w * dy / len)))};
      return Point2{side.x - sign * CInt(ux), side.y - sign * CInt(uy)};
    };
    const Point2 sr = reach(from, -1);
    const Point2 er = reach(to, +1);
    Face(W, sr, W.StoreyTop, er, W.StoreyTop, er, kFloorLine + 30, sr, kFloorLine + 30);
    Point2 q1a, q2a, q1b, q2b;
    OffsetPoints(W, A[0], A[1], A[2], A[3], sr, q1a, q2a);
    OffsetPoints(W, A[0], A[1], A[2], A[3], er, q1b, q2b);
    Face(W, q1a, W.StoreyTop, q1b, W.StoreyTop, q2b, W.StoreyTop, q2a, W.StoreyTop);
  }
}

}  // namespace birds_eye
}  // namespace plan

// The roof delete: the line under a click (roof lines before tile lines), a whole face taken
// away by one of its roof lines or one tile line alone, the lines painted over; then the faces
// renumbered without gaps and both tables closed up.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/canvas/plan_primitives.h"
#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_command_run.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int kRoofLineReach = 10;  // ends and level lines: one canvas unit
constexpr int kSlantReach = 20;     // slanting lines: two canvas units
constexpr int16_t kPaintOver = 15;  // the canvas's white

// A slanting line is hit within kSlantReach of it, measured along y when it is flatter than
// 45 degrees, else along x.
bool SlantHit(int cx, int cy, int xa, int ya, int xb, int yb) {
  if (std::abs(xb - xa) >= std::abs(yb - ya)) {
    const float yl = static_cast<float>(std::abs(cx - xa)) * static_cast<float>(yb - ya) /
                         static_cast<float>(std::abs(xb - xa)) +
                     static_cast<float>(ya);
    return std::abs(static_cast<float>(cy) - yl) < kSlantReach;
  }
  const float xl = static_cast<float>(std::abs(cy - ya)) * static_cast<float>(xb - xa) /
                       static_cast<float>(std::abs(yb - ya)) +
                   static_cast<float>(xa);
  return std::abs(static_cast<float>(cx) - xl) < kSlantReach;
}

void PaintOver(platform::Surface& canvas, const common::VbArray<int16_t>& table, int i) {
  common::PrimLine(canvas, table(1, 1, i) / 10.0, table(1, 2, i) / 10.0, table(1, 4, i) / 10.0,
                   table(1, 5, i) / 10.0, kPaintOver);
}

// Removes the items whose field 7 is 0, keeping the order of the others; the freed slots
// read 0 and the count points just behind the last item kept.
void Compact(common::VbArray<int16_t>& table, int16_t& count) {
  int w = 1;
  for (int i = 1; i < count; ++i) {
    if (table(1, 7, i) == 0) continue;
    if (w != i)
      for (int f = 1; f <= 9; ++f) table(1, f, w) = table(1, f, i);
    ++w;
  }
  for (int i = w; i < count; ++i)
    for (int f = 1; f <= 9; ++f) table(1, f, i) = 0;
  count = static_cast<int16_t>(w);
}

}  // namespace

RoofPick PickRoofLineAt(const PlanProgram& P, int16_t cx, int16_t cy) {
  const common::VbArray<int16_t>& R = P.RoofLines;
  for (int i = 1; i < P.RoofCounts(1, 1, 1); ++i) {
    if (R(1, 7, i) == 0 || common::Mod(R(1, 8, i), 10) != P.CurrentFloor) continue;
    const int xa = R(1, 1, i), ya = R(1, 2, i), xb = R(1, 4, i), yb = R(1, 5, i);
    if (cx + kRoofLineReach < xa || cx - kRoofLineReach > xb) continue;
    const bool hit = xa == xb || ya == yb ? !(ya > cy + kRoofLineReach || yb < cy - kRoofLineReach)
                                          : SlantHit(cx, cy, xa, ya, xb, yb);
    if (hit) return {RoofPick::kRoofLine, i};
  }
  const common::VbArray<int16_t>& T = P.RoofTileLines;
  for (int i = 1; i < P.RoofCounts(1, 1, 2); ++i) {
    if (T(1, 7, i) == 0 || T(1, 8, i) != P.CurrentFloor) continue;
    const int xa = T(1, 1, i), ya = T(1, 2, i), xb = T(1, 4, i), yb = T(1, 5, i);
    if (cx < xa || cx > xb) continue;
    const bool hit = xa == xb || ya == yb ? ya <= cy && cy <= yb : SlantHit(cx, cy, xa, ya, xb, yb);
    if (hit) return {RoofPick::kTileLine, i};
  }
  return {};
}

void RoofCommandRun::DeleteRoofAtPoint() {
  const RoofPick pick = PickRoofLineAt(P, x1_, y1_);
  if (pick.table == RoofPick::kRoofLine) {
    const int16_t face = RoofFaceOf(P.RoofLines(1, 7, pick.item));
    RoofFaceDeleted = 1;
    // The whole face, on whatever floor its lines lie.
    for (int j = 1; j < P.RoofCounts(1, 1, 1); ++j) {
      if (RoofFaceOf(P.RoofLines(1, 7, j)) != face) continue;
      PaintOver(canvas_, P.RoofLines, j);
      P.RoofLines(1, 7, j) = 0;
    }
    for (int j = 1; j < P.RoofCounts(1, 1, 2); ++j) {
      if (P.RoofTileLines(1, 7, j) != face) continue;
      PaintOver(canvas_, P.RoofTileLines, j);
      P.RoofTileLines(1, 7, j) = 0;
    }
  } else if (pick.table == RoofPick::kTileLine) {
    PaintOver(canvas_, P.RoofTileLines, pick.item);
    P.RoofTileLines(1, 7, pick.item) = 0;
  }
}

// The first face number without roof lines is found; every face above it that has roof lines,
// up to the last number in use, takes the next number from there in turn, its tile lines with
// it (a number without roof lines gives nobody its number, and its tile lines keep theirs).
// Each face's new number is worked out first and both tables are then read once: a delete on
// full tables renumbers a hundred faces of thousands of lines.
void RoofCommandRun::RenumberRoofFaces() {
  const int lines = P.RoofCounts(1, 1, 1);
  const int last = std::max(P.RoofCounts(1, 1, 3) - 1, 1);  // the last number in use, at least 1
  // Which numbers up to one past the last have roof lines.
  std::vector<char> hasLines(static_cast<size_t>(last) + 2, 0);
  for (int i = 1; i < lines; ++i) {
    const int16_t f7 = P.RoofLines(1, 7, i);
    const int face = RoofFaceOf(f7);
    if (f7 != 0 && face >= 1 && face <= last + 1) hasLines[static_cast<size_t>(face)] = 1;
  }
  // The first missing number; the faces below it keep theirs.
  int g = 1;
  while (hasLines[static_cast<size_t>(g)]) {
    if (g >= last) return;  // no number is missing
    ++g;
  }
  // The faces above it, from g + 1 to the last number (g + 1 at least), in turn.
  std::vector<int16_t> renumbered(static_cast<size_t>(last) + 2, 0);
  int t = g;
  for (int face = g + 1; face <= std::max(g + 1, last); ++face)
    if (hasLines[static_cast<size_t>(face)]) renumbered[static_cast<size_t>(face)] = static_cast<int16_t>(t++);
  const auto newNumber = [&renumbered](int face) {
    return face >= 1 && static_cast<size_t>(face) < renumbered.size() ? renumbered[static_cast<size_t>(face)] : 0;
  };
  for (int i = 1; i < lines; ++i) {
    const int16_t f7 = P.RoofLines(1, 7, i);
    if (const int16_t t7 = newNumber(RoofFaceOf(f7)); t7 != 0)
      P.RoofLines(1, 7, i) = common::ToInt16(RoofKindOf(f7) + 100 * int64_t{t7});
  }
  for (int i = 1; i < P.RoofCounts(1, 1, 2); ++i)
    if (const int16_t t7 = newNumber(P.RoofTileLines(1, 7, i)); t7 != 0) P.RoofTileLines(1, 7, i) = t7;
  int highest = 0;
  for (int i = 1; i < lines; ++i)
    highest = std::max<int>(highest, RoofFaceOf(P.RoofLines(1, 7, i)));
  P.RoofCounts(1, 1, 3) = common::ToInt16(highest + 1);
}

void RoofCommandRun::CompactRoofTables() {
  Compact(P.RoofLines, P.RoofCounts(1, 1, 1));
  Compact(P.RoofTileLines, P.RoofCounts(1, 1, 2));
}

}  // namespace plan

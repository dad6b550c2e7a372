#pragma once
// The geometry the foundation and sill plans share: the band of an oblique member, the short
// strokes laid square to a member, and the test whether a click hits a line-like member.
// Coordinates are tenths of a canvas unit.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/vb/vb_array.h"

namespace platform {
class Surface;
}

namespace frame {

// Six lines parallel to the member from (x1, y1) to (x2, y2), -2.1 to +1.9 canvas units off
// its axis: how an oblique footing or sill is drawn in place of a box.
void DrawObliqueBand(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t colour);

// The two ends of a stroke through (px, py) square to a member of direction (dx, dy), dy not
// 0, whose half-length is sqrt(halfSquare) tenths: (px - w, py + w dx/dy), (px + w, py - w
// dx/dy) with w = sqrt(halfSquare dy^2 / (dx^2 + dy^2)) and each sum rounded to 16 bits.
struct Stroke {
  int16_t ax, ay, bx, by;
};
Stroke SquareStroke(int16_t dx, int16_t dy, double halfSquare, int16_t px, int16_t py);

// Whether (px, py) hits the line-like member (x1, y1)-(x2, y2), given in either order, within
// `tolerance` tenths: with its ends as the tables store them (x1 <= x2, and y1 <= y2 when
// x1 = x2), the x range reached, then an axis member by its y range, an oblique one by the
// distance along the axis it runs most along, measured from its first end with the sign kept
// (so the mirror image of the member is not hit).
bool MemberHit(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t px, int16_t py,
               int16_t tolerance);

// Whether two members (x1 y1 x2 y2 each) lie on one line: their directions parallel and each
// on the other's line, the cross products within 0.05. They are taken in double precision, where
// the products of the tables' 16-bit coordinates are exact: in single precision a product past
// 2^24 loses its last units, and two pieces of one straight footing would then be told apart or
// not by their lengths, so that which of them join would follow the order they were listed in.
template <typename Number>
bool MembersCollinear(const Number A[4], const Number B[4]) {
  constexpr double kCollinear = 0.05;
  const double dxA = double(A[2]) - A[0], dyA = double(A[3]) - A[1];
  const double dxB = double(B[2]) - B[0], dyB = double(B[3]) - B[1];
  const double cA = dyA * A[0] - dxA * A[1];
  const double cB = dyB * B[0] - dxB * B[1];
  return std::abs(dxA * dyB - dyA * dxB) <= kCollinear &&
         std::abs(dxA * cB - dxB * cA) <= kCollinear && std::abs(dyA * cB - dyB * cA) <= kCollinear;
}

// Two members lying on one line (x1 y1 x2 y2 each; the caller has tested that they do): B
// joins the working member A when the two overlap or their ends lie within `reach` of each
// other along the line, measured along the axis the two together run most along (x when they
// span at least as far in x as in y). A then spans both, from the end lying first along that
// axis to the one lying last, each end taken with both its coordinates: the joined member is
// the same whichever of the two was met first, and a member shorter than `reach` joins the
// line it continues as any other does (its own ends say nothing of the line's direction). A
// comes back with its ends in order along the axis, B likewise.
template <typename Number>
bool JoinCollinearMembers(Number A[4], Number B[4], Number reach) {
  const auto span = [A, B](int c) {
    const Number lo = std::min(std::min(A[c], A[c + 2]), std::min(B[c], B[c + 2]));
    const Number hi = std::max(std::max(A[c], A[c + 2]), std::max(B[c], B[c + 2]));
    return hi - lo;
  };
  const int axis = span(0) >= span(1) ? 0 : 1;
  auto inOrder = [axis](Number M[4]) {
    if (M[2 + axis] < M[axis]) {
      std::swap(M[0], M[2]);
      std::swap(M[1], M[3]);
    }
  };
  inOrder(A);
  inOrder(B);
  if (B[2 + axis] < A[axis] - reach || B[axis] > A[2 + axis] + reach) return false;
  if (B[axis] < A[axis]) A[0] = B[0], A[1] = B[1];
  if (B[2 + axis] > A[2 + axis]) A[2] = B[2], A[3] = B[3];
  return true;
}

// The walls of a floor as the lines they stand in. A wall reaches the plan whole from corner to
// corner, in pieces end to end (up to each opening, with a piece under it), or module by module,
// listed in any order; a member laid under each wall as drawn would end, and be met, at points
// that are only how the wall was clicked. Here the elements of floor `floor` of E (items 1 to
// count - 1) that `takes` chooses, and that have a length, are joined where they lie in one line
// and meet end to end or overlap: each joined line runs from the first point of its elements
// along the line to the last, in the direction of its first element in the table, and is given
// at that element (`first`). Elements in one line with a gap between them stay apart: a wall
// drawn only up to a doorway leaves the doorway open.
struct JoinedWall {
  int first = 0;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::vector<JoinedWall> WallsJoinedEndToEnd(const common::VbArray<int16_t>& E, int floor, int count,
                                            const std::function<bool(int)>& takes);

}  // namespace frame

#pragma once
// A line's two ends in the order of their values, the lesser end (by x, then y) first: the same
// line whichever way it was clicked. The element store's test for an element already there,
// the inner shoji's tie-break and the views that sort lines by their ends read a line so.

#include <array>
#include <utility>

namespace common {

// The ends (x1, y1) and (x2, y2) put in that order where they stand, each field where it is
// kept: true where they were turned round (a caller that keeps the line's direction as well
// turns it with them).
template <class N>
constexpr bool PutEndsInOrder(N& x1, N& y1, N& x2, N& y2) {
  if (!(std::pair(x2, y2) < std::pair(x1, y1))) return false;
  std::swap(x1, x2);
  std::swap(y1, y2);
  return true;
}

// The same for a row that begins with x1, y1, x2, y2 (an element's or a piece's fields, any
// others after them staying as they are).
template <class Row>
constexpr bool PutRowEndsInOrder(Row& row) {
  return PutEndsInOrder(row[0], row[1], row[2], row[3]);
}

// (x1, y1, x2, y2) with the lesser end first.
template <class N>
constexpr std::array<N, 4> EndsInOrder(std::array<N, 4> line) {
  PutRowEndsInOrder(line);
  return line;
}

// Whether two lines join the same two points, whichever way each was clicked.
template <class N>
constexpr bool SameEnds(const std::array<N, 4>& a, const std::array<N, 4>& b) {
  return EndsInOrder(a) == EndsInOrder(b);
}

}  // namespace common

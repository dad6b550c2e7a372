#pragma once
// A line's two ends in the order of their values, the lesser end (by x, then y) first: the same
// line whichever way it was clicked. The element store's test for an element already there,
// the inner shoji's tie-break and the views that sort lines by their ends read a line so.

#include <array>
#include <utility>

namespace common {

// (x1, y1, x2, y2) with the lesser end first.
template <class N>
constexpr std::array<N, 4> EndsInOrder(std::array<N, 4> line) {
  if (std::pair(line[2], line[3]) < std::pair(line[0], line[1])) {
    std::swap(line[0], line[2]);
    std::swap(line[1], line[3]);
  }
  return line;
}

// Whether two lines join the same two points, whichever way each was clicked.
template <class N>
constexpr bool SameEnds(const std::array<N, 4>& a, const std::array<N, 4>& b) {
  return EndsInOrder(a) == EndsInOrder(b);
}

}  // namespace common

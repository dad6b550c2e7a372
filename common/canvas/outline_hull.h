#pragma once
// The convex hulls of the faces' projected outlines, for the hidden-line passes: a line that
// lies clear of a face's hull by more than the passes' tolerances meets no edge of the outline
// and has its middle outside it, so the full test would cut nothing and hide nothing. The box
// of a face says the same only for lines beside the box; the hull also answers for the many
// lines that pass a sloping face or a far house's wall inside its box.

#include <vector>

namespace common {

class OutlineHulls {
 public:
  struct Point {
    double x = 0, z = 0;
  };

  // Forgets every hull and makes room for faces 0 .. faces - 1.
  void Reset(int faces);
  // The hull of face f's outline points, in any order (a closing point repeating the first is
  // welcome). An outline whose points lie on one line, or a face never set, has no hull and
  // is never clear of a line.
  void Set(int f, const std::vector<Point>& outline);
  // The same from a projected outline's corners 1 .. n + 1 (the closing corner too: the last
  // edge runs to it), corner(k) giving each as a Point.
  template <class Corner>
  void SetCorners(int f, int n, Corner&& corner) {
    outline_.clear();
    for (int k = 1; k <= n + 1; ++k) outline_.push_back(corner(k));
    Set(f, outline_);
  }
  bool Has(int f) const;
  // True when the segment (x1, z1) - (x2, z2) stays farther than `margin` from face f's hull:
  // a hull edge with both ends beyond it, or the segment's line with the whole hull on one
  // side (those two kinds of lines separate a segment from a convex outline).
  bool Clear(int f, double x1, double z1, double x2, double z2, double margin) const;

 private:
  // Single precision halves what a pass keeps for every face: its error, a few thousandths
  // of a unit on 16-bit coordinates, is far inside the margins the passes give.
  struct Edge {
    float x, z;    // the edge's start, a hull corner
    float nx, nz;  // its outward unit normal
  };
  struct Range {
    int begin = 0, end = 0;
  };
  std::vector<Range> faces_;  // face f's edges are edges_[begin .. end)
  std::vector<Edge> edges_;
  std::vector<Point> outline_, sorted_, hull_;
};

}  // namespace common

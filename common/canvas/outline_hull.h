#pragma once
// The convex hulls of the faces' projected outlines, for the hidden-line passes: a line that
// lies clear of a face's hull by more than the passes' tolerances meets no edge of the outline
// and has its middle outside it, so the full test would cut nothing and hide nothing. The box
// of a face says the same only for lines beside the box; the hull also answers for the many
// lines that pass a sloping face or a far house's wall inside its box.

#include <cstddef>
#include <vector>

namespace common {

// The projected outlines of a pass's faces, read once from the view's tables and kept side by
// side: face f's corners 1 .. n + 1 (the last repeats the first) at X(f)[k], Z(f)[k]. The
// tests that read an outline again and again read it here, one face in a few cache lines.
template <class T>
class OutlineSlices {
 public:
  // Forgets every outline and makes room for faces 0 .. faces - 1.
  void Reset(int faces) {
    x_.assign(1, T{});  // so that every face's slice begins inside the store
    z_.assign(1, T{});
    first_.assign(size_t(faces > 0 ? faces : 0), 0);
    corners_.assign(first_.size(), 0);
  }
  // Face f's n corners, x(k) and z(k) giving corner k = 1 .. n + 1.
  template <class X, class Z>
  void Set(int f, int n, X&& x, Z&& z) {
    first_[size_t(f)] = static_cast<int>(x_.size()) - 1;
    corners_[size_t(f)] = n;
    for (int k = 1; k <= n + 1; ++k) {
      x_.push_back(static_cast<T>(x(k)));
      z_.push_back(static_cast<T>(z(k)));
    }
  }
  int Faces() const { return static_cast<int>(corners_.size()); }
  // The corners kept of face f: 0 when none (also for a face beyond the room).
  int Corners(int f) const {
    return f >= 0 && f < Faces() ? corners_[size_t(f)] : 0;
  }
  const T* X(int f) const { return x_.data() + first_[size_t(f)]; }
  const T* Z(int f) const { return z_.data() + first_[size_t(f)]; }

 private:
  std::vector<int> first_, corners_;
  std::vector<T> x_, z_;
};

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
  // The same from a pass's copy of face f's outline.
  template <class T>
  void SetFrom(int f, const OutlineSlices<T>& outlines) {
    const T* x = outlines.X(f);
    const T* z = outlines.Z(f);
    SetCorners(f, outlines.Corners(f), [&](int k) { return Point{double(x[k]), double(z[k])}; });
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

#pragma once
// A check of the bird's-eye hidden-line pass of its own: the faces the model hands over (walls,
// openings, columns, furniture) as polygons in space, the model's lines as segments in space,
// and rays from the eye. It knows the view only as a central projection from the eye point onto
// the picture plane; it does not look at the pass's depth values, planes or tolerances.
//
// A point of a line is hidden when a face lies between it and the eye: the point lies more than
// kBehind model units beyond the face's plane, on the far side from the eye, and its picture
// lies more than kInside tenths inside the face's picture. It is plainly visible when no face
// comes within those margins of hiding it (beyond the plane by more than kBeside and inside the
// outline by more than -kInside). Between the two the point is left undecided: a line on a
// face's outline or in its plane is not held against the pass either way.
//
// Two failures, each counted along the picture in steps of one tenth and reported only when
// longer than kRun tenths (one pixel):
//  - a drawn piece whose points are hidden for every model line it can be a part of;
//  - a stretch of a model line that is plainly visible and that no drawn piece covers.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace birds_eye_test {

struct Point3 {
  double x = 0, v = 0, y = 0;  // plan x, level (the floor 5000, higher is less), plan y
};

struct PicturePoint {
  double x = 0, y = 0;
};

struct PictureSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One failure: what it is, in words, and the stretch of the picture it covers.
struct RayFailure {
  std::string what;
  PictureSegment where;
  bool drawnBehind = false;  // else a visible stretch left out
};

class RayCheck {
 public:
  static constexpr double kBehind = 4;   // model units beyond a face's plane: hidden
  static constexpr double kBeside = 2;   // ... at most this: plainly not hidden by it
  static constexpr double kInside = 5;   // tenths inside a face's picture (half a pixel)
  static constexpr double kOutside = 1;  // ... beside it: plainly not hidden by it
  // Tenths of picture across x or y: one pixel, and the tenth that the rounding of the pass's
  // ends to whole tenths may add (the pass drops a piece within 10 of a point in x and y).
  static constexpr double kRun = 11;
  static constexpr double kOnLine = 1.5; // tenths: a drawn piece lies along a model line

  // The eye at plan (ex, ey) and level eyeLevel; the picture plane at level planeLevel.
  RayCheck(double ex, double ey, double eyeLevel, double planeLevel)
      : eye_{ex, eyeLevel, ey}, plane_(planeLevel) {}

  void AddFace(const std::vector<Point3>& corners) {
    Face f;
    f.corners = corners;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
      const Point3& a = corners[i];
      const Point3& b = corners[(i + 1) % n];
      // Newell's normal, in (x, v, y).
      f.nx += (a.v - b.v) * (a.y + b.y);
      f.nv += (a.y - b.y) * (a.x + b.x);
      f.ny += (a.x - b.x) * (a.v + b.v);
      f.cx += a.x / n, f.cv += a.v / n, f.cy += a.y / n;
      f.picture.push_back(Picture(a));
    }
    const double len = std::sqrt(f.nx * f.nx + f.nv * f.nv + f.ny * f.ny);
    if (len < 1e-9) return;  // no plane: it hides nothing
    f.nx /= len, f.nv /= len, f.ny /= len;
    f.minX = f.maxX = f.picture[0].x;
    f.minY = f.maxY = f.picture[0].y;
    for (const PicturePoint& p : f.picture) {
      f.minX = std::min(f.minX, p.x), f.maxX = std::max(f.maxX, p.x);
      f.minY = std::min(f.minY, p.y), f.maxY = std::max(f.maxY, p.y);
    }
    faces_.push_back(f);
  }
  void AddLine(Point3 a, Point3 b) { lines_.push_back({a, b, Picture(a), Picture(b)}); }

  PicturePoint Picture(Point3 p) const {
    const double k = (plane_ - eye_.v) / (p.v - eye_.v);
    return {eye_.x + (p.x - eye_.x) * k, eye_.y + (p.y - eye_.y) * k};
  }

  enum class Seen { Visible, Hidden, Undecided };

  // Whether the point q, seen at picture point p, is hidden; `by` names the hiding face.
  Seen Classify(Point3 q, PicturePoint p, int* by = nullptr) const {
    bool unsure = false;
    for (size_t i = 0; i < faces_.size(); ++i) {
      const Face& f = faces_[i];
      if (p.x < f.minX - kInside || p.x > f.maxX + kInside || p.y < f.minY - kInside ||
          p.y > f.maxY + kInside)
        continue;
      const double dq = f.nx * (q.x - f.cx) + f.nv * (q.v - f.cv) + f.ny * (q.y - f.cy);
      const double de = f.nx * (eye_.x - f.cx) + f.nv * (eye_.v - f.cv) + f.ny * (eye_.y - f.cy);
      const double beyond = de > 0 ? -dq : dq;
      if (beyond <= kBeside) continue;
      const double inside = InsideBy(f.picture, p);
      if (inside <= -kOutside) continue;
      if (beyond > kBehind && inside > kInside) {
        if (by) *by = static_cast<int>(i) + 1;
        return Seen::Hidden;
      }
      unsure = true;
    }
    return unsure ? Seen::Undecided : Seen::Visible;
  }

  // Failures of the drawn pieces against the model, in words; empty when the pass is right.
  std::vector<RayFailure> Check(const std::vector<PictureSegment>& drawn) const {
    std::vector<RayFailure> out;
    for (const PictureSegment& s : drawn) CheckDrawn(s, out);
    for (size_t i = 0; i < lines_.size(); ++i) CheckLine(lines_[i], drawn, out);
    return out;
  }

  // Debugging: every line whose picture passes within 2 of p, and how each face sees it there.
  void Probe(PicturePoint p) const {
    for (const Line& l : lines_) {
      if (Distance(l.pa, l.pb, p) > 2) continue;
      const double u = std::clamp(Fraction(l, p), 0.0, 1.0);
      const Point3 q = PointAt(l, u);
      std::cerr << "line" << Of(l) << " at (" << q.x << "," << q.v << "," << q.y << ")\n";
      for (size_t i = 0; i < faces_.size(); ++i) {
        const Face& f = faces_[i];
        const double dq = f.nx * (q.x - f.cx) + f.nv * (q.v - f.cv) + f.ny * (q.y - f.cy);
        const double de = f.nx * (eye_.x - f.cx) + f.nv * (eye_.v - f.cv) + f.ny * (eye_.y - f.cy);
        const double beyond = de > 0 ? -dq : dq;
        const double inside = InsideBy(f.picture, p);
        if (inside > -20 && beyond > -20)
          std::cerr << "  face " << i + 1 << " beyond " << beyond << " inside " << inside << " " << FaceText(i) << "\n";
      }
    }
  }
  size_t Faces() const { return faces_.size(); }
  std::string FaceText(size_t i) const {
    std::ostringstream s;
    for (const Point3& p : faces_[i].corners)
      s << "(" << p.x << "," << p.v << "," << p.y << ")";
    return s.str();
  }
  const std::vector<PicturePoint>& FacePicture(size_t i) const { return faces_[i].picture; }
  size_t Lines() const { return lines_.size(); }

 private:
  struct Face {
    std::vector<Point3> corners;
    std::vector<PicturePoint> picture;
    double nx = 0, nv = 0, ny = 0, cx = 0, cv = 0, cy = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
  };
  struct Line {
    Point3 a, b;
    PicturePoint pa, pb;
  };

  // Signed distance of p inside the polygon (negative outside), in tenths.
  static double InsideBy(const std::vector<PicturePoint>& poly, PicturePoint p) {
    bool in = false;
    double best = 1e300;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const PicturePoint a = poly[j], b = poly[i];
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
        in = !in;
      best = std::min(best, Distance(a, b, p));
    }
    return in ? best : -best;
  }
  static double Distance(PicturePoint a, PicturePoint b, PicturePoint p) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
  }
  // Distance of p from the infinite line through a and b.
  static double LineDistance(PicturePoint a, PicturePoint b, PicturePoint p) {
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    if (l == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / l;
  }
  // The fraction along a's picture to b's at p, and the point of the line in space there: the
  // picture of a line is a line, but its fractions are not the line's own (the nearer end's
  // half takes more of the picture).
  Point3 PointAt(const Line& l, double u) const {
    const double ha = l.a.v - eye_.v, hb = l.b.v - eye_.v;
    const double den = (1 - u) * hb + u * ha;
    const double t = den == 0 ? u : u * ha / den;
    return {l.a.x + t * (l.b.x - l.a.x), l.a.v + t * (l.b.v - l.a.v), l.a.y + t * (l.b.y - l.a.y)};
  }
  static double Fraction(const Line& l, PicturePoint p) {
    const double dx = l.pb.x - l.pa.x, dy = l.pb.y - l.pa.y, l2 = dx * dx + dy * dy;
    return l2 == 0 ? 0 : ((p.x - l.pa.x) * dx + (p.y - l.pa.y) * dy) / l2;
  }

  static double Across(PicturePoint a, PicturePoint b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
  }
  // The line in space, as plan x, level, plan y of its ends.
  static std::string Of(const Line& l) {
    std::ostringstream s;
    s << ", the line (" << std::lround(l.a.x) << "," << std::lround(l.a.v) << ","
      << std::lround(l.a.y) << ")-(" << std::lround(l.b.x) << "," << std::lround(l.b.v) << ","
      << std::lround(l.b.y) << ")";
    return s.str();
  }
  static std::string Where(PicturePoint a, PicturePoint b) {
    std::ostringstream s;
    s << "(" << std::lround(a.x) << "," << std::lround(a.y) << ")-(" << std::lround(b.x) << ","
      << std::lround(b.y) << ")";
    return s.str();
  }

  void CheckDrawn(const PictureSegment& s, std::vector<RayFailure>& out) const {
    const PicturePoint a{s.x1, s.y1}, b{s.x2, s.y2};
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (Across(a, b) <= kRun) return;
    std::vector<const Line*> from;
    for (const Line& l : lines_) {
      const double len = std::hypot(l.pb.x - l.pa.x, l.pb.y - l.pa.y);
      if (len == 0) continue;
      if (Distance(l.pa, l.pb, a) <= kOnLine && Distance(l.pa, l.pb, b) <= kOnLine)
        from.push_back(&l);
    }
    if (from.empty()) {
      out.push_back({"drawn piece " + Where(a, b) + " is no part of any model line", s, true});
      return;
    }
    const int steps = static_cast<int>(std::ceil(length));
    int run = 0, face = 0;
    PicturePoint runStart{}, runEnd{};
    for (int k = 0; k <= steps; ++k) {
      const double u = static_cast<double>(k) / steps;
      const PicturePoint p{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
      bool hidden = true;
      int by = 0;
      for (const Line* l : from) {
        const double f = std::clamp(Fraction(*l, p), 0.0, 1.0);
        if (Classify(PointAt(*l, f), p, &by) != Seen::Hidden) {
          hidden = false;
          break;
        }
      }
      if (hidden) {
        if (run == 0) runStart = p, face = by;
        runEnd = p;
        ++run;
      }
      if ((!hidden || k == steps) && run > 0) {
        const double runLength = (run - 1) * length / steps;
        if (Across(runStart, runEnd) > kRun) {
          std::ostringstream m;
          m << "drawn piece " << Where(a, b) << " lies behind face " << face << " for "
            << std::lround(runLength) << " tenths from (" << std::lround(runStart.x) << ","
            << std::lround(runStart.y) << ")" << Of(*from.front());
          out.push_back({m.str(), {runStart.x, runStart.y, runEnd.x, runEnd.y}, true});
        }
        run = 0;
      }
    }
  }

  void CheckLine(const Line& l, const std::vector<PictureSegment>& drawn,
                 std::vector<RayFailure>& out) const {
    const double length = std::hypot(l.pb.x - l.pa.x, l.pb.y - l.pa.y);
    if (Across(l.pa, l.pb) <= kRun) return;
    // The drawn pieces along this line, as fractions of its picture.
    std::vector<std::pair<double, double>> covered;
    for (const PictureSegment& s : drawn) {
      const PicturePoint a{s.x1, s.y1}, b{s.x2, s.y2};
      if (LineDistance(l.pa, l.pb, a) > kOnLine || LineDistance(l.pa, l.pb, b) > kOnLine) continue;
      double fa = Fraction(l, a), fb = Fraction(l, b);
      if (fa > fb) std::swap(fa, fb);
      covered.push_back({fa - kOnLine / length, fb + kOnLine / length});
    }
    const int steps = static_cast<int>(std::ceil(length));
    int run = 0;
    PicturePoint runStart{}, runEnd{};
    for (int k = 0; k <= steps; ++k) {
      const double u = static_cast<double>(k) / steps;
      const PicturePoint p{l.pa.x + u * (l.pb.x - l.pa.x), l.pa.y + u * (l.pb.y - l.pa.y)};
      bool missing = false;
      if (Classify(PointAt(l, u), p) == Seen::Visible) {
        missing = std::none_of(covered.begin(), covered.end(),
                               [&](const auto& c) { return c.first <= u && u <= c.second; });
      }
      if (missing) {
        if (run == 0) runStart = p;
        runEnd = p;
        ++run;
      }
      if ((!missing || k == steps) && run > 0) {
        const double runLength = (run - 1) * length / steps;
        if (Across(runStart, runEnd) > kRun) {
          std::ostringstream m;
          m << "model line " << Where(l.pa, l.pb) << " is visible but not drawn for "
            << std::lround(runLength) << " tenths from (" << std::lround(runStart.x) << ","
            << std::lround(runStart.y) << ")" << Of(l);
          out.push_back({m.str(), {runStart.x, runStart.y, runEnd.x, runEnd.y}, false});
        }
        run = 0;
      }
    }
  }

  Point3 eye_;
  double plane_;
  std::vector<Face> faces_;
  std::vector<Line> lines_;
};

}  // namespace birds_eye_test

#pragma once
// A check of the bird's-eye hidden-line pass of its own: the faces the model hands over (walls,
// openings, columns, furniture) as polygons in space, the model's lines as segments in space,
// and rays from the eye. It knows the view only as a central projection from the eye point onto
// the picture plane; it does not look at the pass's depth values, planes or tolerances.
//
// A point of a line is hidden by a face when the face lies between it and the eye: the point
// lies more than kBehind model units beyond the face's plane, on the far side from the eye, and
// its picture lies more than kInside tenths inside the face's picture. It is plainly visible
// when no face comes near hiding it: every face it lies beyond by more than kBeside has it more
// than kOutside tenths outside its picture. Between the two the point is left undecided (a line
// along a face's outline, or in the face's plane): the pass is held to neither answer there.
//
// Two failures, each a run of points one tenth apart along the picture, reported when it
// reaches more than kRun tenths across x or y:
//  - a drawn piece whose points are hidden for every model line it can be a part of;
//  - a stretch of a model line that is plainly visible and that no drawn piece covers.

#include <algorithm>
#include <cmath>
#include <functional>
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
  static constexpr double kBehind = 4;   // model units beyond a face's plane: hidden ...
  static constexpr double kInside = 5;   // ... with the picture this far inside (half a pixel)
  static constexpr double kBeside = 2;   // model units beyond the plane: plainly not hidden ...
  static constexpr double kOutside = 1;  // ... or the picture this far outside
  // Tenths of picture across x or y: one pixel, and the tenth that the rounding of the pass's
  // ends to whole tenths may add (the pass drops a piece within 10 of a point in x and y).
  static constexpr double kRun = 11;
  static constexpr double kOnLine = 1.5;  // tenths: a drawn piece lies along a model line

  // The eye at plan (ex, ey) and level eyeLevel; the picture plane at level planeLevel.
  RayCheck(double ex, double ey, double eyeLevel, double planeLevel)
      : eye_{ex, eyeLevel, ey}, plane_(planeLevel) {}

  void AddFace(const std::vector<Point3>& corners) {
    Face f;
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
    f.eyeSide = f.nx * (eye_.x - f.cx) + f.nv * (eye_.v - f.cv) + f.ny * (eye_.y - f.cy) > 0;
    f.box = BoxOf(f.picture);
    faces_.push_back(f);
  }
  void AddLine(Point3 a, Point3 b) { lines_.push_back({a, b, Picture(a), Picture(b)}); }

  PicturePoint Picture(Point3 p) const {
    const double k = (plane_ - eye_.v) / (p.v - eye_.v);
    return {eye_.x + (p.x - eye_.x) * k, eye_.y + (p.y - eye_.y) * k};
  }

  // The failures of the drawn pieces against the model; none when the pass is right.
  std::vector<RayFailure> Check(const std::vector<PictureSegment>& drawn) const {
    std::vector<RayFailure> out;
    for (const PictureSegment& s : drawn) CheckDrawn(s, out);
    for (const Line& l : lines_) CheckLine(l, drawn, out);
    return out;
  }

  // Only the stretches of the model's lines that are plainly visible and not drawn.
  std::vector<RayFailure> Unseen(const std::vector<PictureSegment>& drawn) const {
    std::vector<RayFailure> out;
    for (const Line& l : lines_) CheckLine(l, drawn, out);
    return out;
  }

  // The stretches of the line from a to b (not one of the check's lines) that are plainly
  // visible and not drawn, a drawn piece lying along it within `onLine` tenths of its picture
  // (a line of a model of one's own, not made whole as the view's are, may stand half a tenth
  // off the view's on each axis).
  std::vector<RayFailure> UnseenAlong(Point3 a, Point3 b, const std::vector<PictureSegment>& drawn,
                                      double onLine = kOnLine) const {
    std::vector<RayFailure> out;
    CheckLine({a, b, Picture(a), Picture(b)}, drawn, out, onLine);
    return out;
  }

  size_t Faces() const { return faces_.size(); }
  const std::vector<PicturePoint>& FacePicture(size_t i) const { return faces_[i].picture; }

 private:
  enum class Seen { Visible, Hidden, Undecided };
  struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Face {
    std::vector<PicturePoint> picture;
    double nx = 0, nv = 0, ny = 0, cx = 0, cv = 0, cy = 0;
    bool eyeSide = false;  // the eye lies on the side the normal points to
    Box box;
  };
  struct Line {
    Point3 a, b;
    PicturePoint pa, pb;
  };

  static Box BoxOf(const std::vector<PicturePoint>& points) {
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const PicturePoint& p : points) {
      b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
      b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
  }
  // The faces whose pictures come within the margins of a picture segment's box.
  std::vector<const Face*> FacesNear(PicturePoint a, PicturePoint b) const {
    const Box s = BoxOf({a, b});
    const double m = std::max(kInside, kOutside);
    std::vector<const Face*> near;
    for (const Face& f : faces_)
      if (f.box.x0 - m <= s.x1 && s.x0 <= f.box.x1 + m && f.box.y0 - m <= s.y1 &&
          s.y0 <= f.box.y1 + m)
        near.push_back(&f);
    return near;
  }

  // Whether the point q, seen at picture point p, is hidden by one of `faces`.
  Seen Classify(Point3 q, PicturePoint p, const std::vector<const Face*>& faces) const {
    bool unsure = false;
    const double m = std::max(kInside, kOutside);
    for (const Face* f : faces) {
      if (p.x < f->box.x0 - m || p.x > f->box.x1 + m || p.y < f->box.y0 - m || p.y > f->box.y1 + m)
        continue;
      const double dq = f->nx * (q.x - f->cx) + f->nv * (q.v - f->cv) + f->ny * (q.y - f->cy);
      const double beyond = f->eyeSide ? -dq : dq;
      if (beyond <= kBeside) continue;
      const double inside = InsideBy(f->picture, p);
      if (inside <= -kOutside) continue;
      if (beyond > kBehind && inside > kInside) return Seen::Hidden;
      unsure = true;
    }
    return unsure ? Seen::Undecided : Seen::Visible;
  }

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
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
  }
  // Distance of p from the infinite line through a and b.
  static double LineDistance(PicturePoint a, PicturePoint b, PicturePoint p) {
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    if (l == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / l;
  }
  static double Across(PicturePoint a, PicturePoint b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
  }
  // The point of the line in space seen at fraction u of its picture from a's end to b's: the
  // picture of a line is a line, but its fractions are not the line's own (the nearer end's
  // part takes more of the picture).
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

  // Walks a to b in steps of about a tenth and calls `report` with every run of points that
  // `failing` holds and that reaches more than kRun across.
  static void Runs(PicturePoint a, PicturePoint b, const std::function<bool(double, PicturePoint)>& failing,
                   const std::function<void(PicturePoint, PicturePoint)>& report) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y))));
    bool open = false;
    PicturePoint first{}, last{};
    for (int k = 0; k <= steps; ++k) {
      const double u = static_cast<double>(k) / steps;
      const PicturePoint p{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
      const bool fails = failing(u, p);
      if (fails) {
        if (!open) first = p, open = true;
        last = p;
      }
      if ((!fails || k == steps) && open) {
        if (Across(first, last) > kRun) report(first, last);
        open = false;
      }
    }
  }

  static std::string Where(PicturePoint a, PicturePoint b) {
    std::ostringstream s;
    s << "(" << std::lround(a.x) << "," << std::lround(a.y) << ")-(" << std::lround(b.x) << ","
      << std::lround(b.y) << ")";
    return s.str();
  }
  // The line in space, as plan x, level, plan y of its ends.
  static std::string Of(const Line& l) {
    std::ostringstream s;
    s << "(" << std::lround(l.a.x) << "," << std::lround(l.a.v) << "," << std::lround(l.a.y)
      << ")-(" << std::lround(l.b.x) << "," << std::lround(l.b.v) << "," << std::lround(l.b.y)
      << ")";
    return s.str();
  }

  void CheckDrawn(const PictureSegment& s, std::vector<RayFailure>& out) const {
    const PicturePoint a{s.x1, s.y1}, b{s.x2, s.y2};
    if (Across(a, b) <= kRun) return;
    std::vector<const Line*> from;
    for (const Line& l : lines_)
      if (Distance(l.pa, l.pb, a) <= kOnLine && Distance(l.pa, l.pb, b) <= kOnLine)
        from.push_back(&l);
    if (from.empty()) {
      out.push_back({"drawn piece " + Where(a, b) + " is no part of any model line", s, true});
      return;
    }
    const std::vector<const Face*> faces = FacesNear(a, b);
    Runs(
        a, b,
        [&](double, PicturePoint p) {
          return std::all_of(from.begin(), from.end(), [&](const Line* l) {
            const double u = std::clamp(Fraction(*l, p), 0.0, 1.0);
            return Classify(PointAt(*l, u), p, faces) == Seen::Hidden;
          });
        },
        [&](PicturePoint first, PicturePoint last) {
          out.push_back({"drawn piece " + Where(a, b) + " of the line " + Of(*from.front()) +
                             " lies behind a face from " + Where(first, last),
                         {first.x, first.y, last.x, last.y}, true});
        });
  }

  void CheckLine(const Line& l, const std::vector<PictureSegment>& drawn,
                 std::vector<RayFailure>& out, double onLine = kOnLine) const {
    if (Across(l.pa, l.pb) <= kRun) return;
    const double length = std::hypot(l.pb.x - l.pa.x, l.pb.y - l.pa.y);
    // The drawn pieces along this line, as fractions of its picture.
    std::vector<std::pair<double, double>> covered;
    for (const PictureSegment& s : drawn) {
      const PicturePoint a{s.x1, s.y1}, b{s.x2, s.y2};
      if (LineDistance(l.pa, l.pb, a) > onLine || LineDistance(l.pa, l.pb, b) > onLine) continue;
      double fa = Fraction(l, a), fb = Fraction(l, b);
      if (fa > fb) std::swap(fa, fb);
      covered.push_back({fa - onLine / length, fb + onLine / length});
    }
    const std::vector<const Face*> faces = FacesNear(l.pa, l.pb);
    Runs(
        l.pa, l.pb,
        [&](double u, PicturePoint p) {
          return Classify(PointAt(l, u), p, faces) == Seen::Visible &&
                 std::none_of(covered.begin(), covered.end(),
                              [&](const auto& c) { return c.first <= u && u <= c.second; });
        },
        [&](PicturePoint first, PicturePoint last) {
          out.push_back({"the line " + Of(l) + " is visible but not drawn from " +
                             Where(first, last),
                         {first.x, first.y, last.x, last.y}, false});
        });
  }

  Point3 eye_;
  double plane_;
  std::vector<Face> faces_;
  std::vector<Line> lines_;
};

}  // namespace birds_eye_test

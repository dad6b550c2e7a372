#pragma once
// A judge of the interior's hidden-line picture that owes nothing to the pass: the faces and
// segments the model build left in the view frame, and rays from the eye. A point of a model
// segment is hidden when a face crosses the ray to it clearly before it, well inside the face's
// outline; it is seen when no face comes near doing so. The picture is right when nothing it
// draws lies hidden and every seen stretch of a model segment is drawn.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "tests/support/sight_runs.h"

namespace interior_sight {

using sight::Point2;  // a picture point: x' across, z' the picture height (10 a pixel)

using sight::Point3;

enum class Sight { kSeen, kHidden, kUnsure };

// The margins of the judge. The picture keeps depth as its depth value d', which grows with the
// distance from the eye and tends to a limit, and decides what is hidden to 20 of those units:
// a point nearer than that to a face's plane, before it or behind it, may go either way. So a
// point is hidden by a face when it lies more than `depth` d' units behind the face's plane
// along its ray and more than `inside` projected units within the face's outline; it is seen
// when every face either lies more than `inside` away from it on the picture, or lies more
// than `depth` d' units beyond it along the ray, or has it in its plane (within `plane` model
// units) together with the whole model segment the point lies on: a face hides nothing of its
// own plane. A point of a line that only crosses a face's plane lies within `plane` of it on
// either side within the model's rounding: for that face it is undecided. Anything else is left
// undecided too.
// With `modelDepth` above 0 the depth is judged in the model's own units instead: a point is
// hidden by a face when it lies more than `modelDepth` off the face's plane on the far side from
// the eye, and the face passes it when it lies more than that off on the eye's side.
struct Margins {
  double depth = 22, inside = 3, plane = 2, modelDepth = 0;
};

// What the picture may leave out of a seen line right beside a face's outline, in projected
// units: the pass takes a point within 3 of an outline as within it and decides the parts of a
// line within 20 of a face's corner by their middles, so beside a face seen nearly edge-on (a
// box's top from just above it) a stretch up to about three pixels may go.
constexpr double kBesideAFace = 32;

// A closed box of the house as the rays meet it, in the view frame: its footprint whole and as
// far as it lies beyond the reference plane (corners in order round it; y the depth, z unused),
// between the picture heights of its top and bottom. The judge takes its faces (top, bottom and
// sides, the section among them) and its edges from here, in place of what the model made of
// the box.
struct Solid {
  std::vector<Point3> whole, cut;
  double top = 0, bottom = 0;
  // Where its vertical edges stand: every corner of the cut footprint where none are given.
  std::vector<Point3> uprights;
  // A solid seen only by its edges hides nothing: the picture is held against the model's own
  // faces there.
  bool opaque = true;
};

// The longest run, in projected units, of a drawn line over hidden points, of a drawn line
// over no model segment, and of a seen model segment not drawn; where each ends.
struct Verdict {
  sight::Worst drawnHidden, drawnStray, seenDropped;
  // All the seen stretches not drawn, summed.
  double seenDroppedTotal = 0;
};

class Judge {
  struct Face;

 public:
  explicit Judge(const plan::InteriorViewWork& W, Margins m = {},
                 const std::vector<Solid>& solids = {})
      : m_(m) {
    using namespace plan::interior;
    eye_ = {double(W.ViewParams(1, kEyeX)), double(W.ViewParams(1, kEyeY)), double(W.EyeLevel)};
    k_ = W.PictureY - eye_.y;
    for (int n = 1; n < W.ModelSegmentCount; ++n) {
      if (W.Entities2D(1, 7, n) == 0) continue;
      auto at = [&](int f) { return double(W.Entities2D(1, f, n)); };
      const Point3 a{at(1), at(2), at(3)}, b{at(4), at(5), at(6)};
      segments_.push_back({a, b, Line::Across(Project(a), Project(b))});
    }
    for (int f = 1; f < W.ViewSettings(1, 2); ++f) {
      std::vector<Point3> corners;
      for (int v = 1; v <= W.RoofTileLines(1, 1, f); ++v)
        corners.push_back({double(W.RoofLines(f, 1, v)), double(W.RoofLines(f, 2, v)),
                           double(W.RoofLines(f, 3, v))});
      bool furniture = false;
      for (const Solid& solid : solids) furniture = furniture || (solid.opaque && OnSolid(solid, corners));
      if (!furniture) AddFace(corners);
    }
    for (const Solid& solid : solids) AddSolid(solid);
    for (int i = 1; i < W.ViewSettings(1, 1); ++i) {
      if (W.PerspSegments(7, i) == 0) continue;
      auto at = [&](int f) { return double(W.PerspSegments(f, i)); };
      drawn_.push_back(Line::Across({at(1), at(3)}, {at(4), at(6)}));
    }
  }

  Point2 Project(Point3 p) const {
    const double r = k_ / (p.y - eye_.y);
    return {eye_.x + (p.x - eye_.x) * r, eye_.z + (p.z - eye_.z) * r};
  }

  // The depth value of a model depth y.
  double DepthValue(double y) const { return eye_.y + (y - eye_.y - k_) / 5 * k_ / (y - eye_.y); }

  // Point p of the model segment from a to b, among the faces whose pictures come near it.
  Sight Classify(const std::vector<const Face*>& faces, Point3 p, Point3 a, Point3 b) const {
    const Point2 s = Project(p);
    const Point3 ray = p - eye_;
    const double dist = Length(ray);
    bool unsure = false;
    for (const Face* face : faces) {
      const Face& f = *face;
      if (!f.box.Near(s, m_.inside)) continue;
      const double inside = sight::InsideBy(f.outline, s);
      if (inside < -m_.inside) continue;
      const double n = Length(f.normal);
      auto inPlane = [&](Point3 q) {
        return std::fabs(Dot(f.normal, q - f.centre)) <= m_.plane * n;
      };
      if (inPlane(p)) {
        if (!inPlane(a) || !inPlane(b)) unsure = true;
        continue;
      }
      if (m_.modelDepth > 0) {
        // Off the plane, in model units: behind it when the plane parts the point from the eye.
        const double sp = Dot(f.normal, p - f.centre) / n, se = Dot(f.normal, eye_ - f.centre) / n;
        const double behind = sp * se < 0 ? std::fabs(sp) : -std::fabs(sp);
        if (behind < -m_.modelDepth) continue;
        if (behind > m_.modelDepth && inside > m_.inside) return Sight::kHidden;
        unsure = true;
        continue;
      }
      const double den = Dot(f.normal, ray);
      if (std::fabs(den) < 1e-12 * n * dist) continue;  // the ray runs in the face's plane
      const double u = Dot(f.normal, f.centre - eye_) / den;
      if (u <= 0) continue;  // the plane lies behind the eye along this ray
      const double behind = DepthValue(p.y) - DepthValue(eye_.y + u * ray.y);
      if (behind < -m_.depth) continue;
      if (behind > m_.depth && inside > m_.inside) return Sight::kHidden;
      unsure = true;
    }
    return unsure ? Sight::kUnsure : Sight::kSeen;
  }

  Verdict Picture() const {
    Verdict v;
    for (const Line& d : drawn_) {
      // Only a segment whose picture comes near this line's box can pass through its points.
      std::vector<const Segment*> near;
      for (const Segment& seg : segments_)
        if (seg.picture.box.Meets(d.box, kOnLine)) near.push_back(&seg);
      const std::vector<const Face*> faces = FacesNear(d.box, kOnLine);
      double hidden = 0, stray = 0;
      sight::Walk(d.a, d.b, [&](Point2 s, double step) {
        bool any = false, visible = false;
        for (const Segment* candidate : near) {
          const Segment& seg = *candidate;
          Point3 p;
          if (!OnSegment(seg, s, p)) continue;
          any = true;
          if (Classify(faces, p, seg.a, seg.b) != Sight::kHidden) {
            visible = true;
            break;
          }
        }
        sight::Run(hidden, v.drawnHidden, any && !visible, step, d.a, d.b, s);
        sight::Run(stray, v.drawnStray, !any, step, d.a, d.b, s);
      });
    }
    for (const Segment& seg : segments_) {
      std::vector<const Line*> near;
      const double by = seg.solid ? kOnLine + 1.5 * k_ / (std::min(seg.a.y, seg.b.y) - eye_.y) : kOnLine;
      for (const Line& d : drawn_)
        if (d.box.Meets(seg.picture.box, by)) near.push_back(&d);
      const std::vector<const Face*> faces = FacesNear(seg.picture.box, 0);
      double dropped = 0;
      const double worst = v.seenDropped.length;
      sight::Walk(seg.picture.a, seg.picture.b, [&](Point2 s, double step) {
        // A drawn point is no loss whatever the rays say: asked first, it spares most rays.
        Point3 p;
        // A solid's edge stands within a unit of the model's own, which close to the eye is
        // drawn several projected units away.
        const bool dropped_here =
            HeldByThePicture(s) && OnSegment(seg, s, p) &&
            !Drawn(near, s, seg.solid ? kOnLine + 1.5 * k_ / (p.y - eye_.y) : kOnLine) &&
            Classify(faces, p, seg.a, seg.b) == Sight::kSeen;
        sight::Run(dropped, v.seenDropped, dropped_here, step, seg.picture.a, seg.picture.b, s);
        if (dropped_here) v.seenDroppedTotal += step;
      });
      if (v.seenDropped.length > worst) {
        char text[128];
        std::snprintf(text, sizeof text, ", the %s (%.0f, %.0f, %.0f)-(%.0f, %.0f, %.0f)",
                      seg.solid ? "solid's" : "model's", seg.a.x, seg.a.y, seg.a.z, seg.b.x,
                      seg.b.y, seg.b.z);
        v.seenDropped.where += text;
      }
    }
    return v;
  }

 private:
  struct Box {
    double minX = 1e300, maxX = -1e300, minZ = 1e300, maxZ = -1e300;
    void Add(Point2 p) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
    bool Near(Point2 s, double by) const {
      return s.x >= minX - by && s.x <= maxX + by && s.z >= minZ - by && s.z <= maxZ + by;
    }
    bool Meets(const Box& o, double by) const {
      return o.minX <= maxX + by && o.maxX >= minX - by && o.minZ <= maxZ + by &&
             o.maxZ >= minZ - by;
    }
  };
  struct Line {
    Point2 a, b;
    Box box;
    static Line Across(Point2 a, Point2 b) {
      Line l{a, b, {}};
      l.box.Add(a), l.box.Add(b);
      return l;
    }
  };
  struct Segment {
    Point3 a, b;
    Line picture;
    bool solid = false;  // an edge of a solid, not of the model
  };
  struct Face {
    std::vector<Point2> outline;
    Point3 normal, centre;
    Box box;
  };

  // The face as far as it lies in front of the eye, its plane and its outline on the picture.
  void AddFace(const std::vector<Point3>& corners) {
    const double nearY = eye_.y + 1;
    std::vector<Point3> front;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point3 a = corners[i], b = corners[(i + 1) % corners.size()];
      if (a.y >= nearY) front.push_back(a);
      if ((a.y >= nearY) != (b.y >= nearY))
        front.push_back(a + ((nearY - a.y) / (b.y - a.y)) * (b - a));
    }
    if (front.size() < 3) return;
    Face f;
    // Newell's normal: sound for any flat outline, whichever three corners lie in a row.
    for (size_t i = 0; i < front.size(); ++i) {
      const Point3 a = front[i], b = front[(i + 1) % front.size()];
      f.normal.x += (a.y - b.y) * (a.z + b.z);
      f.normal.y += (a.z - b.z) * (a.x + b.x);
      f.normal.z += (a.x - b.x) * (a.y + b.y);
      f.centre = f.centre + (1.0 / front.size()) * a;
    }
    if (Length(f.normal) == 0) return;
    for (const Point3& p : front) {
      f.outline.push_back(Project(p));
      f.box.Add(f.outline.back());
    }
    faces_.push_back(f);
  }

  // Whether a model face is part of the solid's box: every corner at its top or bottom and
  // within its whole footprint.
  bool OnSolid(const Solid& solid, const std::vector<Point3>& corners) const {
    for (const Point3& c : corners) {
      if (std::fabs(c.z - solid.top) > 1 && std::fabs(c.z - solid.bottom) > 1) return false;
      std::vector<Point2> plan;
      for (const Point3& w : solid.whole) plan.push_back({w.x, w.y});
      if (sight::InsideBy(plan, {c.x, c.y}) < -m_.plane) return false;
    }
    return true;
  }

  // The solid's faces, and its edges as far as they lie well inside the view's wedge (50° to
  // either side of straight ahead; the picture shows nothing beyond it).
  void AddSolid(const Solid& solid) {
    const std::vector<Point3>& q = solid.cut;
    const size_t n = q.size();
    auto at = [](Point3 p, double z) { return Point3{p.x, p.y, z}; };
    if (n >= 3 && solid.opaque) {
      std::vector<Point3> top, bottom;
      for (const Point3& p : q) top.push_back(at(p, solid.top)), bottom.push_back(at(p, solid.bottom));
      AddFace(top);
      if (solid.top != solid.bottom) AddFace(bottom);
    }
    const size_t sides = n >= 3 ? n : n - 1;
    for (size_t i = 0; i < sides && solid.opaque && solid.top != solid.bottom; ++i) {
      const Point3 a = q[i], b = q[(i + 1) % n];
      AddFace({at(a, solid.top), at(b, solid.top), at(b, solid.bottom), at(a, solid.bottom)});
    }
    for (size_t i = 0; i < sides; ++i) {
      const Point3 a = q[i], b = q[(i + 1) % n];
      AddEdge(at(a, solid.top), at(b, solid.top));
      AddEdge(at(a, solid.bottom), at(b, solid.bottom));
    }
    for (const Point3& p : solid.uprights.empty() ? q : solid.uprights)
      AddEdge(at(p, solid.top), at(p, solid.bottom));
  }

  void AddEdge(Point3 a, Point3 b) {
    const double wedge = std::tan(49.0 / 180 * 3.141592653589793);
    double from = 0, to = 1;
    for (const double side : {1.0, -1.0}) {
      // side × (x - eye x) - wedge × (y - eye y) <= 0 inside.
      const double fa = side * (a.x - eye_.x) - wedge * (a.y - eye_.y);
      const double fb = side * (b.x - eye_.x) - wedge * (b.y - eye_.y);
      if (fa > 0 && fb > 0) return;
      if (fa > 0) from = std::max(from, fa / (fa - fb));
      if (fb > 0) to = std::min(to, fa / (fa - fb));
    }
    if (!(to > from)) return;
    const Point3 p = a + from * (b - a), r = a + to * (b - a);
    segments_.push_back({p, r, Line::Across(Project(p), Project(r)), true});
  }

  // Whether the picture's numbers hold a picture point: lines are cut where they leave them
  // (close beside the eye, far off the canvas), where the point as the editor's line list keeps
  // it, canvas units × 10, or its height itself lies more than kPictureLimit off.
  bool HeldByThePicture(Point2 s) const {
    using plan::interior::kPictureCentre, plan::interior::kPictureLimit, plan::interior::kPictureTop;
    return std::fabs(s.x + kPictureCentre - eye_.x) <= kPictureLimit &&
           std::fabs(s.z - kPictureTop) <= kPictureLimit && std::fabs(s.z) <= kPictureLimit;
  }

  // The point of a model segment drawn at s, if the segment passes within kOnLine of s.
  bool OnSegment(const Segment& seg, Point2 s, Point3& p) const {
    if (!seg.picture.box.Near(s, kOnLine)) return false;
    if (sight::Distance(seg.picture.a, seg.picture.b, s) > kOnLine) return false;
    const double sigma = sight::Along(seg.picture.a, seg.picture.b, s);
    // Along the picture the reciprocal of the depth goes evenly, not the depth.
    const double wa = 1 / (seg.a.y - eye_.y), wb = 1 / (seg.b.y - eye_.y);
    const double t = sigma * wb / ((1 - sigma) * wa + sigma * wb);
    p = seg.a + t * (seg.b - seg.a);
    return true;
  }

  // The faces whose pictures come within `inside` of the box, grown by `by`: only they can
  // hide a point of the picture there.
  std::vector<const Face*> FacesNear(const Box& box, double by) const {
    std::vector<const Face*> near;
    for (const Face& f : faces_)
      if (f.box.Meets(box, m_.inside + by)) near.push_back(&f);
    return near;
  }

  bool Drawn(const std::vector<const Line*>& lines, Point2 s, double within = kOnLine) const {
    for (const Line* d : lines)
      if (d->box.Near(s, within) && sight::Distance(d->a, d->b, s) <= within) return true;
    return false;
  }

  // A drawn line or a model segment passes through a picture point within this.
  static constexpr double kOnLine = 1.5;
  Margins m_;
  Point3 eye_;
  double k_ = 1;
  std::vector<Segment> segments_;
  std::vector<Face> faces_;
  std::vector<Line> drawn_;
};

// A furniture box of the plan: its corners (plan units) and its top and bottom (cm).
struct Box {
  int x1, y1, x2, y2, top, bottom;
};

// A point of the plan, plan units.
struct PlanPoint {
  double x = 0, y = 0;
};

// A solid of the house as the rays meet it, in the view frame of the model just built: its
// footprint `plan` (plan units, its corners in order round it; two for an upright panel standing
// on its plan line) turned as the model turns it and cut at the reference line (what lies on
// the eye's side of it goes, a cut corner at the next whole unit kept), between the picture
// heights `top` and `bottom`. Worked out here from the plan, not from the model. Nothing when
// the whole footprint lies on the eye's side; `cutCorners`, if given, counts the corners cut
// away.
inline bool CutFootprint(const plan::interior::ModelWork& b, const std::vector<PlanPoint>& plan,
                         double top, double bottom, Solid& s, int* cutCorners = nullptr) {
  const double lx = b.LeftRefX, ly = b.LeftRefY, rx = b.RightRefX, ry = b.RightRefY;
  auto side = [&](double x, double y) { return (rx - lx) * (y - ly) - (ry - ly) * (x - lx); };
  const double eye = side(b.EyeX, b.EyeY);
  auto turned = [&](double x, double y) {
    int16_t tx = common::CInt(x), ty = common::CInt(y);
    plan::interior::TurnIntoView(b, tx, ty);
    return Point3{double(tx), double(ty), 0};
  };
  const size_t n = plan.size();
  // A panel's line is no outline: it is not closed back from its second end to its first.
  const size_t sides = n >= 3 ? n : n - 1;
  s = Solid{};
  for (size_t c = 0; c < n; ++c) {
    const size_t d = (c + 1) % n;
    const double xc = plan[c].x, yc = plan[c].y, xd = plan[d].x, yd = plan[d].y;
    const double sc = side(xc, yc) * eye, sd = side(xd, yd) * eye;
    s.whole.push_back(turned(xc, yc));
    if (sc <= 0) {
      s.cut.push_back(turned(xc, yc));
      // A panel's line cut at the reference line has no edge at the cut.
      if (n == 2) s.uprights.push_back(s.cut.back());
    } else if (cutCorners) {
      ++*cutCorners;
    }
    if (c < sides && (sc <= 0) != (sd <= 0)) {
      // The model's corners are whole units: the cut corner is taken at the next whole unit
      // on the side kept, so that the section's own lines are kept too.
      const double t = sc / (sc - sd);
      const size_t kept = sc <= 0 ? c : d;
      auto toward = [](double v, double to) { return to > v ? std::ceil(v) : std::floor(v); };
      s.cut.push_back(turned(toward(xc + t * (xd - xc), plan[kept].x),
                             toward(yc + t * (yd - yc), plan[kept].y)));
    }
  }
  s.top = top;
  s.bottom = bottom;
  return !s.cut.empty();
}

// A solid of the house standing whole in the view frame of the model just built, uncut by the
// reference line, as the model keeps what stands free in the room (a column, a post).
inline Solid WholeFootprint(const plan::interior::ModelWork& b, const std::vector<PlanPoint>& plan,
                            double top, double bottom) {
  Solid s;
  for (const PlanPoint& p : plan) {
    int16_t x = common::CInt(p.x), y = common::CInt(p.y);
    plan::interior::TurnIntoView(b, x, y);
    s.whole.push_back({double(x), double(y), 0});
  }
  s.cut = s.whole;
  s.top = top;
  s.bottom = bottom;
  return s;
}

// The boxes as closed solids (CutFootprint), the heights at the project's module (6150 - cm × 10
// / module × 960).
inline std::vector<Solid> CutSolids(const plan::interior::ModelWork& b, int moduleMm,
                                    const std::vector<Box>& boxes, int* cutCorners = nullptr) {
  auto z = [&](int cm) { return std::round(6150 - cm * 10.0 / moduleMm * 960); };
  std::vector<Solid> solids;
  for (const Box& p : boxes) {
    const std::vector<PlanPoint> plan = {{double(p.x1), double(p.y1)}, {double(p.x2), double(p.y1)},
                                      {double(p.x2), double(p.y2)}, {double(p.x1), double(p.y2)}};
    Solid s;
    if (CutFootprint(b, plan, z(p.top), z(p.bottom), s, cutCorners)) solids.push_back(s);
  }
  return solids;
}

}  // namespace interior_sight

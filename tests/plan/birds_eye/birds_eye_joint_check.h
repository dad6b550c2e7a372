#pragma once
// The bird's-eye picture held against the floor built as solids (birds_eye_solid_floor.h) round
// every joint of its walls: at the points half a wall off each node (a line's end, a corner, a T,
// a cross, a post, the end of a passage, a counter or a bay's mouth in a line), the upright edges
// the blocks have there and rays from the eye see, and the upright pieces the picture draws
// there.
//
// An edge is asked of the picture where the blocks have it both as they stand and with the doors
// and windows shut: a corner, a wall's end beside a passage, a counter or a bay's mouth, a post
// standing free of a leg. The jambs an opening makes where it ends against a post or a standing
// leg are the opening's own (the view draws an opening's sides at its frame, on the wall's
// line): drawn or not, they are no fault. A piece drawn on the upright line through such a
// point is a fault where the blocks have no edge there at that level and it is no corner of a
// post (a post keeps its corners whole), nor any other edge of the view's model seen along that
// line: a flat edge seen end on, an upright edge away from the points (a door's frame on the
// wall's line, a bay's frame) that the picture puts on it.

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/plan/birds_eye/birds_eye_solid_floor.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

namespace birds_eye_test {

// One fault: an edge of the solids left out, or a piece drawn where they have none; its plan
// point, the levels (floor 5000) and its length in picture tenths.
struct JointFault {
  bool drawnWhereNone = false;
  double x = 0, y = 0;
  double top = 0, bottom = 0;
  double length = 0;
  std::string what;
};

class BirdsEyeJointCheck : public BirdsEyeVisibility {
 protected:
  // Picture tenths a fault must reach across x or y to count: 3 pixels (the ends of a corner's
  // edge, where the wall tops and floor lines meet it nearly edge-on, may fall short so far).
  static constexpr double kFaultRun = 30;
  // The highest level of an edge asked for: a tenth or three under the storey's top, where
  // the top's own edges run.
  static constexpr double kHighest = 1579;
  // Picture tenths a drawn piece may lie off an upright line of the solids and stand for it:
  // their points lie half a tenth off the view's, made whole, on each axis.
  static constexpr double kOnLine = 2.5;

  int StoreyTopLevel() const {
    return -static_cast<int>(std::lround(P.BuildingSettings(2) * 960.0 / P.ModuleMm));
  }

  // The faults round every node of floor 1 (or round the nodes `near` keeps) from `eye`.
  std::vector<JointFault> JointFaults(const Eye& eye,
                                      const std::function<bool(double, double)>& near = nullptr) {
    LookFrom(eye, kBirdsEyeHiddenLines);
    const std::vector<PictureSegment> drawn = Drawn();
    const SolidFloor solid(P, 1, StoreyTopLevel());
    const SolidFloor shut(P, 1, StoreyTopLevel(), true);
    RayCheck check = CheckOfView(eye);
    solid.AddFaces(check);
    const Projection view = ProjectionOf(eye);

    struct Point {
      double x, y;
      SolidFloor::Levels asked, allowed;
    };
    std::map<std::pair<double, double>, Point> points;
    for (const SolidFloor::PlanPoint& n : solid.Nodes()) {
      if (near && !near(n.x, n.y)) continue;
      for (const SolidFloor::PlanPoint& p : SolidFloor::PointsRound(n)) {
        if (points.count({p.x, p.y})) continue;
        Point q{p.x, p.y, {}, {}};
        const SolidFloor::Levels edge = solid.EdgeAt(p.x, p.y), shutEdge = shut.EdgeAt(p.x, p.y);
        for (const auto& [t, b] : edge)
          for (const auto& [u, c] : shutEdge) {
            const double from = std::max({t, u, SolidFloor::kFloor - kHighest}), to = std::min(b, c);
            if (from < to) q.asked.push_back({from, to});
          }
        q.allowed = edge;
        if (solid.PostCorner(p.x, p.y)) q.allowed = {{solid.StoreyTop(), SolidFloor::kFloor}};
        points[{p.x, p.y}] = q;
      }
    }

    std::vector<JointFault> out;
    for (const auto& [key, p] : points)
      for (const auto& [t, b] : p.asked)
        for (const RayFailure& f : check.UnseenAlong({p.x, t, p.y}, {p.x, b, p.y}, drawn, kOnLine)) {
          const double length = std::hypot(f.where.x2 - f.where.x1, f.where.y2 - f.where.y1);
          if (std::max(std::abs(f.where.x2 - f.where.x1), std::abs(f.where.y2 - f.where.y1)) <= kFaultRun)
            continue;
          out.push_back({false, p.x, p.y, t, b, length, f.what});
        }

    // The view's model edges that the check does not judge: its flat edges, seen end on, and
    // its upright edges away from the points (a fitting's frame, a bay's), each as its picture.
    std::vector<PictureSegment> others;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return double(P.Entities2D(1, k, r)); };
      if (e(1) == e(4) && e(3) == e(6) &&
          std::any_of(points.begin(), points.end(), [&](const auto& p) {
            return std::abs(p.second.x - e(1)) <= 1.5 && std::abs(p.second.y - e(3)) <= 1.5;
          }))
        continue;
      const PicturePoint a = check.Picture({e(1), e(2) + 5000, e(3)});
      const PicturePoint b = check.Picture({e(4), e(5) + 5000, e(6)});
      others.push_back({a.x, a.y, b.x, b.y});
    }
    const double top = solid.StoreyTop();
    for (const PictureSegment& s : drawn) {
      const PicturePoint a{s.x1, s.y1}, b{s.x2, s.y2};
      if (std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) <= kFaultRun) continue;
      std::vector<const Point*> on;
      for (const auto& [key, p] : points) {
        const PicturePoint u = check.Picture({p.x, top, p.y}), v = check.Picture({p.x, 5000, p.y});
        if (LineOff(u, v, a) <= kOnLine && LineOff(u, v, b) <= kOnLine) on.push_back(&p);
      }
      if (on.empty()) continue;
      if (std::any_of(others.begin(), others.end(), [&](const PictureSegment& f) {
            const PicturePoint u{f.x1, f.y1}, v{f.x2, f.y2};
            return SegmentOff(u, v, a) <= 1.5 && SegmentOff(u, v, b) <= 1.5;
          }))
        continue;
      // Walks the piece a tenth at a time; a point is astray where every upright line it lies on
      // has no edge of the blocks at the level the point shows.
      const int steps = std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y))));
      // (A point beyond an upright line's ends is no part of it.)
      const auto astray = [&](const PicturePoint& q, double& x, double& y, double& level) {
        bool onLine = false;
        for (const Point* p : on) {
          const double v = view.LevelAt(p->x, p->y, q);
          if (v < top - 3 || v > 5003) continue;
          if (!onLine) x = p->x, y = p->y, level = v;
          onLine = true;
          for (const auto& [t, bottom] : p->allowed)
            if (t - 3 <= v && v <= bottom + 3) return false;
        }
        return onLine;
      };
      bool open = false;
      PicturePoint first{}, last{};
      double fx = 0, fy = 0, fl = 0, ll = 0;
      for (int k = 0; k <= steps; ++k) {
        const double u = double(k) / steps;
        const PicturePoint q{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
        double x = 0, y = 0, level = 0;
        const bool fails = astray(q, x, y, level);
        if (fails) {
          if (!open) first = q, open = true, fx = x, fy = y, fl = level;
          last = q, ll = level;
        }
        if ((!fails || k == steps) && open) {
          open = false;
          if (std::max(std::abs(first.x - last.x), std::abs(first.y - last.y)) <= kFaultRun) continue;
          std::ostringstream w;
          w << "drawn at (" << fx << ", " << fy << ") from level " << std::lround(5000 - fl) << " to "
            << std::lround(5000 - ll) << " above the floor, where the solids have no edge";
          out.push_back({true, fx, fy, std::min(fl, ll), std::max(fl, ll),
                         std::hypot(last.x - first.x, last.y - first.y), w.str()});
        }
      }
    }
    return out;
  }

  // With RALVIK_MODEL_SHOTS naming a folder: the picture from `eye` (LookFrom first) in black,
  // the edges left out in blue and the pieces drawn where none stands in red, near `faults`.
  void ShootJoints(const std::string& name, const Eye& eye, const std::vector<JointFault>& faults) {
    const QByteArray folder = qgetenv("RALVIK_MODEL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const RayCheck check = CheckOfView(eye);
    const std::vector<PictureSegment> drawn = Drawn();
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const PictureSegment& s : drawn) {
      x0 = std::min({x0, s.x1, s.x2}), x1 = std::max({x1, s.x1, s.x2});
      y0 = std::min({y0, s.y1, s.y2}), y1 = std::max({y1, s.y1, s.y2});
    }
    if (x0 > x1) return;
    const double k = std::min(0.5, 1600.0 / std::max(x1 - x0, y1 - y0));
    QImage image(int((x1 - x0) * k) + 40, int((y1 - y0) * k) + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    auto at = [&](double x, double y) { return QPointF((x - x0) * k + 20, (y - y0) * k + 20); };
    painter.setPen(Qt::black);
    for (const PictureSegment& s : drawn) painter.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
    for (const JointFault& f : faults) {
      painter.setPen(QPen(f.drawnWhereNone ? Qt::red : Qt::blue, 3));
      const PicturePoint a = check.Picture({f.x, f.top, f.y}), b = check.Picture({f.x, f.bottom, f.y});
      painter.drawLine(at(a.x, a.y), at(b.x, b.y));
    }
    painter.end();
    image.save(QString::fromLocal8Bit(folder) + "/joints_" + QString::fromStdString(name) + ".png");
  }

  static std::string Told(const std::vector<JointFault>& faults) {
    std::ostringstream s;
    for (const JointFault& f : faults)
      s << "\n  " << (f.drawnWhereNone ? "stray " : "left out ") << std::lround(f.length) << " at (" << f.x
        << ", " << f.y << ") " << std::lround(5000 - f.bottom) << ".." << std::lround(5000 - f.top) << ": "
        << f.what;
    return s.str();
  }

 private:
  // The view's projection, as CheckOfView sets up its check: the level a picture point shows on
  // the upright line through a plan point.
  struct Projection {
    double ex = 0, ey = 0, eyeLevel = 0, plane = 0;
    double LevelAt(double x, double y, const PicturePoint& q) const {
      const double dx = x - ex, dy = y - ey, l = std::hypot(dx, dy);
      if (l < 1e-9) return 1e9;
      const double d = ((q.x - ex) * dx + (q.y - ey) * dy) / l;
      if (std::abs(d) < 1e-9) return 1e9;
      return eyeLevel + (plane - eyeLevel) * l / d;
    }
  };
  Projection ProjectionOf(const Eye& eye) {
    const int m = std::clamp(static_cast<int>(std::lround(0.6 * P.FormTnew().SliderValue(0))), 1, 60);
    const double eyeLevel = 2514 - 50 * eye.height;
    return {double(eye.x), double(eye.y), eyeLevel, eyeLevel + (5000 - eyeLevel) * m / 50};
  }
  static double LineOff(PicturePoint a, PicturePoint b, PicturePoint p) {
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    if (l == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / l;
  }
  static double SegmentOff(PicturePoint a, PicturePoint b, PicturePoint p) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
  }
};

}  // namespace birds_eye_test

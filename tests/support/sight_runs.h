#pragma once
// What the judges of the hidden-line pictures share: the picture's own plane (x across, z down
// or up), the distance of a point from a line and from an outline, the walk along a line in
// small steps, and the longest run of steps over which something went wrong.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace sight {

struct Point2 {
  double x = 0, z = 0;
};

// A point of the model, and the little vector arithmetic the rays from the eye need.
struct Point3 {
  double x = 0, y = 0, z = 0;
};
inline Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 operator*(double k, Point3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3 Cross(Point3 a, Point3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Point3 a) { return std::sqrt(Dot(a, a)); }

// Where s falls along a to b (0 … 1), and how far it lies from that point.
inline double Along(Point2 a, Point2 b, Point2 s) {
  const double dx = b.x - a.x, dz = b.z - a.z, l2 = dx * dx + dz * dz;
  return l2 == 0 ? 0 : std::clamp(((s.x - a.x) * dx + (s.z - a.z) * dz) / l2, 0.0, 1.0);
}
inline double Distance(Point2 a, Point2 b, Point2 s) {
  const double t = Along(a, b, s);
  return std::hypot(a.x + t * (b.x - a.x) - s.x, a.z + t * (b.z - a.z) - s.z);
}

// How far s lies inside the outline: its distance from the outline, negative outside.
inline double InsideBy(const std::vector<Point2>& o, Point2 s) {
  bool in = false;
  double d = 1e300;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    const Point2 a = o[j], b = o[i];
    if ((a.z > s.z) != (b.z > s.z) && s.x < a.x + (s.z - a.z) / (b.z - a.z) * (b.x - a.x)) in = !in;
    d = std::min(d, Distance(a, b, s));
  }
  return in ? d : -d;
}

// Steps of about one unit from a to b, each with its length.
template <class Visit>
void Walk(Point2 a, Point2 b, Visit&& visit) {
  const double length = std::hypot(b.x - a.x, b.z - a.z);
  const int n = std::max(1, static_cast<int>(std::ceil(length)));
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    visit(Point2{a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)}, length / n);
  }
}

// The longest run of steps on a line over which a condition held, and where it ended.
struct Worst {
  double length = 0;
  std::string where;
};

// One step of a walk along a to b at s: the run grows while `on`, and the worst one is kept.
inline void Run(double& run, Worst& worst, bool on, double step, Point2 a, Point2 b, Point2 s) {
  run = on ? run + step : 0;
  if (run > worst.length) {
    worst.length = run;
    char text[128];
    std::snprintf(text, sizeof text, "on (%.0f, %.0f)-(%.0f, %.0f) ending at (%.0f, %.0f)", a.x,
                  a.z, b.x, b.z, s.x, s.z);
    worst.where = text;
  }
}

}  // namespace sight

#pragma once
// The closed house's own edges, held against a picture: a check that draws its own lines, so
// that it sees a line the model never builds (a check of the model's lines alone cannot).
//
// The closed house (closed_house_check.h) is a solid: each floor's outline standing from its foot
// up to the floor above or the roof over it. Its edges, found from that solid alone:
//   - corners: the upright lines at the outlines' corners along which the solid's outside turns.
//     At each height the four quarters round the line are looked at just off it: the outside
//     turns where one or three of them lie in the house (or two across from each other); where
//     two beside each other do, the walls on either side lie in one plane (a wall running on
//     under a lower roof beside an upper floor's wall), and there is no edge;
//   - wall tops: where an outer wall meets the soffit of the roof overhanging it, kSoffitDepth
//     under the roof's plane over the wall's line (the roof's own thickness, which the closed
//     house's faces lack);
//   - the roof faces' edges;
//   - the foundation band along the ground floor's outline: its top at the floor's level and its
//     foot on the ground.
// Each is walked in the picture a quarter pixel at a time; a point the eye sees (exact rays on
// the closed house) that no drawn stroke passes within kDrawnNear of is missing. Runs of missing
// points longer than kShortestMissing count, in picture tenths.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/plan/perspective/closed_house_check.h"

namespace house_edges {

using closed_house::Point3;

// Tenths under a roof's plane at which a wall meets the soffit of the roof over it.
constexpr double kSoffitDepth = 50;
// Tenths off a corner line at which the four quarters round it are looked at.
constexpr double kQuarter = 6;
// Height steps (tenths) along a corner line.
constexpr double kHeightStep = 2;
// A drawn stroke within this of a point of an edge draws it (picture tenths).
constexpr double kDrawnNear = 15;
// Runs of missing points no longer than this are not counted (picture tenths).
constexpr double kShortestMissing = 30;

struct Edge {
  Point3 a, b;
  std::string what;
};

// The lines of the closed house `house` (its ground floor's level `floorLevel`, a height value).
inline std::vector<Edge> OwnEdges(const closed_house::House& house, double floorLevel) {
  std::vector<Edge> out;
  const auto& outlines = house.Outlines();
  const int floors = int(outlines.size());
  auto name = [](const char* what, double x, double y) {
    char text[80];
    std::snprintf(text, sizeof text, "%s at (%.0f, %.0f)", what, x, y);
    return std::string(text);
  };
  // Corners: at the outlines' corners, and where a roof's outline meets an outline's side (the
  // house beside a lower roof rises higher there).
  std::vector<closed_house::PlanPoint> corners;
  auto candidate = [&](closed_house::PlanPoint c) {
    if (std::none_of(corners.begin(), corners.end(), [&](const auto& k) {
          return std::fabs(k.x - c.x) < 1 && std::fabs(k.y - c.y) < 1;
        }))
      corners.push_back(c);
  };
  for (const auto& outline : outlines) {
    for (size_t i = 0; i < outline.size(); ++i) {
      const auto a = outline[i], b = outline[(i + 1) % outline.size()];
      candidate(a);
      for (const auto& r : house.Roofs()) {
        for (size_t k = 0; k < r.corners.size(); ++k) {
          const Point3 p = r.corners[k], q = r.corners[(k + 1) % r.corners.size()];
          const double det = (b.x - a.x) * (q.y - p.y) - (b.y - a.y) * (q.x - p.x);
          if (det == 0) continue;
          const double u = ((p.x - a.x) * (q.y - p.y) - (p.y - a.y) * (q.x - p.x)) / det;
          const double v = ((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / det;
          if (u > 0 && u < 1 && v >= 0 && v <= 1)
            candidate({a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)});
        }
      }
    }
  }
  double highest = 6150;
  for (int f = 1; f <= floors; ++f) highest = std::min(highest, house.Top(f));
  for (const auto& r : house.Roofs()) highest = std::min(highest, r.lo.z);
  for (const auto& c : corners) {
    auto turns = [&](double z) {
      int in = 0;
      bool q[4];
      const double dx[4] = {-kQuarter, kQuarter, kQuarter, -kQuarter};
      const double dy[4] = {-kQuarter, -kQuarter, kQuarter, kQuarter};
      for (int k = 0; k < 4; ++k) in += (q[k] = house.Inside({c.x + dx[k], c.y + dy[k], z}));
      return in == 1 || in == 3 || (in == 2 && q[0] == q[2]);
    };
    double runFrom = 0;
    bool run = false;
    for (double z = 6150; z >= highest - kHeightStep; z -= kHeightStep) {
      const bool on = turns(z);
      if (on && !run) runFrom = z;
      if (!on && run && runFrom - z > kHeightStep)
        out.push_back({{c.x, c.y, runFrom}, {c.x, c.y, z + kHeightStep}, name("corner", c.x, c.y)});
      run = on;
    }
  }
  // Wall tops under a roof that overhangs the wall, and the foundation band.
  for (int f = 1; f <= floors; ++f) {
    const auto& outline = outlines[size_t(f - 1)];
    // Which way the outline runs round: its outside lies on the left or the right.
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
      const auto a = outline[i], b = outline[(i + 1) % outline.size()];
      area += a.x * b.y - b.x * a.y;
    }
    for (size_t i = 0; i < outline.size(); ++i) {
      const auto a = outline[i], b = outline[(i + 1) % outline.size()];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      if (length == 0) continue;
      const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
      // Outward: to the right of a counter-clockwise outline (y down: area's sign turned).
      const double nx = area > 0 ? uy : -uy, ny = area > 0 ? -ux : ux;
      if (f == 1) {
        out.push_back({{a.x, a.y, 6150}, {b.x, b.y, 6150}, name("ground line from", a.x, a.y)});
        out.push_back({{a.x, a.y, floorLevel}, {b.x, b.y, floorLevel},
                       name("foundation top from", a.x, a.y)});
      }
      // The wall top, in straight stretches (a corner where the roof over it bends).
      const double step = 4;
      Point3 from{}, prev{}, last{};
      int points = 0;
      auto close = [&]() {
        if (points > 1) out.push_back({from, last, name("wall top from", from.x, from.y)});
        points = 0;
      };
      for (double s = step; s <= length - step; s += step) {
        const double x = a.x + s * ux, y = a.y + s * uy;
        const bool under = f < floors && closed_house::InPlanPolygon(outlines[size_t(f)], x, y, 1);
        // The lowest roof over the inside of the wall, if it runs on over the ground just
        // outside: it overhangs the wall.
        const closed_house::Face* roof = nullptr;
        double z = 0;
        for (const auto& r : house.Roofs()) {
          if (r.floor < f || std::fabs(r.normal.z) < 1e-9) continue;
          const double ix = x - kQuarter * nx, iy = y - kQuarter * ny;
          if (!closed_house::InPlanPolygon(r.Plan(), ix, iy, 0)) continue;
          if (roof == nullptr || r.HeightAt(x, y) > z) roof = &r, z = r.HeightAt(x, y);
        }
        bool on = false;
        Point3 p{};
        if (!under && roof != nullptr &&
            closed_house::InPlanPolygon(roof->Plan(), x + 20 * nx, y + 20 * ny, 0)) {
          p = {x, y, z + kSoffitDepth};
          on = !house.Inside({x + kQuarter * nx, y + kQuarter * ny, p.z});
        }
        if (!on) {
          close();
          continue;
        }
        if (points > 0 && std::fabs(p.z - last.z) > 3 * step) {
          // Under another roof: a stretch of its own.
          close();
        } else if (points > 1 && std::fabs(p.z - (2 * last.z - prev.z)) > 1) {
          // The roof over it bends.
          close();
          from = last, points = 1;
        }
        if (points == 0) from = p;
        prev = last, last = p, ++points;
      }
      close();
    }
  }
  // The roof faces' edges.
  for (const auto& r : house.Roofs())
    for (size_t i = 0; i < r.corners.size(); ++i)
      out.push_back({r.corners[i], r.corners[(i + 1) % r.corners.size()],
                     name("roof edge from", r.corners[i].x, r.corners[i].y)});
  return out;
}

// A stretch of an edge the picture leaves out.
struct Missing {
  std::string what;
  closed_house::Stroke where;
  double tenths = 0;
};

// The stretches of `edges` the eye of `camera` sees on `house` that no stroke of `drawn` draws,
// walked `pixel` / 4 picture tenths at a time.
inline std::vector<Missing> MissingEdges(const closed_house::House& house,
                                         const closed_house::Camera& camera,
                                         const std::vector<Edge>& edges,
                                         const std::vector<closed_house::Stroke>& drawn,
                                         double pixel) {
  std::vector<Missing> out;
  // The drawn strokes by cells of the picture, each in every cell its box (widened by
  // kDrawnNear) meets.
  constexpr double kCell = 200;
  std::map<std::pair<int, int>, std::vector<size_t>> cells;
  const auto cell = [&](double v) { return int(std::floor(v / kCell)); };
  for (size_t i = 0; i < drawn.size(); ++i) {
    const auto& k = drawn[i];
    for (int cx = cell(std::min(k.x1, k.x2) - kDrawnNear);
         cx <= cell(std::max(k.x1, k.x2) + kDrawnNear); ++cx)
      for (int cz = cell(std::min(k.z1, k.z2) - kDrawnNear);
           cz <= cell(std::max(k.z1, k.z2) + kDrawnNear); ++cz)
        cells[{cx, cz}].push_back(i);
  }
  auto covered = [&](double px, double pz) {
    const auto it = cells.find({cell(px), cell(pz)});
    if (it == cells.end()) return false;
    for (const size_t i : it->second)
      if (closed_house::DistanceToStroke(px, pz, drawn[i]) <= kDrawnNear) return true;
    return false;
  };
  for (const Edge& e : edges) {
    closed_house::Stroke s{};
    camera.Project(e.a, s.x1, s.z1);
    camera.Project(e.b, s.x2, s.z2);
    const double length = s.Length();
    const int n = std::max(1, int(std::ceil(length / (pixel / 4))));
    int from = -1;
    auto close = [&](int to) {
      if (from < 0) return;
      const double t1 = double(from) / n, t2 = double(to) / n;
      const double tenths = (t2 - t1) * length;
      if (tenths > kShortestMissing)
        out.push_back({e.what,
                       {s.x1 + t1 * (s.x2 - s.x1), s.z1 + t1 * (s.z2 - s.z1),
                        s.x1 + t2 * (s.x2 - s.x1), s.z1 + t2 * (s.z2 - s.z1)},
                       tenths});
      from = -1;
    };
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      const double px = s.x1 + t * (s.x2 - s.x1), pz = s.z1 + t * (s.z2 - s.z1);
      const double u = camera.ParameterOf(e.a, e.b, px, pz);
      const Point3 q = e.a + u * (e.b - e.a);
      // Drawn points first: the ray is cast only where nothing is drawn.
      const bool missing =
          !covered(px, pz) && house.Look(camera.eye, q) == closed_house::Sight::kSeen;
      if (missing && from < 0) from = i;
      if (!missing) close(i - 1);
    }
    close(n);
  }
  return out;
}

inline double Total(const std::vector<Missing>& missing) {
  double sum = 0;
  for (const auto& m : missing) sum += m.tenths;
  return sum;
}

}  // namespace house_edges

#pragma once
// The outer outline of each floor of a drawn house, traced from the plan alone, for the closed
// house (closed_house_check.h) of a house nobody outlined by hand: the walls of the floor and
// the fittings standing in their lines (hanging and waist walls left out, being no storey-high
// walls, and a bay window's own walls and fittings, the bay being no part of the house's walls),
// however they were clicked
// (whole under their openings, in pieces up to them, module by module, in any order).
//
// The lines are joined where they lie on one line and overlap or touch, cut wherever one meets
// another, and what hangs free (a partition's free end, a wall of a room left open) is taken off
// until every line closes a loop; of what is left, the face round the outside of the largest
// piece is the outline, its corners where it turns. A floor whose walls close nothing, or leave
// some of them outside what they close (a wall standing open between two pieces, a free-standing
// piece), has no outline: the house there is no closed house.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/wall_runs.h"
#include "plan/shell/program.h"
#include "tests/plan/perspective/closed_house_check.h"
#include "tests/plan/perspective/house_edges_check.h"

namespace house_outlines {

using closed_house::PlanPoint;

namespace detail {

struct Line {
  double x1, y1, x2, y2;
};

// The walls and what stands in their lines on floor `floor`, each as drawn.
inline std::vector<Line> WallLines(const plan::PlanProgram& P, int floor) {
  std::vector<Line> out;
  const auto& E = P.PlanElements;
  for (int e = 1; e < P.PlanElementCount(1, floor) && e <= E.UBound(3); ++e) {
    const int16_t word = E(5, floor, e);
    // A hanging or waist wall is no storey-high wall: where a wall stands under it, the wall is
    // in the line itself; where none does (a terrace's mouth, a deck's or a veranda's parapet),
    // the house is open there under or over it (PartWallFaces).
    if (word == 0 || !common::StandsInWallLine(word) || common::IsBayElement(word) ||
        word % 100 == common::kWaistWall || word % 100 == common::kHangingWall)
      continue;
    const Line l{double(E(1, floor, e)), double(E(2, floor, e)), double(E(3, floor, e)),
                 double(E(4, floor, e))};
    if (l.x1 != l.x2 || l.y1 != l.y2) out.push_back(l);
  }
  return out;
}

// The lines joined where they lie on one line and overlap or touch (the stored ends are whole
// tenths: a line is its direction in lowest terms and its offset, exactly).
inline std::vector<Line> Joined(const std::vector<Line>& lines) {
  struct Key {
    long long dx, dy, offset;
    bool operator<(const Key& o) const {
      return std::tie(dx, dy, offset) < std::tie(o.dx, o.dy, o.offset);
    }
  };
  std::map<Key, std::vector<std::pair<long long, long long>>> groups;
  for (const Line& l : lines) {
    long long dx = std::llround(l.x2 - l.x1), dy = std::llround(l.y2 - l.y1);
    const long long g = std::gcd(std::llabs(dx), std::llabs(dy));
    dx /= g, dy /= g;
    if (dx < 0 || (dx == 0 && dy < 0)) dx = -dx, dy = -dy;
    const long long x1 = std::llround(l.x1), y1 = std::llround(l.y1);
    const long long x2 = std::llround(l.x2), y2 = std::llround(l.y2);
    long long a = x1 * dx + y1 * dy, b = x2 * dx + y2 * dy;
    if (a > b) std::swap(a, b);
    groups[{dx, dy, dy * x1 - dx * y1}].push_back({a, b});
  }
  std::vector<Line> out;
  for (auto& [key, spans] : groups) {
    std::sort(spans.begin(), spans.end());
    const double n2 = double(key.dx * key.dx + key.dy * key.dy);
    // The point of the line at parameter t (t = x dx + y dy).
    const auto at = [&](long long t, double& x, double& y) {
      x = (double(t) * key.dx + double(key.offset) * key.dy) / n2;
      y = (double(t) * key.dy - double(key.offset) * key.dx) / n2;
    };
    for (size_t i = 0; i < spans.size();) {
      long long from = spans[i].first, to = spans[i].second;
      size_t j = i + 1;
      while (j < spans.size() && spans[j].first <= to) to = std::max(to, spans[j++].second);
      Line l{};
      at(from, l.x1, l.y1);
      at(to, l.x2, l.y2);
      out.push_back(l);
      i = j;
    }
  }
  return out;
}

struct Vertex {
  double x, y;
};

// The plan graph of the lines cut where they meet: its corners and its sides, each side once.
struct Graph {
  std::vector<Vertex> vertices;
  std::vector<std::set<int>> next;

  int VertexAt(double x, double y) {
    for (size_t v = 0; v < vertices.size(); ++v)
      if (std::fabs(vertices[v].x - x) < 0.01 && std::fabs(vertices[v].y - y) < 0.01) return int(v);
    vertices.push_back({x, y});
    next.emplace_back();
    return int(vertices.size() - 1);
  }
};

inline Graph Cut(const std::vector<Line>& lines) {
  Graph g;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& a = lines[i];
    const double ax = a.x2 - a.x1, ay = a.y2 - a.y1;
    std::vector<double> cuts{0, 1};
    for (size_t j = 0; j < lines.size(); ++j) {
      if (j == i) continue;
      const Line& b = lines[j];
      const double bx = b.x2 - b.x1, by = b.y2 - b.y1;
      const double det = ax * by - ay * bx;
      if (std::fabs(det) < 1e-9) continue;
      const double t = ((b.x1 - a.x1) * by - (b.y1 - a.y1) * bx) / det;
      const double u = ((b.x1 - a.x1) * ay - (b.y1 - a.y1) * ax) / det;
      const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
      // Meeting within a hundredth of a tenth of both lines.
      if (t * la > -0.01 && (t - 1) * la < 0.01 && u * lb > -0.01 && (u - 1) * lb < 0.01)
        cuts.push_back(std::clamp(t, 0.0, 1.0));
    }
    std::sort(cuts.begin(), cuts.end());
    int from = g.VertexAt(a.x1, a.y1);
    for (size_t k = 1; k < cuts.size(); ++k) {
      const int to = g.VertexAt(a.x1 + cuts[k] * ax, a.y1 + cuts[k] * ay);
      if (to != from) {
        g.next[size_t(from)].insert(to);
        g.next[size_t(to)].insert(from);
      }
      from = to;
    }
  }
  return g;
}

}  // namespace detail

// The outer outline of the walls of floor `floor` (tenths), its corners in order; empty when its
// walls close nothing.
inline std::vector<PlanPoint> FloorOutline(const plan::PlanProgram& P, int floor) {
  detail::Graph g = detail::Cut(detail::Joined(detail::WallLines(P, floor)));
  // What hangs free is taken off, end by end.
  for (bool again = true; again;) {
    again = false;
    for (size_t v = 0; v < g.vertices.size(); ++v) {
      if (g.next[v].size() != 1) continue;
      const int o = *g.next[v].begin();
      g.next[size_t(o)].erase(int(v));
      g.next[v].clear();
      again = true;
    }
  }
  // Every face of the graph, each side walked once each way: at a corner the walk takes the
  // side turning furthest one way from the side it came along.
  const auto angle = [&](int from, int to) {
    return std::atan2(g.vertices[size_t(to)].y - g.vertices[size_t(from)].y,
                      g.vertices[size_t(to)].x - g.vertices[size_t(from)].x);
  };
  std::set<std::pair<int, int>> walked;
  std::vector<PlanPoint> best;
  double bestArea = 0;
  for (size_t v = 0; v < g.vertices.size(); ++v) {
    for (const int w : g.next[v]) {
      if (walked.count({int(v), w})) continue;
      std::vector<int> face;
      int from = int(v), to = w;
      while (!walked.count({from, to})) {
        walked.insert({from, to});
        face.push_back(from);
        // The side out of `to` next after the way back, turning the one way.
        const double back = angle(to, from);
        int chosen = -1;
        double least = 1e9;
        for (const int n : g.next[size_t(to)]) {
          double turn = angle(to, n) - back;
          while (turn <= 1e-12) turn += 2 * 3.14159265358979323846;
          if (n == from && g.next[size_t(to)].size() > 1) continue;
          if (turn < least) least = turn, chosen = n;
        }
        from = to;
        to = chosen;
      }
      double area = 0;
      for (size_t k = 0; k < face.size(); ++k) {
        const detail::Vertex a = g.vertices[size_t(face[k])];
        const detail::Vertex b = g.vertices[size_t(face[(k + 1) % face.size()])];
        area += a.x * b.y - b.x * a.y;
      }
      if (std::fabs(area) / 2 > bestArea + 0.5) {
        bestArea = std::fabs(area) / 2;
        best.clear();
        for (const int k : face) best.push_back({g.vertices[size_t(k)].x, g.vertices[size_t(k)].y});
      }
    }
  }
  // Walls left outside the outline (open between their ends, or standing free) close no house.
  for (const detail::Line& l : detail::WallLines(P, floor))
    if (!closed_house::InPlanPolygon(best, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2, 1)) return {};
  // Only the corners where the outline turns.
  std::vector<PlanPoint> corners;
  for (size_t k = 0; k < best.size(); ++k) {
    const PlanPoint a = best[(k + best.size() - 1) % best.size()], b = best[k],
                    c = best[(k + 1) % best.size()];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::fabs(cross) >
        1e-6 * std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y))
      corners.push_back(b);
  }
  return corners;
}

// Every floor's outline, floors 1 .. the highest floor whose walls close an outline.
inline std::vector<std::vector<PlanPoint>> FloorOutlines(const plan::PlanProgram& P) {
  std::vector<std::vector<PlanPoint>> out;
  for (int f = 1; f <= common::kFloors; ++f) out.push_back(FloorOutline(P, f));
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

}  // namespace house_outlines

namespace house_outlines {

// The faces closing the house inside an outline where the tops either side of a line differ:
// along a wall between two parts of the house (the main block's wall between its rooms and a
// wing's, which stands up above the wing's lower roof to the main roof), or along a lower roof's
// top edge where the room under it opens into the house (a bay's lean-to under the main eaves).
// Each stretch of such a line where the tops just off it either side differ gets a face from the
// lower top up to the higher.
inline std::vector<std::vector<closed_house::Point3>> StepFaces(const plan::PlanProgram& P,
                                                                const closed_house::House& house) {
  constexpr double kOff = 6, kStep = 12, kDiffer = 10;
  std::vector<std::vector<closed_house::Point3>> out;
  const auto& outlines = house.Outlines();
  for (int f = 1; f <= int(outlines.size()); ++f) {
    const auto& outline = outlines[size_t(f - 1)];
    if (outline.empty()) continue;
    // The walls cut where others meet them (the stretch between two rooms apart from the stretch
    // of the same line on the outline), and the roof faces' edges.
    const detail::Graph g = detail::Cut(detail::Joined(detail::WallLines(P, f)));
    std::vector<detail::Line> lines;
    for (size_t v = 0; v < g.vertices.size(); ++v)
      for (const int w : g.next[v])
        if (size_t(w) > v)
          lines.push_back(
              {g.vertices[v].x, g.vertices[v].y, g.vertices[size_t(w)].x, g.vertices[size_t(w)].y});
    for (const auto& r : house.Roofs())
      for (size_t i = 0; i < r.corners.size(); ++i) {
        const auto a = r.corners[i], b = r.corners[(i + 1) % r.corners.size()];
        lines.push_back({a.x, a.y, b.x, b.y});
      }
    const auto inside = [&](double x, double y) {
      if (!closed_house::InPlanPolygon(outline, x, y, 0)) return false;
      for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        if (closed_house::DistanceToSegment({x, y, 0}, {outline[j].x, outline[j].y, 0},
                                            {outline[i].x, outline[i].y, 0}) <= kOff)
          return false;
      return true;
    };
    for (const detail::Line& l : lines) {
      const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
      if (length <= 2 * kStep) continue;
      const double ux = (l.x2 - l.x1) / length, uy = (l.y2 - l.y1) / length;
      // The tops either side at t along the line, when they differ: lower, higher.
      struct Step {
        double t, low, high;
      };
      const auto stepAt = [&](double t, Step& s) {
        const double x = l.x1 + t * ux, y = l.y1 + t * uy;
        if (!inside(x, y)) return false;
        const double a = house.WallTop(x - kOff * uy, y + kOff * ux, f);
        const double b = house.WallTop(x + kOff * uy, y - kOff * ux, f);
        s = {t, std::max(a, b), std::min(a, b)};
        return std::fabs(a - b) > kDiffer;
      };
      std::vector<Step> run;
      const auto close = [&]() {
        if (run.size() > 1) {
          const Step& a = run.front();
          const Step& b = run.back();
          out.push_back({{l.x1 + a.t * ux, l.y1 + a.t * uy, a.low},
                         {l.x1 + b.t * ux, l.y1 + b.t * uy, b.low},
                         {l.x1 + b.t * ux, l.y1 + b.t * uy, b.high},
                         {l.x1 + a.t * ux, l.y1 + a.t * uy, a.high}});
        }
        run.clear();
      };
      const int n = int(std::floor(length / kStep));
      for (int k = 0; k <= n; ++k) {
        Step s{};
        if (stepAt(std::min(length, k * kStep), s)) {
          run.push_back(s);
        } else {
          close();
        }
      }
      close();
    }
  }
  return out;
}

}  // namespace house_outlines

namespace house_outlines {

// A hanging wall standing where no wall does (a terrace's mouth): a band from the storey's top
// down 450 (PartWallFaces), on floor `floor` from (x1, y1) to (x2, y2); at each end that stands on
// no wall, the post the plan puts there (a column of any kind but the half columns), if any:
// its half sizes across x and y, the wall's half thickness for a plain column.
struct Band {
  int floor = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  struct Post {
    bool stands = false;
    double a = 0, b = 0;
  } post1, post2;
  bool onWall1 = false, onWall2 = false;  // the end stands on the floor's outline
};

inline std::vector<Band> FreeBands(const plan::PlanProgram& P, const closed_house::House& house) {
  std::vector<Band> out;
  const auto& outlines = house.Outlines();
  const auto& E = P.PlanElements;
  const auto onOutline = [](const std::vector<PlanPoint>& outline, double x, double y) {
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
      if (closed_house::DistanceToSegment({x, y, 0}, {outline[j].x, outline[j].y, 0},
                                          {outline[i].x, outline[i].y, 0}) < 1)
        return true;
    return false;
  };
  // The wall's half thickness in whole tenths (halves to even), as the exterior stands a plain
  // column.
  const double half =
      std::nearbyint(std::floor(96.0 / P.ModuleMm * P.BuildingSettings(8) * 10) / 2);
  for (int f = 1; f <= int(outlines.size()); ++f) {
    const auto& outline = outlines[size_t(f - 1)];
    if (outline.empty()) continue;
    const auto postAt = [&](double x, double y) {
      Band::Post post;
      if (onOutline(outline, x, y)) return post;
      for (int e = 1; e < P.PlanElementCount(1, f) && e <= E.UBound(3); ++e) {
        const int16_t word = E(5, f, e);
        const int kind = word % 100;
        if (word <= 0 || common::IsBayElement(word) || !common::IsColumnKind(kind) ||
            kind == common::kHalfColumnVertical || kind == common::kHalfColumnHorizontal ||
            std::fabs(E(1, f, e) - x) > 1 || std::fabs(E(2, f, e) - y) > 1)
          continue;
        post.stands = true;
        post.a = kind == common::kColumn ? half : E(6, f, e) / double(P.ModuleMm) * 480;
        post.b = kind == common::kColumn ? half : E(7, f, e) / double(P.ModuleMm) * 480;
      }
      return post;
    };
    for (int e = 1; e < P.PlanElementCount(1, f) && e <= E.UBound(3); ++e) {
      const int16_t word = E(5, f, e);
      if (word <= 0 || common::IsBayElement(word) || word % 100 != common::kHangingWall) continue;
      Band b;
      b.floor = f;
      b.x1 = E(1, f, e), b.y1 = E(2, f, e), b.x2 = E(3, f, e), b.y2 = E(4, f, e);
      if ((b.x1 == b.x2 && b.y1 == b.y2) ||
          onOutline(outline, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2))
        continue;
      b.post1 = postAt(b.x1, b.y1);
      b.post2 = postAt(b.x2, b.y2);
      b.onWall1 = onOutline(outline, b.x1, b.y1);
      b.onWall2 = onOutline(outline, b.x2, b.y2);
      out.push_back(b);
    }
  }
  return out;
}

// The edges of those bands: each band's foot, 450 under the storey's top; its ends, from the top
// to the foot, where they stand free (a wall's corner or side is the end of a band ending on
// it); and each post's four corners from the floor's level up to the storey's top (the post
// stands through the band's end: its front corners stand before the band, its back ones behind
// it).
inline std::vector<house_edges::Edge> BandEdges(const plan::PlanProgram& P,
                                                const closed_house::House& house) {
  std::vector<house_edges::Edge> out;
  const auto name = [](const char* what, double x, double y) {
    char text[80];
    std::snprintf(text, sizeof text, "%s at (%.0f, %.0f)", what, x, y);
    return std::string(text);
  };
  std::vector<std::array<double, 3>> done;
  for (const Band& band : FreeBands(P, house)) {
    const double top = house.Top(band.floor), foot = top + 450;
    out.push_back({{band.x1, band.y1, foot}, {band.x2, band.y2, foot},
                   name("band foot from", band.x1, band.y1)});
    for (const auto& [post, onWall, x, y] :
         {std::tuple{band.post1, band.onWall1, band.x1, band.y1},
          std::tuple{band.post2, band.onWall2, band.x2, band.y2}}) {
      if (onWall) continue;
      if (!post.stands) {
        out.push_back({{x, y, top}, {x, y, foot}, name("band end", x, y)});
        continue;
      }
      if (std::any_of(done.begin(), done.end(), [&](const auto& d) {
            return d[0] == band.floor && d[1] == x && d[2] == y;
          }))
        continue;
      done.push_back({double(band.floor), x, y});
      for (const auto& [sx, sy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1},
                                   std::pair{-1, 1}}) {
        const double px = x + sx * post.a, py = y + sy * post.b;
        out.push_back({{px, py, top}, {px, py, house.Level(band.floor)}, name("post", px, py)});
      }
    }
  }
  return out;
}

// Calls take(floor, outline, element, kind) for each stored element of each floor with an
// outline, the bays' own elements left out.
template <class Take>
void ForEachFloorElement(const plan::PlanProgram& P, const closed_house::House& house,
                         Take take) {
  const auto& outlines = house.Outlines();
  const auto& E = P.PlanElements;
  for (int f = 1; f <= int(outlines.size()); ++f) {
    const auto& outline = outlines[size_t(f - 1)];
    if (outline.empty()) continue;
    for (int e = 1; e < P.PlanElementCount(1, f) && e <= E.UBound(3); ++e) {
      const int16_t word = E(5, f, e);
      if (word <= 0 || common::IsBayElement(word)) continue;
      take(f, outline, e, word % 100);
    }
  }
}

// The faces of the hanging and waist walls standing where no wall does (a terrace's mouth, a
// deck's parapet, a counter), which the traced outlines leave out: a waist wall from 1.1
// half-modules above its floor's level (528 tenths) down to the foot of the floor's walls, a
// hanging wall from the storey's top 450 down, as the views stand them. Those lying on a floor's
// outline stand on a wall and add nothing.
inline std::vector<std::vector<closed_house::Point3>> PartWallFaces(
    const plan::PlanProgram& P, const closed_house::House& house) {
  std::vector<std::vector<closed_house::Point3>> out;
  const auto& E = P.PlanElements;
  ForEachFloorElement(P, house, [&](int f, const auto& outline, int e, int kind) {
    if (kind != common::kWaistWall && kind != common::kHangingWall) return;
    const double x1 = E(1, f, e), y1 = E(2, f, e), x2 = E(3, f, e), y2 = E(4, f, e);
    if (x1 == x2 && y1 == y2) return;
    bool onOutline = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size() && !onOutline; j = i++)
      onOutline = closed_house::DistanceToSegment({(x1 + x2) / 2, (y1 + y2) / 2, 0},
                                                  {outline[j].x, outline[j].y, 0},
                                                  {outline[i].x, outline[i].y, 0}) < 1;
    if (onOutline) return;
    const double top = kind == common::kWaistWall ? house.Level(f) - 528 : house.Top(f);
    const double foot = kind == common::kWaistWall ? house.Bottom(f) : house.Top(f) + 450;
    out.push_back({{x1, y1, top}, {x2, y2, top}, {x2, y2, foot}, {x1, y1, foot}});
  });
  return out;
}

}  // namespace house_outlines

namespace house_outlines {

// The faces of each free post of a floor (a column standing outside the floor's outline: a
// porch's post), which the traced outlines leave out: the post's core, from the floor's foot up
// to the roof over it, or the floor's top where no roof is. A post standing before a corner of
// the house hides it. The core is narrower than the post (a square kCoreHalf each side of its
// point, within the distance at which a ray check takes a face met for the surface a point lies
// on): the views draw an edge up the post's point (a column's corner edge), and the core leaves
// it in sight; what lies behind the post's sides beyond the core is a few tenths.
inline constexpr double kPostCoreHalf = 12;
inline std::vector<std::vector<closed_house::Point3>> FreePostFaces(
    const plan::PlanProgram& P, const closed_house::House& house) {
  std::vector<std::vector<closed_house::Point3>> out;
  const auto& E = P.PlanElements;
  ForEachFloorElement(P, house, [&](int f, const auto& outline, int e, int kind) {
    if (!(kind == 3 || (kind >= 12 && kind <= 17))) return;
    const double x = E(1, f, e), y = E(2, f, e);
    if (closed_house::InPlanPolygon(outline, x, y, 1)) return;
    const double a = kPostCoreHalf, b = kPostCoreHalf;
    const double roof = house.RoofOver(x, y, f);
    const double top = std::isnan(roof) ? house.Top(f) : roof;
    const double foot = house.Bottom(f);
    const closed_house::PlanPoint c[4] = {{x - a, y - b}, {x + a, y - b}, {x + a, y + b},
                                          {x - a, y + b}};
    for (int k = 0; k < 4; ++k) {
      const closed_house::PlanPoint p = c[k], q = c[(k + 1) % 4];
      out.push_back({{p.x, p.y, top}, {q.x, q.y, top}, {q.x, q.y, foot}, {p.x, p.y, foot}});
    }
  });
  return out;
}

}  // namespace house_outlines

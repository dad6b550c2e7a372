#pragma once
// A floor of the plan built as it stands, for rays of its own: its walls as solid blocks as
// thick as the wall from the floor to the storey's top, cut by the doors' and windows' openings
// from their sills to their heads, each opening closed by a pane on its wall's centre line (the
// view takes glass as opaque), and its posts as blocks as thick as a wall (within a wall's
// line, flush with its faces). Only walls along x or y. The edges it checks are its own: the
// outer edge of each corner where two walls meet at a right angle, wherever the solid stands
// there.
//
// An opening drawn up to a corner without a post reaches through the corner to the walls'
// outer faces; a wall standing on the other leg at a height fills the corner there, as a post
// at the corner does at every height. So a post-less corner is open only where both legs are,
// by the blocks alone.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/shell/program.h"
#include "tests/plan/birds_eye/birds_eye_ray_check.h"

namespace birds_eye_test {

class SolidFloor {
 public:
  // Levels as the check takes them: the floor 5000, higher is less.
  static constexpr double kFloor = 5000;
  static constexpr double kHalfWall = 36.5;  // half a wall's thickness (73 tenths at a 105 post)

  struct Block {
    double x0, y0, x1, y1, top, bottom;  // plan rectangle, levels (top < bottom)
  };
  // A corner's outer edge: its plan point and the stretches of level where the solid stands at
  // the corner, top first.
  struct Corner {
    double x = 0, y = 0;
    std::vector<std::pair<double, double>> standing;
  };

  SolidFloor(const plan::PlanProgram& P, int floor, double storeyTopLevel)
      : top_(kFloor + storeyTopLevel) {
    const double perMm = 960.0 / P.ModuleMm;
    auto f = [&](int i, int k) { return double(P.PlanElements(k, floor, i)); };
    std::vector<int> walls, openings, posts;
    for (int i = 1; i < P.PlanElementCount(1, floor); ++i) {
      const int word = P.PlanElements(5, floor, i);
      if (word < 1 || common::IsBayElement(word)) continue;
      const int kind = word % 100;
      if (kind == common::kWall) walls.push_back(i);
      else if (common::IsWallOpeningKind(kind)) openings.push_back(i);
      else if (common::IsColumnKind(kind)) posts.push_back(i);
    }
    // The walls' lines, each as the stretches along it the walls drawn on it cover, joined.
    for (const int i : walls) {
      const bool alongX = f(i, 2) == f(i, 4);
      if (!alongX && f(i, 1) != f(i, 3)) continue;
      const double at = alongX ? f(i, 2) : f(i, 1);
      const double a = alongX ? f(i, 1) : f(i, 2), b = alongX ? f(i, 3) : f(i, 4);
      lines_[{alongX, at}].push_back({std::min(a, b), std::max(a, b)});
    }
    for (auto& [key, spans] : lines_) {
      std::sort(spans.begin(), spans.end());
      std::vector<std::pair<double, double>> joined;
      for (const auto& s : spans)
        if (!joined.empty() && s.first <= joined.back().second) {
          joined.back().second = std::max(joined.back().second, s.second);
        } else {
          joined.push_back(s);
        }
      spans = joined;
    }
    std::vector<std::array<double, 2>> postPoints;
    for (const int i : posts) postPoints.push_back({f(i, 1), f(i, 2)});
    const auto postAt = [&](double x, double y) {
      return std::any_of(postPoints.begin(), postPoints.end(),
                         [&](const auto& p) { return std::abs(p[0] - x) < 1 && std::abs(p[1] - y) < 1; });
    };
    // The openings on each run, as holes from along a to b between levels top and bottom.
    struct Hole {
      double a, b, top, bottom;
    };
    for (const auto& [key, spans] : lines_) {
      const auto [alongX, at] = key;
      for (const auto& [a, b] : spans) {
        std::vector<Hole> holes;
        for (const int i : openings) {
          const double o1 = alongX ? f(i, 2) : f(i, 1), o2 = alongX ? f(i, 4) : f(i, 3);
          if (std::abs(o1 - at) >= 1 || std::abs(o2 - at) >= 1) continue;
          const double s1 = alongX ? f(i, 1) : f(i, 2), s2 = alongX ? f(i, 3) : f(i, 4);
          const double s = std::min(s1, s2), e = std::max(s1, s2);
          if (s < a - 1 || e > b + 1) continue;
          // Heights as every fitting's: the head raised 30 mm, the sill the fitting's height
          // below it (1787 both without heights); a door over 1750 mm high reaches the floor.
          double h1 = std::abs(f(i, 7)), h2 = std::abs(f(i, 8));
          if (h1 == 0) h1 = h2 = 1787;
          const double head = kFloor - std::round((h2 + 30) * perMm);
          const double sill = h1 > 1750 ? kFloor : head + std::round(h1 * perMm);
          // Each end pulled in to the post's or wall's face; at the run's end where it meets
          // a wall at a corner without a post, through the corner to the outer faces. (A sash's
          // inner shoji stands off the wall's line: it is no opening in it.)
          const auto reach = [&](double end, int away) {
            const double x = alongX ? end : at, y = alongX ? at : end;
            const bool runsEnd = end == (away > 0 ? a : b);
            return runsEnd && CornerLeg(alongX, at, end) && !postAt(x, y) ? end - away * kHalfWall
                                                                          : end + away * kHalfWall;
          };
          holes.push_back({reach(s, 1), reach(e, -1), head, sill});
          panes_.push_back(alongX ? std::vector<Point3>{{s, head, at}, {e, head, at}, {e, sill, at}, {s, sill, at}}
                                  : std::vector<Point3>{{at, head, s}, {at, head, e}, {at, sill, e}, {at, sill, s}});
        }
        // The run in slices between the holes' ends, each slice standing where no hole is.
        std::vector<double> cuts{a - kHalfWall, b + kHalfWall};
        for (const Hole& h : holes) cuts.insert(cuts.end(), {h.a, h.b});
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
          const double u0 = std::max(cuts[k], a - kHalfWall), u1 = std::min(cuts[k + 1], b + kHalfWall);
          if (u1 - u0 < 1e-6) continue;
          const double mid = (u0 + u1) / 2;
          std::vector<std::pair<double, double>> open;
          for (const Hole& h : holes)
            if (h.a < mid && mid < h.b) open.push_back({h.top, h.bottom});
          for (const auto& [t, bot] : Standing(open)) {
            if (alongX) blocks_.push_back({u0, at - kHalfWall, u1, at + kHalfWall, t, bot});
            else blocks_.push_back({at - kHalfWall, u0, at + kHalfWall, u1, t, bot});
          }
        }
      }
    }
    // Posts: each a block as thick as a wall, from the floor to the storey's top.
    for (const auto& p : postPoints)
      blocks_.push_back({p[0] - kHalfWall, p[1] - kHalfWall, p[0] + kHalfWall, p[1] + kHalfWall,
                         top_, kFloor});
    // The corners: where a wall along x and one along y end at one point.
    for (const auto& [kx, xs] : lines_) {
      if (!kx.first) continue;
      for (const auto& [ky, ys] : lines_) {
        if (ky.first) continue;
        const double cy = kx.second, cx = ky.second;
        for (const auto& [xa, xb] : xs)
          for (const auto& [ya, yb] : ys) {
            const int sx = xa == cx ? 1 : xb == cx ? -1 : 0;
            const int sy = ya == cy ? 1 : yb == cy ? -1 : 0;
            if (sx == 0 || sy == 0) continue;
            Corner c;
            c.x = cx - sx * kHalfWall;
            c.y = cy - sy * kHalfWall;
            c.standing = StandingAt(cx, cy);
            corners_.push_back(c);
          }
      }
    }
  }

  const std::vector<Block>& Blocks() const { return blocks_; }
  const std::vector<Corner>& Corners() const { return corners_; }

  // The blocks' sides and tops and the panes, as faces of the check.
  void AddFaces(RayCheck& check) const {
    for (const Block& b : blocks_) {
      const double t = b.top, f = b.bottom;
      check.AddFace({{b.x0, t, b.y0}, {b.x1, t, b.y0}, {b.x1, f, b.y0}, {b.x0, f, b.y0}});
      check.AddFace({{b.x0, t, b.y1}, {b.x1, t, b.y1}, {b.x1, f, b.y1}, {b.x0, f, b.y1}});
      check.AddFace({{b.x0, t, b.y0}, {b.x0, t, b.y1}, {b.x0, f, b.y1}, {b.x0, f, b.y0}});
      check.AddFace({{b.x1, t, b.y0}, {b.x1, t, b.y1}, {b.x1, f, b.y1}, {b.x1, f, b.y0}});
      check.AddFace({{b.x0, t, b.y0}, {b.x1, t, b.y0}, {b.x1, t, b.y1}, {b.x0, t, b.y1}});
      check.AddFace({{b.x0, f, b.y0}, {b.x1, f, b.y0}, {b.x1, f, b.y1}, {b.x0, f, b.y1}});
    }
    for (const auto& pane : panes_) check.AddFace(pane);
  }

  // The corners' outer edges where the solid stands, each cut at level `highest` (the edge's
  // top, `highest` above the floor at most), as lines of the check.
  void AddCornerEdges(RayCheck& check, double highest) const {
    for (const Corner& c : corners_)
      for (const auto& [t, b] : c.standing)
        if (std::max(t, kFloor - highest) < b)
          check.AddLine({c.x, std::max(t, kFloor - highest), c.y}, {c.x, b, c.y});
  }

 private:
  // The levels from the storey's top to the floor outside the open stretches given.
  std::vector<std::pair<double, double>> Standing(std::vector<std::pair<double, double>> open) const {
    std::sort(open.begin(), open.end());
    std::vector<std::pair<double, double>> out;
    double from = top_;
    for (const auto& [t, b] : open) {
      if (t > from) out.push_back({from, t});
      from = std::max(from, b);
    }
    if (from < kFloor) out.push_back({from, kFloor});
    return out;
  }
  // The levels where a block stands over plan point (x, y), joined.
  std::vector<std::pair<double, double>> StandingAt(double x, double y) const {
    std::vector<std::pair<double, double>> spans;
    for (const Block& b : blocks_)
      if (b.x0 < x && x < b.x1 && b.y0 < y && y < b.y1) spans.push_back({b.top, b.bottom});
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<double, double>> joined;
    for (const auto& s : spans)
      if (!joined.empty() && s.first <= joined.back().second + 1e-6) {
        joined.back().second = std::max(joined.back().second, s.second);
      } else {
        joined.push_back(s);
      }
    return joined;
  }
  // Whether a wall along the other axis ends at this end of a wall's line: the end is a corner.
  bool CornerLeg(bool alongX, double at, double end) const {
    for (const auto& [key, spans] : lines_) {
      if (key.first == alongX || key.second != end) continue;
      for (const auto& [a, b] : spans)
        if (a == at || b == at) return true;
    }
    return false;
  }

  double top_;
  std::map<std::pair<bool, double>, std::vector<std::pair<double, double>>> lines_;
  std::vector<Block> blocks_;
  std::vector<std::vector<Point3>> panes_;
  std::vector<Corner> corners_;
};

}  // namespace birds_eye_test

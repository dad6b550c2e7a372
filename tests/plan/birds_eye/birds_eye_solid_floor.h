#pragma once
// A floor of the plan built as it stands, for rays of its own: its walls as solid blocks as
// thick as the wall from the floor to the storey's top, cut by the doors' and windows' openings
// from their sills to their heads, each opening closed by a pane on its wall's centre line (the
// view takes glass as opaque), and its posts as blocks as thick as a wall (within a wall's
// line, flush with its faces). Only walls along x or y.
//
// What stands in a wall's line other than a door or window opens it as this view shows it: a
// passage under a hanging wall (垂壁) from the floor to the storey's top (the view draws no
// hanging wall), the wall over a waist wall (腰壁) from the counter's top, 528 above the floor,
// to the storey's top, and a bay window's mouth (the bay's waist wall across it) from the floor
// to the storey's top (the bay is drawn as its own frame in front of it). A wall's line is the
// stretches the walls drawn on it and what stands in it cover, joined: however the walls were
// drawn, whole under their openings, in pieces up to each or module by module, the same blocks.
//
// An opening drawn up to a corner without a post reaches through the corner to the walls'
// outer faces; a wall standing on the other leg at a height fills the corner there, as a post
// at the corner does at every height. So a post-less corner is open only where both legs are,
// by the blocks alone. An opening up to the free end of a line (nothing meets it there) reaches
// through it too; elsewhere (at a post, against the side of a line running on, beside another
// opening) it ends at the face of what stands beyond.
//
// The edges it finds are its own: an upright edge stands at a plan point at the levels where
// the blocks round it (a quarter of a tenth off the point each way) fill one or three of the
// four quarters, or two across from each other; flush faces meeting there make none.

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
  static constexpr double kCounterTop = kFloor - 528;  // a waist wall's top

  using Levels = std::vector<std::pair<double, double>>;  // (top, bottom) stretches, top < bottom

  struct Block {
    double x0, y0, x1, y1, top, bottom;  // plan rectangle, levels (top < bottom)
  };
  // A corner's outer edge: its plan point and the stretches of level where the solid stands at
  // the corner, top first.
  struct Corner {
    double x = 0, y = 0;
    Levels standing;
  };
  struct PlanPoint {
    double x = 0, y = 0;
  };

  // `shutFittings`: the doors and windows left shut (their walls whole), the passages, counters
  // and bays' mouths still open: the floor's walls as they stand round every joint.
  SolidFloor(const plan::PlanProgram& P, int floor, double storeyTopLevel, bool shutFittings = false)
      : top_(kFloor + storeyTopLevel) {
    const double perMm = 960.0 / P.ModuleMm;
    auto f = [&](int i, int k) { return double(P.PlanElements(k, floor, i)); };
    std::vector<int> walls, inLine, posts;
    for (int i = 1; i < P.PlanElementCount(1, floor); ++i) {
      const int word = P.PlanElements(5, floor, i);
      if (word < 1) continue;
      const int kind = word % 100;
      if (common::IsBayElement(word)) {
        // A bay's waist wall across its mouth opens the house's wall there.
        if (kind == common::kWaistWall) inLine.push_back(i);
        continue;
      }
      if (kind == common::kWall) walls.push_back(i);
      else if (common::IsWallOpeningKind(kind, common::WallOpenings::kFittingsAndPartWalls)) inLine.push_back(i);
      else if (common::IsColumnKind(kind)) posts.push_back(i);
    }
    struct Along {
      bool alongX = false;
      double at = 0, a = 0, b = 0;
    };
    const auto along = [&](int i, Along& out) {
      out.alongX = f(i, 2) == f(i, 4);
      if (!out.alongX && f(i, 1) != f(i, 3)) return false;
      out.at = out.alongX ? f(i, 2) : f(i, 1);
      const double s = out.alongX ? f(i, 1) : f(i, 2), e = out.alongX ? f(i, 3) : f(i, 4);
      out.a = std::min(s, e), out.b = std::max(s, e);
      return out.b > out.a;
    };
    // The walls' lines, each as the stretches along it the walls drawn on it and what stands in
    // them cover, joined. (A sash's inner shoji stands off the wall's line: it is no opening in
    // it.)
    for (const int i : walls) {
      Along l;
      if (along(i, l)) lines_[{l.alongX, l.at}].push_back({l.a, l.b});
    }
    for (const int i : inLine) {
      Along l;
      if (along(i, l) && lines_.count({l.alongX, l.at})) lines_[{l.alongX, l.at}].push_back({l.a, l.b});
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
    for (const int i : posts) posts_.push_back({f(i, 1), f(i, 2)});
    // The openings on each run, as holes from along a to b between levels top and bottom.
    struct Hole {
      double a, b, top, bottom;
    };
    for (const auto& [key, spans] : lines_) {
      const auto [alongX, at] = key;
      for (const auto& [a, b] : spans) {
        std::vector<Hole> holes;
        for (const int i : inLine) {
          Along l;
          if (!along(i, l) || l.alongX != alongX || l.at != at || l.a < a - 1 || l.b > b + 1) continue;
          const int word = P.PlanElements(5, floor, i), kind = word % 100;
          const bool fitting = !common::IsBayElement(word) && common::IsWallOpeningKind(kind);
          if (fitting && shutFittings) continue;
          double head = top_, sill = kFloor;
          if (fitting) {
            // Heights as every fitting's: the head raised 30 mm, the sill the fitting's height
            // below it (1787 both without heights); a door over 1750 mm high reaches the floor.
            double h1 = std::abs(f(i, 7)), h2 = std::abs(f(i, 8));
            if (h1 == 0) h1 = h2 = 1787;
            head = kFloor - std::round((h2 + 30) * perMm);
            sill = h1 > 1750 ? kFloor : head + std::round(h1 * perMm);
          } else if (kind == common::kWaistWall && !common::IsBayElement(word)) {
            sill = kCounterTop;
          }
          if (!common::IsBayElement(word) && kind != common::kWaistWall && kind != common::kHangingWall) {
            // A pane on the centre line, from end to end of the fitting.
            const double s = l.a, e = l.b;
            panes_.push_back(alongX ? std::vector<Point3>{{s, head, at}, {e, head, at}, {e, sill, at}, {s, sill, at}}
                                    : std::vector<Point3>{{at, head, s}, {at, head, e}, {at, sill, e}, {at, sill, s}});
          }
          // Each end pulled in to the face of what stands beyond; at the run's end without a
          // post, through it to the outer faces.
          const auto reach = [&](double end, int away) {
            const double x = alongX ? end : at, y = alongX ? at : end;
            const bool runsEnd = end == (away > 0 ? a : b);
            return runsEnd && !PostAt(x, y) && !RunsThrough(alongX, at, end) ? end - away * kHalfWall
                                                                              : end + away * kHalfWall;
          };
          holes.push_back({reach(l.a, 1), reach(l.b, -1), head, sill});
          // Where something other than a door or window ends in the line, the line's faces end
          // there: its ends are nodes of the floor.
          if (!fitting)
            for (const double end : {l.a, l.b})
              nodes_.push_back(alongX ? PlanPoint{end, at} : PlanPoint{at, end});
        }
        // The run in slices between the holes' ends, each slice standing where no hole is.
        std::vector<double> cuts{a - kHalfWall, b + kHalfWall};
        for (const Hole& h : holes) cuts.insert(cuts.end(), {h.a, h.b});
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
          const double u0 = std::max(cuts[k], a - kHalfWall), u1 = std::min(cuts[k + 1], b + kHalfWall);
          if (u1 - u0 < 1e-6) continue;
          const double mid = (u0 + u1) / 2;
          Levels open;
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
    for (const PlanPoint& p : posts_)
      blocks_.push_back({p.x - kHalfWall, p.y - kHalfWall, p.x + kHalfWall, p.y + kHalfWall, top_, kFloor});
    // The nodes: the lines' ends, the points where two lines meet or cross (below, with the
    // corners), and the posts.
    for (const auto& [key, spans] : lines_)
      for (const auto& [a, b] : spans)
        for (const double end : {a, b})
          nodes_.push_back(key.first ? PlanPoint{end, key.second} : PlanPoint{key.second, end});
    // The corners: where a wall along x and one along y end at one point.
    for (const auto& [kx, xs] : lines_) {
      if (!kx.first) continue;
      for (const auto& [ky, ys] : lines_) {
        if (ky.first) continue;
        const double cy = kx.second, cx = ky.second;
        for (const auto& [xa, xb] : xs)
          for (const auto& [ya, yb] : ys) {
            if (xa <= cx && cx <= xb && ya <= cy && cy <= yb) nodes_.push_back({cx, cy});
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
    nodes_.insert(nodes_.end(), posts_.begin(), posts_.end());
    std::sort(nodes_.begin(), nodes_.end(),
              [](const PlanPoint& p, const PlanPoint& q) { return std::pair(p.x, p.y) < std::pair(q.x, q.y); });
    nodes_.erase(std::unique(nodes_.begin(), nodes_.end(),
                             [](const PlanPoint& p, const PlanPoint& q) { return p.x == q.x && p.y == q.y; }),
                 nodes_.end());
  }

  const std::vector<Block>& Blocks() const { return blocks_; }
  const std::vector<Corner>& Corners() const { return corners_; }
  // The nodes of the floor: the ends of its lines, where lines meet or cross, where a passage,
  // a counter or a bay's mouth ends in a line, and its posts.
  const std::vector<PlanPoint>& Nodes() const { return nodes_; }
  // The points round a node where upright edges of its walls can stand: half a wall off it each
  // way along x and y.
  static std::array<PlanPoint, 4> PointsRound(const PlanPoint& n) {
    return {PlanPoint{n.x - kHalfWall, n.y - kHalfWall}, PlanPoint{n.x + kHalfWall, n.y - kHalfWall},
            PlanPoint{n.x - kHalfWall, n.y + kHalfWall}, PlanPoint{n.x + kHalfWall, n.y + kHalfWall}};
  }
  // Whether a post stands at plan point (x, y) (less than a tenth off).
  bool PostAt(double x, double y) const {
    return std::any_of(posts_.begin(), posts_.end(),
                       [&](const PlanPoint& p) { return std::abs(p.x - x) < 1 && std::abs(p.y - y) < 1; });
  }
  // Whether plan point (x, y) is a corner of a post's block.
  bool PostCorner(double x, double y) const {
    return std::any_of(posts_.begin(), posts_.end(), [&](const PlanPoint& p) {
      return std::abs(std::abs(p.x - x) - kHalfWall) < 0.01 && std::abs(std::abs(p.y - y) - kHalfWall) < 0.01;
    });
  }
  double StoreyTop() const { return top_; }

  // The levels where an upright edge of the blocks stands at plan point (x, y).
  Levels EdgeAt(double x, double y) const {
    constexpr double e = 0.25;
    const Levels quarters[4] = {StandingAt(x - e, y - e), StandingAt(x + e, y - e),
                                StandingAt(x + e, y + e), StandingAt(x - e, y + e)};
    std::vector<double> cuts{top_, kFloor};
    for (const Levels& q : quarters)
      for (const auto& [t, b] : q) cuts.insert(cuts.end(), {t, b});
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    Levels out;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      const double mid = (cuts[k] + cuts[k + 1]) / 2;
      if (mid < top_ || mid > kFloor) continue;
      bool in[4];
      int n = 0;
      for (int q = 0; q < 4; ++q) {
        in[q] = std::any_of(quarters[q].begin(), quarters[q].end(),
                            [&](const auto& s) { return s.first < mid && mid < s.second; });
        n += in[q];
      }
      const bool edge = n == 1 || n == 3 || (n == 2 && in[0] == in[2]);
      if (!edge) continue;
      if (!out.empty() && out.back().second == cuts[k]) out.back().second = cuts[k + 1];
      else out.push_back({cuts[k], cuts[k + 1]});
    }
    return out;
  }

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

  // The levels where a block stands over plan point (x, y), joined.
  Levels StandingAt(double x, double y) const {
    Levels spans;
    for (const Block& b : blocks_)
      if (b.x0 < x && x < b.x1 && b.y0 < y && y < b.y1) spans.push_back({b.top, b.bottom});
    std::sort(spans.begin(), spans.end());
    Levels joined;
    for (const auto& s : spans)
      if (!joined.empty() && s.first <= joined.back().second + 1e-6) {
        joined.back().second = std::max(joined.back().second, s.second);
      } else {
        joined.push_back(s);
      }
    return joined;
  }

 private:
  // The levels from the storey's top to the floor outside the open stretches given.
  Levels Standing(Levels open) const {
    std::sort(open.begin(), open.end());
    Levels out;
    double from = top_;
    for (const auto& [t, b] : open) {
      if (t > from) out.push_back({from, t});
      from = std::max(from, b);
    }
    if (from < kFloor) out.push_back({from, kFloor});
    return out;
  }

  // Whether a line along the other axis runs on through the end `end` of a line `alongX` at
  // `at`: the end stands against that line's side (a T's stem), not at a corner or free.
  bool RunsThrough(bool alongX, double at, double end) const {
    const auto line = lines_.find({!alongX, end});
    if (line == lines_.end()) return false;
    return std::any_of(line->second.begin(), line->second.end(),
                       [&](const auto& s) { return s.first < at && at < s.second; });
  }

  double top_;
  std::map<std::pair<bool, double>, std::vector<std::pair<double, double>>> lines_;
  std::vector<Block> blocks_;
  std::vector<std::vector<Point3>> panes_;
  std::vector<Corner> corners_;
  std::vector<PlanPoint> posts_;
  std::vector<PlanPoint> nodes_;
};

}  // namespace birds_eye_test

#include "plan/perspective/exterior_wall_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_face_planes.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

using common::CInt;

// Pieces a floor may have: the model keeps at most 399 and its next-free row.
constexpr int kFloorPieceRows = 400;
// Two ends closer than this on both axes touch; tops closer than this are level.
constexpr int kTouch = 30;
// Tenths the corner edge's top stays under the roof (the wall's: kWallTopUnderRoof).
constexpr int kCornerUnderRoof = 25;
// The attribute of a wall-corner edge among the model's segments.
constexpr int16_t kCornerEdgeAttribute = 101;
// A roof further than one module from the floor's top is not this floor's roof.
constexpr int kOneModule = 960;

double FloorHeight(const PlanProgram& P, int setting) {
  const int16_t sum = common::ToInt16(int64_t{P.BuildingSettings(setting)} + P.BuildingSettings(1));
  return kGroundLine - double(sum) * 960 / P.ModuleMm;
}

// The floor whose roof roof polygon i is, as the model keeps it; 0 when it does not say.
int RoofFloor(const PlanProgram& P, int i) {
  const auto& floors = P.ExteriorModel.RoofFaceFloor;
  return floors.Contains(i) ? floors(i) : 0;
}

// Whether the roof a query found lies under the floor's top, or over it as the floor's own
// roof (a shed's high side over a one-storey wall): the wall runs up to it. A roof more than a
// module from the floor's top that is not the floor's own is another floor's: the floor above
// stands between.
bool WallReachesRoof(const PlanProgram& P, const RoofQueryPoint& q, double top, int floor) {
  if (q.hits == 0) return false;
  if (std::fabs(top - q.result) <= kOneModule) return true;
  return q.result < top && RoofFloor(P, q.face) == floor;
}

// The top height of one piece end: just under the roof covering it, else the floor's top.
int16_t EndTop(const PlanProgram& P, const RoofQueryPoint& q, double top, int floor) {
  if (!WallReachesRoof(P, q, top, floor)) return CInt(top);
  return CInt(q.result + kWallTopUnderRoof);
}

// The roof over the top of a corner edge of floor `floor` at plan point (x, y), `fallback` the
// height taken for a roof polygon standing upright: the lowest roof polygon of that floor or
// above over the point. A lower floor's roof whose outline only passes through the corner (a
// lean-to whose top edge runs along the upper floor's wall) covers none of the floor's walls,
// and the corner runs on past it up to the floor's own roof. Any roof over the point where no
// polygon of the floor or above is.
RoofQueryPoint RoofOverCorner(const PlanProgram& P, const ExteriorViewWork& W, int roofLimit,
                              int16_t x, int16_t y, double fallback, int floor) {
  RoofQueryPoint q{x, y, fallback};
  if (floor > 1) {
    for (int i = 1; i <= roofLimit - 1; ++i) {
      const int roofFloor = RoofFloor(P, i);
      if ((roofFloor != 0 && roofFloor < floor) || !RoofPolygonOver(W, i, x, y)) continue;
      const double height = W.PolygonBounds(3, i) == 0
                                ? fallback
                                : double(RoofPlaneHeight(W, i, float(x), float(y)));
      ++q.hits;
      if (q.result < height) {
        q.result = height;
        q.face = i;
      }
    }
    if (q.hits > 0) return q;
  }
  RoofHeightAtPoints(W, roofLimit, 1, &q);
  return q;
}

// The floor whose walls' top a corner edge starts at; 0 for none.
int CornerFloor(const PlanProgram& P, int16_t top) {
  for (int f = 1; f <= P.BuildingSettings(9); ++f)
    if (std::fabs(FloorHeight(P, f + 1) - top) < 1) return f;
  return 0;
}

// The highest roof over plan point (x, y) that lies between heights `upper` and `lower` by
// more than the touch tolerance: a lower floor's roof the corner edge runs down into (a
// lean-to against the floor above), where the wall below runs on flat. NaN for none.
double RoofAcrossCorner(const ExteriorViewWork& W, int roofLimit, int16_t x, int16_t y,
                        double upper, double lower) {
  double met = std::nan("");
  for (int i = 1; i <= roofLimit - 1; ++i) {
    if (W.PolygonBounds(3, i) == 0 || !RoofPolygonOver(W, i, x, y)) continue;
    const double h = RoofPlaneHeight(W, i, x, y);
    if (h > upper + kTouch && h < lower - kTouch && !(h >= met)) met = h;
  }
  return met;
}

bool Touch(int xa, int ya, int xb, int yb) {
  return std::abs(xa - xb) < kTouch && std::abs(ya - yb) < kTouch;
}

bool Level(const common::VbArray<int16_t>& S, int k) { return std::abs(S(6, k) - S(7, k)) <= kTouch; }

double Slope(const common::VbArray<int16_t>& S, int k) {
  return double(S(4, k) - S(2, k)) / double(S(3, k) - S(1, k));
}

void MergeContinuingPieces(common::VbArray<int16_t>& S, int n) {
  for (int k = 1; k <= n; ++k) {
    if (S(5, k) == 0 || !Level(S, k)) continue;
    const bool vertical = S(3, k) == S(1, k);
    const double s = vertical ? 0 : Slope(S, k);
    for (int j = n; j >= 1; --j) {
      if (j == k || S(5, j) == 0) continue;
      if (!Level(S, j) || std::abs(S(6, k) - S(6, j)) > kTouch) continue;
      if (vertical != (S(3, j) == S(1, j))) continue;
      const bool touch = Touch(S(1, k), S(2, k), S(3, j), S(4, j)) ||
                         Touch(S(1, k), S(2, k), S(1, j), S(2, j)) ||
                         Touch(S(3, k), S(4, k), S(1, j), S(2, j)) ||
                         Touch(S(3, k), S(4, k), S(3, j), S(4, j));
      if (!touch) continue;
      if (!vertical && Slope(S, j) != s) continue;
      // k runs on over j: a piece lying over k (an opening drawn over the piece under it, or a
      // piece k was already carried over) adds nothing to it and takes nothing from it. An end
      // k takes over keeps the top it had on j: tops within kTouch of each other count as level,
      // and the top at a corner under a sloping roof is not the top at the far end of the piece
      // beside it, whichever of the two is listed first.
      const std::array<int16_t, 3> ends[4] = {{S(1, k), S(2, k), S(6, k)},
                                              {S(3, k), S(4, k), S(7, k)},
                                              {S(1, j), S(2, j), S(6, j)},
                                              {S(3, j), S(4, j), S(7, j)}};
      common::TakeOverInLine(S(1, k), S(2, k), S(3, k), S(4, k), S(1, j), S(2, j), S(3, j),
                             S(4, j));
      const auto topAt = [&](int16_t x, int16_t y, int16_t own) {
        for (const auto& e : ends)
          if (e[0] == x && e[1] == y) return e[2];
        return own;
      };
      S(6, k) = topAt(S(1, k), S(2, k), S(6, k));
      S(7, k) = topAt(S(3, k), S(4, k), S(7, k));
      S(5, j) = 0;
    }
  }
}

// A corner of a wall face's top.
struct TopCorner {
  int16_t x, y, z;
};

// Where the top of a wall of `floor` over plan point (x, y) comes from: the roof polygon whose
// plane it runs under, or 0 for the floor's top.
int TopSourceAt(const PlanProgram& P, const ExteriorViewWork& W, int roofLimit, int floor,
                double top, double x, double y) {
  RoofQueryPoint q{CInt(x), CInt(y), top};
  RoofHeightAtPoints(W, roofLimit, 1, &q);
  if (!WallReachesRoof(P, q, top, floor) || W.PolygonBounds(3, q.face) == 0) return 0;
  return q.face;
}

// The top that source (a roof polygon, or 0) gives at plan point (x, y).
double TopFrom(const ExteriorViewWork& W, int source, double top, double x, double y) {
  if (source == 0) return top;
  return double(RoofPlaneHeight(W, source, float(x), float(y))) + kWallTopUnderRoof;
}

// Tenths a wall's top is looked at either side of a roof polygon's edge: beyond the 10 within
// which a point counts as on a polygon's outline.
constexpr double kBesideEdge = 12;

// The plan point kBesideEdge in from end (ax, ay) of a line toward its other end (bx, by): off
// any roof outline that passes through the end itself. The end itself on a line too short.
std::array<double, 2> JustInside(double ax, double ay, double bx, double by) {
  const double length = std::hypot(bx - ax, by - ay);
  if (length <= 2 * kBesideEdge) return {ax, ay};
  const double w = kBesideEdge / length;
  return {ax + w * (bx - ax), ay + w * (by - ay)};
}

// The top at end `end` (1 or 2) of piece k, whose end point alone gives `exact`: where the end
// lies on the edge of a lower roof and the piece runs away from it under a higher one (an
// opening or a piece ending at a lower roof's verge), the top the roof over the piece just
// inside the end gives there; where it runs away under no roof the floor reaches (the floor
// above stands on it), the floor's top. Taken at the end point, the lower roof would have the
// piece's top slope down to it along the whole piece, and the house would stand open above it.
int16_t EndTopInside(const PlanProgram& P, const ExteriorViewWork& W, int roofLimit, int floor,
                     double top, const common::VbArray<int16_t>& S, int k, int end,
                     int16_t exact) {
  const double ax = S(1, k), ay = S(2, k), bx = S(3, k), by = S(4, k);
  if (std::hypot(bx - ax, by - ay) <= 2 * kBesideEdge) return exact;
  const double ex = end == 1 ? ax : bx, ey = end == 1 ? ay : by;
  const auto in = end == 1 ? JustInside(ax, ay, bx, by) : JustInside(bx, by, ax, ay);
  const int source = TopSourceAt(P, W, roofLimit, floor, top, in[0], in[1]);
  const int16_t inside = CInt(TopFrom(W, source, top, ex, ey));
  return inside < exact - kTouch ? inside : exact;
}

// The most corners a wall face's top may have: a face holds nine, two of them at its foot.
constexpr size_t kMostTopCorners = 7;

// Where the top of a face standing on a plan line comes from: the source at a plan point (a
// roof polygon, or 0 for none), and the top height value a source gives at a plan point.
struct TopRule {
  std::function<int(double x, double y)> source;
  std::function<double(int source, double x, double y)> height;
};

// Where roof polygons' edges cross the plan line from a to b, kBesideEdge or more from its
// ends: along the line, 0 at end a and 1 at end b, in order, none within a tenth of the one
// before it.
std::vector<double> RoofEdgesAcross(const ExteriorViewWork& W, int roofLimit, double ax,
                                    double ay, double bx, double by) {
  const double length = std::hypot(bx - ax, by - ay);
  std::vector<double> cuts;
  if (length <= 2 * kBesideEdge) return cuts;
  for (int i = 1; i <= roofLimit - 1; ++i) {
    const int corners = W.EntityCount2D(1, i);
    for (int e = 1; e <= corners; ++e) {
      const double px = W.Entities2D(1, i, e), py = W.Entities2D(2, i, e);
      const double qx = W.Entities2D(1, i, e + 1), qy = W.Entities2D(2, i, e + 1);
      const double det = (bx - ax) * (qy - py) - (by - ay) * (qx - px);
      if (det == 0) continue;
      const double u = ((px - ax) * (qy - py) - (py - ay) * (qx - px)) / det;
      const double v = ((px - ax) * (by - ay) - (py - ay) * (bx - ax)) / det;
      if (v < 0 || v > 1) continue;
      if (u * length > kBesideEdge && (1 - u) * length > kBesideEdge) cuts.push_back(u);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<double> out;
  for (size_t c = 0; c < cuts.size(); ++c)
    if (c == 0 || (cuts[c] - cuts[c - 1]) * length >= 1) out.push_back(cuts[c]);
  return out;
}

// The top of a face on the plan line from a to b where a roof polygon's edge crosses it at u
// (along the line, 0 at a): the source of the top and its height there on either side.
struct TopAcross {
  int16_t x, y;
  int source1, source2;  // before and after the crossing, toward a and toward b
  int16_t z1, z2;
};
TopAcross TopAcrossAt(double ax, double ay, double bx, double by, double u, const TopRule& rule) {
  const double step = kBesideEdge / std::hypot(bx - ax, by - ay);
  auto at = [&](double w) {
    return std::array<double, 2>{ax + w * (bx - ax), ay + w * (by - ay)};
  };
  const auto here = at(u), before = at(u - step), after = at(u + step);
  const int s1 = rule.source(before[0], before[1]);
  const int s2 = rule.source(after[0], after[1]);
  return {CInt(here[0]), CInt(here[1]), s1, s2, CInt(rule.height(s1, here[0], here[1])),
          CInt(rule.height(s2, here[0], here[1]))};
}

// The top of a face standing on the plan line from end a to end b (their z the tops there),
// closed up to the roof over it all along: where a roof polygon's edge crosses the line the
// roof over it may bend (a ridge over a gable wall) or change (the floor above ends and a lower
// roof begins), and the top gets a corner there, or two above each other where it changes.
// Where the roof runs straight from end to end the top is the straight line between the ends.
std::vector<TopCorner> TopAlong(const ExteriorViewWork& W, int roofLimit, TopCorner a,
                                TopCorner b, const TopRule& rule) {
  std::vector<TopCorner> out;  // from end a to end b
  out.push_back(a);
  for (const double u : RoofEdgesAcross(W, roofLimit, a.x, a.y, b.x, b.y)) {
    const TopAcross t = TopAcrossAt(a.x, a.y, b.x, b.y, u, rule);
    out.push_back({t.x, t.y, t.z1});
    if (std::abs(t.z1 - t.z2) > 1) out.push_back({t.x, t.y, t.z2});
  }
  out.push_back(b);
  // Corners on the straight line between their neighbours add nothing.
  for (size_t c = 1; c + 1 < out.size();) {
    const TopCorner& p = out[c - 1];
    const TopCorner& q = out[c];
    const TopCorner& r = out[c + 1];
    const double span = std::hypot(double(r.x - p.x), double(r.y - p.y));
    const double along = std::hypot(double(q.x - p.x), double(q.y - p.y));
    const bool step = (q.x == p.x && q.y == p.y) || (q.x == r.x && q.y == r.y);
    const double straight = span > 0 ? p.z + (r.z - p.z) * along / span : p.z;
    if (!step && std::fabs(q.z - straight) <= 1) {
      out.erase(out.begin() + long(c));
    } else {
      ++c;
    }
  }
  if (out.size() > kMostTopCorners) out = {out.front(), out.back()};
  return out;
}

// Appends a face of the model: the top from end a to end b, then the foot back from b to a
// (corners the same as the one before them left out); false when the face table is full.
bool AppendStandingFace(PlanProgram& P, const ExteriorViewWork& W,
                        const std::vector<TopCorner>& top, TopCorner footB, TopCorner footA) {
  const int m = P.ViewSettings(1, 2);
  if (m >= W.FaceRows) return false;
  int v = 0;
  auto corner = [&](const TopCorner& c) {
    if (v > 0 && P.PlanElements(1, m, v) == c.x && P.PlanElements(2, m, v) == c.y &&
        P.PlanElements(3, m, v) == c.z)
      return;
    ++v;
    P.PlanElements(1, m, v) = c.x;
    P.PlanElements(2, m, v) = c.y;
    P.PlanElements(3, m, v) = c.z;
  };
  for (const TopCorner& c : top) corner(c);
  corner(footB);
  corner(footA);
  P.PlanElementCount(1, m) = static_cast<int16_t>(v);
  P.PlanElementCount(2, m) = static_cast<int16_t>(m);
  P.ViewSettings(1, 2) = static_cast<int16_t>(m + 1);
  return true;
}

// The roof over the house beside plan point (x, y) of a wall abutment (the lowest roof polygon
// over the point (bx, by) beside it, off the lower roof), where it stands more than a wall's gap
// above the abutment's height value `line` at (x, y); 0 where none does.
int RoofOverHouseBeside(const ExteriorViewWork& W, int roofLimit, double x, double y, double bx,
                        double by, double line) {
  RoofQueryPoint q{CInt(bx), CInt(by), line};
  // Every roof over the point counts, however high its plane stands there: a steep roof's
  // plane rises past any height a query starts from.
  q.result = -std::numeric_limits<double>::infinity();
  RoofHeightAtPoints(W, roofLimit, 1, &q);
  if (q.hits == 0 || q.face == 0 || W.PolygonBounds(3, q.face) == 0) return 0;
  const double h = RoofPlaneHeight(W, q.face, float(x), float(y));
  return h < line - kWallTopUnderRoof ? q.face : 0;
}

// The parts of the face closing the house over stretch r of the model's house abutments, from
// its end a to its end b: along the abutment's line between the openings that stand over the
// stretch (AbutmentOpenings), and over each opening a part of its own on the opening's line,
// from end to end of it, in which the opening stands.
std::vector<std::array<TopCorner, 2>> ClosingParts(const ExteriorModelWork& M, int r,
                                                   TopCorner a, TopCorner b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  auto along = [&](const TopCorner& c) { return ((c.x - a.x) * dx + (c.y - a.y) * dy) / length2; };
  auto on = [&](double t) {
    t = std::clamp(t, 0.0, 1.0);
    return TopCorner{CInt(a.x + t * dx), CInt(a.y + t * dy), 0};
  };
  std::vector<std::array<TopCorner, 2>> openings;  // each from its end nearer a
  const auto& O = M.AbutmentOpenings;
  for (int k = 1; k < M.AbutmentOpeningCount && k <= O.UBound(2); ++k) {
    if (O(1, k) != r) continue;
    TopCorner p{O(4, k), O(5, k), 0}, q{O(6, k), O(7, k), 0};
    if (along(p) > along(q)) std::swap(p, q);
    openings.push_back({p, q});
  }
  std::sort(openings.begin(), openings.end(),
            [&](const auto& u, const auto& v) { return along(u[0]) < along(v[0]); });
  std::vector<std::array<TopCorner, 2>> parts;
  TopCorner from = a;
  for (const auto& o : openings) {
    const TopCorner to = on(along(o[0]));
    if (to.x != from.x || to.y != from.y) parts.push_back({from, to});
    parts.push_back(o);
    from = on(along(o[1]));
  }
  if (from.x != b.x || from.y != b.y) parts.push_back({from, b});
  return parts;
}

// Where a lower roof meets the house along a wall abutment and the roof over the house beside
// it stands higher (a bay's roof or a lean-to under the main roof's eaves, a lower face stepping
// down from a higher one's eaves), the house stands on above the lower roof up to the higher
// one: there is no wall element over a bay's opening, and a wall beside it stops at the lower
// roof. A face on the abutment's line closes the house from the lower roof's top up to the
// higher roof, a wall's gap under it, an opening standing there in a part of its own. (Where the
// roof beside stands lower, the abutment is the eaves of a roof over a lower part of the house,
// and nothing stands on it.)
void CloseAboveHouseAbutments(PlanProgram& P, ExteriorViewWork& W) {
  const ExteriorModelWork& M = P.ExteriorModel;
  const int roofLimit = P.ViewSettings(1, 5);
  for (int r = 1; r < M.HouseAbutmentCount && r <= M.HouseAbutments.UBound(2); ++r) {
    const TopCorner a{M.HouseAbutments(1, r), M.HouseAbutments(2, r), M.HouseAbutments(3, r)};
    const TopCorner b{M.HouseAbutments(4, r), M.HouseAbutments(5, r), M.HouseAbutments(6, r)};
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    if (length2 == 0) continue;
    // Beside the line on its right, off the lower roof.
    const double length = std::sqrt(length2);
    const double nx = dy / length * kBesideAbutment, ny = -dx / length * kBesideAbutment;
    // The lower roof's top along the line.
    auto line = [&](double x, double y) {
      const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0);
      return a.z + t * (b.z - a.z);
    };
    const TopRule rule{
        [&](double x, double y) {
          return RoofOverHouseBeside(W, roofLimit, x, y, x + nx, y + ny, line(x, y));
        },
        [&](int source, double x, double y) {
          if (source == 0) return line(x, y);
          return double(RoofPlaneHeight(W, source, float(x), float(y))) + kWallTopUnderRoof;
        }};
    // The roof at an end is judged just inside the part: another lower roof may meet the house
    // at the end itself (two lean-tos meeting in a hip at the upper floor's corner), and the
    // point beside the end lies on its outline.
    auto end = [&](const TopCorner& c, const TopCorner& other) {
      const auto in = JustInside(c.x, c.y, other.x, other.y);
      return TopCorner{c.x, c.y, CInt(rule.height(rule.source(in[0], in[1]), c.x, c.y))};
    };
    auto foot = [&](const TopCorner& c) { return TopCorner{c.x, c.y, CInt(line(c.x, c.y))}; };
    for (const auto& [p, q] : ClosingParts(M, r, a, b)) {
      const std::vector<TopCorner> top = TopAlong(W, roofLimit, end(p, q), end(q, p), rule);
      // No roof over the part anywhere: nothing to close.
      const bool open = std::any_of(top.begin(), top.end(), [&](const TopCorner& c) {
        return c.z < line(c.x, c.y) - 1;
      });
      if (open && !AppendStandingFace(P, W, top, foot(q), foot(p))) return;
    }
  }
}

// An upright edge the view adds to the model's segments: at plan point (x, y) from height
// value `top` down to `foot`.
struct UprightEdge {
  int16_t x, y, top, foot;
};

// The lines the floor's wall pieces (rows 1..n of S, field 5 not 0) stand along: pieces in line
// touching end to end joined, whatever their tops, each as its two ends.
std::vector<std::array<int16_t, 4>> PieceLines(const common::VbArray<int16_t>& S, int n) {
  std::vector<std::array<int16_t, 4>> lines;
  for (int k = 1; k <= n; ++k)
    if (S(5, k) != 0 && (S(1, k) != S(3, k) || S(2, k) != S(4, k)))
      lines.push_back({S(1, k), S(2, k), S(3, k), S(4, k)});
  // Whether c lies on the line through a, within the touch.
  auto onLine = [](const std::array<int16_t, 4>& a, int cx, int cy) {
    const double dx = a[2] - a[0], dy = a[3] - a[1];
    return std::fabs((cx - a[0]) * dy - (cy - a[1]) * dx) / std::hypot(dx, dy) < kTouch;
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t k = 0; k < lines.size() && !joined; ++k) {
      for (size_t j = 0; j < lines.size() && !joined; ++j) {
        if (j == k) continue;
        auto& a = lines[k];
        const auto& b = lines[j];
        if (!onLine(a, b[0], b[1]) || !onLine(a, b[2], b[3])) continue;
        if (!Touch(a[0], a[1], b[0], b[1]) && !Touch(a[0], a[1], b[2], b[3]) &&
            !Touch(a[2], a[3], b[0], b[1]) && !Touch(a[2], a[3], b[2], b[3]))
          continue;
        common::TakeOverInLine(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
        lines.erase(lines.begin() + long(j));
        joined = true;
      }
    }
  }
  return lines;
}

// Whether roof polygon i lies over the wall line from a to b on both sides of it at u (along
// it, 0 at a), toward a (`before`) or toward b: it covers the wall there, not only meets it with
// its edge along the wall's line (a bay's or a porch's roof against the house's wall).
bool RoofOverBothSides(const ExteriorViewWork& W, int i, double ax, double ay, double bx,
                       double by, double u, bool before) {
  const double length = std::hypot(bx - ax, by - ay);
  const double w = u + (before ? -1 : 1) * kBesideEdge / length;
  const double x = ax + w * (bx - ax), y = ay + w * (by - ay);
  const double nx = -(by - ay) / length * kBesideEdge, ny = (bx - ax) / length * kBesideEdge;
  return RoofPolygonOver(W, i, CInt(x + nx), CInt(y + ny)) &&
         RoofPolygonOver(W, i, CInt(x - nx), CInt(y - ny));
}

// Where the top of the floor's outer walls steps from one roof over them to another along a
// line of its pieces, the house under the higher roof rises on above the lower one (a wing's
// roof under the main roof along the main block's gable wall, a lean-to beside another
// lean-to's top edge), and its outside turns there: an edge from the lower roof up under the
// higher. Where the top on either side is the floor's own (the floor above stands on the wall
// there), the wall runs on flat into the wall above, whose own corner stands where it turns;
// where a lower roof only meets the wall from outside (a bay's or a porch's roof whose top edge
// runs along it), the wall runs on flat above it, the house closed over the roof in its plane.
void TopSteps(const PlanProgram& P, const ExteriorViewWork& W, int f,
              const common::VbArray<int16_t>& S, int n, std::vector<UprightEdge>& out) {
  const double top = FloorHeight(P, f + 1);
  const int roofLimit = P.ViewSettings(1, 5);
  const TopRule rule{
      [&](double x, double y) { return TopSourceAt(P, W, roofLimit, f, top, x, y); },
      [&](int source, double x, double y) { return TopFrom(W, source, top, x, y); }};
  for (const auto& line : PieceLines(S, n)) {
    const double ax = line[0], ay = line[1], bx = line[2], by = line[3];
    for (const double u : RoofEdgesAcross(W, roofLimit, ax, ay, bx, by)) {
      const TopAcross t = TopAcrossAt(ax, ay, bx, by, u, rule);
      if (t.source1 == 0 || t.source2 == 0 || t.source1 == t.source2 ||
          std::abs(t.z1 - t.z2) <= kTouch ||
          !RoofOverBothSides(W, t.source1, ax, ay, bx, by, u, true) ||
          !RoofOverBothSides(W, t.source2, ax, ay, bx, by, u, false))
        continue;
      const int higher = t.z1 < t.z2 ? t.source1 : t.source2;
      const int lower = t.z1 < t.z2 ? t.source2 : t.source1;
      out.push_back({t.x, t.y, CInt(RoofPlaneHeight(W, higher, t.x, t.y) + kCornerUnderRoof),
                     CInt(RoofPlaneHeight(W, lower, t.x, t.y))});
    }
  }
}

}  // namespace

void ExteriorWallSetup(PlanProgram& P, ExteriorViewWork& W) {
  const int roofLimit = P.ViewSettings(1, 5);
  std::vector<UprightEdge> steps;
  for (int f = 1; f <= P.BuildingSettings(9); ++f) {
    common::VbArray<int16_t> segments;
    const int n = P.PlanRoomCount(f);
    segments.ReDim(0, 7, 0, std::max(kFloorPieceRows, n));
    for (int k = 1; k <= n; ++k)
      for (int field = 1; field <= 5; ++field) segments(field, k) = P.PlanRooms(field, f, k);
    BuildFloorWallFaces(P, W, f, segments, n);
    TopSteps(P, W, f, segments, n, steps);
  }
  CloseAboveHouseAbutments(P, W);
  for (int i = 1; i <= P.ViewSettings(1, 1) - 1; ++i) {
    if (common::Mod(P.PlanLines(7, 1, i), 1000) != kCornerEdgeAttribute) continue;
    const int16_t x = P.PlanLines(1, 1, i), y = P.PlanLines(2, 1, i), z1 = P.PlanLines(3, 1, i);
    const int floor = CornerFloor(P, z1);
    const RoofQueryPoint q = RoofOverCorner(P, W, roofLimit, x, y, double(z1), floor);
    if (WallReachesRoof(P, q, z1, floor))
      P.PlanLines(3, 1, i) = CInt(q.result + kCornerUnderRoof);
    // Below a lower roof that meets the corner the walls on either side run on as one flat
    // wall (or lie under that roof): the edge ends on the roof.
    const double across =
        RoofAcrossCorner(W, roofLimit, x, y, P.PlanLines(3, 1, i), P.PlanLines(6, 1, i));
    if (!std::isnan(across)) P.PlanLines(6, 1, i) = CInt(across);
  }
  // The walls' tops' steps join the corner edges, while the segment list has room.
  for (const UprightEdge& e : steps) {
    const int n = P.ViewSettings(1, 1);
    if (n > P.PlanLines.UBound(3)) break;
    const int16_t row[7] = {e.x, e.y, e.top, e.x, e.y, e.foot, kCornerEdgeAttribute};
    for (int field = 1; field <= 7; ++field) P.PlanLines(field, 1, n) = row[field - 1];
    P.ViewSettings(1, 1) = static_cast<int16_t>(n + 1);
  }
}

void BuildFloorWallFaces(PlanProgram& P, ExteriorViewWork& W, int f,
                         common::VbArray<int16_t>& S, int n) {
  const double top = FloorHeight(P, f + 1);
  double bottom = FloorHeight(P, f);
  if (f == 1) {
    bottom = kGroundLine - double(P.BuildingSettings(1)) * 960 / P.ModuleMm;
    if (bottom < kGroundLine) bottom = kGroundLine;
  }
  const int roofLimit = P.ViewSettings(1, 5);

  for (int k = 1; k <= n; ++k) {
    const int kind = S(5, k);
    if (kind == 0) continue;
    if (common::Mod(common::IntDiv(kind, 100), 10) == 3 && common::Mod(kind, 100) != 18) {
      S(5, k) = 0;
      continue;
    }
    RoofQueryPoint q[2] = {{S(1, k), S(2, k), top}, {S(3, k), S(4, k), bottom}};
    RoofHeightAtPoints(W, roofLimit, 2, q);
    S(6, k) = EndTopInside(P, W, roofLimit, f, top, S, k, 1, EndTop(P, q[0], top, f));
    S(7, k) = EndTopInside(P, W, roofLimit, f, top, S, k, 2, EndTop(P, q[1], top, f));
  }

  MergeContinuingPieces(S, n);

  for (int k = 1; k <= n; ++k) {
    if (S(5, k) == 0) continue;
    int16_t t1 = S(6, k), t2 = S(7, k);
    if (t1 == 0 || t2 == 0) t1 = t2 = CInt(top);
    if (P.ViewSettings(1, 2) >= W.FaceRows) continue;
    const int16_t b = CInt(bottom);
    const TopRule rule{
        [&](double x, double y) { return TopSourceAt(P, W, roofLimit, f, top, x, y); },
        [&](int source, double x, double y) { return TopFrom(W, source, top, x, y); }};
    const std::vector<TopCorner> line =
        TopAlong(W, roofLimit, {S(1, k), S(2, k), t1}, {S(3, k), S(4, k), t2}, rule);
    AppendStandingFace(P, W, line, {S(3, k), S(4, k), b}, {S(1, k), S(2, k), b});
  }
}

}  // namespace plan

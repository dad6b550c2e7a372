// Wall outlines of the bird's-eye model: every wall's two long sides at the storey top and on
// the floor line, free ends capped (or, against a door or window, only the jambs), and where
// walls meet, the corner points of the joint with one vertical edge at each.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "common/files/plan_lengths.h"
#include "common/files/plan_tables.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

using common::CInt;

namespace {

constexpr float kPi = 3.14159f;
// Wall ends join only where they meet exactly; a point lies on a wall less than a tenth off.
constexpr double kOnWall = 1;

// The direction of (dx, dy) in [0, 2 Pi), in single precision.
float JointAngle(double dx, double dy) {
  if (dx == 0) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
  float a = static_cast<float>(std::atan(dy / dx));
  if (dx < 0) a = a + kPi;
  if (dx > 0 && dy < 0) a = a + 2 * kPi;
  return a;
}

// Both bounds of a sector turned a half turn, in single precision, kept in [0, 2 Pi).
void TurnSector(float& a1, float& a2) {
  a1 = a1 + kPi;
  if (a1 >= 2 * kPi) a1 = a1 - 2 * kPi;
  a2 = a2 + kPi;
  if (a2 > 2 * kPi) a2 = a2 - 2 * kPi;
}

// Whether a crossing at angle g can be the corner in the sector from angle a1 to a2 (the one
// through angle 0 when `wrapping`). A sector wider than a half turn has its corner opposite the
// narrower one beside it: in that one turned a half turn, which, where the narrower one holds
// the angle Pi, passes through angle 0 and holds the angles from its first bound on round to
// its second.
bool InJointSector(float g, float a1, float a2, bool wrapping) {
  if (!wrapping) {
    if (a1 + kPi == a2) return false;
    if (a1 + kPi < a2) {
      TurnSector(a1, a2);
      if (a2 < a1) std::swap(a1, a2);
    }
    return a1 <= g && g <= a2;
  }
  std::swap(a1, a2);
  if (a1 + kPi == a2) return false;
  if (a1 + kPi > a2) {
    TurnSector(a1, a2);
    return a1 <= a2 ? a1 <= g && g <= a2 : g >= a1 || g <= a2;
  }
  return g < a1 || g > a2;
}

// The crossing of line A (a1, a2) and line B (b1, b2); coincident lines meet at a shared end.
bool IntersectLines(Point2 a1, Point2 a2, Point2 b1, Point2 b2, Point2& x) {
  const double dyA = a2.y - a1.y, dxA = a2.x - a1.x;
  const double dyB = b2.y - b1.y, dxB = b2.x - b1.x;
  const double cA = dyA * a1.x - dxA * a1.y;
  const double cB = dyB * b1.x - dxB * b1.y;
  const double det = dxA * dyB - dyA * dxB;
  const double nx = dxA * cB - dxB * cA;
  const double ny = dyA * cB - dyB * cA;
  if (det != 0) {
    x = {nx / det, ny / det};
    return true;
  }
  if (nx != 0 && ny != 0) return false;
  auto same = [](Point2 p, Point2 q) { return p.x == q.x && p.y == q.y; };
  if (same(a1, b1) || same(a1, b2)) {
    x = a1;
    return true;
  }
  if (same(a2, b1) || same(a2, b2)) {
    x = a2;
    return true;
  }
  return false;
}

Point2 Start(const WallEnds& e) { return {double(e.x1), double(e.y1)}; }
Point2 End(const WallEnds& e) { return {double(e.x2), double(e.y2)}; }

// How far an opening's ends may lie off its wall's line and the opening still stand in the
// wall, as everywhere on the plan: a door clicked a few tenths off straight stands in its wall
// as the straight one does; an inner shoji, 40 beside its sash, stands off it.
constexpr double kOffLine = common::kEdgeTolerance;

// How far q lies across the line through a in the direction (dx, dy); 0 for a direction of no
// length.
double Across(Point2 a, double dx, double dy, Point2 q) {
  const double length = std::hypot(dx, dy);
  return length == 0 ? 0 : std::abs(dx * (q.y - a.y) - dy * (q.x - a.x)) / length;
}

// Whether `piece` runs in the direction of `line`: its ends lie less than kOffLine apart across
// that direction.
bool RunsAlong(const WallEnds& line, const WallEnds& piece) {
  return Across(Start(piece), line.x2 - line.x1, line.y2 - line.y1, End(piece)) < kOffLine;
}

// The point (x, y) taken onto the line of `line` straight across it, made whole; a point on the
// line stays as it is.
void OntoLine(const WallEnds& line, int16_t& x, int16_t& y) {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double off = dx * (y - line.y1) - dy * (x - line.x1);
  if (off == 0) return;
  const double t = ((x - line.x1) * dx + (y - line.y1) * dy) / (dx * dx + dy * dy);
  x = CInt(line.x1 + t * dx);
  y = CInt(line.y1 + t * dy);
}

// Whether two walls from joint j run nearly in one line, straight on or the one along the
// other: not exactly, but the far end of the longer lies less than kOffLine off the shorter's
// line. Their offset lines, so nearly parallel, cross far from the joint if at all: the walls
// meet as walls drawn in one line do, without a corner between them. Two running on exactly
// straight from each other (a wall's pieces meeting at a post) are one line too: the sector's
// test for a half turn, summed in single precision, comes out exact for a wall along an axis
// only, and a slanting wall's pieces took the offset points at their joint for corners, each
// with a storey-high edge down a flat face.
bool NearlyOneLine(Point2 j, const WallEnds& a, const WallEnds& b) {
  const auto far = [&](const WallEnds& e) {
    const Point2 p = (e.x1 != j.x || e.y1 != j.y) ? Start(e) : End(e);
    return Point2{p.x - j.x, p.y - j.y};
  };
  const Point2 u = far(a), v = far(b);
  const double cross = std::abs(u.x * v.y - u.y * v.x);
  if (cross == 0) return u.x * v.x + u.y * v.y < 0;
  return cross < kOffLine * std::min(std::hypot(u.x, u.y), std::hypot(v.x, v.y));
}

// How far from joint j the longer of two walls reaches, its thickness beyond its far end taken
// in: no corner of theirs lies further out.
double Reach(const BirdsEyeModelWork& W, Point2 j, const WallEnds& a, const WallEnds& b) {
  double reach = 0;
  for (const WallEnds& e : {a, b})
    for (const Point2 p : {Start(e), End(e)})
      reach = std::max(reach, std::hypot(p.x - j.x, p.y - j.y));
  return reach + W.DoubleOffset;
}

// The walls starting at P in list order, then those ending there.
void FindJoinedWalls(BirdsEyeModelWork& W, int inHand, Point2 p) {
  for (const common::PointBins* ends : {&W.WallStartBins, &W.WallEndBins}) {
    ends->At(static_cast<int>(p.x), static_cast<int>(p.y), W.Found);
    for (const int k : W.Found) {
      if (k == inHand) continue;
      if (W.ChainCount < kJointChainSize) W.JointChain[++W.ChainCount] = W.WallList[k];
    }
  }
}

// The offset lines of a chain wall: the Q1 points at both ends, and the Q2 points.
void OffsetLines(const BirdsEyeModelWork& W, const WallEnds& e, Point2 (&line1)[2],
                 Point2 (&line2)[2]) {
  OffsetPoints(W, e.x1, e.y1, e.x2, e.y2, Start(e), line1[0], line2[0]);
  OffsetPoints(W, e.x1, e.y1, e.x2, e.y2, End(e), line1[1], line2[1]);
}

void SolveWallJoint(BirdsEyeModelWork& W, Point2 j) {
  const int n = W.ChainCount;
  for (int k = 1; k <= n; ++k) {
    const WallEnds& e = W.JointChain[k];
    const Point2 far = (e.x1 != j.x || e.y1 != j.y) ? Start(e) : End(e);
    W.JointAngles[k] = JointAngle(far.x - j.x, far.y - j.y);
  }
  int c = 1;
  for (int i = 1; i <= n - 1; ++i)
    for (int k = i + 1; k <= n; ++k)
      if (W.JointAngles[i] >= W.JointAngles[k]) {
        std::swap(W.JointChain[i], W.JointChain[k]);
        std::swap(W.JointAngles[i], W.JointAngles[k]);
        if (c == i) c = k;
        else if (c == k) c = i;
      }
  W.JointChain[n + 1] = W.JointChain[1];
  W.JointAngles[n + 1] = W.JointAngles[1];

  W.JointPointCount = 0;
  const int sides[2] = {c, c == 1 ? n : c - 1};
  for (int i : sides) {
    const WallEnds& wa = W.JointChain[i];
    const WallEnds& wb = W.JointChain[i + 1];
    if (NearlyOneLine(j, wa, wb)) continue;
    const double reach = Reach(W, j, wa, wb);
    Point2 a[2][2], b[2][2];
    OffsetLines(W, wa, a[0], a[1]);
    OffsetLines(W, wb, b[0], b[1]);
    for (int la = 0; la < 2; ++la)
      for (int lb = 0; lb < 2; ++lb) {
        Point2 x;
        if (!IntersectLines(a[la][0], a[la][1], b[lb][0], b[lb][1], x)) continue;
        if (std::hypot(x.x - j.x, x.y - j.y) > reach) continue;
        const float g = JointAngle(x.x - j.x, x.y - j.y);
        if (!InJointSector(g, W.JointAngles[i], W.JointAngles[i + 1], i == n)) continue;
        bool known = false;
        for (int q = 0; q < W.JointPointCount; ++q)
          if (W.JointPoints[q].x == x.x && W.JointPoints[q].y == x.y) known = true;
        if (known || W.JointPointCount >= kJointChainSize) continue;
        W.JointPoints[W.JointPointCount++] = {double(CInt(x.x)), double(CInt(x.y))};
      }
  }
}

// Stretches of height at a joint, in picture heights (top < bottom), in order from the top.
using Levels = std::vector<std::pair<double, double>>;

// Joint corners are rounded to whole tenths. A corner's edge runs over the stretches given,
// stored once for its point however many walls' joints find it.
void StoreCorner(BirdsEyeModelWork& W, Point2 c, const Levels& standing) {
  const int64_t key = static_cast<int64_t>(static_cast<uint64_t>(int64_t{CInt(c.x)}) << 32) |
                      static_cast<uint32_t>(CInt(c.y));
  const auto at = std::lower_bound(W.CornerList.begin(), W.CornerList.end(), key);
  if (at != W.CornerList.end() && *at == key) return;
  for (const auto& [top, bottom] : standing) Vertical(W, c, top, bottom);
  W.CornerList.insert(at, key);
}

struct WallInHand {
  WallEnds e;
  bool vertical = false;
  double slope = 0;
  double ox = 0, oy = 0;
};

// The elements with an end at plan point p (less than 20 across x and 30 across y) that run
// along `wall` (RunsAlong), in element order, into `out`.
void OpeningsAlongAt(BirdsEyeModelWork& W, const WallEnds& wall, Point2 p, std::vector<int>& out) {
  const PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
  W.ElementEndBins.Query({px - 19, px + 19, py - 29, py + 29}, out);
  const auto kept = std::remove_if(out.begin(), out.end(), [&](int j) {
    auto f = [&](int n) { return static_cast<double>(P.PlanElements(n, floor, j)); };
    const bool touches = (std::abs(f(1) - p.x) < 20 && std::abs(f(2) - p.y) < 30) ||
                         (std::abs(f(3) - p.x) < 20 && std::abs(f(4) - p.y) < 30);
    return !(touches && RunsAlong(wall, {P.PlanElements(1, floor, j), P.PlanElements(2, floor, j),
                                         P.PlanElements(3, floor, j), P.PlanElements(4, floor, j)}));
  });
  out.erase(kept, out.end());
}

// Whether a post (a column of any kind, not a bay's) stands at plan point p (less than a tenth
// off across x and y).
bool PostAt(BirdsEyeModelWork& W, Point2 p) {
  const PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
  W.ElementEndBins.Query({x - 1, x + 1, y - 1, y + 1}, W.FoundToo);
  for (const int e : W.FoundToo) {
    auto f = [&](int n) { return P.PlanElements(n, floor, e); };
    if (f(5) >= 1 && common::IsColumnKind(f(5) % 100) && !common::IsBayElement(f(5)) &&
        std::abs(f(1) - p.x) < 1 && std::abs(f(2) - p.y) < 1)
      return true;
  }
  return false;
}

// A leg of a joint: the line it runs along from the joint (a wall of the wall list, or a waist
// wall ending there) and the stretches of height where it stands open at the joint.
struct JointLeg {
  WallEnds e;
  Levels open;
};

// The far end of a leg from joint j.
Point2 FarEnd(const WallEnds& e, Point2 j) { return (e.x1 != j.x || e.y1 != j.y) ? Start(e) : End(e); }

// Where the wall of the wall list `wall` stands open at joint j: from the highest head to the
// lowest sill of the doors and windows drawn along it that end at j (less than a tenth off along
// it, less than an opening may lie off its wall's line across it) and lie on its side of j (a
// door ending at a cross from the leg across it, in the same line, opens that leg, not this
// one). An opening over 1750 mm high reaches the floor, as its wall's surround has it (no sill
// line under it).
Levels WallLegOpenAt(BirdsEyeModelWork& W, const WallEnds& wall, Point2 j) {
  const PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const int x = static_cast<int>(std::lround(j.x)), y = static_cast<int>(std::lround(j.y));
  const int off = static_cast<int>(kOffLine);
  W.ElementEndBins.Query({x - off, x + off, y - off, y + off}, W.FoundToo);
  const Point2 far = FarEnd(wall, j);
  const double lx = far.x - j.x, ly = far.y - j.y, length = std::hypot(lx, ly);
  if (length == 0) return {};
  const auto atJ = [&](double px, double py) { return common::EndAtJoint(j.x, j.y, px, py, j.x, j.y, far.x, far.y); };
  double top = kFloorLine, bottom = W.StoreyTop;
  for (const int e : W.FoundToo) {
    auto f = [&](int n) { return P.PlanElements(n, floor, e); };
    const int kind = f(5) % 100;
    if (kind != 2 && kind != 4 && kind != 5 && kind != 6 && kind != 7 && kind != 11) continue;
    if (f(5) < 1 || common::IsBayElement(f(5))) continue;
    Point2 other;
    if (atJ(f(1), f(2))) other = {double(f(3)), double(f(4))};
    else if (atJ(f(3), f(4))) other = {double(f(1)), double(f(2))};
    else continue;
    if (!RunsAlong(wall, {f(1), f(2), f(3), f(4)})) continue;
    if ((other.x - j.x) * (far.x - j.x) + (other.y - j.y) * (far.y - j.y) <= 0) continue;
    double head = 0, sill = 0;
    int h1 = 0, h2 = 0;
    OpeningHeightsOf(P, f(7), f(8), head, sill, h1, h2);
    if (h1 > 1750) sill = kFloorLine;
    top = std::min(top, head);
    bottom = std::max(bottom, std::min(sill, kFloorLine));
  }
  if (top >= bottom) return {};
  return {{top, bottom}};
}

// The waist walls (not a bay's) with an end at joint j (common::EndAtJoint, along their own
// line, as an opening's end stands at a joint): legs standing from the floor to the counter's
// top, open above it.
void WaistWallLegsAt(BirdsEyeModelWork& W, Point2 j, std::vector<JointLeg>& legs) {
  const PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const int x = static_cast<int>(std::lround(j.x)), y = static_cast<int>(std::lround(j.y));
  const int off = static_cast<int>(kOffLine);
  W.ElementEndBins.Query({x - off, x + off, y - off, y + off}, W.FoundToo);
  for (const int i : W.FoundToo) {
    auto f = [&](int n) { return P.PlanElements(n, floor, i); };
    if (f(5) < 1 || f(5) % 100 != common::kWaistWall || common::IsBayElement(f(5))) continue;
    if (f(1) == f(3) && f(2) == f(4)) continue;
    const bool atStart = common::EndAtJoint(j.x, j.y, f(1), f(2), f(1), f(2), f(3), f(4));
    const bool atEnd = !atStart && common::EndAtJoint(j.x, j.y, f(3), f(4), f(1), f(2), f(3), f(4));
    if (!atStart && !atEnd) continue;
    // The leg runs from the joint itself, as the walls meeting there do.
    const WallEnds leg = atStart ? WallEnds{int16_t(j.x), int16_t(j.y), f(3), f(4)}
                                 : WallEnds{f(1), f(2), int16_t(j.x), int16_t(j.y)};
    legs.push_back({leg, {{W.StoreyTop, kWaistWallTop}}});
  }
}

// Whether walls meeting at joint j turn there: two of them do not run on in one line.
bool ChainTurns(Point2 j, const std::vector<WallEnds>& walls) {
  for (size_t a = 0; a < walls.size(); ++a)
    for (size_t b = a + 1; b < walls.size(); ++b)
      if (!NearlyOneLine(j, walls[a], walls[b])) return true;
  return false;
}

// The corners of the legs given at joint j: those their joints find, sector by sector all
// round, or for one leg alone the corners of its end run through j to the far side of the
// joint (half the doubled offset beyond j, where the other legs' far faces stand).
std::vector<Point2> CornersOfLegs(BirdsEyeModelWork& W, Point2 j, const std::vector<WallEnds>& legs) {
  std::vector<Point2> out;
  if (legs.empty()) return out;
  if (legs.size() == 1) {
    const WallEnds& e = legs[0];
    const Point2 far = FarEnd(e, j);
    const double dx = j.x - far.x, dy = j.y - far.y, length = std::hypot(dx, dy);
    if (length == 0) return out;
    const Point2 through = {double(CInt(j.x + W.w * dx / length)), double(CInt(j.y + W.w * dy / length))};
    Point2 q1, q2;
    OffsetPoints(W, e.x1, e.y1, e.x2, e.y2, through, q1, q2);
    return {q1, q2};
  }
  const int n = static_cast<int>(std::min(legs.size(), size_t(kJointChainSize)));
  for (int k = 0; k < n; ++k) {
    W.ChainCount = n;
    W.JointChain[1] = legs[size_t(k)];
    for (int m = 0, slot = 2; m < n; ++m)
      if (m != k) W.JointChain[slot++] = legs[size_t(m)];
    SolveWallJoint(W, j);
    for (int q = 0; q < W.JointPointCount; ++q) {
      const Point2 c = W.JointPoints[q];
      if (std::none_of(out.begin(), out.end(), [&](Point2 o) { return o.x == c.x && o.y == c.y; }))
        out.push_back(c);
    }
  }
  return out;
}

// The corners of the legs `standing` at joint j in a band of height where the legs `open` are
// open. Where one open leg runs in line with a standing one (a door or window on one leg of a
// T's top, ending at the T), the standing leg runs on through the joint to the opening's jamb,
// half the doubled offset beyond j, as it runs through a joint it stands at alone: the other
// standing legs meet it there as at a T, whatever their angle, and its end stands square on the
// jamb. (Taken as a corner of the standing legs alone, a stem meeting the top at a slant made a
// corner on the top's far face inside the opening, where the slanting face's line crosses it.)
// A corner of the T that is one of the end's own (a leg square to the top, its face running on
// into the jamb's) is no edge.
std::vector<Point2> CornersInBand(BirdsEyeModelWork& W, Point2 j, const std::vector<WallEnds>& standing,
                                  const std::vector<WallEnds>& open) {
  const WallEnds *opening = nullptr, *through = nullptr;
  int inLine = 0;
  for (const WallEnds& o : open)
    for (const WallEnds& s : standing)
      if (NearlyOneLine(j, o, s)) {
        opening = &o;
        through = &s;
        ++inLine;
      }
  if (inLine != 1 || standing.size() < 2) return CornersOfLegs(W, j, standing);
  std::vector<WallEnds> legs = standing;
  legs.push_back(*opening);
  const std::vector<Point2> joint = CornersOfLegs(W, j, legs);
  const std::vector<Point2> end = CornersOfLegs(W, j, {*through});
  const auto in = [](const std::vector<Point2>& points, Point2 p) {
    return std::any_of(points.begin(), points.end(), [&](Point2 o) { return o.x == p.x && o.y == p.y; });
  };
  std::vector<Point2> out;
  for (const Point2& c : joint)
    if (!in(end, c)) out.push_back(c);
  for (const Point2& c : end)
    if (!in(joint, c)) out.push_back(c);
  return out;
}

// The upright edges of a joint: each corner point and the stretches of height it stands over.
// Where every wall meeting at the joint stands from the floor to the storey's top (no door or
// window ends there on its side, or a post stands there: its edges run the whole storey between
// the openings) and no waist wall meets it, its corners stand whole (`whole`). Else the joint's
// height is taken in bands between the heads and sills of the openings ending there and the
// counter's top of a waist wall ending there, and in each band the corners are those of the legs
// standing in it: of all of them, of some (a door on one leg of a T opens that leg only: the
// others meet as a corner of their own), of one alone (it runs through the joint to the far side
// of the others, its end's edges there), or none (the joint is open through). So a corner where
// only the legs beside it stand (below a window's sill beside a door, a waist wall's leg above
// its top) shows the end of the standing leg, not the corner of the two.
struct JointEdges {
  bool whole = true;
  // The corners and where they stand, in the order found.
  std::vector<std::pair<Point2, Levels>> corners;
  // Whether the first leg (the wall in hand) stands alone at the storey's top, on the floor.
  bool aloneAtTop = false, aloneOnFloor = false;
  // The corners of the walls of the wall list meeting there, all standing.
  std::vector<Point2> chainCorners;

  Levels At(Point2 c, double storeyTop) const {
    if (whole) return {{storeyTop, kFloorLine}};
    for (const auto& [p, levels] : corners)
      if (p.x == c.x && p.y == c.y) return levels;
    return {};
  }
};

// The edges of joint j of the walls `chain` (the wall in hand first, as the joint's chain holds
// them before it is solved). Leaves the chain as it found it.
JointEdges EdgesOfJoint(BirdsEyeModelWork& W, Point2 j, const std::vector<WallEnds>& chain) {
  JointEdges out;
  std::vector<JointLeg> legs;
  const bool post = PostAt(W, j);
  for (const WallEnds& e : chain) legs.push_back({e, post ? Levels{} : WallLegOpenAt(W, e, j)});
  // A waist wall ending there is a leg of its own where the walls turn there (a corner, a T, a
  // cross) or one wall ends there without a post. Where the walls run on in one line (a wall's
  // pieces meeting at a post, or where a wall drawn under a part wall meets them), the waist
  // wall stands against their side, its end's edges its own; where one wall meets a post, the
  // wall ends at the post's far face and the waist wall against the post.
  if (chain.size() >= 2 ? ChainTurns(j, chain) : !post) WaistWallLegsAt(W, j, legs);
  const bool anyOpen =
      std::any_of(legs.begin(), legs.end(), [](const JointLeg& l) { return !l.open.empty(); });
  // Legs all in one line (a wall's pieces meeting where something the wall list leaves out
  // meets them) make no corner at any height: an opening ending there is one in the wall's
  // middle, its sides its frame's.
  std::vector<WallEnds> lines;
  for (const JointLeg& l : legs) lines.push_back(l.e);
  if (!anyOpen || !ChainTurns(j, lines)) return out;
  out.whole = false;
  std::vector<double> cuts{W.StoreyTop, kFloorLine};
  for (const JointLeg& l : legs)
    for (const auto& [top, bottom] : l.open) cuts.insert(cuts.end(), {top, bottom});
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double from = cuts[k], to = cuts[k + 1];
    if (from < W.StoreyTop || to > kFloorLine) continue;
    const double mid = (from + to) / 2;
    std::vector<WallEnds> standing, open;
    bool first = false;
    for (size_t l = 0; l < legs.size(); ++l) {
      const bool isOpen = std::any_of(legs[l].open.begin(), legs[l].open.end(),
                                      [&](const auto& o) { return o.first < mid && mid < o.second; });
      if (isOpen) {
        open.push_back(legs[l].e);
        continue;
      }
      standing.push_back(legs[l].e);
      if (l == 0) first = true;
    }
    const bool alone = first && standing.size() == 1;
    if (from == W.StoreyTop) out.aloneAtTop = alone;
    if (to == kFloorLine) out.aloneOnFloor = alone;
    for (const Point2& c : CornersInBand(W, j, standing, open)) {
      auto at = std::find_if(out.corners.begin(), out.corners.end(),
                             [&](const auto& e) { return e.first.x == c.x && e.first.y == c.y; });
      if (at == out.corners.end()) {
        out.corners.push_back({c, {}});
        at = out.corners.end() - 1;
      }
      Levels& levels = at->second;
      if (!levels.empty() && levels.back().second == from) levels.back().second = to;
      else levels.push_back({from, to});
    }
  }
  out.chainCorners = CornersOfLegs(W, j, chain);
  W.ChainCount = static_cast<int>(chain.size());
  for (size_t k = 0; k < chain.size(); ++k) W.JointChain[k + 1] = chain[k];
  return out;
}

// Whether a waist wall ends at joint j out of the line of the wall `wall` ending there: the
// joint's corners change with its height.
bool WaistWallAcrossAt(BirdsEyeModelWork& W, const WallEnds& wall, Point2 j) {
  std::vector<JointLeg> legs;
  WaistWallLegsAt(W, j, legs);
  return std::any_of(legs.begin(), legs.end(), [&](const JointLeg& l) { return !RunsAlong(wall, l.e); });
}

void WallEndCap(BirdsEyeModelWork& W, const WallInHand& wall, Point2 p, Point2 q1, Point2 q2) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  int found = 0;
  // A post at the end stands the storey's height: the wall ends at its far face, whatever opening
  // ends against it (the other legs of the corner open under a hanging wall, across a bay's mouth
  // or missing).
  const bool post = PostAt(W, p);
  const bool across = WallMeetsAcrossAt(W, Start(wall.e), End(wall.e), p);
  OpeningsAlongAt(W, wall.e, p, W.Found);
  for (const int j : W.Found) {
    const int k = P.PlanElements(5, floor, j) % 100;
    if (!post && (k == 2 || k == 4 || k == 5 || k == 6 || k == 7 || k == 11 || k == 12)) {
      found = j;
      break;
    }
  }
  // Whether the opening stands in the wall up to its end at a corner or a T, where a hanging or
  // waist wall or a bay's mouth meets the end out of its line: its far end from p lies on the
  // wall's side of p. (At a free end the wall ends against the opening, beyond it or under it
  // to its end, and shows its jambs.)
  bool within = false;
  if (found != 0 && across) {
    const auto f = [&](int n) { return double(P.PlanElements(n, floor, found)); };
    const Point2 far = std::hypot(f(1) - p.x, f(2) - p.y) > std::hypot(f(3) - p.x, f(4) - p.y)
                           ? Point2{f(1), f(2)} : Point2{f(3), f(4)};
    const Point2 other = (wall.e.x1 == p.x && wall.e.y1 == p.y) ? End(wall.e) : Start(wall.e);
    within = (far.x - p.x) * (other.x - p.x) + (far.y - p.y) * (other.y - p.y) > 0;
  }
  if (found == 0) {
    // Standing on a waist wall flush with its faces, the end rises from the counter's top.
    for (const int j : W.Found)
      if (P.PlanElements(5, floor, j) % 100 == 18 &&
          !common::IsBayElement(P.PlanElements(5, floor, j))) {
        Flat(W, q1, q2, W.StoreyTop);
        Vertical(W, q1, W.StoreyTop, kWaistWallTop);
        Vertical(W, q2, W.StoreyTop, kWaistWallTop);
        return;
      }
    Flat(W, q1, q2, W.StoreyTop);
    Flat(W, q1, q2, kFloorLine);
    Vertical(W, q1, W.StoreyTop, kFloorLine);
    Vertical(W, q2, W.StoreyTop, kFloorLine);
    return;
  }
  // The wall ends against the opening, or a hanging or waist wall or a bay's mouth runs on in
  // line beyond the end: the opening's jambs stand at the end, from its head down.
  const bool partWallBeyond = std::any_of(W.Found.begin(), W.Found.end(), [&](int j) {
    const int k = P.PlanElements(5, floor, j) % 100;
    return k == common::kWaistWall || (k == common::kHangingWall && !common::IsBayElement(P.PlanElements(5, floor, j)));
  });
  if (!within || partWallBeyond) {
    double h1 = std::abs(P.PlanElements(7, floor, found));
    double h2 = std::abs(P.PlanElements(8, floor, found));
    if (h1 == 0) h1 = h2 = 1800;
    const double head = -CInt(h2 * 960 / P.ModuleMm);
    const double low = h1 > 1750 ? 0 : head + CInt(h1 * 960 / P.ModuleMm);
    if (h1 > 1750) Flat(W, q1, q2, kFloorLine);
    Vertical(W, q1, kFloorLine + head, kFloorLine + low);
    Vertical(W, q2, kFloorLine + head, kFloorLine + low);
    return;
  }
  // The opening stands in the wall up to its end, at a corner or a T whose other legs open
  // there (a passage, a bay's mouth): the wall over it (and under a window) ends there, its
  // end's edges from the storey's top down to the opening's head and from its sill (an opening
  // over 1750 mm high has none) to the floor.
  double head = 0, sill = 0;
  int h1 = 0, h2 = 0;
  OpeningHeightsOf(P, P.PlanElements(7, floor, found), P.PlanElements(8, floor, found), head, sill, h1, h2);
  if (h1 > 1750) sill = kFloorLine;
  Flat(W, q1, q2, W.StoreyTop);
  Vertical(W, q1, W.StoreyTop, head);
  Vertical(W, q2, W.StoreyTop, head);
  if (sill < kFloorLine) {
    Flat(W, q1, q2, kFloorLine);
    Vertical(W, q1, sill, kFloorLine);
    Vertical(W, q2, sill, kFloorLine);
  }
}

// Whether plan point p lies along wall o: between its ends (as exactly as wall ends join) and
// less than `across` off its line (kOffLine: as an opening's end stands in its wall).
bool AlongWall(const WallEnds& o, Point2 p, double across = kOffLine) {
  if (p.x < std::min(o.x1, o.x2) - across || p.x > std::max(o.x1, o.x2) + across ||
      p.y < std::min(o.y1, o.y2) - across || p.y > std::max(o.y1, o.y2) + across)
    return false;
  const double dx = o.x2 - o.x1, dy = o.y2 - o.y1, length = std::hypot(dx, dy);
  const double along = ((p.x - o.x1) * dx + (p.y - o.y1) * dy) / length;
  return along > -kOnWall && along < length + kOnWall && Across(Start(o), dx, dy, p) < across;
}

// The walls of the wall list that may pass less than `across` from plan point p (their boxes
// meet p's grown so far), ascending, into W.NearWalls.
const std::vector<int>& WallsNear(BirdsEyeModelWork& W, Point2 p, double across) {
  const int reach = static_cast<int>(std::ceil(across)) + 1;
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  W.WallBins.Query({x - reach, x + 1 + reach, y - reach, y + 1 + reach}, W.NearWalls);
  return W.NearWalls;
}

// Whether plan point p lies along a wall other than `index` that runs along wall `e`: a wall
// drawn along another a little off its line (one carried over an opening drawn off straight)
// lies on it as one drawn on its line does.
bool OnWallInLine(BirdsEyeModelWork& W, int index, const WallEnds& e, Point2 p) {
  for (const int k : WallsNear(W, p, kOffLine)) {
    const WallEnds& o = W.WallList[k];
    if (k != index && RunsAlong(e, o) && AlongWall(o, p)) return true;
  }
  return false;
}

// Which side of the wall's centre line p lies on: 1 or -1, 0 on the line.
int SideOfWall(const WallEnds& e, Point2 p) {
  const double c = double(e.x2 - e.x1) * (p.y - e.y1) - double(e.y2 - e.y1) * (p.x - e.x1);
  return (c > 0) - (c < 0);
}

// The two corners of one wall end: from the joint when walls meet there, else the capped end
// pushed out by t. `sign` is -1 at the start and +1 at the end.
void WallEnd(BirdsEyeModelWork& W, int index, const WallInHand& wall, Point2 p, int sign,
             Point2& c1, Point2& c2) {
  const WallEnds& e = wall.e;
  W.ChainCount = 1;
  W.JointChain[1] = e;
  FindJoinedWalls(W, index, p);
  if (W.ChainCount >= 2) {
    const std::vector<WallEnds> chain(W.JointChain + 1, W.JointChain + 1 + W.ChainCount);
    const JointEdges edges = EdgesOfJoint(W, p, chain);
    SolveWallJoint(W, p);
    for (int k = 0; k < W.JointPointCount; ++k)
      StoreCorner(W, W.JointPoints[k], edges.At(W.JointPoints[k], W.StoreyTop));
    // The corners only some of the legs make (a leg's end where it stands alone, a corner of
    // two where the third is open).
    for (const auto& [c, levels] : edges.corners)
      if (std::none_of(edges.chainCorners.begin(), edges.chainCorners.end(),
                       [&](Point2 o) { return o.x == c.x && o.y == c.y; }))
        StoreCorner(W, c, levels);
    Point2 q1, q2;
    if (W.JointPointCount == 2) {
      c1 = W.JointPoints[0];
      c2 = W.JointPoints[1];
    } else if (W.JointPointCount == 0) {
      OffsetPoints(W, e.x1, e.y1, e.x2, e.y2, p, c1, c2);
    } else {
      c1 = W.JointPoints[0];
      OffsetPoints(W, e.x1, e.y1, e.x2, e.y2, p, q1, q2);
      // The other corner lies across the wall from the one found: the offset point on the
      // other side of the wall's centre line. (Where a slanting wall meets two walls in line at
      // their shared end, each of those finds only its corner on the slanting wall's side, which
      // may stand straight across from Q1, on Q2; and a corner made whole on a wall not at 45
      // degrees lies off the line through Q1 at the wall's slope, whichever side it is on.)
      c2 = SideOfWall(e, c1) == SideOfWall(e, q1) ? q2 : q1;
    }
    return;
  }
  // An end lying on another wall in line runs on in that wall: no cap, the sides end there.
  if (OnWallInLine(W, index, wall.e, p)) {
    OffsetPoints(W, e.x1, e.y1, e.x2, e.y2, p, c1, c2);
    return;
  }
  // A waist wall meeting the end out of its line makes a corner with it up to its top; above,
  // the wall's end stands alone, through to the waist wall's far face.
  if (!PostAt(W, p) && WaistWallAcrossAt(W, e, p)) {
    const JointEdges edges = EdgesOfJoint(W, p, {e});
    const std::vector<Point2> end = CornersOfLegs(W, p, {e});
    c1 = end[0];
    c2 = end[1];
    for (const auto& [c, levels] : edges.corners) StoreCorner(W, c, levels);
    if (edges.aloneAtTop) Flat(W, c1, c2, W.StoreyTop);
    if (edges.aloneOnFloor) Flat(W, c1, c2, kFloorLine);
    return;
  }
  const Point2 pushed = {double(CInt(p.x + sign * wall.ox)), double(CInt(p.y + sign * wall.oy))};
  OffsetPoints(W, e.x1, e.y1, e.x2, e.y2, pushed, c1, c2);
  WallEndCap(W, wall, p, c1, c2);
}

void StoreWallSides(BirdsEyeModelWork& W, const WallInHand& wall, Point2 s1, Point2 s2,
                    Point2 e1, Point2 e2) {
  const auto same = [](Point2 p, Point2 q) { return p.x == q.x && p.y == q.y; };
  for (const Point2& a : {s1, s2}) {
    Point2 partner;
    if (wall.vertical && (a.x == e1.x || a.x == e2.x)) {
      partner = a.x == e1.x ? e1 : e2;
    } else if (!wall.vertical && a.x != e1.x && a.x != e2.x) {
      const double d1 = Divide(e1.y - a.y, e1.x - a.x);
      const double d2 = Divide(e2.y - a.y, e2.x - a.x);
      partner = std::abs(d1 - wall.slope) < std::abs(d2 - wall.slope) ? e1 : e2;
    } else if (same(a, e1) || same(a, e2)) {
      // A piece no longer than the joint at its other end reaches into it (beside a T): the
      // joint's corner is this corner itself, and the side on this face has no length.
      partner = same(a, e1) ? e1 : e2;
    } else {
      // An end corner straight across the wall from this one gives no slope to compare, and a
      // plumb wall's end corners may lie a tenth off its start corners' lines (a joint's corner
      // made whole where the offset lines cross, a free end's from the offset itself): the side
      // runs along this corner's face, to the end corner on the same side of the centre line.
      const int side = SideOfWall(wall.e, a);
      partner = SideOfWall(wall.e, e1) == side && SideOfWall(wall.e, e2) != side ? e1 : e2;
    }
    Flat(W, a, partner, W.StoreyTop);
    Flat(W, a, partner, kFloorLine);
  }
}

// Where another wall's end lies on a wall between its ends at an angle (a T), the wall is
// taken in two there, as a wall drawn module by module meets the other: the joint then gives all
// three their corners, instead of the end standing into the wall being capped across it (on
// its far face). Exactly on the wall, as wall ends join; the pieces keep the wall's place.
void SplitWallsAtTees(BirdsEyeModelWork& W) {
  common::PointBins ends;
  for (int k = 1; k <= W.WallCount; ++k) {
    ends.Add(k, W.WallList[k].x1, W.WallList[k].y1);
    ends.Add(k, W.WallList[k].x2, W.WallList[k].y2);
  }
  ends.Build();
  std::vector<WallEnds> pieces;
  std::vector<std::pair<double, Point2>> cuts;
  for (int k = 1; k <= W.WallCount; ++k) {
    const WallEnds& e = W.WallList[k];
    const int64_t dx = e.x2 - e.x1, dy = e.y2 - e.y1;
    cuts.clear();
    ends.Query({std::min(e.x1, e.x2), std::max(e.x1, e.x2), std::min(e.y1, e.y2),
                std::max(e.y1, e.y2)},
               W.Found);
    for (const int j : W.Found) {
      const WallEnds& o = W.WallList[j];
      if (j == k || (o.x2 - o.x1) * dy == (o.y2 - o.y1) * dx) continue;
      for (const Point2 p : {Start(o), End(o)}) {
        if ((int64_t(p.x) - e.x1) * dy != (int64_t(p.y) - e.y1) * dx) continue;
        const double t = ((p.x - e.x1) * dx + (p.y - e.y1) * dy) / double(dx * dx + dy * dy);
        if (t > 0 && t < 1) cuts.emplace_back(t, p);
      }
    }
    std::sort(cuts.begin(), cuts.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    Point2 from = Start(e);
    for (const auto& [t, p] : cuts) {
      if (p.x == from.x && p.y == from.y) continue;
      pieces.push_back({int16_t(from.x), int16_t(from.y), int16_t(p.x), int16_t(p.y)});
      from = p;
    }
    pieces.push_back({int16_t(from.x), int16_t(from.y), e.x2, e.y2});
  }
  // Pieces the list has no room for would leave walls out of the view: the walls then stay
  // whole, their Ts capped as before.
  if (pieces.size() > size_t(kWallListSize)) return;
  W.WallCount = int(pieces.size());
  for (int k = 1; k <= W.WallCount; ++k) W.WallList[k] = pieces[size_t(k - 1)];
}

// A floor with more wall pieces than the wall list holds keeps the least of them by their
// lines (lesser end first, then the other; either way drawn), in that order: the same walls
// however the floor was listed. A floor whose pieces fit keeps them all as the walk found them.
void KeepWhatTheWallListHolds(std::vector<WallEnds>& pieces) {
  if (pieces.size() <= size_t(kWallListSize)) return;
  const auto line = [](const WallEnds& e) {
    const std::pair<int16_t, int16_t> a{e.x1, e.y1}, b{e.x2, e.y2};
    return std::make_tuple(std::min(a, b), std::max(a, b), a);
  };
  std::stable_sort(pieces.begin(), pieces.end(),
                   [&](const WallEnds& a, const WallEnds& b) { return line(a) < line(b); });
  pieces.resize(size_t(kWallListSize));
}

// The walls whose outlines the model draws: each run of the house's walls (not a bay's, whose
// parts are drawn as its frame) taken on over the doors and windows standing in it, each drawn
// into its wall, and open under a hanging wall and over a waist wall (the bay's across its
// mouth too). Towards a free end of a run the wall reaches as far as a wall, a hanging wall or
// a waist wall is drawn: a door or window drawn on beyond the wall's end, with nothing beyond it,
// ends the wall, which shows its jambs there; one between the wall's end and a hanging or waist
// wall further on stands in the wall, which runs on over it to that wall, as it does drawn whole
// up to there. An end where a hanging or waist wall or a bay's mouth meets the run out of its
// line is no free end: a corner or a T as where a wall meets it, which the wall reaches over the
// doors and windows up to it, however it was drawn. Each piece runs the way the wall under it
// was drawn.
void CollectWallOutlines(BirdsEyeModelWork& W, const std::vector<common::WallRun>& runs) {
  const PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const auto& E = P.PlanElements;
  W.WallCount = 0;
  std::vector<WallEnds> pieces;
  // The hanging and waist walls and the bays' mouths, each as its line, by their ends.
  std::vector<WallEnds> partWalls;
  std::vector<std::pair<int64_t, size_t>> partWallEnds;
  const auto endKey = [](int16_t x, int16_t y) { return int64_t{x} * 65536 + y; };
  for (int i = 1; i < P.PlanElementCount(1, floor); ++i) {
    const int16_t word = E(5, floor, i);
    if (word < 1) continue;
    const int kind = word % 100;
    if (kind == common::kWaistWall || (kind == common::kHangingWall && !common::IsBayElement(word))) {
      const WallEnds o{E(1, floor, i), E(2, floor, i), E(3, floor, i), E(4, floor, i)};
      partWallEnds.push_back({endKey(o.x1, o.y1), partWalls.size()});
      partWallEnds.push_back({endKey(o.x2, o.y2), partWalls.size()});
      partWalls.push_back(o);
    }
  }
  std::sort(partWallEnds.begin(), partWallEnds.end());
  for (const common::WallRun& run : runs) {
    if (run.bay || !run.CarriesWall()) continue;
    const double length = run.Length();
    const double ux = (double(run.x2) - run.x1) / length, uy = (double(run.y2) - run.y1) / length;
    const auto along = [&](int x, int y) { return (x - run.x1) * ux + (y - run.y1) * uy; };
    // A hanging or waist wall or a bay's mouth ending at an end of the run out of its line meets
    // it there at a corner or a T, as a wall does.
    const WallEnds line{run.x1, run.y1, run.x2, run.y2};
    const auto partWallAcross = [&](int16_t x, int16_t y) {
      const int64_t key = endKey(x, y);
      for (auto at = std::lower_bound(partWallEnds.begin(), partWallEnds.end(),
                                      std::pair<int64_t, size_t>{key, 0});
           at != partWallEnds.end() && at->first == key; ++at)
        if (!RunsAlong(line, partWalls[at->second])) return true;
      return false;
    };
    const bool jointAtStart = run.jointAtStart || partWallAcross(run.x1, run.y1);
    const bool jointAtEnd = run.jointAtEnd || partWallAcross(run.x2, run.y2);
    // How far the drawn walls and part walls reach towards each free end, and the plan points
    // there.
    common::RunOpening before{0, 0, 0, run.x1, run.y1, run.x1, run.y1};
    common::RunOpening beyond{0, length, length, run.x2, run.y2, run.x2, run.y2};
    if (!jointAtStart) before.to = length;
    if (!jointAtEnd) beyond.from = 0;
    for (const int w : run.members) {
      if (common::IsWallOpeningKind(E(5, floor, w) % 100)) continue;
      for (const int end : {1, 3}) {
        const int16_t x = E(end, floor, w), y = E(end + 1, floor, w);
        const double t = along(x, y);
        if (!jointAtStart && t < before.to) before.to = t, before.toX = x, before.toY = y;
        if (!jointAtEnd && t > beyond.from) beyond.from = t, beyond.fromX = x, beyond.fromY = y;
      }
    }
    common::WallRun open = run;
    open.openings.clear();
    for (const common::RunOpening& o : {before, beyond})
      if (o.to > o.from) open.openings.push_back(o);
    for (const common::RunOpening& o : run.openings)
      if (!common::IsWallOpeningKind(E(5, floor, o.element) % 100) ||
          common::IsBayElement(E(5, floor, o.element)))
        open.openings.push_back(o);
    std::stable_sort(open.openings.begin(), open.openings.end(),
                     [](const common::RunOpening& a, const common::RunOpening& b) { return a.from < b.from; });
    for (common::RunPiece p : common::WallPieces(E, floor, open)) {
      // The view's walls are those of kind word 1 (field 5 modulo 1000).
      if (p.wall != 0 && E(5, floor, p.wall) % 1000 != 1) continue;
      if (p.wall != 0) {
        // The wall keeps its line: a door or window drawn a little off it, at whose end the
        // piece ends, stands where it would stand drawn straight.
        const WallEnds drawn{E(1, floor, p.wall), E(2, floor, p.wall), E(3, floor, p.wall),
                             E(4, floor, p.wall)};
        OntoLine(drawn, p.x1, p.y1);
        OntoLine(drawn, p.x2, p.y2);
        if (double(drawn.x2 - drawn.x1) * (p.x2 - p.x1) + double(drawn.y2 - drawn.y1) * (p.y2 - p.y1) < 0) {
          std::swap(p.x1, p.x2);
          std::swap(p.y1, p.y2);
        }
      }
      pieces.push_back({p.x1, p.y1, p.x2, p.y2});
    }
  }
  KeepWhatTheWallListHolds(pieces);
  for (const WallEnds& e : pieces) W.WallList[++W.WallCount] = e;
}

// A waist wall drawn a little off the line of the wall it stands in (both its ends less than an
// opening may lie off the line, in its direction, along it) stands in the wall as one drawn on
// the line does: its ends are taken onto the line straight across, made whole. Of several such
// walls the longest, of two the lesser by its ends, whichever way drawn. In E, the build's copy.
void TakeWaistWallsOntoTheirWalls(common::VbArray<int16_t>& E, int floor, int count) {
  const auto key = [&](int w) {
    const std::pair<int16_t, int16_t> a{E(1, floor, w), E(2, floor, w)}, b{E(3, floor, w), E(4, floor, w)};
    return std::make_tuple(-std::hypot(double(b.first - a.first), double(b.second - a.second)),
                           std::min(a, b), std::max(a, b));
  };
  // The walls, read once with their boxes: only the waist walls' ends change below.
  struct Wall {
    int w;
    WallEnds o;
    common::BinBox box;
  };
  std::vector<Wall> walls;
  for (int w = 1; w < count; ++w) {
    const int16_t ww = E(5, floor, w);
    if (ww < 1 || ww % 100 != common::kWall || common::IsBayElement(ww)) continue;
    const WallEnds o{E(1, floor, w), E(2, floor, w), E(3, floor, w), E(4, floor, w)};
    if (o.x1 != o.x2 || o.y1 != o.y2)
      walls.push_back({w, o, {std::min(o.x1, o.x2), std::max(o.x1, o.x2), std::min(o.y1, o.y2),
                              std::max(o.y1, o.y2)}});
  }
  for (int i = 1; i < count; ++i) {
    const int16_t word = E(5, floor, i);
    if (word < 1 || word % 100 != common::kWaistWall || common::IsBayElement(word)) continue;
    const WallEnds waist{E(1, floor, i), E(2, floor, i), E(3, floor, i), E(4, floor, i)};
    if (waist.x1 == waist.x2 && waist.y1 == waist.y2) continue;
    // A wall the waist wall stands in has a point of the waist wall within kOffLine across its
    // line and within kOnWall past its ends: their boxes, that far apart at most, meet first.
    constexpr int kReach = static_cast<int>(kOffLine + kOnWall) + 1;
    const common::BinBox reach{std::min(waist.x1, waist.x2) - kReach, std::max(waist.x1, waist.x2) + kReach,
                               std::min(waist.y1, waist.y2) - kReach, std::max(waist.y1, waist.y2) + kReach};
    int wall = 0;
    for (const Wall& candidate : walls) {
      if (!candidate.box.Meets(reach)) continue;
      const int w = candidate.w;
      const WallEnds& o = candidate.o;
      if (!RunsAlong(waist, o)) continue;
      const double dx = o.x2 - o.x1, dy = o.y2 - o.y1, length = std::hypot(dx, dy);
      const auto along = [&](Point2 p) { return ((p.x - o.x1) * dx + (p.y - o.y1) * dy) / length; };
      const double t1 = along(Start(waist)), t2 = along(End(waist));
      if (Across(Start(o), dx, dy, Start(waist)) >= kOffLine || Across(Start(o), dx, dy, End(waist)) >= kOffLine ||
          std::max(t1, t2) <= -kOnWall || std::min(t1, t2) >= length + kOnWall)
        continue;
      if (wall == 0 || key(w) < key(wall)) wall = w;
    }
    if (wall == 0) continue;
    const WallEnds line{E(1, floor, wall), E(2, floor, wall), E(3, floor, wall), E(4, floor, wall)};
    for (const int end : {1, 3}) {
      int16_t x = E(end, floor, i), y = E(end + 1, floor, i);
      OntoLine(line, x, y);
      E(end, floor, i) = x;
      E(end + 1, floor, i) = y;
    }
  }
}

}  // namespace

void TakeWallsAtTheirOpenings(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  W.PlanCopy.emplace(P, P.BirdsEye.ModelPlanCopy);
  TakeWaistWallsOntoTheirWalls(P.PlanElements, floor, P.PlanElementCount(1, floor));
  // The floor's runs, read once: the wall list's outlines and the copy's pieces are both made
  // of them.
  const std::vector<common::WallRun> runs = common::FloorWallRuns(
      P, P.PlanElements, floor, P.PlanElementCount(1, floor), common::WallOpenings::kFittingsAndPartWalls);
  CollectWallOutlines(W, runs);
  W.PlanCopy->TakeWallsInPieces(floor, common::WallOpenings::kFittingsAndPartWalls, runs);
}

void TakeOntoItsWall(BirdsEyeModelWork& W) {
  if (!common::IsWallOpeningKind(W.Kind)) return;
  const Point2 a = {double(W.ex1), double(W.ey1)}, b = {double(W.ex2), double(W.ey2)};
  for (const int k : WallsNear(W, a, kOffLine)) {
    const WallEnds& wall = W.WallList[k];
    if (!AlongWall(wall, a) || !AlongWall(wall, b)) continue;
    OntoLine(wall, W.ex1, W.ey1);
    OntoLine(wall, W.ex2, W.ey2);
    return;
  }
}

bool WithinAWall(BirdsEyeModelWork& W, Point2 p) {
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  W.WallBins.Query({x - 1, x + 2, y - 1, y + 2}, W.Found);
  for (const int k : W.Found)
    if (AlongWall(W.WallList[k], p, kOnWall)) return true;
  return false;
}

bool WallEndsInLineAt(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p) {
  const WallEnds line{int16_t(std::lround(a.x)), int16_t(std::lround(a.y)),
                      int16_t(std::lround(b.x)), int16_t(std::lround(b.y))};
  for (const int k : WallsNear(W, p, 1)) {
    const WallEnds& o = W.WallList[k];
    if (!RunsAlong(line, o) || Across(a, b.x - a.x, b.y - a.y, Start(o)) >= kOffLine) continue;
    for (const Point2 q : {Start(o), End(o)})
      if (std::abs(q.x - p.x) <= 1 && std::abs(q.y - p.y) <= 1) return true;
  }
  return false;
}

namespace {

// Whether a wall of the wall list that does not run along the line from a to b has an end at
// plan point p (exactly, as walls join).
bool WallEndAcrossAt(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p) {
  const WallEnds line{int16_t(std::lround(a.x)), int16_t(std::lround(a.y)),
                      int16_t(std::lround(b.x)), int16_t(std::lround(b.y))};
  if (p.x != std::floor(p.x) || p.y != std::floor(p.y)) return false;
  for (const common::PointBins* ends : {&W.WallStartBins, &W.WallEndBins}) {
    ends->At(static_cast<int>(p.x), static_cast<int>(p.y), W.Found);
    for (const int k : W.Found)
      if (!RunsAlong(line, W.WallList[k])) return true;
  }
  return false;
}

}  // namespace

bool WallMeetsAcrossAt(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p) {
  if (WallEndAcrossAt(W, a, b, p)) return true;
  if (p.x != std::floor(p.x) || p.y != std::floor(p.y)) return false;
  // A hanging or waist wall or a bay's mouth ending there out of the line: the corner's far
  // faces stand there as a wall's do, where the part wall stands and in line with it where not.
  const PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const WallEnds line{int16_t(std::lround(a.x)), int16_t(std::lround(a.y)),
                      int16_t(std::lround(b.x)), int16_t(std::lround(b.y))};
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  W.ElementEndBins.Query({x, x, y, y}, W.FoundToo);
  for (const int i : W.FoundToo) {
    auto f = [&](int n) { return P.PlanElements(n, floor, i); };
    const int kind = f(5) % 100;
    if (f(5) < 1 || !(kind == common::kWaistWall || (kind == common::kHangingWall && !common::IsBayElement(f(5)))))
      continue;
    if (!((f(1) == x && f(2) == y) || (f(3) == x && f(4) == y))) continue;
    if (!RunsAlong(line, {f(1), f(2), f(3), f(4)})) return true;
  }
  return false;
}

bool ReachesThroughAt(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p, double z) {
  if (p.x != std::floor(p.x) || p.y != std::floor(p.y) || PostAt(W, p)) return false;
  const WallEnds line{int16_t(std::lround(a.x)), int16_t(std::lround(a.y)),
                      int16_t(std::lround(b.x)), int16_t(std::lround(b.y))};
  std::vector<JointLeg> legs;
  for (const common::PointBins* ends : {&W.WallStartBins, &W.WallEndBins}) {
    ends->At(static_cast<int>(p.x), static_cast<int>(p.y), W.Found);
    for (const int k : W.Found) legs.push_back({W.WallList[k], {}});
  }
  for (JointLeg& leg : legs) leg.open = WallLegOpenAt(W, leg.e, p);
  WaistWallLegsAt(W, p, legs);
  // Only what the wall list and the waist walls stand there: a hanging wall or a bay's mouth
  // meeting p keeps the end as it is.
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  W.ElementEndBins.Query({x, x, y, y}, W.FoundToo);
  for (const int i : W.FoundToo) {
    const int16_t word = W.P.PlanElements(5, W.P.CurrentFloor, i);
    if (word >= 1 && (word % 100 == common::kHangingWall || common::IsBayElement(word))) return false;
  }
  // A wall or counter running on in the line beyond p: the end stands against it (a T's top),
  // no through; a wall of the wall list passing p counts however the list was cut there.
  const Point2 other = (p.x == a.x && p.y == a.y) ? b : a;
  const double length = std::hypot(other.x - p.x, other.y - p.y);
  const auto beyond = [&](Point2 q) {
    return ((q.x - p.x) * (other.x - p.x) + (q.y - p.y) * (other.y - p.y)) / length < -kOnWall;
  };
  const std::vector<int> near = WallsNear(W, p, kOffLine);
  for (const int k : near) {
    const WallEnds& o = W.WallList[k];
    if (RunsAlong(line, o) && AlongWall(o, p) && (beyond(Start(o)) || beyond(End(o)))) return false;
  }
  bool across = false;
  for (const JointLeg& leg : legs) {
    if (RunsAlong(line, leg.e)) {
      const Point2 far = FarEnd(leg.e, p);
      if ((far.x - p.x) * (other.x - p.x) + (far.y - p.y) * (other.y - p.y) < 0) return false;
      continue;
    }
    across = true;
    for (const double level : {z - 0.5, z + 0.5})
      if (std::none_of(leg.open.begin(), leg.open.end(),
                       [&](const auto& o) { return o.first < level && level < o.second; }))
        return false;
  }
  return across;
}

void ThroughPoints(const BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p, Point2& q1, Point2& q2) {
  const Point2 other = (p.x == a.x && p.y == a.y) ? b : a;
  const double dx = p.x - other.x, dy = p.y - other.y, length = std::hypot(dx, dy);
  const Point2 through = {double(CInt(p.x + W.w * dx / length)), double(CInt(p.y + W.w * dy / length))};
  OffsetPoints(W, a.x, a.y, b.x, b.y, through, q1, q2);
}

bool WaistWallEndInJoint(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p) {
  if (p.x != std::floor(p.x) || p.y != std::floor(p.y)) return false;
  std::vector<WallEnds> walls;
  for (const common::PointBins* ends : {&W.WallStartBins, &W.WallEndBins}) {
    ends->At(static_cast<int>(p.x), static_cast<int>(p.y), W.Found);
    for (const int k : W.Found) walls.push_back(W.WallList[k]);
  }
  if (walls.size() >= 2) return ChainTurns(p, walls);
  return walls.size() == 1 && WallEndAcrossAt(W, a, b, p) && !PostAt(W, p);
}

bool LiesAlongWall(BirdsEyeModelWork& W, Point2 a, Point2 b) {
  for (const int k : WallsNear(W, a, kOffLine))
    if (AlongWall(W.WallList[k], a) && AlongWall(W.WallList[k], b)) return true;
  return false;
}

void WallOutlines(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  SplitWallsAtTees(W);
  W.WallStartBins.Clear();
  W.WallEndBins.Clear();
  W.WallBins.Clear();
  for (int k = 1; k <= W.WallCount; ++k) {
    const WallEnds& e = W.WallList[k];
    W.WallStartBins.Add(k, e.x1, e.y1);
    W.WallEndBins.Add(k, e.x2, e.y2);
    W.WallBins.Add(k, {std::min(e.x1, e.x2) - 1, std::max(e.x1, e.x2) + 1,
                       std::min(e.y1, e.y2) - 1, std::max(e.y1, e.y2) + 1});
  }
  W.WallStartBins.Build();
  W.WallEndBins.Build();
  W.WallBins.Build();
  W.T = common::Int(96.0 / P.ModuleMm * P.BuildingSettings(8) * 10);
  W.t = W.T / 1.5;
  W.DoubleOffset = CInt(2 * W.t);
  // Every offset point, at a joint or a free end, whichever wall was drawn first, lies half the
  // doubled offset off its wall's line.
  W.w = W.DoubleOffset / 2.0;
  W.CornerList.clear();

  for (int index = 1; index <= W.WallCount; ++index) {
    WallInHand wall;
    wall.e = W.WallList[index];
    const double dx = wall.e.x2 - wall.e.x1, dy = wall.e.y2 - wall.e.y1;
    wall.vertical = dx == 0;
    if (!wall.vertical) wall.slope = dy / dx;
    const double len = std::sqrt(dx * dx + dy * dy);
    wall.ox = W.t * dx / len;
    wall.oy = W.t * dy / len;
    Point2 s1, s2, e1, e2;
    WallEnd(W, index, wall, Start(wall.e), -1, s1, s2);
    WallEnd(W, index, wall, End(wall.e), +1, e1, e2);
    StoreWallSides(W, wall, s1, s2, e1, e2);
  }
}

}  // namespace birds_eye
}  // namespace plan

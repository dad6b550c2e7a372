#pragma once
// An independent check of the exterior perspective's hidden lines, by ray casting on a closed
// house the test builds itself: the roof faces as the roof plan stores them, the outer walls of
// every floor closed from their foot up to the roof over them (or up to the floor's top where
// the floor above stands on them), the ground floor's porches as the blocks they stand on, and
// any closing faces a house needs besides (a small gable of a hip-and-gable roof). Nothing of
// the model under test goes into that house.
//
// A point of the picture lies on a model line; the line's two ends are known in space, so the
// point's place in space is known, and a ray from the eye to it either meets a face of the
// closed house on the way or not. The pass is judged by its result alone:
//   - a drawn piece whose points the closed house hides over more than one pixel is drawn
//     from behind;
//   - a model line whose points the closed house leaves in sight, over more than one pixel,
//     with no drawn piece over them, is dropped.
//
// Tolerances, in model tenths (960 to a module: one tenth is about 1.9 mm), stated once here:
//   - a face met less than kOnSurface before the point is the surface the point lies on, not a
//     face in front of it (lines on a wall's centre line, boards a few tenths off the roof);
//   - a point on a roof face (within kOnRoof of its plane, kNearEdge inside its outline) lies
//     on the roof's top: from an eye under the roof's plane the roof's own thickness, which
//     faces lack, would hide it, while a face never hides a line it lies on; such points count
//     neither way (a point on the roof's outline, a ridge or an eaves, is the roof's edge, seen
//     from either side);
//   - a face seen within kGrazing (its sine) of edge-on neither surely hides nor surely shows
//     what lies along the ray;
//   - a face met within kNearEdge of its outline is neither sure to hide nor sure not to (the
//     ray grazes its edge); such points count neither way;
//   - a ray that passes under an eaves or verge line within kBoardDepth of it passes where the
//     model's boards hang (a fascia 40 deep, a verge board 60 deep across its slope), and one
//     that runs under a roof's overhang (outside the walls) within kBoardDepth of the roof runs
//     where the soffits close it; the closed house leaves both out: such points count neither
//     way either.
// On the picture (tenths of a canvas unit): a drawn piece within kCovered of a point covers it.
//
// Tile lines are held to their roof faces besides: tiles are seen from above only, so a point of
// a tile line is in sight where no face of the closed house hides it and the eye stands above
// the plane of a roof face the point lies on (more than kOnRoof above it, the point kNearEdge
// inside the face's outline); a drawn tile line is wrong where the house hides it or where the
// eye stands under every roof face the point lies on.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plan/perspective/exterior_view_work.h"
#include "plan/shell/program.h"
#include "tests/support/sight_runs.h"

namespace closed_house {

constexpr double kOnSurface = 20;
constexpr double kNearEdge = 4;
constexpr double kBoardDepth = 80;
constexpr double kOnRoof = 5;
constexpr double kGrazing = 0.02;
constexpr double kCovered = 3;

using sight::Point3;

struct PlanPoint {
  double x = 0, y = 0;
};

// Distance from p to the segment a-b.
inline double DistanceToSegment(Point3 p, Point3 a, Point3 b) {
  const Point3 ab = b - a;
  const double len2 = Dot(ab, ab);
  double t = len2 > 0 ? Dot(p - a, ab) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return sight::Length(p - (a + t * ab));
}

// Whether a plan point lies in a plan polygon or within `slack` of its outline.
inline bool InPlanPolygon(const std::vector<PlanPoint>& poly, double x, double y, double slack) {
  bool inside = false;
  const size_t n = poly.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const PlanPoint a = poly[j], b = poly[i];
    const Point3 p{x, y, 0}, pa{a.x, a.y, 0}, pb{b.x, b.y, 0};
    if (DistanceToSegment(p, pa, pb) <= slack) return true;
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// A flat face of the closed house: its corners in model coordinates (x, y in tenths, z a
// height value: 6150 is the ground and smaller is higher).
struct Face {
  std::vector<Point3> corners;
  Point3 normal{};
  double offset = 0;  // normal · p for the points of the face
  int floor = 0;      // a roof face's floor, from the roof plan

  void Close() {
    // Newell's normal: every corner takes part, the face need not start with a convex corner.
    normal = {};
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point3 a = corners[i], b = corners[(i + 1) % corners.size()];
      normal.x += (a.y - b.y) * (a.z + b.z);
      normal.y += (a.z - b.z) * (a.x + b.x);
      normal.z += (a.x - b.x) * (a.y + b.y);
    }
    const double len = sight::Length(normal);
    if (len > 0) normal = (1 / len) * normal;
    offset = Dot(normal, corners[0]);
    plan.clear();
    lo = hi = corners[0];
    for (const Point3& c : corners) {
      plan.push_back({c.x, c.y});
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
  }

  // The plan outline (for a roof face) and the corners' box, set by Close.
  std::vector<PlanPoint> plan;
  Point3 lo{}, hi{};
  const std::vector<PlanPoint>& Plan() const { return plan; }
  // Whether a plan point lies within the box of the corners, give or take `slack`.
  bool InPlanBox(double x, double y, double slack) const {
    return x >= lo.x - slack && x <= hi.x + slack && y >= lo.y - slack && y <= hi.y + slack;
  }
  // The height value of the face's plane over a plan point (the face must not be vertical).
  double HeightAt(double x, double y) const {
    return (offset - normal.x * x - normal.y * y) / normal.z;
  }
  // Whether point h (in the face's plane) lies within the outline, and how far from it.
  bool Contains(Point3 h, double& edgeDistance) const {
    // Dropping the normal's largest axis keeps the outline's shape on the plane.
    const double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    auto u = [&](Point3 p) { return ax >= ay && ax >= az ? p.y : p.x; };
    auto v = [&](Point3 p) { return az >= ax && az >= ay ? p.y : p.z; };
    bool inside = false;
    edgeDistance = 1e30;
    const size_t n = corners.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Point3 a = corners[j], b = corners[i];
      edgeDistance = std::min(edgeDistance, DistanceToSegment(h, a, b));
      if ((v(a) > v(h)) != (v(b) > v(h)) &&
          u(h) < (u(b) - u(a)) * (v(h) - v(a)) / (v(b) - v(a)) + u(a))
        inside = !inside;
    }
    return inside;
  }
};

// What a ray from the eye tells of a point.
enum class Sight { kHidden, kSeen, kUnsure };

// The floors, roof and walls of one authored house, closed.
class House {
 public:
  // Roof faces chained from the roof plan's lines as they stand in P.RoofLines (before the
  // model build releases them), one face per roof face number, with its floor (units digit of
  // field 8). `outlines` are the outer walls' plan outlines of floors 1 .. n (tenths).
  House(const plan::PlanProgram& P, std::vector<std::vector<PlanPoint>> outlines)
      : outlines_(std::move(outlines)) {
    const int lines = P.RoofCounts(1, 1, 1) - 1;
    const int faces = P.RoofCounts(1, 1, 3) - 1;
    for (int k = 1; k <= faces; ++k) {
      std::vector<std::array<Point3, 2>> edges;
      int floor = 0;
      for (int i = 1; i <= lines; ++i) {
        if (P.RoofLines(1, 7, i) / 100 != k) continue;
        auto end = [&](int f) {
          return Point3{double(P.RoofLines(1, f, i)), double(P.RoofLines(1, f + 1, i)),
                        double(P.RoofLines(1, f + 2, i))};
        };
        edges.push_back({end(1), end(4)});
        floor = P.RoofLines(1, 8, i) % 10;
        const int kind = P.RoofLines(1, 7, i) % 100;
        if (kind == 1 || kind == 2) boardEdges_.push_back({end(1), end(4)});
      }
      if (edges.size() < 3) continue;
      Face face;
      face.floor = floor;
      face.corners.push_back(edges[0][0]);
      Point3 at = edges[0][1];
      std::vector<bool> used(edges.size(), false);
      used[0] = true;
      for (size_t step = 1; step < edges.size(); ++step) {
        face.corners.push_back(at);
        for (size_t e = 0; e < edges.size(); ++e) {
          if (used[e]) continue;
          auto same = [](Point3 a, Point3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
          if (same(edges[e][0], at)) {
            at = edges[e][1];
          } else if (same(edges[e][1], at)) {
            at = edges[e][0];
          } else {
            continue;
          }
          used[e] = true;
          break;
        }
      }
      face.Close();
      roofs_.push_back(face);
    }
    const int floors = P.BuildingSettings(9);
    auto level = [&](int setting) {
      return 6150 - double(P.BuildingSettings(setting) + P.BuildingSettings(1)) * 960 /
                        P.ModuleMm;
    };
    top_.assign(floors + 2, 0);
    bottom_.assign(floors + 2, 0);
    level_.assign(floors + 2, 0);
    for (int f = 1; f <= floors; ++f) {
      top_[f] = level(f + 1);
      bottom_[f] = f == 1 ? 6150.0 : level(f);
      level_[f] = f == 1 ? 6150 - double(P.BuildingSettings(1)) * 960 / P.ModuleMm : level(f);
    }
    AddPorches(P);
    SetBoardDepth(kBoardDepth);
  }

  // The depth under a roof face, outside the walls, within which a ray runs where the model's
  // boards and soffits close the overhang (kBoardDepth unless set): a check of lines that lie
  // on the soffits' inner edge under the roof sets it to less than their depth.
  void SetBoardDepth(double depth) {
    boardDepth_ = depth;
    boards_.clear();
    for (const auto& [a, b] : boardEdges_) {
      Face band;
      band.corners = {a, b, {b.x, b.y, b.z + depth}, {a.x, a.y, a.z + depth}};
      band.Close();
      boards_.push_back(band);
    }
  }

  // The house as built: the outer walls' plan outlines of floors 1 .. n (floor f at index f - 1),
  // each floor's foot and top (height values; the walls of floor f run from Bottom(f) up to
  // Top(f) where the floor above stands on them, else up to the roof over them), the roof faces.
  const std::vector<std::vector<PlanPoint>>& Outlines() const { return outlines_; }
  // The ground floor's plan as the foundation's level line runs along it: its outline and the
  // corners of its verandas (AddVerandaParapets), which stand on the ground floor's level.
  std::vector<PlanPoint> GroundPlan() const {
    std::vector<PlanPoint> out = outlines_.empty() ? std::vector<PlanPoint>{} : outlines_[0];
    out.insert(out.end(), groundVerandas_.begin(), groundVerandas_.end());
    return out;
  }
  double Bottom(int floor) const { return bottom_[size_t(floor)]; }
  // The level of floor `floor`'s floor: the ground floor's over its foundation, an upper floor's
  // its walls' foot.
  double Level(int floor) const { return level_[size_t(floor)]; }
  double Top(int floor) const { return top_[size_t(floor)]; }
  const std::vector<Face>& Roofs() const { return roofs_; }

  // A closing face the house needs besides its roof and walls.
  void AddFace(std::vector<Point3> corners) {
    Face f;
    f.corners = std::move(corners);
    f.Close();
    extra_.push_back(f);
  }

  // Each veranda (a room of code 18 as the plan stores it, two opposite corners or three corners)
  // closed by the parapet the views stand round it: a face along each of its sides from 1.1
  // half-modules above its floor's level (528 tenths) down to the foot of the floor's walls, the
  // ground under the ground floor.
  void AddVerandaParapets(const plan::PlanProgram& P) {
    constexpr int kVeranda = 18;
    const auto& R = P.PlanRooms;
    for (int f = 1; f <= int(outlines_.size()) && f <= R.UBound(2); ++f) {
      const double top = level_[size_t(f)] - 528, foot = bottom_[size_t(f)];
      for (int r = 1; r < P.PlanRoomCount(f); ++r) {
        if (R(5, f, r) != kVeranda) continue;
        auto at = [&](int fx, int fy) {
          return PlanPoint{double(R(fx, f, r)), double(R(fy, f, r))};
        };
        const std::vector<PlanPoint> outline =
            R(8, f, r) < 1000 ? std::vector<PlanPoint>{at(1, 2), at(3, 2), at(3, 4), at(1, 4)}
                              : std::vector<PlanPoint>{at(1, 2), at(3, 4), at(6, 7)};
        for (size_t k = 0; k < outline.size(); ++k) {
          const PlanPoint a = outline[k], b = outline[(k + 1) % outline.size()];
          AddFace({{a.x, a.y, top}, {b.x, b.y, top}, {b.x, b.y, foot}, {a.x, a.y, foot}});
          if (f == 1) groundVerandas_.push_back(a);
        }
      }
    }
  }

  // The lowest roof face of floor `floor` or above over a plan point (the largest height
  // value), or nothing (NaN).
  double RoofOver(double x, double y, int floor) const {
    return RoofPlaneOver(x, y, x, y, floor);
  }

  // The plane of that roof face over plan point (ox, oy), carried to plan point (x, y): where
  // two roofs meet on a line, the height on it of the roof standing on one side of it.
  double RoofPlaneOver(double ox, double oy, double x, double y, int floor) const {
    const Face* lowest = nullptr;
    double z = 0;
    for (const Face& r : roofs_) {
      if (r.floor < floor || std::fabs(r.normal.z) < 1e-9) continue;
      if (!r.InPlanBox(ox, oy, 1) || !InPlanPolygon(r.Plan(), ox, oy, 1)) continue;
      const double h = r.HeightAt(ox, oy);
      if (lowest == nullptr || h > z) {
        lowest = &r;
        z = h;
      }
    }
    return lowest == nullptr ? std::nan("") : lowest->HeightAt(x, y);
  }

  // Where the outer wall of `floor` ends at the top over a plan point on it: the floor's top
  // under the floor above, else the roof over it. A roof whose outline only passes along the wall
  // there (a porch's or a wing's roof against it) tops the wall only where no roof lies over it.
  double WallTop(double x, double y, int floor) const {
    if (floor < int(outlines_.size()) && InPlanPolygon(outlines_[size_t(floor)], x, y, 1))
      return top_[size_t(floor)];
    const Face* lowest = nullptr;
    double z = 0;
    for (const Face& r : roofs_) {
      if (r.floor < floor || std::fabs(r.normal.z) < 1e-9) continue;
      if (!r.InPlanBox(x, y, 1) || !InPlanPolygon(r.Plan(), x, y, 0)) continue;
      double edge = 1e30;
      const auto& plan = r.Plan();
      for (size_t i = 0, j = plan.size() - 1; i < plan.size(); j = i++)
        edge = std::min(edge, DistanceToSegment({x, y, 0}, {plan[j].x, plan[j].y, 0},
                                                {plan[i].x, plan[i].y, 0}));
      if (edge <= 1) continue;
      const double h = r.HeightAt(x, y);
      if (lowest == nullptr || h > z) lowest = &r, z = h;
    }
    if (lowest != nullptr) return z;
    const double roof = RoofOver(x, y, floor);
    return std::isnan(roof) ? top_[size_t(floor)] : roof;
  }

  // Whether a point lies within the walls of a floor, between its foot and its top.
  bool Inside(Point3 p) const {
    for (size_t floor = 1; floor <= outlines_.size(); ++floor)
      if (InPlanPolygon(outlines_[floor - 1], p.x, p.y, 0) && p.z <= bottom_[floor] &&
          p.z >= WallTop(p.x, p.y, int(floor)))
        return true;
    return false;
  }

  // Whether the ray from e along d (up to the point, less the last kOnSurface) runs under roof
  // face f within kBoardDepth of it, outside the walls: under its overhang.
  bool UnderOverhang(const Face& f, Point3 e, Point3 d) const {
    if (std::fabs(f.normal.z) < 1e-9) return false;
    // Heights grow downward: under the roof is a larger height value than the roof's there.
    auto below = [&](double t) {
      const Point3 p = e + t * d;
      return p.z - f.HeightAt(p.x, p.y);
    };
    const double length = sight::Length(d), last = 1 - kOnSurface / length;
    if (last <= 0) return false;
    // Where the ray is within the slab under the face: below(t) is linear in t.
    const double b0 = below(0), b1 = below(1);
    double lo = 0, hi = last;
    auto clip = [&](double level, bool above) {  // keep t with below(t) >= level (or <=)
      if (b1 == b0) {
        if ((b0 >= level) != above) hi = -1;
        return;
      }
      const double t = (level - b0) / (b1 - b0);
      const bool rising = b1 > b0;
      if (rising == above) lo = std::max(lo, t); else hi = std::min(hi, t);
    };
    clip(0, true);
    clip(boardDepth_, false);
    if (lo >= hi) return false;
    for (double t : {lo, (lo + hi) / 2, hi}) {
      const Point3 p = e + t * d;
      if (!f.InPlanBox(p.x, p.y, 0) || !InPlanPolygon(f.Plan(), p.x, p.y, 0)) continue;
      if (!Inside(p)) return true;
    }
    return false;
  }

  // Whether eye e sees the top of the roof at point q, which lies on the roof (a tile line's
  // point): kSeen when it stands above the plane of a roof face q lies on, kHidden when it stands
  // under every one, kUnsure near a face's outline or plane, or off the roof.
  Sight TopOfRoof(Point3 e, Point3 q) const {
    bool under = false, unsure = false;
    for (const Face& f : roofs_) {
      if (std::fabs(f.normal.z) < 1e-9 || std::fabs(Dot(f.normal, q) - f.offset) > kOnRoof)
        continue;
      double edge = 0;
      if (!f.Contains(q, edge) && edge > kNearEdge) continue;
      const double up = f.normal.z < 0 ? 1 : -1;  // smaller heights are higher
      const double eyeAbove = up * (Dot(f.normal, e) - f.offset);
      if (edge < kNearEdge || std::fabs(eyeAbove) <= kOnRoof) {
        unsure = true;
      } else if (eyeAbove > 0) {
        return Sight::kSeen;
      } else {
        under = true;
      }
    }
    return under && !unsure ? Sight::kHidden : Sight::kUnsure;
  }

  // Whether the closed house hides model point q from eye e.
  Sight Look(Point3 e, Point3 q) const {
    const Point3 d = q - e;
    const double length = sight::Length(d);
    bool unsure = false;
    auto weigh = [&](double t, bool inside, double edge) {
      if (t <= 0 || t >= 1) return false;
      const double ahead = (1 - t) * length;
      if (inside && edge >= kNearEdge && ahead >= kOnSurface) return true;
      if ((inside || edge < kNearEdge) && ahead >= kOnSurface / 4) unsure = true;
      return false;
    };
    auto meetFace = [&](const Face& f) {
      const double denominator = Dot(f.normal, d);
      if (std::fabs(denominator) < kGrazing * length) {
        // Along the face, edge-on: it covers no more than a line of the picture.
        const double t = (f.offset - Dot(f.normal, e)) / denominator;
        double edge = 0;
        if (t > 0 && t < 1 && f.Contains(e + t * d, edge)) unsure = true;
        return false;
      }
      const double t = (f.offset - Dot(f.normal, e)) / denominator;
      if (t <= 0 || t >= 1 || (1 - t) * length < kOnSurface / 4) return false;
      const Point3 h = e + t * d;
      if (h.x < f.lo.x - kNearEdge || h.x > f.hi.x + kNearEdge || h.y < f.lo.y - kNearEdge ||
          h.y > f.hi.y + kNearEdge || h.z < f.lo.z - kNearEdge || h.z > f.hi.z + kNearEdge)
        return false;
      double edge = 0;
      const bool inside = f.Contains(h, edge);
      return weigh(t, inside, edge);
    };
    for (const Face& f : roofs_) {
      // A point on the roof's top, seen from under the roof's plane.
      const double up = f.normal.z < 0 ? 1 : -1;  // smaller heights are higher
      const double above = up * (Dot(f.normal, q) - f.offset);
      const double eyeAbove = up * (Dot(f.normal, e) - f.offset);
      double edge = 0;
      if (std::fabs(above) <= kOnRoof && eyeAbove < 0 && f.Contains(q, edge) && edge >= kNearEdge)
        unsure = true;
      if (meetFace(f)) return Sight::kHidden;
      if (UnderOverhang(f, e, d)) unsure = true;
    }
    for (const Face& f : extra_)
      if (meetFace(f)) return Sight::kHidden;
    // A board only ever makes a point unsure.
    for (const Face& f : boards_)
      if (meetFace(f)) unsure = true;
    for (size_t floor = 1; floor < outlines_.size() + 1; ++floor) {
      const auto& outline = outlines_[floor - 1];
      for (size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        const double ux = b.x - a.x, uy = b.y - a.y, len = std::hypot(ux, uy);
        const double nx = -uy / len, ny = ux / len;
        const double denominator = nx * d.x + ny * d.y;
        if (std::fabs(denominator) < 1e-12) continue;
        const double t = (nx * (a.x - e.x) + ny * (a.y - e.y)) / denominator;
        if (t <= 0 || t >= 1 || (1 - t) * length < kOnSurface / 4) continue;
        const Point3 h = e + t * d;
        const double along = ((h.x - a.x) * ux + (h.y - a.y) * uy) / len;
        if (along < -kNearEdge || along > len + kNearEdge) continue;
        const double wallTop = WallTop(h.x, h.y, int(floor));
        const double foot = bottom_[floor];
        const bool inside = along > 0 && along < len && h.z > wallTop && h.z < foot;
        // How far the point lies from the wall's outline: in it, from the nearest side; off it,
        // from the wall (a point above a lower wall's top, on the line of its end, is no nearer
        // the wall than its height above the top).
        const double outX = std::max({0.0, -along, along - len});
        const double outZ = std::max({0.0, wallTop - h.z, h.z - foot});
        const double edge = inside ? std::min({std::fabs(along), std::fabs(len - along),
                                               std::fabs(h.z - wallTop), std::fabs(foot - h.z)})
                                   : std::hypot(outX, outZ);
        if (weigh(t, inside, edge)) return Sight::kHidden;
      }
    }
    return unsure ? Sight::kUnsure : Sight::kSeen;
  }

 private:
  // Each porch of the ground floor (a room of code 6 as the plan stores it: two opposite
  // corners, or three corners where its eighth field holds 1000 or more) is a solid step: its
  // floor 100 tenths above the ground over the room's outline, closed down to the ground along
  // that outline. Where the porch lies against the house its sides stand in the walls' planes;
  // what lies at the foot of those walls, or of the step's own sides turned away, is inside the
  // step or behind it.
  void AddPorches(const plan::PlanProgram& P) {
    constexpr int kPorch = 6;
    constexpr double kGround = 6150, kPorchFloor = kGround - 100;
    const auto& R = P.PlanRooms;
    for (int r = 1; r < P.PlanRoomCount(1); ++r) {
      if (R(5, 1, r) != kPorch) continue;
      // The corner of x in field fx and y in field fy.
      auto at = [&](int fx, int fy) {
        return PlanPoint{double(R(fx, 1, r)), double(R(fy, 1, r))};
      };
      const std::vector<PlanPoint> outline =
          R(8, 1, r) < 1000 ? std::vector<PlanPoint>{at(1, 2), at(3, 2), at(3, 4), at(1, 4)}
                            : std::vector<PlanPoint>{at(1, 2), at(3, 4), at(6, 7)};
      std::vector<Point3> floor;
      for (size_t k = 0; k < outline.size(); ++k) {
        const PlanPoint a = outline[k], b = outline[(k + 1) % outline.size()];
        floor.push_back({a.x, a.y, kPorchFloor});
        AddFace({{a.x, a.y, kPorchFloor}, {b.x, b.y, kPorchFloor}, {b.x, b.y, kGround},
                 {a.x, a.y, kGround}});
      }
      AddFace(floor);
    }
  }

  std::vector<Face> roofs_, extra_, boards_;
  std::vector<std::vector<PlanPoint>> outlines_;  // floor f at index f - 1
  std::vector<PlanPoint> groundVerandas_;          // the ground floor's verandas' corners
  std::vector<double> top_, bottom_, level_;
  std::vector<std::array<Point3, 2>> boardEdges_;  // the eaves and verge lines
  double boardDepth_ = kBoardDepth;
};

// The camera of the view's last projection: the eye, and the exact (unrounded) central
// projection onto the picture, from the transform the projection left.
struct Camera {
  double c = 1, s = 0, ox = 0, oy = 0, ex = 0, ey = 0, plane = 0, eh = 0, shift = 0;
  Point3 eye;

  static Camera Of(const plan::ExteriorViewTransform& v) {
    Camera k;
    k.c = v.ViewCos, k.s = v.ViewSin, k.ox = v.ViewOffsetX, k.oy = v.ViewOffsetY;
    k.ex = v.EyeX, k.ey = v.EyeY, k.plane = v.PicturePlaneY, k.eh = v.EyeHeight;
    k.shift = v.HeightShift;
    // The eye turned back onto the plan.
    const double dx = k.ex - k.ox, dy = k.ey - k.oy;
    k.eye = {dx * k.c + dy * k.s, -dx * k.s + dy * k.c, 6150 - k.eh};
    return k;
  }
  // Turned coordinates (xr, yr) and height h of a model point.
  void Turn(Point3 p, double& xr, double& yr, double& h) const {
    xr = p.x * c - p.y * s + ox;
    yr = p.x * s + p.y * c + oy;
    h = 6150 - p.z;
  }
  void Project(Point3 p, double& px, double& pz) const {
    double xr, yr, h;
    Turn(p, xr, yr, h);
    const double r = (plane - ey) / (yr - ey);
    px = (xr - ex) * r + ex;
    pz = (h - eh) * r + eh + shift;
  }
  // The parameter t of the point of model segment a-b that projects onto picture point
  // (px, pz), solved on the picture axis along which the segment runs further.
  double ParameterOf(Point3 a, Point3 b, double px, double pz) const {
    double xa, ya, ha, xb, yb, hb;
    Turn(a, xa, ya, ha);
    Turn(b, xb, yb, hb);
    double pax, paz, pbx, pbz;
    Project(a, pax, paz);
    Project(b, pbx, pbz);
    const double k = plane - ey;
    double numerator, denominator;
    if (std::fabs(pbx - pax) >= std::fabs(pbz - paz)) {
      const double q = px - ex;
      numerator = (xa - ex) * k - q * (ya - ey);
      denominator = q * (yb - ya) - (xb - xa) * k;
    } else {
      const double q = pz - shift - eh;
      numerator = (ha - eh) * k - q * (ya - ey);
      denominator = q * (yb - ya) - (hb - ha) * k;
    }
    return denominator == 0 ? 0 : std::clamp(numerator / denominator, 0.0, 1.0);
  }
};

// A picture segment (x1, z1)-(x2, z2).
struct Stroke {
  double x1, z1, x2, z2;
  double Length() const { return std::hypot(x2 - x1, z2 - z1); }
};

inline double DistanceToStroke(double px, double pz, const Stroke& s) {
  return DistanceToSegment({px, pz, 0}, {s.x1, s.z1, 0}, {s.x2, s.z2, 0});
}

struct Finding {
  std::string what;  // "behind" or "dropped"
  Stroke where;      // the picture stretch
  double pixels = 0;
};

// The check of one view: the model lines (the picture as projected, before the pass), the
// drawn pieces (after it) and the segments of the model they come from.
class ViewCheck {
 public:
  ViewCheck(const House& house, const Camera& camera, double tenthsPerPixel)
      : look_([&house](Point3 e, Point3 q) { return house.Look(e, q); }),
        house_(&house),
        camera_(camera),
        pixel_(tenthsPerPixel) {}
  // The same check against another judge of what the eye sees.
  ViewCheck(std::function<Sight(Point3, Point3)> look, const Camera& camera,
            double tenthsPerPixel)
      : look_(std::move(look)), camera_(camera), pixel_(tenthsPerPixel) {}

  // The model segments (rows 1 .. n - 1 of the model's segment table with an attribute).
  void SetModel(const plan::PlanProgram& P) {
    for (int s = 1; s < P.ViewSettings(1, 1); ++s) {
      if (P.PlanLines(7, 1, s) == 0) continue;
      Segment m;
      m.a = {double(P.PlanLines(1, 1, s)), double(P.PlanLines(2, 1, s)),
             double(P.PlanLines(3, 1, s))};
      m.b = {double(P.PlanLines(4, 1, s)), double(P.PlanLines(5, 1, s)),
             double(P.PlanLines(6, 1, s))};
      m.attribute = P.PlanLines(7, 1, s) % 1000;
      camera_.Project(m.a, m.pa.x1, m.pa.z1);
      camera_.Project(m.b, m.pa.x2, m.pa.z2);
      model_.push_back(m);
    }
  }

  // Runs longer than one pixel of points the closed house hides, on the drawn strokes, and of
  // points it leaves in sight, on the model lines, that no drawn stroke covers.
  std::vector<Finding> Judge(const std::vector<Stroke>& wire, const std::vector<Stroke>& drawn) {
    std::vector<Finding> out;
    Index(drawn);
    for (const Stroke& s : drawn) Walk(s, out, true);
    for (const Stroke& s : wire) Walk(s, out, false);
    return out;
  }

  // The tile lines against the closed house (the check made on a house): runs longer than one
  // pixel of a model tile line in sight, its roof's top seen, that no drawn stroke covers
  // ("tile dropped"), and of a drawn stroke of tile lines only where every one of them is
  // hidden or shows its roof's underside ("tile shown").
  std::vector<Finding> JudgeTiles(const std::vector<Stroke>& drawn) {
    std::vector<Finding> out;
    if (house_ == nullptr) return out;
    Index(drawn);
    auto seen = [&](const Segment& m, double px, double pz) {
      const double t = camera_.ParameterOf(m.a, m.b, px, pz);
      const Point3 q = m.a + t * (m.b - m.a);
      const Sight top = house_->TopOfRoof(camera_.eye, q);
      if (top == Sight::kUnsure) return Sight::kUnsure;
      const Sight ray = look_(camera_.eye, q);
      if (ray == Sight::kHidden || top == Sight::kHidden) return Sight::kHidden;
      return ray;
    };
    for (const Segment& m : model_) {
      if (m.attribute != kTileLine) continue;
      Runs(m.pa, out, "tile dropped", [&](double px, double pz) {
        return !Covered(px, pz) && seen(m, px, pz) == Sight::kSeen;
      });
    }
    for (const Stroke& s : drawn) {
      const std::vector<const Segment*> sources = Sources(s);
      if (sources.empty() || std::any_of(sources.begin(), sources.end(), [](const Segment* m) {
            return m->attribute != kTileLine;
          }))
        continue;
      Runs(s, out, "tile shown", [&](double px, double pz) {
        return std::all_of(sources.begin(), sources.end(), [&](const Segment* m) {
          return seen(*m, px, pz) == Sight::kHidden;
        });
      });
    }
    return out;
  }

 private:
  struct Segment {
    Point3 a, b;
    Stroke pa;  // its exact picture
    int attribute = 0;
  };

  // The model segments whose exact picture carries stroke s (both ends within 2 tenths of it).
  std::vector<const Segment*> Sources(const Stroke& s) const {
    std::vector<const Segment*> out;
    for (const Segment& m : model_) {
      if (DistanceToStroke(s.x1, s.z1, m.pa) <= 2 && DistanceToStroke(s.x2, s.z2, m.pa) <= 2)
        out.push_back(&m);
    }
    return out;
  }

  Sight At(const Segment& m, double px, double pz) const {
    const double t = camera_.ParameterOf(m.a, m.b, px, pz);
    return look_(camera_.eye, m.a + t * (m.b - m.a));
  }

  void Index(const std::vector<Stroke>& drawn) {
    cells_.clear();
    drawn_ = drawn;
    for (size_t i = 0; i < drawn.size(); ++i) {
      const Stroke& s = drawn[i];
      const int cx1 = Cell(std::min(s.x1, s.x2) - kCovered);
      const int cx2 = Cell(std::max(s.x1, s.x2) + kCovered);
      const int cz1 = Cell(std::min(s.z1, s.z2) - kCovered);
      const int cz2 = Cell(std::max(s.z1, s.z2) + kCovered);
      for (int cx = cx1; cx <= cx2; ++cx)
        for (int cz = cz1; cz <= cz2; ++cz) cells_[{cx, cz}].push_back(i);
    }
  }
  static int Cell(double v) { return int(std::floor(v / 200)); }
  bool Covered(double px, double pz) const {
    auto it = cells_.find({Cell(px), Cell(pz)});
    if (it == cells_.end()) return false;
    for (size_t i : it->second)
      if (DistanceToStroke(px, pz, drawn_[i]) <= kCovered) return true;
    return false;
  }

  // Samples stroke s a quarter pixel apart and reports, as `what`, the runs longer than one
  // pixel of points where `wrong` holds.
  template <class Wrong>
  void Runs(const Stroke& s, std::vector<Finding>& out, const char* what, Wrong&& wrong) const {
    const double length = s.Length();
    const int n = std::max(1, int(std::ceil(length / (pixel_ / 4))));
    int runStart = -1;
    auto close = [&](int last) {
      if (runStart < 0) return;
      const double a = double(runStart) / n, b = double(last) / n;
      const double pixels = (b - a) * length / pixel_;
      if (pixels > 1) {
        out.push_back({what,
                       {s.x1 + a * (s.x2 - s.x1), s.z1 + a * (s.z2 - s.z1),
                        s.x1 + b * (s.x2 - s.x1), s.z1 + b * (s.z2 - s.z1)},
                       pixels});
      }
      runStart = -1;
    };
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      if (wrong(s.x1 + t * (s.x2 - s.x1), s.z1 + t * (s.z2 - s.z1))) {
        if (runStart < 0) runStart = i;
      } else {
        close(i - 1);
      }
    }
    close(n);
  }

  void Walk(const Stroke& s, std::vector<Finding>& out, bool drawnStroke) const {
    const std::vector<const Segment*> sources = Sources(s);
    if (sources.empty()) return;
    Runs(s, out, drawnStroke ? "behind" : "dropped", [&](double px, double pz) {
      if (drawnStroke) {
        // Drawn from behind only when every source the stroke may come from is hidden there.
        return std::all_of(sources.begin(), sources.end(),
                           [&](const Segment* m) { return At(*m, px, pz) == Sight::kHidden; });
      }
      return std::any_of(sources.begin(), sources.end(),
                         [&](const Segment* m) { return At(*m, px, pz) == Sight::kSeen; }) &&
             !Covered(px, pz);
    });
  }

  // The attribute of a roof tile line among the model segments.
  static constexpr int kTileLine = 15;

  std::function<Sight(Point3, Point3)> look_;
  const House* house_ = nullptr;  // the closed house, when the check is made on one
  Camera camera_;
  double pixel_;
  std::vector<Segment> model_;
  std::vector<Stroke> drawn_;
  std::map<std::pair<int, int>, std::vector<size_t>> cells_;
};

// The model's own faces as the first view completes them (rows 1 .. n - 1 of the face table), as
// a judge of what the eye sees: a face hides a point when the ray to it passes through the face
// before it, with the closed house's tolerances at the face's outline and at the point.
inline std::function<Sight(Point3, Point3)> ModelFacesJudge(const plan::PlanProgram& P) {
  std::vector<Face> faces;
  for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
    const int n = P.PlanElementCount(1, f);
    if (n < 3) continue;
    Face face;
    for (int k = 1; k <= n; ++k)
      face.corners.push_back({double(P.PlanElements(1, f, k)), double(P.PlanElements(2, f, k)),
                              double(P.PlanElements(3, f, k))});
    face.Close();
    if (sight::Length(face.normal) > 0) faces.push_back(face);
  }
  return [faces](Point3 e, Point3 q) {
    const Point3 d = q - e;
    const double length = sight::Length(d);
    bool unsure = false;
    for (const auto& f : faces) {
      const double denominator = Dot(f.normal, d);
      if (denominator == 0) continue;
      const double t = (f.offset - Dot(f.normal, e)) / denominator;
      if (t <= 0 || t >= 1) continue;
      const double ahead = (1 - t) * length;
      double edge = 0;
      const bool inside = f.Contains(e + t * d, edge);
      if (std::fabs(denominator) < kGrazing * length) {
        // Along the face, edge-on: it covers no more than a line of the picture.
        unsure = unsure || inside;
        continue;
      }
      if (inside && edge >= kNearEdge && ahead >= kOnSurface)
        return Sight::kHidden;
      if ((inside || edge < kNearEdge) && ahead >= kOnSurface / 4)
        unsure = true;
    }
    return unsure ? Sight::kUnsure : Sight::kSeen;
  };
}

}  // namespace closed_house

#pragma once
// The closed house's own edges (house_edges::OwnEdges: its corners, wall tops, roof edges and
// foundation band) seen straight on from a face's side by parallel rays, held against the face's
// lines: a check that draws its own lines, so that it sees a line the elevation never draws.
//
// A face shows the plan across and the heights as they are: face 1 from the south (x' = x + c),
// 2 from the west (x' = y + c), 3 from the north (x' = c - x), 4 from the east (x' = c - y). The
// face's own c is found from its foundation top: the level line at the ground floor's level
// starts at the first end across the face of the ground floor's outline and verandas and ends at
// the last (where a post stands before one end, the other tells it).
//
// The elevations draw the foundation band as its top and foot, without upright lines at its ends:
// the corners are looked at above the ground floor's level only.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "tests/plan/perspective/closed_house_check.h"
#include "tests/plan/perspective/house_edges_check.h"
#include "tests/support/joined_lines.h"

namespace elevation_edges {

// A drawn line within this of a point of an edge draws it (tenths).
constexpr double kDrawnNear = 15;
// Runs of missing points no longer than this are not counted (tenths).
constexpr double kShortestMissing = 30;
// Steps along an edge (tenths).
constexpr double kStep = 2;
// How far off the eye stands: far enough that its rays are parallel within a hundredth of a
// tenth across a house.
constexpr double kFarOff = 1e7;

struct Side {
  double towardX, towardY;  // from the house toward the eye, in plan
  double acrossX, acrossY;  // x' = acrossX x + acrossY y + c
};
constexpr Side kSides[4] = {{0, 1, 1, 0}, {-1, 0, 0, 1}, {0, -1, -1, 0}, {1, 0, 0, -1}};

namespace detail {

// The stretches of `edges` that face `faceNo` of the house sees and its lines `face` leave out,
// the face's own c given; their length in all.
inline std::vector<std::string> MissingAt(const closed_house::House& house,
                                          const std::vector<house_edges::Edge>& edges,
                                          const std::vector<joined_lines::Segment>& face,
                                          int faceNo, double floorLevel, double c,
                                          double& total) {
  const Side s = kSides[faceNo - 1];
  std::vector<std::string> out;
  total = 0;
  const auto across = [&](const closed_house::Point3& p) {
    return s.acrossX * p.x + s.acrossY * p.y + c;
  };
  // The face's lines by cells of the plane, each in every cell its box (widened by kDrawnNear)
  // meets.
  constexpr double kCell = 200;
  std::map<std::pair<int, int>, std::vector<size_t>> cells;
  const auto cell = [&](double v) { return int(std::floor(v / kCell)); };
  for (size_t i = 0; i < face.size(); ++i) {
    const auto& k = face[i];
    const int x1 = cell(std::min(k.x1, k.x2) - kDrawnNear);
    const int x2 = cell(std::max(k.x1, k.x2) + kDrawnNear);
    const int z1 = cell(std::min(k.y1, k.y2) - kDrawnNear);
    const int z2 = cell(std::max(k.y1, k.y2) + kDrawnNear);
    for (int cx = x1; cx <= x2; ++cx)
      for (int cz = z1; cz <= z2; ++cz) cells[{cx, cz}].push_back(i);
  }
  const auto drawn = [&](double x, double z) {
    const auto it = cells.find({cell(x), cell(z)});
    if (it == cells.end()) return false;
    for (const size_t i : it->second) {
      const auto& k = face[i];
      if (sight::Distance({k.x1, k.y1}, {k.x2, k.y2}, {x, z}) <= kDrawnNear) return true;
    }
    return false;
  };
  for (const house_edges::Edge& e : edges) {
    const double x1 = across(e.a), x2 = across(e.b);
    const double length = std::hypot(x2 - x1, e.b.z - e.a.z);
    if (length < kShortestMissing) continue;
    const int n = int(std::ceil(length / kStep));
    const bool corner = e.what.rfind("corner", 0) == 0;
    int from = -1;
    const auto close = [&](int to) {
      if (from < 0) return;
      const double tenths = double(to - from) / n * length;
      if (tenths > kShortestMissing) {
        total += tenths;
        const double t = double(from) / n;
        char line[200];
        std::snprintf(line, sizeof line, "face %d: %s left out, %.0f tenths from (%.0f, %.0f)",
                      faceNo, e.what.c_str(), tenths, x1 + t * (x2 - x1),
                      e.a.z + t * (e.b.z - e.a.z));
        out.push_back(line);
      }
      from = -1;
    };
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      const closed_house::Point3 q = e.a + t * (e.b - e.a);
      if (corner && q.z > floorLevel + 1) {
        close(i);
        continue;
      }
      const closed_house::Point3 eye{q.x + kFarOff * s.towardX, q.y + kFarOff * s.towardY, q.z};
      // Drawn points first: the ray is cast only where nothing is drawn.
      const bool missing = !drawn(x1 + t * (x2 - x1), q.z) &&
                           house.Look(eye, q) == closed_house::Sight::kSeen;
      if (missing && from < 0) from = i;
      if (!missing) close(i);
    }
    close(n);
  }
  return out;
}

}  // namespace detail

// The stretches of `edges` that face `faceNo` (1 .. 4) of the house sees and its lines `face`
// leave out, each as a line of text; `floorLevel` the ground floor's level (a height value),
// `ground` the ground floor's plan (its outline and verandas' corners: House::GroundPlan). The
// face's c from its foundation top's first end across, or from its last where something stands
// before the first (a porch's post before the wall beyond it): the one that leaves less out.
inline std::vector<std::string> Missing(const closed_house::House& house,
                                        const std::vector<house_edges::Edge>& edges,
                                        const std::vector<joined_lines::Segment>& face, int faceNo,
                                        double floorLevel,
                                        const std::vector<closed_house::PlanPoint>& ground) {
  const Side s = kSides[faceNo - 1];
  double drawnLeft = 1e18, drawnRight = -1e18, planLeft = 1e18, planRight = -1e18;
  for (const auto& k : face)
    if (std::fabs(k.y1 - floorLevel) < 1 && std::fabs(k.y2 - floorLevel) < 1) {
      drawnLeft = std::min({drawnLeft, k.x1, k.x2});
      drawnRight = std::max({drawnRight, k.x1, k.x2});
    }
  for (const auto& p : ground) {
    planLeft = std::min(planLeft, s.acrossX * p.x + s.acrossY * p.y);
    planRight = std::max(planRight, s.acrossX * p.x + s.acrossY * p.y);
  }
  if (drawnLeft > 1e17) return {"face " + std::to_string(faceNo) + ": no foundation top line"};
  double fromLeft = 0, fromRight = 0;
  std::vector<std::string> left =
      detail::MissingAt(house, edges, face, faceNo, floorLevel, drawnLeft - planLeft, fromLeft);
  if (std::fabs((drawnRight - planRight) - (drawnLeft - planLeft)) < 1 || fromLeft == 0)
    return left;
  std::vector<std::string> right = detail::MissingAt(house, edges, face, faceNo, floorLevel,
                                                     drawnRight - planRight, fromRight);
  return fromRight < fromLeft ? right : left;
}

}  // namespace elevation_edges

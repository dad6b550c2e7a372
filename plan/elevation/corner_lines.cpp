// Plumb lines where a wall or fitting run ends or turns, and at column edges: one per place and
// floor, its top following the roof over it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kBayWindowFirst = 300;
// Two plan points within this of each other, across and down, touch.
constexpr int kCornerTouching = 45;
// A point this near an element of the floor above, across and along, lies on it; a wall end is
// looked at this far in from the end.
constexpr double kOnUpperLine = 5;
constexpr double kBesideUpperEnd = 12;
// Slopes closer than this continue each other.
constexpr float kCornerSameSlope = 0.1f;
// A roof farther than this from the girder line does not cap a plumb line.
constexpr double kCornerFarthestRoof = 1200;
constexpr double kCornerLevelUnset = -6000;
// A roof closer than this to a line's top or foot does not cut the line.
constexpr double kCornerRoofTouch = 30;
// Tenths either side of a roof outline's edge, along a wall line and across it, at which the
// roof over the wall is looked at: beyond the 3 within which a point counts as on an outline.
constexpr double kBesideRoofEdge = 12;
// A 腰壁 counter's top over the floor's level, as its band draws it.
constexpr double kCounterTopRise = 528;
// Heights (and plan tenths) within which a roof outline's edge is level and at the roof's top,
// and a point lies on it.
constexpr double kLevelEdge = 3;

struct PlanEnds {
  int16_t x1, y1, x2, y2;
  // The element with its ends in order from (x, y): end 1 the one nearer that point.
  PlanEnds From(int16_t x, int16_t y) const {
    const auto distance = [&](int16_t px, int16_t py) {
      return std::abs(px - x) + std::abs(py - y);
    };
    if (distance(x1, y1) <= distance(x2, y2)) return *this;
    return {x2, y2, x1, y1};
  }
  ElevationGenerator::Turn AsTurn() const { return {x1, y1, x2, y2}; }
  int Direction() const { return x1 == x2 ? kUpright : y1 == y2 ? kAcross : kSlanted; }
  float Slope() const {
    return static_cast<float>(common::ToInt16(y2 - y1)) / static_cast<float>(common::ToInt16(x2 - x1));
  }
};

// Whether j runs in the direction of `cur`, so that where they meet one continues the other.
bool InLine(const PlanEnds& cur, const PlanEnds& j) {
  const int dir = cur.Direction();
  if (dir != kSlanted) return j.Direction() == dir;
  return j.Direction() == kSlanted && std::abs(j.Slope() - cur.Slope()) < kCornerSameSlope;
}

// Walls and fittings: the elements whose ends decide where a run ends or turns.
bool RunNeighbour(int16_t word) {
  const int jk = word % 100;
  if (word % 1000 >= kBayWindowFirst) return jk == common::kWaistWall;
  return (jk <= common::kShutter && jk != common::kColumn) || jk == common::kFoldingDoor;
}

// The far end of the run that the wall or fitting `side` stands in, turning away from an
// element's end at its end 1: `side` carried on away from there over every wall and fitting of
// the floor in line with it that it touches (the pieces of a wall drawn up to its openings, the
// openings between them, the modules of a wall drawn module by module).
void RunFarEnd(const PlanProgram& P, int floor, PlanEnds side, float& x, float& y) {
  const auto& E = P.PlanElements;
  const int count = P.PlanElementCount(1, floor) - 1;
  for (int pass = 0; pass < count; ++pass) {
    bool grew = false;
    for (int j = 1; j <= count; ++j) {
      const int16_t word = E(5, floor, j);
      if (word == 0 || !RunNeighbour(word)) continue;
      const PlanEnds o{E(1, floor, j), E(2, floor, j), E(3, floor, j), E(4, floor, j)};
      if (!InLine(side, o)) continue;
      const auto on = [](int16_t px, int16_t py, const PlanEnds& e) {
        return common::LiesOnElement(px, py, e.x1, e.y1, e.x2, e.y2, kCornerTouching);
      };
      if (!on(o.x1, o.y1, side) && !on(o.x2, o.y2, side) && !on(side.x2, side.y2, o)) continue;
      const PlanEnds before = side;
      common::TakeOverInLine(side.x1, side.y1, side.x2, side.y2, o.x1, o.y1, o.x2, o.y2);
      grew = grew || side.x2 != before.x2 || side.y2 != before.y2;
    }
    if (!grew) break;
  }
  x = side.x2;
  y = side.y2;
}

// Whether the end (x, y) of `cur` on floor `floor` runs flush on down: a wall or fitting of the
// floor below lies in line under it and runs on past it, away from cur's other end (ox, oy).
bool RunsOnBelow(const PlanProgram& P, int floor, const PlanEnds& cur, int16_t x, int16_t y,
                 int16_t ox, int16_t oy) {
  if (floor < 2) return false;
  const auto& E = P.PlanElements;
  for (int j = 1; j <= P.PlanElementCount(1, floor - 1) - 1; ++j) {
    if (E(5, floor - 1, j) == 0 || !RunNeighbour(E(5, floor - 1, j))) continue;
    const PlanEnds below{E(1, floor - 1, j), E(2, floor - 1, j), E(3, floor - 1, j),
                         E(4, floor - 1, j)};
    if (InLine(cur, below) &&
        common::RunsOnFrom(x, y, ox, oy, below.x1, below.y1, below.x2, below.y2, kCornerTouching))
      return true;
  }
  return false;
}

// The height levels of the roof surfaces over face point (x, depth).
std::vector<double> RoofLevelsOver(const ElevationGenerator& G, int16_t x, int16_t depth) {
  const FaceWork& F = G.F;
  std::vector<double> levels;
  for (int s = 1; s <= G.RoofSearchEnd; ++s) {
    if (F.C[s] == 0) continue;
    if (x < F.MinX[s] || x > F.MaxX[s] || depth < F.MinDepth[s] || depth > F.MaxDepth[s]) continue;
    if (G.PointInSurface(x, depth, s) == 0) continue;
    levels.push_back((F.D[s] - F.A[s] * x - F.B[s] * depth) / F.C[s]);
  }
  return levels;
}

// The highest roof over face point (x, depth) lying between the line's top and foot by more
// than kCornerRoofTouch: a lower floor's roof the corner line runs down into. NaN for none.
double RoofAcrossCorner(const ElevationGenerator& G, int16_t x, int16_t depth) {
  double met = std::nan("");
  for (const double h : RoofLevelsOver(G, x, depth))
    if (h > G.FloorTop + kCornerRoofTouch && h < G.FloorBottom - kCornerRoofTouch && !(h >= met))
      met = h;
  return met;
}

// The lowest roof over face point (x, depth) (the largest height level), NaN for none: a wall
// under two roofs (a lean-to under the eaves of the roof above) ends under the lower.
double LowestRoofOver(const ElevationGenerator& G, int16_t x, int16_t depth) {
  double lowest = std::nan("");
  for (const double h : RoofLevelsOver(G, x, depth))
    if (!(h <= lowest)) lowest = h;
  return lowest;
}

// A plan point seen from the face, single precision.
void ToFacePoint(int face, float& x, float& y) {
  const float px = x, py = y;
  switch (face) {
    case 1: x = px, y = 11000.0f - py; break;
    case 2: x = py, y = px + 4500.0f; break;
    case 3: x = 11200.0f - px, y = py + 4000.0f; break;
    default: x = 7500.0f - py, y = 16000.0f - px; break;
  }
}

// The lines the floor's walls and fittings stand along (a bay's own left out), pieces in line
// touching end to end joined: each as its plan ends and the row of one of its pieces.
struct WallLine {
  int16_t x1, y1, x2, y2;
  int row;
  bool wall = false;
};
std::vector<WallLine> FloorWallLines(const PlanProgram& P, int floor) {
  const auto& E = P.PlanElements;
  std::vector<WallLine> lines;
  for (int j = 1; j <= P.PlanElementCount(1, floor) - 1; ++j) {
    const int16_t word = E(5, floor, j);
    if (word == 0 || !RunNeighbour(word) || common::IsBayElement(word)) continue;
    const WallLine l{E(1, floor, j), E(2, floor, j), E(3, floor, j), E(4, floor, j), j,
                     word % 100 == common::kWall};
    if (l.x1 != l.x2 || l.y1 != l.y2) lines.push_back(l);
  }
  const auto ends = [](const WallLine& l) { return PlanEnds{l.x1, l.y1, l.x2, l.y2}; };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t k = 0; k < lines.size() && !joined; ++k) {
      for (size_t j = 0; j < lines.size() && !joined; ++j) {
        if (j == k) continue;
        WallLine a = lines[k], b = lines[j];
        if (!InLine(ends(a), ends(b))) continue;
        const auto on = [](int16_t px, int16_t py, const WallLine& e) {
          return common::LiesOnElement(px, py, e.x1, e.y1, e.x2, e.y2, kCornerTouching);
        };
        if (!on(b.x1, b.y1, a) && !on(b.x2, b.y2, a) && !on(a.x1, a.y1, b) && !on(a.x2, a.y2, b))
          continue;
        // The joined line runs along the wall's line: a fitting a few tenths beside it (a
        // shutter's box outside the wall) is taken onto that line, whichever of the two the
        // floor lists first.
        if (b.wall && !a.wall) std::swap(a, b);
        // In line with a and touching it, but on the line through a too.
        const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, length = std::hypot(dx, dy);
        const auto off = [&](int16_t px, int16_t py) {
          return std::fabs((px - a.x1) * dy - (py - a.y1) * dx) / length;
        };
        if (off(b.x1, b.y1) >= kCornerTouching || off(b.x2, b.y2) >= kCornerTouching) continue;
        const auto onto = [&](int16_t& px, int16_t& py) {
          const double t = ((px - a.x1) * dx + (py - a.y1) * dy) / (length * length);
          px = common::CInt(a.x1 + t * dx);
          py = common::CInt(a.y1 + t * dy);
        };
        onto(b.x1, b.y1);
        onto(b.x2, b.y2);
        common::TakeOverInLine(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
        lines[k] = a;
        lines.erase(lines.begin() + long(j));
        joined = true;
      }
    }
  }
  return lines;
}

}  // namespace

bool ElevationGenerator::EndsAtACorner(int16_t x, int16_t y) const {
  const auto& E = P.PlanElements;
  const int f = FloorIndex, me = ElementRow;
  const PlanEnds cur{E(1, f, me), E(2, f, me), E(3, f, me), E(4, f, me)};
  bool met = false;
  double awayX = 0, awayY = 0;
  for (int j = 1; j <= P.PlanElementCount(1, f) - 1; ++j) {
    const int16_t word = E(5, f, j);
    if (j == me || word == 0 || !RunNeighbour(word) || common::IsBayElement(word)) continue;
    const PlanEnds o{E(1, f, j), E(2, f, j), E(3, f, j), E(4, f, j)};
    if (InLine(cur, o) ||
        !common::LiesOnElement(x, y, o.x1, o.y1, o.x2, o.y2, kCornerTouching))
      continue;
    const PlanEnds near = o.From(x, y);
    if (std::abs(near.x1 - x) >= kCornerTouching || std::abs(near.y1 - y) >= kCornerTouching)
      return false;
    // All of them away the one way (a wall drawn in pieces meeting there runs on across it).
    const double ax = near.x2 - x, ay = near.y2 - y;
    if (met && ax * awayX + ay * awayY <= 0) return false;
    if (!met) awayX = ax, awayY = ay;
    met = true;
  }
  return met;
}

void ElevationGenerator::DrawCornerLines() {
  const auto& E = P.PlanElements;
  const int f = FloorIndex, me = ElementRow;
  const int kind = ElementKindWord % 100;
  if (kind == kPorchEdge) return;
  const bool counter = kind == common::kWaistWall && !common::IsBayElement(ElementKindWord);
  const PlanEnds cur{E(1, f, me), E(2, f, me), E(3, f, me), E(4, f, me)};
  // Whatever order the elements were drawn in: whether one in line runs the wall on past an
  // end, and the walls and fittings turning away there.
  common::RunEnds ends(cur.x1, cur.y1, cur.x2, cur.y2, kCornerTouching, kCornerTouching);
  std::vector<Turn> turnsAtStart, turnsAtEnd;
  for (int j = 1; j <= P.PlanElementCount(1, f) - 1; ++j) {
    const int16_t word = E(5, f, j);
    if (j == me || word == 0 || !RunNeighbour(word)) continue;
    const PlanEnds other{E(1, f, j), E(2, f, j), E(3, f, j), E(4, f, j)};
    const bool inLine = InLine(cur, other);
    ends.Take(other.x1, other.y1, other.x2, other.y2, inLine);
    if (inLine) continue;
    if (ends.TurnsAtStart(other.x1, other.y1, other.x2, other.y2))
      turnsAtStart.push_back(other.From(cur.x1, cur.y1).AsTurn());
    if (ends.TurnsAtEnd(other.x1, other.y1, other.x2, other.y2))
      turnsAtEnd.push_back(other.From(cur.x2, cur.y2).AsTurn());
  }
  if (counter) {
    AddCornerAboveCounter(cur.x1, cur.y1, ends.RunsOnAtStart(), turnsAtStart);
    AddCornerAboveCounter(cur.x2, cur.y2, ends.RunsOnAtEnd(), turnsAtEnd);
    return;
  }
  AddCornerLineAtEnd(cur.x1, cur.y1, ends.RunsOnAtStart(), turnsAtStart);
  AddCornerLineAtEnd(cur.x2, cur.y2, ends.RunsOnAtEnd(), turnsAtEnd);
}

// A 腰壁 counter in an outer wall draws its own band and no plumb line of its own. Where it ends
// at a corner of the house (the wall turning away there behind it, nothing in line running on),
// the wall turning away ends above the counter, open over it, and that end is the house's corner
// from the counter's top up: seen with that wall end-on, no other element draws it.
void ElevationGenerator::AddCornerAboveCounter(int16_t x, int16_t y, bool runsOn,
                                               const std::vector<Turn>& turns) {
  if (runsOn || turns.empty()) return;
  float fx = x, depth = y;
  ToFacePoint(FaceNumber, fx, depth);
  for (const Turn& t : turns) {
    float tx = t[2], tdepth = t[3];
    ToFacePoint(FaceNumber, tx, tdepth);
    if (tdepth <= depth) return;
  }
  ReqX1 = ReqX2 = fx;
  ReqDepth1 = ReqDepth2 = depth;
  ReqY1 = static_cast<float>(FloorTop);
  ReqY2 = static_cast<float>(FloorLine - kCounterTopRise);
  ReqClass = kClassUpright;
  AddEdgeLine();
}

// An end is a corner where the outside of the house turns there: where the wall ends, or where
// a wall or fitting standing out in front of it meets it.
void ElevationGenerator::AddCornerLineAtEnd(int16_t x, int16_t y, bool runsOn,
                                            const std::vector<Turn>& turns) {
  const auto depthOf = [&](int16_t px, int16_t py) {
    float fx = px, depth = py;
    ToFacePoint(FaceNumber, fx, depth);
    return depth;
  };
  const float depth = depthOf(x, y);
  std::vector<Turn> inFront;
  bool behind = false;
  for (const Turn& t : turns) {
    if (depthOf(t[2], t[3]) < depth) {
      inFront.push_back(t);
    } else {
      // One behind the wall turns the outside only where the wall ends there (the wall's edge
      // seen from the face); behind a wall that runs on past the end it meets it from inside
      // the house (a partition).
      behind = behind || !runsOn;
    }
  }
  if (runsOn && inFront.empty()) return;
  // Behind a room only the house's own corners show above it: where the element ends and the
  // walls there all turn away behind it, ending there too (not where it meets a wall running on
  // across its end).
  if (!RoomsInFront.empty() && (runsOn || !behind || !inFront.empty() || !EndsAtACorner(x, y))) return;
  // One standing out in front of the wall (a bay's or a wing's side wall) turns the outside only
  // as high as it stands itself, up to the roof over the far end of its run. Where only such
  // walls turn, the corner reaches no higher than the highest of them; where the wall ends freely
  // or one behind it turns, it stands the storey's height.
  double ceiling = kNoCeiling;
  if (!behind && !inFront.empty()) {
    ceiling = std::numeric_limits<double>::infinity();
    for (const Turn& t : inFront) {
      float fx, fdepth;
      RunFarEnd(P, FloorIndex, PlanEnds{t[0], t[1], t[2], t[3]}, fx, fdepth);
      ToFacePoint(FaceNumber, fx, fdepth);
      ceiling = std::min(ceiling, RoofTopAt(common::CInt(fx), common::CInt(fdepth)));
    }
  }
  AddCornerLine(x, y, ceiling);
}

void ElevationGenerator::DrawCornersAboveRoomInFront(const std::vector<RoomSpan>& fronts) {
  const int16_t word = P.PlanElements(5, FloorIndex, ElementRow);
  if (common::IsBayElement(word) || common::IsColumnKind(word % 100) || ElementX1 == ElementX2)
    return;
  ElementKindWord = word;
  RoomsInFront = fronts;
  DrawCornerLines();
  RoomsInFront.clear();
}

void ElevationGenerator::AddCornerLine(float x, float y, double ceiling) {
  const auto& E = P.PlanElements;
  const int f = FloorIndex, me = ElementRow;
  const PlanEnds cur{E(1, f, me), E(2, f, me), E(3, f, me), E(4, f, me)};
  const bool atStart = x == cur.x1 && y == cur.y1;
  const bool flushBelow = RunsOnBelow(P, f, cur, atStart ? cur.x1 : cur.x2,
                                      atStart ? cur.y1 : cur.y2, atStart ? cur.x2 : cur.x1,
                                      atStart ? cur.y2 : cur.y1);
  ToFacePoint(FaceNumber, x, y);
  ReqX1 = ReqX2 = x;
  ReqDepth1 = ReqDepth2 = y;
  ReqY1 = static_cast<float>(FloorTop);
  ReqY2 = static_cast<float>(FloorBottom);
  // Where the wall runs flush down into the floor below's, under a roof of that floor that
  // meets the corner (a lean-to against this floor) the walls either side are one flat wall:
  // the line ends on that roof.
  if (flushBelow) {
    const double across = RoofAcrossCorner(*this, common::CInt(x), common::CInt(y));
    if (!std::isnan(across)) ReqY2 = static_cast<float>(across);
  }
  if (!RoomsInFront.empty()) {
    // Down to the top of the highest of the rooms' walls in front at the line's place across
    // the face.
    double wallTop = std::numeric_limits<double>::infinity();
    for (const RoomSpan& r : RoomsInFront) {
      const double front =
          r.x2 == r.x1 ? r.d1 : (r.d2 - r.d1) / (r.x2 - r.x1) * (x - r.x1) + r.d1;
      wallTop = std::min(wallTop, RoofTopAt(common::CInt(x), common::CInt(front)));
    }
    ReqY2 = static_cast<float>(wallTop);
  }
  if (ceiling >= ReqY2) return;
  ReqClass = kClassUpright;
  AddEdgeLine(ceiling);
}

bool ElevationGenerator::FloorAboveStandsOn(int row, int16_t x, int16_t depth, int16_t ox,
                                            int16_t odepth) const {
  // Looked at just inside the end: at an end where the floor above ends too, the wall beyond
  // it (under a lean-to beside the floor above) is not stood on.
  const double length = std::hypot(double(ox) - x, double(odepth) - depth);
  const double w = length <= 2 * kBesideUpperEnd ? 0.5 : kBesideUpperEnd / length;
  return FloorAboveStandsAt(row, x + w * (ox - x), depth + w * (odepth - depth));
}

bool ElevationGenerator::FloorAboveStandsAt(int row, double px, double pd) const {
  const int f = FloorIndex;
  if (f >= FloorTotal) return false;
  const auto& E = P.PlanElements;
  const PlanEnds cur{E(1, f, row), E(2, f, row), E(3, f, row), E(4, f, row)};
  for (int j = 1; j <= P.PlanElementCount(1, f + 1) - 1; ++j) {
    const int16_t word = E(5, f + 1, j);
    if (word == 0 || !RunNeighbour(word) || common::IsBayElement(word)) continue;
    PlanEnds above{E(1, f + 1, j), E(2, f + 1, j), E(3, f + 1, j), E(4, f + 1, j)};
    if (!InLine(cur, above)) continue;
    ToFaceFrame(above.x1, above.y1, above.x2, above.y2, word % 100);
    if (common::LiesOnElement(px, pd, above.x1, above.y1, above.x2, above.y2, kOnUpperLine))
      return true;
  }
  return false;
}

double ElevationGenerator::RoofTopAt(int16_t x, int16_t depth) {
  RoofLevelMode = 1;
  LevelStartX = x;
  LevelStartDepth = depth;
  StartLevel = kCornerLevelUnset;
  RoofLevelAbove();
  const bool roofed = StartCount != 0 && std::abs(StartLevel - FloorTop) <= kCornerFarthestRoof;
  return roofed ? StartLevel : FloorTop;
}

void ElevationGenerator::AddEdgeLine(double ceiling) {
  const int16_t x = common::CInt(ReqX1), depth = common::CInt(ReqDepth1);
  const double top = std::max(RoofTopAt(x, depth), ceiling);
  // Behind a room, only what stands above its wall in front, under the one roof over it.
  if (!RoomsInFront.empty()) {
    const double lowest = LowestRoofOver(*this, x, depth);
    if (top >= ReqY2 - kCornerRoofTouch || lowest > top + kCornerRoofTouch) return;
  }
  PendingEdgeLine line;
  line.placeX = ReqX1;
  line.placeDepth = ReqDepth1;
  line.top = top;
  ReqY1 = static_cast<float>(top);
  // On from the depths of the appender's common path: the ends are in order already.
  PlaceRequestDepths();
  line.x1 = ReqX1, line.depth1 = ReqDepth1, line.x2 = ReqX2, line.depth2 = ReqDepth2;
  line.foot = ReqY2;
  line.cls = ReqClass;
  PendingEdgeLines.push_back(line);
}

void ElevationGenerator::StoreEdgeLines() {
  // One line a place: a nearer or equal line there hides this one as high as it reaches itself.
  // Where this one reaches higher (the corner of a wing standing behind a lower wing's roof, above
  // it), the part above stands. The lines are taken nearest first, then by their values, so that
  // which of two lines at one place stands is the same however the floor listed their elements.
  std::vector<PendingEdgeLine> lines = std::move(PendingEdgeLines);
  PendingEdgeLines.clear();
  std::stable_sort(lines.begin(), lines.end(), [](const PendingEdgeLine& a, const PendingEdgeLine& b) {
    return std::tie(a.placeDepth, a.placeX, a.top, a.foot, a.x1, a.depth1, a.x2, a.depth2, a.cls) <
           std::tie(b.placeDepth, b.placeX, b.top, b.foot, b.x1, b.depth1, b.x2, b.depth2, b.cls);
  });
  for (const PendingEdgeLine& line : lines) {
    bool behindAnother = false;
    double coveredUpTo = 0;
    for (int i = 1; i <= EdgePointCount - 1; ++i)
      if (EdgePoints(3, i) == 1 && line.placeX == EdgePoints(1, i) &&
          line.placeDepth >= EdgePoints(2, i)) {
        coveredUpTo = behindAnother ? std::min<double>(coveredUpTo, EdgePoints(4, i))
                                    : EdgePoints(4, i);
        behindAnother = true;
      }
    double foot = line.foot;
    if (behindAnother) {
      if (line.top >= coveredUpTo - kCornerRoofTouch) continue;
      foot = std::min<double>(foot, coveredUpTo);
    }
    if (EdgePointCount < kEdgePointRows) {
      EdgePoints(1, EdgePointCount) = common::CInt(line.placeX);
      EdgePoints(2, EdgePointCount) = common::CInt(line.placeDepth);
      EdgePoints(3, EdgePointCount) = 1;
      EdgePoints(4, EdgePointCount) = common::CInt(line.top);
      ++EdgePointCount;
    }
    ReqX1 = line.x1, ReqDepth1 = line.depth1, ReqX2 = line.x2, ReqDepth2 = line.depth2;
    ReqY1 = static_cast<float>(line.top);
    ReqY2 = static_cast<float>(foot);
    ReqClass = line.cls;
    AddSegmentAsIs();
  }
}

bool ElevationGenerator::TopEdgeThrough(int roof, double x, double depth) const {
  const int n = std::min<int>(F.Info(1, roof), kMostVertices);
  double highest = std::numeric_limits<double>::infinity();
  for (int v = 1; v <= n; ++v) highest = std::min(highest, double(F.Outlines(3, roof, v)));
  for (int v = 1; v <= n; ++v) {
    const int w = v % n + 1;
    const double h1 = F.Outlines(3, roof, v), h2 = F.Outlines(3, roof, w);
    if (std::abs(h1 - h2) > kLevelEdge || std::min(h1, h2) > highest + kLevelEdge) continue;
    if (common::LiesOnElement(x, depth, F.Outlines(1, roof, v), F.Outlines(2, roof, v),
                              F.Outlines(1, roof, w), F.Outlines(2, roof, w), kLevelEdge))
      return true;
  }
  return false;
}

void ElevationGenerator::DrawTopSteps() {
  std::vector<std::array<int16_t, 2>> drawn;
  for (const WallLine& line : FloorWallLines(P, FloorIndex)) {
    float ax = line.x1, ad = line.y1, bx = line.x2, bd = line.y2;
    ToFacePoint(FaceNumber, ax, ad);
    ToFacePoint(FaceNumber, bx, bd);
    const double length = std::hypot(double(bx) - ax, double(bd) - ad);
    if (length <= 2 * kBesideRoofEdge) continue;
    const double ux = (bx - ax) / length, ud = (bd - ad) / length;
    // Where the roof outlines' edges cross the line, clear of its ends.
    std::vector<double> cuts;
    for (const double u : RoofOutlineCrossings(ax, ad, bx, bd))
      if (u * length > kBesideRoofEdge && (1 - u) * length > kBesideRoofEdge) cuts.push_back(u);
    std::sort(cuts.begin(), cuts.end());
    for (size_t c = 0; c < cuts.size(); ++c) {
      if (c > 0 && (cuts[c] - cuts[c - 1]) * length < 1) continue;
      const double x = ax + cuts[c] * (bx - ax), depth = ad + cuts[c] * (bd - ad);
      const double bx1 = x - kBesideRoofEdge * ux, bd1 = depth - kBesideRoofEdge * ud;
      const double ax2 = x + kBesideRoofEdge * ux, ad2 = depth + kBesideRoofEdge * ud;
      // Where the floor above stands on the wall, the wall runs on flat into the wall above.
      if (FloorAboveStandsAt(line.row, bx1, bd1) || FloorAboveStandsAt(line.row, ax2, ad2))
        continue;
      const double acrossX = -ud * kBesideRoofEdge, acrossDepth = ux * kBesideRoofEdge;
      // The roofs over the wall either side of the crossing, each lying over it on both sides:
      // one whose outline only meets the line along its edge (a porch roof against the wall)
      // covers no wall.
      bool beforeOverBoth = false, afterOverBoth = false;
      const int before = WallRoofAt(bx1, bd1, acrossX, acrossDepth, &beforeOverBoth);
      const int after = WallRoofAt(ax2, ad2, acrossX, acrossDepth, &afterOverBoth);
      if (!beforeOverBoth || !afterOverBoth || before == after) continue;
      const auto level = [&](int s) { return (F.D[s] - F.A[s] * x - F.B[s] * depth) / F.C[s]; };
      const double z1 = level(before), z2 = level(after);
      if (std::abs(z1 - z2) <= kCornerRoofTouch) continue;
      // Where the higher roof overhangs the lower side of the step (the main eaves over a wing's
      // roof running into the main wall), the wall's top turns there on every face. Where it ends
      // on the step's line and either roof's edge along that line is its top (a shed's eaves over
      // a lower shed's top, a lean-to's top running past the upper wall's end over another
      // lean-to's verge), a face closes the step along the line and stands out past the wall:
      // seen with the wall end-on, the line lies on that face and shows nothing.
      const bool higherBefore = z1 < z2;
      const int higher = higherBefore ? before : after, lower = higherBefore ? after : before;
      const double lx = higherBefore ? ax2 : bx1, ld = higherBefore ? ad2 : bd1;
      const bool overhangs = PointInSurface(common::CInt(lx), common::CInt(ld), higher) != 0;
      const bool endOn = std::abs(double(bx) - ax) <= 1;
      if (!overhangs && endOn &&
          (TopEdgeThrough(higher, x, depth) || TopEdgeThrough(lower, x, depth)))
        continue;
      const std::array<int16_t, 2> at{common::CInt(x), common::CInt(depth)};
      if (std::find(drawn.begin(), drawn.end(), at) != drawn.end()) continue;
      drawn.push_back(at);
      ReqX1 = ReqX2 = static_cast<float>(x);
      ReqDepth1 = ReqDepth2 = static_cast<float>(depth);
      ReqY1 = static_cast<float>(std::min(z1, z2));
      ReqY2 = static_cast<float>(std::max(z1, z2));
      ReqClass = kClassUpright;
      StoreFaceSegment();
    }
  }
}

}  // namespace plan

#include "common/plan_geometry/wall_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

#include "common/canvas/box_bins.h"
#include "common/files/plan_lengths.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/vb/vb_numeric.h"

namespace common {

namespace {

// How far off the line of two walls, in tenths, the far end of one may lie and the two still be
// one line: the grid's points, which keeps a wall with a bend in it two walls.
constexpr double kWallInLine = 1;
// How far off a wall's line an opening's ends may lie and the opening still stand in it: grid
// clicks on a slanting wall land within it, and an inner shoji, 40 tenths beside its sash, is
// left out before anything is compared.
constexpr double kOpeningInLine = kEdgeTolerance;
// How far apart along their line two elements may end and still meet end to end.
constexpr double kAlong = 1;
// Two elements whose directions differ by more than this (the sine of the angle between them)
// do not run in one line however near their ends lie: a short stub across a wall.
constexpr double kSameDirection = 0.05;
// Where something out of the line meets a run: the touch of two grid points.
constexpr double kJointTouch = kWallInLine;
// Shorter stretches of wall than this between two openings are the rounding of their ends.
constexpr double kShortestPiece = 1;

constexpr int16_t kBayWallWord = 301;

bool IsWallWord(int16_t word) { return word > 0 && word % 100 == kWall; }

struct Element {
  int index = 0;
  int16_t word = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool point = false;  // a column: it stands at (x1, y1)
  bool member = false;
  bool bay = false;  // of the bay's own line: its walls and fittings, not its waist wall
  bool wall = false;
  // Where the element meets other lines: its ends, or for an opening in a wall's line its ends
  // taken onto that wall's line (an opening drawn a few tenths off straight meets what it would
  // meet drawn straight).
  double mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
  double Length() const { return std::hypot(x2 - x1, y2 - y1); }
  // Where the element parts its line, end 1 or 2: where it meets other lines, for an end lying
  // a tenth or more off the line; its own end for one off it by less, a grid point's rounding on
  // a slanting line, where the wall beside it ends too.
  std::pair<double, double> CutAt(bool first) const {
    const double x = first ? x1 : x2, y = first ? y1 : y2, mx = first ? mx1 : mx2, my = first ? my1 : my2;
    if (std::hypot(mx - x, my - y) < kWallInLine) return {x, y};
    return {mx, my};
  }
};

// A line to measure along: from (ox, oy) in the unit direction (ux, uy).
struct Axis {
  double ox = 0, oy = 0, ux = 0, uy = 0;
  explicit Axis(const Element& e) : ox(e.x1), oy(e.y1) {
    const double length = e.Length();
    ux = (e.x2 - e.x1) / length, uy = (e.y2 - e.y1) / length;
  }
  double Along(double x, double y) const { return (x - ox) * ux + (y - oy) * uy; }
  // Which side of the line, and how far off it.
  double Across(double x, double y) const { return (y - oy) * ux - (x - ox) * uy; }
  double Off(double x, double y) const { return std::fabs(Across(x, y)); }
  bool Parallel(const Element& e) const {
    const double length = e.Length();
    return length > 0 && std::fabs((e.y2 - e.y1) * ux - (e.x2 - e.x1) * uy) / length < kSameDirection;
  }
};

// Whether b stands in a's line, within `across` of it, in its direction.
bool InLineWith(const Element& a, const Element& b, double across) {
  const Axis axis(a);
  return axis.Off(b.x1, b.y1) < across && axis.Off(b.x2, b.y2) < across && axis.Parallel(b);
}

// Whether members a and b stand in one line and meet or overlap along it.
bool OneLine(const Element& a, const Element& b) {
  if (a.bay != b.bay) return false;
  // Measured from a wall's line where one is a wall (the longer, of two), else the longer one's.
  const bool aFirst = a.wall != b.wall ? a.wall : a.Length() >= b.Length();
  const Element& ref = aFirst ? a : b;
  const Element& other = aFirst ? b : a;
  const double across = a.wall && b.wall ? kWallInLine : kOpeningInLine;
  if (!InLineWith(ref, other, across)) return false;
  const Axis axis(ref);
  const double t1 = axis.Along(other.x1, other.y1), t2 = axis.Along(other.x2, other.y2);
  return std::max(t1, t2) > -kAlong && std::min(t1, t2) < ref.Length() + kAlong;
}

BinBox BoxOf(const Element& e, double grow) {
  const auto lo = [&](double a, double b) { return int(std::floor(std::min(a, b) - grow)); };
  const auto hi = [&](double a, double b) { return int(std::ceil(std::max(a, b) + grow)); };
  return {lo(e.x1, e.x2), hi(e.x1, e.x2), lo(e.y1, e.y2), hi(e.y1, e.y2)};
}

int Find(std::vector<int>& parent, int i) {
  while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
  return i;
}

// A place along a run's line: how far along, and the plan point there.
struct Stop {
  double t = 0;
  int16_t x = 0, y = 0;
};

// A hanging or waist wall from joint to joint: the pieces it was drawn in, in table order, and
// its ends and joints along its line, in the direction of its first piece.
struct PartWallBand {
  std::vector<int> pieces;
  std::vector<std::pair<int16_t, int16_t>> ends;
};

class FloorReader {
 public:
  FloorReader(const PlanTables& T, const VbArray<int16_t>& E, int floor, int count)
      : E_(E), floor_(floor) {
    // The inner shojis are told on the floor as E holds it. Where E is T's own table that a
    // rewrite grew past the count T still holds (a wall taken in pieces up to its openings, its
    // further pieces after the floor's last item), the floor is read with E's count: read with
    // T's, the pieces past it were no walls, so a sash whose wall was listed before it stood in
    // no wall and was taken for the shoji beside it, and its wall's line broke there.
    std::optional<PlanTables> grown;
    if (&E == &T.PlanElements && T.PlanElementCount(1, floor) != count) {
      grown.emplace(T);
      grown->PlanElementCount(1, floor) = ToInt16(count);
    }
    const PlanTables& floorAsHeld = grown ? *grown : T;
    const std::vector<int> slidingDoors = FloorSlidingDoors(floorAsHeld, floor);
    for (int i = 1; i < count; ++i) {
      const int16_t word = E(5, floor, i);
      if (word <= 0) continue;
      Element e;
      e.index = i;
      e.word = word;
      e.x1 = E(1, floor, i), e.y1 = E(2, floor, i), e.x2 = E(3, floor, i), e.y2 = E(4, floor, i);
      e.point = IsColumnKind(word % 100);
      if (e.point) e.x2 = e.x1, e.y2 = e.y1;
      else if (e.Length() == 0) continue;  // a linear element without length meets nothing
      // An inner shoji stands beside its sash, inside the room: in no wall's line, and no wall
      // meets it.
      if (word % 100 == kSlidingDoor && IsInnerShoji(floorAsHeld, floor, i, slidingDoors)) {
        shojis_.push_back({i, 0, e.x1, e.y1, e.x2, e.y2});
        continue;
      }
      e.member = !e.point && StandsInWallLine(word);
      e.wall = IsWallWord(word);
      e.bay = IsBayElement(word) && word % 100 != kWaistWall;
      e.mx1 = e.x1, e.my1 = e.y1, e.mx2 = e.x2, e.my2 = e.y2;
      elements_.push_back(e);
    }
    // Each shoji's sash: the one sliding door, no shoji itself, that it stands beside.
    std::vector<bool> isShoji(size_t(std::max(count, slidingDoors.empty() ? 1 : slidingDoors.back() + 1)), false);
    for (const ShojiBeside& s : shojis_) isShoji[size_t(s.shoji)] = true;
    for (ShojiBeside& s : shojis_) {
      int sashes = 0;
      for (const int o : slidingDoors)
        if (!isShoji[size_t(o)] && InnerShojiPair(floorAsHeld, floor, o, s.shoji)) s.sash = o, ++sashes;
      if (sashes != 1) s.sash = 0;
    }
    for (size_t k = 0; k < elements_.size(); ++k)
      bins_.Add(static_cast<int>(k), BoxOf(elements_[k], kOpeningInLine + 1));
    bins_.Build();
  }

  std::vector<WallRun> Runs(WallOpenings list) {
    const std::vector<std::vector<int>>& lines = Lines();
    std::vector<WallRun> runs;
    for (const std::vector<int>& line : lines)
      if (!line.empty()) SplitAtJoints(line, list, runs);
    // In the order of their first walls (of their first elements, where none is drawn); runs
    // with the same first wall in the order they were made.
    std::vector<std::pair<int, size_t>> order;
    order.reserve(runs.size());
    for (size_t r = 0; r < runs.size(); ++r)
      order.emplace_back(runs[r].walls.empty() ? runs[r].members.front() : runs[r].walls.front(), r);
    std::sort(order.begin(), order.end());
    std::vector<WallRun> sorted;
    sorted.reserve(runs.size());
    for (const auto& [first, r] : order) sorted.push_back(std::move(runs[r]));
    return sorted;
  }

  // Writes into E the ends of every opening and part wall standing in a wall's line off it,
  // taken onto the line where the runs part the wall for it (CutAt), made whole: the opening then
  // stands where it would stand drawn straight. Returns how many ends moved.
  // A sash's inner shoji goes with it, each end moved as the sash's line moves there: it stands
  // beside the sash drawn on the wall as it stood beside the sash clicked off it (the plan input
  // puts it beside the sash as clicked, askew with it), and is told as its shoji the same.
  int WriteOpeningsOntoTheirWalls(VbArray<int16_t>& E) {
    int moved = 0;
    for (const std::vector<int>& line : Lines()) {
      for (const int k : line) {
        const Element& e = elements_[size_t(k)];
        if (e.wall || e.point) continue;
        int16_t n[4] = {};
        for (const bool first : {true, false}) {
          const auto [mx, my] = e.CutAt(first);
          const int16_t nx = CInt(mx), ny = CInt(my);
          n[first ? 0 : 2] = nx, n[first ? 1 : 3] = ny;
          if (nx == (first ? e.x1 : e.x2) && ny == (first ? e.y1 : e.y2)) continue;
          E(first ? 1 : 3, floor_, e.index) = nx;
          E(first ? 2 : 4, floor_, e.index) = ny;
          ++moved;
        }
        if (n[0] != e.x1 || n[1] != e.y1 || n[2] != e.x2 || n[3] != e.y2)
          moved += MoveShojisWith(E, e, n[0] - e.x1, n[1] - e.y1, n[2] - e.x2, n[3] - e.y2);
      }
    }
    return moved;
  }

  // The members that meet in one line, each line as its places in elements_ (empty for the
  // places that head no line), with the openings' meeting points taken onto their walls' lines.
  // Worked out at the first call and kept: the reader reads one table as it stood.
  const std::vector<std::vector<int>>& Lines() {
    if (lines_) return *lines_;
    const int n = static_cast<int>(elements_.size());
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (int k = 0; k < n; ++k) {
      if (!elements_[size_t(k)].member) continue;
      bins_.Query(BoxOf(elements_[size_t(k)], 0), near_);
      for (const int o : near_)
        if (o > k && elements_[size_t(o)].member && OneLine(elements_[size_t(k)], elements_[size_t(o)]))
          parent[size_t(Find(parent, o))] = Find(parent, k);
    }
    std::vector<std::vector<int>> lines(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
      if (elements_[size_t(k)].member) lines[size_t(Find(parent, k))].push_back(k);
    lineOf_.assign(static_cast<size_t>(n), -1);
    for (const std::vector<int>& line : lines) {
      TakeOpeningsOntoTheirWall(line);
      for (const int k : line) lineOf_[size_t(k)] = line.front();
    }
    return lines_.emplace(std::move(lines));
  }

  // The floor's hanging and waist walls as bands: the pieces of one kind and the same fields
  // that meet in one line end to end (or lie over each other), each band with its ends and the
  // joints between them along the line of its first piece in the table, where something out of
  // its line meets it: an element ending on it or crossing it, a column standing on it.
  std::vector<PartWallBand> PartWallBands() {
    std::vector<int> parts;  // places in elements_
    for (int k = 0; k < static_cast<int>(elements_.size()); ++k)
      if (IsPartWall(elements_[size_t(k)].word)) parts.push_back(k);
    std::vector<int> parent(elements_.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const int a : parts) {
      bins_.Query(BoxOf(elements_[size_t(a)], kAlong), near_);
      for (const int b : near_)
        if (b > a && IsPartWall(elements_[size_t(b)].word) && OneBand(elements_[size_t(a)], elements_[size_t(b)]))
          parent[size_t(Find(parent, b))] = Find(parent, a);
    }
    std::vector<std::vector<int>> groups(elements_.size());
    for (const int k : parts) groups[size_t(Find(parent, k))].push_back(k);
    std::vector<PartWallBand> bands;
    for (const std::vector<int>& group : groups)
      if (!group.empty()) bands.push_back(BandOf(group));
    return bands;
  }

 private:
  // An inner shoji left out of the lines, with its ends as read, and its sash (0: none, or more
  // than one).
  struct ShojiBeside {
    int shoji = 0, sash = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  // Moves in E the ends of the shojis of sash `sash`, whose first end moved by (dx1, dy1) and
  // second by (dx2, dy2): each shoji end by the move of the sash's line across from it, in
  // proportion along the sash (past its end, at a corner window's inner corner, on in the same
  // proportion). Returns how many ends moved.
  int MoveShojisWith(VbArray<int16_t>& E, const Element& sash, double dx1, double dy1, double dx2, double dy2) {
    int moved = 0;
    const double sx = sash.x2 - sash.x1, sy = sash.y2 - sash.y1, square = sx * sx + sy * sy;
    for (const ShojiBeside& s : shojis_) {
      if (s.sash != sash.index || square == 0) continue;
      for (const bool first : {true, false}) {
        const double x = first ? s.x1 : s.x2, y = first ? s.y1 : s.y2;
        const double t = ((x - sash.x1) * sx + (y - sash.y1) * sy) / square;
        const int16_t nx = CInt(x + dx1 + t * (dx2 - dx1)), ny = CInt(y + dy1 + t * (dy2 - dy1));
        if (nx == x && ny == y) continue;
        E(first ? 1 : 3, floor_, s.shoji) = nx;
        E(first ? 2 : 4, floor_, s.shoji) = ny;
        ++moved;
      }
    }
    return moved;
  }

  bool SameFields(int a, int b) const {
    for (int k = 5; k <= kPlanElementFields; ++k)
      if (E_(k, floor_, a) != E_(k, floor_, b)) return false;
    return true;
  }

  // Whether part walls a and b are pieces of one band.
  bool OneBand(const Element& a, const Element& b) const {
    if (!SameFields(a.index, b.index) || !InLineWith(a, b, kWallInLine)) return false;
    const Axis axis(a);
    const double t1 = axis.Along(b.x1, b.y1), t2 = axis.Along(b.x2, b.y2);
    return std::max(t1, t2) > -kAlong && std::min(t1, t2) < a.Length() + kAlong;
  }

  // A band of the places `group` in elements_ (in their order), cut at its joints.
  PartWallBand BandOf(const std::vector<int>& group) {
    PartWallBand band;
    for (const int k : group) band.pieces.push_back(elements_[size_t(k)].index);
    const Element& first = elements_[size_t(group.front())];
    const Axis axis(first);
    const auto stopAt = [&](double x, double y) {
      return Stop{axis.Along(x, y), static_cast<int16_t>(std::lround(x)), static_cast<int16_t>(std::lround(y))};
    };
    Stop lo = stopAt(first.x1, first.y1), hi = lo;
    for (const int k : group) {
      const Element& e = elements_[size_t(k)];
      for (const Stop& s : {stopAt(e.x1, e.y1), stopAt(e.x2, e.y2)}) {
        if (s.t < lo.t) lo = s;
        if (s.t > hi.t) hi = s;
      }
    }
    std::vector<Stop> joints;
    const auto joint = [&](double x, double y) {
      const Stop s = stopAt(x, y);
      if (s.t > lo.t + kAlong && s.t < hi.t - kAlong) joints.push_back(s);
    };
    Element whole = first;
    whole.x1 = lo.x, whole.y1 = lo.y, whole.x2 = hi.x, whole.y2 = hi.y;
    bins_.Query(BoxOf(whole, kJointTouch), near_);
    for (const int o : near_) {
      if (std::find(group.begin(), group.end(), o) != group.end()) continue;
      const Element& e = elements_[size_t(o)];
      const double s1 = axis.Across(e.x1, e.y1), s2 = axis.Across(e.x2, e.y2);
      if (e.point) {
        if (std::fabs(s1) < kJointTouch) joint(e.x1, e.y1);
        continue;
      }
      // One in the band's own direction continues it or lies beside it: it parts nothing.
      if (axis.Parallel(e)) continue;
      if (std::fabs(s1) < kJointTouch) joint(e.x1, e.y1);
      if (std::fabs(s2) < kJointTouch) joint(e.x2, e.y2);
      if ((s1 <= -kJointTouch && s2 >= kJointTouch) || (s1 >= kJointTouch && s2 <= -kJointTouch)) {
        const double f = s1 / (s1 - s2);  // where it crosses the line
        joint(e.x1 + f * (e.x2 - e.x1), e.y1 + f * (e.y2 - e.y1));
      }
    }
    std::sort(joints.begin(), joints.end(), [](const Stop& a, const Stop& b) { return a.t < b.t; });
    band.ends.push_back({lo.x, lo.y});
    double last = lo.t;
    for (const Stop& j : joints)
      if (j.t - last >= kAlong) band.ends.push_back({j.x, j.y}), last = j.t;
    band.ends.push_back({hi.x, hi.y});
    return band;
  }

  // The line of `line`'s members as the line itself fixes it: from the lesser (x, then y) of
  // its two farthest ends to the other, each the lesser of the ends within a rounding of it.
  // Where walls stand in it, their ends alone fix it: an opening clicked a few tenths off the
  // wall's line or askew stands on the wall, and tilts it no more than it does drawn straight
  // (a joint found beside a member's end, a T, then lies on the wall's line, where the wall
  // drawn in pieces up to the T ends). A line of one point (members of no length) is its first
  // member.
  Element LineEnds(const std::vector<int>& line) const {
    const bool walled =
        std::any_of(line.begin(), line.end(), [&](int k) { return elements_[size_t(k)].wall; });
    const Axis rough(elements_[size_t(line.front())]);
    std::vector<std::pair<double, double>> points;
    for (const int k : line) {
      const Element& e = elements_[size_t(k)];
      if (walled && !e.wall) continue;
      points.emplace_back(e.x1, e.y1);
      points.emplace_back(e.x2, e.y2);
    }
    double lo = rough.Along(points.front().first, points.front().second), hi = lo;
    for (const auto& [x, y] : points) lo = std::min(lo, rough.Along(x, y)), hi = std::max(hi, rough.Along(x, y));
    std::pair<double, double> a{0, 0}, b{0, 0};
    bool haveA = false, haveB = false;
    for (const auto& p : points) {
      const double t = rough.Along(p.first, p.second);
      if (t - lo < kAlong && (!haveA || p < a)) a = p, haveA = true;
      if (hi - t < kAlong && (!haveB || p < b)) b = p, haveB = true;
    }
    if (b < a) std::swap(a, b);
    Element e;
    e.x1 = a.first, e.y1 = a.second, e.x2 = b.first, e.y2 = b.second;
    return e.Length() > 0 ? e : elements_[size_t(line.front())];
  }

  // The openings of `line` met where they would stand drawn on the line of its wall (the longest
  // of its walls, of two the lesser by its ends, whichever way drawn: the same wall however the
  // line was listed): a door clicked a few tenths off straight at a T meets the wall across at
  // the T, not two tenths beside it, where it would part that wall for nothing out of its line.
  void TakeOpeningsOntoTheirWall(const std::vector<int>& line) {
    const Element* wall = nullptr;
    const auto key = [](const Element& e) {
      const std::pair<double, double> a{e.x1, e.y1}, b{e.x2, e.y2};
      return std::make_tuple(-e.Length(), std::min(a, b), std::max(a, b));
    };
    for (const int k : line) {
      const Element& e = elements_[size_t(k)];
      if (e.wall && (wall == nullptr || key(e) < key(*wall))) wall = &e;
    }
    if (wall == nullptr) return;
    const Axis axis(*wall);
    for (const int k : line) {
      Element& e = elements_[size_t(k)];
      if (e.wall || e.point) continue;
      const auto onto = [&](double x, double y, double& mx, double& my) {
        if (axis.Off(x, y) == 0) return;
        const double t = axis.Along(x, y);
        mx = axis.ox + t * axis.ux, my = axis.oy + t * axis.uy;
      };
      onto(e.x1, e.y1, e.mx1, e.my1);
      onto(e.x2, e.y2, e.mx2, e.my2);
    }
  }

  // What out of `line` meets the point (x, y) out of the line's direction: nothing, only a
  // column standing there (a post in the line), or an element ending there or passing there at
  // an angle.
  enum class Met { kNothing, kPost, kCrossing };
  // `walled`: whether a wall stands in the line.
  Met MetAt(const std::vector<int>& line, bool walled, const Axis& axis, double x, double y) {
    bins_.Query({int(std::floor(x)) - 1, int(std::ceil(x)) + 1, int(std::floor(y)) - 1,
                 int(std::ceil(y)) + 1},
                near_);
    Met met = Met::kNothing;
    for (const int o : near_) {
      if (lineOf_[size_t(o)] == line.front()) continue;
      const Element& e = elements_[size_t(o)];
      if (!LiesOnElement(x, y, e.mx1, e.my1, e.mx2, e.my2, kJointTouch)) continue;
      // A hanging or waist wall stops short of the ceiling or the floor: a wall it meets from
      // out of the wall's line stands on behind its end from floor to ceiling, unparted.
      if (walled && IsPartWall(e.word)) continue;
      // An element in the line's own direction there (a bay's part in line, an opening lying
      // on the line beyond a gap) continues it or lies beside it: it parts nothing.
      if (e.point) met = Met::kPost;
      else if (!axis.Parallel(e)) return Met::kCrossing;
    }
    return met;
  }

  // The nearest place along the line, less than kJointNear from `at` and a touch or more away,
  // where an element out of the line meets it at an angle, ending on it or crossing it: the
  // joint that a member ending at `at` ends at. Columns stand beside a joint; a hanging or waist
  // wall meeting a walled line parts nothing (MetAt).
  std::optional<Stop> CrossingNear(const std::vector<int>& line, bool walled, const Axis& axis,
                                   const Stop& at) {
    const int reach = int(std::ceil(kJointNear)) + 1;
    bins_.Query({at.x - reach, at.x + reach, at.y - reach, at.y + reach}, near_);
    std::optional<Stop> best;
    const auto consider = [&](double x, double y) {
      const double t = axis.Along(x, y);
      const double gap = std::fabs(t - at.t);
      if (gap < kAlong || gap >= kJointNear) return;
      if (best && std::make_pair(std::fabs(best->t - at.t), best->t) <= std::make_pair(gap, t)) return;
      best = Stop{t, static_cast<int16_t>(std::lround(axis.ox + t * axis.ux)),
                  static_cast<int16_t>(std::lround(axis.oy + t * axis.uy))};
    };
    for (const int o : near_) {
      if (lineOf_[size_t(o)] == line.front()) continue;
      const Element& e = elements_[size_t(o)];
      if (e.point || (walled && IsPartWall(e.word)) || axis.Parallel(e)) continue;
      const double s1 = axis.Across(e.mx1, e.my1), s2 = axis.Across(e.mx2, e.my2);
      if (std::fabs(s1) < kJointTouch) consider(e.mx1, e.my1);
      if (std::fabs(s2) < kJointTouch) consider(e.mx2, e.my2);
      if ((s1 <= -kJointTouch && s2 >= kJointTouch) || (s1 >= kJointTouch && s2 <= -kJointTouch)) {
        const double f = s1 / (s1 - s2);  // where it crosses the line
        consider(e.mx1 + f * (e.mx2 - e.mx1), e.my1 + f * (e.my2 - e.my1));
      }
    }
    return best;
  }

  // Which fittings of `line` (places in elements_; `spans` their stretches along the line, in
  // the same order) are covered by another fitting standing over their whole stretch. A user
  // may draw a door over a window already there: the wall then holds one opening, the same
  // one however the two were listed. Of two fittings over one stretch, the one reaching over
  // the longer stretch stands and the one lying within it is covered; of two over the same
  // stretch, a door (swing, single sliding, folding) stands before a sliding door or sash and
  // that before a fixed window, then the one with the greater fields (the fitting's height
  // first) and the lesser ends. Shutters stand with their sashes and part walls over them, and
  // neither covers nor is covered; fittings overlapping only in part both stand.
  std::vector<bool> CoveredFittings(const std::vector<int>& line,
                                    const std::vector<std::pair<double, double>>& spans) const {
    std::vector<bool> covered(line.size(), false);
    std::vector<size_t> fittings;
    for (size_t m = 0; m < line.size(); ++m)
      if (CoversOrIsCovered(elements_[size_t(line[m])].word)) fittings.push_back(m);
    if (fittings.size() < 2) return covered;
    const auto standsBefore = [&](size_t a, size_t b) {
      const Element& ea = elements_[size_t(line[a])];
      const Element& eb = elements_[size_t(line[b])];
      const auto key = [&](const Element& e) {
        const int kind = e.word % 100;
        const int order = kind == kSlidingDoor ? 1 : kind == kFixedWindow ? 2 : 0;
        std::array<int, kPlanElementFields - 5> fields{};
        for (int k = 6; k <= kPlanElementFields; ++k)
          fields[size_t(k == 6 ? 1 : k == 7 ? 0 : k - 6)] = -E_(k, floor_, e.index);
        const std::pair<double, double> p{e.x1, e.y1}, q{e.x2, e.y2};
        return std::make_tuple(order, fields, int(e.word), std::min(p, q), std::max(p, q));
      };
      const auto ka = key(ea), kb = key(eb);
      return ka != kb ? ka < kb : ea.index < eb.index;  // the same fitting drawn twice: either
    };
    const auto within = [&](size_t inner, size_t outer) {
      return spans[inner].first > spans[outer].first - kAlong &&
             spans[inner].second < spans[outer].second + kAlong;
    };
    for (const size_t b : fittings)
      for (const size_t a : fittings)
        if (a != b && within(b, a) && (!within(a, b) || standsBefore(a, b))) {
          covered[b] = true;
          break;
        }
    return covered;
  }

  static bool CoversOrIsCovered(int16_t word) {
    const int kind = word % 100;
    return word > 0 && kind != kShutter && IsWallOpeningKind(kind, WallOpenings::kFittings);
  }

  // One line of members, cut into runs where something out of the line meets it at a place
  // where one of its members ends.
  void SplitAtJoints(const std::vector<int>& line, WallOpenings list, std::vector<WallRun>& runs) {
    // The runs go the way the first wall of the line runs (else its first element), but the
    // places they are cut at are measured along the line itself: from its lesser end (x, then
    // y) to its other end, which neither the listing nor the pieces it was drawn in pick. Ends
    // within a rounding of each other then fall together the same way however it was drawn.
    int ref = line.front();
    for (const int k : line)
      if (elements_[size_t(k)].wall) {
        ref = k;
        break;
      }
    const Element whole = LineEnds(line);
    const Axis measure(whole);
    const bool walled =
        std::any_of(line.begin(), line.end(), [&](int k) { return elements_[size_t(k)].wall; });
    const Element& first = elements_[size_t(ref)];
    const bool backwards = (first.x2 - first.x1) * measure.ux + (first.y2 - first.y1) * measure.uy < 0;
    Axis axis = measure;
    if (backwards) axis.ux = -axis.ux, axis.uy = -axis.uy;
    // Every member's ends along the line.
    struct End {
      Stop stop;
      double t;  // along `measure`
      bool wall;
    };
    std::vector<End> ends;
    std::vector<std::pair<double, double>> spans;  // each member's, as `line`
    // Each member ends where it meets the line: an opening a few tenths off its wall's line
    // parts the wall where it would drawn on the line, not at its own ends beside it.
    const auto stopAt = [&](double x, double y) {
      return Stop{axis.Along(x, y), static_cast<int16_t>(std::lround(x)), static_cast<int16_t>(std::lround(y))};
    };
    for (const int k : line) {
      const Element& e = elements_[size_t(k)];
      const auto [ax, ay] = e.CutAt(true);
      const auto [bx, by] = e.CutAt(false);
      const Stop a = stopAt(ax, ay), b = stopAt(bx, by);
      spans.emplace_back(std::min(a.t, b.t), std::max(a.t, b.t));
      ends.push_back({a, measure.Along(ax, ay), e.wall});
      ends.push_back({b, measure.Along(bx, by), e.wall});
    }
    // In the line's own order, ends at one place by their values: the same order for every
    // listing.
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) {
      return std::make_tuple(a.t, !a.wall, a.stop.x, a.stop.y) < std::make_tuple(b.t, !b.wall, b.stop.x, b.stop.y);
    });
    // Of ends at one place, a wall's stands for them, of two the one lying nearer the line (a
    // slanting line's grid points lie off it by their rounding): the same end however the line
    // is listed, moved or turned.
    const auto rank = [&](const End& e) {
      return std::make_tuple(!e.wall, measure.Off(e.stop.x, e.stop.y), e.t);
    };
    std::vector<Stop> stops;
    for (size_t i = 0; i < ends.size();) {
      size_t j = i, pick = i;
      for (; j < ends.size() && ends[j].t - ends[i].t < kAlong; ++j)
        if (rank(ends[j]) < rank(ends[pick])) pick = j;
      stops.push_back(ends[pick].stop);
      i = j;
    }
    if (backwards) std::reverse(stops.begin(), stops.end());
    // The places the line is cut: its ends, and the members' ends between where it is met. A
    // member ending a few tenths short of where something out of the line meets the line (a wall
    // cut at a post beside a partition's end, or clicked beside the T it ends at) ends at that
    // joint: the plan save splits a wall at the first of two such places and not at the other,
    // so the wall drawn whole ends where the post stands and drawn in pieces where the partition
    // meets it. Its joint is the partition's, however the wall was cut.
    std::vector<Stop> cuts{stops.front()};
    std::vector<Met> met{MetAt(line, walled, axis, stops.front().x, stops.front().y)};
    std::vector<std::pair<Stop, Met>> inner;
    std::vector<Stop> joints;  // where members ending beside a joint end
    for (size_t s = 1; s + 1 < stops.size(); ++s) {
      const Met m = MetAt(line, walled, axis, stops[s].x, stops[s].y);
      if (m != Met::kCrossing)
        if (const std::optional<Stop> c = CrossingNear(line, walled, axis, stops[s])) {
          joints.push_back(*c);
          continue;
        }
      if (m != Met::kNothing) inner.push_back({stops[s], m});
    }
    // Such a joint is a cut of its own within the line, where no cut lies already.
    const size_t cutAtMembers = inner.size();
    for (const Stop& j : joints) {
      const auto at = [&](const Stop& c) { return std::fabs(c.t - j.t) < kAlong; };
      if (j.t - stops.front().t >= kAlong && stops.back().t - j.t >= kAlong &&
          std::none_of(inner.begin(), inner.end(), [&](const auto& c) { return at(c.first); }))
        inner.push_back({j, Met::kCrossing});
    }
    if (inner.size() > cutAtMembers)
      std::stable_sort(inner.begin(), inner.end(),
                       [](const auto& a, const auto& b) { return a.first.t < b.first.t; });
    for (const auto& [stop, m] : inner) cuts.push_back(stop), met.push_back(m);
    cuts.push_back(stops.back());
    met.push_back(stops.size() > 1 ? MetAt(line, walled, axis, stops.back().x, stops.back().y) : Met::kNothing);
    const bool bay = elements_[size_t(line.front())].bay;
    const std::vector<bool> covered = CoveredFittings(line, spans);
    const size_t firstOfLine = runs.size();
    std::vector<size_t> cutOf;  // each run of the line: the cut it starts at
    std::vector<bool> waistOnly;  // each run of the line: whether only waist walls stand in it
    // The cuts lie ever further along the line: the members are taken up in the order they
    // begin along it, and left once the runs have passed their far ends. A member beginning at
    // or past a run's far end, or ending at or before its near end, shares nothing with it.
    std::vector<size_t> byStart(line.size()), active;
    std::iota(byStart.begin(), byStart.end(), size_t{0});
    std::sort(byStart.begin(), byStart.end(),
              [&](size_t a, size_t b) { return std::make_pair(spans[a].first, a) < std::make_pair(spans[b].first, b); });
    size_t nextStart = 0;
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
      const Stop from = cuts[c], to = cuts[c + 1];
      if (to.t - from.t < kAlong) continue;
      WallRun run;
      run.x1 = from.x, run.y1 = from.y, run.x2 = to.x, run.y2 = to.y;
      run.lineX1 = static_cast<int16_t>(whole.x1), run.lineY1 = static_cast<int16_t>(whole.y1);
      run.lineX2 = static_cast<int16_t>(whole.x2), run.lineY2 = static_cast<int16_t>(whole.y2);
      run.bay = bay;
      run.jointAtStart = met[c] != Met::kNothing;
      run.jointAtEnd = met[c + 1] != Met::kNothing;
      cutOf.push_back(c);
      for (; nextStart < byStart.size() && spans[byStart[nextStart]].first < to.t; ++nextStart)
        active.push_back(byStart[nextStart]);
      std::erase_if(active, [&](size_t m) { return spans[m].second <= from.t; });
      std::vector<size_t> in;  // places in `line`, in table order
      for (const size_t m : active)
        if (std::min(spans[m].second, to.t) - std::max(spans[m].first, from.t) >= kAlong) in.push_back(m);
      std::sort(in.begin(), in.end(), [&](size_t a, size_t b) { return line[a] < line[b]; });
      run.partWallsOnly = !in.empty();
      bool waist = !in.empty();
      for (const size_t m : in) {
        const Element& e = elements_[size_t(line[m])];
        run.members.push_back(e.index);
        if (e.wall) run.walls.push_back(e.index);
        if (!IsPartWall(e.word)) run.partWallsOnly = false;
        if (!IsPartWall(e.word) || e.word % 100 != kWaistWall) waist = false;
      }
      waistOnly.push_back(waist);
      const int16_t wallWord = run.walls.empty() ? (bay ? kBayWallWord : int16_t{kWall})
                                                 : E_(5, floor_, run.walls.front());
      for (const size_t m : in) {
        const Element& e = elements_[size_t(line[m])];
        if (e.wall || !OpensWall(e.word, wallWord, list)) continue;
        if (covered[m]) {
          run.covered.push_back(e.index);
          continue;
        }
        // The opening's ends where they lie within the run; the run's ends where it reaches past.
        const auto [ax, ay] = e.CutAt(true);
        const auto [bx, by] = e.CutAt(false);
        Stop a = stopAt(ax, ay), b = stopAt(bx, by);
        if (a.t > b.t) std::swap(a, b);
        if (a.t <= from.t) a = from;
        if (b.t >= to.t) b = to;
        if (b.t - a.t < kAlong) continue;  // ends that only touch cover nothing
        run.openings.push_back({e.index, a.t - from.t, b.t - from.t, a.x, a.y, b.x, b.y});
      }
      std::stable_sort(run.openings.begin(), run.openings.end(),
                       [](const RunOpening& a, const RunOpening& b) { return a.from < b.from; });
      // Measured from the run's first end, in the direction of its first wall.
      runs.push_back(std::move(run));
    }
    // A waist wall that a wall of its line runs on from past a post, where nothing else meets
    // the line, stands over that wall: a counter drawn over the house's wall from a corner or a
    // T (something out of the line meets its other end) or from post to post in the wall. One
    // whose other end is a bare post where the line ends (a porch's corner, a part wall turning
    // there) closes an open front from a wing wall's post, as a hanging wall there always does.
    for (size_t r = firstOfLine; r < runs.size(); ++r) {
      const size_t k = r - firstOfLine, c = cutOf[k];
      const bool before = k > 0 && cutOf[k - 1] + 1 == c && met[c] == Met::kPost && !runs[r - 1].walls.empty();
      const bool after = r + 1 < runs.size() && cutOf[k + 1] == c + 1 && met[c + 1] == Met::kPost &&
                         !runs[r + 1].walls.empty();
      const bool startHeld = before || met[c] == Met::kCrossing, endHeld = after || met[c + 1] == Met::kCrossing;
      runs[r].wallRunsOnPastPost = waistOnly[k] && (before || after) && startHeld && endHeld;
      runs[r].betweenWalls = k > 0 && cutOf[k - 1] + 1 == c && !runs[r - 1].walls.empty() &&
                             r + 1 < runs.size() && cutOf[k + 1] == c + 1 && !runs[r + 1].walls.empty();
    }
  }

  const VbArray<int16_t>& E_;
  int floor_;
  std::vector<Element> elements_;
  std::vector<ShojiBeside> shojis_;
  // Each element's line, as the place of the line's first member; -1 for none.
  std::vector<int> lineOf_;
  std::optional<std::vector<std::vector<int>>> lines_;  // Lines(), once worked out
  BoxBins bins_;
  std::vector<int> near_;
};

// Fields 5 to 9 of a wall: what the plan keeps of it besides its ends.
using WallFields = std::array<int16_t, kPlanElementFields - 4>;

WallFields FieldsOf(const VbArray<int16_t>& E, int floor, int item) {
  WallFields f{};
  for (int k = 5; k <= kPlanElementFields; ++k) f[size_t(k - 5)] = E(k, floor, item);
  return f;
}

// A wall of a run where none is drawn: a bay's or the house's, with nothing else kept.
WallFields DrawnWallFields(bool bay) {
  WallFields f{};
  f[0] = bay ? kBayWallWord : int16_t{kWall};
  return f;
}

void PlaceWall(VbArray<int16_t>& E, int floor, int item, const RunPiece& p, const WallFields& f) {
  E(1, floor, item) = p.x1;
  E(2, floor, item) = p.y1;
  E(3, floor, item) = p.x2;
  E(4, floor, item) = p.y2;
  for (int k = 5; k <= kPlanElementFields; ++k) E(k, floor, item) = f[size_t(k - 5)];
}

// Pieces of wall and the walls as drawn whose places they may take.
struct PieceGroup {
  std::vector<int> walls;
  std::vector<RunPiece> pieces;
};

// The stretch of a run from `a` to `b` (along it from its first end) with the walls `walls`
// drawn in it and the stretches of its openings there: the run as if only those walls had been
// drawn in it.
WallRun RunStretch(const WallRun& run, Stop a, Stop b, std::vector<int> walls) {
  WallRun own = run;
  own.x1 = a.x, own.y1 = a.y, own.x2 = b.x, own.y2 = b.y;
  own.walls = std::move(walls);
  own.openings.clear();
  for (RunOpening o : run.openings) {
    if (o.from <= a.t) o.from = a.t, o.fromX = a.x, o.fromY = a.y;
    if (o.to >= b.t) o.to = b.t, o.toX = b.x, o.toY = b.y;
    if (o.to - o.from < kAlong) continue;
    o.from -= a.t, o.to -= a.t;
    own.openings.push_back(o);
  }
  return own;
}

// A bay run's walls as the walls of each bay: walls lying over one another are two bays' own
// (two bays side by side, each with its side drawn over the stretch of the line they share),
// while walls meeting end to end are one wall clicked in pieces, and run on into one another.
// Each is taken within the run: a wall running on past a joint is the next run's there.
std::vector<WallRun> EachBaysWalls(const VbArray<int16_t>& E, int floor, const WallRun& run) {
  const double length = run.Length();
  const double ux = (double(run.x2) - run.x1) / length, uy = (double(run.y2) - run.y1) / length;
  const Stop start{0, run.x1, run.y1}, end{length, run.x2, run.y2};
  const auto stopAt = [&](int16_t x, int16_t y) {
    const Stop s{(double(x) - run.x1) * ux + (double(y) - run.y1) * uy, x, y};
    return s.t <= 0 ? start : s.t >= length ? end : s;
  };
  struct Span {
    Stop a, b;
    int wall;
  };
  std::vector<Span> spans;
  for (const int w : run.walls) {
    Span s{stopAt(E(1, floor, w), E(2, floor, w)), stopAt(E(3, floor, w), E(4, floor, w)), w};
    if (s.a.t > s.b.t) std::swap(s.a, s.b);
    spans.push_back(s);
  }
  // Along the line, so that however the pieces are listed each joins the wall it continues.
  std::sort(spans.begin(), spans.end(), [](const Span& p, const Span& q) {
    return std::tie(p.a.t, p.b.t, p.wall) < std::tie(q.a.t, q.b.t, q.wall);
  });
  struct Joined {
    Stop a, b;
    std::vector<int> walls;
  };
  std::vector<Joined> joined;
  for (const Span& s : spans) {
    const auto on = std::find_if(joined.begin(), joined.end(), [&](const Joined& j) {
      return std::fabs(j.b.t - s.a.t) < kAlong;
    });
    if (on == joined.end()) {
      joined.push_back({s.a, s.b, {s.wall}});
    } else {
      on->b = s.b;
      on->walls.push_back(s.wall);
    }
  }
  std::vector<WallRun> out;
  for (Joined& j : joined) {
    std::sort(j.walls.begin(), j.walls.end());  // table order, as the run's
    out.push_back(RunStretch(run, j.a, j.b, std::move(j.walls)));
  }
  return out;
}

// Rewrites the floor's walls as each run's pieces, as `piecesOf` gives them.
template <class PiecesOf>
int RewriteWalls(VbArray<int16_t>& E, int floor, int count, const std::vector<WallRun>& runs,
                 PiecesOf&& piecesOf) {
  // Every piece and where it goes, worked out before the table changes.
  struct Placed {
    int item;  // 0: after the floor's last item
    RunPiece piece;
    WallFields fields;  // as drawn, before anything is rewritten
  };
  std::vector<Placed> placed;
  std::vector<int> deleted;
  std::vector<bool> taken(size_t(count) + 1, false);
  for (const WallRun& run : runs) {
    for (const PieceGroup& group : piecesOf(run)) {
      size_t next = 0;
      for (const RunPiece& p : group.pieces) {
        int item = 0;
        if (next == 0) {
          // The first piece takes the place of the group's first wall not already taken.
          for (const int w : group.walls)
            if (!taken[size_t(w)]) {
              item = w;
              break;
            }
        }
        if (item > 0) taken[size_t(item)] = true;
        placed.push_back({item, p, p.wall > 0 ? FieldsOf(E, floor, p.wall) : DrawnWallFields(run.bay)});
        ++next;
      }
    }
    for (const int w : run.walls) deleted.push_back(w);
  }
  int appended = 0;
  for (const Placed& p : placed) appended += p.item == 0;
  if (count - 1 + appended > E.UBound(3))
    E.ReDimPreserve(1, kPlanElementFields, 1, kFloors, E.LBound(3), count - 1 + appended);
  int next = count;
  for (const Placed& p : placed) PlaceWall(E, floor, p.item > 0 ? p.item : next++, p.piece, p.fields);
  for (const int w : deleted)
    if (!taken[size_t(w)]) E(5, floor, w) = 0;
  return next;
}

}  // namespace

bool EndAtJoint(double jx, double jy, double ex, double ey, double ax, double ay, double bx, double by) {
  const double lx = bx - ax, ly = by - ay, length = std::hypot(lx, ly);
  if (length == 0) return ex == jx && ey == jy;
  const double along = ((ex - jx) * lx + (ey - jy) * ly) / length;
  const double across = ((ey - jy) * lx - (ex - jx) * ly) / length;
  return std::fabs(along) < kAlong && std::fabs(across) < kOpeningInLine;
}

bool IsPartWall(int16_t word) {
  return word > 0 && !IsBayElement(word) && (word % 100 == kHangingWall || word % 100 == kWaistWall);
}

bool StandsInWallLine(int16_t kind) {
  return kind > 0 && (kind % 100 == kWall || IsWallOpeningKind(kind % 100, WallOpenings::kFittingsAndPartWalls));
}

bool OpensWall(int16_t opening, int16_t wall, WallOpenings list) {
  if (opening <= 0 || opening % 100 == kWall) return false;
  const bool bay = IsBayElement(opening), bayWall = IsBayElement(wall);
  if (bay && opening % 100 == kWaistWall) return !bayWall && list != WallOpenings::kFootingOpenings;
  return bay == bayWall && IsWallOpeningKind(opening % 100, list);
}

double WallRun::Length() const { return std::hypot(double(x2) - x1, double(y2) - y1); }

std::vector<WallRun> FloorWallRuns(const PlanTables& T, const VbArray<int16_t>& E, int floor,
                                   int count, WallOpenings list) {
  FloorReader reader(T, E, floor, count);
  return reader.Runs(list);
}

int TakeOpeningsOntoWallLines(const PlanTables& T, VbArray<int16_t>& E, int floor, int count) {
  FloorReader reader(T, E, floor, count);
  return reader.WriteOpeningsOntoTheirWalls(E);
}

std::vector<WallRun> RunsWithOpeningsOnWallLines(const PlanTables& T, VbArray<int16_t>& E, int floor,
                                                 int count, WallOpenings list) {
  FloorReader reader(T, E, floor, count);
  // Where nothing moved the table is the one the reader read: its lines serve the runs too.
  if (reader.WriteOpeningsOntoTheirWalls(E) == 0) return reader.Runs(list);
  return FloorWallRuns(T, E, floor, count, list);
}

std::vector<RunPiece> WallPieces(const VbArray<int16_t>& E, int floor, const WallRun& run) {
  std::vector<RunPiece> pieces;
  if (!run.CarriesWall()) return pieces;
  const double length = run.Length();
  const double ux = (double(run.x2) - run.x1) / length, uy = (double(run.y2) - run.y1) / length;
  const auto along = [&](int x, int y) { return (double(x) - run.x1) * ux + (double(y) - run.y1) * uy; };
  // The wall drawn over the stretch from a to b: the one covering its middle, else the nearest.
  const auto wallFor = [&](double a, double b) {
    int best = 0;
    double bestGap = 0;
    for (const int w : run.walls) {
      const double t1 = along(E(1, floor, w), E(2, floor, w)), t3 = along(E(3, floor, w), E(4, floor, w));
      const double lo = std::min(t1, t3), hi = std::max(t1, t3), mid = (a + b) / 2;
      const double gap = mid < lo ? lo - mid : mid > hi ? mid - hi : 0;
      if (best == 0 || gap < bestGap) best = w, bestGap = gap;
    }
    return best;
  };
  double from = 0;
  int16_t fromX = run.x1, fromY = run.y1;
  const auto add = [&](double to, int16_t toX, int16_t toY) {
    if (to - from >= kShortestPiece) pieces.push_back({fromX, fromY, toX, toY, wallFor(from, to)});
  };
  for (const RunOpening& o : run.openings) {
    if (o.from > from) add(o.from, o.fromX, o.fromY);
    if (o.to > from) from = o.to, fromX = o.toX, fromY = o.toY;
  }
  add(length, run.x2, run.y2);
  return pieces;
}

std::vector<double> JointsAlongRun(const VbArray<int16_t>& E, int floor, int count, const WallRun& run) {
  std::vector<double> joints;
  const double length = run.Length();
  if (length == 0) return joints;
  const double ux = (double(run.x2) - run.x1) / length, uy = (double(run.y2) - run.y1) / length;
  const auto along = [&](double x, double y) { return (x - run.x1) * ux + (y - run.y1) * uy; };
  const auto across = [&](double x, double y) { return (y - run.y1) * ux - (x - run.x1) * uy; };
  const auto joint = [&](double t) {
    if (t >= kAlong && t <= length - kAlong) joints.push_back(t);
  };
  // Whatever parts the run has a point within kJointTouch of it: an element whose box lies
  // farther from the run's box than that is passed over unread.
  const double reach = kJointTouch + 1;
  const double lowX = std::min(run.x1, run.x2) - reach, highX = std::max(run.x1, run.x2) + reach;
  const double lowY = std::min(run.y1, run.y2) - reach, highY = std::max(run.y1, run.y2) + reach;
  for (int i = 1; i < count; ++i) {
    const int16_t word = E(5, floor, i);
    if (word <= 0 || (!run.walls.empty() && IsPartWall(word))) continue;
    const double x1 = E(1, floor, i), y1 = E(2, floor, i), x2 = E(3, floor, i), y2 = E(4, floor, i);
    if (std::max(x1, x2) < lowX || std::min(x1, x2) > highX || std::max(y1, y2) < lowY ||
        std::min(y1, y2) > highY)
      continue;
    const double s1 = across(x1, y1), s2 = across(x2, y2);
    if (IsColumnKind(word % 100)) {
      if (std::fabs(s1) < kJointTouch) joint(along(x1, y1));
      continue;
    }
    const double l = std::hypot(x2 - x1, y2 - y1);
    // One in the run's own direction continues it or lies beside it: it parts nothing.
    if (l == 0 || std::fabs(s2 - s1) / l < kSameDirection) continue;
    if (std::fabs(s1) < kJointTouch) joint(along(x1, y1));
    if (std::fabs(s2) < kJointTouch) joint(along(x2, y2));
    if ((s1 <= -kJointTouch && s2 >= kJointTouch) || (s1 >= kJointTouch && s2 <= -kJointTouch)) {
      const double f = s1 / (s1 - s2);  // where it crosses the line
      joint(along(x1 + f * (x2 - x1), y1 + f * (y2 - y1)));
    }
  }
  std::sort(joints.begin(), joints.end());
  return joints;
}

std::vector<std::optional<PlanLine>> DrawnLines(const std::vector<WallRun>& runs, int count) {
  std::vector<std::optional<PlanLine>> lines(size_t(std::max(count, 0)));
  for (const WallRun& run : runs)
    for (const int e : run.members)
      if (e >= 0 && e < count) lines[size_t(e)] = PlanLine{run.lineX1, run.lineY1, run.lineX2, run.lineY2};
  return lines;
}

int TakeWallsInPieces(const PlanTables& T, VbArray<int16_t>& E, int floor, int count,
                      WallOpenings list) {
  return TakeWallsInPieces(T, E, floor, count, list, FloorWallRuns(T, E, floor, count, list));
}

namespace {

int RewriteInPieces(VbArray<int16_t>& E, int floor, int count, const std::vector<WallRun>& runs);

}  // namespace

int TakeWallsInPieces(const PlanTables&, VbArray<int16_t>& E, int floor, int count, WallOpenings,
                      const std::vector<WallRun>& runs) {
  const int next = RewriteInPieces(E, floor, count, runs);
  for (const WallRun& run : runs)
    for (const int c : run.covered) E(5, floor, c) = 0;
  return next;
}

namespace {

int RewriteInPieces(VbArray<int16_t>& E, int floor, int count, const std::vector<WallRun>& runs) {
  // Each piece the way the wall drawn under it was drawn, whichever way its run goes: a view
  // reading a wall's faces from its first end reads each piece as the user drew its wall.
  const auto asDrawn = [&](std::vector<RunPiece> pieces) {
    for (RunPiece& p : pieces) {
      if (p.wall <= 0) continue;
      const double wx = double(E(3, floor, p.wall)) - E(1, floor, p.wall);
      const double wy = double(E(4, floor, p.wall)) - E(2, floor, p.wall);
      if ((double(p.x2) - p.x1) * wx + (double(p.y2) - p.y1) * wy < 0)
        std::swap(p.x1, p.x2), std::swap(p.y1, p.y2);
    }
    return pieces;
  };
  return RewriteWalls(E, floor, count, runs, [&](const WallRun& run) {
    std::vector<PieceGroup> groups;
    if (!run.bay) {
      groups.push_back({run.walls, asDrawn(WallPieces(E, floor, run))});
      return groups;
    }
    // Each bay's walls in pieces of their own: each bay's outline runs through its own walls,
    // and two bays side by side share a side line, drawn once for each of them.
    for (const WallRun& own : EachBaysWalls(E, floor, run))
      groups.push_back({own.walls, asDrawn(WallPieces(E, floor, own))});
    return groups;
  });
}

}  // namespace

int TakePartWallsAtJoints(const PlanTables& T, VbArray<int16_t>& E, int floor, int count) {
  // Every stretch and where it goes, worked out before the table changes.
  struct Placed {
    int item;  // 0: after the floor's last item
    int16_t x1, y1, x2, y2;
    WallFields fields;
  };
  std::vector<Placed> placed;
  std::vector<int> deleted;
  FloorReader reader(T, E, floor, count);
  for (const PartWallBand& band : reader.PartWallBands()) {
    const size_t stretches = band.ends.size() - 1;
    // A band whose stretches are its pieces as drawn stays as it is.
    const auto drawnAs = [&](size_t s) {
      const auto [ax, ay] = band.ends[s];
      const auto [bx, by] = band.ends[s + 1];
      return std::any_of(band.pieces.begin(), band.pieces.end(), [&](int p) {
        const int16_t x1 = E(1, floor, p), y1 = E(2, floor, p), x2 = E(3, floor, p), y2 = E(4, floor, p);
        return (x1 == ax && y1 == ay && x2 == bx && y2 == by) || (x1 == bx && y1 == by && x2 == ax && y2 == ay);
      });
    };
    bool asDrawn = stretches == band.pieces.size();
    for (size_t s = 0; asDrawn && s < stretches; ++s) asDrawn = drawnAs(s);
    if (asDrawn) continue;
    const WallFields fields = FieldsOf(E, floor, band.pieces.front());
    for (size_t s = 0; s < stretches; ++s)
      placed.push_back({s < band.pieces.size() ? band.pieces[s] : 0, band.ends[s].first,
                        band.ends[s].second, band.ends[s + 1].first, band.ends[s + 1].second, fields});
    for (size_t p = stretches; p < band.pieces.size(); ++p) deleted.push_back(band.pieces[p]);
  }
  int appended = 0;
  for (const Placed& p : placed) appended += p.item == 0;
  if (count - 1 + appended > E.UBound(3))
    E.ReDimPreserve(1, kPlanElementFields, 1, kFloors, E.LBound(3), count - 1 + appended);
  int next = count;
  for (const Placed& p : placed)
    PlaceWall(E, floor, p.item > 0 ? p.item : next++, {p.x1, p.y1, p.x2, p.y2, 0}, p.fields);
  for (const int item : deleted) E(5, floor, item) = 0;
  return next;
}

int TakeWallsWhole(const PlanTables& T, VbArray<int16_t>& E, int floor, int count,
                   WallOpenings list) {
  // The walls as drawn in pieces up to everything standing in their lines first: a wall drawn
  // wholly under fittings and part walls, or the piece drawn under one module by module, is then
  // none, as in the walls drawn in pieces; and where nothing but them stands between two
  // places, those are no joints of a wall drawn over them.
  count = RewriteInPieces(E, floor, count,
                          FloorWallRuns(T, E, floor, count, WallOpenings::kFittingsAndPartWalls));
  return RewriteWalls(E, floor, count, FloorWallRuns(T, E, floor, count, list), [&](const WallRun& run) {
    std::vector<PieceGroup> groups{{run.walls, {}}};
    if (run.CarriesWall())
      groups[0].pieces.push_back({run.x1, run.y1, run.x2, run.y2, run.walls.empty() ? 0 : run.walls.front()});
    return groups;
  });
}

int BayHeightLender(const VbArray<int16_t>& E, int floor, const std::vector<int>& bay, int element,
                    int touch, const std::function<bool(int)>& hasHeights) {
  struct Ends {
    int x1, y1, x2, y2;
  };
  const auto endsOf = [&](int e) {
    const Ends a{E(1, floor, e), E(2, floor, e), E(3, floor, e), E(4, floor, e)};
    if (IsColumnKind(E(5, floor, e) % 100)) return Ends{a.x1, a.y1, a.x1, a.y1};
    return a;
  };
  const auto near = [touch](int ax, int ay, int bx, int by) {
    return std::abs(ax - bx) < touch && std::abs(ay - by) < touch;
  };
  const auto meet = [&](const Ends& p, const Ends& q) {
    return near(p.x1, p.y1, q.x1, q.y1) || near(p.x1, p.y1, q.x2, q.y2) ||
           near(p.x2, p.y2, q.x1, q.y1) || near(p.x2, p.y2, q.x2, q.y2);
  };
  // Breadth first from the element, each step through `bay` in its order: one pass in the
  // list's order reached the fitting from a side wall only where the elements between came
  // after one another, and a wall taken in pieces has its further pieces at the floor's end.
  std::vector<bool> reached(bay.size(), false);
  std::vector<Ends> chain{endsOf(element)};
  for (size_t k = 0; k < chain.size(); ++k) {
    for (size_t j = 0; j < bay.size(); ++j) {
      const int b = bay[j];
      if (b == 0 || b == element || reached[j]) continue;
      const Ends q = endsOf(b);
      if (!meet(chain[k], q)) continue;
      reached[j] = true;
      if (hasHeights(b)) return b;
      chain.push_back(q);
    }
  }
  return 0;
}

}  // namespace common

// Doors and windows of the bird's-eye model, drawn into the wall plane as seen from outside:
// frames, leaves, panels, transoms and slats from a few fixed offsets, or the outline of a
// registered fitting or entrance door from the fitting-shape library; then the wall around
// the opening and the faces that hide the wall above it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <optional>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/plan_geometry/sash_leaves.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

using common::CInt;
using common::IntDiv;

namespace {

constexpr int32_t kShapeLibraryLeastRecords = 5;

Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
Point2 operator*(double k, Point2 a) { return {k * a.x, k * a.y}; }

// The fitting in hand: its ends (an entrance door's grow over its side lights), the inner
// ends S and E, the current top T and bottom B (picture heights) and the opening's own.
struct Fitting {
  Point2 a, b;
  Point2 S, E, u;
  double InnerLength = 0;
  double T = 0, B = 0, OpeningTop = 0, OpeningBottom = 0;
  int H1 = 0, H2 = 0;
  int Mirror = 0;
};

Point2 StepVector(const BirdsEyeModelWork& W, double s) {
  return {double(CInt(s * W.edx / W.eL)), double(CInt(s * W.edy / W.eL))};
}

void InnerEnds(const BirdsEyeModelWork& W, Fitting& F) {
  const Point2 in = StepVector(W, CInt(W.t));
  F.S = F.a + in;
  F.E = F.b - in;
  const Point2 d = F.E - F.S;
  F.InnerLength = CInt(std::sqrt(d.x * d.x + d.y * d.y));
}

void OpeningFrame(BirdsEyeModelWork& W, Point2 s, Point2 e, double t, double b) {
  Flat(W, s, e, t);
  Vertical(W, e, t, b);
  Flat(W, s, e, b);
  Vertical(W, s, t, b);
}

void DoorFrame(BirdsEyeModelWork& W, const Fitting& F) {
  OpeningFrame(W, F.S, F.E, F.T, F.B);
  double leaf = F.T;
  if (F.H1 >= 2181) {
    OpeningFrame(W, F.S + F.u, F.E - F.u, F.T + 20, F.T + 160);
    leaf = F.T + 200;
  }
  OpeningFrame(W, F.S + F.u, F.E - F.u, leaf + 20, F.B - 20);
}

void PanelColumn(BirdsEyeModelWork& W, Point2 a, Point2 b, double top, int n, int panel) {
  double t = top + 30;
  for (int k = 0; k < n; ++k) {
    OpeningFrame(W, a, b, t, t + panel);
    t = t + panel + 20;
  }
}

void PanelDoor(BirdsEyeModelWork& W, const Fitting& F) {
  const Point2 S = {double(CInt(F.S.x)), double(CInt(F.S.y))};
  const Point2 E = {double(CInt(F.E.x)), double(CInt(F.E.y))};
  const Point2 u = F.u;
  OpeningFrame(W, S, E, F.T, F.B);
  const Point2 M = S + StepVector(W, CInt(F.InnerLength / 2));
  const double t = F.T + 20, b = F.B - 20;
  OpeningFrame(W, S + u, M - 0.5 * u, t, b);
  OpeningFrame(W, M + u, E - u, t, b);
  const double d = (b - t) - 60;
  const int n = d > 480 ? 8 : d > 360 ? 6 : d > 240 ? 4 : 2;
  const int panel = IntDiv((b - t) - (20 * n + 60), n);
  const Point2 starts[2] = {S + 2 * u, M + 1.8 * u};
  const Point2 limits[2] = {M, E - 0.5 * u};
  for (int leaf = 0; leaf < 2; ++leaf) {
    const Point2 C = starts[leaf], R = limits[leaf];
    if (F.InnerLength / 2 > 260) {
      const Point2 g = StepVector(W, CInt(F.InnerLength / 4));
      const Point2 end = C + g - 2 * u;
      PanelColumn(W, C, end, t, n, panel);
      const Point2 rest = R - end;
      if (std::sqrt(rest.x * rest.x + rest.y * rest.y) > 60)
        PanelColumn(W, C + g - u, R - 1.5 * u, t, n, panel);
    } else {
      PanelColumn(W, C, R - 1.5 * u, t, n, panel);
    }
  }
}

void SlidingLeaves(BirdsEyeModelWork& W, const Fitting& F) {
  int c = IntDiv(W.f6, 1000) % 10;
  if (c != 3 && c != 4) c = 2;
  const Point2 S = F.S, E = F.E, u = F.u;
  const double T = F.T, B = F.B, low = F.B - 35, high = F.T + 20;
  OpeningFrame(W, S, E, T, B);
  Vertical(W, S + u, high, low);
  Vertical(W, E - u, high, low);
  if (c == 3) {
    const Point2 h = StepVector(W, CInt(F.InnerLength / 3));
    Vertical(W, S + 2 * h, T, B);
    Vertical(W, S + 2 * h + u, low, high);
    Vertical(W, S + h, B, T);
    Vertical(W, S + h + u, high, low);
    for (double z : {low, high}) {
      Flat(W, S + u, S + h, z);
      Flat(W, S + h + u, S + 2 * h, z);
      Flat(W, S + 2 * h + u, E - u, z);
    }
    return;
  }
  const Point2 h = StepVector(W, CInt(F.InnerLength / 2));
  Vertical(W, S + h, B, T);
  Vertical(W, S + h + u, low, high);
  if (c == 2) {
    Flat(W, E - u, S + h + u, high);
    Flat(W, S + u, S + h, high);
    Flat(W, S + u, S + h, low);
    Flat(W, E - u, S + h + u, low);
    return;
  }
  const Point2 q = {double(CInt(1.5 * h.x)), double(CInt(1.5 * h.y))};
  const Point2 half = 0.5 * h;
  Vertical(W, S + q + u, T, B);
  Vertical(W, S + q, low, high);
  Flat(W, S + q + u, E - u, low);
  Flat(W, S + q + u, E - u, high);
  Vertical(W, S + h - u, high, low);
  Vertical(W, S + half - u, B, T);
  Vertical(W, S + half, high, low);
  for (double z : {low, high}) {
    Flat(W, S + u, S + half - u, z);
    Flat(W, S + half, S + h - u, z);
    Flat(W, S + h + u, S + q, z);
  }
}

void ShutterSlats(BirdsEyeModelWork& W, const Fitting& F) {
  OpeningFrame(W, F.S, F.E, F.T, F.B);
  OpeningFrame(W, F.S + F.u, F.E - F.u, F.T + 20, F.B - 1);
  for (int n = 1;; ++n) {
    const double z = F.T + 20 + 60 * n;
    Flat(W, F.S + F.u, F.E - F.u, z);
    if (z >= F.B - 61) break;
  }
}

void PlaceLibraryOutline(BirdsEyeModelWork& W, Fitting& F) {
  const bool mirrored = F.Mirror == 1;
  F.Mirror = 0;
  const int p = W.f6 % 100;
  if (p < 1 || p > 99) return;
  std::optional<std::vector<common::FittingShapeSegment>>& shape = W.Shapes[size_t(p)];
  if (!shape)
    shape = common::ReadFittingShape(common::ProgramFile(W.P, common::kFittingShapeLibraryFile), p,
                                     kShapeLibraryLeastRecords);
  const std::vector<common::FittingShapeSegment>& lines = *shape;
  if (lines.empty()) return;
  const common::FittingShapeSegment& frame = lines.front();
  const double fw = frame.x2 - frame.x1, fh = frame.y2 - frame.y1;
  // A flat or upright frame cannot be stretched over the opening; the surround stays.
  if (fw == 0 || fh == 0) return;
  const double cx = CInt((frame.x1 + frame.x2) / 2.0), cy = CInt((frame.y1 + frame.y2) / 2.0);
  const double frameTop = frame.y1 - cy;
  const double sx = F.InnerLength / fw;
  const double sz = (F.OpeningBottom - F.OpeningTop) / fh;
  const double mx = CInt((F.S.x + F.E.x) / 2), my = CInt((F.S.y + F.E.y) / 2);
  const double mz = CInt((F.OpeningBottom + F.OpeningTop) / 2);
  for (size_t r = 1; r < lines.size(); ++r) {
    double x1 = lines[r].x1 - cx, y1 = lines[r].y1 - cy;
    double x2 = lines[r].x2 - cx, y2 = lines[r].y2 - cy;
    if (mirrored) {
      x1 = -x1;
      x2 = -x2;
    }
    if (y2 < frameTop) continue;
    W.x1 = CInt(x1 * sx * W.edx / W.eL + mx);
    W.y1 = CInt(x1 * sx * W.edy / W.eL + my);
    W.h1 = CInt(y1 * sz + mz);
    W.x2 = CInt(x2 * sx * W.edx / W.eL + mx);
    W.y2 = CInt(x2 * sx * W.edy / W.eL + my);
    W.h2 = CInt(y2 * sz + mz);
    StoreSegment(W);
  }
}

// 0 vertical, 1 horizontal, 2 sloped, with the slope of a sloped line.
int Orientation(double dx, double dy, double& slope) {
  if (dx == 0) return 0;
  if (dy == 0) return 1;
  slope = std::abs(dx) > std::abs(dy) ? dy / std::abs(dx) : dx / std::abs(dy);
  return 2;
}

bool Near40(Point2 p, double x, double y) {
  return std::abs(p.x - x) < 40 && std::abs(p.y - y) < 40;
}

void JoinSideLights(BirdsEyeModelWork& W, Fitting& F) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  double own = 0;
  const int kind = Orientation(F.b.x - F.a.x, F.b.y - F.a.y, own);
  for (const int j : W.SideLights) {
    if (j == W.Element) continue;
    const double x1 = P.PlanElements(1, floor, j), y1 = P.PlanElements(2, floor, j);
    const double x2 = P.PlanElements(3, floor, j), y2 = P.PlanElements(4, floor, j);
    double slope = 0;
    if (Orientation(x2 - x1, y2 - y1, slope) != kind) continue;
    if (kind == 2 && std::abs(slope - own) >= 0.05) continue;
    const int digit = IntDiv(P.PlanElements(6, floor, j), 100) % 10;
    if (Near40(F.a, x2, y2)) {
      F.a = {x1, y1};
      F.Mirror = digit;
    }
    if (Near40(F.b, x1, y1)) {
      F.b = {x2, y2};
      F.Mirror = digit;
    }
  }
}

struct Surround {
  Point2 q1s, q2s, q1e, q2e, o;
};

Surround OpeningSurround(BirdsEyeModelWork& W, const Fitting& F) {
  Surround s;
  s.o = {W.eox, W.eoy};
  const Point2 ps = {double(CInt(F.a.x + W.eox)), double(CInt(F.a.y + W.eoy))};
  const Point2 pe = {double(CInt(F.b.x - W.eox)), double(CInt(F.b.y - W.eoy))};
  OffsetPoints(W, F.a.x, F.a.y, F.b.x, F.b.y, ps, s.q1s, s.q2s);
  OffsetPoints(W, F.a.x, F.a.y, F.b.x, F.b.y, pe, s.q1e, s.q2e);
  // The sill's and the head's lines on both faces; at an end where the opening reaches through a
  // joint (the other legs open there above and below them, as over a counter) they run on to the
  // joint's far side and close there across the end.
  const auto level = [&](double z) {
    Point2 q1s = s.q1s, q2s = s.q2s, q1e = s.q1e, q2e = s.q2e;
    if (z != kFloorLine && z != W.StoreyTop) {
      if (ReachesThroughAt(W, F.a, F.b, F.a, z)) {
        ThroughPoints(W, F.a, F.b, F.a, q1s, q2s);
        Flat(W, q1s, q2s, z);
      }
      if (ReachesThroughAt(W, F.a, F.b, F.b, z)) {
        ThroughPoints(W, F.a, F.b, F.b, q1e, q2e);
        Flat(W, q1e, q2e, z);
      }
    }
    Flat(W, q1s, q1e, z);
    Flat(W, q2s, q2e, z);
  };
  if (W.f7 < 1750) level(F.OpeningBottom);
  for (double z : {kFloorLine, F.OpeningTop, W.StoreyTop}) level(z);
  for (const auto& [qs, qe] : {std::pair{s.q1s, s.q1e}, std::pair{s.q2s, s.q2e}}) {
    const Point2 a = qs - s.o, b = qe + s.o;
    Face(W, a, W.StoreyTop, b, W.StoreyTop, b, F.OpeningTop, a, F.OpeningTop);
  }
  return s;
}

// A sash's frame and leaves, in two tiers at the transom's height. Its leaves run the same way
// seen from outside whichever way it was clicked: one whose leaves run from its second end is
// drawn turned round, from E to S.
void SlidingDoor(BirdsEyeModelWork& W, Fitting F) {
  if (!W.Rooms) W.Rooms.emplace(W.P, W.P.CurrentFloor);
  const common::PlanVector outside =
      common::OpeningOutside(*W.Rooms, W.f5, F.a.x, F.a.y, F.b.x, F.b.y);
  const bool turned = common::LeavesRunFromSecondEnd(F.a.x, F.a.y, F.b.x, F.b.y, outside);
  if (turned) {
    std::swap(F.S, F.E);
    F.u = -1 * F.u;
    W.edx = -W.edx, W.edy = -W.edy;
  }
  OpeningFrame(W, F.S, F.E, F.T, F.B);
  if (F.H1 == 2182) {
    Fitting upper = F;
    upper.B = F.T + 180;
    SlidingLeaves(W, upper);
    F.T = F.T + 200;
    F.B = F.OpeningBottom;
  }
  SlidingLeaves(W, F);
  if (turned) W.edx = -W.edx, W.edy = -W.edy;
}

// A sliding door of a pair hides what is behind it by a face of its own: over the opening
// alone where it stands apart from the walls, else the storey's height, with the wall around
// it and over it.
void PairedSlidingDoor(BirdsEyeModelWork& W, const Fitting& F) {
  if (StandsApartFromWalls(W)) {
    Face(W, F.a, F.OpeningTop, F.b, F.OpeningTop, F.b, F.OpeningBottom, F.a, F.OpeningBottom);
    return;
  }
  Face(W, F.a, W.StoreyTop, F.b, W.StoreyTop, F.b, kFloorLine, F.a, kFloorLine);
  const Surround s = OpeningSurround(W, F);
  Face(W, s.q1s - s.o, W.StoreyTop, s.q1e + s.o, W.StoreyTop, s.q2e + s.o, W.StoreyTop,
       s.q2s - s.o, W.StoreyTop);
}

}  // namespace

bool StandsApartFromWalls(BirdsEyeModelWork& W) {
  if (W.Kind != 2 || IntDiv(W.f6, 10000) < 1) return false;
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const Point2 a = {double(W.ex1), double(W.ey1)}, b = {double(W.ex2), double(W.ey2)};
  // The elements with an end within 9 of the door's ends (a column's end is its centre, which
  // the index holds as its first point).
  W.ElementEndBins.Query({W.ex1 - 9, W.ex1 + 9, W.ey1 - 9, W.ey1 + 9}, W.Found);
  W.ElementEndBins.Query({W.ex2 - 9, W.ex2 + 9, W.ey2 - 9, W.ey2 + 9}, W.FoundToo);
  W.Found.insert(W.Found.end(), W.FoundToo.begin(), W.FoundToo.end());
  const auto near = [](double x, double y, Point2 p) {
    return std::abs(x - p.x) < 10 && std::abs(y - p.y) < 10;
  };
  for (const int j : W.Found) {
    if (j == W.Element || P.PlanElements(5, floor, j) < 1) continue;
    const double x1 = P.PlanElements(1, floor, j), y1 = P.PlanElements(2, floor, j);
    double x2 = P.PlanElements(3, floor, j), y2 = P.PlanElements(4, floor, j);
    // The inner shoji of a corner window's two legs meet at the corner's inside, each standing
    // there as it stands beside a sash in the middle of a wall: one does not stand the other in
    // a wall.
    const bool turning = (x2 - x1) * (b.y - a.y) != (y2 - y1) * (b.x - a.x);
    if (P.PlanElements(5, floor, j) % 100 == common::kSlidingDoor &&
        IntDiv(P.PlanElements(6, floor, j), 10000) >= 1 &&
        turning && !LiesAlongWall(W, {x1, y1}, {x2, y2}))
      continue;
    if (common::IsColumnKind(P.PlanElements(5, floor, j) % 100)) {
      x2 = x1;
      y2 = y1;
    }
    for (const Point2 end : {a, b})
      if (near(x1, y1, end) || near(x2, y2, end)) return false;
  }
  return !LiesAlongWall(W, a, b);
}

void OpeningHeightsOf(const PlanProgram& P, int f7, int f8, double& top, double& bottom, int& h1,
                      int& h2) {
  h1 = f7 == 0 ? 1787 : std::abs(f7);
  h2 = f7 == 0 ? 1787 : std::abs(f8);
  top = kFloorLine - CInt((h2 + 30) * 960.0 / P.ModuleMm);
  bottom = top + CInt(h1 * 960.0 / P.ModuleMm);
}

void OpeningHeights(const BirdsEyeModelWork& W, double& top, double& bottom, int& h1,
                    int& h2) {
  OpeningHeightsOf(W.P, W.f7, W.f8, top, bottom, h1, h2);
}

void BuildFitting(BirdsEyeModelWork& W) {
  // Coinciding ends give no direction to draw along: the fitting adds nothing.
  if (W.eL == 0) return;
  Fitting F;
  F.a = {double(W.ex1), double(W.ey1)};
  F.b = {double(W.ex2), double(W.ey2)};
  OpeningHeights(W, F.OpeningTop, F.OpeningBottom, F.H1, F.H2);
  F.T = F.OpeningTop;
  F.B = F.OpeningBottom;
  const int p = W.f6 % 100;
  if (p == kSideLight) return;
  InnerEnds(W, F);
  F.u = StepVector(W, 20);
  if (W.f7 < 0) {
    PlaceLibraryOutline(W, F);
  } else if (p >= 80) {
    JoinSideLights(W, F);
    InnerEnds(W, F);
    PlaceLibraryOutline(W, F);
  } else {
    switch (W.Kind) {
      case 2: SlidingDoor(W, F); break;
      case 4:
        if (W.f6 > 1) PanelDoor(W, F);
        else DoorFrame(W, F);
        break;
      case 5: {
        const Point2 h = StepVector(W, CInt(F.InnerLength / 2));
        if (IntDiv(W.f6, 10000) == 0) F.S = F.S + h;
        else F.E = F.E - h;
        DoorFrame(W, F);
        break;
      }
      case 6:
      case 11:
        OpeningFrame(W, F.S, F.E, F.T, F.B);
        OpeningFrame(W, F.S + F.u, F.E - F.u, F.T + 20, F.B - 20);
        break;
      case 7: ShutterSlats(W, F); break;
      default: break;
    }
  }
  if (W.BayMode) return;
  if (IntDiv(W.f6, 10000) >= 1 && W.Kind == 2) {
    PairedSlidingDoor(W, F);
    return;
  }
  OpeningSurround(W, F);
}

}  // namespace birds_eye
}  // namespace plan

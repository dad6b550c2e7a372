// One roof face from its clicked outline: the outline conditioned into corners, the reference
// line picked, every other edge classified by where it lies against the reference line, the
// heights of the corners from their distance to it and the pitch, one roof line an edge, and
// the face's tile lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_command_run.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Snapping and outline tolerances, in tenths.
constexpr int kSnapReach = 50;   // a click this close to a snap point takes it
constexpr int kDropReach = 80;   // a click this close to the last corner is dropped
constexpr int kAlignReach = 50;  // an axis this close to the last corner's takes its value
constexpr int kCloseReach = 50;  // a click this close to corner 1 closes the outline
constexpr int kPickReach = 20;   // the reference pick's tolerance
constexpr int kVergeReach = 20;  // an edge running this straight away from the line is a verge
constexpr int kProbeReach = 30;  // a probe this close to a sloping line lies over it
constexpr int kProbeStep = 240;  // the probe lies at most this far along the edge

}  // namespace

int16_t RoofCommandRun::SnappedTenths(float canvasX, float canvasY, int16_t& y) {
  int16_t x = common::CInt(static_cast<double>(canvasX) * 10.0);
  y = common::CInt(static_cast<double>(canvasY) * 10.0);
  for (int k = 1; k <= kSnapPoints; ++k) {
    const int16_t sx = P.Roof.SnapPoints(1, k), sy = P.Roof.SnapPoints(2, k);
    if (std::abs(sx - x) < kSnapReach && std::abs(sy - y) < kSnapReach) {
      x = sx;
      y = sy;
      break;
    }
  }
  return x;
}

int RoofCommandRun::ConditionOutline() {
  common::VbArray<float>& S = P.Roof.ScratchPoints;
  P.ui.Beep();
  int16_t y = 0;
  int16_t x = SnappedTenths(P.ClickX(1), P.ClickY(1), y);
  const int16_t cx1 = x, cy1 = y;
  S(1, 1) = x;
  S(2, 1) = y;
  int n = 1;
  bool closed = false;
  for (int i = 2; i <= P.ClickStep && !closed; ++i) {
    x = SnappedTenths(P.ClickX(i), P.ClickY(i), y);
    const int16_t px = static_cast<int16_t>(S(1, n)), py = static_cast<int16_t>(S(2, n));
    if (std::abs(x - px) < kDropReach && std::abs(y - py) < kDropReach) {
      P.ui.Beep();
      continue;
    }
    if (std::abs(px - x) < kAlignReach) x = px;
    if (std::abs(py - y) < kAlignReach) y = py;
    if (std::abs(cx1 - x) < kCloseReach && std::abs(cy1 - y) < kCloseReach) {
      x = cx1;
      y = cy1;
      closed = true;
    }
    ++n;
    S(1, n) = x;
    S(2, n) = y;
  }
  // The canvas calls only once the outline is closed; when the closing click itself was
  // dropped, the outline still ends on corner 1.
  if (!closed) {
    ++n;
    S(1, n) = cx1;
    S(2, n) = cy1;
  }
  return n;
}

int RoofCommandRun::PickReferenceEdge(int n) {
  const common::VbArray<float>& S = P.Roof.ScratchPoints;
  const int cx = common::CInt(static_cast<double>(P.CursorX) * 10.0);
  const int cy = common::CInt(static_cast<double>(P.CursorY) * 10.0);
  for (int k = 1; k <= n - 1; ++k) {
    double ax = S(1, k), ay = S(2, k), bx = S(1, k + 1), by = S(2, k + 1);
    if (ax > bx || (ax == bx && ay > by)) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    if (cx < ax - kPickReach || cx > bx + kPickReach) continue;
    const double dx = bx - ax, dy = by - ay;
    bool picked;
    if (dx == 0 || dy == 0)
      picked = cy >= ay - kPickReach && cy <= by + kPickReach;
    else if (std::abs(dx) >= std::abs(dy))
      picked = std::abs(cy - (ay + std::abs(cx - ax) * dy / std::abs(dx))) < kPickReach;
    else
      picked = std::abs(cx - (ax + std::abs(cy - ay) * dx / std::abs(dy))) < kPickReach;
    if (picked) return k;
  }
  return 0;
}

RoofCommandRun::Offset RoofCommandRun::ReferenceOffset(double px, double py) const {
  Offset o;
  if (rx1 == rx2) {
    o.d = common::CInt(std::abs(px - rx1));
    if (rx1 > px) o.d = static_cast<int16_t>(-o.d);
    o.fx = rx1;
    o.fy = common::CInt(py);
  } else if (ry1 == ry2) {
    o.d = common::CInt(std::abs(py - ry1));
    if (ry1 < py) o.d = static_cast<int16_t>(-o.d);
    o.fx = common::CInt(px);
    o.fy = ry1;
  } else {
    const double dx = rx2 - rx1, dy = ry2 - ry1;
    o.fx =
        common::CInt((dy * dy * rx1 + dx * dx * px + (py - ry1) * dx * dy) / (dx * dx + dy * dy));
    o.fy = common::CInt(dy / dx * (o.fx - rx1) + ry1);
    o.d = common::CInt(std::sqrt((o.fx - px) * (o.fx - px) + (o.fy - py) * (o.fy - py)));
    if (o.fy < py) o.d = static_cast<int16_t>(-o.d);
  }
  o.rise = static_cast<float>(o.d) * Slope;
  return o;
}

int16_t RoofCommandRun::ProbeKind(int16_t ax, int16_t ay, int16_t bx, int16_t by,
                                  int16_t db) const {
  // A probe a little way along the edge from its end on the reference line: over the line the
  // edge is a hip, beside it a valley.
  const bool fromB = db == 0;
  const double sx = fromB ? bx : ax, sy = fromB ? by : ay;
  const double tx = fromB ? ax : bx, ty = fromB ? ay : by;
  const int32_t m = std::max(common::IntDiv(std::abs(bx - ax), kProbeStep),
                             common::IntDiv(std::abs(by - ay), kProbeStep)) +
                    1;
  const double qx = sx + (tx - sx) / m, qy = sy + (ty - sy) / m;
  bool over;
  if (ry1 == ry2) {
    over = qx >= std::min(rx1, rx2) && qx <= std::max(rx1, rx2);
  } else if (rx1 == rx2) {
    over = qy >= std::min(ry1, ry2) && qy <= std::max(ry1, ry2);
  } else {
    const double dx = rx2 - rx1, dy = ry2 - ry1;
    const double fx = (dy * dy * rx1 + dx * dx * qx + (qy - ry1) * dx * dy) / (dx * dx + dy * dy);
    const double fy = dy / dx * (fx - rx1) + ry1;
    if (fx < std::min(rx1, rx2) || fx > std::max(rx1, rx2))
      over = false;
    else
      over = std::abs(fy - (ry1 + std::abs(fx - rx1) * dy / std::abs(dx))) < kProbeReach;
  }
  return over ? common::kHip : common::kValley;
}

void RoofCommandRun::ClassifyEdges(int n, int r) {
  common::VbArray<float>& S = P.Roof.ScratchPoints;
  rx1 = static_cast<int16_t>(S(1, r));
  ry1 = static_cast<int16_t>(S(2, r));
  rx2 = static_cast<int16_t>(S(1, r + 1));
  ry2 = static_cast<int16_t>(S(2, r + 1));
  S(4, r) = common::kEavesFascia;
  S(3, r) = 0;
  S(3, r + 1) = 0;
  Dmax = Dmin = Depth = 0;
  F1 = F2 = 0;
  for (int step = 1; step <= n - 2; ++step) {
    const int a = (r - 1 + step) % (n - 1) + 1;
    const int b = a + 1;
    const int16_t ax = static_cast<int16_t>(S(1, a)), ay = static_cast<int16_t>(S(2, a));
    const int16_t bx = static_cast<int16_t>(S(1, b)), by = static_cast<int16_t>(S(2, b));
    const Offset oa = ReferenceOffset(ax, ay), ob = ReferenceOffset(bx, by);
    S(3, a) = oa.rise;
    S(3, b) = ob.rise;
    F2 = std::max(F2, static_cast<float>(std::hypot(double(oa.fx - rx2), double(oa.fy - ry2))));
    F1 = std::max(F1, static_cast<float>(std::hypot(double(ob.fx - rx1), double(ob.fy - ry1))));
    for (const int16_t d : {oa.d, ob.d}) {
      Dmax = std::max(Dmax, d);
      Dmin = std::min(Dmin, d);
      Depth = std::max<int16_t>(Depth, static_cast<int16_t>(std::abs(d)));
    }
    const double length = std::hypot(double(bx - ax), double(by - ay));
    int16_t kind;
    if (common::CInt(oa.rise) == common::CInt(ob.rise))
      kind = common::kRidge;
    else if (std::abs(std::abs(oa.d - ob.d) - length) < kVergeReach)
      kind = common::kVerge;
    else if (ob.d == 0 || oa.d == 0)
      kind = ProbeKind(ax, ay, bx, by, ob.d);
    else
      kind = common::kHip;
    S(4, a) = kind;
  }
  FaceSign = static_cast<int16_t>(Dmax > std::abs(Dmin) ? 1 : -1);
}

void RoofCommandRun::StoreFaceLines(int n) {
  common::VbArray<float>& S = P.Roof.ScratchPoints;
  // The eaves reference rises away from its line, the ridge reference falls away from it; a
  // ridge-referenced face turns its kinds over (the picked line is the ridge).
  const float sign = ReferenceKind == 1 ? FaceSign : -FaceSign;
  auto level = [&](int i) { return ReferenceLevel + sign * S(3, i); };
  for (int i = 1; i <= n - 1; ++i) {
    const float here = level(i), next = level(i + 1);
    if (ReferenceKind == 1) {
      switch (static_cast<int>(S(4, i))) {
        case common::kEavesFascia:
          S(4, i) = common::kRidge;
          break;
        case common::kRidge:
          S(4, i) = common::kEavesFascia;
          break;
        case common::kHip:
          S(4, i) = common::kValley;
          break;
        case common::kValley:
          S(4, i) = common::kHip;
          break;
        default:
          break;
      }
    }
    S(3, i) = here;
    StoreRoofLine(static_cast<int16_t>(S(1, i)), static_cast<int16_t>(S(2, i)), common::CInt(here),
                  static_cast<int16_t>(S(1, i + 1)), static_cast<int16_t>(S(2, i + 1)),
                  common::CInt(next), static_cast<int16_t>(S(4, i)));
  }
  S(3, n) = level(n);
}

void RoofCommandRun::GenerateRoofFace() {
  common::VbArray<float>& S = P.Roof.ScratchPoints;
  const int n = ConditionOutline();
  if (n < 4) return;  // fewer than three corners: the outline is offered again
  P.ui.Beep();
  Corners = n;
  FaceItemsStored = 0;

  try {
    if (ReferenceKind == 2) {
      const int16_t flat = common::CInt(ReferenceLevel);
      for (int i = 1; i <= n - 1; ++i) {
        S(4, i) = common::kEavesFascia;
        StoreRoofLine(static_cast<int16_t>(S(1, i)), static_cast<int16_t>(S(2, i)), flat,
                      static_cast<int16_t>(S(1, i + 1)), static_cast<int16_t>(S(2, i + 1)), flat,
                      common::kEavesFascia);
      }
    } else {
      const int r = PickReferenceEdge(n);
      if (r == 0) throw EndCommand{};
      P.ui.Beep();
      ClassifyEdges(n, r);
      if (P.RoofCounts(1, 1, 1) + (n - 1) > kRoofLineFaceLimit ||
          P.RoofCounts(1, 1, 3) > kRoofFaceLimit) {
        RefuseFull();
        throw EndCommand{};
      }
      StoreFaceLines(n);
      GenerateTileLines();
    }
  } catch (const EndCommand&) {
    // A face cut short by a full table keeps its own number, so that the next face does not
    // share it.
    if (FaceItemsStored > 0) P.RoofCounts(1, 1, 3) = common::ToInt16(P.RoofCounts(1, 1, 3) + 1);
    throw;
  }
  P.RoofCounts(1, 1, 3) = common::ToInt16(P.RoofCounts(1, 1, 3) + 1);
}

}  // namespace plan

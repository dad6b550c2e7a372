// The bay windows of a new detailed plan, drawn in the build from the bay-window rows: each
// waist wall's outline collected end to end, moved across the wall line, cut into stubs at the
// opening, mitred at its corners, and banded 70 mm to the left of every item.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/canvas/opening_drawers.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

constexpr int16_t kBayStub = 301;

// An outline item: its points in outline order, the element's kind and code, the side sign and
// whether it joined reversed; `height` is the element's fitting height, which decides whether
// a sash gets its shutter parts (as the generation's sash decides).
struct OutlineItem {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0, code = 0, side = 0, reversed = 0;
  int16_t height = 0;
};

int16_t Round(double v) { return common::CInt(v); }

// c, s and L of a segment (tenths); a zero-length one gives c 1, s 0, L 0.
void Measure(DetailWork& w, float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  const auto d = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx +
                                              static_cast<double>(dy) * dy));
  if (d == 0) {
    w.c = 1;
    w.s = 0;
    w.L = 0;
    return;
  }
  w.c = dx / d;
  w.s = -dy / d;
  w.L = d / 10.0f;
}

// The direction angle, 0 for two equal points (where the generation's step has no answer).
float Angle(const DetailWork& w, float px, float py, float qx, float qy) {
  if (px == qx && py == qy) return 0;
  return DirectionAngle(w, px, py, qx, qy);
}

void Line(PlanProgram& P, DetailWork& w, double x1, double y1, double x2, double y2) {
  w.SegX1 = Round(x1);
  w.SegY1 = Round(y1);
  w.SegX2 = Round(x2);
  w.SegY2 = Round(y2);
  EmitSolidLine(P, w);
}

// A frame line of the item whose origin is (ox, oy) with the axis measured last.
void FrameLine(PlanProgram& P, DetailWork& w, int16_t ox, int16_t oy, float a1, float b1,
               float a2, float b2) {
  w.x1 = ox;
  w.y1 = oy;
  EmitFramePoints(P, w, a1, b1, a2, b2);
}

// ---- the fittings along the outline ----
// Each runs on the fitting segment (the item 20 mm shorter at both ends and 35 mm to its left),
// whose points stay unrounded: the frame steps measure from w.ox, w.oy.

void SlidingSash(PlanProgram& P, DetailWork& w, const OutlineItem& it) {
  const int16_t code = it.code;
  const float L = w.L, m = w.m;
  int16_t N = static_cast<int16_t>((code / 1000) % 10);
  if (N == 0) N = 2;
  const auto tick = [&](float a) {
    w.a1 = a;
    EmitAcrossTick(P, w);
  };
  if (N == 3) {
    EmitLeafWithStiles(P, w, 0, L / 3 + 30 * m, -15 * m, 13);
    EmitLeafWithStiles(P, w, L / 3 - 30 * m, 2 * L / 3 + 30 * m, 0, 13);
    EmitLeafWithStiles(P, w, 2 * L / 3 - 30 * m, L, 15 * m, 13);
    tick(L / 3);
    tick(2 * L / 3);
  } else if (N == 4) {
    EmitLeafWithStiles(P, w, 0, L / 4 + 30 * m, -10 * m, 10);
    EmitLeafWithStiles(P, w, L / 4 - 30 * m, L / 2, 10 * m, 10);
    EmitLeafWithStiles(P, w, L / 2, 3 * L / 4 + 30 * m, 10 * m, 10);
    EmitLeafWithStiles(P, w, 3 * L / 4 - 30 * m, L, -10 * m, 10);
    tick(L / 4);
    tick(L / 2);
    tick(3 * L / 4);
  } else {
    EmitLeafWithStiles(P, w, 0, L / 2 + 30 * m, -10 * m, 10);
    EmitLeafWithStiles(P, w, L / 2 - 30 * m, L, 10 * m, 10);
    tick(L / 2);
  }
  // The shutter parts belong to a sash, as in the generation: a fitting height above 0.
  if (it.height <= 0) return;
  const int16_t pattern = static_cast<int16_t>(code % 100);
  const auto in = [&](std::initializer_list<int16_t> list) {
    for (const int16_t p : list)
      if (p == pattern) return true;
    return false;
  };
  // The box on the side and at the end its pattern gives, whichever way round the outline runs
  // along the item; the fitting segment runs as the item does.
  common::ShutterBoxPlace box;
  if (common::FindShutterBoxPlace(pattern, it.x1 == it.x2, box)) {
    const common::ShutterBoxAlong at = common::AlongTheDoor(box, it.x1, it.y1, it.x2, it.y2);
    EmitShutterBox(P, w, 0, 50 * m, -48, at.atSecondEnd, at.onRight);
  } else if (in({4, 16, 36})) {
    // The shutter line: squares every 5 units along a line 45 mm + 3.6 outside, from 1.6
    // before the start; the start moves unrounded and the count is fixed before the loop.
    const float b = -(45 * m + 3.6f);
    const float sx = w.ox + 10 * (-1.6f * w.c + b * w.s), sy = w.oy + 10 * (b * w.c + 1.6f * w.s);
    const float ex = w.ox + 10 * (L * w.c + b * w.s), ey = w.oy + 10 * (b * w.c - L * w.s);
    Measure(w, sx, sy, ex, ey);
    w.ox = sx;
    w.oy = sy;
    const int bound = common::CInt(static_cast<double>(w.L));
    const float q = 1.6f;
    for (int k = 1; k <= bound; k += 5) {
      EmitFramePoints(P, w, 0, 0, 0, -q);
      EmitFramePoints(P, w, q, -q, 0, -q);
      EmitFramePoints(P, w, q, -q, q, 0);
      EmitFramePoints(P, w, 0, 0, q, 0);
      w.ox += 50 * w.c;
      w.oy -= 50 * w.s;
    }
  }
}

void SwingDoor(PlanProgram& P, DetailWork& w, int16_t code, int16_t side) {
  const float L = w.L, m = w.m, c = w.c, s = w.s, pi = w.pi;
  const float sg = static_cast<float>(side), inset = 10 * m;
  EmitPanelRectangle(P, w, 0, L, 0, 10);
  w.a1 = L / 2;
  w.b1 = -300 * m * sg;
  w.b2 = 300 * m * sg;
  EmitAcrossLine(P, w);
  // The arcs start from the door's direction: base angles by the way the item runs.
  const bool forward = c >= 0;
  const float sPrime = forward ? s : -s;
  const float first = forward ? (sg > 0 ? 0 : 3 * pi / 2) : (sg > 0 ? pi : pi / 2);
  const float second = forward ? (sg > 0 ? pi / 2 : pi) : (sg > 0 ? 3 * pi / 2 : 0);
  const auto centre = [&](float a, float& cx, float& cy) {
    cx = w.ox / 10 + a * c - sg * inset * s;
    cy = w.oy / 10 - a * s - sg * inset * c;
  };
  float cx = 0, cy = 0;
  if (code / 10000 <= 1) {
    w.a1 = 0;
    w.b1 = -sg * (L + inset);
    w.b2 = -sg * inset;
    EmitAcrossLine(P, w);
    centre(0, cx, cy);
    SwingArc(P, w, cx, cy, L, first, sPrime);
    return;
  }
  for (const float a : {0.0f, L}) {
    w.a1 = a;
    w.b1 = -sg * (L / 2 + inset);
    w.b2 = -sg * inset;
    EmitAcrossLine(P, w);
  }
  centre(0, cx, cy);
  SwingArc(P, w, cx, cy, L / 2, first, sPrime);
  centre(L, cx, cy);
  SwingArc(P, w, cx, cy, L / 2, second, sPrime);
}

void SingleSlidingDoor(PlanProgram& P, DetailWork& w, int16_t side) {
  const float L = w.L, m = w.m, h = L / 2;
  const auto along = [&](float a1, float b, float a2) { EmitFramePoints(P, w, a1, b, a2, b); };
  const auto across = [&](float a, float b1, float b2) { EmitFramePoints(P, w, a, b1, a, b2); };
  const auto dotted = [&](float a1, float b, float a2) {
    w.a1 = a1;
    w.b1 = b;
    w.a2 = a2;
    EmitDottedAlongLine(P, w);
  };
  const auto zero = [&] { EmitFramePoints(P, w, h, 0, h, 0); };
  EmitPanelRectangle(P, w, 0, L, -25 * m, 25);
  if (side == -1) {
    EmitLeafWithStiles(P, w, h - 20 * m, L - 10 * m, 0, 10);
    dotted(10 * m, 0, h - 20 * m);
    along(0, 0, h);
    along(0, -20 * m, h);
    // Three lines of no length where the leaf's track ends: written as they stand.
    zero();
    zero();
    zero();
    along(0, -45 * m, h + 45 * m);
    along(0, -37 * m, h + 37 * m);
    across(h + 45 * m, -45 * m, 0);
    across(h + 37 * m, -37 * m, 0);
    along(L - 45 * m, -45 * m, L);
    across(L - 45 * m, -45 * m, 0);
    across(L - 37 * m, -37 * m, 0);
  } else {
    EmitLeafWithStiles(P, w, h - 45 * m, L - 10 * m, -25 * m, 10);
    dotted(10 * m, -25 * m, h - 45 * m);
    along(0, 8 * m, h - 45 * m);
    along(0, 11 * m, h - 45 * m);
    along(0, 28 * m, h);
    along(0, 20 * m, h);
    along(0, 0, h);
    along(0, 0, h);
    across(h - 45 * m, 0, 16 * m);
    // Three small triangles on the right of the axis.
    across(0, 0, 20 * m);
    across(45 * m, 0, 20 * m);
    EmitFramePoints(P, w, 0, 20 * m, 45 * m, 0);
    const float q = L / 4;
    across(q - 22.5f * m, 0, 20 * m);
    across(q + 22.5f * m, 0, 20 * m);
    EmitFramePoints(P, w, q - 22.5f * m, 20 * m, q + 22.5f * m, 0);
    across(h - 45 * m, 0, 20 * m);
    EmitFramePoints(P, w, h - 45 * m, 20 * m, h, 0);
    zero();
    zero();
    zero();
  }
  w.a1 = 3 * L / 4;
  EmitAcrossTick(P, w);
}

void FoldingDoor(PlanProgram& P, DetailWork& w, int16_t code, int16_t side) {
  const float L = w.L, m = w.m, sg = static_cast<float>(side);
  EmitLeafWithStiles(P, w, 0, L / 2, 0, 10);
  EmitLeafWithStiles(P, w, L / 2, L, 0, 10);
  const float t = code / 10000 == 1 ? L / 2 : 0;
  EmitFramePoints(P, w, t, 5 * m * sg, t + L / 4, sg * L / 4);
  EmitFramePoints(P, w, t + L / 4, sg * L / 4, t + L / 2, 5 * m * sg);
}

// The fitting of an opening item, on its fitting segment, its axis measured last (c, s, L).
void BayWindowFitting(PlanProgram& P, DetailWork& w, const OutlineItem& it) {
  const int k = it.kind % 100;
  if (k != kSlidingDoor && k != kSwingDoor && k != kSingleSlidingDoor && k != kFixedWindow &&
      k != kFoldingDoor)
    return;
  const float m = w.m, c = w.c, s = w.s;
  float x1 = it.x1 + 10 * (20 * m * c - 35 * m * s), y1 = it.y1 + 10 * (-35 * m * c - 20 * m * s);
  float x2 = it.x2 + 10 * (-20 * m * c - 35 * m * s), y2 = it.y2 + 10 * (-35 * m * c + 20 * m * s);
  int16_t side = it.side;
  if (k != kSlidingDoor && k != kFixedWindow && it.reversed == 1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    side = static_cast<int16_t>(-side);
  }
  Measure(w, x1, y1, x2, y2);
  w.singleOrigin = true;
  w.ox = x1;
  w.oy = y1;
  struct Restore {
    DetailWork& w;
    ~Restore() { w.singleOrigin = false; }
  } restore{w};
  switch (k) {
    case kSlidingDoor: SlidingSash(P, w, it); break;
    case kSwingDoor: SwingDoor(P, w, it.code, side); break;
    case kSingleSlidingDoor: SingleSlidingDoor(P, w, side); break;
    case kFixedWindow: EmitLeafWithStiles(P, w, 0, w.L, 0, 10); break;
    default: FoldingDoor(P, w, it.code, side); break;
  }
}

int16_t SideOf(int16_t code) { return (code / 1000) % 10 == 0 ? 1 : -1; }

// One bay window from the waist wall at index i; nothing when no element joined it.
void DrawOutline(PlanProgram& P, DetailWork& w, common::VbArray<int16_t>& bay, int floor,
                 int count, int i) {
  std::vector<OutlineItem> items(1);  // items[0] unused: the list counts from 1
  const int16_t wx1 = bay(1, floor, i), wy1 = bay(2, floor, i);
  const int16_t wx2 = bay(3, floor, i), wy2 = bay(4, floor, i), wk = bay(5, floor, i);
  bay(5, floor, i) = 0;
  items.push_back({wx2, wy2, wx1, wy1, wk, 0, 0, 0});
  int16_t px = wx1, py = wy1;
  const int16_t tx = wx2, ty = wy2;
  for (;;) {
    if (px == tx && py == ty) break;
    bool joined = false;
    for (int j = 1; j <= count - 1 && !joined; ++j) {
      const int16_t kind = bay(5, floor, j);
      const int k = kind % 100;
      if (k == 0) continue;
      int16_t x1 = bay(1, floor, j), y1 = bay(2, floor, j);
      int16_t x2 = bay(3, floor, j), y2 = bay(4, floor, j);
      const int16_t code = bay(6, floor, j), height = bay(7, floor, j);
      // Walls, sliding doors and fixed windows have no side: theirs is 0, never a value left
      // by another element.
      int16_t side = 0;
      if (k != kWall && k != kSlidingDoor && k != kFixedWindow) {
        side = SideOf(code);
        if (k != kFoldingDoor && code / 10000 == 1) {
          common::SwapIntegers(x1, x2);
          common::SwapIntegers(y1, y2);
          side = static_cast<int16_t>(-side);
        }
      }
      int16_t reversed = 0;
      if (x1 == px && y1 == py) {
        reversed = 0;
      } else if (x2 == px && y2 == py) {
        reversed = 1;
        common::SwapIntegers(x1, x2);
        common::SwapIntegers(y1, y2);
        if (k == kSwingDoor || k == kSingleSlidingDoor || k == kFoldingDoor)
          side = static_cast<int16_t>(-side);
      } else {
        continue;
      }
      items.push_back({x1, y1, x2, y2, kind, code, side, reversed, height});
      px = x2;
      py = y2;
      bay(5, floor, j) = 0;
      joined = true;
    }
    if (!joined) break;
  }
  int n = static_cast<int>(items.size()) - 1;
  if (n < 2) return;
  // Close the list: the first and last items are waist-wall items.
  if (items[n].kind % 100 != kWaistWall) {
    OutlineItem copy = items[1];
    copy.code = copy.side = copy.reversed = copy.height = 0;
    items.push_back(copy);
    ++n;
    if (items[2].kind % 100 == kWaistWall) {
      items.erase(items.begin() + 1);
      --n;
    }
  }
  const float H = w.H, m = w.m, band = 700 * m;
  OutlineItem& Z0 = items[n];
  OutlineItem& F0 = items[1];
  // Marks beyond both ends of the opening, from the unmoved outline.
  Measure(w, Z0.x1, Z0.y1, Z0.x2, Z0.y2);
  FrameLine(P, w, Z0.x1, Z0.y1, -H, 45 * m + H, 0, 45 * m + H);
  FrameLine(P, w, Z0.x1, Z0.y1, -H, 37 * m + H, 0, 37 * m + H);
  Measure(w, F0.x1, F0.y1, F0.x2, F0.y2);
  FrameLine(P, w, F0.x2, F0.y2, H, 45 * m + H, 0, 45 * m + H);
  FrameLine(P, w, F0.x2, F0.y2, H, 37 * m + H, 0, 37 * m + H);
  // Move the outline by H - 35 mm to F's right, pulling in its ends 70 mm at the opening.
  const float c = w.c, s = w.s;
  const float ax = F0.x2 - band * c, ay = F0.y2 + band * s;
  const float bx = F0.x1 + band * c, by = F0.y1 - band * s;
  const float phiA = Angle(w, ax, ay, ax + band * s, ay + band * c);
  const float phiB = Angle(w, bx, by, bx + band * s, by + band * c);
  const float e = (H - 35 * m) * 10;
  const float pi = w.pi;
  const auto move = [&](int16_t& qx, int16_t& qy) {
    float x = qx, y = qy;
    const float toA = Angle(w, ax, ay, x, y);
    float t = toA - phiA;
    if (toA < phiA) t += 2 * pi;
    if (t != 0 && t < pi) {
      x -= band * c;
      y += band * s;
    } else {
      t = Angle(w, bx, by, x, y) - phiB;
      if (t < 0) t += 2 * pi;
      if (t != 0 && t > pi) {
        x += band * c;
        y -= band * s;
      }
    }
    qx = Round(x + e * s);
    qy = Round(y + e * c);
  };
  for (int k = 1; k <= n; ++k) {
    move(items[k].x1, items[k].y1);
    move(items[k].x2, items[k].y2);
  }
  // End stubs square to the first and last items.
  {
    OutlineItem& Z = items[n];
    Measure(w, Z.x2, Z.y2, Z.x1, Z.y1);
    const float sx = Z.x1, sy = Z.y1, cz = w.c, sz = w.s;
    const int16_t fx = Round(sx - band * sz), fy = Round(sy - band * cz);
    Z.x1 = fx;
    Z.y1 = fy;
    Z.x2 = Round(sx - band / 2 * sz);
    Z.y2 = Round(sy - band / 2 * cz);
    Z.kind = kBayStub;
    items[n - 1].x2 = fx;
    items[n - 1].y2 = fy;
    OutlineItem& F = items[1];
    Measure(w, F.x2, F.y2, F.x1, F.y1);
    const float ex = F.x2, ey = F.y2, cf = w.c, sf = w.s;
    const int16_t tx2 = Round(ex - band * sf), ty2 = Round(ey - band * cf);
    F.x1 = Round(ex - band / 2 * sf);
    F.y1 = Round(ey - band / 2 * cf);
    F.x2 = tx2;
    F.y2 = ty2;
    F.kind = kBayStub;
    items[2].x1 = tx2;
    items[2].y1 = ty2;
  }
  // Corners: extension lines on the band side of an outward turn, cut pieces of an inward one.
  for (int k = 1; k <= n - 1; ++k) {
    OutlineItem& a = items[k];
    OutlineItem& b = items[k + 1];
    Measure(w, a.x2, a.y2, a.x1, a.y1);
    const float c1 = w.c, s1 = w.s;
    const float alpha = Angle(w, a.x2, a.y2, a.x1, a.y1);
    Measure(w, b.x1, b.y1, b.x2, b.y2);
    const float c2 = w.c, s2 = w.s;
    const float beta = Angle(w, b.x1, b.y1, b.x2, b.y2);
    float t = beta - alpha;
    if (beta < alpha) t += 2 * pi;
    if (t == 0 || t == pi) continue;
    if (t < pi) {
      const float d = band * static_cast<float>(std::tan(static_cast<double>((pi - t) / 2)));
      Line(P, w, a.x2 - d * c1 + band * s1, a.y2 + band * c1 + d * s1, a.x2 + band * s1,
           a.y2 + band * c1);
      Line(P, w, b.x1 - d * c2 - band * s2, b.y1 - band * c2 + d * s2, b.x1 - band * s2,
           b.y1 - band * c2);
    } else {
      const float d = band * static_cast<float>(std::tan(static_cast<double>(t / 2 - pi / 2)));
      a.x2 = Round(a.x2 + d * c1);
      a.y2 = Round(a.y2 - d * s1);
      b.x1 = Round(b.x1 + d * c2);
      b.y1 = Round(b.y1 - d * s2);
      Line(P, w, a.x2 - d * c1, a.y2 + d * s1, a.x2, a.y2);
      Line(P, w, b.x1 - d * c2, b.y1 + d * s2, b.x1, b.y1);
    }
  }
  // Bands, the items themselves and the ticks of the openings.
  for (int k = 1; k <= n; ++k) {
    const OutlineItem& it = items[k];
    Measure(w, it.x1, it.y1, it.x2, it.y2);
    w.x2 = it.x2;
    w.y2 = it.y2;
    const float L = w.L;
    FrameLine(P, w, it.x1, it.y1, 0, -band / 10, L, -band / 10);
    FrameLine(P, w, it.x1, it.y1, 0, 0, L, 0);
    if (it.kind % 100 == kWall) continue;
    FrameLine(P, w, it.x1, it.y1, 20 * m, -band / 10, 20 * m, 0);
    FrameLine(P, w, it.x1, it.y1, L - 20 * m, -band / 10, L - 20 * m, 0);
    BayWindowFitting(P, w, it);
  }
}

}  // namespace

void BuildBayWindowDetails(PlanProgram& P, DetailWork& w, const common::VbArray<int16_t>& table,
                           const int16_t (&bayCount)[6]) {
  common::VbArray<int16_t> bay = table;
  w.symbolPass = 0;
  const int floors = P.BuildingSettings(9);
  for (P.CurrentFloor = 1; P.CurrentFloor <= floors; ++P.CurrentFloor) {
    const int floor = P.CurrentFloor;
    if (floor < 1 || floor > 5) break;
    const int count = bayCount[floor];
    if (count <= 1) continue;
    TakeSheetReach(P, w);
    for (int i = 1; i <= count - 1; ++i)
      if (bay(5, floor, i) % 100 == kWaistWall) DrawOutline(P, w, bay, floor, count, i);
  }
  w.Statement([&] { w.lines.FlushPending(); });
  w.lines.Close();
}

}  // namespace plan::detail

// The outline of a bay window's top board: the chain's lines put end to start, closed where
// the chain has a gap, and the corners 50 tenths outside the lines at every junction, laid
// flush onto the waist-wall lines.
#include <cmath>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/model_bay_windows.h"

namespace plan {
namespace bay_board {

namespace {

using common::CInt;
using common::SwapIntegers;

struct Pt {
  int16_t x, y;
  bool operator==(const Pt&) const = default;
};

Pt Start(const ExteriorModelWork& W, int r) { return {W.BayWindowLines(1, r), W.BayWindowLines(2, r)}; }
Pt End(const ExteriorModelWork& W, int r) { return {W.BayWindowLines(3, r), W.BayWindowLines(4, r)}; }

void SetLine(ExteriorModelWork& W, int r, Pt a, Pt b) {
  W.BayWindowLines(1, r) = a.x;
  W.BayWindowLines(2, r) = a.y;
  W.BayWindowLines(3, r) = b.x;
  W.BayWindowLines(4, r) = b.y;
}

void ReverseLine(ExteriorModelWork& W, int r) {
  SwapIntegers(W.BayWindowLines(1, r), W.BayWindowLines(3, r));
  SwapIntegers(W.BayWindowLines(2, r), W.BayWindowLines(4, r));
}

// A point no other line starts or ends at.
bool FreePoint(const ExteriorModelWork& W, int n, int b, Pt p) {
  for (int c = 1; c <= n; ++c)
    if (c != b && (Start(W, c) == p || End(W, c) == p)) return false;
  return true;
}

// Closes the gap after line i; false when the outline cannot be closed.
bool CloseBayOutline(ExteriorModelWork& W, Chain& c, int i) {
  const int n = c.Lines();
  if (n == 2) {
    // A waist wall and one other line: a right angle at the second line's end.
    const Pt s = Start(W, 1), t = End(W, 2), s2 = Start(W, 2);
    const double dx = t.x - s2.x, dy = t.y - s2.y;
    const double q = dx * dx + dy * dy;
    if (q == 0 || n + 3 > kTableRows) return false;
    const double e = dx * t.x + dy * t.y, g = dy * s.x - dx * s.y;
    const double cx = (dx * e + dy * g) / q, cy = (dy * e - dx * g) / q;
    if (std::fabs(cx) > kCoordinateLimit || std::fabs(cy) > kCoordinateLimit) return false;
    const Pt corner{CInt(cx), CInt(cy)};
    SetLine(W, 3, t, corner);
    SetLine(W, 4, corner, s);
    c.others += 2;
    return true;
  }
  // The new line and the spare row behind it must fit.
  if (n + 2 > kTableRows) return false;
  const Pt from = End(W, i);
  for (int b = 1; b <= n; ++b) {
    if (b == i) continue;
    for (const Pt p : {Start(W, b), End(W, b)}) {
      if (FreePoint(W, n, b, p)) {
        SetLine(W, n + 1, from, p);
        ++c.others;
        return true;
      }
    }
  }
  return false;
}

void OrderBayLines(ExteriorModelWork& W, Chain& c) {
  for (int k = 1; k <= c.waists; ++k) {
    W.BayWaistWallOrder(k) = static_cast<int16_t>(c.others + k);
    for (int f = 1; f <= 4; ++f) W.BayWindowLines(f, c.others + k) = W.BayWaistWallLines(f, k);
  }
  bool retry = false;
  for (int i = 1; i <= c.Lines(); ++i) {
    while (true) {
      const int n = c.Lines();
      const Pt e = End(W, i);
      int taken = 0;
      const int from = i == n ? 1 : i + 1, to = i == n ? n - 1 : n;
      for (int j = from; j <= to && taken == 0; ++j) {
        if (j == i) continue;
        if (Start(W, j) == e) {
          taken = j;
        } else if (End(W, j) == e) {
          ReverseLine(W, j);
          taken = j;
        }
      }
      if (taken != 0) {
        // The taken line moves up behind line i; the last line's successor, line 1, goes into
        // the spare row.
        for (int f = 1; f <= 4; ++f) SwapIntegers(W.BayWindowLines(f, taken), W.BayWindowLines(f, i + 1));
        for (int k = 1; k <= c.waists; ++k) {
          int16_t& row = W.BayWaistWallOrder(k);
          if (row == taken) row = static_cast<int16_t>(i + 1);
          else if (row == i + 1) row = static_cast<int16_t>(taken);
        }
        int16_t first[2], second[2];
        const Pt a = Start(W, i), b = End(W, i + 1);
        OffsetCorners(W, c, e.x, e.y, a.x, a.y, b.x, b.y, first, second);
        W.BayOutlineCorners(1, i) = first[0];
        W.BayOutlineCorners(2, i) = first[1];
        W.BayOutlineCorners(3, i) = second[0];
        W.BayOutlineCorners(4, i) = second[1];
        retry = false;
        break;
      }
      // A first line without a successor is tried once the other way round.
      if (!retry && i == 1) {
        retry = true;
        ReverseLine(W, 1);
        continue;
      }
      retry = false;
      if (!CloseBayOutline(W, c, i)) {
        c.failed = true;
        return;
      }
    }
  }
}

}  // namespace

void OffsetCorners(const ExteriorModelWork& W, Chain& c, int16_t jx, int16_t jy, int16_t ax,
                   int16_t ay, int16_t bx, int16_t by, int16_t (&first)[2],
                   int16_t (&second)[2]) {
  const float pi = W.Pi;
  const float a = DirectionAngle(W, double(ax) - jx, double(ay) - jy);
  const float b = DirectionAngle(W, double(bx) - jx, double(by) - jy);
  const float lo = a < b ? a : b, hi = a < b ? b : a;
  const float half = (hi - lo) / 2;
  const float m = lo + half;
  const float r = std::fabs(float(kOffset) / std::cos((lo - hi + pi) / 2));
  const double p1[2] = {jx + double(r) * std::cos(m - pi), jy + double(r) * std::sin(m - pi)};
  const double p2[2] = {jx + double(r) * std::cos(m), jy + double(r) * std::sin(m)};
  auto store = [&](double v) -> int16_t {
    if (std::fabs(v) > kCoordinateLimit) {
      c.failed = true;
      return 0;
    }
    return CInt(v);
  };
  int16_t q1[2] = {store(p1[0]), store(p1[1])};
  int16_t q2[2] = {store(p2[0]), store(p2[1])};
  const int16_t* f = a < b ? q1 : q2;
  const int16_t* s = a < b ? q2 : q1;
  first[0] = f[0], first[1] = f[1], second[0] = s[0], second[1] = s[1];
}

void ChooseOuterSide(ExteriorModelWork& W, const Chain& c, int k) {
  const int n = c.Lines();
  const auto& C = W.BayOutlineCorners;
  auto length = [&](int fx, int row) {
    const double dx = C(fx, row + 1) - C(fx, row), dy = C(fx + 1, row + 1) - C(fx + 1, row);
    return CInt(std::sqrt(dx * dx + dy * dy));
  };
  // Equal lengths pass the decision on; past the last corner the sides stay as they are.
  for (; k < n; ++k) {
    const int16_t l1 = length(1, k), l2 = length(3, k);
    if (l1 == l2) continue;
    if (l2 > l1)
      for (int j = 1; j <= n; ++j) {
        SwapIntegers(W.BayOutlineCorners(1, j), W.BayOutlineCorners(3, j));
        SwapIntegers(W.BayOutlineCorners(2, j), W.BayOutlineCorners(4, j));
      }
    return;
  }
}

void FitWaistCorners(ExteriorModelWork& W, Chain& c) {
  const int n = c.Lines();
  auto& C = W.BayOutlineCorners;
  const auto& L = W.BayWindowLines;
  for (int k = 1; k <= c.waists; ++k) {
    const int p = W.BayWaistWallOrder(k);
    const int s = p == 1 ? n : p - 1, e = p;
    const int s0 = s == 1 ? n : s - 1, e1 = e == n ? 1 : e + 1;
    auto lay = [&](int target, int from, int to) {
      int16_t x = C(1, target), y = C(2, target);
      if (LineIntersection(L(1, p), L(2, p), L(3, p), L(4, p), C(1, from), C(2, from), C(1, to),
                           C(2, to), x, y) == LineCross::kOutOfRange)
        c.failed = true;
      C(1, target) = x;
      C(2, target) = y;
    };
    lay(s, s0, s);
    lay(e, e, e1);
  }
}

void PrepareBayOutline(ExteriorModelWork& W, Chain& c) {
  if (c.Lines() > kMaxLines || c.waists > kMaxWaistLines) {
    c.failed = true;
    return;
  }
  OrderBayLines(W, c);
  if (c.failed) return;
  ChooseOuterSide(W, c, 1);
  FitWaistCorners(W, c);
}

int TopPolygonCorners(const ExteriorModelWork& W, int n, int16_t (&keep)[kTableRows + 1]) {
  const auto& C = W.BayOutlineCorners;
  auto same = [&](int a, int b) { return C(1, a) == C(1, b) && C(2, a) == C(2, b); };
  // A corner repeated by its successor counts once.
  int16_t distinct[kTableRows + 1];
  int m = 0;
  for (int k = 1; k <= n; ++k)
    if (m == 0 || !same(k, distinct[m])) distinct[++m] = static_cast<int16_t>(k);
  while (m > 1 && same(distinct[m], distinct[1])) --m;
  int kept = 0;
  for (int t = 1; t <= m; ++t) {
    const int a = distinct[t == 1 ? m : t - 1], k = distinct[t], b = distinct[t == m ? 1 : t + 1];
    const int64_t cross = int64_t{C(1, k) - C(1, a)} * (C(2, b) - C(2, a)) -
                          int64_t{C(2, k) - C(2, a)} * (C(1, b) - C(1, a));
    if (cross != 0) keep[++kept] = static_cast<int16_t>(k);
  }
  return kept;
}

}  // namespace bay_board
}  // namespace plan

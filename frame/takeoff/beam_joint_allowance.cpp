// The joint allowance of a roof beam: 20 cm for every end that continues another beam in a
// straight line and does not also butt into a beam's side; the raise to stock; the cutting of
// joists from stock and the packing of roof braces.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "frame/takeoff/roof_framing_takeoff.h"

namespace frame {

namespace {

constexpr int kTolerance = 20;
constexpr int64_t kParallel = 9000;
constexpr int kLeastQuarter = 7;
constexpr int kShortPiece = 9;
constexpr int kOffcutClasses = 10;

bool Near(int a, int b) { return std::abs(a - b) <= kTolerance; }

}  // namespace

StockSet WorkingStock(int16_t first, int16_t second, float divisor) {
  StockSet s;
  s.a = common::CInt(static_cast<float>(first) / divisor);
  s.b = common::CInt(static_cast<float>(second) / divisor);
  s.c = common::CInt(static_cast<float>(s.a) / 2.0f);
  s.d = common::CInt(static_cast<float>(s.a) / 4.0f);
  return s;
}

int16_t RaiseToStock(int16_t L, const StockSet& s) {
  if (s.b < L && L <= s.a) return s.a;
  if (s.c < L && L <= s.b) return s.b;
  if (s.d < L && L <= s.c) return s.c;
  if (5 < L && L <= s.d) return s.d;
  return L;
}

void JoistCutter::CutFromStock(int16_t length) {
  int L = length;
  if (s.a <= 0) return;  // never set: nothing can be cut (the run gives every set a stock)
  const auto offcut = [&](int o) {
    if (o > 0 && o <= kOffcutClasses && !Pooling) Offcuts[static_cast<size_t>(o)] = common::ToInt16(Offcuts[static_cast<size_t>(o)] + 1);
  };
  const auto add = [&](int i) { Pieces[static_cast<size_t>(i)] = common::ToInt16(Pieces[static_cast<size_t>(i)] + 1); };
  while (L > 0) {
    while (L > s.a) {
      add(3);
      L -= s.a;
    }
    if (s.b < L && L <= s.a) {
      add(3);
      offcut(s.a - L);
      L -= s.a;
    } else if (s.c < L && L <= s.b) {
      add(2);
      offcut(s.b - L);
      L -= s.b;
    } else if (s.d < L && L <= s.c) {
      add(1);
      offcut(s.c - L);
      L -= s.c;
    }
    if (kLeastQuarter < L && L <= s.d) {
      add(0);
      L -= s.d;
    }
    if (0 < L && L < kShortPiece) {
      Offcuts[static_cast<size_t>(L)] = common::ToInt16(Offcuts[static_cast<size_t>(L)] - 1);
      L = 0;
      if (Pooling) add(0);
    }
  }
}

void JoistCutter::PoolShortPieces() {
  int S = 0;
  for (int i = 1; i <= 9; ++i)
    if (Offcuts[static_cast<size_t>(i)] < 0) S = S + i * Offcuts[static_cast<size_t>(i)] + 2;
  Pooling = true;
  CutFromStock(common::ToInt16(std::abs(S)));
  int16_t& q = Pieces[0];
  int16_t& h = Pieces[1];
  int16_t& second = Pieces[2];
  int16_t& first = Pieces[3];
  while (q >= 4) {
    q -= 4;
    ++first;
  }
  while (h >= 2) {
    h -= 2;
    ++first;
  }
  if (h == 1) {
    h = 0;
    ++second;
    if (q > 0) --q;
  }
  if (q >= 3) {
    q -= 3;
    ++second;
  }
  if (q > 1) {
    q = 0;
    ++second;
  }
}

void PackBraces(int n, int16_t& fourBracePieces, int16_t& threeBracePieces) {
  for (;;) {
    if (n % 3 == 0) {
      threeBracePieces = common::ToInt16(threeBracePieces + n / 3 * 10);
      return;
    }
    if (n > 3) {
      fourBracePieces = common::ToInt16(fourBracePieces + 10);
      n -= 4;
      continue;
    }
    if (n > 0) threeBracePieces = common::ToInt16(threeBracePieces + 10);
    return;
  }
}

BeamJoint BeamPairTest(const BeamLine& A, const BeamLine& B) {
  if ((Near(A.x1, B.x1) && Near(A.y1, B.y1) && Near(A.x2, B.x2) && Near(A.y2, B.y2)) ||
      (Near(A.x2, B.x1) && Near(A.y2, B.y1) && Near(A.x1, B.x2) && Near(A.y1, B.y2)))
    return {};
  const int64_t dyA = int64_t{A.y2} - A.y1, dxA = int64_t{A.x2} - A.x1;
  const int64_t dyB = int64_t{B.y2} - B.y1, dxB = int64_t{B.x2} - B.x1;
  const int64_t cA = dyA * A.x1 - dxA * A.y1;
  const int64_t cB = dyB * B.x1 - dxB * B.y1;
  const int64_t det = dxA * dyB - dyA * dxB;
  const int64_t Px = dxA * cB - dxB * cA;
  const int64_t Py = dyA * cB - dyB * cA;
  if (std::llabs(det) > kParallel) {
    const auto onEndOfB = [&](int x, int y) {
      return (Near(x, B.x1) && Near(y, B.y1)) || (Near(x, B.x2) && Near(y, B.y2));
    };
    if (onEndOfB(A.x1, A.y1)) return {1, 2};
    if (onEndOfB(A.x2, A.y2)) return {2, 2};
    const double px = static_cast<double>(Px) / static_cast<double>(det);
    const double py = static_cast<double>(Py) / static_cast<double>(det);
    const bool alongY = Near(B.x1, B.x2);
    const double v = alongY ? py : px;
    const double lo = alongY ? std::min(B.y1, B.y2) : std::min(B.x1, B.x2);
    const double hi = alongY ? std::max(B.y1, B.y2) : std::max(B.x1, B.x2);
    if (v < lo || v > hi) return {};
    const auto near = [](double a, int b) { return std::fabs(a - b) <= kTolerance; };
    if (near(px, A.x1) && near(py, A.y1)) return {1, 3};
    if (near(px, A.x2) && near(py, A.y2)) return {2, 3};
    return {};
  }
  if (!(std::llabs(Px) <= kTolerance && std::llabs(Py) <= kTolerance)) return {};
  const bool alongY = Near(A.x1, A.x2);
  const int a1 = alongY ? A.y1 : A.x1, a2 = alongY ? A.y2 : A.x2;
  const int b1 = alongY ? B.y1 : B.x1, b2 = alongY ? B.y2 : B.x2;
  const int lowEnd = a1 < a2 ? 1 : 2;
  const int aLow = std::min(a1, a2), aHigh = std::max(a1, a2);
  const int bLow = std::min(b1, b2), bHigh = std::max(b1, b2);
  if (std::abs(aHigh - bLow) <= kTolerance) return {lowEnd == 1 ? 2 : 1, 1};
  if (std::abs(aLow - bHigh) <= kTolerance) return {lowEnd, 1};
  return {};
}

}  // namespace frame

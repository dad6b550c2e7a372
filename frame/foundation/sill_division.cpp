// Sills cut into the stock lengths they are bought in, and the clean-up before a plan is
// counted or saved: collinear sills joined, degenerate members dropped, the table compacted.
// A sill end that meets no other sill, or meets one that leaves the allowance to it, is cut
// 32 mm longer for its joint; so is every cut between two pieces.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "frame/foundation/member_geometry.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kEndAllowance = 32;   // mm
constexpr int kLastSlot = 999;      // pieces are appended while SillCount is at most this
constexpr int kDegenerate = 5;      // tenths: below this in x and in y a member is a point
constexpr double kDivisionCollinear = 0.05;
constexpr int kAtEnd = 6;           // tenths: a point this close to an end is at that end

constexpr int16_t kFirstPieceCode = 10011;
constexpr int16_t kMiddlePieceCode = 111;

bool Undivided(const FrameProgram& P, int i) {
  return P.SillElements(5, i) == kSillMember && P.SillElements(6, i) % 10 == 0;
}

void Append(FrameProgram& P, double x1, double y1, double x2, double y2, int16_t code) {
  const int i = P.SillCount;
  P.SillElements(1, i) = common::CInt(x1);
  P.SillElements(2, i) = common::CInt(y1);
  P.SillElements(3, i) = common::CInt(x2);
  P.SillElements(4, i) = common::CInt(y2);
  P.SillElements(5, i) = kSillMember;
  P.SillElements(6, i) = code;
  ++P.SillCount;
}

// A piece cut off the front of a sill, and its code.
struct Cut {
  double x1, y1, x2, y2;
  int16_t code;
};

// A piece's code with the allowance digits of its two ends exchanged: the code of the piece
// stored the other way round.
int16_t EndsExchanged(int code) {
  const int first = code / 10000, second = (code / 1000) % 10;
  return static_cast<int16_t>(second * 10000 + first * 1000 + code % 1000);
}

// Sill i cut into pieces; false when the table has no room for them (the sill stays whole).
// No piece is cut shorter than the end allowance: where the rest of the sill after a cut would
// be, the piece before it runs on to the sill's end (a sill of two stock lengths and its two
// end allowances is cut in two, not three with a sliver of 32 mm at its end).
// The cutting starts at the end that takes an allowance where only one of them does, and
// otherwise at the end farther from the middle of the sills (the end stored first where both lie
// as far): where the cuts fall (and so the rest left at the far end, and whether a sill meeting
// this one there meets a joint or runs into its side) then follows from the sill, what meets it
// and where it lies in the house, not from which way round its ends are stored, which turns with
// the house. Every piece is stored with its ends in the table's order, its allowance digits with
// them.
bool DivideSill(FrameProgram& P, int i, const RoomsMiddle& middle) {
  const int S1 = P.WorkTable(1, kStockSill), S2 = P.SecondStockLength(kStockSill);
  const double M = P.ModuleMm;
  int16_t fx = P.SillElements(1, i), fy = P.SillElements(2, i);
  int16_t tx = P.SillElements(3, i), ty = P.SillElements(4, i);
  int s = SillEndTest(P, fx, fy, i);
  int e = SillEndTest(P, tx, ty, i);
  const bool fromSecond =
      (s == 0 && e == 1) || (s == e && middle.DistanceSquared(tx, ty) > middle.DistanceSquared(fx, fy));
  if (fromSecond) {
    std::swap(fx, tx);
    std::swap(fy, ty);
    std::swap(s, e);
  }
  double x1 = fx, y1 = fy;
  const int16_t x2 = tx, y2 = ty;
  const double dx = x2 - x1, dy = y2 - y1;
  const double D = std::sqrt(dx * dx + dy * dy);
  int b = 0;
  // The length in mm with its allowances is worked in 32 bits: a line of 18 modules with both
  // allowances already passes 16 bits, and nothing stores it.
  int32_t L = common::CLng(D / 480 * M / 2);
  L += kEndAllowance * s;
  L += kEndAllowance * e;
  const double unit = M / 960;  // mm per tenth
  const auto leavesAPiece = [&](double ex, double ey) {
    return std::hypot(x2 - ex, y2 - ey) * unit >= kEndAllowance;
  };
  std::vector<Cut> cuts;
  if (L > S1 && S1 > 2 * kEndAllowance) {
    double p = common::CInt((S1 - kEndAllowance * s) / unit);
    double ex = x1 + common::CInt(dx / D * p), ey = y1 + common::CInt(dy / D * p);
    if (leavesAPiece(ex, ey)) {
      cuts.push_back({x1, y1, ex, ey, kFirstPieceCode});
      x1 = ex;
      y1 = ey;
      L = L - (S1 - kEndAllowance * s) + kEndAllowance;
      s = 0;
      b = 1;
      while (L > S1) {
        p = common::CInt(S1 / unit);
        ex = x1 + common::CInt(dx / D * p);
        ey = y1 + common::CInt(dy / D * p);
        if (!leavesAPiece(ex, ey)) break;
        cuts.push_back({x1, y1, ex, ey, kMiddlePieceCode});
        x1 = ex;
        y1 = ey;
        L = L - S1 + kEndAllowance;
      }
    }
  }
  if (!cuts.empty() && P.SillCount + static_cast<int>(cuts.size()) - 1 > kLastSlot) return false;
  for (const Cut& c : cuts) {
    if (fromSecond) Append(P, c.x2, c.y2, c.x1, c.y1, EndsExchanged(c.code));
    else Append(P, c.x1, c.y1, c.x2, c.y2, c.code);
  }
  int k = 0;
  if (L == S1 || L > S1 - M / 2)
    k = 1;
  else if (L > S2 - M / 2 && S2 > 0)
    k = 2;
  const int code = s * 10000 + e * 1000 + b * 100 + k;
  const int16_t rx = common::CInt(x1), ry = common::CInt(y1);
  P.SillElements(1, i) = fromSecond ? x2 : rx;
  P.SillElements(2, i) = fromSecond ? y2 : ry;
  P.SillElements(3, i) = fromSecond ? rx : x2;
  P.SillElements(4, i) = fromSecond ? ry : y2;
  P.SillElements(5, i) = kSillMember;
  P.SillElements(6, i) = fromSecond ? EndsExchanged(code) : static_cast<int16_t>(code);
  return true;
}

}  // namespace

void DivideSills(FrameProgram& P) {
  const int last = P.SillCount;
  // Where two sills meet at a corner, the one divided first takes the end allowance there and
  // the other leaves it to it. The longer sills are divided first: a long sill is cut at its
  // joints anyway, and a sill of one stock length then fits it without an allowance. Of sills of
  // one length the one farther from the middle of the sills (the mean of their ends) goes first:
  // the outer sills before the inner ones. Which sill takes it so follows from the plan and
  // turns with it, not from the order its walls and rooms were listed in nor from which way the
  // house faces. Only sills as long and as far from the middle as one another are then taken by
  // where they lie (their first end's x and y, then their second end's): in a house drawn alike
  // on both sides of a line such sills are each other's mirror image, and either order gives the
  // same pieces.
  std::vector<int> order;
  for (int i = 1; i <= last; ++i)
    if (Undivided(P, i)) order.push_back(i);
  const auto& T = P.SillElements;
  const auto length = [&T](int i) {
    const int64_t dx = T(3, i) - T(1, i), dy = T(4, i) - T(2, i);
    return dx * dx + dy * dy;
  };
  // The middle of the sills, the mean of their ends, worked exactly as sums; a sill's distance
  // from it is its middle's (scaled by twice the count of ends, squared).
  RoomsMiddle middle;
  for (int i : order) {
    middle.sumX += T(1, i) + T(3, i);
    middle.sumY += T(2, i) + T(4, i);
    middle.corners += 2;
  }
  const auto fromMiddle = [&T, &middle](int i) {
    const int64_t dx = middle.OffX(T(1, i)) + middle.OffX(T(3, i));
    const int64_t dy = middle.OffY(T(2, i)) + middle.OffY(T(4, i));
    return dx * dx + dy * dy;
  };
  std::stable_sort(order.begin(), order.end(), [&T, &length, &fromMiddle](int a, int b) {
    return std::tuple(-length(a), -fromMiddle(a), T(1, a), T(2, a), T(3, a), T(4, a)) <
           std::tuple(-length(b), -fromMiddle(b), T(1, b), T(2, b), T(3, b), T(4, b));
  });
  bool full = false;
  for (int i : order) {
    // A sill of no length has no direction to cut along; the clean-up drops it.
    if (P.SillElements(1, i) == P.SillElements(3, i) && P.SillElements(2, i) == P.SillElements(4, i))
      continue;
    if (!DivideSill(P, i, middle)) full = true;
  }
  if (full) ReportSillCapacity(P);
}

int16_t PointOnSill(double px, double py, double x1, double y1, double x2, double y2) {
  if (x2 - x1 == 0) {
    if (px != x2) return 0;
    if (py == y1 || py == y2) return 1;
    return std::min(y1, y2) < py && py < std::max(y1, y2) ? 1 : 0;
  }
  if ((y2 - y1) / (x2 - x1) * (px - x1) + y1 - py != 0) return 0;
  if (x1 > x2) std::swap(x1, x2);
  return px == x1 || px == x2 || (x1 < px && px < x2) ? 1 : 0;
}

int16_t ClassifySillContact(const FrameProgram& P, int16_t x, int16_t y, int j) {
  const int code = P.SillElements(6, j);
  if (std::abs(x - P.SillElements(1, j)) < kAtEnd && std::abs(y - P.SillElements(2, j)) < kAtEnd)
    return code / 10000 == 1 ? 1 : 0;
  if (std::abs(x - P.SillElements(3, j)) < kAtEnd && std::abs(y - P.SillElements(4, j)) < kAtEnd)
    return (code / 1000) % 10 == 1 ? 1 : 0;
  return 1;
}

int16_t SillEndTest(const FrameProgram& P, int16_t x, int16_t y, int c) {
  for (int j = 1; j <= P.SillCount; ++j) {
    if (j == c || P.SillElements(5, j) != kSillMember) continue;
    if (PointOnSill(x, y, P.SillElements(1, j), P.SillElements(2, j), P.SillElements(3, j),
                    P.SillElements(4, j)) == 1 &&
        ClassifySillContact(P, x, y, j) == 1)
      return 0;
  }
  return 1;
}

bool MergeSillPair(double A[4], double B[4]) {
  const double dxA = A[2] - A[0], dyA = A[3] - A[1];
  const double dxB = B[2] - B[0], dyB = B[3] - B[1];
  const double cA = dyA * A[0] - dxA * A[1];
  const double cB = dyB * B[0] - dxB * B[1];
  const double det = dxA * dyB - dyA * dxB;
  const double u = dxA * cB - dxB * cA;
  const double w = dyA * cB - dyB * cA;
  if (!(std::abs(det) <= kDivisionCollinear && std::abs(u) <= kDivisionCollinear && std::abs(w) <= kDivisionCollinear))
    return false;
  return JoinCollinearMembers(A, B, static_cast<double>(kSillEndsMeet));
}

void MergeCollinearSills(FrameProgram& P) {
  auto& T = P.SillElements;
  auto point = [](double c[4]) {
    return std::abs(c[2] - c[0]) < kDegenerate && std::abs(c[3] - c[1]) < kDegenerate;
  };
  // A sill passed over before the working sill grew to reach it may meet it afterwards: the
  // merging runs again until a run of it joins nothing, so that every run of sills that meet
  // one another on a line ends as one, whatever their order in the table.
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 1; i <= P.SillCount; ++i) {
      if (!Undivided(P, i)) continue;
      double A[4];
      for (int f = 0; f < 4; ++f) A[f] = T(f + 1, i);
      if (point(A)) {
        T(5, i) = 0;
        continue;
      }
      // A grows while the candidates run, so later ones meet the grown sill.
      for (int j = 1; j <= P.SillCount; ++j) {
        if (j == i || !Undivided(P, j)) continue;
        double B[4];
        for (int f = 0; f < 4; ++f) B[f] = T(f + 1, j);
        if (point(B)) {
          T(5, j) = 0;
          continue;
        }
        if (MergeSillPair(A, B)) {
          T(5, j) = 0;
          joined = true;
        }
      }
      for (int f = 0; f < 4; ++f) T(f + 1, i) = common::CInt(A[f]);
    }
  }
}

void TidySills(FrameProgram& P) {
  MergeCollinearSills(P);
  auto& T = P.SillElements;
  const int N = P.SillCount;
  int n = 1;
  for (int i = 1; i <= N; ++i) {
    const int16_t kind = T(5, i);
    if (kind < 1) continue;
    if (kind < kSillJoistLedger && std::abs(T(1, i) - T(3, i)) < kDegenerate &&
        std::abs(T(2, i) - T(4, i)) < kDegenerate)
      continue;
    for (int f = 1; f <= 6; ++f) T(f, n) = T(f, i);
    ++n;
  }
  for (int i = n; i <= N; ++i) T(5, i) = 0;
  P.SillCount = static_cast<int16_t>(n);
  DivideSills(P);
}

}  // namespace frame

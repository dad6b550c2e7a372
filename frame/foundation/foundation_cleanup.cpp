// The clean-up of the foundation table before it is counted or saved: footings that continue
// or overlap one another on one line become one, point symbols placed twice become one, and
// the deleted rows are squeezed out.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/foundation/member_geometry.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr float kNear = 30;

bool IsPointSymbol(int16_t kind) { return kind >= 3 && kind <= 7; }

// The point symbols of the table in the order of their kind, then their x and y (then their
// other ends); equal rows in table order.
std::vector<int> PointSymbolsInOrder(const FrameProgram& P) {
  const auto& T = P.FoundationElements;
  std::vector<int> out;
  const int last = common::CInt(P.FoundationCount - 1);
  for (int i = 1; i <= last; ++i)
    if (IsPointSymbol(T(5, i))) out.push_back(i);
  const auto key = [&T](int i) { return std::array<int16_t, 5>{T(5, i), T(1, i), T(2, i), T(3, i), T(4, i)}; };
  std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return key(a) < key(b); });
  return out;
}

}  // namespace

bool MergeCollinearFootings(float A[4], float B[4]) {
  return JoinCollinearMembers(A, B, kNear);
}

void CompactFoundationTable(FrameProgram& P) {
  const int N = common::CInt(P.FoundationCount);
  int n = 1;
  for (int i = 1; i <= N; ++i) {
    if (P.FoundationElements(5, i) <= 0) continue;
    for (int f = 1; f <= 5; ++f) P.FoundationElements(f, n) = P.FoundationElements(f, i);
    ++n;
  }
  for (int i = n; i <= N; ++i) P.FoundationElements(5, i) = 0;
  P.FoundationCount = static_cast<float>(n);
}

void CleanUpFoundationTable(FrameProgram& P) {
  auto& T = P.FoundationElements;
  const int N = common::CInt(P.FoundationCount);
  // A grows while the others run, and a footing passed over before A reached it may meet it
  // afterwards: the merging runs again until a run of it joins nothing, so that every run of
  // footings that meet one another on a line ends as one, whatever their order in the table.
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 1; i <= N; ++i) {
      const int16_t kind = T(5, i);
      if (kind != kFootingContinuous && kind != kFootingBlock) continue;
      float A[4];
      for (int f = 0; f < 4; ++f) A[f] = T(f + 1, i);
      for (int j = 1; j <= N; ++j) {
        if (j == i || T(5, j) != kind) continue;
        float B[4];
        for (int f = 0; f < 4; ++f) B[f] = T(f + 1, j);
        if (MembersCollinear(A, B) && MergeCollinearFootings(A, B)) {
          T(5, j) = 0;
          joined = true;
        }
      }
      for (int f = 0; f < 4; ++f) T(f + 1, i) = common::CInt(A[f]);
    }
  }
  // Of two point symbols closer than 30 one goes. They are visited by kind, then where they
  // stand, not in the order they were placed in: of two the one of the lower kind stays (an
  // isolated footing before a post stone, that before an anchor bolt, that before a vent), of
  // one kind the one of the lesser x, then y; so the first layout keeps the same footings and
  // stones however the plan's elements and rooms were listed.
  const std::vector<int> symbols = PointSymbolsInOrder(P);
  for (size_t a = 0; a < symbols.size(); ++a) {
    const int i = symbols[a];
    if (!IsPointSymbol(T(5, i))) continue;
    for (size_t b = a + 1; b < symbols.size(); ++b) {
      const int j = symbols[b];
      if (IsPointSymbol(T(5, j)) && std::abs(T(1, i) - T(1, j)) < 30 &&
          std::abs(T(2, i) - T(2, j)) < 30)
        T(5, j) = 0;
    }
  }
  CompactFoundationTable(P);
}

void RemoveDuplicateFootings(FrameProgram& P) {
  auto& T = P.FoundationElements;
  const int last = common::CInt(P.FoundationCount - 1);
  for (int i = 1; i <= last; ++i) {
    if (T(5, i) != kFootingContinuous) continue;
    for (int j = i + 1; j <= last; ++j)
      if (T(1, j) == T(1, i) && T(2, j) == T(2, i) && T(3, j) == T(3, i) && T(4, j) == T(4, i))
        T(5, j) = 0;
  }
  CompactFoundationTable(P);
}

}  // namespace frame

// The clean-up of the foundation table before it is counted or saved: footings that continue
// or overlap one another on one line become one, point symbols placed twice become one, and
// the deleted rows are squeezed out.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/foundation/member_geometry.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr float kNear = 30;

bool IsPointSymbol(int16_t kind) { return kind >= 3 && kind <= 7; }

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
  const int last = common::CInt(P.FoundationCount - 1);
  for (int i = 1; i <= last; ++i) {
    if (!IsPointSymbol(T(5, i))) continue;
    for (int j = i + 1; j <= last; ++j)
      if (IsPointSymbol(T(5, j)) && std::abs(T(1, i) - T(1, j)) < 30 &&
          std::abs(T(2, i) - T(2, j)) < 30)
        T(5, j) = 0;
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

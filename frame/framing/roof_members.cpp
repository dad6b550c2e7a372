/*
 * Keeps the roof-framing member table of the floor in P.CurrentFloor and answers the geometric
 * questions its callers ask. Rows start at 1 and the floor's count is one past the last row, so
 * loops run while i is below the count and a new member goes into row count. Deleting only sets
 * field 5 to kRoofDeleted; storing into a full floor packs such rows away first. The overlap and
 * point tests work on the segments passed in and touch no table.
 */
#include "frame/framing/roof_members.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/plan_geometry/line_ends.h"
#include "frame/framing/keep_click_step.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kOverlapTolerance = 9;   // tenths: ends this close count as one
constexpr int kPointTolerance = 50;    // tenths: a point this close lies on a member

bool Near(int a, int b) { return std::abs(a - b) <= kOverlapTolerance; }

}  // namespace

int16_t& MemberField(FrameProgram& P, int field, int n) {
  return P.RoofFramingMembers(P.CurrentFloor, field, n);
}
int MemberCount(FrameProgram& P) { return P.RoofFramingCount(P.CurrentFloor); }
RoofSegment MemberSegment(FrameProgram& P, int n) {
  return {MemberField(P, 1, n), MemberField(P, 2, n), MemberField(P, 3, n), MemberField(P, 4, n)};
}

void PutInPointOrder(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  common::PutEndsInOrder(x1, y1, x2, y2);
}

// Fills each hole with the next live row and turns that row into the new hole, so order is kept in
// one forward walk. With rows live, deleted, live and count 4, row 3 moves to row 2 and the count
// becomes 3. Row numbers held by a caller may be stale afterwards.
bool CompactRoofMembers(FrameProgram& P) {
  const int c = P.RoofFramingCount(P.CurrentFloor);
  int j = 1;
  for (int i = 1; i < c; ++i) {
    if (MemberField(P, 5, i) != kRoofDeleted) continue;
    // The first live member past i; every row between i and it is deleted too.
    if (j <= i) j = i + 1;
    while (j < c && MemberField(P, 5, j) == kRoofDeleted) ++j;
    // No live row is left beyond i, so the rest of the table is already a run of holes.
    if (j >= c) break;
    for (int k = 1; k <= 7; ++k) MemberField(P, k, i) = MemberField(P, k, j);
    MemberField(P, 5, j) = kRoofDeleted;
  }
  // Every member that is not deleted counts, so that no member is cut off past the new count.
  int m = 0;
  for (int i = 1; i < c; ++i)
    if (MemberField(P, 5, i) != kRoofDeleted) ++m;
  P.RoofFramingCount(P.CurrentFloor) = static_cast<int16_t>(m + 1);
  return c - (m + 1) >= 1;
}

int StoreRoofMember(FrameProgram& P, const RoofMember& m, bool draw) {
  // The count is the next free index: at 3000 the last row can still be filled, at 3001 the floor
  // is full.
  if (P.RoofFramingCount(P.CurrentFloor) > kRoofFramingCapacity && !CompactRoofMembers(P)) {
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡"),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
                QStringLiteral("確認"));
    return 0;
  }
  const int n = P.RoofFramingCount(P.CurrentFloor);
  const int16_t fields[7] = {m.x1, m.y1, m.x2, m.y2, m.kind, m.depth, m.endFlag};
  for (int k = 0; k < 7; ++k) MemberField(P, k + 1, n) = fields[k];
  const KeepClickStep keep(P);
  P.ClickStep = static_cast<int16_t>(n);
  // Raised before drawing, so the new row already counts as a member when DrawRoofFramingElement
  // runs with its index in ClickStep.
  P.RoofFramingCount(P.CurrentFloor) = static_cast<int16_t>(n + 1);
  if (draw) DrawRoofFramingElement(P);
  return n;
}

int StoreRoofMemberOrdered(FrameProgram& P, RoofMember m, bool draw) {
  PutInPointOrder(m.x1, m.y1, m.x2, m.y2);
  return StoreRoofMember(P, m, draw);
}

OverlapOutcome CollinearOverlapTest(const RoofSegment& a, const RoofSegment& b) {
  OverlapOutcome out{3, b, {}};
  // Whole numbers: D, Nx and Ny are exact (Nx reaches about 10^13 near the coordinate range).
  const int64_t dxA = a.x2 - a.x1, dyA = a.y2 - a.y1, dxB = b.x2 - b.x1, dyB = b.y2 - b.y1;
  const int64_t cA = dyA * a.x1 - dxA * a.y1;
  const int64_t cB = dyB * b.x1 - dxB * b.y1;
  const int64_t d = dxB * dyA - dyB * dxA;
  const int64_t nx = dxB * cA - dxA * cB;
  const int64_t ny = dyB * cA - dyA * cB;
  // A nonzero d means the directions differ; nx or ny nonzero with d at 0 means parallel but
  // separate lines.
  if (d != 0 || nx != 0 || ny != 0) return out;

  RoofSegment A = a, B = b;
  // Positions are compared along y for a B that is upright within the tolerance, otherwise along
  // x.
  const bool alongY = std::abs(B.x1 - B.x2) <= kOverlapTolerance;
  auto along = [alongY](int16_t x, int16_t y) { return static_cast<int>(alongY ? y : x); };
  int sB = along(B.x1, B.y1), eB = along(B.x2, B.y2);
  int sA = along(A.x1, A.y1), eA = along(A.x2, A.y2);
  if (eB < sB) {
    std::swap(B.x1, B.x2);
    std::swap(B.y1, B.y2);
    std::swap(sB, eB);
  }
  if (eA < sA) {
    std::swap(A.x1, A.x2);
    std::swap(A.y1, A.y2);
    std::swap(sA, eA);
  }
  auto startAtAEnd = [&] { B.x1 = A.x2, B.y1 = A.y2; };
  auto endAtAStart = [&] { B.x2 = A.x1, B.y2 = A.y1; };
  int result = 3;
  // Both start together: with B 0 to 1000 and A 5 to 400, B becomes 400 to 1000 and the result is
  // 1.
  if (Near(sB, sA)) {
    if (sB < eA && eA < eB) startAtAEnd();
    // sB, eA and eB are copies taken earlier, so moving B's start does not alter this second test.
    result = sB < eA && eA < eB ? 1 : 0;
  } else if (Near(sB, eA) || Near(eB, sA)) {
    result = 1;
  } else if (Near(eB, eA)) {
    if (sB < sA && sA < eB) endAtAStart();
    result = sB < sA && sA < eB ? 1 : 0;
  } else if (sA < sB && eA < sB) {
    result = 1;
  } else if (sA < sB && sB < eA && eA < eB) {
    startAtAEnd();
    result = 1;
  } else if (sA < sB && eB < eA) {
    result = 0;
  } else if (sB < sA && sA < eB && sB < eA && eA < eB) {
    // Taken before endAtAStart moves B's far end. With B 0 to 1000 and A 300 to 600, piece is 600
    // to 1000 and B becomes 0 to 300.
    out.piece = {A.x2, A.y2, B.x2, B.y2};
    endAtAStart();
    result = 2;
  } else if (sB < sA && sA < eB && eB < eA) {
    endAtAStart();
    result = 1;
  } else if (eB < sA && eB < eA) {
    result = 1;
  }
  out.result = result;
  if (result != 3) out.b = B;
  return out;
}

bool PointOnRoofMember(int px, int py, const RoofSegment& b) {
  const int t = kPointTolerance;
  if (std::abs(b.x2 - b.x1) <= t) {
    return std::abs(b.x2 - px) <= t &&
           (std::abs(b.y1 - py) <= t || std::abs(b.y2 - py) <= t || (b.y1 < py && py < b.y2));
  }
  const double slope = static_cast<double>(b.y2 - b.y1) / (b.x2 - b.x1);
  // The distance is measured in y, not at right angles to the member. On a member from (0, 0) to
  // (1000, 500), the point (400, 230) is 30 off the line's 200 and passes.
  if (std::fabs(slope * (px - b.x1) + b.y1 - py) > t) return false;
  const int lo = std::min(b.x1, b.x2), hi = std::max(b.x1, b.x2);
  return std::abs(lo - px) <= t || std::abs(hi - px) <= t || (lo < px && px < hi);
}

}  // namespace frame

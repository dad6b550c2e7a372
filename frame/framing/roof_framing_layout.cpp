// The roof-framing plan's first layout and its tidy pass: girders without a depth cut back where
// a girder with a depth runs over them, the roof lines of the .K7 file copied in as line members
// and struts, and the stock lengths the quantity list works with.
#include <algorithm>

#include "common/vb/guarded.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_framing_tools.h"
#include "frame/framing/roof_members.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kStockTypes = 4;
constexpr int16_t kFirstStockMm = 4000;
constexpr int16_t kSecondStockMm = 3000;

bool IsGirder(FrameProgram& P, int n, bool sized) {
  return MemberField(P, 5, n) == kRoofGirder && (MemberField(P, 6, n) != 0) == sized;
}

int DeletedBefore(FrameProgram& P, int n) {
  int d = 0;
  for (int k = 1; k < n; ++k)
    if (MemberField(P, 5, k) == kRoofDeleted) ++d;
  return d;
}

// Squeezes every member whose kind is not above 0 out of CurrentFloor, keeping the order.
void PackFloor(FrameProgram& P) {
  const int count = MemberCount(P);
  int k = 1;
  for (int i = 1; i < count; ++i) {
    if (MemberField(P, 5, i) <= 0) continue;
    if (k != i)
      for (int f = 1; f <= 7; ++f) MemberField(P, f, k) = MemberField(P, f, i);
    ++k;
  }
  for (int i = k; i < count; ++i) MemberField(P, 5, i) = kRoofDeleted;
  P.RoofFramingCount(P.CurrentFloor) = static_cast<int16_t>(k);
}

// Cuts the unsized girders of CurrentFloor against the sized girder a. The piece a split leaves
// is appended before its girder is shortened, so a refused piece leaves the girder whole; a
// packing on the way moves a and the girder down by the deleted rows before them. False when a
// refusal is to stop the pass.
bool CutAgainst(FrameProgram& P, int& a, OnFullFloor onFull, bool draw) {
  for (int j = 1; j < MemberCount(P); ++j) {
    if (!IsGirder(P, j, false)) continue;
    const OverlapOutcome o = CollinearOverlapTest(MemberSegment(P, a), MemberSegment(P, j));
    if (o.result == 0) {
      MemberField(P, 5, j) = kRoofDeleted;
      continue;
    }
    if (o.result == 3) continue;
    if (o.result == 2) {
      const int shiftA = DeletedBefore(P, a), shiftJ = DeletedBefore(P, j);
      const int before = MemberCount(P);
      const RoofSegment& c = o.piece;
      if (!StoreRoofMemberOrdered(P, {c.x1, c.y1, c.x2, c.y2, kRoofGirder, 0, 0}, draw)) {
        if (onFull == OnFullFloor::kStop) return false;
        continue;
      }
      if (MemberCount(P) != before + 1) {
        a -= shiftA;
        j -= shiftJ;
      }
    }
    MemberField(P, 1, j) = o.b.x1;
    MemberField(P, 2, j) = o.b.y1;
    MemberField(P, 3, j) = o.b.x2;
    MemberField(P, 4, j) = o.b.y2;
  }
  return true;
}

int FloorsOf(FrameProgram& P) { return P.BuildingSettings(9); }

}  // namespace

bool ResolveGirderOverlaps(FrameProgram& P, OnFullFloor onFull) {
  const int shown = P.CurrentFloor;
  const int floors = std::max(1, FloorsOf(P));
  for (int f = 1; f <= floors; ++f) {
    P.CurrentFloor = static_cast<int16_t>(f);
    const bool draw = f == shown;
    // The count is read anew at every test: pieces appended meanwhile are visited too.
    for (int i = 1; i < MemberCount(P); ++i) {
      if (!IsGirder(P, i, true)) continue;
      if (!CutAgainst(P, i, onFull, draw)) return false;
    }
    PackFloor(P);
  }
  P.CurrentFloor = 1;
  return true;
}

bool CopyRoofLines(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  bool stopped = false;
  g.run([&] {
    const auto file = ReadRoofLinesFile(g, P.Folders(1) + P.ProjectName + ".K7");
    if (!file) return;
    for (int f = 1; f <= FloorsOf(P); ++f) {
      P.CurrentFloor = static_cast<int16_t>(f);
      for (const RoofLinesEntry& e : file->entries) {
        const int kind = e[6];
        if (RoofLinesEntryFloor(e) != f || kind < 1 || kind > kStrutPoint || kind == kRafterLine)
          continue;
        int stored = 0;
        if (kind == kStrutPoint) {
          stored = StoreRoofMember(P, {e[0], e[1], 0, 0, kRoofStrut, 0, 0});
        } else {
          const int16_t line = kind == 2 || kind == 3 || kind == 11  ? kRoofDashedLine
                               : kind == 4 || kind == 5 || kind == 12 ? kRoofDashDotLine
                                                                       : kRoofSolidLine;
          stored = StoreRoofMemberOrdered(P, {e[0], e[1], e[3], e[4], line, 0, 0});
        }
        if (!stored) {
          stopped = true;
          return;
        }
      }
    }
    P.CurrentFloor = static_cast<int16_t>(std::max(0, FloorsOf(P)) + 1);
  });
  return !stopped;
}

void RoofFramingFirstLayout(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    if (!ResolveGirderOverlaps(P, OnFullFloor::kStop)) return;
    if (!CopyRoofLines(P)) return;
    P.CurrentFloor = 1;
  });
}

// Every member type of the plan works with 4000 mm and 3000 mm, whatever the settings hold; the
// settings file is not read for it, and never made.
void SetRoofFramingStockLengths(FrameProgram& P) {
  for (int k = 1; k <= kStockTypes; ++k) {
    P.WorkTable(1, k) = kFirstStockMm;
    P.SecondStockLength(k) = kSecondStockMm;
  }
}

}  // namespace frame

#pragma once
// The pieces of the roof-framing take-off that its tests reach on their own: the working stock
// set, the raise to stock, the joist cutter with its offcut pooling, the brace packing and the
// beam pair test of the joint allowance.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/canvas/box_bins.h"

namespace frame {

// a first stock, b second stock, c = nearest(a / 2), d = nearest(a / 4), in the group's unit.
struct StockSet {
  int16_t a = 0, b = 0, c = 0, d = 0;
};
// The set from two stock lengths divided into the working unit (nearest, half to even).
StockSet WorkingStock(int16_t first, int16_t second, float divisor);

// b < L <= a gives a, c < L <= b gives b, d < L <= c gives c, 5 < L <= d gives d; otherwise L.
int16_t RaiseToStock(int16_t L, const StockSet& s);

// Joists cut from stock, a group at a time (lengths in dm).
struct JoistCutter {
  StockSet s;
  // 0 quarter, 1 half, 2 second-stock, 3 first-stock pieces.
  std::array<int16_t, 10> Pieces{};
  // Index i: pieces of i dm (1-10); above 0 spare offcuts, below 0 short pieces still needed.
  std::array<int16_t, 11> Offcuts{};
  bool Pooling = false;

  void CutFromStock(int16_t L);
  // Cuts the short pieces still needed from pooled stock, then folds the small pieces into
  // whole ones.
  void PoolShortPieces();
};

// Four-brace pieces of the first stock (row 1) and three-brace pieces of the second (row 2),
// ten times each, added to the two rows.
void PackBraces(int n, int16_t& fourBracePieces, int16_t& threeBracePieces);

struct BeamLine {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// What one partner B finds at an end of beam A: end 0 for nothing, else end 1 or 2 with its
// code (1 continued straight, 2 end on an end at an angle, 3 butting into B's side).
struct BeamJoint {
  int end = 0;
  int code = 0;
};
BeamJoint BeamPairTest(const BeamLine& A, const BeamLine& B);

// What the other beams of a floor report at the ends of one beam: flag[end][code], ends 1 and
// 2, codes 1-3 (index 0 unused).
using BeamEndFlags = std::array<std::array<bool, 4>, 3>;

// The joints of the beams of one floor: for each beam, what every other beam of the floor
// reports at its ends, found by testing only the partners that can report anything. Most
// beams meet partners only near their ends: an end that continues a partner, meets it or butts
// into it lies within a few tenths of the partner's box. The others are tested as the plain loop
// tested them: a beam of no length or a stub along x no longer than the tolerance against every
// beam, and every beam against it; a beam whose line passes within a few tenths of the origin
// against every other such beam; a beam compared along its shorter side (a steep beam compared
// along x, a short one along y) against every beam parallel to it.
class BeamJoints {
 public:
  // The beams (kind 1) of the floor with their member numbers, in member order.
  void Build(std::vector<std::pair<int, BeamLine>> beams);
  // What the other beams report at the ends of beam `member`, one of those built.
  BeamEndFlags Find(int member);

 private:
  struct Shape {
    bool anywhere = false;    // no length, or a stub along x: meets partners anywhere
    bool nearOrigin = false;  // its line passes within a few tenths of the origin
    bool crosswise = false;   // compared along its shorter side
    uint64_t direction = 0;   // the same for every beam parallel to it
  };
  static Shape ShapeOf(const BeamLine& b);
  // What beam j (by its place) reports at the ends of `a`, beam `member`, into `flags`.
  void Test(const BeamLine& a, int member, size_t j, BeamEndFlags& flags) const;

  std::vector<std::pair<int, BeamLine>> beams_;
  std::vector<Shape> shapes_;
  std::vector<int> indexOf_;                        // by member number; -1 for no beam
  std::vector<int> anywhere_, nearOrigin_;          // member numbers, ascending
  std::vector<std::pair<uint64_t, int>> parallel_;  // (direction, member), sorted
  common::BoxBins bins_;                            // every other beam, its box widened
  std::vector<int> found_;
  std::vector<int> seen_;  // by beam: the last Find that tested it
  int stamp_ = 0;
};

}  // namespace frame

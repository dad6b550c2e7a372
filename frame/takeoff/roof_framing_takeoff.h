#pragma once
// The pieces of the roof-framing take-off that its tests reach on their own: the working stock
// set, the raise to stock, the joist cutter with its offcut pooling, the brace packing and the
// beam pair test of the joint allowance.

#include <array>
#include <cstdint>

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

}  // namespace frame

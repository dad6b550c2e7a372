// The leaves of a sliding door in a face: the leaf area's outline, the stiles, the meeting
// stiles where two leaves overlap, a doubled top rail and a bottom rail, for two, three or four
// leaves.
#include "plan/development/face_segments.h"
#include "plan/development/fitting_openings.h"

namespace plan {

namespace {

// The leaf area and the positions measured across it.
struct LeafArea {
  DevelopmentBuild& B;
  int a, b, p, q, w;

  // N(part + a + offset), part a share of the width: w / k, or (w × m as 16 bits) / k.
  int At(int m, int k, int offset) const {
    const int16_t wm = common::ToInt16(static_cast<int32_t>(w) * m);
    return common::CInt(static_cast<double>(wm) / k + a + offset);
  }
  void Across(int z, int x1, int x2) { AddHorizontalLine(B, x1, x2, z); }
  void Down(int x, int z1, int z2) { AddVerticalLine(B, x, z1, z2); }
  // A top-rail piece, first at p + 20 and then at p + 21.
  void Rail(int x1, int x2) {
    Across(p + 20, x1, x2);
    Across(p + 21, x1, x2);
  }
};

void ThreeLeaves(LeafArea& L) {
  const int a = L.a, b = L.b, p = L.p, q = L.q;
  L.Down(L.At(2, 3, 0), p, q);
  L.Down(L.At(2, 3, 20), q - 35, p + 20);
  L.Down(L.At(1, 3, 0), q, p);
  L.Down(L.At(1, 3, 20), p + 20, q - 35);
  L.Across(q - 35, a + 20, L.At(1, 3, 0));
  L.Across(q - 35, L.At(1, 3, 20), L.At(2, 3, 0));
  L.Across(q - 35, L.At(2, 3, 20), b - 20);
  L.Rail(a + 20, L.At(1, 3, 0));
  L.Rail(L.At(1, 3, 20), L.At(2, 3, 0));
  L.Rail(L.At(2, 3, 20), b - 20);
}

void FourLeaves(LeafArea& L) {
  const int a = L.a, b = L.b, p = L.p, q = L.q;
  L.Down(L.At(3, 4, 20), p, q);
  L.Down(L.At(3, 4, 0), q - 35, p + 20);
  L.Down(L.At(3, 4, 1), q - 35, p + 20);
  L.Down(L.At(1, 2, -20), p + 20, q - 35);
  L.Down(L.At(1, 2, -19), p + 20, q - 35);
  L.Down(L.At(1, 4, -20), q, p);
  L.Down(L.At(1, 4, 0), p + 20, q - 35);
  L.Down(L.At(1, 4, 1), p + 20, q - 35);
  L.Across(q - 35, a + 20, L.At(1, 4, -20));
  L.Across(q - 35, L.At(1, 4, 0), L.At(1, 2, -20));
  L.Across(q - 35, L.At(1, 2, 20), L.At(3, 4, 0));
  L.Across(q - 35, L.At(3, 4, 20), b - 20);
  L.Rail(a + 20, L.At(1, 4, -20));
  L.Rail(L.At(1, 4, 0), L.At(1, 2, -20));
  L.Rail(L.At(1, 2, 20), L.At(3, 4, 0));
  L.Rail(L.At(3, 4, 20), b - 20);
}

void TwoLeaves(LeafArea& L) {
  const int a = L.a, b = L.b, p = L.p, q = L.q;
  L.Down(L.At(1, 2, -1), p + 20, q - 35);
  L.Across(p + 20, b - 20, L.At(1, 2, 20));
  L.Across(p + 21, b - 20, L.At(1, 2, 20));
  L.Across(p + 20, L.At(1, 2, 0), a + 20);
  L.Across(p + 21, L.At(1, 2, 0), a + 20);
  L.Across(q - 35, a + 20, L.At(1, 2, 0));
  L.Across(q - 35, L.At(1, 2, 20), b - 20);
}

}  // namespace

void DrawSlidingPanels(DevelopmentBuild& B, int16_t a, int16_t b, int16_t p, int16_t q, int16_t w,
                       int16_t n) {
  LeafArea L{B, a, b, p, q, w};
  AddRectangle(B, a, b, p, q);
  L.Down(a + 20, p + 20, q - 35);
  L.Down(b - 20, q - 35, p + 20);
  L.Down(b - 21, q - 35, p + 20);
  if (n == 3) {
    ThreeLeaves(L);
    return;
  }
  L.Down(L.At(1, 2, 0), q, p);
  L.Down(L.At(1, 2, 20), p + 20, q - 35);
  if (n == 4) FourLeaves(L);
  else TwoLeaves(L);
}

}  // namespace plan

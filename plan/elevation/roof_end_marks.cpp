// The small drawn details at the ends of ridge-end lines and hip-end marks, appended as roof
// lines after the pass has cut the segment; they go through the pass like the rest.
#include <cmath>

#include "plan/elevation/elevation_work.h"

namespace plan {

namespace {

// The ridge cap seen end-on: feet 40 out and 115 below, the top 20 either side of the end.
constexpr double kCapFoot = 40;
constexpr double kCapTop = 20;
constexpr double kCapDrop = 115;
// A ridge seen from the side hangs a line this long from each end.
constexpr double kRidgeDrop = 100;
// The hip-end mark's slant across and down.
constexpr double kHipAcross = 40;
constexpr double kHipDrop = 115;

}  // namespace

void ElevationGenerator::AppendWorkSegment() {
  // A face whose table is full loses its further marks.
  if (F.SegmentCount > kElevationFaceRows) return;
  const int r = F.SegmentCount;
  F.StoreEnds(r, WorkSegment);
  F.Segments(7, r) = WorkClass;
  F.SegmentCount = static_cast<int16_t>(r + 1);
}

void ElevationGenerator::AddRoofEndMarks() {
  const int i = SegmentIndex;
  const double X1 = F.Segments(1, i), D1 = F.Segments(2, i), H1 = F.Segments(3, i);
  const double X2 = F.Segments(4, i), D2 = F.Segments(5, i), H2 = F.Segments(6, i);
  const auto line = [this](FacePoint a, FacePoint b) {
    WorkSegment = {a, b};
    WorkClass = kClassRoofLine;
    AppendWorkSegment();
  };
  if (F.Segments(7, i) == kClassRidgeEnd) {
    if (std::abs(X1 - X2) < std::abs(D1 - D2)) {
      line({X1 - kCapFoot, D1, H1 + kCapDrop}, {X1 - kCapTop, D1, H1});
      line({X1 - kCapTop, D1, H1}, {X1 + kCapTop, D1, H1});
      line({X1 + kCapFoot, D1, H1 + kCapDrop}, {X1 + kCapTop, D1, H1});
    } else {
      line({X1, D1, H1}, {X1, D1, H1 + kRidgeDrop});
      line({X2, D2, H2}, {X2, D2, H2 + kRidgeDrop});
    }
    return;
  }
  const double L = std::sqrt((X2 - X1) * (X2 - X1) + (H2 - H1) * (H2 - H1));
  if (L == 0) return;
  const double kz = std::abs(kHipDrop * (H2 - H1) / L);
  const double kx = std::abs(kHipAcross * (X2 - X1) / L);
  const double ox = H1 < H2 ? kx : -kx, oz = -kz;
  line({X1 - ox, D1, H1 - oz}, {X1, D1, H1});
  line({X2 - ox, D2, H2 - oz}, {X2, D2, H2});
}

}  // namespace plan

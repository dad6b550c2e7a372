#pragma once
// The wall steps of a roof-line run, run one by one on a program whose plan a test made: the
// work as the frame leaves it before each step, and the wall pieces read back.

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_pieces.h"
#include "frame/shell/program.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {

// A wall piece with its kind and its storey marks (below, above).
struct MarkedPiece {
  int x1, y1, x2, y2, kind, below, above;
  bool operator==(const MarkedPiece&) const = default;
  bool operator<(const MarkedPiece& o) const {
    return std::tie(x1, y1, x2, y2, kind, below, above) < std::tie(o.x1, o.y1, o.x2, o.y2, o.kind, o.below, o.above);
  }
};

inline std::ostream& operator<<(std::ostream& os, const MarkedPiece& p) {
  return os << "(" << p.x1 << "," << p.y1 << ")-(" << p.x2 << "," << p.y2 << ") kind " << p.kind << " marks "
            << p.below << p.above;
}

class WallStepsTest : public RoofLinesTest {
 protected:
  // Interior marks and the exterior outline, as the frame runs them.
  std::unique_ptr<frame::RoofLinesWork> Outline() {
    auto W = std::make_unique<frame::RoofLinesWork>();
    P.WorkTable.ReDim(1, 5, 1, 3000);
    frame::SetFloorLevels(P, *W);
    W->FloorIndex = 1;
    frame::MarkInteriorElements(P, *W);
    frame::BuildExteriorWalls(P, *W);
    return W;
  }
  // The outline, then the storey marks.
  std::unique_ptr<frame::RoofLinesWork> Storeys() {
    auto W = Outline();
    W->FaceIndex = 1;
    frame::MarkSegmentStoreys(P, *W);
    return W;
  }
  // The pieces of floor f in table order.
  static std::vector<MarkedPiece> Pieces(const frame::RoofLinesWork& W, int f) {
    std::vector<MarkedPiece> out;
    for (int i = 1; i < W.FloorSegmentCount(f); ++i)
      out.push_back({W.FloorSegments(f, 1, i), W.FloorSegments(f, 2, i), W.FloorSegments(f, 3, i),
                     W.FloorSegments(f, 4, i), W.FloorSegments(f, 5, i), W.SegmentStoreyMarks(f, i, 1),
                     W.SegmentStoreyMarks(f, i, 2)});
    return out;
  }
  static std::vector<MarkedPiece> Sorted(std::vector<MarkedPiece> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

}  // namespace roof_lines_test

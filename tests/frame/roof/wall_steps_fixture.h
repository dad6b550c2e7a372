#pragma once
// The wall steps of a roof-line run, run one by one on a program whose plan a test made: the
// work as the frame leaves it before each step, and the wall pieces read back.

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include <QDir>

#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"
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
  // The height step of one floor on a table of its own, kept for the test to read: the pieces
  // with their heights (fields 6-9) and, from FloorSegmentCount(f) on, the pieces of the cuts.
  static frame::FloorHeightWork FloorHeights(const frame::FrameProgram& P, frame::RoofLinesWork& W, int f) {
    frame::FloorHeightWork H;
    H.Floor = f;
    H.SegmentWork.ReDim(0, 11, 0, std::max(200, W.FloorSegmentCount(f) - 1));
    for (int k = 1; k < W.FloorSegmentCount(f); ++k) {
      for (int field = 1; field <= 5; ++field) H.SegmentWork(field, k) = W.FloorSegments(f, field, k);
      H.SegmentWork(10, k) = W.SegmentStoreyMarks(f, k, 1);
      H.SegmentWork(11, k) = W.SegmentStoreyMarks(f, k, 2);
    }
    H.SegmentCount = W.FloorSegmentCount(f);
    frame::FloorWallHeights(P, W, H);
    return H;
  }
  // With RALVIK_FRAME_SHOTS set to a folder: the face outlines in grey, floor f's wall pieces
  // coloured by their storey marks (black none, blue below, red above, green both) and a
  // circle at every cut, as <name>.png.
  static void ShootWalls(const frame::RoofLinesWork& W, const frame::FloorHeightWork& H, int firstCut,
                         const QString& name) {
    const QByteArray shots = qgetenv("RALVIK_FRAME_SHOTS");
    if (shots.isEmpty()) return;
    platform::PixelSurface s(720, 600);
    s.Scale(-1000, -1000, 6000, 4800);
    s.Cls();
    for (int f = 1; f < W.NextFaceNumber; ++f) {
      const int n = W.RoofFaceVertexCount(f);
      for (int k = 1; k <= n; ++k) {
        const int next = k == n ? 1 : k + 1;
        s.Line(W.RoofFaces(1, f, k), W.RoofFaces(2, f, k), W.RoofFaces(1, f, next), W.RoofFaces(2, f, next),
               platform::RGB(170, 170, 170));
      }
    }
    const int32_t colours[4] = {platform::RGB(0, 0, 0), platform::RGB(0, 0, 220), platform::RGB(220, 0, 0),
                                platform::RGB(0, 160, 0)};
    s.SetDrawWidth(3);
    for (int p = 1; p < H.SegmentCount; ++p) {
      const auto& S = H.SegmentWork;
      s.Line(S(1, p), S(2, p), S(3, p), S(4, p), colours[S(10, p) + 2 * S(11, p)]);
    }
    s.SetDrawWidth(1);
    for (int p = firstCut; p < H.SegmentCount; ++p)
      s.Circle(H.SegmentWork(1, p), H.SegmentWork(2, p), 60, platform::RGB(200, 120, 0));
    QDir().mkpath(QString::fromLocal8Bit(shots));
    s.Image().save(QString::fromLocal8Bit(shots) + "/" + name + ".png");
  }
};

}  // namespace roof_lines_test

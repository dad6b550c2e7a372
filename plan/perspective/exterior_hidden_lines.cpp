// Tool 2 of the exterior view: the pass over the projected segments and the test of one
// segment against one face. The tests run from cheap to costly (degenerate segment, edge-on
// face, depth range, picture extents, then the plane); a hidden segment stops at the face
// that hides it, and each segment is drawn as soon as its faces are done.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/canvas/box_bins.h"
#include "common/canvas/outline_hull.h"
#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_face_planes.h"
#include "plan/perspective/exterior_hidden_lines.h"
#include "plan/perspective/exterior_projection.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/runtime_error.h"

namespace plan {

namespace {

using common::CInt;

// A model point this close to a face's plane (model tenths) lies on it: the model's corners
// and ends are whole tenths, and a line drawn on a face lies in its plane up to their rounding.
constexpr double kOnModelFace = 2;

// Pending events are handled at most this often while the pass draws: each handling repaints
// the whole canvas, and a repaint per segment would cost more than the pass itself.
constexpr auto kRepaintInterval = std::chrono::milliseconds(20);

static_assert(kLastAppendColumn == kProjectedRows - 1);

// The depth of the face plane under picture point (x, z), from single-precision products.
double PlaneDepth(float a, float b, float c, float d, int16_t x, int16_t z) {
  const float xa = float(x) * a, zc = float(z) * c;
  return double(d) / b - double(xa) / b - double(zc) / b;
}

// The model segment row s is part of; 0 when the view does not know.
int16_t SourceOf(const ExteriorViewWork& W, int s) {
  return W.RowSource.Contains(s) ? W.RowSource(s) : int16_t{0};
}

// Pieces 1 .. m - 1 of a cut segment as new columns, as long as there is room.
void AppendPieces(PlanProgram& P, ExteriorViewWork& W, const HiddenLineWork& H) {
  const int16_t attribute = W.RoofLines(7, H.TestSegment);
  for (int m = 1; m <= H.VisiblePieceCount - 1; ++m) {
    if (P.LineCount > W.PictureRows - 1) return;
    int16_t* row = W.RoofLines.Record(1, 7, P.LineCount);
    for (int f = 1; f <= 6; ++f) row[f - 1] = CInt(H.VisiblePieces[f][m]);
    row[6] = attribute;
    if (W.RowSource.Contains(P.LineCount)) W.RowSource(P.LineCount) = SourceOf(W, H.TestSegment);
    P.LineCount = common::ToInt16(int64_t{P.LineCount} + 1);
  }
}

}  // namespace

void ProjectModelFaces(PlanProgram& P, ExteriorViewWork& W) {
  const ExteriorViewTransform& v = W.view;
  for (int f = 1; f <= W.values.FaceLimit - 1; ++f) {
    const int n = P.PlanElementCount(1, f);
    for (int j = 1; j <= n; ++j) {
      const double x = P.PlanElements(1, f, j), y = P.PlanElements(2, f, j);
      const double h = common::ToInt16(kGroundLine - int64_t{P.PlanElements(3, f, j)});
      const double yr = x * v.ViewSin + y * v.ViewCos + v.ViewOffsetY;
      const double xr = x * v.ViewCos - y * v.ViewSin + v.ViewOffsetX;
      if (yr - v.EyeY == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
      const double ratio = (v.PicturePlaneY - v.EyeY) / (yr - v.EyeY);
      W.view.ProjectionRatio = ratio;
      W.Entities2D(1, f, j) = CInt((xr - v.EyeX) * ratio + v.EyeX);
      W.Entities2D(3, f, j) = common::ToInt16(
          int64_t{CInt((h - v.EyeHeight) * ratio + v.EyeHeight)} + v.HeightShift);
      // The depth as the segments' ends take it, from the model's nearest point.
      W.Entities2D(2, f, j) = CInt(std::fabs(ratio) * (yr - v.NearestY));
    }
    W.EntityCount2D(1, f) = static_cast<int16_t>(n);
  }
}

const ModelSight::Plane* ModelSight::EndOffsets(int m, int f, double& s1, double& s2) const {
  if (m < 1 || m >= int(segments.size()) || f < 1 || f >= int(planes.size())) return nullptr;
  const Plane& p = planes[size_t(f)];
  if (!p.known) return nullptr;
  const auto& s = segments[size_t(m)];
  s1 = p.nx * s[0] + p.ny * s[1] + p.nz * s[2] - p.d;
  s2 = p.nx * s[3] + p.ny * s[4] + p.nz * s[5] - p.d;
  return &p;
}

bool ModelSight::Clear(int m, int f) const {
  double s1 = 0, s2 = 0;
  const Plane* p = EndOffsets(m, f, s1, s2);
  if (p == nullptr) return false;
  if (p->edgeOn) return true;
  return s1 >= -kOnModelFace && s2 >= -kOnModelFace;
}

bool ModelSight::Behind(int m, int f) const {
  double s1 = 0, s2 = 0;
  const Plane* p = EndOffsets(m, f, s1, s2);
  return p != nullptr && !p->edgeOn && s1 < -kOnModelFace && s2 < -kOnModelFace;
}

ModelSight SightOfModel(const PlanProgram& P, const ExteriorViewWork& W) {
  const std::array<double, 3> eye = EyeOnPlan(W.view);
  ModelSight sight;
  sight.planes.resize(size_t(std::max<int>(W.values.FaceLimit, 1)));
  for (int f = 1; f <= W.values.FaceLimit - 1; ++f) {
    ModelSight::Plane& p = sight.planes[size_t(f)];
    if (!ModelFacePlane(P, f, p.nx, p.ny, p.nz, p.d)) continue;
    const double eyeSide = p.nx * eye[0] + p.ny * eye[1] + p.nz * eye[2] - p.d;
    if (eyeSide < 0) p.nx = -p.nx, p.ny = -p.ny, p.nz = -p.nz, p.d = -p.d;
    p.edgeOn = std::fabs(eyeSide) < 1;
    p.known = true;
  }
  const int segments = P.ViewSettings(1, 1) - 1;
  sight.segments.resize(size_t(std::max(segments + 1, 1)));
  for (int m = 1; m <= segments; ++m)
    for (int k = 0; k < 6; ++k) sight.segments[size_t(m)][size_t(k)] = P.PlanLines(k + 1, 1, m);
  return sight;
}

void TestSegmentAgainstFace(ExteriorViewWork& W, HiddenLineWork& H) {
  const int f = H.TestFace;
  // The segment's row, which a plane split below rewrites in place.
  const int16_t* row = W.RoofLines.Record(1, 6, H.TestSegment);
  int16_t x1 = row[0], depth1 = row[1], z1 = row[2];
  int16_t x2 = row[3], depth2 = row[4], z2 = row[5];
  if (std::abs(common::Diff16(x1, x2)) <= kHiddenLineTolerance && std::abs(common::Diff16(depth1, depth2)) <= kHiddenLineTolerance &&
      std::abs(common::Diff16(z1, z2)) <= kHiddenLineTolerance) {
    H.FaceTestResult = kSegmentClipped;
    H.VisiblePieceCount = 0;
    return;
  }
  H.FaceTestResult = kSegmentClipped;
  H.RemainderPending = 0;
  H.PlaneSplitCase = 0;
  const float* plane = W.PolygonBounds.Record(1, 4, f);
  const float a = plane[0], b = plane[1], c = plane[2], d = plane[3];
  if (std::fabs(b) <= 10.0f) {
    H.FaceTestResult = kFaceEdgeOn;
    return;
  }
  // A segment at the face's nearest depth, or wholly in front of it, is not hidden by it.
  // Fields 5 - 10: x extent, nearest depth, farthest depth, z extent.
  const int16_t* extent = W.EntityCount2D.Record(5, 10, f);
  const int16_t nearest = extent[2];
  if ((std::abs(common::Diff16(depth1, nearest)) <= kHiddenLineTolerance && std::abs(common::Diff16(depth2, nearest)) <= kHiddenLineTolerance) ||
      (depth1 < nearest && depth2 < nearest)) {
    H.FaceTestResult = kFaceHidesNothing;
    return;
  }
  H.SegmentMinX = std::min(x1, x2);
  H.SegmentMaxX = std::max(x1, x2);
  H.SegmentMinZ = std::min(z1, z2);
  H.SegmentMaxZ = std::max(z1, z2);
  const int16_t faceMinX = extent[0], faceMaxX = extent[1];
  const int16_t faceMinZ = extent[4], faceMaxZ = extent[5];
  if ((faceMinX < H.SegmentMinX && faceMaxX < H.SegmentMinX) ||
      (H.SegmentMaxX < faceMinX && H.SegmentMaxX < faceMaxX) ||
      (faceMinZ < H.SegmentMinZ && faceMaxZ < H.SegmentMinZ) ||
      (H.SegmentMaxZ < faceMinZ && H.SegmentMaxZ < faceMaxZ)) {
    H.FaceTestResult = kFaceHidesNothing;
    return;
  }
  // A segment of the model in front of the face's plane, or in it, is not hidden by the face,
  // however coarse the face's projected plane.
  if (H.Sight != nullptr && H.Sight->Clear(SourceOf(W, H.TestSegment), f)) {
    H.FaceTestResult = kFaceHidesNothing;
    return;
  }
  for (;;) {
    x1 = row[0], z1 = row[2];
    x2 = row[3], z2 = row[5];
    H.SegmentLineA = common::Diff16(z2, z1);
    H.SegmentLineB = common::Diff16(x1, x2);
    H.SegmentLineC = H.SegmentLineA * x1 + H.SegmentLineB * z1;
    if (H.PlaneSplitCase != 0) {
      ClipSegmentToFaceOutline(W, H);
      return;
    }
    // A segment of the model wholly behind the face's plane is behind it, however near the
    // projected plane its ends come: a board's line a few tenths beyond a soffit, seen from
    // under it, rounds into the plane's tolerance from some eyes and not from others.
    if (H.Sight != nullptr && H.Sight->Behind(SourceOf(W, H.TestSegment), f)) {
      ClipSegmentToFaceOutline(W, H);
      return;
    }
    // Offsets of the two ends from the plane: positive in front of it, nearer the eye.
    const float e1 = common::CSng(PlaneDepth(a, b, c, d, x1, z1) - depth1);
    const float e2 = common::CSng(PlaneDepth(a, b, c, d, x2, z2) - depth2);
    if (std::fabs(e1) <= kHiddenLineTolerance) {
      if (std::fabs(e2) > kHiddenLineTolerance && e2 < 0) {
        ClipSegmentToFaceOutline(W, H);
        return;
      }
      H.FaceTestResult = kFaceHidesNothing;
      return;
    }
    if (e1 > kHiddenLineTolerance) {
      if (std::fabs(e2) <= kHiddenLineTolerance || e2 > 0) {
        H.FaceTestResult = kFaceHidesNothing;
        return;
      }
      H.PlaneSplitCase = 2;
    } else {
      if (std::fabs(e2) <= kHiddenLineTolerance || e2 < 0) {
        ClipSegmentToFaceOutline(W, H);
        return;
      }
      H.PlaneSplitCase = 1;
    }
    SplitSegmentAtFacePlane(W, H);
  }
}

namespace {

// Rounding of the cut pieces may move an end a unit; the query box allows for it, and a
// segment whose bounds leave the box anyway goes on against every later face.
constexpr int kBinMargin = 2;

bool DegenerateSegment(const ExteriorViewWork& W, int s) {
  const int16_t* row = W.RoofLines.Record(1, 6, s);
  return std::abs(common::Diff16(row[0], row[3])) <= kHiddenLineTolerance && std::abs(common::Diff16(row[1], row[4])) <= kHiddenLineTolerance &&
         std::abs(common::Diff16(row[2], row[5])) <= kHiddenLineTolerance;
}

common::BinBox SegmentBox(const ExteriorViewWork& W, int s) {
  return common::SegmentRowBox(W.RoofLines, s);
}

// The faces a segment is tested against: those whose bounds can meet it, and those the
// bounds say nothing of (edge-on faces, dropped at their first test, and faces without a
// plane yet). A face left out would have answered "hides nothing" and changed no table.
// False when the model has too few faces for the bins to pay.
bool BuildCandidates(const ExteriorViewWork& W, common::FaceCandidates& faces) {
  int count = 0;
  for (int f = 1; f <= W.values.FaceLimit - 1; ++f) count += W.EntityCount2D(1, f) != 0;
  if (count < common::gBroadPhaseMinFaces) return false;
  for (int f = 1; f <= W.values.FaceLimit - 1; ++f) {
    if (W.EntityCount2D(1, f) == 0) continue;
    if (W.PolygonBounds(4, f) == kUnusedPlane || std::fabs(W.PolygonBounds(2, f)) <= 10.0f) {
      faces.AddAlways(f);
    } else {
      faces.AddBounds(f,
                      {W.EntityCount2D(5, f), W.EntityCount2D(6, f), W.EntityCount2D(9, f),
                       W.EntityCount2D(10, f)},
                      W.EntityCount2D(7, f));
    }
  }
  faces.Build();
  return true;
}

// A face's cheap first tests, read once a pass. A face with a plane, not seen edge-on, keeps
// its outline, plane, nearest depth and extents for the whole pass; a segment it cannot hide
// (wholly in front of it, or beside its extents) skips the full test, which would have
// answered "hides nothing" and changed no table.
struct FaceGate {
  bool known = false;
  int16_t nearest = 0, minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

std::vector<FaceGate> BuildGates(const ExteriorViewWork& W) {
  std::vector<FaceGate> gates(std::max(W.values.FaceLimit, int16_t{1}));
  for (int f = 1; f <= W.values.FaceLimit - 1; ++f) {
    if (W.EntityCount2D(1, f) == 0 || W.PolygonBounds(4, f) == kUnusedPlane ||
        std::fabs(W.PolygonBounds(2, f)) <= 10.0f)
      continue;
    gates[f] = {true, W.EntityCount2D(7, f), W.EntityCount2D(5, f), W.EntityCount2D(6, f),
                W.EntityCount2D(9, f), W.EntityCount2D(10, f)};
  }
  return gates;
}

// The outlines' hulls of the faces that have gates. A segment clear of a hull by this much
// (tenths of a pixel) meets no edge and has its middle outside: beyond the 3 tenths around a
// corner or a crossing that the point test counts as inside (4.3 across a corner), the unit a
// plane split's rounding may move an end, and the last bits of the crossing arithmetic.
constexpr double kHullMargin = 8;

// The outlines of the faces with gates stay as they are through the pass (their planes are
// set up, their corner counts fixed): read once, for the hulls and for the clips.
FaceOutlineStore ReadGatedOutlines(const ExteriorViewWork& W, const std::vector<FaceGate>& gates) {
  FaceOutlineStore outlines;
  outlines.Reset(static_cast<int>(gates.size()));
  for (int f = 1; f < static_cast<int>(gates.size()); ++f) {
    const int n = W.EntityCount2D(1, f);
    if (!gates[size_t(f)].known) continue;
    outlines.Set(
        f, n, [&](int k) { return W.Entities2D(1, f, k); },
        [&](int k) { return W.Entities2D(3, f, k); });
  }
  return outlines;
}

common::OutlineHulls HullsOf(const FaceOutlineStore& outlines) {
  common::OutlineHulls hulls;
  hulls.Reset(outlines.Faces());
  for (int f = 1; f < outlines.Faces(); ++f)
    if (outlines.Corners(f) != 0) hulls.SetFrom(f, outlines);
  return hulls;
}

bool FitsInt16(int v) { return v >= INT16_MIN && v <= INT16_MAX; }

// The faces' gates of a pass.
struct Gates {
  std::vector<FaceGate> faces;
  common::OutlineHulls hulls;
  bool cut = false;  // the last test clipped the segment (only a clip moves its ends)

  // True when the full test of segment s against known face f would answer "hides nothing".
  // Anything else (a point segment, a difference the full test would find out of range, a
  // face that may hide it) goes to the full test.
  bool Reject(const ExteriorViewWork& W, int segment, int f) {
    const FaceGate& g = faces[f];
    if (!g.known) return false;
    // Read afresh every time: cheaper than the mispredicted question whether a test since
    // has cut the segment.
    const int16_t* row = W.RoofLines.Record(1, 6, segment);
    const int x1 = row[0], d1 = row[1], z1 = row[2], x2 = row[3], d2 = row[4], z2 = row[5];
    if (!FitsInt16(x1 - x2) || !FitsInt16(d1 - d2) || !FitsInt16(z1 - z2) ||
        !FitsInt16(d1 - g.nearest) || !FitsInt16(d2 - g.nearest))
      return false;
    if (std::abs(x1 - x2) <= kHiddenLineTolerance && std::abs(d1 - d2) <= kHiddenLineTolerance && std::abs(z1 - z2) <= kHiddenLineTolerance)
      return false;
    if ((std::abs(d1 - g.nearest) <= kHiddenLineTolerance && std::abs(d2 - g.nearest) <= kHiddenLineTolerance) ||
        (d1 < g.nearest && d2 < g.nearest))
      return true;
    const int minX = std::min(x1, x2), maxX = std::max(x1, x2);
    const int minZ = std::min(z1, z2), maxZ = std::max(z1, z2);
    // Beside the box on any side, worked out whole: which side is a toss-up.
    if ((int(g.minX < minX) & int(g.maxX < minX)) | (int(maxX < g.minX) & int(maxX < g.maxX)) |
        (int(g.minZ < minZ) & int(g.maxZ < minZ)) | (int(maxZ < g.minZ) & int(maxZ < g.maxZ)))
      return true;
    // Clear of the outline, the full test would keep the segment whole (a plane split joins
    // again).
    return hulls.Clear(f, x1, z1, x2, z2, kHullMargin);
  }
};

// One segment against face f; true when the face hides what is left of it.
bool TestAgainstFace(PlanProgram& P, ExteriorViewWork& W, HiddenLineWork& H, Gates& gates, int s,
                     int f, common::FaceCandidates* faces) {
  gates.cut = false;
  if (gates.Reject(W, s, f)) return false;
  H.TestFace = f;
  H.FaceVertexCount = W.EntityCount2D(1, f);
  if (H.FaceVertexCount == 0) return false;
  if (W.PolygonBounds(4, f) == kUnusedPlane) ComputeFacePlane(W, f);
  TestSegmentAgainstFace(W, H);
  if (H.FaceTestResult == kFaceEdgeOn) {
    W.EntityCount2D(1, f) = 0;
    if (faces != nullptr) faces->Drop(f);
  } else if (H.FaceTestResult == kSegmentClipped) {
    gates.cut = true;
    if (H.VisiblePieceCount == 0) {
      W.RoofLines(7, s) = 0;
      return true;
    }
    AppendPieces(P, W, H);
  }
  return false;
}

bool TestAgainstFacesFrom(PlanProgram& P, ExteriorViewWork& W, HiddenLineWork& H, Gates& gates,
                          common::FaceCandidates* faces, int s, int first) {
  for (int f = first; f <= W.values.FaceLimit - 1; ++f) {
    if (TestAgainstFace(P, W, H, gates, s, f, faces)) return true;
  }
  return false;
}

// The binned faces that lie wholly behind segment s, as their gates would find: a nearest
// depth beyond the segment's farther end, near enough for the gate's differences to stay in
// 16 bits. Cuts keep the segment between the depths it had, so the faces left out stay
// behind what is left of it.
common::PassOver FacesBehind(const ExteriorViewWork& W, int s) {
  const int16_t* row = W.RoofLines.Record(1, 6, s);
  const int x1 = row[0], d1 = row[1], z1 = row[2], x2 = row[3], d2 = row[4], z2 = row[5];
  if (!FitsInt16(x1 - x2) || !FitsInt16(d1 - d2) || !FitsInt16(z1 - z2)) return {};
  // From a depth of 0 on, every key beyond the farther end is near enough.
  const int near = std::min(d1, d2);
  return {std::max(d1, d2), near >= 0 ? INT_MAX : near - INT16_MIN};
}

bool SegmentHidden(PlanProgram& P, ExteriorViewWork& W, HiddenLineWork& H, Gates& gates,
                   common::FaceCandidates* faces, int s) {
  // A degenerate segment ends at the first face that has an outline: no bounds apply.
  if (faces == nullptr || DegenerateSegment(W, s))
    return TestAgainstFacesFrom(P, W, H, gates, faces, s, 1);
  const common::BinBox q = common::Widened(SegmentBox(W, s), kBinMargin);
  // A cut that left the segment a point, or outside the box, voids the query.
  return faces->Cut(
      q, W.values.FaceLimit - 1, [&](int f) { return TestAgainstFace(P, W, H, gates, s, f, faces); },
      [&] { return !gates.cut || (!DegenerateSegment(W, s) && q.Holds(SegmentBox(W, s))); },
      FacesBehind(W, s));
}

}  // namespace

void RunHiddenLinePass(PlanProgram& P, ExteriorViewWork& W, HiddenLineWork& H,
                       platform::Surface& canvas) {
  common::FaceCandidates faces;
  const bool broad = common::gHiddenLineBroadPhase && BuildCandidates(W, faces);
  // Without the broad phase the faces' gates stay shut too: every face is tested in full.
  Gates gates;
  gates.faces = common::gHiddenLineBroadPhase
                    ? BuildGates(W)
                    : std::vector<FaceGate>(std::max(W.values.FaceLimit, int16_t{1}));
  const FaceOutlineStore outlines = ReadGatedOutlines(W, gates.faces);
  gates.hulls = HullsOf(outlines);
  H.Outlines = &outlines;
  const ModelSight sight = SightOfModel(P, W);
  H.Sight = &sight;
  // The copies go with the pass, however it ends.
  struct Forget {
    HiddenLineWork& H;
    ~Forget() {
      H.Outlines = nullptr;
      H.Sight = nullptr;
    }
  } forget{H};
  auto lastEvents = std::chrono::steady_clock::now();
  for (int s = 1; s <= P.LineCount - 1; ++s) {
    if (W.RoofLines(7, s) == 0) continue;
    if (W.RoofLines(7, s) == kTileLine && H.TileLinesHidden == 1) {
      W.RoofLines(7, s) = 0;
      continue;
    }
    H.TestSegment = s;
    if (SegmentHidden(P, W, H, gates, broad ? &faces : nullptr, s)) continue;
    DrawPictureRow(W, s, canvas);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastEvents >= kRepaintInterval) {
      P.ui.DoEvents();
      lastEvents = now;
    }
  }
}

void RemoveHiddenLines(PlanProgram& P, ExteriorViewWork& W) {
  platform::Surface& canvas = P.FormPSZ().Surface();
  ProjectExteriorModel(P, W, canvas);
  HiddenLineWork H;
  const auto answer =
      P.ui.MsgBox(QStringLiteral("瓦線を表示しますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1, QStringLiteral("隠線消去"));
  H.TileLinesHidden = answer == platform::MsgResult::Yes ? 0 : 1;
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  canvas.Cls();
  P.PerspCrossShown = 0;
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.SetDrawStyle(0);
  ProjectModelFaces(P, W);
  ComputeFacePlanes(W);
  RunHiddenLinePass(P, W, H, canvas);
}

}  // namespace plan

// The hidden-line interior view: every projected segment is tested against every face of the
// room model; what a face covers is cut away, and what stays is drawn and left in the table for
// the hand-over to the editor.
#include "plan/interior/interior_hidden_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "common/canvas/box_bins.h"
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/surface.h"

namespace plan::interior {

namespace {

constexpr double kPlaneTolerance = 20;
constexpr int kShortSegment = 10;
constexpr float kNoPlane = -30000;
constexpr int kPlaneMarkColumns = 200;
constexpr int kMostCorners = 4;

// Projects the corners of face f as they stand; false, with nothing stored, when one of them
// leaves the picture's range.
bool ProjectCorners(InteriorViewWork& W, int f) {
  const int n = W.RoofTileLines(1, 1, f);
  ProjectedPoint p[kMostCorners];
  try {
    for (int v = 1; v <= n; ++v)
      p[v - 1] = ProjectToPicture(W, W.RoofLines(f, 1, v), W.RoofLines(f, 2, v), W.RoofLines(f, 3, v));
  } catch (const platform::RuntimeError&) {
    return false;
  }
  for (int v = 1; v <= n; ++v) {
    W.PerspPolygons(1, f, v) = p[v - 1].x;
    W.PerspPolygons(2, f, v) = p[v - 1].d;
    W.PerspPolygons(3, f, v) = p[v - 1].z;
  }
  W.PerspPolygonInfo(8, f) = static_cast<int16_t>(n);
  return true;
}

// A face outline being cut, model or picture points: a face of four corners cut across twice
// in depth and trimmed on the four sides of the picture has at most ten.
struct CutOutline {
  static constexpr int kCapacity = 10;
  PicturePoint p[kCapacity];
  int n = 0;
};

// The part of the outline where coordinate `c` (0 x, 1 y or d, 2 z) is at least `limit` (at
// most, with `below`); the other coordinates taken along the cut edges.
CutOutline CutAt(const CutOutline& o, int c, double limit, bool below) {
  auto at = [&](const PicturePoint& q) { return c == 0 ? q.x : c == 1 ? q.d : q.z; };
  auto in = [&](const PicturePoint& q) { return below ? at(q) <= limit : at(q) >= limit; };
  CutOutline r;
  for (int v = 0; v < o.n; ++v) {
    const PicturePoint& a = o.p[v];
    const PicturePoint& b = o.p[(v + 1) % o.n];
    if (in(a) && r.n < CutOutline::kCapacity) r.p[r.n++] = a;
    if (in(a) != in(b) && r.n < CutOutline::kCapacity) {
      const double t = (limit - at(a)) / (at(b) - at(a));
      r.p[r.n++] = {a.x + t * (b.x - a.x), a.d + t * (b.d - a.d), a.z + t * (b.z - a.z)};
    }
  }
  return r;
}

CutOutline Projected(const InteriorViewWork& W, CutOutline o) {
  for (int v = 0; v < o.n; ++v) o.p[v] = ProjectExactly(W, o.p[v].x, o.p[v].d, o.p[v].z);
  return o;
}

// A projected outline cut off at the picture's range and stored, fanned from its first corner
// in faces of at most four corners: into face `into` while that is free (0 once it is taken),
// then into the spare faces from `spare` on while the tables have room.
void StoreCutOutline(InteriorViewWork& W, CutOutline o, int& into, int& spare) {
  const PictureRange range = PictureRangeOf(W.ViewParams(1, kEyeX), W.ViewParams(1, kEyeY));
  for (const int c : {0, 2}) {
    o = CutAt(o, c, range.lo[c], false);
    o = CutAt(o, c, range.hi[c], true);
  }
  if (o.n < 3) return;
  ProjectedPoint corners[CutOutline::kCapacity];
  try {
    for (int v = 0; v < o.n; ++v)
      corners[v] = {common::CLng(o.p[v].x), common::CLng(o.p[v].d), common::CLng(o.p[v].z)};
  } catch (const platform::RuntimeError&) {
    return;
  }
  for (int first = 1; first + 1 < o.n; first += 2) {
    int face = into;
    if (face != 0) {
      into = 0;
    } else if (spare <= W.PerspPolygonInfo.UBound(2)) {
      face = spare++;
    } else {
      return;
    }
    int v = 0;
    for (const int c : {0, first, first + 1, first + 2}) {
      if (c >= o.n) break;
      ++v;
      W.PerspPolygons(1, face, v) = corners[c].x;
      W.PerspPolygons(2, face, v) = corners[c].d;
      W.PerspPolygons(3, face, v) = corners[c].z;
    }
    W.PerspPolygonInfo(8, face) = static_cast<int16_t>(v);
  }
}

// Face f of the model reaches to or behind the eye's depth, or comes so near the eye beside the
// view that its corners project beyond the picture's range (a wall the eye stands close
// to). What lies behind the eye is cut away and what projects beyond the picture's range is cut
// off at it; the rest takes part, so that it still hides what lies behind it. Nearer the eye
// than a certain depth the depth value falls below what the picture's numbers hold: that part
// lies in front of everything the picture holds, and takes part at that lowest depth value.
// The parts go into face f and, beyond four corners, into spare faces from `spare` on. A face
// whose far corners leave the picture's range too takes no part.
void ProjectFaceCut(InteriorViewWork& W, int f, int& spare) {
  const int16_t eyeY = W.ViewParams(1, kEyeY);
  const double k = W.PictureY - eyeY;
  // Nearer the eye than this, the depth value lies more than kPictureLimit below the eye's.
  const double nearest = k * k / (k + 5.0 * kPictureLimit) + 1;
  if (!(k > 0) || !(nearest > 0)) return;
  CutOutline model;
  for (int v = 1; v <= W.RoofTileLines(1, 1, f); ++v)
    model.p[model.n++] = {double(W.RoofLines(f, 1, v)), double(W.RoofLines(f, 2, v)),
                          double(W.RoofLines(f, 3, v))};
  int into = f;
  StoreCutOutline(W, Projected(W, CutAt(model, 1, eyeY + nearest, false)), into, spare);
  // The model's depths are whole units: a point of the model in front of the eye lies at least
  // one unit ahead of it.
  CutOutline front = Projected(W, CutAt(CutAt(model, 1, eyeY + 1, false), 1, eyeY + nearest, true));
  for (int v = 0; v < front.n; ++v) front.p[v].d = eyeY - kPictureLimit;
  StoreCutOutline(W, front, into, spare);
}

void ProjectFace(InteriorViewWork& W, int f, int& spare) {
  W.PerspPolygonInfo(8, f) = 0;
  for (int v = 1; v <= W.RoofTileLines(1, 1, f); ++v) {
    if (W.RoofLines(f, 2, v) <= W.ViewParams(1, kEyeY)) {
      ProjectFaceCut(W, f, spare);
      return;
    }
  }
  if (!ProjectCorners(W, f)) ProjectFaceCut(W, f, spare);
}

// The model's corners and ends are whole numbers of the plan, turned into the view frame and
// rounded again: a line built on a face lies up to about a unit and a half off the face's plane,
// and off the line through the face's corners along which it runs.
constexpr double kOnFace = 2;

}  // namespace

// The model's faces as the test of a line lying on one reads them, by model face number: the
// corners, Newell's normal (sound whichever corners lie in a row) and the corners' centre.
// Made once a view: every segment asks them of every face it meets.
struct ModelFaces {
  struct Point {
    double x = 0, y = 0, z = 0;
  };
  static Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  static Point Cross(Point a, Point b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static double Length(Point a) { return std::sqrt(Dot(a, a)); }

  struct Face {
    int count = 0;
    Point corner[kMostCorners], normal, centre;
    double area = 0;  // the normal's length: twice the face's area
    double toEye = 0;  // how far the eye lies off the face's plane, in model units
  };
  std::vector<Face> faces;

  explicit ModelFaces(const InteriorViewWork& W) {
    faces.resize(size_t(std::max<int>(W.ViewSettings(1, 2), 1)));
    const Point eye{double(W.ViewParams(1, kEyeX)), double(W.ViewParams(1, kEyeY)),
                    double(W.EyeLevel)};
    for (int f = 1; f < W.ViewSettings(1, 2); ++f) {
      Face& m = faces[size_t(f)];
      m.count = W.RoofTileLines(1, 1, f);
      for (int v = 0; v < m.count; ++v)
        m.corner[v] = {double(W.RoofLines(f, 1, v + 1)), double(W.RoofLines(f, 2, v + 1)),
                       double(W.RoofLines(f, 3, v + 1))};
      for (int v = 0; v < m.count; ++v) {
        const Point p = m.corner[v], q = m.corner[(v + 1) % m.count];
        m.normal.x += (p.y - q.y) * (p.z + q.z);
        m.normal.y += (p.z - q.z) * (p.x + q.x);
        m.normal.z += (p.x - q.x) * (p.y + q.y);
        m.centre = {m.centre.x + p.x / m.count, m.centre.y + p.y / m.count,
                    m.centre.z + p.z / m.count};
      }
      m.area = Length(m.normal);
      if (m.area > 0) m.toEye = Dot(m.normal, Minus(eye, m.centre)) / m.area;
    }
  }

  // Whether model segment n lies on model face f (either 0: no model known): both its ends lie
  // in the face's plane, or it runs along an edge of the face (two corners of the face lie on
  // its line, however far the line runs on beyond a short face). A face never hides a line of
  // its own plane: the ray to a point of the plane meets the plane there only. This is judged on
  // the model, since near the eye the depth values stretch the rounding of the corners far
  // beyond the tolerance of depths.
  bool LiesOn(const InteriorViewWork& W, int n, int f) const {
    if (n == 0 || f == 0 || f >= int(faces.size())) return false;
    auto end = [&](int c) {
      return Point{double(W.Entities2D(1, c, n)), double(W.Entities2D(1, c + 1, n)),
                   double(W.Entities2D(1, c + 2, n))};
    };
    const Point a = end(1), b = end(4);
    const Face& m = faces[size_t(f)];
    if (m.area > 0 && std::fabs(Dot(m.normal, Minus(a, m.centre))) <= kOnFace * m.area &&
        std::fabs(Dot(m.normal, Minus(b, m.centre))) <= kOnFace * m.area) {
      return true;
    }
    const Point along = Minus(b, a);
    const double length = Length(along);
    if (!(length > 0)) return false;
    // Two corners on the line, apart from each other: the edge between them is the line's.
    int first = -1;
    for (int v = 0; v < m.count; ++v) {
      if (Length(Cross(along, Minus(m.corner[v], a))) > kOnFace * length) continue;
      if (first < 0) first = v;
      else if (Length(Minus(m.corner[v], m.corner[first])) > 2 * kOnFace) return true;
    }
    return false;
  }

  // Whether both the row's model segment and the face's model face are known.
  bool Knows(const InteriorViewWork& W, int seg, int face) const {
    const int n = W.SegmentSource(seg), f = W.FaceSource(face);
    return n > 0 && n < W.ModelSegmentCount && f > 0 && f < int(faces.size()) &&
           faces[size_t(f)].area > 0;
  }

  // The point of model segment n that a row end (x', d', z') shows: the segment's own end where
  // the row still ends there, else the point of the segment's line drawn at (x', z') (along the
  // picture the reciprocal of the depth goes evenly, not the depth). False for a segment
  // reaching to the eye's depth.
  static bool PointOf(const InteriorViewWork& W, int n, double x, double d, double z, Point& p) {
    auto end = [&](int c) {
      return Point{double(W.Entities2D(1, c, n)), double(W.Entities2D(1, c + 1, n)),
                   double(W.Entities2D(1, c + 2, n))};
    };
    const Point a = end(1), b = end(4);
    const double eyeY = W.ViewParams(1, kEyeY);
    if (!(a.y > eyeY) || !(b.y > eyeY)) return false;
    const PicturePoint pa = ProjectExactly(W, a.x, a.y, a.z), pb = ProjectExactly(W, b.x, b.y, b.z);
    auto near = [&](const PicturePoint& q) {
      return std::fabs(q.x - x) <= 0.5 && std::fabs(q.z - z) <= 0.5 && std::fabs(q.d - d) <= 0.5;
    };
    if (near(pa)) return p = a, true;
    if (near(pb)) return p = b, true;
    const double dx = pb.x - pa.x, dz = pb.z - pa.z;
    double t;
    if (std::max(std::fabs(dx), std::fabs(dz)) >= 1) {
      double sigma = std::fabs(dx) >= std::fabs(dz) ? (x - pa.x) / dx : (z - pa.z) / dz;
      sigma = std::clamp(sigma, 0.0, 1.0);
      const double wa = 1 / (a.y - eyeY), wb = 1 / (b.y - eyeY);
      t = sigma * wb / ((1 - sigma) * wa + sigma * wb);
    } else {
      // A line along a ray from the eye: only its depth value tells where the end lies.
      const double k = W.PictureY - eyeY;
      const double r = k * k / (k - 5 * (d - eyeY));
      t = b.y != a.y && r > 0 ? std::clamp((eyeY + r - a.y) / (b.y - a.y), 0.0, 1.0) : 0.5;
    }
    p = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
    return true;
  }

  // The model points that row `seg` ends at (PointOf of both ends), kept for the row while its
  // ends stay as they are: a row meets face after face unchanged until one cuts it.
  bool EndsOf(const InteriorViewWork& W, int seg, const int32_t (&ends)[6], Point& a,
              Point& b) const {
    if (seg != last_.seg || !std::equal(ends, ends + 6, last_.ends)) {
      last_.seg = seg;
      std::copy(ends, ends + 6, last_.ends);
      const int n = W.SegmentSource(seg);
      last_.ok = PointOf(W, n, ends[0], ends[1], ends[2], last_.a) &&
                 PointOf(W, n, ends[3], ends[4], ends[5], last_.b);
    }
    a = last_.a, b = last_.b;
    return last_.ok;
  }

  // How far model point p lies off the plane of model face f, in model units, toward the eye
  // (positive: in front of the plane, negative: behind it); false when the eye stands in the
  // plane.
  bool Gap(int f, Point p, double& gap) const {
    const Face& m = faces[size_t(f)];
    if (std::fabs(m.toEye) < kOnFace) return false;
    gap = Dot(m.normal, Minus(p, m.centre)) / m.area * (m.toEye > 0 ? 1 : -1);
    return true;
  }

  // The point where the model line from p to q crosses the plane of model face f, projected.
  PicturePoint Crossing(const InteriorViewWork& W, int f, Point p, Point q) const {
    const Face& m = faces[size_t(f)];
    const double sp = Dot(m.normal, Minus(p, m.centre)), sq = Dot(m.normal, Minus(q, m.centre));
    const double t = sp == sq ? 0.5 : sp / (sp - sq);
    return ProjectExactly(W, p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z));
  }

 private:
  struct LastRow {
    int seg = 0;
    int32_t ends[6]{};
    bool ok = false;
    Point a, b;
  };
  mutable LastRow last_;
};

namespace {

// Rounding of the cut pieces may move an end a unit; the query box allows for it.
constexpr int kBinMargin = 2;

bool ShortSegment(const InteriorViewWork& W, int i) {
  return std::abs(W.PerspSegments(1, i) - W.PerspSegments(4, i)) <= kShortSegment &&
         std::abs(W.PerspSegments(2, i) - W.PerspSegments(5, i)) <= kShortSegment &&
         std::abs(W.PerspSegments(3, i) - W.PerspSegments(6, i)) <= kShortSegment;
}

common::BinBox SegmentBox(const InteriorViewWork& W, int i) {
  return common::SegmentRowBox(W.PerspSegments, i);
}

// The faces by their picture boxes. Faces the bounds say nothing of are met by every segment:
// those seen edge-on (switched off by the first segment to reach them) and those whose plane
// is set up again at their first test. Any other face whose box misses a segment's would
// answer "no effect" to it. False when there are too few faces for the bins to pay.
bool BuildCandidates(const InteriorViewWork& W, int faceCount, common::FaceCandidates& faces) {
  int count = 0;
  for (int f = 1; f <= faceCount - 1; ++f) count += W.PerspPolygonInfo(8, f) != 0;
  if (count < common::gBroadPhaseMinFaces) return false;
  for (int f = 1; f <= faceCount - 1; ++f) {
    if (W.PerspPolygonInfo(8, f) == 0) continue;
    if (W.PolygonBounds(4, f) == kNoPlane ||
        std::fabs(W.PolygonBounds(2, f)) <= kPlaneTolerance) {
      faces.AddAlways(f);
    } else {
      faces.AddBounds(f, {W.PerspPolygonInfo(2, f), W.PerspPolygonInfo(3, f),
                          W.PerspPolygonInfo(6, f), W.PerspPolygonInfo(7, f)});
    }
  }
  faces.Build();
  return true;
}

}  // namespace

int FaceTest(InteriorViewWork& W, int seg, int face, VisiblePieces& pieces,
             const ModelFaces* model) {
  pieces.Count = 0;
  const int32_t x1 = W.PerspSegments(1, seg), d1 = W.PerspSegments(2, seg),
                z1 = W.PerspSegments(3, seg);
  const int32_t x2 = W.PerspSegments(4, seg), d2 = W.PerspSegments(5, seg),
                z2 = W.PerspSegments(6, seg);
  if (std::abs(x1 - x2) <= kShortSegment && std::abs(d1 - d2) <= kShortSegment &&
      std::abs(z1 - z2) <= kShortSegment)
    return kPiecesCounted;  // removed: no visible piece

  const float b = W.PolygonBounds(2, face);
  if (std::fabs(b) <= kPlaneTolerance) return kFaceUnusable;

  // Wholly nearer than the face's nearest corner, beyond the rounding of both depth values, or
  // beside the face on the picture: the face leaves the line alone, whichever way it is judged.
  const int least = W.PerspPolygonInfo(4, face);
  if (d1 < least - 1 && d2 < least - 1) return kNoEffect;
  SegmentExtent extent;
  extent.MinX = x1 < x2 ? x1 : x2;
  extent.MaxX = x1 < x2 ? x2 : x1;
  extent.MinZ = z1 < z2 ? z1 : z2;
  extent.MaxZ = z1 < z2 ? z2 : z1;
  if (W.PerspPolygonInfo(3, face) < extent.MinX || extent.MaxX < W.PerspPolygonInfo(2, face) ||
      W.PerspPolygonInfo(7, face) < extent.MinZ || extent.MaxZ < W.PerspPolygonInfo(6, face))
    return kNoEffect;

  // Known on the model, the segment's ends are judged against the face's plane in the model's
  // own depth: the depth values stretch a unit over many of the model's far from the eye, and
  // a line close behind a face must still be hidden. Lines lying on the face are told apart on
  // the model too.
  const bool inModel = model && model->Knows(W, seg, face);
  if (!inModel) {
    if (std::abs(d1 - least) <= kPlaneTolerance && std::abs(d2 - least) <= kPlaneTolerance)
      return kNoEffect;
    if (d1 < least && d2 < least) return kNoEffect;
  }

  double gap1, gap2, tolerance = kPlaneTolerance;
  ModelFaces::Point end1, end2;
  if (inModel) {
    const int f = W.FaceSource(face);
    const int32_t ends[6] = {x1, d1, z1, x2, d2, z2};
    if (!model->EndsOf(W, seg, ends, end1, end2) || !model->Gap(f, end1, gap1) ||
        !model->Gap(f, end2, gap2))
      return kNoEffect;
    tolerance = kOnFace;
  } else {
    const float a = W.PolygonBounds(1, face), c = W.PolygonBounds(3, face),
                d = W.PolygonBounds(4, face);
    const double D1 = (d - static_cast<double>(a) * x1 - static_cast<double>(c) * z1) / b;
    const double D2 = (d - static_cast<double>(a) * x2 - static_cast<double>(c) * z2) / b;
    gap1 = static_cast<float>(D1 - d1), gap2 = static_cast<float>(D2 - d2);
  }

  int split = kNoSplit;
  if (std::fabs(gap1) <= tolerance) {
    if (std::fabs(gap2) <= tolerance) return kNoEffect;
    if (!(gap2 < 0)) return kNoEffect;
  } else if (gap1 > tolerance) {
    if (gap2 >= -tolerance) return kNoEffect;  // end 2 on the plane or in front
    split = kStartInFront;
  } else {
    if (gap2 > tolerance) split = kStartBehind;
  }
  // What the depths left undecided or gave as behind, a line of the face's own model is not.
  if (model && model->LiesOn(W, W.SegmentSource(seg), W.FaceSource(face))) return kNoEffect;
  PicturePoint cut;
  if (inModel && split != kNoSplit) cut = model->Crossing(W, W.FaceSource(face), end1, end2);
  SegmentHideByFace(W, seg, face, split, extent, W.PerspPolygonInfo(8, face), pieces,
                    inModel && split != kNoSplit ? &cut : nullptr);
  return kPiecesCounted;
}

void HiddenLineView(PlanProgram& P, InteriorViewWork& W, platform::Surface& canvas) {
  canvas.Cls();
  P.PerspCrossShown = 0;
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.SetDrawStyle(0);
  if (W.ViewSettings(1, 1) < 2) return;

  // The model's faces, and after them the parts that cutting faces at the eye gave.
  int faceCount = W.ViewSettings(1, 2);
  int spare = faceCount < 1 ? 1 : faceCount;
  for (int f = 1; f <= faceCount - 1; ++f) {
    const int first = spare;
    ProjectFace(W, f, spare);
    W.FaceSource(f) = static_cast<int16_t>(f);
    for (int g = first; g < spare; ++g) W.FaceSource(g) = static_cast<int16_t>(f);
  }
  faceCount = spare;
  for (int f = 1; f <= faceCount - 1; ++f)
    if (W.PerspPolygonInfo(8, f) != 0) FacePlaneSetup(W, f);
  for (int f = faceCount < 1 ? 1 : faceCount; f <= kPlaneMarkColumns; ++f)
    W.PolygonBounds(4, f) = kNoPlane;

  const ModelFaces model(W);
  common::FaceCandidates faces;
  const bool broad = common::gHiddenLineBroadPhase && BuildCandidates(W, faceCount, faces);
  VisiblePieces pieces;
  // Segment i against face k; true when the face hid it.
  auto test = [&](int i, int k) {
    if (W.PerspPolygonInfo(8, k) == 0) return false;
    if (W.PolygonBounds(4, k) == kNoPlane) FacePlaneSetup(W, k);
    const int result = FaceTest(W, i, k, pieces, &model);
    if (result == kNoEffect) return false;
    if (result == kFaceUnusable) {
      W.PerspPolygonInfo(8, k) = 0;
      return false;
    }
    if (pieces.Count == 0) {
      W.PerspSegments(7, i) = 0;
      return true;
    }
    // All but the last piece become new entries, visited after the others, while the table
    // (kRoomSegments rows as the view shapes it) has room.
    for (int p = 1; p <= pieces.Count - 1; ++p) {
      const int at = W.ViewSettings(1, 1);
      if (at > W.PerspSegments.UBound(2)) break;
      StorePieceInRow(W, pieces, p, at);
      W.PerspSegments(7, at) = W.PerspSegments(7, i);
      W.SegmentSource(at) = W.SegmentSource(i);
      W.ViewSettings(1, 1) = static_cast<int16_t>(at + 1);
    }
    return false;
  };
  for (int i = 1; i <= W.ViewSettings(1, 1) - 1; ++i) {
    if (W.PerspSegments(7, i) == 0) continue;
    bool hidden = false;
    // A short segment goes at the first face left on: no bounds apply to it.
    if (!broad || ShortSegment(W, i)) {
      for (int k = 1; k <= faceCount - 1 && !hidden; ++k) hidden = test(i, k);
    } else {
      const common::BinBox q = common::Widened(SegmentBox(W, i), kBinMargin);
      hidden = faces.Cut(
          q, faceCount - 1, [&](int k) { return test(i, k); },
          [&] { return !ShortSegment(W, i) && q.Holds(SegmentBox(W, i)); });
    }
    if (hidden) continue;
    canvas.Line(CanvasX(W, W.PerspSegments(1, i)), CanvasY(W.PerspSegments(3, i)),
                CanvasX(W, W.PerspSegments(4, i)), CanvasY(W.PerspSegments(6, i)), 0);
  }
}

}  // namespace plan::interior

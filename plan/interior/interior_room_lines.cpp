// The last phase of the room model: the plan lines seen in the room (floor lines, furniture lines
// with a height at each end, furniture boxes), then the reference frame that closes the model.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_view_geometry.h"
#include "plan/shell/program.h"

namespace plan::interior {

namespace {

constexpr int16_t kFloorLineKind = 6;

void StoreSlopedLine(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t z1,
                     int16_t x2, int16_t y2, int16_t z2) {
  B.SegX1 = x1, B.SegY1 = y1, B.SegZ1 = z1;
  B.SegX2 = x2, B.SegY2 = y2, B.SegZ2 = z2;
  AddModelSegment(W, B);
}

// The reference frame is stored whole: it shows where the picture plane stands even where it
// reaches out of the wedge.
void StoreFrameSide(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t z1,
                    int16_t x2, int16_t y2, int16_t z2) {
  B.P1X = x1, B.P1Y = y1, B.P1Z = z1;
  B.P2X = x2, B.P2Y = y2, B.P2Z = z2;
  StoreViewSegment(W, B);
}

struct PlanCorner {
  int16_t x = 0, y = 0;
};

// The cut point of the footprint's edge from a to b, one end beyond the reference plane: taken
// on the edge at the first whole unit toward the end beyond that the view filter keeps, so that
// the lines of the section stay whole.
PlanCorner CutOnEdge(ModelWork& B, PlanCorner a, PlanCorner b, bool aBeyond, int16_t topZ,
                     int16_t bottomZ) {
  const double sa = ReferenceSide(B, a.x, a.y), sb = ReferenceSide(B, b.x, b.y);
  const double t = sa == sb ? 0.5 : sa / (sa - sb);
  const PlanCorner e = aBeyond ? a : b;
  auto toward = [](double v, int16_t to) {
    return static_cast<int16_t>(to > v ? std::ceil(v) : std::floor(v));
  };
  PlanCorner p{toward(a.x + t * (b.x - a.x), e.x), toward(a.y + t * (b.y - a.y), e.y)};
  while ((p.x != e.x || p.y != e.y) &&
         (!BeyondReferencePlane(B, p.x, p.y, topZ) || !BeyondReferencePlane(B, p.x, p.y, bottomZ))) {
    // The box's edges run along x or along y.
    if (p.x != e.x) p.x = static_cast<int16_t>(p.x + (e.x > p.x ? 1 : -1));
    else p.y = static_cast<int16_t>(p.y + (e.y > p.y ? 1 : -1));
  }
  return p;
}

// The box cut at the reference plane as a solid: of the footprint `q` (n corners in order round
// it, what lies beyond the plane; `cut` tells the corners made on the plane), the top face, the
// outline at the top and at the bottom, a side face on every side (the section on the plane
// among them) and the vertical edges. A footprint of two corners is a panel, of one a vertical
// line. The section's own outline lies along the plane, a fraction of a unit beyond it: it is
// stored whole, not clipped at the plane again, where the least rounding would cut it anywhere
// along its length.
void StoreCutBox(InteriorViewWork& W, ModelWork& B, const PlanCorner* q, const bool* cut, int n,
                 int16_t topZ, int16_t bottomZ) {
  struct Section {
    ModelWork& B;
    Section(ModelWork& b, bool on) : B(b) { B.InReferencePlane = on; }
    ~Section() { B.InReferencePlane = false; }
  };
  for (int first = 1; first + 1 < n; first += 2) {
    const PlanCorner& c1 = q[first];
    const PlanCorner& c2 = q[first + 1];
    const PlanCorner& c3 = q[first + 2 < n ? first + 2 : n - 1];
    B.FaceV1X = q[0].x, B.FaceV1Y = q[0].y, B.FaceV1Z = topZ;
    B.FaceV2X = c1.x, B.FaceV2Y = c1.y, B.FaceV2Z = topZ;
    B.FaceV3X = c2.x, B.FaceV3Y = c2.y, B.FaceV3Z = topZ;
    B.FaceV4X = c3.x, B.FaceV4Y = c3.y, B.FaceV4Z = topZ;
    AddModelFace(W, B);
  }
  const int sides = n >= 3 ? n : n - 1;
  auto onPlane = [&](int i) { return cut[i] && cut[(i + 1) % n]; };
  for (int i = 0; i < sides; ++i) {
    const Section section(B, onPlane(i));
    StoreLevelLine(W, B, q[i].x, q[i].y, q[(i + 1) % n].x, q[(i + 1) % n].y, topZ);
  }
  if (topZ == bottomZ) return;
  for (int i = 0; i < sides; ++i) {
    const PlanCorner& a = q[i];
    const PlanCorner& b = q[(i + 1) % n];
    {
      const Section section(B, onPlane(i));
      StoreLevelLine(W, B, a.x, a.y, b.x, b.y, bottomZ);
    }
    StorePlanFace(W, B, a.x, a.y, b.x, b.y, topZ, bottomZ);
  }
  for (int i = 0; i < n; ++i) {
    const Section section(B, cut[i]);
    StoreVerticalLine(W, B, q[i].x, q[i].y, topZ, bottomZ);
  }
}

}  // namespace

int16_t FurnitureZ(int16_t cm, int16_t moduleMm) {
  return common::CInt(kFloorZ - cm * 10.0 / moduleMm * 960);
}

void AddFurnitureBox(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t x2,
                     int16_t y2, int16_t topZ, int16_t bottomZ) {
  // A box the reference plane crosses is cut there as a solid: what lies in front of the plane
  // is not drawn, so it must hide nothing either, and the section closes the box at the plane.
  const PlanCorner corner[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  bool beyond[4];
  int kept = 0;
  for (int c = 0; c < 4; ++c) {
    beyond[c] = BeyondReferencePlane(B, corner[c].x, corner[c].y, topZ) &&
                BeyondReferencePlane(B, corner[c].x, corner[c].y, bottomZ);
    kept += beyond[c];
  }
  if (kept == 0) return;
  if (kept < 4) {
    PlanCorner q[6];
    bool cut[6] = {};
    int n = 0;
    // A cut made at a corner makes that corner one of the section's.
    auto add = [&](PlanCorner p, bool onPlane) {
      if (n > 0 && q[n - 1].x == p.x && q[n - 1].y == p.y) {
        cut[n - 1] = cut[n - 1] || onPlane;
        return;
      }
      cut[n] = onPlane;
      q[n++] = p;
    };
    for (int c = 0; c < 4; ++c) {
      const int d = (c + 1) % 4;
      if (beyond[c]) add(corner[c], false);
      if (beyond[c] != beyond[d])
        add(CutOnEdge(B, corner[c], corner[d], beyond[c], topZ, bottomZ), true);
    }
    while (n > 1 && q[n - 1].x == q[0].x && q[n - 1].y == q[0].y) cut[0] = cut[0] || cut[--n];
    StoreCutBox(W, B, q, cut, n, topZ, bottomZ);
    return;
  }
  const bool wide = x1 != x2, deep = y1 != y2;
  // The top outline, with its face when the box has an area.
  if (wide) {
    StoreLevelLine(W, B, x1, y1, x2, y1, topZ);
    if (deep) {
      B.FaceV1X = x1, B.FaceV1Y = y1, B.FaceV1Z = topZ;
      B.FaceV2X = x2, B.FaceV2Y = y1, B.FaceV2Z = topZ;
      B.FaceV3X = x2, B.FaceV3Y = y2, B.FaceV3Z = topZ;
      B.FaceV4X = x1, B.FaceV4Y = y2, B.FaceV4Z = topZ;
      AddModelFace(W, B);
      StoreLevelLine(W, B, x1, y2, x2, y2, topZ);
      StoreLevelLine(W, B, x1, y1, x1, y2, topZ);
      StoreLevelLine(W, B, x2, y1, x2, y2, topZ);
    }
  } else {
    StoreLevelLine(W, B, x2, y1, x2, y2, topZ);
  }
  if (topZ == bottomZ) return;
  // The bottom outline has no face; a box without width gets the one edge its top has.
  if (wide) {
    StoreLevelLine(W, B, x1, y1, x2, y1, bottomZ);
    if (deep) {
      StoreLevelLine(W, B, x1, y2, x2, y2, bottomZ);
      StoreLevelLine(W, B, x1, y1, x1, y2, bottomZ);
      StoreLevelLine(W, B, x2, y1, x2, y2, bottomZ);
    }
  } else {
    StoreLevelLine(W, B, x2, y1, x2, y2, bottomZ);
  }
  if (deep) {
    StorePlanFace(W, B, x1, y1, x1, y2, topZ, bottomZ);
    StorePlanFace(W, B, x2, y1, x2, y2, topZ, bottomZ);
    StoreVerticalLine(W, B, x1, y1, topZ, bottomZ);
  }
  StoreVerticalLine(W, B, x1, y2, topZ, bottomZ);
  if (wide) {
    StorePlanFace(W, B, x1, y1, x2, y1, topZ, bottomZ);
    StorePlanFace(W, B, x1, y2, x2, y2, topZ, bottomZ);
    StoreVerticalLine(W, B, x2, y1, topZ, bottomZ);
    StoreVerticalLine(W, B, x2, y2, topZ, bottomZ);
  }
}

void AddRoomLines(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int floor = P.CurrentFloor;
  for (int k = 1; k <= B.VisibleLineCount - 1; ++k) {
    const int l = B.VisibleLineIndex[k];
    if (l == 0) continue;
    const int16_t kind = P.PlanLines(5, floor, l);
    const int16_t x1 = P.PlanLines(1, floor, l), y1 = P.PlanLines(2, floor, l);
    const int16_t x2 = P.PlanLines(3, floor, l), y2 = P.PlanLines(4, floor, l);
    switch (kind) {
      case kFloorLineKind: StoreLevelLine(W, B, x1, y1, x2, y2, B.FloorZ); break;
      case 13:
      case 15:
        StoreSlopedLine(W, B, x1, y1, FurnitureZ(P.PlanLines(6, floor, l), P.ModuleMm), x2, y2,
                        FurnitureZ(P.PlanLines(7, floor, l), P.ModuleMm));
        break;
      case 14:
      case 16:
        AddFurnitureBox(W, B, x1, y1, x2, y2, FurnitureZ(P.PlanLines(6, floor, l), P.ModuleMm),
                        FurnitureZ(P.PlanLines(7, floor, l), P.ModuleMm));
        break;
      default: break;
    }
  }
  const int16_t lx = B.LeftRefX, ly = B.LeftRefY, rx = B.RightRefX, ry = B.RightRefY;
  StoreFrameSide(W, B, lx, ly, B.CeilingZ, rx, ry, B.CeilingZ);
  StoreFrameSide(W, B, lx, ly, B.FloorZ, rx, ry, B.FloorZ);
  StoreFrameSide(W, B, lx, ly, B.CeilingZ, lx, ly, B.FloorZ);
  StoreFrameSide(W, B, rx, ry, B.CeilingZ, rx, ry, B.FloorZ);
}

}  // namespace plan::interior

// The last phase of the room model: the plan lines seen in the room (floor lines, furniture lines
// with a height at each end, furniture boxes), then the reference frame that closes the model.
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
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

}  // namespace

int16_t FurnitureZ(int16_t cm) { return common::CInt((615 - cm / 100.0 * 48) * 10); }

void AddFurnitureBox(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t x2,
                     int16_t y2, int16_t topZ, int16_t bottomZ) {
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
        StoreSlopedLine(W, B, x1, y1, FurnitureZ(P.PlanLines(6, floor, l)), x2, y2,
                        FurnitureZ(P.PlanLines(7, floor, l)));
        break;
      case 14:
      case 16:
        AddFurnitureBox(W, B, x1, y1, x2, y2, FurnitureZ(P.PlanLines(6, floor, l)),
                        FurnitureZ(P.PlanLines(7, floor, l)));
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

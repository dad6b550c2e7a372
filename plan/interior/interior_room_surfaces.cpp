// The room model's surfaces of its own: the treads of the stairs seen in the room, and the
// ceiling battens of the Japanese-style room the eye stands in.
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/shell/program.h"

namespace plan::interior {

namespace {

constexpr int kRise = 96;          // one rise of a stair, a tenth of a module
constexpr int kTreadFront = 30;    // the tread's front edge lies this much lower
constexpr int16_t kJapaneseRoom = 2;
constexpr int16_t kOtherRoomForms = 1000;  // field 8 from here on: three-point and other rooms
constexpr double kBattenPitch = 240;       // a quarter module
constexpr int kBattenHalf = 10;

int Sign(int16_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void AddStairStep(PlanProgram& P, InteriorViewWork& W, ModelWork& B, int r) {
  const int floor = P.CurrentFloor;
  auto at = [&](int field) {
    return common::ToInt16(std::abs(int{P.PlanRooms(field, floor, r)}) - kStoredOffset);
  };
  const int16_t x[4] = {P.PlanRooms(1, floor, r), at(3), at(5), at(7)};
  const int16_t y[4] = {at(2), at(4), at(6), at(8)};
  // The signs of fields 3 to 8 spell the number of rises, field 3 the highest bit.
  int code = 0;
  for (int field = 3; field <= 8; ++field) code = code * 2 + (P.PlanRooms(field, floor, r) > 0);
  const int z = kFloorZ - code * kRise * Sign(P.PlanRooms(2, floor, r));
  auto outline = [&](int level) {
    for (int c = 0; c < 4; ++c) {
      const int n = (c + 1) % 4;
      StoreLevelLine(W, B, x[c], y[c], x[n], y[n], level);
    }
  };
  outline(z);
  B.FaceV1X = x[0], B.FaceV1Y = y[0], B.FaceV1Z = common::ToInt16(z);
  B.FaceV2X = x[1], B.FaceV2Y = y[1], B.FaceV2Z = common::ToInt16(z);
  B.FaceV3X = x[2], B.FaceV3Y = y[2], B.FaceV3Z = common::ToInt16(z);
  B.FaceV4X = x[3], B.FaceV4Y = y[3], B.FaceV4Z = common::ToInt16(z);
  AddModelFace(W, B);
  outline(z + kTreadFront);
}

// Pairs of battens across the shorter side, spaced evenly from just outside the room's corner
// line.
void AddCeilingBattens(PlanProgram& P, InteriorViewWork& W, ModelWork& B, int r) {
  const int floor = P.CurrentFloor;
  if (P.PlanRooms(8, floor, r) >= kOtherRoomForms) return;
  const int16_t x1 = P.PlanRooms(1, floor, r), y1 = P.PlanRooms(2, floor, r);
  const int16_t x2 = P.PlanRooms(3, floor, r), y2 = P.PlanRooms(4, floor, r);
  const int w = x2 - x1, d = y2 - y1;
  const bool alongX = w >= d;
  const double span = (alongX ? d : w) + 4;
  const int n = common::CInt(span / kBattenPitch);
  if (n < 2) return;
  const double s = span / n;
  const double start = (alongX ? y1 : x1) - B.WallInset;
  for (int i = 1; i <= n - 1; ++i) {
    for (int side : {-kBattenHalf, kBattenHalf}) {
      const int16_t at = common::CInt(start + s * i + side);
      if (alongX) StoreLevelLine(W, B, x1, at, x2, at, B.CeilingZ);
      else StoreLevelLine(W, B, at, y1, at, y2, B.CeilingZ);
    }
  }
}

}  // namespace

void AddRoomSurfaces(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int floor = P.CurrentFloor;
  B.CeilingZ = CeilingHeight(P);
  B.FloorZ = kFloorZ;
  // Entry 1 and room 1 are looked at even when the lists are empty (they hold 0 then).
  int k = 1;
  do {
    const int r = B.VisibleRoomIndex[k];
    if (r != 0 && std::abs(int{P.PlanRooms(5, floor, r)}) > kFourPointRoom)
      AddStairStep(P, W, B, r);
  } while (++k <= B.VisibleRoomCount - 1);
  int r = 1;
  do {
    if (P.PlanRooms(5, floor, r) == kJapaneseRoom && P.PlanRooms(1, floor, r) <= B.EyeX &&
        B.EyeX <= P.PlanRooms(3, floor, r) && P.PlanRooms(2, floor, r) <= B.EyeY &&
        B.EyeY <= P.PlanRooms(4, floor, r)) {
      AddCeilingBattens(P, W, B, r);
    }
  } while (++r <= P.PlanRoomCount(floor) - 1);
}

}  // namespace plan::interior

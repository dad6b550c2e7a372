// Walls and waist walls in the detailed plan: the room classes of a wall's two sides, its faces,
// finish layers toward Japanese rooms and closets, its studs, and the faces it records for the
// finish lines; a waist wall as a closed outline.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/canvas/canvas_geometry.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

constexpr float kStudMm = 45, kHalfStudMm = 22.5f;
constexpr float kQuarterModule = 24;

// The finish code of a wall from the classes of its left and right sides.
int16_t WallFinishCode(int16_t left, int16_t right) {
  const int column = right == 3 ? 0 : right == 2 ? 1 : 2;
  static constexpr int16_t kCodes[3][3] = {{7, 3, 1}, {6, 8, 4}, {5, 2, 0}};
  const int row = left == 2 ? 0 : left == 3 ? 1 : 2;
  return kCodes[row][column];
}

// The finish lines of one side by the code: none, one at 19 mm, or at 22 and 30 mm.
int LeftLayers(int16_t code, float (&mm)[2]) {
  switch (code) {
    case 4:
    case 6:
    case 8: mm[0] = 19; return 1;
    case 1:
    case 3:
    case 7: mm[0] = 22; mm[1] = 30; return 2;
    default: return 0;
  }
}
int RightLayers(int16_t code, float (&mm)[2]) {
  switch (code) {
    case 5:
    case 6:
    case 7: mm[0] = 19; return 1;
    case 2:
    case 3:
    case 8: mm[0] = 22; mm[1] = 30; return 2;
    default: return 0;
  }
}

void LoadElement(const PlanProgram& P, DetailWork& w, int i) {
  const int floor = P.CurrentFloor;
  w.element = i;
  w.x1 = w.elements(1, floor, i);
  w.y1 = w.elements(2, floor, i);
  w.x2 = w.elements(3, floor, i);
  w.y2 = w.elements(4, floor, i);
  w.kind = w.elements(5, floor, i);
  w.f6 = w.elements(6, floor, i);
  w.f7 = w.elements(7, floor, i);
  w.f8 = w.elements(8, floor, i);
}

// The frame point (a, b) of the current element rounded to whole tenths.
void FramePoint(const DetailWork& w, float a, float b, int16_t& x, int16_t& y) {
  x = common::CInt(static_cast<double>(static_cast<float>(w.x1) +
                                       10.0f * (a * w.c + b * w.s)));
  y = common::CInt(static_cast<double>(static_cast<float>(w.y1) +
                                       10.0f * (b * w.c - a * w.s)));
}

}  // namespace

float WallItemsReach(const DetailWork& w) {
  // Within 2H + 100 mm of the wall's ends' box: the faces H from the axis, the layers at most
  // 30 mm beyond them, the studs within the faces and 45 mm past an end; the studs along the
  // wall stand within its ends, each on a point rounded by half a tenth at most.
  return 10 * (2 * w.H + 100 * w.m) + 0.5f * (w.L / kQuarterModule + 2) + 1;
}

void StoreFinishFace(PlanProgram& P, DetailWork& w, bool reversed, int16_t code) {
  ++w.wallFaceCount;
  w.SegX1 = reversed ? w.x2 : w.x1;
  w.SegY1 = reversed ? w.y2 : w.y1;
  w.SegX2 = reversed ? w.x1 : w.x2;
  w.SegY2 = reversed ? w.y1 : w.y2;
  w.SegKind = code;
  const int16_t fields[5] = {w.SegX1, w.SegY1, w.SegX2, w.SegY2, w.SegKind};
  for (int f = 1; f <= 5; ++f) w.wallFaces(f, w.wallFaceCount) = fields[f - 1];
  // The walls record their faces before the waist walls.
  w.wallFaceOwners.push_back(RowOwner(4, w.element, w.kind % 100 == kWaistWall ? 1 : 0));
}

void ClassifyWallSides(PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  for (const int i : w.walkOrder) {
    const int16_t kind = w.elements(5, floor, i);
    if (kind % 100 != kWall || kind / 100 == 3) continue;
    w.rowOwner = RowOwner(1, i);
    LoadElement(P, w, i);
    // A wall of no length has no sides and nothing to draw.
    if (!MeasureElementAxis(w)) continue;
    // Its sides serve only what it and its faces draw: nothing of either, beyond the floor's
    // rows and its sheet, and no later stage reads them.
    if (BeyondRowsAndSheet(P, w, std::max(WallItemsReach(w), WallFaceItemsReach(w)))) continue;
    int16_t x, y;
    FramePoint(w, w.L / 2, -w.H, x, y);
    w.leftClass = RoomClassAtPoint(P, w, x, y);
    FramePoint(w, w.L / 2, w.H, x, y);
    w.rightClass = RoomClassAtPoint(P, w, x, y);
    w.elements(6, floor, i) = w.leftClass;
    w.elements(7, floor, i) = w.rightClass;
    w.f6 = w.leftClass;
    w.f7 = w.rightClass;
    w.finishCode = WallFinishCode(w.leftClass, w.rightClass);
    w.f8 = w.finishCode;
    WallDetail(P, w);
  }
}

void WallDetail(PlanProgram& P, DetailWork& w) {
  if (w.leftClass == 1) StoreFinishFace(P, w, false, kRoomFace);
  if (w.rightClass == 1) StoreFinishFace(P, w, true, kRoomFace);
  if (w.leftClass == 0) StoreFinishFace(P, w, false, kOutsideFace);
  if (w.rightClass == 0) StoreFinishFace(P, w, true, kOutsideFace);
  if (!MeasureElementAxis(w)) return;
  const float H = w.H, m = w.m, L = w.L;
  if (BeyondRowsAndSheet(P, w, WallItemsReach(w))) return;
  EmitFaceLinePair(P, w, 0, H);
  float pL = H, pR = H;
  const int16_t code = w.finishCode;
  if (code != 0) {
    float mm[2] = {};
    for (int i = 0, n = LeftLayers(code, mm); i < n; ++i) {
      pL = H - mm[i] * m;
      EmitSecondFaceLine(P, w, H, pL);
    }
    for (int i = 0, n = RightLayers(code, mm); i < n; ++i) {
      pR = H - mm[i] * m;
      EmitSecondFaceLine(P, w, H, -pR);
    }
    const float stud = kStudMm * m;
    EmitFramePoints(P, w, H, -pL, H, pR);
    EmitFramePoints(P, w, H + stud, -pL, H + stud, pR);
    EmitFramePoints(P, w, H + stud, -pL, H, pR);
    EmitFramePoints(P, w, L - H - stud, -pL, L - H - stud, pR);
    EmitFramePoints(P, w, L - H, -pL, L - H, pR);
    EmitFramePoints(P, w, L - H, -pL, L - H - stud, pR);
  }
  const float half = kHalfStudMm * m;
  for (const StudPoint& at : StudPoints(w, H)) {
    w.x1 = at.x;
    w.y1 = at.y;
    EmitFramePoints(P, w, -half, -pL, -half, pR);
    EmitFramePoints(P, w, half, -pL, half, pR);
    EmitFramePoints(P, w, half, -pL, -half, pR);
  }
}

std::vector<StudPoint> StudPoints(const DetailWork& w, float H) {
  std::vector<StudPoint> points;
  const int32_t x1 = w.x1, y1 = w.y1, x2 = w.x2, y2 = w.y2;
  if (x1 == x2 && y1 == y2) return points;
  const float L = w.L, bound = L - H;
  if (x1 == x2 || y1 == y2) {
    // Level or upright: a stud on every quarter-module line of the plan's grid that crosses the
    // wall at least H from both its ends, from its start toward its end.
    const bool level = y1 == y2;
    const int32_t from = level ? x1 : y1, to = level ? x2 : y2, way = to > from ? 1 : -1;
    const int32_t past = level ? common::PastQuarterLineX(from) : common::PastQuarterLineY(from);
    // The first line at or beyond the start, toward the end.
    int32_t line = way > 0 ? (past == 0 ? from : from + common::kQuarterModuleTenths - past)
                           : from - past;
    for (;; line += way * common::kQuarterModuleTenths) {
      const float at = static_cast<float>(std::abs(line - from)) / 10;
      if (at > bound || at >= L) break;
      if (at <= 0 || at < H) continue;
      points.push_back(level ? StudPoint{common::ToInt16(line), w.y1}
                             : StudPoint{w.x1, common::ToInt16(line)});
    }
    return points;
  }
  // On a slant the grid's lines cross the wall at other spacings. With one end on a grid point
  // the studs stand a quarter module apart along the wall from that end, a quarter module past
  // it and on while H short of the other, each step rounded to whole tenths: from the wall's
  // start, the places a stud every quarter module from the start gives. With both ends on the
  // grid (or neither) no end is the one to measure from: as many stand as fit so, centred on
  // the wall's middle, each on its own point off the middle rounded once. Either way the same
  // places whichever way the wall was clicked, and turned about a grid point they turn with it.
  const auto onGrid = [](int32_t x, int32_t y) {
    return common::PastQuarterLineX(x) == 0 && common::PastQuarterLineY(y) == 0;
  };
  const bool startOn = onGrid(x1, y1), endOn = onGrid(x2, y2);
  if (startOn != endOn) {
    const float c = endOn ? -w.c : w.c, s = endOn ? -w.s : w.s;
    int16_t x = endOn ? w.x2 : w.x1, y = endOn ? w.y2 : w.y1;
    for (float at = kQuarterModule; at <= bound; at += kQuarterModule) {
      x = common::CInt(static_cast<double>(static_cast<float>(x) + 10 * kQuarterModule * c));
      y = common::CInt(static_cast<double>(static_cast<float>(y) - 10 * kQuarterModule * s));
      points.push_back({x, y});
    }
    // Listed from the wall's start, as the level and upright ones.
    if (endOn) std::reverse(points.begin(), points.end());
    return points;
  }
  int studs = 0;
  for (float at = kQuarterModule; at <= bound; at += kQuarterModule) ++studs;
  const float midX = (static_cast<float>(w.x1) + static_cast<float>(w.x2)) / 2;
  const float midY = (static_cast<float>(w.y1) + static_cast<float>(w.y2)) / 2;
  for (int k = 1; k <= studs; ++k) {
    // Tenths off the middle along the axis: the studs' offsets pair off as t and -t exactly.
    const float t =
        (static_cast<float>(k) - static_cast<float>(studs + 1) / 2) * (10 * kQuarterModule);
    points.push_back({common::CInt(static_cast<double>(midX + t * w.c)),
                      common::CInt(static_cast<double>(midY - t * w.s))});
  }
  return points;
}

void WaistWallDetail(PlanProgram& P, DetailWork& w) {
  if (w.leftClass == 1) StoreFinishFace(P, w, false, kRoomFace);
  if (w.rightClass == 1) StoreFinishFace(P, w, true, kRoomFace);
  if (!MeasureElementAxis(w)) return;
  const float H = w.H;
  EmitFaceLinePair(P, w, H, H);
  EmitFramePoints(P, w, H, H, H, -H);
  w.x1 = w.x2;
  w.y1 = w.y2;
  EmitFramePoints(P, w, -H, H, -H, -H);
}

}  // namespace plan::detail

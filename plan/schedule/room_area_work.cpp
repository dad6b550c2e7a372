// The steps of the room-area schedule. Lengths are stored tenths of a canvas unit; n tenths are
// (n / 480) x (ModuleMm / 2000) metres, in double precision and in that order. Areas are
// truncated to hundredths, never rounded.
#include "plan/schedule/room_area_work.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/files/plan_lengths.h"
#include "common/files/room_kind_names.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "platform/ui.h"

namespace plan {

namespace {

constexpr int kPorch = 6;
constexpr int kVeranda = 18;
constexpr int kBayWindowRoom = 19;
constexpr int kOtherRoom = 22;
constexpr int kCloset = 1;
constexpr int kStairs = 12;
constexpr int kCorridor = 13;
constexpr int kVoid = 15;
// Room codes held by RoomCodeSettings: every code a taken room may carry (|code| <= 100), so
// that no code of a hand-edited plan reaches outside the table.
constexpr int kRoomCodeLimit = 100;

int16_t Room(const RoomAreaRun& R, int field, int item) { return R.T.PlanRooms(field, R.ScheduleFloor, item); }

// A four-point outline item (its field 5 holds a coordinate) is no room.
bool IsOutlineItem(int code) { return std::abs(code) > 100; }

// Rooms the per-room loop and the gathering pass over: deleted, porch, veranda, "other".
bool PassedOverInGroups(int code) {
  return code == 0 || code == kPorch || code == kVeranda || code == kOtherRoom || IsOutlineItem(code);
}

double HalfModuleM(const RoomAreaRun& R) { return static_cast<double>(R.T.ModuleMm) / 2000.0; }

// The items of floor f the tables must have room for.
int FloorItems(const RoomAreaRun& R, int f) { return std::max(0, R.T.PlanRoomCount(f) - 1); }

// Reads item i of ScheduleFloor into the part values.
void ReadPart(RoomAreaRun& R, int i) {
  R.CurrentRoomCode = Room(R, 5, i);
  R.PartShape = 1;
  if (Room(R, 8, i) >= 10000) {
    R.PartX3 = Room(R, 6, i);
    R.PartY3 = Room(R, 7, i);
    R.PartShape = 2;
  }
  R.PartX1 = Room(R, 1, i);
  R.PartY1 = Room(R, 2, i);
  R.PartX2 = Room(R, 3, i);
  R.PartY2 = Room(R, 4, i);
}

// Stores the part just read as column k of the group, with its settings and area.
void StorePart(RoomAreaRun& R, int k, int item) {
  R.GroupParts(1, k) = static_cast<int16_t>(item);
  R.GroupParts(2, k) = R.PartShape;
  R.ItemTaken(item) = 1;
  PartSettingsAndArea(R);
  R.GroupParts(3, k) = R.PartFloorKind;
  R.GroupParts(4, k) = R.PartCeilingKind;
  R.GroupParts(5, k) = R.PartWallKind;
  R.GroupParts(6, k) = R.PartCeilingHeight;
  R.GroupAreas(1, k) = static_cast<float>(R.PartArea);
  R.GroupAreas(2, k) = static_cast<float>(R.PartArea);
}

// The elements of ScheduleFloor that can count for a wall: not empty, not a column, not of a
// bay window unless its waist wall. Built once a floor, ordered by their left end.
void PrepareFloorElements(RoomAreaRun& R) {
  const int f = R.ScheduleFloor;
  if (R.FloorElementsOf == f) return;
  R.FloorElements.clear();
  R.FloorElementsWidest = 0;
  for (int e = 1; e <= R.T.PlanElementCount(1, f) - 1; ++e) {
    const int k = R.T.PlanElements(5, f, e);
    if (k == 0) continue;
    const int kind = k % 100;
    if (common::IsBayElement(k) && kind != 18) continue;
    if (common::IsColumnKind(kind)) continue;
    const int x1 = R.T.PlanElements(1, f, e), y1 = R.T.PlanElements(2, f, e);
    const int x2 = R.T.PlanElements(3, f, e), y2 = R.T.PlanElements(4, f, e);
    R.FloorElements.push_back({std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2), e});
    R.FloorElementsWidest = std::max(R.FloorElementsWidest, std::abs(x2 - x1));
  }
  std::stable_sort(R.FloorElements.begin(), R.FloorElements.end(),
                   [](const auto& a, const auto& b) { return a.minX < b.minX; });
  R.FloorDrawnLines.clear();
  R.FloorElementsOf = f;
}

// The whole wall lines of ScheduleFloor's elements, read once a floor where a three-point room
// asks for them (a rectangle's sides are level and upright, where a piece lies on a side's line
// exactly as its wall does).
void PrepareDrawnLines(RoomAreaRun& R) {
  PrepareFloorElements(R);
  if (!R.FloorDrawnLines.empty()) return;
  const int f = R.ScheduleFloor, count = R.T.PlanElementCount(1, f);
  R.FloorDrawnLines = common::DrawnLines(
      common::FloorWallRuns(R.T, R.T.PlanElements, f, count, common::WallOpenings::kFittingsAndPartWalls), count);
  if (R.FloorDrawnLines.empty()) R.FloorDrawnLines.resize(1);
}

// The elements of ScheduleFloor that reach into the box (left, top)-(right, bottom), each with
// the stretch `stretchOf` gives it for the room, in plan order. An element reaching into the
// box's width starts at most the floor's widest element left of it.
template <typename StretchOf>
std::vector<common::RoomStretch> StretchesInBox(RoomAreaRun& R, int left, int top, int right, int bottom,
                                                StretchOf stretchOf) {
  PrepareFloorElements(R);
  std::vector<common::RoomStretch> counted;
  auto it = std::lower_bound(R.FloorElements.begin(), R.FloorElements.end(), left - R.FloorElementsWidest,
                             [](const auto& el, int x) { return el.minX < x; });
  for (; it != R.FloorElements.end() && it->minX <= right; ++it) {
    if (it->maxX < left || it->maxY < top || it->minY > bottom) continue;
    const size_t e = size_t(it->index);
    const common::PlanLine* line = e < R.FloorDrawnLines.size() && R.FloorDrawnLines[e] ? &*R.FloorDrawnLines[e] : nullptr;
    if (const auto s = stretchOf(common::ElementStretch(R.T, R.ScheduleFloor, it->index), line))
      counted.push_back({it->index, *s});
  }
  std::sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.element < b.element; });
  return counted;
}

// The elements that bound the rectangle room item r, each with its stretch inside the closed
// rectangle or along one of its sides.
std::vector<common::RoomStretch> StretchesOfRectangle(RoomAreaRun& R, int r) {
  const int left = Room(R, 1, r), top = Room(R, 2, r), right = Room(R, 3, r), bottom = Room(R, 4, r);
  return StretchesInBox(R, left, top, right, bottom, [&](const common::WallStretch& e, const common::PlanLine*) {
    return common::RectangleRoomStretch(left, top, right, bottom, e);
  });
}

// The elements that bound the three-point room item r, each with its stretch inside the closed
// triangle or along one of its edges; one drawn a little off an edge may lie just outside the
// corners' box.
std::vector<common::RoomStretch> StretchesOfTriangle(RoomAreaRun& R, int r) {
  const int xs[3] = {Room(R, 1, r), Room(R, 3, r), Room(R, 6, r)};
  const int ys[3] = {Room(R, 2, r), Room(R, 4, r), Room(R, 7, r)};
  constexpr int off = common::kEdgeTolerance;
  PrepareDrawnLines(R);
  return StretchesInBox(R, *std::min_element(xs, xs + 3) - off, *std::min_element(ys, ys + 3) - off,
                        *std::max_element(xs, xs + 3) + off, *std::max_element(ys, ys + 3) + off,
                        [&](const common::WallStretch& e, const common::PlanLine* line) {
                          return common::TriangleRoomStretch(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], e, line);
                        });
}

// The RoomWork entries of ScheduleFloor whose room code is `code`, in entry order.
const std::vector<int>& EntriesOfCode(RoomAreaRun& R, int code) {
  static const std::vector<int> kNone;
  const int f = R.ScheduleFloor;
  if (R.EntriesOf != f) {
    R.EntriesByCode.assign(2 * kRoomCodeLimit + 1, {});
    for (int j = 1; j <= R.RoomWorkCount(f) - 1; ++j) {
      const int c = R.RoomWork(f, 5, j);
      if (c >= -kRoomCodeLimit && c <= kRoomCodeLimit) R.EntriesByCode[static_cast<size_t>(c + kRoomCodeLimit)].push_back(j);
    }
    R.EntriesOf = f;
  }
  if (code < -kRoomCodeLimit || code > kRoomCodeLimit) return kNone;
  return R.EntriesByCode[static_cast<size_t>(code + kRoomCodeLimit)];
}

}  // namespace

void CreateRoomWorkTables(RoomAreaRun& R) {
  int entries = 1;
  for (int f = 1; f <= common::kFloors; ++f) entries = std::max(entries, FloorItems(R, f));
  R.RoomWork.ReDim(1, common::kFloors, 1, 12, 1, entries);
  R.RoomWorkCount.ReDim(1, common::kFloors);
  R.RoomCodeSettings.ReDim(-kRoomCodeLimit, kRoomCodeLimit, 1, 4);
  R.EntriesOf = 0;
}

void BuildRoomWorkTable(RoomAreaRun& R) {
  R.EntriesOf = 0;  // the entries are made anew
  R.ScheduleFloor = 1;
  for (;;) {
    const int f = R.ScheduleFloor;
    int n = 1;
    for (int i = 1; i <= FloorItems(R, f); ++i) {
      const int c = Room(R, 5, i);
      if (IsOutlineItem(c) || c == 0 || c == kPorch || c == kVeranda || c == kBayWindowRoom || c == kOtherRoom)
        continue;
      for (int field = 1; field <= 4; ++field) R.RoomWork(f, field, n) = Room(R, field, i);
      R.RoomWork(f, 5, n) = static_cast<int16_t>(c);
      R.RoomWork(f, 6, n) = 1;
      R.RoomWork(f, 7, n) = 1;
      R.RoomWork(f, 8, n) = 1;
      R.RoomWork(f, 9, n) = 2400;
      R.RoomWork(f, 10, n) = Room(R, 8, i);
      if (Room(R, 8, i) >= 10000) {
        R.RoomWork(f, 11, n) = Room(R, 6, i);
        R.RoomWork(f, 12, n) = Room(R, 7, i);
      }
      ++n;
    }
    R.RoomWorkCount(f) = static_cast<int16_t>(n);
    if (R.ScheduleFloor >= R.T.BuildingSettings(9)) break;
    ++R.ScheduleFloor;
  }
  R.ScheduleFloor = 1;
}

void ScheduleFloorRooms(RoomAreaRun& R) {
  const int f = R.ScheduleFloor;
  // Sized from the floor's items: a floor may hold up to 1000 rooms, all of one group.
  const int items = std::max(500, FloorItems(R, f));
  R.GroupParts.ReDim(1, 12, 1, std::max(50, items));
  R.GroupAreas.ReDim(1, 4, 1, std::max(50, items));
  R.ItemTaken.ReDim(1, items);
  R.LineFloor = static_cast<int16_t>(f);
  R.ItemIndex = 1;
  for (;;) {
    const int i = R.ItemIndex;
    const int c = Room(R, 5, i);
    if (R.ItemTaken(i) != 1 && !PassedOverInGroups(c)) {
      ReadPart(R, i);
      StorePart(R, 1, i);
      R.GroupPartNext = 2;
      R.GroupRoomCode = static_cast<int16_t>(c);
      R.GroupRoomNumber = static_cast<int16_t>(Room(R, 8, i) % 10000);
      R.SavedItemIndex = R.ItemIndex;
      RoomGroupSurfaces(R);
      R.ItemIndex = R.SavedItemIndex;
    }
    // The test stands after the examination: item 1 is examined even on an empty floor.
    if (R.ItemIndex >= FloorItems(R, f)) break;
    ++R.ItemIndex;
  }
  R.ItemTaken.Erase();
  R.GroupAreas.Erase();
  R.GroupParts.Erase();
}

void RoomGroupSurfaces(RoomAreaRun& R) {
  const int f = R.ScheduleFloor;
  // Closets without a number, corridors and stairs gather every further item of their kind.
  const int code = R.GroupRoomCode;
  if (R.GroupRoomNumber == 0 && (code == kCloset || code == kCorridor || code == kStairs)) {
    for (int i = 1; i <= FloorItems(R, f); ++i) {
      if (R.ItemTaken(i) == 1) continue;
      const int c = Room(R, 5, i);
      if (PassedOverInGroups(c) || c != code) continue;
      if (c == kCloset && Room(R, 8, i) % 10000 != R.GroupRoomNumber) continue;
      ReadPart(R, i);
      StorePart(R, R.GroupPartNext, i);
      ++R.GroupPartNext;
    }
  }
  for (int k = 1; k <= R.GroupPartNext - 1; ++k) {
    R.GroupPartIndex = k;
    R.ItemIndex = R.GroupParts(1, k);
    R.PartFloorKind = R.GroupParts(3, k);
    R.PartCeilingKind = R.GroupParts(4, k);
    R.PartWallKind = R.GroupParts(5, k);
    R.CeilingHeightM = R.GroupParts(6, k) / 1000.0;
    R.CurrentRoomCode = Room(R, 5, R.GroupParts(1, k));
    PartSurfaces(R);
  }
  // Parts of the same kinds add into column 1. The single-precision areas are summed exactly
  // (in double, which holds a few of them without loss) and rounded once to single precision:
  // added one by one in single precision, the same parts listed in another order came out a
  // hundredth apart once cut (0.20 + 0.41 + 0.41 + 0.82 as 1.83 or 1.84).
  for (int field = 1; field <= 3; ++field) {
    double sum = R.GroupAreas(field, 1);
    for (int k = 2; k <= R.GroupPartNext - 1; ++k) {
      if (R.GroupParts(field + 2, k) != R.GroupParts(field + 2, 1)) continue;
      sum += R.GroupAreas(field, k);
      R.GroupAreas(field, k) = 0;
    }
    R.GroupAreas(field, 1) = static_cast<float>(sum);
  }
  static const char* const kWords[] = {"床", "天井", "壁"};
  for (int k = 1; k <= R.GroupPartNext - 1; ++k) {
    for (int s = 1; s <= 3; ++s) {
      R.SurfaceKind = static_cast<int16_t>(s);
      R.SurfaceWord = QString::fromUtf8(kWords[s - 1]);
      R.LineArea = R.GroupAreas(s, k);
      R.SurfaceCodeA = R.GroupParts(5 + 2 * s, k);
      R.SurfaceCodeB = R.GroupParts(6 + 2 * s, k);
      R.GroupPartIndex = k;
      WriteSurfaceLine(R);
    }
  }
}

void PartSurfaces(RoomAreaRun& R) {
  const int c = R.GroupPartIndex;
  const int f = R.ScheduleFloor;
  const int r = R.GroupParts(1, c);
  const int code = R.CurrentRoomCode;
  if (R.CeilingHeightM < 1) R.CeilingHeightM = 2.4;

  bool floorListed = true;
  if (R.PartFloorKind == 0 || code == kVoid || (code == kStairs && f == 2)) {
    R.GroupAreas(1, c) = 0;
    floorListed = false;
  }
  bool ceilingListed = true;
  if (f == 1 && (code == kVoid || code == kStairs)) {
    R.GroupAreas(2, c) = 0;
    ceilingListed = false;
  } else if (R.PartCeilingKind == 0) {
    ceilingListed = false;
  }
  R.GroupParts(7, c) = R.GroupParts(8, c) = floorListed ? 1 : 0;
  R.GroupParts(9, c) = R.GroupParts(10, c) = ceilingListed ? 1 : 0;

  if (R.PartWallKind == 0) {
    R.GroupParts(11, c) = R.GroupParts(12, c) = 0;
    R.GroupAreas(3, c) = 0;
    return;
  }
  R.CountedLength = 0;
  R.ElementLength = 0;
  R.OpeningArea = 0;
  R.OpeningAreaSum = 0;
  const bool triangle = Room(R, 8, r) >= 10000;
  std::vector<common::RoomStretch> counted = triangle ? StretchesOfTriangle(R, r) : StretchesOfRectangle(R, r);
  common::DropInnerShojis(R.T, f, counted);
  std::vector<common::WallStretch> run;
  for (const common::RoomStretch& e : counted) {
    R.ElementLength = common::ToInt16(common::StretchLength(e.stretch));
    // An element standing inside the part opens on each of its faces.
    for (int face = 1; face <= e.stretch.faces; ++face) AddWallElement(R, e.element);
    run.push_back(e.stretch);
  }
  // A wall runs on through its openings: the run of the part's walls and openings counts each
  // stretch once on each face it bounds.
  R.CountedLength = common::CoveredLength(run);
  R.WallAreaGross = ((static_cast<double>(R.CountedLength) / 480.0) * R.T.ModuleMm / 2000.0) * R.CeilingHeightM;
  R.WallAreaNet = R.WallAreaGross - R.OpeningAreaSum;
  R.GroupParts(11, c) = R.GroupParts(12, c) = 1;
  R.GroupAreas(3, c) = static_cast<float>(R.WallAreaNet);
}

void AddWallElement(RoomAreaRun& R, int element) {
  const int f = R.ScheduleFloor;
  const int n = R.ElementLength;
  const int k = R.T.PlanElements(5, f, element);
  const int kind = k % 100;
  const bool bay = common::IsBayElement(k);
  const double lm = (n / 480.0) * HalfModuleM(R);
  if (kind == 18 && !bay) {
    R.OpeningArea = (R.CeilingHeightM - 1) * lm;
  } else if (kind == 8) {
    R.OpeningArea = (R.CeilingHeightM - 0.6) * lm;
  } else if (kind == 1 || kind == 18) {
    return;
  } else {
    const int h = std::abs(static_cast<int>(R.T.PlanElements(7, f, element)));
    if (h == 0) {
      R.OpeningArea = ((n / 480.0) * R.T.ModuleMm) / 2000.0 * 1.8;
      if (k % 10 == 5) R.OpeningArea = R.OpeningArea / 2;
    } else {
      R.OpeningArea = lm * (h / 1000.0);
    }
  }
  R.OpeningAreaSum += R.OpeningArea;
}

void PartSettingsAndArea(RoomAreaRun& R) {
  const int f = R.ScheduleFloor;
  const int code = std::clamp<int>(R.CurrentRoomCode, -kRoomCodeLimit, kRoomCodeLimit);
  bool found = false;
  for (const int j : EntriesOfCode(R, R.CurrentRoomCode)) {
    R.PartFloorKind = R.RoomWork(f, 6, j);
    R.PartCeilingKind = R.RoomWork(f, 7, j);
    R.PartWallKind = R.RoomWork(f, 8, j);
    R.PartCeilingHeight = R.RoomWork(f, 9, j);
    for (int col = 1; col <= 4; ++col) R.RoomCodeSettings(code, col) = R.RoomWork(f, 5 + col, j);
    if (R.PartShape == 2 && R.RoomWork(f, 11, j) == R.PartX3 && R.RoomWork(f, 12, j) == R.PartY3 &&
        R.RoomWork(f, 1, j) == R.PartX1 && R.RoomWork(f, 2, j) == R.PartY1 && R.RoomWork(f, 3, j) == R.PartX2 &&
        R.RoomWork(f, 4, j) == R.PartY2) {
      found = true;
      break;
    }
  }
  if (!found) {
    R.PartFloorKind = R.RoomCodeSettings(code, 1);
    R.PartCeilingKind = R.RoomCodeSettings(code, 2);
    R.PartWallKind = R.RoomCodeSettings(code, 3);
    R.PartCeilingHeight = R.RoomCodeSettings(code, 4);
    R.ui.Beep();
  }
  const double m = HalfModuleM(R);
  const double w = (std::abs(R.PartX2 - R.PartX1) / 480.0) * m;
  const double d = (std::abs(R.PartY2 - R.PartY1) / 480.0) * m;
  double area = 0;
  if (R.PartShape != 2) {
    area = w * d;
  } else {
    const double base = std::sqrt(w * w + d * d);
    const double b = static_cast<double>(R.PartY2) - R.PartY1;
    const double a = static_cast<double>(R.PartX1) - R.PartX2;
    const double c = -(b * R.PartX1 + a * R.PartY1);
    const double length = std::sqrt(b * b + a * a);
    // Corners 1 and 2 on one point leave no base: the part has no area.
    if (length > 0) {
      const double h = std::abs(b * R.PartX3 + a * R.PartY3 + c) / length;
      area = base * ((h / 480.0) * m) / 2.0;
    }
  }
  R.PartArea = common::Int(area * 100.0) / 100.0;
}

void WriteSurfaceLine(RoomAreaRun& R) {
  if (std::get<float>(R.LineArea) <= 0) return;
  const int r = R.GroupParts(1, R.GroupPartIndex);
  const int n = Room(R, 8, r) % 10000;
  QString number;
  if (n != 0) {
    int t = n / 10, u = n % 10;
    if (t == 0) t = -17;
    if (u == 0) u = -1;
    number = QString::fromUtf8("（") + QChar(64 + t) + QChar(48 + u) + QString::fromUtf8("）");
  }
  R.LineLabel = common::RoomKindName(Room(R, 5, r)) + number + R.SurfaceWord;
  R.LineCodeA = R.SurfaceCodeA;
  R.LineCodeB = R.SurfaceCodeB;
  R.SurfaceWord.clear();
  WriteRoomAreaLine(R);
}

void WriteRoomAreaLine(RoomAreaRun& R) {
  if (R.LineCodeA == 0 || R.LineCodeB == 0) return;
  // Truncated to hundredths in the precision the value has: a single stays a single.
  bool positive = false;
  if (float* f = std::get_if<float>(&R.LineArea)) {
    *f = std::floor(*f * 100.0f) / 100.0f;
    positive = *f > 0;
  } else {
    double& d = std::get<double>(R.LineArea);
    d = common::Int(d * 100.0) / 100.0;
    positive = d > 0;
  }
  if (!positive) return;
  R.Lines.push_back({R.SurfaceKind, R.LineLabel, R.LineFloor, R.LineArea});
}

void ComputeRoomAreaSchedule(RoomAreaRun& R) {
  R.ScheduleFloorCount = R.T.BuildingSettings(9);
  if (R.ScheduleFloorCount < 1 || R.ScheduleFloorCount > 5) R.ScheduleFloorCount = 3;
  CreateRoomWorkTables(R);
  BuildRoomWorkTable(R);
  R.ScheduleFloor = 1;
  ScheduleFloorRooms(R);
  while (R.ScheduleFloor < R.ScheduleFloorCount) {
    ++R.ScheduleFloor;
    ScheduleFloorRooms(R);
  }
  // Every porch as the rectangle of its corners 1 and 2, each cut to 0.1 m², all floors into
  // one line that says floor 1. The tenths are summed whole: a sum of 4.7 and 4.8 in double
  // came out 9.49 or 9.5 by their order.
  int64_t tenths = 0;
  const double m = HalfModuleM(R);
  for (int f = 1; f <= R.ScheduleFloorCount; ++f) {
    for (int r = 1; r <= R.T.PlanRoomCount(f) - 1; ++r) {
      if (R.T.PlanRooms(5, f, r) != kPorch) continue;
      const double w = std::abs(R.T.PlanRooms(3, f, r) - R.T.PlanRooms(1, f, r)) / 480.0;
      const double d = std::abs(R.T.PlanRooms(4, f, r) - R.T.PlanRooms(2, f, r)) / 480.0;
      double a = (w * m) * (d * m);
      tenths += static_cast<int64_t>(common::Int(a * 10.0));
    }
  }
  R.LineArea = static_cast<double>(tenths) / 10.0;
  R.LineCodeA = 8;
  R.LineCodeB = 1;
  R.SurfaceKind = 1;
  R.LineFloor = 1;
  R.LineLabel = QString::fromUtf8("ポーチ土間");
  WriteRoomAreaLine(R);
}

}  // namespace plan

// The building import: floor 1's outline on the site. Walls, openings and columns with rooms on
// both sides are interior and dropped (kind 0 in the plan held in memory); the rest, each column
// with its four sides or its circle, and the roof lines floor by floor, become the building
// items, one a row; the building's centre is the middle of their box. An inner shoji stands in
// its sash's opening, inside the outer wall: it is no line of the outline.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "plan/site/building_box.h"
#include "plan/site/site_command.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"

namespace plan {

namespace {

constexpr int kFloor = 1;
constexpr double kProbe = 50;
constexpr double kStraight = 30;
constexpr int16_t kPorch = 6;
constexpr int16_t kVeranda = 18;

struct Probe {
  double x = 0, y = 0;
};

bool InTriangle(Probe p, Probe a, Probe b, Probe c) {
  if (p.x == c.x && p.y == c.y) return false;
  const double a1 = b.y - a.y, b1 = a.x - b.x, c1 = a.x * (b.y - a.y) - a.y * (b.x - a.x);
  const double a2 = c.y - p.y, b2 = p.x - c.x, c2 = p.x * (c.y - p.y) - p.y * (c.x - p.x);
  const double d = a1 * b2 - a2 * b1;
  if (d == 0) return false;
  const double ix = (c1 * b2 - c2 * b1) / d, iy = (a1 * c2 - a2 * c1) / d;
  if (p.x < std::min(c.x, ix) || p.x > std::max(c.x, ix)) return false;
  if (p.y < std::min(c.y, iy) || p.y > std::max(c.y, iy)) return false;
  if (ix < std::min(a.x, b.x) || ix > std::max(a.x, b.x)) return false;
  if (iy < std::min(a.y, b.y) || iy > std::max(a.y, b.y)) return false;
  return true;
}

// A room of floor 1 that can hold a probe: porch, veranda, deleted and four-point rooms count as
// outside and are left out. Taken once per import, in room order.
struct RoomShape {
  bool triangle = false;
  Probe a, b, c;  // a rectangle's corners a (low) and b (high); a triangle's A, B, C
};

std::vector<RoomShape> ProbeRoomsOf(PlanProgram& P) {
  std::vector<RoomShape> rooms;
  for (int j = 1; j <= P.PlanRoomCount(kFloor); ++j) {
    const int16_t code = P.PlanRooms(5, kFloor, j);
    if (code == 0 || code == kPorch || code == kVeranda || std::abs(int32_t{code}) >= 101) continue;
    RoomShape r;
    r.triangle = P.PlanRooms(8, kFloor, j) >= 10000;
    r.a = {double(P.PlanRooms(1, kFloor, j)), double(P.PlanRooms(2, kFloor, j))};
    r.b = {double(P.PlanRooms(3, kFloor, j)), double(P.PlanRooms(4, kFloor, j))};
    r.c = {double(P.PlanRooms(6, kFloor, j)), double(P.PlanRooms(7, kFloor, j))};
    rooms.push_back(r);
  }
  return rooms;
}

bool InRoom(const RoomShape& r, Probe p) {
  if (r.triangle) return InTriangle(p, r.a, r.b, r.c);
  return r.a.x <= p.x && p.x <= r.b.x && r.a.y <= p.y && p.y <= r.b.y;
}

// Whether each of the two probes lies in a room.
std::array<bool, 2> ProbeRooms(const std::vector<RoomShape>& rooms, Probe p1, Probe p2) {
  std::array<bool, 2> in{false, false};
  for (const RoomShape& r : rooms) {
    if (!in[0]) in[0] = InRoom(r, p1);
    if (!in[1]) in[1] = InRoom(r, p2);
    if (in[0] && in[1]) break;
  }
  return in;
}

bool IsInterior(PlanProgram& P, const std::vector<RoomShape>& rooms, int i, int k) {
  const double x1 = static_cast<float>(P.PlanElements(1, kFloor, i));
  const double y1 = static_cast<float>(P.PlanElements(2, kFloor, i));
  const double x2 = static_cast<float>(P.PlanElements(3, kFloor, i));
  const double y2 = static_cast<float>(P.PlanElements(4, kFloor, i));
  if (common::IsColumnKind(k)) {
    const auto across = ProbeRooms(rooms, {x1 - kProbe, y1}, {x1 + kProbe, y1});
    if (across[0] || across[1]) return true;
    const auto along = ProbeRooms(rooms, {x1, y1 + kProbe}, {x1, y1 - kProbe});
    return along[0] || along[1];
  }
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  Probe p1, p2;
  if (std::abs(x1 - x2) < kStraight) {
    p1 = {mx - kProbe, my}, p2 = {mx + kProbe, my};
  } else if (std::abs(y1 - y2) < kStraight) {
    p1 = {mx, my + kProbe}, p2 = {mx, my - kProbe};
  } else {
    const double m = (y2 - y1) / (x2 - x1);
    const double d = std::sqrt(kProbe * kProbe / (m * m + 1));
    p1 = {mx - m * d, my + d}, p2 = {mx + m * d, my - d};
  }
  const auto in = ProbeRooms(rooms, p1, p2);
  return in[0] && in[1];
}

// The building's rows as they are stored, with the box of the items from the plan.
struct Outline {
  explicit Outline(SiteTables& tables) : S(tables) {}
  SiteTables& S;
  int rows = 0;
  bool full = false;
  BuildingBox box;

  bool Put(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
    if (rows >= kBuildingItemSlots) {
      full = true;
      return false;
    }
    ++rows;
    S.BuildingItems(1, rows) = x1, S.BuildingItems(2, rows) = y1;
    S.BuildingItems(3, rows) = x2, S.BuildingItems(4, rows) = y2;
    S.BuildingItems(5, rows) = kind, S.BuildingItems(6, rows) = 0;
    return true;
  }
  void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (Put(x1, y1, x2, y2, kBuildingLine)) box.Take(x1, y1, x2, y2, kBuildingLine);
  }
  void Circle(int16_t x, int16_t y, int16_t r) {
    if (Put(x, y, r, 0, kBuildingCircle)) box.Take(x, y, r, 0, kBuildingCircle);
  }
  // The four sides of the rectangle of half-sizes hx, hy about (x, y): top, right, bottom, left.
  void Box(int16_t x, int16_t y, int16_t hx, int16_t hy) {
    const int16_t l = common::ToInt16(int32_t{x} - hx), r = common::ToInt16(int32_t{x} + hx);
    const int16_t t = common::ToInt16(int32_t{y} - hy), b = common::ToInt16(int32_t{y} + hy);
    Line(l, t, r, t);
    Line(r, t, r, b);
    Line(l, b, r, b);
    Line(l, t, l, b);
  }
};

// `innerShojis` holds, by element, whether it is an inner shoji of the plan as it was loaded.
void BuildOutline(PlanProgram& P, Outline& o, const std::vector<bool>& innerShojis) {
  const int16_t h = common::CInt(common::Int(96.0 / P.ModuleMm * P.BuildingSettings(8) * 10) / 2);
  for (int i = 1; i <= P.PlanElementCount(1, kFloor) - 1; ++i) {
    const int16_t kind = P.PlanElements(5, kFloor, i);
    if (kind <= 0 || innerShojis[size_t(i)]) continue;
    const int k = kind % 100;
    const int16_t x1 = P.PlanElements(1, kFloor, i), y1 = P.PlanElements(2, kFloor, i);
    int16_t x2 = P.PlanElements(3, kFloor, i), y2 = P.PlanElements(4, kFloor, i);
    if (common::IsColumnKind(k)) x2 = x1, y2 = y1;
    if (k == common::kHangingWall) continue;
    if (common::IsBayElement(kind) && k != common::kWaistWall) continue;
    switch (k) {
      case 1: case 2: case 4: case 5: case 6: case 7: case 11: case 18:
        o.Line(x1, y1, x2, y2);
        break;
      case common::kColumn: o.Box(x1, y1, h, h); break;
      case common::kHColumnVertical:
      case common::kHColumnHorizontal:
      case common::kSquareColumn:
      case common::kRoundColumn:
      case common::kRcColumn:
      case common::kRcRoundColumn: {
        const int16_t sx = common::CInt(P.PlanElements(6, kFloor, i) * 48.0 / P.ModuleMm * 10);
        const int16_t sy = common::CInt(P.PlanElements(7, kFloor, i) * 48.0 / P.ModuleMm * 10);
        if (k == common::kRoundColumn || k == common::kRcRoundColumn) {
          o.Circle(x1, y1, sx);
        } else {
          o.Box(x1, y1, sx, sy);
        }
        break;
      }
      default: break;
    }
  }
  // The roof lines, floor by floor, outside the box.
  const int lastRoofLine = std::min<int>(P.RoofCounts(1, 1, 1), P.RoofLines.UBound(3));
  for (int f = 1; f <= P.BuildingSettings(9); ++f) {
    for (int r = 1; r <= lastRoofLine; ++r) {
      if (P.RoofLines(1, 7, r) == 0 || P.RoofLines(1, 8, r) % 10 != f) continue;
      o.Put(P.RoofLines(1, 1, r), P.RoofLines(1, 2, r), P.RoofLines(1, 4, r), P.RoofLines(1, 5, r),
            kBuildingRoofLine);
    }
  }
}

}  // namespace

void BuildingImportSection(PlanProgram& P, SiteCall&) {
  SiteTables& S = P.Site;
  S.BuildingItems.ReDim(1, 7, 1, kBuildingItemSlots);
  S.BuildingItemCount() = 0;
  const std::vector<RoomShape> rooms = ProbeRoomsOf(P);
  // Told apart before the interior elements drop out, while every sash still stands beside its
  // shoji.
  std::vector<bool> innerShojis(size_t(std::max<int>(P.PlanElementCount(1, kFloor), 1)), false);
  for (int i = 1; i <= P.PlanElementCount(1, kFloor) - 1; ++i)
    innerShojis[size_t(i)] = common::IsInnerShoji(P, kFloor, i);
  for (int i = 1; i <= P.PlanElementCount(1, kFloor) - 1; ++i) {
    const int16_t kind = P.PlanElements(5, kFloor, i);
    if (kind <= 0) continue;
    if (IsInterior(P, rooms, i, kind % 100)) P.PlanElements(5, kFloor, i) = 0;
  }
  Outline o{S};
  BuildOutline(P, o, innerShojis);
  S.BuildingItemCount() = static_cast<int16_t>(o.rows);
  if (o.full) {
    P.ui.MsgBox(QStringLiteral("※建物の線が多すぎます｡入る分だけ取り込みました｡"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("建物取込"));
  }
  SiteRedraw(P);
  o.box.SetCentre(S);
}

}  // namespace plan

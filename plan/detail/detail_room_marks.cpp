// The room marks of a new detailed plan: the outline of a four-point room, the diagonal cross
// of a closet or void, and the tatami of a 和室 (up to four half modules each way from its
// upper left corner, mats bordered 30 mm inside their long sides).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

constexpr int32_t kFourPointBias = 10000;
constexpr int kHalfModule = 48;
constexpr int kMostUnits = 4, kFewestUnits = 3;
constexpr float kBorderMm = 30;

void SolidLine(PlanProgram& P, DetailWork& w, double x1, double y1, double x2, double y2) {
  w.SegX1 = common::CInt(x1);
  w.SegY1 = common::CInt(y1);
  w.SegX2 = common::CInt(x2);
  w.SegY2 = common::CInt(y2);
  EmitSolidLine(P, w);
}

// The room's two corners in x1 .. y2, upper left first.
void OrderRoomCorners(PlanProgram& P, DetailWork& w, int room) {
  const int floor = P.CurrentFloor;
  w.x1 = P.PlanRooms(1, floor, room);
  w.y1 = P.PlanRooms(2, floor, room);
  w.x2 = P.PlanRooms(3, floor, room);
  w.y2 = P.PlanRooms(4, floor, room);
  if (w.x1 > w.x2) common::SwapIntegers(w.x1, w.x2);
  if (w.y1 > w.y2) common::SwapIntegers(w.y1, w.y2);
}

// One mat or half mat from the unit origin (a, b): its four edges and the two border lines
// q inside its long sides, as offsets from (x1, y1).
void EmitMat(PlanProgram& P, DetailWork& w, float a, float b, float lx, float ly, bool alongX,
             float q) {
  const auto line = [&](float ax, float ay, float bx, float by) {
    EmitOffsets(P, w, ax, ay, bx, by);
  };
  if (alongX) {
    line(a, b, a + lx, b);
    line(a, b + q, a + lx, b + q);
    line(a, b + ly - q, a + lx, b + ly - q);
    line(a, b + ly, a + lx, b + ly);
    line(a, b, a, b + ly);
    line(a + lx, b, a + lx, b + ly);
  } else {
    line(a, b, a, b + ly);
    line(a + q, b, a + q, b + ly);
    line(a + lx - q, b, a + lx - q, b + ly);
    line(a + lx, b, a + lx, b + ly);
    line(a, b, a + lx, b);
    line(a, b + ly, a + lx, b + ly);
  }
}

int UnitsOf(int16_t from, int16_t to) {
  return common::CInt(std::abs(static_cast<double>(to) - from) / 10.0) / kHalfModule;
}

}  // namespace

void EmitFourPointRoomOutline(PlanProgram& P, DetailWork& w, int room) {
  const int floor = P.CurrentFloor;
  const auto field = [&](int f) { return static_cast<int32_t>(P.PlanRooms(f, floor, room)); };
  const auto unbiased = [&](int f) { return std::abs(field(f)) - kFourPointBias; };
  const double x[4] = {static_cast<double>(field(1)), static_cast<double>(unbiased(3)),
                       static_cast<double>(unbiased(5)), static_cast<double>(unbiased(7))};
  const double y[4] = {static_cast<double>(unbiased(2)), static_cast<double>(unbiased(4)),
                       static_cast<double>(unbiased(6)), static_cast<double>(unbiased(8))};
  for (int i = 0; i < 4; ++i) SolidLine(P, w, x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
}

void EmitRoomCross(PlanProgram& P, DetailWork& w, int room, float inset) {
  OrderRoomCorners(P, w, room);
  const float k = 10 * inset;
  const double left = static_cast<float>(w.x1 + k), top = static_cast<float>(w.y1 + k);
  const double right = static_cast<float>(w.x2 - k), bottom = static_cast<float>(w.y2 - k);
  SolidLine(P, w, left, top, right, bottom);
  SolidLine(P, w, left, bottom, right, top);
}

void EmitTatamiLayout(PlanProgram& P, DetailWork& w, int room, float) {
  OrderRoomCorners(P, w, room);
  const float H = w.H, q = kBorderMm * w.m;
  int nx = UnitsOf(w.x1, w.x2);
  if (nx < kFewestUnits) return;
  int ny = UnitsOf(w.y1, w.y2);
  if (ny < kFewestUnits) return;
  nx = std::min(nx, kMostUnits);
  ny = std::min(ny, kMostUnits);
  const float ux = std::abs(static_cast<float>(kHalfModule * nx) - 2 * H) / static_cast<float>(nx);
  const float uy = std::abs(static_cast<float>(kHalfModule * ny) - 2 * H) / static_cast<float>(ny);
  // The mats start at the inner faces of the room's walls.
  w.x1 = common::CInt(static_cast<double>(w.x1 + 10 * H));
  w.y1 = common::CInt(static_cast<double>(w.y1 + 10 * H));
  const auto along = [&](float a, float b) { EmitMat(P, w, a * ux, b * uy, 2 * ux, uy, true, q); };
  const auto across = [&](float a, float b) { EmitMat(P, w, a * ux, b * uy, ux, 2 * uy, false, q); };
  const auto half = [&](float a, float b) { EmitMat(P, w, a * ux, b * uy, ux, uy, true, q); };
  const auto sixAcross = [&] {
    along(0, 0);
    along(2, 0);
    across(0, 1);
    across(3, 1);
    along(1, 1);
    along(1, 2);
  };
  if (nx == 3 && ny == 3) {
    along(0, 0);
    half(2, 0);
    along(1, 2);
    across(0, 1);
    along(1, 1);
  } else if (nx == 3) {
    along(0, 0);
    across(0, 1);
    along(0, 3);
    across(2, 0);
    across(2, 2);
    across(1, 1);
  } else if (ny == 3) {
    sixAcross();
  } else {
    along(0, 3);
    along(2, 3);
    sixAcross();
  }
}

}  // namespace plan::detail

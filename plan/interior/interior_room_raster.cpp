#include "plan/interior/interior_room_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/canvas/canvas_geometry.h"

namespace plan::interior {

namespace {

// Plan units a cell; plan units are canvas units × 10.
constexpr int kCellUnits = 10;
constexpr int kPlanUnitsPerCanvasUnit = 10;

int FloorDiv(int a, int b) {
  const int q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int PlanUnits(double canvasUnits) {
  return static_cast<int>(std::lround(canvasUnits * kPlanUnitsPerCanvasUnit));
}

}  // namespace

RoomRaster::RoomRaster()
    : left_(PlanUnits(common::kPlanExtent.left)),
      top_(PlanUnits(common::kPlanExtent.top)),
      columns_((PlanUnits(common::kPlanExtent.right) - left_) / kCellUnits),
      rows_((PlanUnits(common::kPlanExtent.bottom) - top_) / kCellUnits) {}

void RoomRaster::Clear() { cells_.assign(static_cast<size_t>(columns_) * rows_, kOpen); }

bool RoomRaster::CellOf(int x, int y, int& cx, int& cy) const {
  cx = FloorDiv(x - left_, kCellUnits);
  cy = FloorDiv(y - top_, kCellUnits);
  return cx >= 0 && cx < columns_ && cy >= 0 && cy < rows_;
}

void RoomRaster::Set(int cx, int cy) {
  if (cells_.empty()) Clear();
  if (cx < 0 || cx >= columns_ || cy < 0 || cy >= rows_) return;
  cells_[static_cast<size_t>(cy) * columns_ + cx] = kPainted;
}

void RoomRaster::PaintLine(int x1, int y1, int x2, int y2) {
  int cx, cy, ex, ey;
  CellOf(x1, y1, cx, cy);
  CellOf(x2, y2, ex, ey);
  const int dx = std::abs(ex - cx), dy = std::abs(ey - cy);
  const int sx = ex >= cx ? 1 : -1, sy = ey >= cy ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  int e = 2 * minor - major;
  for (int step = 0; step <= major; ++step) {
    Set(cx, cy);
    if (e > 0) {
      if (xMajor) cy += sy; else cx += sx;
      e += 2 * minor - 2 * major;
    } else {
      e += 2 * minor;
    }
    if (xMajor) cx += sx; else cy += sy;
  }
}

void RoomRaster::Flood(int eyeX, int eyeY) {
  int sx, sy;
  if (!CellOf(eyeX, eyeY, sx, sy)) return;
  if (cells_.empty()) Clear();
  auto at = [&](int x, int y) -> uint8_t& { return cells_[static_cast<size_t>(y) * columns_ + x]; };
  if (at(sx, sy) != kOpen) return;
  pending_.clear();
  pending_.push_back(sx);
  pending_.push_back(sy);
  while (!pending_.empty()) {
    const int y = pending_.back();
    pending_.pop_back();
    int x = pending_.back();
    pending_.pop_back();
    if (at(x, y) != kOpen) continue;
    // The whole open run through the cell, then the open runs above and below it.
    int from = x, to = x;
    while (from > 0 && at(from - 1, y) == kOpen) --from;
    while (to < columns_ - 1 && at(to + 1, y) == kOpen) ++to;
    for (int i = from; i <= to; ++i) at(i, y) = kFilled;
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= rows_) continue;
      bool inRun = false;
      for (int i = from; i <= to; ++i) {
        const bool open = at(i, ny) == kOpen;
        if (open && !inRun) {
          pending_.push_back(i);
          pending_.push_back(ny);
        }
        inRun = open;
      }
    }
  }
}

bool RoomRaster::Flooded(int x, int y) const {
  int cx, cy;
  if (!CellOf(x, y, cx, cy) || cells_.empty()) return false;
  return cells_[static_cast<size_t>(cy) * columns_ + cx] == kFilled;
}

}  // namespace plan::interior

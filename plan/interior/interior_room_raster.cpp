#include "plan/interior/interior_room_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/canvas/canvas_geometry.h"
#include "common/plan_geometry/line_ends.h"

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
  // Stepped from the end of the lesser cell: the same cells whichever way the line was drawn (a
  // step that falls between two cells falls the same way).
  common::PutEndsInOrder(cx, cy, ex, ey);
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

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

uint64_t Word(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The first cell in [from, to] that is open (0), or to + 1. Eight cells a step where it can.
int NextOpen(const uint8_t* row, int from, int to) {
  int i = from;
  while (i + 8 <= to + 1) {
    const uint64_t v = Word(row + i);
    if (((v - kOnes) & ~v & kHighs) != 0) break;  // a zero byte within
    i += 8;
  }
  while (i <= to && row[i] != 0) ++i;
  return i;
}

// The first cell in [from, to] that is not open, or to + 1.
int NextClosed(const uint8_t* row, int from, int to) {
  int i = from;
  while (i + 8 <= to + 1 && Word(row + i) == 0) i += 8;
  while (i <= to && row[i] == 0) ++i;
  return i;
}

}  // namespace

void RoomRaster::Flood(int eyeX, int eyeY) {
  int sx, sy;
  if (!CellOf(eyeX, eyeY, sx, sy)) return;
  if (cells_.empty()) Clear();
  uint8_t* cells = cells_.data();
  const int last = columns_ - 1;
  if (cells[static_cast<size_t>(sy) * columns_ + sx] != kOpen) return;
  pending_.clear();
  pending_.push_back(sx);
  pending_.push_back(sy);
  while (!pending_.empty()) {
    const int y = pending_.back();
    pending_.pop_back();
    const int x = pending_.back();
    pending_.pop_back();
    uint8_t* row = cells + static_cast<size_t>(y) * columns_;
    if (row[x] != kOpen) continue;
    // The whole open run through the cell, then the open runs above and below it.
    int from = x;
    while (from > 0 && row[from - 1] == kOpen) --from;
    const int to = NextClosed(row, x, last) - 1;
    std::memset(row + from, kFilled, static_cast<size_t>(to - from + 1));
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= rows_) continue;
      const uint8_t* next = cells + static_cast<size_t>(ny) * columns_;
      for (int i = NextOpen(next, from, to); i <= to; i = NextOpen(next, i, to)) {
        pending_.push_back(i);
        pending_.push_back(ny);
        i = NextClosed(next, i, to);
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

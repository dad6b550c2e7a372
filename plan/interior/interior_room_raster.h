#pragma once
// The raster on which the room around the eye is found: the walls, fittings and columns of the
// floor painted, the area around the eye flooded up to them, and points probed for the flood.
// It covers the plan canvas's whole extent in cells of 10 plan units, so an eye anywhere on the
// plan canvas works; it is the mode's own and never shown.

#include <cstdint>
#include <vector>

namespace plan::interior {

class RoomRaster {
 public:
  // The cells are made at the first use and kept.
  RoomRaster();

  // Every cell unpainted again.
  void Clear();
  // A line of cells between point 1 and point 2 (plan units), both ends included, the same cells
  // either way.
  void PaintLine(int x1, int y1, int x2, int y2);
  // One cell: a column.
  void PaintDot(int x, int y) { PaintLine(x, y, x, y); }
  // Floods the unpainted cells 4-connected to the eye's cell; nothing when that cell is off
  // the raster or painted.
  void Flood(int eyeX, int eyeY);
  // Whether the cell of the point is on the raster and flooded.
  bool Flooded(int x, int y) const;

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

 private:
  enum Cell : uint8_t { kOpen = 0, kPainted = 1, kFilled = 2 };
  bool CellOf(int x, int y, int& cx, int& cy) const;
  void Set(int cx, int cy);

  int left_, top_, columns_, rows_;
  std::vector<uint8_t> cells_;
  std::vector<int32_t> pending_;  // the fill's spans still to look at: x, y pairs
};

}  // namespace plan::interior

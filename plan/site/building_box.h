#pragma once
// The building's centre on the site: the middle of the box of its lines' ends and of its
// circles (centre and radius); roof lines lie outside the box. The import works it out as it
// stores the building; a site plan opened again works it out from the building's rows, which
// are all the stored file keeps of it.

#include <cstdint>

namespace plan {

struct SiteTables;

class BuildingBox {
 public:
  // Widens the box by one building item: fields 1-4 and its kind (a line its two ends, a
  // circle its centre less and plus its radius; other kinds nothing).
  void Take(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind);
  // SiteFigures(6), (7) := the middle of the box, halves kept; (0, 0) when nothing widened it.
  void SetCentre(SiteTables& S) const;

 private:
  void Widen(int32_t x, int32_t y);
  bool started_ = false;
  int32_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

// The centre of the building items 1 .. BuildingItemCount as they stand.
void SetCentreOfBuildingRows(SiteTables& S);

}  // namespace plan

/*
 * Grows a box around the building's lines and circles item by item, then writes its middle to the
 * site figures.
 */
#include "plan/site/building_box.h"

#include <algorithm>

#include "plan/site/site_tables.h"

namespace plan {

void BuildingBox::Widen(int32_t x, int32_t y) {
  // The first point sets all four edges; widening from the zeros would pull the origin into the
  // box.
  if (!started_) {
    started_ = true;
    minX_ = maxX_ = x, minY_ = maxY_ = y;
    return;
  }
  minX_ = std::min(minX_, x), maxX_ = std::max(maxX_, x);
  minY_ = std::min(minY_, y), maxY_ = std::max(maxY_, y);
}

void BuildingBox::Take(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
  if (kind == kBuildingLine) {
    Widen(x1, y1);
    Widen(x2, y2);
  } else if (kind == kBuildingCircle) {
    // For a circle x2 is the radius: centre (100, 50) with radius 30 widens the box by (70, 20)
    // and (130, 80).
    Widen(int32_t{x1} - x2, int32_t{y1} - x2);
    Widen(int32_t{x1} + x2, int32_t{y1} + x2);
  }
}

void BuildingBox::SetCentre(SiteTables& S) const {
  // Dividing by 2.0 keeps halves: edges 0 and 5 give 2.5.
  S.SiteFigures(6) = static_cast<float>((minX_ + maxX_) / 2.0);
  S.SiteFigures(7) = static_cast<float>((minY_ + maxY_) / 2.0);
}

void SetCentreOfBuildingRows(SiteTables& S) {
  BuildingBox box;
  for (int b = 1; b <= S.BuildingItemCount(); ++b)
    box.Take(S.BuildingItems(1, b), S.BuildingItems(2, b), S.BuildingItems(3, b),
             S.BuildingItems(4, b), S.BuildingItems(5, b));
  box.SetCentre(S);
}

}  // namespace plan

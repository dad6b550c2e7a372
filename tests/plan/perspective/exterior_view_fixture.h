#pragma once
// What the exterior view's tests read back: the projected rows and the black on the canvas.

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

#include "plan/shell/form_psz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace exterior_test {

// Rows 1 .. LineCount - 1 of the view's RoofLines, fields 1-7.
inline std::vector<std::array<int16_t, 7>> ProjectedRows(plan::PlanProgram& P) {
  std::vector<std::array<int16_t, 7>> rows;
  for (int k = 1; k < P.LineCount; ++k) {
    std::array<int16_t, 7> r{};
    for (int f = 0; f < 7; ++f) r[f] = P.ExteriorView.RoofLines(f + 1, k);
    rows.push_back(r);
  }
  return rows;
}

// The model tables the first view extends (its wall faces, its corner edges), kept so that
// every view of a test starts from the same model.
struct ModelTables {
  common::VbArray<int16_t> elements, elementCount, lines, rooms, roomCount, settings;

  static ModelTables Take(const plan::PlanProgram& P) {
    return {P.PlanElements, P.PlanElementCount, P.PlanLines,
            P.PlanRooms,    P.PlanRoomCount,    P.ViewSettings};
  }
  void Restore(plan::PlanProgram& P) const {
    P.PlanElements = elements, P.PlanElementCount = elementCount, P.PlanLines = lines;
    P.PlanRooms = rooms, P.PlanRoomCount = roomCount, P.ViewSettings = settings;
    P.ExteriorView.WallFacesAdded = 0;
  }
};

// Black pixels on the perspective canvas.
inline int BlackPixels(plan::PlanProgram& P) {
  const QImage& img = P.FormPSZ().Surface().Image();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == 0;
  return n;
}

}  // namespace exterior_test

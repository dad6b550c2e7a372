#pragma once
// What the exterior view's tests read back: the projected rows and the black on the canvas.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/palette_form.h"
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

// The loaded drawing's exterior model built and its view open with its palette, as the view's
// start leaves them.
inline void StartExteriorView(plan::PlanProgram& P) {
  plan::ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  P.DrawingMode = plan::kModeExteriorPerspective;
  plan::ShowPerspectiveCanvas(P);
  plan::ShowPalette(P, P.FormGnew());
}

// The model's wall-corner edges (attribute 101) standing at plan point (x, y), after a first
// view: their top and foot.
inline std::vector<std::array<int, 2>> CornerEdgesAt(const plan::PlanProgram& P, int x, int y) {
  std::vector<std::array<int, 2>> out;
  for (int s = 1; s < P.ViewSettings(1, 1); ++s)
    if (P.PlanLines(7, 1, s) % 1000 == 101 && P.PlanLines(1, 1, s) == x &&
        P.PlanLines(2, 1, s) == y)
      out.push_back({P.PlanLines(3, 1, s), P.PlanLines(6, 1, s)});
  return out;
}

// Black pixels on the perspective canvas.
inline int BlackPixels(plan::PlanProgram& P) {
  const QImage& img = P.FormPSZ().Surface().Image();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == 0;
  return n;
}

// The box of the black pixels on the perspective canvas; empty without any.
inline QRect BlackBox(plan::PlanProgram& P) {
  const QImage& img = P.FormPSZ().Surface().Image();
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == 0) box |= QRect(x, y, 1, 1);
  return box;
}

// The box of the black pixels, which the canvas shows clear of its border.
inline QRect ShownWhole(plan::PlanProgram& P) {
  const QRect box = BlackBox(P);
  EXPECT_FALSE(box.isEmpty());
  EXPECT_TRUE(P.FormPSZ().Surface().Image().rect().adjusted(2, 2, -2, -2).contains(box))
      << box.left() << ", " << box.top() << " - " << box.right() << ", " << box.bottom();
  return box;
}

// The rows the editor is handed for the segments (x1, y1, x2, y2) the canvas shows, in tenths
// with y as the editor keeps it: none shorter than 5 tenths both ways, each drawn left to right
// (top to bottom when upright).
inline std::vector<std::array<int16_t, 5>> EditorRows(
    const std::vector<std::array<int, 4>>& shown) {
  std::vector<std::array<int16_t, 5>> rows;
  for (const auto& s : shown) {
    if (std::abs(s[0] - s[2]) < 5 && std::abs(s[1] - s[3]) < 5) continue;
    std::array<int16_t, 5> r{int16_t(s[0]), int16_t(s[1]), int16_t(s[2]), int16_t(s[3]), 1};
    if (r[0] > r[2] || (r[0] == r[2] && r[1] > r[3])) {
      std::swap(r[0], r[2]);
      std::swap(r[1], r[3]);
    }
    rows.push_back(r);
  }
  return rows;
}

// Two pictures' boxes of black pixels within a pixel of each other on every side.
inline void ExpectSameBox(const QRect& a, const QRect& b) {
  EXPECT_NEAR(a.left(), b.left(), 1);
  EXPECT_NEAR(a.right(), b.right(), 1);
  EXPECT_NEAR(a.top(), b.top(), 1);
  EXPECT_NEAR(a.bottom(), b.bottom(), 1);
}

}  // namespace exterior_test

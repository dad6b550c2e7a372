// The save's preparation: the site tables turned into the stored picture (LineList rows of
// sides, marks, side lengths, kept division lines and building items) and the sixteen header
// values (Entities2D(1, 1-5, 1-5)). The site tables stay as they are, but for a building area
// of 0, which becomes the plan's first-floor area; a refused save leaves a site to go on with.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "plan/site/site_command.h"
#include "plan/site/site_tables.h"
#include "plan/store/sheet_file.h"

namespace plan {

namespace {

constexpr int16_t kMarkMargin = 300;

struct Extent {
  int16_t minX = 0, maxX = 0, minY = 0, maxY = 0;
  void Start(int16_t x, int16_t y) { minX = maxX = x, minY = maxY = y; }
  void Take(int16_t x, int16_t y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

// A length in tenths as whole metres and the remaining whole millimetres.
std::array<int16_t, 2> StoredLength(const PlanProgram& P, float tenths) {
  const double mm = P.ModuleMm * static_cast<double>(tenths) / 480 / 2;
  const double metres = common::Int(mm / 1000);
  return {common::ToInt16(static_cast<int64_t>(metres)),
          common::ToInt16(static_cast<int64_t>(
              common::Int(static_cast<double>(static_cast<float>(mm)) - metres * 1000)))};
}

// An area's whole part and hundredths, the hundredths cut or to the nearest.
std::array<int16_t, 2> StoredAreaFields(float area, bool nearest) {
  const float whole = std::floor(area);
  const float hundredths = (area - whole) * 100.0f;
  return {common::ToInt16(static_cast<int64_t>(whole)),
          nearest ? common::CInt(hundredths)
                  : common::ToInt16(static_cast<int64_t>(common::Int(hundredths)))};
}

}  // namespace

bool SavePreparationSection(PlanProgram& P) {
  SiteTables& S = P.Site;
  const int n = S.BoundaryVertexCount();
  Extent marks, boundary;
  marks.Start(S.OrientationMarks(5, 1), S.OrientationMarks(6, 1));
  for (int m = 1; m <= S.OrientationMarkCount(); ++m) {
    if (m >= 2) marks.Take(S.OrientationMarks(5, m), S.OrientationMarks(6, m));
    marks.Take(S.OrientationMarks(4, m), S.OrientationMarks(3, m));
  }
  boundary.Start(S.BoundaryVertices(1, 1), S.BoundaryVertices(2, 1));
  for (int v = 2; v <= n; ++v) boundary.Take(S.BoundaryVertices(1, v), S.BoundaryVertices(2, v));
  const int16_t allMinX = std::min(common::ToInt16(int32_t{marks.minX} - kMarkMargin), boundary.minX);
  const int16_t allMinY = std::min(common::ToInt16(int32_t{marks.minY} - kMarkMargin), boundary.minY);
  const int16_t allMaxX = std::max(common::ToInt16(int32_t{marks.maxX} + kMarkMargin), boundary.maxX);
  const int16_t allMaxY = std::max(common::ToInt16(int32_t{marks.maxY} + kMarkMargin), boundary.maxY);

  // Everything is worked out before the store's tables are touched.
  common::VbArray<int16_t> rows;
  rows.ReDim(1, 5, 1, kLineListRows);
  int base = 0;
  auto put = [&](int16_t a, int16_t b, int16_t c, int16_t d, int16_t kind) {
    ++base;
    rows(1, base) = a, rows(2, base) = b, rows(3, base) = c, rows(4, base) = d, rows(5, base) = kind;
  };
  for (int i = 1; i <= n; ++i)
    put(S.BoundaryVertices(1, i), S.BoundaryVertices(2, i), S.BoundaryVertices(1, i + 1),
        S.BoundaryVertices(2, i + 1), kSiteRowSide);
  for (int m = 1; m <= S.OrientationMarkCount(); ++m)
    put(S.OrientationMarks(5, m), S.OrientationMarks(6, m), S.OrientationMarks(4, m),
        S.OrientationMarks(3, m), kSiteRowMark);
  for (int s = 1; s <= n; ++s) {
    const auto mm = StoredLength(P, S.SiteLengths(1, s));
    put(mm[0], mm[1], 0, 0, kSiteRowSideLength);
  }
  for (int m = 1; m <= S.DivisionLineCount(); ++m) {
    const int p = S.DivisionLines(1, m), q = S.DivisionLines(2, m);
    if (p == 0 || q == 0) continue;
    const int previous = p == 1 ? n : p - 1;
    const int next = p == n ? 1 : p + 1;
    if (q == previous || q == next) continue;
    const auto mm = StoredLength(P, S.SiteLengths(2, m));
    put(static_cast<int16_t>(p), static_cast<int16_t>(q), mm[0], mm[1], kSiteRowDivisionLine);
  }
  for (int b = 1; b <= S.BuildingItemCount(); ++b) {
    const int16_t kind = S.BuildingItems(5, b);
    put(S.BuildingItems(1, b), S.BuildingItems(2, b), S.BuildingItems(3, b),
        S.BuildingItems(4, b), kind >= kBuildingLine && kind <= kBuildingRoofLine
                                   ? static_cast<int16_t>(kind + 4)
                                   : int16_t{0});
  }
  const int16_t lineCount = common::ToInt16(base + 1);

  if (S.SiteFigures(4) == 0) S.SiteFigures(4) = P.FloorArea(1);
  const auto computed = StoredAreaFields(S.SiteFigures(2), false);
  const auto given = StoredAreaFields(S.SiteFigures(1), false);
  const auto building = StoredAreaFields(S.SiteFigures(4), true);
  const std::array<int16_t, 16> header{
      boundary.minX, boundary.maxX, boundary.minY, boundary.maxY, computed[0], computed[1],
      given[0],      given[1],      common::CInt(S.SiteFigures(5)), building[0], building[1],
      allMinX,       allMaxX,       allMinY,       allMaxY,       P.ModuleMm};

  P.LineList = std::move(rows);
  P.LineCount = lineCount;
  P.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
  for (int p = 1; p <= 16; ++p)
    P.Entities2D(1, (p - 1) % 5 + 1, (p - 1) / 5 + 1) = header[static_cast<size_t>(p - 1)];
  P.DrawingCode = 700;
  return true;
}

}  // namespace plan

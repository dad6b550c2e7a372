// The site plan's start: the plan loaded, the site tables shaped, the stored site plan read
// and distributed over them, the area shown and the site drawn.
#include <QLabel>

#include "common/vb/vb_numeric.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"
#include "plan/site/building_box.h"
#include "plan/site/form_sikic.h"
#include "plan/site/site_command.h"
#include "plan/site/mode_end.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"
#include "plan/store/drawing_store.h"
#include "plan/store/sheet_file.h"

namespace plan {

namespace {

constexpr int16_t kStartTolerance = 40;

// A stored length of whole metres and remaining millimetres, in tenths.
float StoredLength(const PlanProgram& P, int16_t metres, int16_t millimetres) {
  const int32_t mm = static_cast<int32_t>(metres) * 1000 + millimetres;
  return static_cast<float>(mm / static_cast<double>(P.ModuleMm) * 960);
}

// A stored area of a whole part and hundredths.
float StoredArea(int16_t whole, int16_t hundredths) {
  return static_cast<float>(whole + hundredths / 100.0);
}

// Whether b is a neighbour of a along the first n vertices.
bool Neighbours(int a, int b, int n) {
  const int previous = a == 1 ? n : a - 1;
  const int next = a == n ? 1 : a + 1;
  return b == previous || b == next;
}

// The rows as the file holds them: slot j of body record r is row (r - 1) * 25 + j, and the
// next free row counts the used slots.
void TakeStoredRows(PlanProgram& P, const SitePlanContent& content) {
  SiteTables& S = P.Site;
  S.SiteRowCount = 1;
  for (size_t i = 0; i < content.rows.size() && i < kSiteRowSlots; ++i) {
    const auto& row = content.rows[i];
    if (row[4] <= 0) continue;
    for (int f = 1; f <= 5; ++f) S.SiteRows(f, static_cast<int>(i) + 1) = row[static_cast<size_t>(f - 1)];
    S.SiteRowCount = common::ToInt16(S.SiteRowCount + 1);
  }
  const auto& h = content.header;
  S.SiteFigures(2) = StoredArea(h[4], h[5]);
  S.SiteFigures(1) = StoredArea(h[6], h[7]);
  S.SiteFigures(5) = h[8];
  S.SiteFigures(4) = StoredArea(h[9], h[10]);
}

// Rows over the tables by kind, up to the first empty row. A stored file with more rows than
// the tables hold is told damaged by its reader and never distributed; the bounds below only
// keep every index inside its table.
void DistributeRows(PlanProgram& P) {
  SiteTables& S = P.Site;
  const int last = std::min<int>(S.SiteRowCount, kSiteRowSlots);
  for (int i = 1; i <= last; ++i) {
    const int16_t kind = S.SiteRows(5, i);
    if (kind == 0) break;
    const int16_t a = S.SiteRows(1, i), b = S.SiteRows(2, i), c = S.SiteRows(3, i),
                  d = S.SiteRows(4, i);
    switch (kind) {
      case kSiteRowSide: {
        if (S.BoundaryVertexCount() + 1 >= kSiteVertexSlots) break;
        const int v = ++S.BoundaryVertexCount();
        S.BoundaryVertices(1, v) = a;
        S.BoundaryVertices(2, v) = b;
        break;
      }
      case kSiteRowMark: {
        if (S.OrientationMarkCount() >= kSiteMarkSlots) break;
        const int m = ++S.OrientationMarkCount();
        S.OrientationMarks(5, m) = a;
        S.OrientationMarks(6, m) = b;
        S.OrientationMarks(4, m) = c;
        S.OrientationMarks(3, m) = d;
        S.OrientationMarks(1, m) = common::CInt((static_cast<int32_t>(a) + c) / 2.0);
        S.OrientationMarks(2, m) = common::CInt((static_cast<int32_t>(b) + d) / 2.0);
        break;
      }
      case kSiteRowSideLength: {
        if (S.SideLengthRowsRead() >= kDivisionLineSlots) break;
        const int s = ++S.SideLengthRowsRead();
        S.SiteLengths(1, s) = StoredLength(P, a, b);
        break;
      }
      case kSiteRowDivisionLine: {
        if (a == b || a == 0 || b == 0 || Neighbours(a, b, S.BoundaryVertexCount())) break;
        if (S.DivisionLineCount() >= kDivisionLineSlots) break;
        const int m = ++S.DivisionLineCount();
        S.DivisionLines(1, m) = a;
        S.DivisionLines(2, m) = b;
        S.SiteLengths(2, m) = StoredLength(P, c, d);
        break;
      }
      case kSiteRowBuildingLine:
      case kSiteRowBuildingCircle:
      case kSiteRowRoofLine: {
        if (S.BuildingItemCount() >= kBuildingItemSlots) break;
        const int item = ++S.BuildingItemCount();
        S.BuildingItems(1, item) = a;
        S.BuildingItems(2, item) = b;
        S.BuildingItems(3, item) = c;
        S.BuildingItems(4, item) = d;
        S.BuildingItems(5, item) = static_cast<int16_t>(kind - 4);
        break;
      }
      default: break;
    }
  }
}


}  // namespace

void ResetSiteBoundary(SiteTables& S) {
  S.VertexPickTolerance() = kStartTolerance;
  for (int w = 2; w <= 10; ++w) S.SiteState(w) = 0;
  S.DivisionLineCount() = 0;
  ShapeDimensionTables(S);
  S.VertexDistance = 0;
}

void SiteStart(PlanProgram& P) {
  SiteTables& S = P.Site;
  bool loaded = true;
  common::Guard g = P.MakeGuard();
  const bool ran = g.run([&] {
    P.DrawingCode = 0;
    // The site is its own drawing: over a damaged plan or roof plan (told, kept aside and left
    // empty by the load) it opens all the same, and the building import finds nothing of it.
    DamagedPlanFiles damagedPlan;
    loaded = DrawingLoad(P, &damagedPlan) || damagedPlan.Any();
    if (!loaded) return;
    ShapeSiteTables(S);
    SitePlanContent content;
    const bool stored = ReadSitePlanFile(P, g, content, true);
    // A damaged site plan is never edited in part: a new one, or the mode ends.
    bool damaged = false;
    loaded = NewDrawingOverDamaged(P, ".M8", "敷地図作成", damaged);
    if (!loaded) return;
    if (stored && !damaged) TakeStoredRows(P, content);
    for (int w = 1; w <= kSiteStateWords; ++w) S.SiteState(w) = 0;
    S.VertexPickTolerance() = kStartTolerance;
    ShapeDimensionTables(S);
    DistributeRows(P);
    // The stored file keeps no centre of the building: the one its rows give, about which the
    // building turns as it did right after its import.
    SetCentreOfBuildingRows(S);
    const int n = S.BoundaryVertexCount();
    S.BoundaryVertices(1, n + 1) = S.BoundaryVertices(1, 1);
    S.BoundaryVertices(2, n + 1) = S.BoundaryVertices(2, 1);
    if (n >= 3) {
      S.SiteShapeFixed() = 1;
      S.BoundaryClosed() = 1;
    } else {
      ResetSiteBoundary(S);
    }
    UpdateShownArea(P);
    SiteRedraw(P);
  });
  // A site read in part would be saved over the stored one: the site plan ends instead.
  if (!ran || !loaded) {
    EndModeAtOnce(P, P.FormSikic);
    EmptySiteTables(S);
  }
}

void UpdateShownArea(PlanProgram& P) {
  SiteTables& S = P.Site;
  S.SiteFigures(3) = S.SiteFigures(1) != 0 ? S.SiteFigures(1) : S.SiteFigures(2);
  ShowSiteArea(P);
}

void ShowSiteArea(PlanProgram& P) {
  if (!P.FormSikic.Loaded()) return;
  // The hundreds are taken in single precision, as the area is kept (82.81 stays 82.81).
  const float hundreds = P.Site.SiteFigures(3) * 100.0f;
  const double shown = common::Int(hundreds) / 100.0;
  P.FormSikic().Label1->setText(common::Format(shown, QStringLiteral("###0.00")));
}

}  // namespace plan

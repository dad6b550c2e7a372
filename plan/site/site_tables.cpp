/*
 * Sizes the site plan's tables and drops them again; the dimension tables have their own step,
 * which leaves the boundary and marks untouched.
 */
#include "plan/site/site_tables.h"

namespace plan {

void ShapeDimensionTables(SiteTables& S) {
  S.DivisionLines.ReDim(1, 10, 1, kDivisionLineSlots);
  S.VertexLines.ReDim(1, kSiteVertexSlots, 1, kDivisionLineSlots);
  S.SiteLengths.ReDim(1, 4, 1, kDivisionLineSlots);
}

void ShapeSiteTables(SiteTables& S) {
  S.SiteState.ReDim(1, kSiteStateWords);
  S.BoundaryVertices.ReDim(1, 6, 1, kSiteVertexSlots);
  S.OrientationMarks.ReDim(1, 6, 1, kSiteMarkSlots);
  S.SiteRows.ReDim(1, 6, 1, kSiteRowSlots);
  S.SiteRowCount = 1;
  S.BuildingItems.ReDim(1, 7, 1, kBuildingItemSlots);
  S.SiteFigures.ReDim(1, kSiteFigureSlots);
  ShapeDimensionTables(S);
  S.VertexDistance = 0;
}

void EmptySiteTables(SiteTables& S) {
  // The member defaults also return SiteRowCount to 1 and CommandRunning to false.
  S = SiteTables{};
}

}  // namespace plan

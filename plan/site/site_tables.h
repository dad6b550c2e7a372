#pragma once
// The site plan's own tables (mode 11), held by the program as one member: the boundary, its
// lengths and division lines, the orientation marks, the building placed on the site and the
// site's areas. Coordinates and lengths are tenths of a canvas unit (960 to a module); areas
// square metres. They live from the site plan's start to its end; the store's hosts (LineList,
// Entities2D) are written only by the save's preparation.

#include <cstdint>

#include "common/vb/vb_array.h"
#include "plan/store/sheet_file.h"

namespace plan {

// The stored site plan's reader tells a file with more rows than these tables take as damaged
// (plan/store/sheet_file.h): the tables are shaped from the same numbers.
constexpr int kSiteStateWords = 15;
constexpr int kSiteVertexSlots = kSiteSideRows + 1;  // vertices and their closing copy
constexpr int kSiteMarkSlots = kSiteMarkRows;
constexpr int kSiteRowSlots = kSiteRowPlaces;
constexpr int kBuildingItemSlots = kSiteBuildingRows;
constexpr int kSiteFigureSlots = 7;
constexpr int kDivisionLineSlots = kSiteDivisionRows;  // division lines; side lengths alike
static_assert(kSiteLengthRows == kDivisionLineSlots, "side lengths share the lengths table");

// Field 5 of a stored site row.
enum SiteRowKind : int16_t {
  kSiteRowSide = 1,
  kSiteRowMark = 2,
  kSiteRowSideLength = 3,
  kSiteRowDivisionLine = 4,
  kSiteRowBuildingLine = 5,
  kSiteRowBuildingCircle = 6,
  kSiteRowRoofLine = 7,
};

// Field 5 of a building item.
enum BuildingItemKind : int16_t {
  kBuildingEmpty = 0,
  kBuildingLine = 1,
  kBuildingCircle = 2,
  kBuildingRoofLine = 3,
};

struct SiteTables {
  common::VbArray<int16_t> SiteState;         // (word 1-15)
  common::VbArray<int16_t> BoundaryVertices;  // (field 1-6, vertex 1-100): x, y
  common::VbArray<int16_t> OrientationMarks;  // (field 1-6, mark 1-10)
  common::VbArray<int16_t> SiteRows;          // (field 1-6, row 1-5000) as read
  int16_t SiteRowCount = 1;                   // the next free row of SiteRows
  common::VbArray<int16_t> BuildingItems;     // (field 1-7, item 1-1100)
  common::VbArray<float> SiteFigures;         // (1-7)
  common::VbArray<int16_t> DivisionLines;     // (field 1-10, line or vertex 1-100)
  common::VbArray<int16_t> VertexLines;       // (vertex 1-100, entry 1-100)
  common::VbArray<float> SiteLengths;         // (field 1-4, 1-100)
  // The distance from the vertex that the vertex-angle tool takes once per site.
  double VertexDistance = 0;
  // True while a site command runs (it may wait in a dialog or let events through).
  bool CommandRunning = false;

  // The state words by name.
  int16_t& VertexPickTolerance() { return SiteState(1); }
  int16_t& BoundaryVertexCount() { return SiteState(2); }
  int16_t& SiteShapeFixed() { return SiteState(4); }
  int16_t& PickedVertexCount() { return SiteState(5); }
  int16_t& SideLengthsEntered() { return SiteState(6); }
  int16_t& VertexDistanceEntered() { return SiteState(7); }
  int16_t& BoundaryClosed() { return SiteState(8); }
  int16_t& DivisionStartFound() { return SiteState(9); }
  int16_t& DivisionEndFound() { return SiteState(10); }
  int16_t& OrientationMarkCount() { return SiteState(12); }
  int16_t& SideLengthRowsRead() { return SiteState(13); }
  int16_t& DivisionLineCount() { return SiteState(14); }
  int16_t& BuildingItemCount() { return SiteState(15); }
};

// Every table in its site shape, all zero.
void ShapeSiteTables(SiteTables& S);
// The dimension tables (division lines, vertex lists, lengths) in their site shape, all zero.
void ShapeDimensionTables(SiteTables& S);
// Nothing of a site left: every table empty.
void EmptySiteTables(SiteTables& S);

}  // namespace plan

#pragma once
// A plan program with empty plan and roof tables in their loaded shapes, one set-up run over
// them, and helpers to enter roof lines, tile lines, rooms and elements and read back what
// the set-up stored.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "plan/elevation/elevation_setup.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"
#include "tests/support/scripted_ui_fixture.h"

namespace elevation_test {

using Row = std::array<int, 7>;
using Vertices = std::vector<std::array<int, 3>>;

class SetupTest : public ralvik_test::ScriptedUiTest {
 protected:
  SetupTest() {
    plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
    P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
    P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
    P.Elevation.Shape();
  }

  // A roof line of the given kind and face; field 8 floor 1 + 10 x overhang mm.
  int AddRoofLine(int x1, int y1, int z1, int x2, int y2, int z2, int kind, int face,
                  int overhangMm = 0) {
    const int n = P.RoofCounts(1, 1, 1);
    const int v[9] = {x1, y1, z1, x2, y2, z2, kind + 100 * face, 1 + 10 * overhangMm, 3000};
    for (int f = 0; f < 9; ++f) P.RoofLines(1, f + 1, n) = static_cast<int16_t>(v[f]);
    P.RoofCounts(1, 1, 1) = static_cast<int16_t>(n + 1);
    if (face >= P.RoofCounts(1, 1, 3)) P.RoofCounts(1, 1, 3) = static_cast<int16_t>(face + 1);
    return n;
  }
  int AddTileLine(int x1, int y1, int z1, int x2, int y2, int z2, int face) {
    const int n = P.RoofCounts(1, 1, 2);
    const int v[9] = {x1, y1, z1, x2, y2, z2, face, 1, 3000};
    for (int f = 0; f < 9; ++f) P.RoofTileLines(1, f + 1, n) = static_cast<int16_t>(v[f]);
    P.RoofCounts(1, 1, 2) = static_cast<int16_t>(n + 1);
    return n;
  }
  int AddRoom(int floor, std::array<int, 8> fields) {
    const int n = P.PlanRoomCount(floor);
    for (int f = 0; f < 8; ++f) P.PlanRooms(f + 1, floor, n) = static_cast<int16_t>(fields[f]);
    P.PlanRoomCount(floor) = static_cast<int16_t>(n + 1);
    return n;
  }
  int AddElement(int floor, std::array<int, 8> fields) {
    const int n = P.PlanElementCount(1, floor);
    for (int f = 0; f < 8; ++f)
      P.PlanElements(f + 1, floor, n) = static_cast<int16_t>(fields[f]);
    P.PlanElementCount(1, floor) = static_cast<int16_t>(n + 1);
    return n;
  }

  // The buffer rows the roof passes stored, in order.
  std::vector<Row> BufferRows() const {
    std::vector<Row> rows;
    for (int k = 1; k < S.RoofSegmentCount; ++k) {
      Row r;
      for (int f = 0; f < 7; ++f) r[f] = S.Buffer(f + 1, k);
      rows.push_back(r);
    }
    return rows;
  }
  std::vector<Row> SegmentRows() const {
    std::vector<Row> rows;
    for (int k = 1; k < P.RoofCounts(1, 1, 1); ++k) {
      Row r;
      for (int f = 0; f < 7; ++f) r[f] = P.Elevation.Segments(f + 1, k);
      rows.push_back(r);
    }
    return rows;
  }
  Vertices Polygon(int p) const {
    Vertices v;
    for (int k = 1; k <= P.Elevation.PolygonCount(2, p); ++k)
      v.push_back({P.Elevation.Polygons(1, p, k), P.Elevation.Polygons(2, p, k),
                   P.Elevation.Polygons(3, p, k)});
    return v;
  }
  std::vector<Vertices> PolygonsFrom(int first) const {
    std::vector<Vertices> all;
    for (int p = first; p < S.NextPolygon; ++p) all.push_back(Polygon(p));
    return all;
  }

  plan::PlanProgram P{ui};
  plan::ElevationSetup S{P};
};

}  // namespace elevation_test

// The roof-face outlines: each face's separate roof lines walked end to end into one polygon
// of plan positions and levels, starting at end 2 of the face's first line. Ends join when
// they lie within 29 in x, y and level; the walk closes only on the start point exactly.
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kRoofJoinTolerance = 30;
constexpr int kLastVertexSlot = 10;

struct WalkLine {
  int16_t x1, y1, h1, x2, y2, h2;
};

bool Near(int16_t a, int16_t b) { return std::abs(common::ToInt16(a - b)) < kRoofJoinTolerance; }

}  // namespace

void ElevationSetup::BuildRoofFaceOutlines() {
  const int rows = P.RoofCounts(1, 1, 1) - 1;
  const int faces = P.RoofCounts(1, 1, 3) - 1;
  auto faceOf = [&](int row) { return P.RoofLines(1, 7, row) / 100; };
  // Copies the row into the current line and takes it out of its face.
  auto take = [&](int row) {
    const WalkLine l{P.RoofLines(1, 1, row), P.RoofLines(1, 2, row), P.RoofLines(1, 3, row),
                     P.RoofLines(1, 4, row), P.RoofLines(1, 5, row), P.RoofLines(1, 6, row)};
    int16_t& field7 = P.RoofLines(1, 7, row);
    FaceOfRoofLine.at(row) = static_cast<int16_t>(field7 / 100);
    field7 = static_cast<int16_t>(common::Mod(field7, 100));
    KindOfRoofLine.at(row) = field7;
    return l;
  };
  auto setVertex = [&](int g, int n, int16_t x, int16_t y, int16_t h) {
    W.Polygons(1, g, n) = x;
    W.Polygons(2, g, n) = y;
    W.Polygons(3, g, n) = h;
  };

  int g = 1;
  do {
    int first = 0;
    for (int i = 1; i <= rows && first == 0; ++i)
      if (faceOf(i) == g) first = i;
    if (first != 0) {
      WalkLine cur = take(first);
      setVertex(g, 1, cur.x2, cur.y2, cur.h2);
      setVertex(g, 2, cur.x1, cur.y1, cur.h1);
      const int16_t sx = cur.x2, sy = cur.y2, sh = cur.h2;
      int n = 3;
      for (;;) {
        bool found = false;
        for (int j = 1; j <= rows && !found; ++j) {
          if (faceOf(j) != g) continue;
          if (Near(cur.x1, P.RoofLines(1, 4, j)) && Near(cur.y1, P.RoofLines(1, 5, j)) &&
              Near(cur.h1, P.RoofLines(1, 6, j))) {
            cur = take(j);
            found = true;
          } else if (Near(cur.x1, P.RoofLines(1, 1, j)) && Near(cur.y1, P.RoofLines(1, 2, j)) &&
                     Near(cur.h1, P.RoofLines(1, 3, j))) {
            const WalkLine t = take(j);
            cur = {t.x2, t.y2, t.h2, t.x1, t.y1, t.h1};
            found = true;
          }
        }
        if (n > kLastVertexSlot) n = kLastVertexSlot;
        if (!found || (cur.x1 == sx && cur.y1 == sy && cur.h1 == sh)) {
          W.PolygonCount(2, g) = static_cast<int16_t>(n - 1);
          W.PolygonCount(1, g) = static_cast<int16_t>(g);
          break;
        }
        setVertex(g, n, cur.x1, cur.y1, cur.h1);
        ++n;
      }
    }
    ++g;
  } while (g <= faces);
  NextPolygon = P.RoofCounts(1, 1, 3);
}

}  // namespace plan
